// Placeholders of the shipped templates: found as whole words, letter case ignored, and
// replaced in the template's own bytes.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// Replaces the first occurrence of `segnaposto` in `testo` that stands as a whole word (no
// letter, digit or "_" touching it), ignoring letter case, by `valore`. False, and nothing
// changed, when there is none.
bool SostituisciSegnaposto(std::string& testo, std::string_view segnaposto, std::string_view valore);

}  // namespace reports
