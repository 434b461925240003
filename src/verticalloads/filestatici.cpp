#include "verticalloads/filestatici.h"

#include "platform/feedback.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"
#include "textio/recordwriter.h"

#include <string>

namespace Analisi {
namespace {

void MostraErroreScrittura(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation);
    platform::MousePointerService().Set(platform::Pointer::Default);
}

}  // namespace

bool SalvaRisultati(const textio::RecordWriter& righe, std::string_view suffisso)
{
    // Without a project path the name would fall in the working folder.
    if (!ProgettoConPercorso()) {
        MostraErroreScrittura("Impossibile scrivere il File " + std::string(suffisso));
        return false;
    }
    try {
        righe.SaveAs(FileRisultati(suffisso));
        return true;
    } catch (const textio::FileError& errore) {
        MostraErroreScrittura(errore.what());
        return false;
    }
}

}  // namespace Analisi
