/*
 * Passes a file to the desktop shell together with a callback that shows an error box.
 */
#include "platform/apridocumento.h"

#include "platform/messageboxes.h"
#include "platform/services.h"

namespace platform {

std::string TestoNonAperto(const std::filesystem::path& file)
{
    return "Non è possibile aprire il file\r\n" + file.string() + "\r\nNessun programma del sistema lo ha aperto.";
}

void ApriDocumento(const std::filesystem::path& file)
{
    // The path is captured by value because the callback may run after this function has returned.
    ShellService().OpenDocument(file.string(), [file] {
        ShowMessage(TestoNonAperto(file), ButtonSet::Ok, Icon::Critical, "ERRORE");
    });
}

}  // namespace platform
