/*
 * Joins fixed names onto the folders of the installed services at each call, without looking
 * whether the manual is there.
 */
#include "platform/manuale.h"

#include "platform/folders.h"
#include "platform/services.h"

namespace platform {

std::filesystem::path ManualeHtml() { return FilesFolder() / "Manuale" / "Lapidara.html"; }

std::filesystem::path ManualePdf() { return FoldersService().ProgramFolder() / "Lapidara.pdf"; }

std::string AncoraContesto(int32_t contesto) { return "contesto-" + std::to_string(contesto); }

}  // namespace platform
