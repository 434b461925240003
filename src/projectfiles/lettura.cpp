/*
 * Opens a project file as lines, turning a textio::FileError into a message and nullopt, and
 * counts lines left unread as lost records, reporting them in one call.
 */
#include "projectfiles/lettura.h"

#include "textio/files.h"

namespace projectfiles {

std::optional<Righe> ApriFile(const std::filesystem::path& file, const char* messaggio)
{
    try {
        return Righe::DaFile(file);
    } catch (const textio::FileError&) {
        SegnalaFile(messaggio, file);
        return std::nullopt;
    }
}

void ScartaResto(Righe& righe)
{
    int32_t resto = 0;
    for (; !righe.Finite(); ++resto)
        righe.Prossima();
    if (resto > 0)
        RecordScartati(righe.File(), resto);
}

}  // namespace projectfiles
