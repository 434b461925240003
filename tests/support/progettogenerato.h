// A generated project of any size, for the benchmark and the size tests: storeys of panels
// along a row of nodes, every panel with applied loads spread over the eight load cases.
#pragma once

// Replaces the global model.
void CostruisciProgettoGenerato(int quote, int pannelliPerQuota, int carichiPerPannello);
