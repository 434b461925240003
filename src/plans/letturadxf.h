// The viewer's reader of the drawings our writer emits: the layers with their colours and
// the LINE, TEXT, CIRCLE and ARC entities.
#pragma once

#include "plans/entitadxf.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace plans {

struct DisegnoDxf {
    std::map<std::string, int> ColoreLayer;  // DXF colour index of each layer
    std::vector<EntitaDxf> Entita;
};

// Throws textio::FileError when the file cannot be read. Other entities, tables and groups
// are passed over; a number that cannot be read counts as 0.
DisegnoDxf LeggiDxf(const std::filesystem::path& file);

// The same from the file's text, already in UTF-8.
DisegnoDxf LeggiTestoDxf(const std::string& testo);

}  // namespace plans
