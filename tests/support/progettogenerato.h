// A generated project of any size, for the benchmark and the size tests: storeys of panels
// along a row of nodes, every panel with applied loads spread over the eight load cases.
#pragma once

#include <string>

// Replaces the global model.
void CostruisciProgettoGenerato(int quote, int pannelliPerQuota, int carichiPerPannello);

// The same, with `nome` in its title, municipality, load, set and condition descriptions, and
// its length as the active thickness and the first material's fk: every file but the empty ones
// differs from those of a project of another name's length.
void CostruisciProgettoDistinto(int quote, int pannelliPerQuota, int carichiPerPannello, const std::string& nome);
