// Where the program's manual lies and how a help context names its section.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Files/Manuale/Lapidara.html of the program folder: one section per help context.
std::filesystem::path ManualeHtml();
// Lapidara.pdf beside the program, written from the same manual at build time.
std::filesystem::path ManualePdf();
// The anchor of a context's section ("contesto-12"); context 0 is the beginning.
std::string AncoraContesto(int32_t contesto);

}  // namespace platform
