/*
 * Builds the tables of the piers' data and of the vertical-load checks, one row per pier record.
 * Each function reads its file, lets RighePerElemento place the rows, and fills the columns from
 * the fifth on in a lambda. Colour bands and the marking of the check column come after that,
 * because both work on rows already in the grid. The forces at head, mid-height and foot differ
 * only in their settings and share ForzaStatica.
 */
#include "results/tabellestatiche.h"

#include "projectfiles/suffissi.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordstatici.h"
#include "resultfiles/suffissi.h"
#include "results/maschere.h"
#include "results/righenota.h"
#include "results/telaio.h"
#include "textio/numbers.h"
#include "verticalloads/materialepannello.h"

#include <cmath>

namespace risultati {
namespace {

using Analisi::FileRisultati;
using F = Fascia;

// Nd through the mask "######0.#0", then without its sign and in plain form.
std::string NdAssoluto(float Nd)
{
    // The masked text is read back as a number, so decimals cut by the mask are gone before the
    // plain form is made; taking the magnitude of Nd directly could show more digits. For example
    // -1250.5 is masked, read back and ends as 1250.5. TextToDouble must understand what
    // FormatoMaschera writes, decimal separator included.
    return Semplice(static_cast<float>(std::fabs(textio::TextToDouble(FormatoMaschera(Nd, "######0.#0")))));
}

// What changes from one section of the pier to another; ForzaStatica supplies all the rest.
struct SezioneStatica {
    std::string_view suffisso;
    const char* titolo;
    // Must describe seven columns, since ForzaStatica writes up to index 6 and passes seven bands.
    const char* formato;
    // Colours the combination, Nd and sigma columns together.
    Fascia fascia;
    const char* mascheraNd;
    const char* mascheraSigma;
};

Tabella ForzaStatica(const SezioneStatica& s, int altezza, Posizione posizione)
{
    Tabella t{s.titolo, {}, {}, std::nullopt, 6600, altezza, posizione};
    Griglia g = Griglia::DaFormato(s.formato);
    RighePerElemento(g, Letti(Analisi::LeggiForzeSezione(FileRisultati(s.suffisso))),
                     [&](Riga& riga, const Analisi::RecordForzaSezione& r) {
                         riga[4].testo = Semplice(r.cdc);
                         riga[5].testo = FormatoMaschera(r.Nd, s.mascheraNd);
                         riga[6].testo = FormatoMaschera(r.sigma, s.mascheraSigma);
                     });
    // One band per column, in column order. The call has to follow RighePerElemento: on a grid
    // without rows only the header cells would take the colour.
    ApplicaFasce(g, {F::Nessuna, F::Identificazione, F::Identificazione, F::Identificazione, s.fascia, s.fascia,
                     s.fascia});
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio,
                   " Comb: Combinazione di carico dove è massima l'azione normale ;",
                   " Nd: Azione normale di calcolo che verrà utilizzata per le verifiche;",
                   " Sigma: Tensione normale di calcolo associata all'azione normale."});
    return t;
}

// Shared by mid-height and foot. The head section has its own string, which differs only in the ^
// mark on the Maschio and Comb columns.
constexpr const char* FormatoSezione
    = "<Quota |<Quota (cm) |<ID Pannello |<Maschio |<Comb |>    Nd (daN)     |>Sigma (daN/cmq)";

}  // namespace

Tabella TabellaDatiMuratura()
{
    Tabella t{"Dati Muratura", {}, {}, std::nullopt, 8670, 2640, Posizione{3795, 4035}};
    Griglia g = Griglia::DaFormato("<IDQuota |<Quota (cm) |<ID Pannello |<Maschio |<Spessore (cm)|<Lunghezza (cm)"
                                   "|<Materiale|<          Tipo Materiale           |>Snellezza  ");
    // Overrides the alignment that the < mark of the Materiale column asks for, so it must come
    // after DaFormato. The index 6 has to follow that column if the format changes.
    g.allineamenti[6] = Allineamento::Centro;
    RighePerElemento(g, Letti(Analisi::LeggiParMasc(FileRisultati(projectfiles::SuffissoParMaschi))),
                     [](Riga& riga, const Analisi::RecordParMasc& r) {
                         // The material is text in the record, and only its leading number counts,
                         // rounded to a whole number. The number column and the description both
                         // use this value, so they cannot disagree within a row.
                         const auto materiale = static_cast<int16_t>(std::lround(textio::LeadingNumber(r.materiale)));
                         riga[4].testo = Semplice(r.spessore);
                         riga[5].testo = Semplice(r.lunghezza);
                         riga[6].testo = Semplice(materiale);
                         riga[7].testo = Analisi::DescrizioneMateriale(materiale);
                         // Slenderness is also text in the record, so its leading number is
                         // extracted before the mask can be applied.
                         riga[8].testo = FormatoMaschera(textio::LeadingNumber(r.snellezza), "###.0#");
                     });
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio,
                   " Spessore (cm): Spessore del pannello e del maschio ", " Lunghezza (cm): Lunghezza del maschio ",
                   " Materiale: Numero di materiale associato al pannello ed al maschio presente nell'archivio di "
                   "progetto;",
                   " Tipo Materiale: Descrizione del materiale che forma il pannello ed il maschio;",
                   " Snellezza: Snellezza del panello ovvero del maschio."});
    return t;
}

Tabella TabellaForzaStaticaTesta()
{
    return ForzaStatica({Analisi::SuffissoFTest, "Forza Statica in Testa",
                         "<Quota |<Quota (cm) |<ID Pannello |^Maschio |^Comb |>    Nd (daN)     |>Sigma (daN/cmq)",
                         F::Gialla, "######0", "##0.0"},
                        3930, {4920, 3675});
}

Tabella TabellaForzaStaticaMezzeria()
{
    // Mid-height shows Nd and sigma through the same mask with decimals, whereas head and foot
    // show Nd in whole daN and sigma with one decimal.
    return ForzaStatica({Analisi::SuffissoFMez, "Forza Statica in Mezzeria", FormatoSezione, F::Verde,
                         "######0.#0", "######0.#0"},
                        3960, {5355, 3750});
}

Tabella TabellaForzaStaticaPiede()
{
    return ForzaStatica(
        {Analisi::SuffissoFPie, "Forza Statica al Piede", FormatoSezione, F::Gialla, "######0", "##0.0"}, 3960,
        {5355, 3555});
}

Tabella TabellaVerificaFlessione()
{
    Tabella t{"Verifica Statica a Flessione", {}, {}, std::nullopt, 10110, 4545, Posizione{2295, 2955}};
    Griglia g = Griglia::DaFormato(
        "<Quota |<Quota (cm) |<ID Pannello |<Maschio |<Comb (testa) |<Comb (Mezzeria)|>ea (cm)|>ev (cm)|>es (cm)"
        "|>e1 (cm)|>e2 (cm)|>  M1  |>  M2  |>  Lambda  |>  Fi1  |>  Fi2  |>Nd testa (daN)|>Nd mezzeria (daN)"
        "|>Nrd testa (daN)|>Nrd mezzeria (daN)|>Stringa di controllo");
    RighePerElemento(g, Letti(Analisi::LeggiVerFlex(FileRisultati(Analisi::SuffissoVerFlex))),
                     [](Riga& riga, const Analisi::RecordVerFlex& r) {
                         riga[4].testo = Semplice(r.cdcTesta);
                         riga[5].testo = Semplice(r.cdcMezzeria);
                         // The running index ties the two lists to the header: the five
                         // eccentricities take columns 6 to 10 and the next five values 11 to 15,
                         // which is why the fixed indices resume at 16. A value added to either
                         // list shifts all that follow, along with the bands and the check column.
                         std::size_t c = 6;
                         for (float e : {r.ea, r.ev, r.es, r.e1, r.e2})
                             riga[c++].testo = FormatoMaschera(e, "###0.00");
                         for (float m : {r.M1, r.M2, r.Lambda, r.Fi1, r.Fi2})
                             riga[c++].testo = FormatoMaschera(m, "###0.0#");
                         // Both Nd values lose their sign here, while the Nrd values below are
                         // formatted as they are read.
                         riga[16].testo = NdAssoluto(r.NdTesta);
                         riga[17].testo = NdAssoluto(r.NdMezzeria);
                         riga[18].testo = FormatoMaschera(r.NrdTesta, "######0.#0");
                         riga[19].testo = FormatoMaschera(r.NrdMezzeria, "######0.#0");
                         riga[20].testo = r.esito;
                     });
    const F I = F::Identificazione, Y = F::Gialla, G = F::Verde, N = F::Nessuna;
    // Yellow marks the head and green the mid-height values: columns 4, 9, 11, 14, 16 and 18 are
    // yellow, 5, 10, 12, 15, 17 and 19 green. The list has 21 entries, one per column, and the
    // last leaves the check column to the next call.
    ApplicaFasce(g, {N, I, I, I, Y, G, N, N, N, Y, G, Y, G, N, Y, G, Y, G, Y, G, N});
    // Looks at the outcome texts, so it needs the rows filled. Column 20 has no band, so the green
    // that may be set here does not clash with ApplicaFasce.
    SegnaColonnaVerifica(g, 20);
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota(
        {NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio,
         " Comb (testa)- Comb (mezzeria): Combinazione di carico che viene considerata nelle verifiche(condizione più "
         "gravosa);",
         " ea: Eccentricità dovuta a tolleranze di esecuzione;",
         " ev: Eccentricità dovuta alle azioni orizzontali (vento, spinta della terra ecc);",
         " es: Eccentricità totale dei carichi verticali;",
         " e1: Eccentricità combinata per la verifica a flessione in testa;",
         " e2: Eccentricità combinata per la verifica a flessione in mezzeria;",
         " M1-M2: Coefficienti di eccentricità  m = 6e/t, rispettivamente per la sezione di testa e di mezzeria;",
         " Lambda: Snellezza;", " Fi1-Fi2: Coefficienti di riduzione della resistenza;",
         " Ndtesta-Ndmezzeria: Azione normale di calcolo;", " NrdTesta- Nrdmezzeria: Resistenza di calcolo;",
         NotaControllo});
    return t;
}

Tabella TabellaVerificaPressoFlessione()
{
    Tabella t{"Verifica Statica a Pressoflessione", {}, {}, std::nullopt, 8565, 4305,
              Posizione{3795, 3675}};
    Griglia g = Griglia::DaFormato("<Quota |<Quota (cm) |<ID Pannello |<Maschio |<Comb  |<e1 (cm)|<  M1  |<  Fi1 "
                                   "|<Nd  (daN)|<Nrd (daN)|>Stringa di controllo");
    RighePerElemento(g, Letti(Analisi::LeggiVerPFlex(FileRisultati(Analisi::SuffissoVerPFlex))),
                     [](Riga& riga, const Analisi::RecordVerPFlex& r) {
                         riga[4].testo = Semplice(r.cdc);
                         riga[5].testo = FormatoMaschera(r.e1, "###0.0#");
                         riga[6].testo = FormatoMaschera(r.M1, "###0.0#");
                         riga[7].testo = FormatoMaschera(r.Fi1, "###0.0#");
                         riga[8].testo = NdAssoluto(r.Nd);
                         riga[9].testo = FormatoMaschera(r.Nrd, "######0.#0");
                         riga[10].testo = r.esito;
                     });
    const F I = F::Identificazione, Y = F::Gialla, N = F::Nessuna;
    // There is a single section here, so one colour is enough; the e1 column, index 5, stays
    // without a band between coloured neighbours.
    ApplicaFasce(g, {N, I, I, I, Y, N, Y, Y, Y, Y, N});
    // Index 10 is the outcome column, which the lambda fills from the record's esito.
    SegnaColonnaVerifica(g, 10);
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio, NotaComb,
                   " e1: Eccentricità combinata per la verifica a pressoflessione al piede;",
                   " M1: Coefficiente di eccentricità  m = 6e/t, per la sezione al piede;",
                   " Fi1: Coefficiente di riduzione della resistenza;", " Nd: Azione normale di calcolo;",
                   " Nrd: Resistenza di calcolo;", NotaControllo});
    return t;
}

Tabella TabellaTensioneFondazioneStatica()
{
    Tabella t{"Tensione in fondazione", {}, {}, std::nullopt, 6600, 4320, Posizione{5160, 3690}};
    Griglia g = Griglia::DaFormato(
        "<Quota |<Quota (cm) |<ID Pannello |<Maschio |<Comb  |<L Magrone (cm)|<Sigmat (daN/cmq)");
    RighePerElemento(g, Letti(Analisi::LeggiFonSta(FileRisultati(Analisi::SuffissoFonSta))),
                     [](Riga& riga, const Analisi::RecordFonSta& r) {
                         riga[4].testo = Semplice(r.cdc);
                         riga[5].testo = FormatoMaschera(r.magrone, "###0");
                         riga[6].testo = FormatoMaschera(r.sigma, "###0.0");
                     });
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, NotaPannello, NotaMaschio, NotaComb,
                   NotaMagrone, NotaSigmat, " ", NotaTrazione});
    return t;
}

}  // namespace risultati
