// Placeholders of the shipped templates: found as whole words, letter case ignored, and
// replaced in the template's own bytes.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// Where the first occurrence of `segnaposto` standing as a whole word (no letter, digit or "_"
// touching it) begins in `testo`, letter case ignored; npos when there is none.
std::size_t TrovaSegnaposto(std::string_view testo, std::string_view segnaposto);

// Replaces the first occurrence of `segnaposto` in `testo` that stands as a whole word (no
// letter, digit or "_" touching it), ignoring letter case, by `valore`. False, and nothing
// changed, when there is none.
bool SostituisciSegnaposto(std::string& testo, std::string_view segnaposto, std::string_view valore);

}  // namespace reports
