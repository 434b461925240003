// The ultimate-limit-state report of the equivalent static analysis.
#include "reports/ampiezzaspettro.h"
#include "reports/relazionirisultati.h"
#include "reports/sismicaslu.h"
#include "reports/tabellerisultati.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"

#include <stdexcept>

namespace reports {
namespace {

// The 3000 twip left indent is repeated in Righe10 and in the units line of the head, so that the
// narrow table keeps one left edge from its titles to its values.
const std::string Ombra10 = "\\deflang1040\\pard\\li3000\\plain\\f2\\fs20\\chshdng2000\\chcfpat0\\chcbpat16";
const std::string Righe10 = "\\deflang1040\\pard\\li3000\\plain\\f2\\fs20";

// Writes a single row of values for the whole building, taken from the first record of the storey
// force file; ForzeDiPiano later reads the same file for its storey rows.
void AzioneSismica(Rtf& rtf)
{
    const std::string stop = "\\tqdec\\tx4500\\tqr\\tx5500\\tqr\\tx7000";
    Testa(rtf, {Corpo10, Ombra10, stop, "\\par \\b T\\tab Wtot.\\tab Sd\\tab Fh", stop,
                "\\par\\li3000 \\b (sec)\\tab (daN)\\tab " + Unita("m/s", 2) + " \\tab (daN)", Righe10, stop});
    const auto record = Interi(Analisi::LeggiForzeSismiche(File(Analisi::SuffissoForzeSismiche)));
    // This test must stay ahead of front(), which is undefined on an empty container. The
    // exception leaves the chapter before any force is written.
    if (record.empty())
        throw std::runtime_error("Il File " + File(Analisi::SuffissoForzeSismiche).string() + " non contiene record.");
    const Analisi::RecordForzeSismiche& r = record.front();
    rtf.Riga(Par + Maschera(r.T, "#0.#0") + " \\tab " + Maschera(r.Wtot, "#######") + "\\tab " + Maschera(r.Sd, "##0.#0") +
             " \\tab " + Maschera(r.Fh, "#######"));
    // The spectrum line is optional and is simply left out when RigaAmpiezzaSpettro returns
    // nothing.
    if (const auto ampiezza = RigaAmpiezzaSpettro())
        rtf.Riga(Par + *ampiezza);
}

// Prints one row per record, with the X group of three columns beside the Y group. An empty file
// would leave only the head, but AzioneSismica runs first and has already thrown in that case.
void ForzeDiPiano(Rtf& rtf)
{
    // The upper head line needs just two stops, one over each direction; the lines below it switch
    // to seven stops for the eight columns.
    Testa(rtf, {Corpo8, Ombra8, "\\tqdec\\tx5250\\tqdec\\tx9000",
                "\\par \\b \\tab SISMA IN DIREZIONE X\\tab SISMA IN DIREZIONE Y", Par, Corpo8, Ombra8,
                "\\tqr\\tx1500\\tqdec\\tx2750\\tqdec\\tx3750\\tqr\\tx5250\\tqdec\\tx6500\\tqdec\\tx7500\\tqr\\tx9000",
                "\\par \\b Quota\\tab H Quota\\tab Fi\\tab Mt\\tab MtAcc(5%)\\tab Fi\\tab Mt\\tab MtAcc(5%)",
                "\\tqr\\tx1500\\tqdec\\tx2750\\tqdec\\tx3750\\tqr\\tx5250\\tqdec\\tx6500\\tqdec\\tx7500\\tqr\\tx9000",
                "\\par \\b n°\\tab (cm)\\tab (daN)\\tab (daN*m)\\tab (daN*m)\\tab (daN)\\tab (daN*m)\\tab (daN*m)", Corpo8,
                "\\tqr\\tx1500\\tqr\\tx2750\\tqdec\\tx3750\\tqdec\\tx5250\\tqdec\\tx6500\\tqdec\\tx7500\\tqr\\tx9000"});
    const auto F = [](double v) { return Maschera(v, "#######"); };
    // Moments are divided by 100 to suit the (daN*m) heading, so a stored 250000 prints as 2500.
    // The same Fi goes into both direction groups, while the moments come from the Mtx fields for
    // X and the Mty fields for Y.
    for (const Analisi::RecordForzeSismiche& r : Interi(Analisi::LeggiForzeSismiche(File(Analisi::SuffissoForzeSismiche))))
        rtf.Riga(Par + Intero(r.piano) + " \\tab " + Maschera(r.quota, "#######0.0") + "\\tab " + F(r.Fi) + " \\tab " +
                 F(r.MtxEff / 100.0) + "\\tab " + F(r.MtxAcc / 100.0) + " \\tab " + F(r.Fi) + "\\tab " + F(r.MtyEff / 100.0) +
                 " \\tab " + F(r.MtyAcc / 100.0));
}

void SpostamentiSetti(Rtf& rtf)
{
    TestaSpostamentiSetti(rtf);
    // Declared outside the loop so that one object sees the panel and storey of successive rows.
    Gruppo gruppo;
    // Displacements are scaled by ten here as in the drift report: 0.42 becomes 4.2.
    for (const auto& r : Interi(Analisi::LeggiSpostamentiSetti(File(Analisi::SuffissoSpostamentiSetti))))
        rtf.Riga(gruppo.Apertura(r.posizione.pannello, r.posizione.piano) + "\\tab " + Intero(r.posizione.numero) +
                 " \\tab " + Maschera(10 * r.Ux, "###0.0#") + "\\tab " + Maschera(10 * r.Uy, "###0.0#"));
}

}  // namespace

std::optional<std::filesystem::path> StampaSismicaStaticaSLU()
{
    CapitoliSismicaSLU capitoli;
    capitoli.titolo = "Stampa Analisi Sismica Statica Equivalente SLU";
    capitoli.rigaTitolo = "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b VERIFICA SISMICA STATICA EQUIVALENTE AGLI SLU}";
    capitoli.analisi = "ANALISI STATICA LINEARE";
    // This chapter writes two banners itself, since StampaSismicaSLU gives it none. Keep
    // AzioneSismica first: its check for an empty file also covers ForzeDiPiano.
    capitoli.azioneSismica = [](Rtf& rtf) {
        rtf.Banner("AZIONE SISMICA");
        AzioneSismica(rtf);
        rtf.Banner("FORZE SISMICHE DI PIANO");
        ForzeDiPiano(rtf);
        rtf.Paragrafi(2);
    };
    // The banner is already written when this runs, so only the head, the rows and the closing
    // blank paragraphs belong here.
    capitoli.spostamentiRelativi = [](Rtf& rtf) {
        TestaSpostamentiPiano(rtf);
        for (const auto& r : Interi(Analisi::LeggiSpostamentiPiano(File(Analisi::SuffissoSpostamentiSLU))))
            rtf.Riga(RigaSpostamentiPiano(r));
        rtf.Paragrafi(2);
    };
    capitoli.spostamentiSetti = [](Rtf& rtf) {
        SpostamentiSetti(rtf);
        rtf.Paragrafi(2);
    };
    capitoli.verifica = [](Rtf& rtf) {
        TabellaVerificaSLU(rtf, Analisi::SuffissoVerificaSettiSLU, true);
        rtf.Paragrafi(2);
    };
    return StampaSismicaSLU(capitoli);
}

}  // namespace reports
