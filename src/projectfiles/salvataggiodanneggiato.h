// The question before a save over a project opened from damaged files: the save would replace
// its files, whole ones included, with the part that could be read.
#pragma once

#include "platform/messageboxes.h"

#include <string_view>

namespace projectfiles {

inline constexpr std::string_view AvvisoDanneggiato =
    "La struttura è stata aperta da file danneggiati: salvarla ora sostituisce i file del progetto con i "
    "soli dati letti.";
inline constexpr std::string_view DomandaSalvataggio = "Salvare la struttura?";

// The warning, then `domanda` on its own line: Yes/No with the question icon, No the default.
platform::MessageBox DomandaDanneggiato(std::string_view domanda = DomandaSalvataggio);

// True when the project was not opened from damaged files (CGestione::Danneggiato), or when
// the user answers Yes to DomandaDanneggiato(domanda).
bool SalvataggioConsentito(std::string_view domanda = DomandaSalvataggio);

}  // namespace projectfiles
