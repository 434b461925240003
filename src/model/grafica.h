// The scratch value that the result colour maps leave on a pier or a wall.
#pragma once

#include <string>
#include <variant>

// Empty, a number read from a result file, or an outcome text ("VERIFICA" / "NON VERIFICA").
using GraficaValue = std::variant<std::monostate, double, std::string>;
