// Entities as short texts with their coordinates to the thousandth, as the writer puts them
// in the file: "LINE MURI 0.000,-15.000 500.000,-15.000", "TEXT TESTO 500 250.000,-60.000 h10.000 r0.000".
#pragma once

#include "plans/entitadxf.h"

#include <string>
#include <vector>

std::string Descrivi(const plans::EntitaDxf& entita);
std::vector<std::string> Descrivi(const std::vector<plans::EntitaDxf>& entita);
