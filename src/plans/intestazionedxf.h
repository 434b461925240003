// The fixed beginning of every drawing: the group-code and value lines written by
// clsfiledxf::Apri, exactly as they appear in the file.
#pragma once

#include <vector>

namespace plans {

struct CoppiaDxf {
    const char* codice;  // group-code line, leading blanks included
    const char* valore;
};

// HEADER, TABLES (LTYPE with 2 entries, LAYER with 8), empty BLOCKS, and the opening of
// ENTITIES.
const std::vector<CoppiaDxf>& IntestazioneDxf();

}  // namespace plans
