// The plan generator of "Genera DXF": the plan of one storey written as <base>_<n>.dxf.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace plans {

// <base>_<n>.dxf of the open project as it is named now; nullopt without a project path.
std::optional<std::filesystem::path> FilePianta(int32_t quota);

// Derives the piers on a copy of the building, so the open project keeps its nodes, piers,
// loads and checks, then writes the plan of storey `quota`. Panels of that storey whose end
// nodes do not exist are left out and named in one box at the end. The path of the written
// plan; nullopt, after a box, when the project has no path, the derivation refuses the
// model or fails on it, or the file cannot be written (an earlier plan then stays as it was).
std::optional<std::filesystem::path> GeneraPianta(int32_t quota);

}  // namespace plans
