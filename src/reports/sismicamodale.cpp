// The ultimate-limit-state report of the modal analysis: walls, modal frequencies and masses,
// centres, out-of-plane check, storey and wall displacements mode by mode and combined, the
// wall check and the soil pressures.
#include "model/globals.h"
#include "model/quote.h"
#include "reports/relazionirisultati.h"
#include "reports/sismicaslu.h"
#include "reports/tabellerisultati.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/recordmodali.h"
#include "resultfiles/suffissi.h"
#include "textio/files.h"

#include <stdexcept>

namespace reports {
namespace {

// The shaded 10-point style with a small left indent, used for the total mass line.
const std::string CorpoIndentato3 = "\\deflang1040\\pard\\li3\\plain\\f2\\fs20\\chshdng2000\\chcfpat0\\chcbpat16";

// Writes the block of one direction: total mass first, then a row per mode. It runs once for X and
// once for Y, each with its own file suffix.
void FrequenzeEMasse(Rtf& rtf, std::string_view suffisso, const std::string& direzione)
{
    rtf.Banner("FREQUENZE E MASSE MODALI PER SISMA IN DIREZIONE " + direzione);
    const auto modi = Interi(Analisi::LeggiParametriModali(File(suffisso)));
    // An empty list has to stop here, because the total mass below is taken from the first record.
    if (modi.empty())
        throw std::runtime_error("Il File " + File(suffisso).string() + " non contiene modi.");
    Testa(rtf, {Corpo10, CorpoIndentato3, "\\par \\b Massa Totale ", "\\b " + Maschera(modi.front().massaTotale, "#0.#0"),
                "\\b (daN·s²/cm)", Par, Par});
    const std::string stop = "\\tqr\\tx1500\\tqdec\\tx2200\\tqdec\\tx3100\\tqr\\tx5000\\tqdec\\tx6500\\tqdec\\tx8500";
    Testa(rtf, {Corpo8, Ombra8, stop, "\\par \\b Modo", Ombra8, "\\b\\tab ω      ", Ombra8,
                "\\b\\tab T   \\tab Fatt. Part.\\tab Massa  Modale\\tab Massa Eccitata\\tab Massa Accumulata", stop,
                "\\par \\b n°\\tab (rad/sec)\\tab (sec)\\tab \\tab (daN·s²/cm)\\tab (%)\\tab (%)", Corpo8,
                "\\tqr\\tx1500\\tqr\\tx2200\\tqdec\\tx3100\\tqr\\tx5000\\tqr\\tx6500\\tqr\\tx8500"});
    // The mode number is not read from the record but counted along the file, so the file's order
    // decides it. The two mass fractions are turned into percentages: 0.85 prints as 85.
    int32_t i = 0;
    for (const Analisi::RecordParametriModali& r : modi)
        rtf.Riga(Par + Intero(++i) + " \\tab " + Maschera(r.omega, "#######0.0") + "\\tab " + Maschera(r.T, "#0.#0") +
                 " \\tab " + Maschera(r.partecipazione, "#######0.#0") + "\\tab " + Maschera(r.massaModale, "#0.#0") +
                 "\\tab " + Maschera(100 * r.frazione, "#0.#0") + " \\tab " + Maschera(100 * r.frazioneAccumulata, "#0.#0"));
    rtf.Paragrafi(2);
}

// The title goes into the mark-up unescaped, so callers pass fixed text or the result of Modo.
void TitoloModo(Rtf& rtf, const std::string& titolo)
{
    rtf.Riga("\\deflang1040\\pard\\plaini\\i\\f2\\fs20 \\ul \\b " + titolo);
    rtf.Riga(Par);
}

std::string Modo(int32_t k) { return "Modo di Vibrazione n° " + Intero(k); }

// The modes of the results: as many as the model's storeys, which the modal analysis computed;
// a file of one more mode says the results belong to another model.
int32_t Modi(std::string_view suffisso)
{
    const int32_t modi = globals::Required(globals::QuoteEdificio).Count();
    // With three storeys this names the file of mode 4, whose presence is the sign of a mismatch.
    // The test looks at that one file and says nothing about modes 1 to 3.
    const std::filesystem::path oltre = Analisi::FileModo(suffisso, modi + 1);
    if (!textio::FileMancante(oltre))
        throw std::runtime_error("I piani del modello (" + std::to_string(modi) +
                                 ") non corrispondono ai modi dei risultati: c'è anche il File " + oltre.string());
    return modi;
}

// One table per mode, then the combined one. The per-mode files and the combined file share a
// suffix: FileModo adds the mode, File names the combined results.
void SpostamentiRelativi(Rtf& rtf)
{
    const int32_t modi = Modi(Analisi::SuffissoSpostamentiModaliSLU);
    // Both kinds of file hold the same record, so one lambda writes title, head, rows and spacing
    // for either.
    const auto tabella = [&rtf](const std::string& titolo, const std::filesystem::path& file) {
        TitoloModo(rtf, titolo);
        TestaSpostamentiPiano(rtf);
        for (const auto& r : Interi(Analisi::LeggiSpostamentiPiano(file)))
            rtf.Riga(RigaSpostamentiPiano(r));
        rtf.Paragrafi(2);
    };
    for (int32_t k = 1; k <= modi; ++k)
        tabella(Modo(k), Analisi::FileModo(Analisi::SuffissoSpostamentiModaliSLU, k));
    tabella("Combinazione Modale", File(Analisi::SuffissoSpostamentiModaliSLU));
}

// A row of the wall displacements of a pair of files read side by side.
struct RigaCoppia {
    // The panel, storey and wall numbers that identify the row.
    int32_t pannello, piano, setto;
    float x, y;  // cm
};

// Merges the X and Y files of the same walls, pairing records by position: first with first,
// second with second. The callback picks the fields, so the per-mode and the combined records,
// which differ in layout, go through the same code. Both files must list the walls in the same
// order, as the numbers are not compared here.
template <class R, class Riga>
std::vector<RigaCoppia> Coppia(Analisi::FileLetto<R> fileX, Analisi::FileLetto<R> fileY, Riga riga)
{
    // The names are copied first because both files are moved from below, and the error message
    // still needs them.
    const std::filesystem::path nomeX = fileX.file, nomeY = fileY.file;
    const auto x = Interi(std::move(fileX));
    const auto y = Interi(std::move(fileY));
    // The loop runs over X and indexes Y with the same i, so a shorter Y would be read past its
    // end. Surplus rows in Y are left out.
    if (y.size() < x.size())
        throw std::runtime_error("Il File " + nomeY.string() + " ha meno setti del File " + nomeX.string());
    std::vector<RigaCoppia> righe;
    for (std::size_t i = 0; i < x.size(); ++i)
        righe.push_back(riga(x[i], y[i]));
    return righe;
}

void RigheCoppia(Rtf& rtf, const std::vector<RigaCoppia>& righe)
{
    // A new Gruppo for each table, so the panel and storey of one mode's last row do not carry
    // over into the next mode's table.
    Gruppo gruppo;
    // The displacements are in cm and are multiplied by 10 for millimetres: 0.25 prints as 2.5.
    for (const RigaCoppia& r : righe)
        rtf.Riga(gruppo.Apertura(r.pannello, r.piano) + "\\tab " + Intero(r.setto) + " \\tab " +
                 Maschera(10 * r.x, "###0.0#") + "\\tab " + Maschera(10 * r.y, "###0.0#"));
}

// The wall counterpart of SpostamentiRelativi, with two files to a table, one per direction.
void SpostamentiSetti(Rtf& rtf)
{
    // The mode count is checked against the X files; the Y files are then read for the same modes.
    const int32_t modi = Modi(Analisi::SuffissoForzeSettiModoX);
    for (int32_t k = 1; k <= modi; ++k) {
        TitoloModo(rtf, Modo(k));
        TestaSpostamentiSetti(rtf);
        RigheCoppia(rtf, Coppia(Analisi::LeggiForzeSettiModo(Analisi::FileModo(Analisi::SuffissoForzeSettiModoX, k)),
                                Analisi::LeggiForzeSettiModo(Analisi::FileModo(Analisi::SuffissoForzeSettiModoY, k)),
                                [](const Analisi::RecordForzeSettoModo& x, const Analisi::RecordForzeSettoModo& y) {
                                    // The wall's identity is taken from the X record and the Y
                                    // record adds its displacement alone.
                                    return RigaCoppia{x.pannello, x.piano, x.setto, x.spostamento, y.spostamento};
                                }));
        rtf.Paragrafi(2);
    }
    TitoloModo(rtf, "Combinazione Modale");
    TestaSpostamentiSetti(rtf);
    using Direzione = Analisi::RecordRisultatiModaliDirezione;
    // The combined values come from another pair of files, whose records keep panel, storey and
    // wall number inside posizione.
    RigheCoppia(rtf, Coppia(Analisi::LeggiRisultatiModaliDirezione(File(Analisi::SuffissoRisultatiModaliX)),
                            Analisi::LeggiRisultatiModaliDirezione(File(Analisi::SuffissoRisultatiModaliY)),
                            [](const Direzione& x, const Direzione& y) {
                                return RigaCoppia{x.posizione.pannello, x.posizione.piano, x.posizione.numero,
                                                  x.spostamento, y.spostamento};
                            }));
    rtf.Paragrafi(2);
}

}  // namespace

// Fills in the chapters that belong to the modal analysis and leaves the order and the rest of the
// report to StampaSismicaSLU, which calls these functions back. An exception thrown in a chapter
// therefore surfaces inside that call.
std::optional<std::filesystem::path> StampaSismicaModaleSLU()
{
    CapitoliSismicaSLU capitoli;
    capitoli.titolo = "Stampa Analisi Sismica Modale SLU";
    capitoli.rigaTitolo =
        "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b VERIFICA SISMICA DINAMICA MODALE AGLI SLU}";
    capitoli.analisi = "ANALISI DINAMICA MODALE";
    // Frequencies and masses of the two directions take the place of the seismic action chapter.
    capitoli.azioneSismica = [](Rtf& rtf) {
        FrequenzeEMasse(rtf, Analisi::SuffissoParametriModaliX, "X");
        FrequenzeEMasse(rtf, Analisi::SuffissoParametriModaliY, "Y");
    };
    capitoli.spostamentiRelativi = SpostamentiRelativi;
    capitoli.spostamentiSetti = SpostamentiSetti;
    capitoli.verifica = [](Rtf& rtf) {
        TabellaVerificaSLU(rtf, Analisi::SuffissoRisultatiModali, false);
        rtf.Paragrafi(3);
    };
    return StampaSismicaSLU(capitoli);
}

}  // namespace reports
