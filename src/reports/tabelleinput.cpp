// The sections QUOTE, MATERIALI, COORDINATE NODI DEI PANNELLI and PANNELLI of the input report.
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "projectfiles/posizioni.h"
#include "reports/relazioneinput.h"
#include "reports/rtf.h"
#include "verticalloads/materialepannello.h"

#include <set>
#include <string>

namespace reports {
namespace {

// RTF counts font size in half-points and shading in hundredths of a percent, so this is 10 point
// text on a 15 % shade. CorpoGrande keeps the size without the shade.
const std::string OmbraGrande = "\\deflang1040\\pard\\plain\\f2\\fs20\\chshdng1500\\chcfpat0\\chcbpat16";
const std::string CorpoGrande = "\\deflang1040\\pard\\plain\\f2\\fs20 \\ql";

// The head's shaded unit in brackets, bold kept.
std::string U(const char* base, int esponente) { return Unita(base, esponente); }

// Storey height: the level of the first storey, else the difference with the storey below.
int32_t AltezzaPiano(const CQuote& quote, int32_t posizione)
{
    const int32_t quota = quote.Item(posizione)->Quota;
    // Positions start at 1, and the first storey has none below to subtract. With levels 300 and
    // 620, position 1 gives 300 and position 2 gives 620 - 300 = 320.
    return posizione == 1 ? quota : quota - quote.Item(posizione - 1)->Quota;
}

// Nodes that the pier derivation adds: flagged as helpers and the end of no panel. A node the
// user gave a temperature is listed whatever its value.
std::set<std::string> NodiAusiliari()
{
    // The ends are gathered from the panels of all storeys before any node is judged, since a node
    // unused on one storey may end a panel on another.
    std::set<std::string> estremi;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            estremi.insert({pannello->ini, pannello->fin});
    std::set<std::string> ausiliari;
    // Both conditions are needed: a flagged node that ends a panel stays in the list, and so does
    // an unflagged node that ends none.
    for (const auto& nodo : globals::Required(globals::NodiEdificio))
        if (nodo->Temp == 1 && !estremi.contains(nodo->IDCHIAVE))
            ausiliari.insert(nodo->IDCHIAVE);
    return ausiliari;
}

// Gives the three cells without a leading \par, so that the caller can place them in either half
// of a line. The number is the node's position in the whole collection, not a count of the nodes
// listed.
std::string CelleNodo(int32_t posizione, const Cnodo& nodo)
{
    return Intero(posizione) + "\\tab " + Numero(nodo.X) + "\\tab " + Numero(nodo.Y);
}

}  // namespace

void TabellaQuote(Rtf& rtf)
{
    // The same stops are set again after CorpoGrande, so the values fall under their titles.
    const std::string stop = "\\tqdec\\tx1800\\tqr\\tx3000\\tqdec\\tx4500\\tqr\\tx6000\\tqr\\tx9000";
    rtf.Riga("\\ql ");
    rtf.Riga(OmbraGrande);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b Quota\\tab H Quota\\tab Piano\\tab h Solaio\\tab Cordolo");
    rtf.Riga("\\par n°\\tab (cm)\\tab  sismico\\tab  (cm)\\tab   " + U("kN/m", 3));
    rtf.Riga(CorpoGrande);
    rtf.Riga(stop);
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // The collection is counted from 1, and the printed number is that position, the same one
    // TabellaPannelli shows in its Quota column.
    for (int32_t i = 1; i <= quote.Count(); ++i) {
        const Cquota& q = *quote.Item(i);
        rtf.Riga(RigaTabella({Intero(i), Intero(q.Quota), TestoRtf(q.Sismico), Numero(q.SpesSolaio), Numero(q.GammaCord)}));
    }
    rtf.Paragrafi(3);
}

// Writes two tables over the same collection. The material number in the first column is the
// position in both, so it links the block data of a row to its masonry data; a change of order
// must reach both loops.
void TabelleMateriali(Rtf& rtf)
{
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    rtf.Sottotitolo("Caratteristica dei blocchi");
    const std::string stopBlocchi = "\\tqdec\\tx3500\\tqdec\\tx5500\\tqdec\\tx6300\\tqdec\\tx7000\\tqdec\\tx8000\\tqdec\\tx9000";
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga(stopBlocchi);
    // Only this first piece of the titles starts with \par; the later ones carry on the same line.
    // Each of them repeats \b after the style is set again, and the symbol stands in a piece of
    // its own.
    rtf.Riga("\\par \\b Mat.\\tab Descrizione\\tab Tipo Elemen. \\tab Dir For. ");
    rtf.Riga(Ombra8);
    rtf.Riga("\\b\\tab ϕ  ");
    rtf.Riga(Ombra8);
    rtf.Riga("\\b\\tab fbk\\tab f'bk");
    rtf.Riga(stopBlocchi);
    rtf.Riga("\\par \\b n°\\tab \\tab \\tab \\tab (%)\\tab " + U("N/mm", 2) + " \\tab " + U("N/mm", 2));
    rtf.Riga(Corpo8);
    // The positions are those of the head, but the last two stops turn from decimal to right
    // alignment, so the strengths line up on their right edge.
    rtf.Riga("\\tqdec\\tx3500\\tqdec\\tx5500\\tqdec\\tx6300\\tqdec\\tx7000\\tqr\\tx8000\\tqr\\tx9000");
    for (int32_t i = 1; i <= materiali.Count(); ++i) {
        const Cmateriale& m = *materiali.Item(i);
        rtf.Riga(RigaTabella({Intero(i), TestoRtf(m.descr), TestoRtf(m.TipoComponente), TestoRtf(m.DirezioneForatura),
                              Intero(m.PercFori), Numero(m.fbk), Numero(m.f1bk)}));
    }
    rtf.Paragrafi(2);

    rtf.Sottotitolo("Caratteristica della Muratura");
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    // Three stop strings serve this table: titles, units and values. Their nine positions are
    // identical and only the alignment differs, so moving a column means changing all three.
    rtf.Riga("\\tqdec\\tx1000\\tqdec\\tx1700\\tqr\\tx2400\\tqr\\tx4000\\tqr\\tx5000\\tqdec\\tx6000\\tqr\\tx7000\\tqr\\tx8000"
             "\\tqdec\\tx9000");
    rtf.Riga("\\par \\b Mat.\\tab Malta\\tab LC\\tab FC\\tab fk     \\tab fkvo   ");
    rtf.Riga(Ombra8);
    rtf.Riga("\\b\\tab γ  ");
    rtf.Riga(Ombra8);
    rtf.Riga("\\b\\tab E    \\tab G     \\tab fd");
    rtf.Riga("\\tqdec\\tx1000\\tqdec\\tx1700\\tqdec\\tx2400\\tqdec\\tx4000\\tqdec\\tx5000\\tqdec\\tx6000\\tqdec\\tx7000"
             "\\tqdec\\tx8000\\tqdec\\tx9000");
    // Four tabs carry the first unit past the mortar, LC and FC columns to fk.
    rtf.Riga("\\par n°\\tab\\tab\\tab\\tab " + U("N/mm", 2) + "\\tab " + U("N/mm", 2) + "\\tab " + U("KN/m", 3) + "\\tab " +
             U("N/mm", 2) + "\\tab " + U("N/mm", 2) + "\\tab " + U("N/mm", 2));
    rtf.Riga(Corpo8);
    rtf.Riga("\\tqdec\\tx1000\\tqdec\\tx1700\\tqr\\tx2400\\tqr\\tx4000\\tqr\\tx5000\\tqdec\\tx6000\\tqr\\tx7000\\tqr\\tx8000"
             "\\tqr\\tx9000");
    // Ten cells need the nine stops above; a cell added here also needs a stop, a title and a
    // unit.
    for (int32_t i = 1; i <= materiali.Count(); ++i) {
        const Cmateriale& m = *materiali.Item(i);
        rtf.Riga(RigaTabella({Intero(i), TestoRtf(m.TipoMalta), Intero(m.LivelloConoscenza), Numero(m.FattoreConfidenza),
                              Numero(m.fk), Numero(m.fkvo), Numero(m.PesoSpecifico), Numero(m.ModuloE), Numero(m.ModuloG),
                              Numero(m.fdSlu)}));
    }
    rtf.Paragrafi(4);
}

// Lists the nodes two to a line, each half holding number, X and Y. The halves are filled by
// position, 1 beside 2 and 3 beside 4, so a node left out leaves a gap and the next ones do not
// move up.
void TabellaNodi(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx1500\\tqdec\\tx3000\\tqdec\\tx4500\\tqdec\\tx6000\\tqdec\\tx7500";
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b Nodo\\tab X\\tab Y\\tab Nodo\\tab X\\tab Y");
    rtf.Riga(stop);
    rtf.Riga("\\par \\b \\tab (cm)\\tab (cm) \\tab \\tab (cm)\\tab (cm)");
    rtf.Riga(Corpo8);
    rtf.Riga(stop);
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // Built once ahead of the loop, because it walks all panels and all nodes.
    const std::set<std::string> ausiliari = NodiAusiliari();
    // The range test must come first: with an odd count the last line asks for primo + 1, one past
    // the end, and Item must not be called for it.
    const auto elencato = [&](int32_t i) { return i <= nodi.Count() && !ausiliari.contains(nodi.Item(i)->IDCHIAVE); };
    for (int32_t primo = 1; primo <= nodi.Count(); primo += 2) {
        const bool conPrimo = elencato(primo);
        const bool conSecondo = elencato(primo + 1);
        std::string riga;
        if (conPrimo)
            riga = Par + CelleNodo(primo, *nodi.Item(primo));
        // Without a left node, three tabs skip its number, X and Y. If node 3 of four is a helper,
        // the second line holds just node 4, still in the right half.
        if (conSecondo)
            riga += (conPrimo ? std::string("\\tab ") : std::string(Par) + "\\tab \\tab \\tab ") +
                    CelleNodo(primo + 1, *nodi.Item(primo + 1));
        // When both nodes of a pair are helpers, no line is written, not even a blank one.
        if (!riga.empty())
            rtf.Riga(riga);
    }
    rtf.Paragrafi(3);
}

// Prints fifteen columns on fourteen stops, the first cell starting at the margin. Titles, stops
// and the cells in the callback must keep the same order and number.
void TabellaPannelli(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx1000\\tqdec\\tx1500\\tqdec\\tx2200\\tqdec\\tx2900\\tqdec\\tx3700\\tqdec\\tx4500"
                             "\\tqdec\\tx5000\\tqdec\\tx5500\\tqdec\\tx6100\\tqdec\\tx6800\\tqdec\\tx7500\\tqdec\\tx8200"
                             "\\tqdec\\tx9000\\tqdec\\tx9700";
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    // The head is three lines deep because the titles are split downwards, as in Base, Foro, (cm).
    // Unused columns still get their tab, or the later words would slide left.
    for (const char* testa :
         {"\\par \\b Pan.\\tab Quota\\tab Nodo\\tab Nodo\\tab H  \\tab Lung. \\tab Spes.\\tab Mat.\\tab Dis.\\tab Asc.\\tab "
          "Base\\tab H  \\tab Quota\\tab  L\\tab    ID",
          "\\par \\b \\tab \\tab Ini   \\tab Fin  \\tab (cm)\\tab (cm)\\tab (cm)\\tab \\tab (cm)\\tab Foro\\tab Foro\\tab "
          "Foro\\tab Foro\\tab Magr\\tab Pan.",
          "\\par \\b \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab (cm)\\tab (cm) \\tab (cm)\\tab (cm)\\tab "
          "(cm)\\tab     "}) {
        rtf.Riga(stop);
        rtf.Riga(testa);
    }
    rtf.Riga(Corpo8);
    rtf.Riga(stop);
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // The height printed is that of the panel's storey, worked out by AltezzaPiano from the
    // levels, so q has to be the position counted from 1. Magrone is asked only for panels of the
    // first level; the others show a dash in that column.
    projectfiles::PerOgniPannello([&rtf, &quote](int32_t q, int32_t p, const Cquota&, const Cpannello& pan) {
        rtf.Riga(RigaTabella({Intero(p), Intero(q), TestoRtf(pan.ini), TestoRtf(pan.fin), Intero(AltezzaPiano(quote, q)),
                              Maschera(pan.Lunghezza(), "######"), Intero(pan.spessore),
                              Intero(Analisi::IndiceMateriale(pan.mat)), Intero(pan.dXi), Intero(pan.BucoL),
                              Intero(pan.BucoB), Intero(pan.BucoH), Intero(pan.BucoHv),
                              q == 1 ? Intero(pan.Magrone()) : std::string("-"), TestoRtf(pan.IDCHIAVE)}));
    });
    rtf.Paragrafi(3);
}

}  // namespace reports
