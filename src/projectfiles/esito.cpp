/*
 * Gives the readers and writers their common error box, file rewrite and pointer handling. File
 * errors become a box and a false result, so callers of SalvaFile need not catch them.
 */
#include "projectfiles/esito.h"

#include "platform/messageboxes.h"
#include "platform/services.h"
#include "textio/files.h"
#include "textio/recordwriter.h"

namespace projectfiles {

void SegnalaFile(const char* messaggio, const std::filesystem::path& file)
{
    platform::ShowMessage(messaggio + file.string(), platform::ButtonSet::Ok, platform::Icon::Exclamation);
}

bool SalvaFile(const textio::RecordWriter& w, const std::filesystem::path& file)
{
    try {
        w.SaveAs(file);
        return true;
    } catch (const textio::FileError&) {
        SegnalaFile(MessaggioScrittura, file);
        return false;
    }
}

void ImpostaPuntatore(platform::Pointer puntatore)
{
    // Read directly because MousePointerService throws when none is installed, and destructors
    // call this.
    if (platform::MousePointer* service = platform::CurrentServices().mousePointer)
        service->Set(puntatore);
}

PuntatoreRoutine::PuntatoreRoutine(bool clessidra)
{
    if (clessidra)
        ImpostaPuntatore(platform::Pointer::Hourglass);
}

// Sets the default pointer, not the one found: an hourglass set by an outer object ends here too.
PuntatoreRoutine::~PuntatoreRoutine() { ImpostaPuntatore(platform::Pointer::Default); }

}  // namespace projectfiles
