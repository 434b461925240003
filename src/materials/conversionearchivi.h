// The current archives built from the older ones of 24 fields a record.
#pragma once

#include <filesystem>

namespace materials {

// MatArch.txt into MatArch2008.txt and MatArchGen.txt into MatArchGen2008.txt, each only
// while the current archive is empty and the older one exists: a library that holds
// materials is never replaced. The three fields the older record lacks take "Categoria I",
// "A prestazione garantita" and "1 - Personale qualificato"; a knowledge level outside 1
// to 3 becomes 1. The older archives stay as they are.
void CreaMat2008(const std::filesystem::path& cartella);

}  // namespace materials
