// The list of the storey-plan window: one row per storey with its plan file.
#pragma once

#include <string>
#include <vector>

namespace plans {

struct RigaCarpenterie {
    std::string Quota;     // the storey's position, from 1
    std::string H;         // its level, whole cm
    std::string EsisteDxf; // "SI" when the plan file can be read, else "NO"
    std::string NomeFile;  // <base>_<n>.dxf; empty without a project path
};

// The rows for the storeys and the project path as they are now.
std::vector<RigaCarpenterie> RigheCarpenterie();

}  // namespace plans
