/*
 * Derives result file paths from the open project's path and saves records there. Both functions
 * share one test of whether a project path exists, and a failed save ends in a message box and a
 * false return, not an exception.
 */
#include "analysis/filestatici.h"

#include "model/globals.h"
#include "platform/feedback.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "textio/files.h"
#include "textio/recordwriter.h"

#include <string>

namespace Analisi {
namespace {

constexpr std::size_t LunghezzaEstensione = 4;  // ".mur"

// A path of four characters or fewer counts as none, so the subtraction in PercorsoFileRisultati
// cannot wrap below zero.
bool HaPercorso() { return globals::FileAperto.size() > LunghezzaEstensione; }

void MostraErroreScrittura(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation);
    platform::MousePointerService().Set(platform::Pointer::Default);
}

}  // namespace

std::filesystem::path PercorsoFileRisultati(std::string_view suffisso)
{
    const std::string& progetto = globals::FileAperto;
    // "/p/casa.mur" with ".FTest" gives "/p/casa.FTest"; with no project the result is the suffix
    // alone.
    std::string nome
        = HaPercorso() ? progetto.substr(0, progetto.size() - LunghezzaEstensione) : "";
    nome += suffisso;
    return nome;
}

bool SalvaRisultati(const textio::RecordWriter& righe, const std::filesystem::path& percorso)
{
    // Without a project path the name would fall in the working folder.
    if (!HaPercorso()) {
        MostraErroreScrittura("Impossibile scrivere il File " + percorso.string());
        return false;
    }
    // Only FileError becomes a false return; other exceptions go on to the caller.
    try {
        righe.SaveAs(percorso);
        return true;
    } catch (const textio::FileError& errore) {
        MostraErroreScrittura(errore.what());
        return false;
    }
}

}  // namespace Analisi
