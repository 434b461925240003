// The static verification report: piers, flexure at the top and at mid-height, combined
// compression and flexure, and the soil pressure under the first storey.
#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/suffissi.h"
#include "reports/relazione.h"
#include "reports/relazionirisultati.h"
#include "reports/tabellerisultati.h"
#include "resultfiles/recordstatici.h"
#include "resultfiles/suffissi.h"
#include "textio/numbers.h"

#include <cmath>
#include <stdexcept>

namespace reports {
namespace {

using Analisi::PosizioneElemento;

// The three masks differ in their decimals: F2 asks for two, F1 for one with a second optional, F0
// for none.
std::string F2(float v) { return Maschera(v, "###0.00"); }
std::string F1(float v) { return Maschera(v, "###0.0#"); }
std::string F0(float v) { return Maschera(v, "######0"); }

// Panel, storey and pier at the start of every row.
std::string Inizio(const PosizioneElemento& p)
{
    // No tab follows the pier number, so the caller's next cell brings its own " \\tab ".
    return Par + Intero(p.pannello) + " \\tab " + Intero(p.piano) + "\\tab " + Intero(p.numero);
}

// Net height of the piers of storey `s`: storey height less the slab, cm.
float AltezzaNetta(int32_t s)
{
    // The slab thickness and levels come from the current model, not from the result file that
    // supplies the storey number.
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // Storeys count from 1. The number was stored with the results and the model may have lost
    // storeys since, so it is checked before Item is called with it; the exception ends the table.
    if (s < 1 || s > quote.Count())
        throw std::runtime_error("Il piano " + std::to_string(s) + " dei risultati non è più nel modello.");
    const int32_t quota = quote.Item(s)->Quota;
    // Quota is a level, not a height, so the level below is subtracted; the first storey has none
    // below and counts from zero. With levels 300 and 620 and slabs of 20, storey 1 gives 300 - 20
    // = 280 and storey 2 gives 620 - 300 - 20 = 300.
    const int32_t h = s == 1 ? quota : quota - quote.Item(s - 1)->Quota;
    return static_cast<float>(h) - quote.Item(s)->SpesSolaio;
}

// One row per record of the pier file; the height ho is worked out by AltezzaNetta, and the
// slenderness arrives as text and is parsed so that F1 can format it.
void TabellaMaschi(Rtf& rtf)
{
    // Tab stops in twips. The style lines contain \\pard, which clears the stops, so T is given
    // again after them; the last T, after Righe8, serves the rows. The panel number stands at the
    // margin without a tab, hence five stops for six columns. A column added to the rows needs a
    // stop here and a cell in both head lines.
    const std::string T = "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqr\\tx4000\\tqr\\tx5000";
    Testa(rtf, {Corpo8, Ombra8, T, "\\par \\b Pan.\\tab Quota\\tab Maschio\\tab Lunghezza\\tab ho ", Ombra8, "\\b\\tab λ",
                Ombra8, T, "\\par \\b \\tab \\tab \\tab (cm)\\tab(cm)\\tab", Righe8, T});
    for (const Analisi::RecordParMasc& r : Interi(Analisi::LeggiParMasc(File(projectfiles::SuffissoParMaschi))))
        rtf.Riga(Inizio(r.posizione) + " \\tab " + Numero(r.lunghezza) + " \\tab " +
                 Numero(AltezzaNetta(r.posizione.piano)) + " \\tab " + F1(textio::TextToSingle(r.snellezza)));
}

// The top-section half of the flexure records: cdcTesta, M1, Fi1, NdTesta and NrdTesta.
// TabellaMezzeria reads the same file again for the other half, so a change to the record touches
// both tables.
void TabellaTesta(Rtf& rtf)
{
    const std::string T = "\\tqdec\\tx1000\\tqr\\tx1650\\tqdec\\tx2250\\tqr\\tx2850\\tqr\\tx3550\\tqr\\tx4250\\tqr\\tx4750"
                          "\\tqr\\tx5350\\tqr\\tx6100\\tqr\\tx7200\\tqr\\tx9000";
    Testa(rtf, {Corpo8, Ombra8, T, "\\par \\b Pan.\\tab Quota\\tab Masc.\\tab Comb.\\tab ea\\tab es\\tab e1\\tab m", Ombra8,
                "\\b\\tab Φ", Ombra8, "\\b\\tab Nd\\tab Nrd\\tab Stringa di", Ombra8, T,
                "\\par \\b \\tab \\tab \\tab \\tab(cm)\\tab (cm)\\tab (cm)\\tab \\tab \\tab (daN)\\tab (daN)\\tab Controllo",
                Righe8, T});
    // Nd loses its sign through fabs while Nrd is printed as stored: an Nd of -12500 appears as
    // 12500.
    for (const Analisi::RecordVerFlex& r : Interi(Analisi::LeggiVerFlex(File(Analisi::SuffissoVerFlex))))
        rtf.Riga(Inizio(r.posizione) + " \\tab " + Intero(r.cdcTesta) + " \\tab " + F2(r.ea) + " \\tab " + F2(r.es) +
                 " \\tab " + F2(r.e1) + " \\tab " + F1(r.M1) + " \\tab " + F1(r.Fi1) + " \\tab " +
                 F0(std::fabs(r.NdTesta)) + " \\tab " + F0(r.NrdTesta) + " \\tab " + TestoRtf(r.esito));
}

// Same records as TabellaTesta, but with the mid-height fields cdcMezzeria, M2, Fi2, NdMezzeria
// and NrdMezzeria, and with ev and e2 added. Both tables print the same esito, since the record
// holds one outcome text.
void TabellaMezzeria(Rtf& rtf)
{
    // Thirteen stops for fourteen columns, set closer together than in the top-section table to
    // make room for ev and e2.
    const std::string T = "\\tqdec\\tx600\\tqr\\tx1200\\tqdec\\tx1800\\tqr\\tx2400\\tqr\\tx3000\\tqr\\tx3600\\tqr\\tx4200"
                          "\\tqr\\tx4800\\tqr\\tx5300\\tqr\\tx5900\\tqr\\tx6800\\tqr\\tx7800\\tqr\\tx9000";
    Testa(rtf, {Corpo8, Ombra8, T, "\\par \\b Pan.\\tab Q.\\tab Masc.\\tab Comb.\\tab ea\\tab es\\tab ev\\tab e1\\tab e2"
                "\\tab m", Ombra8, "\\b\\tab Φ", Ombra8, "\\b\\tab Nd\\tab Nrd\\tab Stringa di", T,
                "\\par \\b \\tab \\tab \\tab \\tab(cm)\\tab (cm)\\tab (cm)\\tab (cm)\\tab (cm)\\tab \\tab \\tab (daN)\\tab "
                "(daN)\\tab Controllo",
                Righe8, T});
    for (const Analisi::RecordVerFlex& r : Interi(Analisi::LeggiVerFlex(File(Analisi::SuffissoVerFlex))))
        rtf.Riga(Inizio(r.posizione) + " \\tab " + Intero(r.cdcMezzeria) + " \\tab " + F2(r.ea) + " \\tab " + F2(r.es) +
                 " \\tab " + F2(r.ev) + " \\tab " + F2(r.e1) + " \\tab " + F2(r.e2) + " \\tab " + F1(r.M2) + " \\tab " +
                 F1(r.Fi2) + " \\tab " + F0(std::fabs(r.NdMezzeria)) + " \\tab " + F0(r.NrdMezzeria) + " \\tab " +
                 TestoRtf(r.esito));
}

// Reads a file of its own, whose records carry a single combination, so there is one set of e1,
// M1, Fi1, Nd and Nrd to a row.
void TabellaPressoFlessione(Rtf& rtf)
{
    const std::string T = "\\tqdec\\tx1000\\tqr\\tx1650\\tqdec\\tx2250\\tqr\\tx2850\\tqr\\tx3550\\tqr\\tx4150\\tqr\\tx5250"
                          "\\tqr\\tx6350\\tqr\\tx8050";
    Testa(rtf, {Corpo8, Ombra8, T, "\\par \\b Pan.\\tab Quota\\tab Masc.\\tab Comb.\\tab e1\\tab m", Ombra8, "\\b\\tab Φ",
                Ombra8, "\\b\\tab Nd\\tab Nrd\\tab Stringa di", Ombra8, T,
                "\\par \\b \\tab \\tab \\tab \\tab(cm)\\tab \\tab \\tab (daN)\\tab (daN)\\tab Controllo", Righe8, T});
    for (const Analisi::RecordVerPFlex& r : Interi(Analisi::LeggiVerPFlex(File(Analisi::SuffissoVerPFlex))))
        rtf.Riga(Inizio(r.posizione) + " \\tab " + Intero(r.cdc) + " \\tab " + F2(r.e1) + " \\tab " + F1(r.M1) + " \\tab " +
                 F1(r.Fi1) + " \\tab " + F0(std::fabs(r.Nd)) + " \\tab " + F0(r.Nrd) + " \\tab " + TestoRtf(r.esito));
}

void TabellaFondazione(Rtf& rtf)
{
    const std::string T = "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqdec\\tx4000\\tqr\\tx5500";
    // The first head line spells out its stops because its last one is a decimal tab, whereas T,
    // used from the second head line on, aligns that column to the right.
    Testa(rtf, {Corpo8, Ombra8, "\\tqdec\\tx1000\\tqr\\tx2000\\tqdec\\tx3000\\tqdec\\tx4000\\tqdec\\tx5500",
                "\\par \\b Pan.\\tab Quota\\tab Maschio\\tab L Magr\\tab Comb", Ombra8,
                "\\b\\tab σ \\pard\\plain\\f2\\fs16\\chshdng2000\\chcfpat0\\chcbpat16\\b t", T,
                "\\par \\b n°\\tab n°\\tab n°\\tab (cm)\\tab\\tab " + Unita("daN/cm", 2), Righe8, T});
    for (const Analisi::RecordFonSta& r : Interi(Analisi::LeggiFonSta(File(Analisi::SuffissoFonSta))))
        rtf.Riga(Inizio(r.posizione) + " \\tab " + Numero(r.magrone) + " \\tab " + Intero(r.cdc) + " \\tab " + F2(r.sigma));
}

}  // namespace

// Five sections, matching the 5 in the frame. The two flexure sections share one banner, written
// in section 2, and are told apart by their sub-headings; moving section 3 elsewhere would leave
// it without a banner.
std::optional<std::filesystem::path> StampaVerificaStatica()
{
    const Relazione relazione{".VerStatica.rtf", "Stampa Verifica Statica", 5,
                              "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b VERIFICA STATICA DELLA STRUTTURA}"};
    return ScriviRelazione(relazione, [](Rtf& rtf, Sezioni& sezioni) {
        const std::string blanks(23, ' ');
        sezioni.Sezione(1, "Maschi", true);
        rtf.Banner("MASCHI");
        TabellaMaschi(rtf);
        rtf.Paragrafi(3);
        sezioni.Sezione(2, "Verifica a Flessione", true);
        rtf.Banner("VERIFICA STATICA" + blanks + "A FLESSIONE");
        rtf.Sottotitolo("Sezione di Testa");
        TabellaTesta(rtf);
        rtf.Paragrafi(2);
        sezioni.Sezione(3, "Verifica a Flessione", true);
        rtf.Sottotitolo("Sezione di Mezzeria");
        TabellaMezzeria(rtf);
        rtf.Paragrafi(3);
        sezioni.Sezione(4, "Verifica a PressoFlessione", true);
        rtf.Banner("VERIFICA STATICA" + blanks + "A PRESSOFLESSIONE");
        TabellaPressoFlessione(rtf);
        rtf.Paragrafi(3);
        sezioni.Sezione(5, "Pressione in Fondazione", true);
        rtf.Banner("FONDAZIONE");
        TabellaFondazione(rtf);
        rtf.Paragrafi(3);
    });
}

}  // namespace reports
