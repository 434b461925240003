// The help contexts the code opens the manual at, read from its sources: the numbers and the
// named constants (an integer, or a list of them) passed to PulsanteAiuto, RigaPulsanti and
// ShowContext anywhere under src/.
#pragma once

#include <set>
#include <string>

std::set<int> ContestiAiutoDelCodice();

// The anchors "contesto-N" of the manual's HTML that stand at a heading (h1 or h2), just before
// it or at its start.
std::set<int> ContestiAiSuoiTitoli(const std::string& html);
