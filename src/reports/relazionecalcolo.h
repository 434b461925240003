// The calculation report <base>.Relazione.rtf: the shipped template of the project's code
// edition with the five placeholders of the general data filled in.
#pragma once

#include <filesystem>
#include <optional>

namespace reports {

// Writes the report; the path when it was written, nullopt after the report error box (no
// template for the edition, a template that cannot be read, a project without path, a save
// that fails). A placeholder the template lacks is skipped.
std::optional<std::filesystem::path> StampaRelazione();

}  // namespace reports
