// The section CARICHI of the input report: base loads, the loads applied to each panel under
// the cases A to H, the multipliers of the load conditions and the combined loads per panel.
#include "model/carichi.h"
#include "model/carichicasi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/posizioni.h"
#include "reports/relazioneinput.h"
#include "reports/rtf.h"
#include "textio/numbers.h"
#include "verticalloads/carichicombinati.h"

#include <algorithm>
#include <string>
#include <vector>

namespace reports {

// The largest item count of the panel's eight load-case lists.
int16_t NumMaxCasoCarico(const Cpannello& pannello)
{
    // Starts from 0, so a panel whose eight lists are all empty gives 0 and gets no row in the
    // table of the panels' loads.
    int32_t massimo = 0;
    for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
        massimo = std::max(massimo, pannello.Carico(k)->Count());
    return textio::RoundToInt16(massimo);
}

namespace {

// One Greek alpha in the head's shading, its index letter, then the shading line again.
void Alfa(Rtf& rtf, char pedice)
{
    // The index letter is written after \pard\plain, which clears the character formatting and the
    // paragraph's tab stops. Hence the shading line is sent again after it, and the caller sends
    // its tab stops again before the next line of the head.
    rtf.Riga(Ombra8);
    rtf.Riga(std::string("\\b\\tab α \\deflang1040\\pard\\plain\\f2\\fs16\\chshdng2000\\chcfpat0\\chcbpat16\\b ") + pedice);
    rtf.Riga(Ombra8);
}

// Each row has the load's number and eleven tabbed cells: the description, five for the vertical
// load and five for the bending load with the out-of-plane q last. A load fills one half, and the
// other is written as empty cells to keep the columns in place.
void TabellaCarichiBase(Rtf& rtf)
{
    rtf.Sottotitolo("Carichi Caratteristici");
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga("\\tqdec\\tx5000\\tqdec\\tx8000\\tqdec\\tx9000");
    rtf.Riga("\\par \\b \\tab CARICHI VERTICALI\\tab CARICHI FLESSIONALI\\tab Qort.");
    rtf.Riga(Par);
    // Eleven stops for the eleven cells after the number. The rows below use the same positions,
    // right-aligned except for the description, so a column moved here must be moved there too.
    const std::string stop = "\\tqdec\\tx2200\\tqdec\\tx3100\\tqdec\\tx3600\\tqdec\\tx4500\\tqdec\\tx5000\\tqdec\\tx5500"
                             "\\tqdec\\tx6400\\tqdec\\tx6800\\tqdec\\tx7650\\tqdec\\tx8050\\tqdec\\tx9000";
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b n° \\tab Descrizione\\tab qa     ");
    Alfa(rtf, 'i');
    rtf.Riga("\\b\\tab qb     ");
    Alfa(rtf, 'j');
    rtf.Riga("\\b\\tab Ecc\\tab qa      ");
    Alfa(rtf, 'i');
    rtf.Riga("\\b\\tab qb     ");
    Alfa(rtf, 'j');
    rtf.Riga("\\b\\tab q");
    rtf.Riga(stop);
    rtf.Riga("\\par \\b \\tab \\tab (daN/cm)\\tab \\tab (daN/cm)\\tab \\tab (cm) \\tab (daN*cm)\\tab \\tab (daN*cm)\\tab \\tab " +
             Unita("daN/cm", 2));
    rtf.Riga(Corpo8);
    rtf.Riga("\\tqdec\\tx2200\\tqr\\tx3100\\tqr\\tx3600\\tqr\\tx4500\\tqr\\tx5000\\tqr\\tx5500\\tqr\\tx6400\\tqr\\tx6800"
             "\\tqr\\tx7650\\tqr\\tx8050\\tqr\\tx9000");

    const CCarichi& carichi = globals::Required(globals::CarichiBase);
    for (int32_t i = 1; i <= carichi.Count(); ++i) {
        const Ccarico& c = *carichi.Item(i);
        // Puts a tab before each value, empty ones included, so that five values always take up
        // five columns.
        const auto celle = [](const std::vector<std::string>& valori) {
            std::string testo;
            for (const std::string& v : valori)
                testo += "\\tab " + v;
            return testo;
        };
        const std::vector<std::string> vuote(5, "");
        std::string riga = Par + Intero(i) + " \\tab " + TestoRtf(c.descr);
        // The type decides what p1 to p5 mean and where they go. Type 0 fills the vertical half;
        // type 1 the bending half but its last cell; type 2 only that last cell, from p1. Type 3
        // is a vertical load with fixed coefficients: p1, 0.00, p3, 1.00, p5, leaving p2 and p4
        // unread. Another type leaves the row with number and description alone.
        switch (c.Tipo) {
        case 0: riga += celle({Numero(c.p1), Numero(c.p2), Numero(c.p3), Numero(c.p4), Numero(c.p5)}) + celle(vuote); break;
        case 1: riga += celle(vuote) + celle({Numero(c.p1), Numero(c.p2), Numero(c.p3), Numero(c.p4), ""}); break;
        case 2: riga += celle(vuote) + celle({"", "", "", "", Maschera(c.p1, "#0.###00")}); break;
        case 3: riga += celle({Numero(c.p1), "0.00", Numero(c.p3), "1.00", Numero(c.p5)}) + celle(vuote); break;
        default: break;
        }
        rtf.Riga(riga);
    }
}

void TabellaCarichiPannelli(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx1000\\tqdec\\tx2000\\tqdec\\tx3000\\tqdec\\tx4000\\tqdec\\tx5000\\tqdec\\tx6000"
                             "\\tqdec\\tx7000\\tqdec\\tx8000\\tqdec\\tx9000";
    rtf.Sottotitolo("Tipo Carico Caratteristico per i Pannelli");
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b Pan.\\tab Quota\\tab Caso A\\tab Caso B\\tab Caso C\\tab Caso D \\tab Caso E\\tab Caso F\\tab Caso G"
             "\\tab Caso H");
    rtf.Riga(stop);
    rtf.Riga("\\par \\b n°\\tab \\tab Carico n°\\tab Carico n°\\tab Carico n°\\tab Carico n°\\tab Carico n°\\tab Carico n°"
             "\\tab Carico n°\\tab Carico n°");
    rtf.Riga(Corpo8);
    rtf.Riga(stop);
    // One block of rows for each panel, one column for each load case: row k holds the k-th load
    // of each case.
    projectfiles::PerOgniPannello([&rtf](int32_t q, int32_t p, const Cquota&, const Cpannello& pan) {
        // The longest of the eight lists sets the number of rows.
        const int16_t righe = NumMaxCasoCarico(pan);
        for (int32_t k = 1; k <= righe; ++k) {
            // Panel and level stand on the first row only. The later rows start with one tab,
            // which takes the place of the one between the two numbers, so the cases stay under
            // their heads.
            std::string riga = k == 1 ? Par + Intero(p) + "\\tab " + Intero(q) : std::string("\\par \\tab ");
            for (int16_t caso = 1; caso <= NumeroCasiCarico; ++caso) {
                const CaricoAste& lista = *pan.Carico(caso);
                // Written before the count is tested, so a shorter list leaves a blank cell
                // instead of shifting the next cases. With two loads in case A and one in case B,
                // the second row shows A's second load and nothing under B.
                riga += "\\tab ";
                if (lista.Count() >= k)
                    riga += Intero(textio::TextToInt16(lista.Item(k)->TipoCarico));
            }
            rtf.Riga(riga);
        }
    });
}

void TabellaCoefficienti(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx3500\\tqdec\\tx4200\\tqdec\\tx4900\\tqdec\\tx5600\\tqdec\\tx6100\\tqdec\\tx6800"
                             "\\tqdec\\tx7500\\tqdec\\tx8200\\tqdec\\tx8900";
    rtf.Sottotitolo("Coefficienti per le combinazioni di carico analisi statica");
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b C.d.C.\\tab Descrizione\\tab Caso\\tab Caso\\tab Caso\\tab Caso\\tab Caso\\tab Caso\\tab Caso\\tab Caso");
    rtf.Riga(stop);
    rtf.Riga("\\par \\b n°\\tab \\tab A\\tab B\\tab C\\tab D\\tab E\\tab F\\tab G\\tab H");
    rtf.Riga(Corpo8);
    rtf.Riga("\\tqdec\\tx3500\\tqr\\tx4200\\tqr\\tx4900\\tqr\\tx5600\\tqr\\tx6100\\tqr\\tx6800\\tqdec\\tx7500\\tqdec\\tx8200"
             "\\tqdec\\tx8900");
    const Ccdchi& condizioni = globals::Required(globals::CondizioniCarico);
    for (int32_t i = 1; i <= condizioni.Count(); ++i) {
        const Ccdc& c = *condizioni.Item(i);
        // The cells follow the head: number, description, then the coefficients of cases A to H.
        rtf.Riga(RigaTabella({Intero(i), TestoRtf(c.descr), Numero(c.CoeffA), Numero(c.CoeffB), Numero(c.CoeffC),
                              Numero(c.CoeffD), Numero(c.CoeffE), Numero(c.CoeffF), Numero(c.CoeffG), Numero(c.CoeffH)}));
    }
}

void TabellaCarichiCombinati(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx1000\\tqdec\\tx2000\\tqdec\\tx3500\\tqdec\\tx5000\\tqdec\\tx6500";
    rtf.Sottotitolo("Carichi combinati sui pannelli (Analisi Statica)");
    rtf.Riga(Corpo8);
    rtf.Riga(Ombra8);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b Pan.\\tab Quota\\tab CdC\\tab q vert.  \\tab q fless. \\tab q ortog.");
    rtf.Riga(Righe8);
    rtf.Riga(Ombra8);
    rtf.Riga(stop);
    rtf.Riga("\\par \\b \\tab \\tab \\tab (daN/cm)\\tab (daN*cm)\\tab " + Unita("daN/cm", 2));
    rtf.Riga(Corpo8);
    rtf.Riga("\\tqr\\tx1000\\tqr\\tx2000\\tqr\\tx3500\\tqr\\tx5000\\tqr\\tx6500");
    // Read once for all the panels. With no load condition the table keeps its head and has no
    // rows.
    const int32_t condizioni = globals::Required(globals::CondizioniCarico).Count();
    // One row for each load condition of each panel, its three values worked out by
    // Analisi::CarichiCombinatiPannello from the level, the panel and the condition, in that
    // order.
    projectfiles::PerOgniPannello([&rtf, condizioni](int32_t q, int32_t p, const Cquota&, const Cpannello&) {
        for (int16_t c = 1; c <= condizioni; ++c) {
            const Analisi::CarichiCombinati carichi =
                Analisi::CarichiCombinatiPannello(static_cast<int16_t>(q), static_cast<int16_t>(p), c);
            // Only the numbers are left out after the first condition, not their tabs. Panel 3 of
            // level 2 under two conditions gives a row 3, 2, 1 and then one with two blank cells
            // and 2.
            std::string riga = Par + (c == 1 ? Intero(p) : "") + "\\tab " + (c == 1 ? Intero(q) : "") + "\\tab " + Intero(c);
            // In the order of the head: vertical, bending, out-of-plane.
            for (float valore : {carichi.Verticale, carichi.Momento, carichi.Ortogonale})
                riga += " \\tab " + Maschera(valore, "###0.00");
            rtf.Riga(riga);
        }
    });
}

}  // namespace

// The spacing goes between the tables only, none after the last one.
void SezioneCarichi(Rtf& rtf)
{
    rtf.Banner("CARICHI");
    TabellaCarichiBase(rtf);
    rtf.Paragrafi(2);
    TabellaCarichiPannelli(rtf);
    rtf.Paragrafi(2);
    TabellaCoefficienti(rtf);
    rtf.Paragrafi(2);
    TabellaCarichiCombinati(rtf);
}

}  // namespace reports
