/*
 * Turns finished records into result files on disk, through one routine for both the single and
 * the multiple case. Each overload passes Salva a function that fills a file set, and Salva
 * commits the set only once that function has returned. A missing project path or a FileError ends
 * in a message and false.
 */
#include "verticalloads/filestatici.h"

#include "platform/feedback.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/recordwriter.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Analisi {
namespace {

void MostraErroreScrittura(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation);
    platform::MousePointerService().Set(platform::Pointer::Default);
}

// Writes through `scrivi` the files of a set that starts with <base><primo>, showing a failure.
bool Salva(std::string_view primo, const std::function<void(textio::FileSet&)>& scrivi)
{
    // Without a project path the name would fall in the working folder.
    if (!ProgettoConPercorso()) {
        MostraErroreScrittura("Impossibile scrivere il File " + std::string(primo));
        return false;
    }
    // A FileError from building, filling or committing the set is caught here; when filling
    // throws, Commit is not reached. Other exceptions go on to the caller.
    try {
        textio::FileSet file = InsiemeRisultati();
        scrivi(file);
        file.Commit();
        return true;
    } catch (const textio::FileError& errore) {
        MostraErroreScrittura(errore.what());
        return false;
    }
}

}  // namespace

bool SalvaRisultati(textio::RecordWriter&& righe, std::string_view suffisso)
{
    return Salva(suffisso, [&](textio::FileSet& file) { file.Add(FileRisultati(suffisso), std::move(righe)); });
}

bool SalvaRisultati(std::span<const std::string_view> suffissi,
                    const std::function<void(std::span<textio::RecordWriter>)>& righe)
{
    // front() needs at least one suffix; without a project path the message names the first one.
    return Salva(suffissi.front(), [&](textio::FileSet& file) {
        std::vector<std::filesystem::path> percorsi;
        for (std::string_view suffisso : suffissi)
            percorsi.push_back(FileRisultati(suffisso));
        file.Write(percorsi, righe);
    });
}

}  // namespace Analisi
