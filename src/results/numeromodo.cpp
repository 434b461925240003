/*
 * Keeps the chosen mode number in a file holding one integer, and checks the picker's text before
 * it gets there. ModiConFile counts the modes that have files; ScegliModo takes such a count, lets
 * ModoAccettato judge the text and writes only an accepted number. LeggiNumModo reads the same
 * file back.
 */
#include "results/numeromodo.h"

#include "dialogs/letturacaselle.h"
#include "platform/messageboxes.h"
#include "projectfiles/esito.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/letturarecord.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"

#include <cmath>

namespace risultati {

bool ScriviNumModo(int32_t modo)
{
    textio::RecordWriter w;
    w.Integer(modo).EndRecord();
    return projectfiles::SalvaFile(w, Analisi::FileRisultati(Analisi::SuffissoNumeroModo));
}

std::optional<int16_t> LeggiNumModo()
{
    const auto letto = Analisi::LeggiRecord<int16_t>(
        Analisi::FileRisultati(Analisi::SuffissoNumeroModo), [](textio::RecordReader& c) { return c.ReadInt16(); },
        1);
    if (!letto.completo) {
        projectfiles::SegnalaFile(projectfiles::MessaggioLettura, letto.file);
        return std::nullopt;
    }
    return letto.record.front();
}

int32_t ModiConFile(MarcaModo marca)
{
    const auto presente = [marca](int32_t k) {
        if (marca == MarcaModo::Piani)
            return !textio::FileMancante(Analisi::FileModo(Analisi::SuffissoSpostamentiModaliSLU, k));
        // A wall mode counts only when the files of both directions exist.
        return !textio::FileMancante(Analisi::FileModo(Analisi::SuffissoForzeSettiModoX, k)) &&
               !textio::FileMancante(Analisi::FileModo(Analisi::SuffissoForzeSettiModoY, k));
    };
    int32_t modi = 0;
    // Stops at the first gap: files for modes 1, 2 and 4 give 2. The bound keeps the count within
    // what LeggiNumModo can read as int16_t.
    while (modi < INT16_MAX && presente(modi + 1))
        ++modi;
    return modi;
}

std::optional<int16_t> ModoAccettato(std::string_view testo, int32_t modi)
{
    const auto v = dialogs::LeggiTolleranteSingolo(testo);
    // v is tested before it is dereferenced. With modi 3, "2.5", "0" and "4" are refused; with
    // modi 0 no text is accepted.
    if (!v || *v != std::floor(*v) || *v < 1 || *v > modi)
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

EsitoModo ScegliModo(std::string_view testo, int32_t modi)
{
    const auto modo = ModoAccettato(testo, modi);
    if (!modo) {
        platform::ShowMessage("Modo di pulsazione inesistente.", platform::ButtonSet::Ok, platform::Icon::Exclamation);
        return EsitoModo::Rifiutato;
    }
    return ScriviNumModo(*modo) ? EsitoModo::Scritto : EsitoModo::NonScritto;
}

}  // namespace risultati
