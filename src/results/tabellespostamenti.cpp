/*
 * Builds the displacement tables by first choosing the result file from the kind of seismic
 * analysis, then turning its records into rows with lengths in millimetres. For a modal project,
 * the storey and wall displacement tables also ask LeggiNumModo for the mode, where 0 means the
 * combination and another value selects that mode's own files. Wall displacements are brought to
 * one common row type first, so the same code prints them for both kinds. The seismic parameters
 * and the storey levels are reached through globals::Required, so the project must be loaded
 * before a table is asked for.
 */
#include "results/tabellespostamenti.h"

#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "projectfiles/esito.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordmodali.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"
#include "results/maschere.h"
#include "results/numeromodo.h"
#include "results/righenota.h"
#include "results/telaio.h"

namespace risultati {
namespace {

using Analisi::FileRisultati;

// Looked up again at each call, so a table follows the project's current setting. Each table
// function keeps the result in a local, so that its choice of file and its layout rest on the same
// kind.
AnalisiSismica Tipo() { return globals::Required(globals::ParametriSismici).Verifica; }

// The storey count of the model, not of the file. It is handed to the readers of the files with
// one record per storey, so model and results must belong to the same project state.
std::size_t Piani() { return static_cast<std::size_t>(globals::Required(globals::QuoteEdificio).Count()); }

// cm shown in mm.
std::string Millimetri(float cm) { return FormatoMaschera(cm * 10.0, "###0.0#"); }

constexpr std::string_view NotaQuotaRelativo
    = " Quota (cm): Quota di riferimento per il calcolo dello spostamento relativo; ";

// One wall row: its place, and its displacements in X and Y (cm).
struct SpostamentoSetto {
    // For modal rows the level in here is provisional until SettiModali replaces it.
    Analisi::PosizioneElemento posizione;
    float ux = 0, uy = 0;
};

// The static file holds Ux and Uy in one record, so no pairing of files is needed, and the level
// stays the one read from the file.
std::vector<SpostamentoSetto> SettiLineari()
{
    std::vector<SpostamentoSetto> setti;
    for (const auto& r : Letti(Analisi::LeggiSpostamentiSetti(FileRisultati(Analisi::SuffissoSpostamentiSetti))))
        setti.push_back({r.posizione, r.Ux, r.Uy});
    return setti;
}

// The x file gives the rows; the y file, read in step, their Y displacements. A y file shorter
// than its x file is reported and the rows end with it.
template <class R>
std::vector<SpostamentoSetto> Coppia(const Analisi::FileLetto<R>& x, const Analisi::FileLetto<R>& y,
                                     Analisi::PosizioneElemento (*posizione)(const R&))
{
    const auto rx = Letti(x);
    const auto ry = Letti(y);
    // Only a y file marked completo is reported here for being short. The message does not stop
    // the table: the rows that have a partner are still returned.
    if (y.completo && ry.size() < rx.size())
        projectfiles::SegnalaFile(projectfiles::MessaggioLettura, y.file);
    std::vector<SpostamentoSetto> setti;
    // Records are paired by index alone and the position is taken from x, so both files must list
    // the walls in the same order. With 12 records in x and 10 in y there are 10 rows; with 10 in
    // x and 12 in y the last two of y are left out.
    for (std::size_t i = 0; i < rx.size() && i < ry.size(); ++i)
        setti.push_back({posizione(rx[i]), rx[i].spostamento, ry[i].spostamento});
    return setti;
}

// Adapter for Coppia, which takes the position through a function pointer because the two record
// types store it differently; this one holds it ready made.
Analisi::PosizioneElemento PosizioneCombinata(const Analisi::RecordRisultatiModaliDirezione& r) { return r.posizione; }

Analisi::PosizioneElemento PosizioneModo(const Analisi::RecordForzeSettoModo& r)
{
    // The record of a single mode is used here without a level, so 0 holds the place until
    // SettiModali writes the model's level.
    return {r.piano, 0, r.pannello, r.setto};
}

// Mode 0 reads the fixed pair of combined files, any other value the pair that FileModo names for
// that mode. Both pairs give the same row type, so the level correction below serves them alike.
std::vector<SpostamentoSetto> SettiModali(int16_t modo)
{
    std::vector<SpostamentoSetto> setti =
        modo == 0 ? Coppia(Analisi::LeggiRisultatiModaliDirezione(FileRisultati(Analisi::SuffissoRisultatiModaliX)),
                           Analisi::LeggiRisultatiModaliDirezione(FileRisultati(Analisi::SuffissoRisultatiModaliY)),
                           PosizioneCombinata)
                  : Coppia(Analisi::LeggiForzeSettiModo(Analisi::FileModo(Analisi::SuffissoForzeSettiModoX, modo)),
                           Analisi::LeggiForzeSettiModo(Analisi::FileModo(Analisi::SuffissoForzeSettiModoY, modo)),
                           PosizioneModo);
    // The level of the storey in the model, not the file's.
    const auto& quote = globals::Required(globals::QuoteEdificio);
    // Storeys count from 1, and the range is tested before Item is called. In a model with 3
    // storeys, a row with piano 3 gets that storey's level, while piano 0 or 4 gets level 0 and
    // the row is kept.
    for (auto& s : setti)
        s.posizione.quota = s.posizione.piano >= 1 && s.posizione.piano <= quote.Count()
                                ? static_cast<float>(quote.Item(s.posizione.piano)->Quota)
                                : 0.0f;
    return setti;
}

// Mode 0, the combination, leaves the title as it is; mode 2 adds the word Modo and the number 2
// after it.
std::string ConModo(const char* titolo, int16_t modo)
{
    return modo == 0 ? std::string(titolo) : std::string(titolo) + "   Modo" + Semplice(modo);
}

}  // namespace

Tabella TabellaVerificaSLD()
{
    Tabella t{"Verifica Stato Limite di Danno",
              {{"Limite degli spostamenti interpiano in Stato limite di danno in analisi sismica.", false,
                Posizione{240, 240}},
               {"- dr < 0.003 h -per edifici con struttura portante in muratura ordinaria;", true, Posizione{120, 600}}},
              {},
              std::nullopt,
              9075,
              3825,
              std::nullopt};
    Griglia g = Griglia::DaFormato(
        "<Quota |<Quota (cm) |< dr sismax (mm) |<  dr sismay (mm) |<  Spostmax (mm) |>Stringa di controllo");
    const AnalisiSismica tipo = Tipo();
    if (ProgettoSismico(tipo)) {
        // Inside the ProgettoSismico test the choice is two-way: whatever is not StaticaLineare
        // takes the modal file. A further seismic kind admitted by that test would need its own
        // suffix here. NumModo plays no part in this table.
        const auto suffisso = tipo == AnalisiSismica::StaticaLineare ? Analisi::SuffissoVerificaSLD
                                                                     : Analisi::SuffissoVerificaModaleSLD;
        for (const auto& r : Letti(Analisi::LeggiVerificaSLD(FileRisultati(suffisso), Piani()))) {
            Riga& riga = g.NuovaRiga();
            riga[0].testo = Semplice(r.piano);
            riga[1].testo = Semplice(r.quota);
            riga[2].testo = Millimetri(r.dx);
            riga[3].testo = Millimetri(r.dy);
            // The limit is converted like the two drifts, so the three columns can be compared
            // directly. For a storey 300 cm high, 0.003 h is 0.9 cm, which is shown as 9 mm.
            riga[4].testo = Millimetri(r.limite);
            riga[5].testo = r.esito;
        }
    }
    t.griglie.push_back({"", std::move(g), {{}, {}, Rettangolo{1320, 960, 6735, 1935}}});
    t.pulsanti = PostiPulsanti{{120, 3120, 735, 495}, Rettangolo{1080, 3120, 735, 495}};
    t.nota = Nota({NotaIDQuota, " Quota (cm): Quota dove viene calcolatolo lo spostamento relativo; ",
                   " drSismax-drSismay: Spostamento relativo per sisma in direzione X e direzione Y;",
                   " Spostmax: Spostamento relativo massimo consentito dalla normativa;", NotaControllo});
    return t;
}

Tabella TabellaSpostamentiSLU()
{
    constexpr const char* Titolo = "Spostamenti relativi di piano (SLU)";
    Tabella t{Titolo, {}, {}, std::nullopt, 9885, 2355, std::nullopt};
    Griglia g = Griglia::DaFormato("<Quota |<Quota (cm) |< Ux (mm) |< Uy (mm) |< TetaxPos (rad/10^6)"
                                   "|<  TetaxNeg (rad/10^6)|<  TetayPos (rad/10^6)|> TetayNeg (rad/10^6)");
    // Stays empty when the project is of another kind or the mode cannot be obtained. In that case
    // no file is opened and the table keeps its plain title and its header row.
    std::optional<std::filesystem::path> file;
    const AnalisiSismica tipo = Tipo();
    if (tipo == AnalisiSismica::StaticaLineare) {
        file = FileRisultati(Analisi::SuffissoSpostamentiSLU);
    } else if (tipo == AnalisiSismica::Modale) {
        if (const auto modo = LeggiNumModo()) {
            t.titolo = ConModo(Titolo, *modo);
            // The suffix is the same in both cases; the path differs, because FileModo also takes
            // the mode number.
            file = *modo == 0 ? FileRisultati(Analisi::SuffissoSpostamentiModaliSLU)
                              : Analisi::FileModo(Analisi::SuffissoSpostamentiModaliSLU, *modo);
        }
    }
    if (file) {
        for (const auto& r : Letti(Analisi::LeggiSpostamentiPiano(*file, Piani()))) {
            Riga& riga = g.NuovaRiga();
            riga[0].testo = Semplice(r.piano);
            riga[1].testo = Semplice(r.quota);
            riga[2].testo = Millimetri(r.Ux);
            riga[3].testo = Millimetri(r.Uy);
            // Rotations are scaled to millionths of a radian to match the header: 0.0000125 rad
            // becomes 12.5. The four rotation columns must keep the same factor.
            riga[4].testo = FormatoMaschera(r.TetaxPos * 1e6, "###0.#0");
            riga[5].testo = FormatoMaschera(r.TetaxNeg * 1e6, "###0.#0");
            riga[6].testo = FormatoMaschera(r.TetayPos * 1e6, "###0.#0");
            riga[7].testo = FormatoMaschera(r.TetayNeg * 1e6, "######0.#0");
        }
    }
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuotaRelativo,
                   " Ux-Uy: Spostamento relativo per sisma in direzione X e direzione Y;",
                   " TetaxPos - TetayPos: Rotazione relativa dovuta al momento torsionale, per una forza una forza "
                   "sismica agente agente in direzione X e una in direzione Y (eccentricità accidentale + 5%);",
                   " TetaxNeg - TetayNeg: Rotazione relativa con eccentricità accidentale - 5%;", NotaControllo});
    return t;
}

Tabella TabellaSpostamentiSettiSLU()
{
    constexpr const char* Titolo = "Spostamenti dei setti  (SLU)";
    Tabella t{Titolo, {}, {}, std::nullopt, 4890, 7230, std::nullopt};
    Griglia g = Griglia::DaFormato("<Quota |<Quota (cm)|< ID Pannello |< Setto |< Ux (mm) |> Uy (mm)");
    // Left empty for a project that is neither static nor modal, or when no mode is obtained;
    // RighePerElemento then has no rows to add.
    std::vector<SpostamentoSetto> setti;
    const AnalisiSismica tipo = Tipo();
    if (tipo == AnalisiSismica::StaticaLineare) {
        setti = SettiLineari();
    } else if (tipo == AnalisiSismica::Modale) {
        if (const auto modo = LeggiNumModo()) {
            t.titolo = ConModo(Titolo, *modo);
            setti = SettiModali(*modo);
        }
    }
    RighePerElemento(
        g, setti,
        [](Riga& riga, const SpostamentoSetto& s) {
            riga[4].testo = Millimetri(s.ux);
            riga[5].testo = Millimetri(s.uy);
        },
        tipo == AnalisiSismica::Modale);
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuotaRelativo,
                   " ID Pannello-Setto: Pannello di piano. Numero del setto associato al pannello;",
                   " Ux-Uy: Spostamento del setto per sisma in direzione X e direzione Y."});
    return t;
}

Tabella TabellaDeformataSLU()
{
    Tabella t{"Deformata (SLU)", {}, {}, std::nullopt, 3150, 2085, std::nullopt};
    Griglia g = Griglia::DaFormato("<Quota |<Quota (cm) |< Ux (mm) |> Uy (mm)");
    const AnalisiSismica tipo = Tipo();
    if (ProgettoSismico(tipo)) {
        // A modal project has one deformed-shape file here, so unlike the relative displacements
        // this table neither reads NumModo nor adds a mode to its title.
        const auto suffisso = tipo == AnalisiSismica::StaticaLineare ? Analisi::SuffissoDeformataSLU
                                                                     : Analisi::SuffissoDeformataModaleSLU;
        for (const auto& r : Letti(Analisi::LeggiDeformata(FileRisultati(suffisso), Piani()))) {
            Riga& riga = g.NuovaRiga();
            riga[0].testo = Semplice(r.piano);
            riga[1].testo = Semplice(r.quota);
            riga[2].testo = Millimetri(r.Ux);
            riga[3].testo = Millimetri(r.Uy);
        }
    }
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, " Quota (cm): Quota di riferimento per il calcolo dello spostamento assoluto; ",
                   " Ux-Uy: Spostamento assoluto per l'azione di una forza sisma in direzione X e direzione Y."});
    return t;
}

}  // namespace risultati
