#include "verticalloads/filestatici.h"

#include "platform/feedback.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/recordwriter.h"

#include <string>
#include <utility>

namespace Analisi {
namespace {

void MostraErroreScrittura(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation);
    platform::MousePointerService().Set(platform::Pointer::Default);
}

}  // namespace

bool SalvaRisultati(textio::RecordWriter&& righe, std::string_view suffisso)
{
    return SalvaRisultati(std::span(&righe, 1), std::span(&suffisso, 1));
}

bool SalvaRisultati(std::span<textio::RecordWriter> righe, std::span<const std::string_view> suffissi)
{
    // Without a project path the name would fall in the working folder.
    if (!ProgettoConPercorso()) {
        MostraErroreScrittura("Impossibile scrivere il File " + std::string(suffissi.front()));
        return false;
    }
    try {
        textio::FileSet file;
        for (std::size_t f = 0; f < righe.size(); ++f)
            file.Add(FileRisultati(suffissi[f]), std::move(righe[f]));
        file.Commit();
        return true;
    } catch (const textio::FileError& errore) {
        MostraErroreScrittura(errore.what());
        return false;
    }
}

}  // namespace Analisi
