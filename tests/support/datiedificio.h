// Pieces the test buildings share: nodes under generated keys, a solid-brick masonry,
// rounded 2008-code spectrum values of the sample house's site, and storeys stacked 300 cm apart.
#pragma once

#include <string>

struct Cquota;
struct Csisma;

// A free node at (x, y, z) cm under a generated key; returns the key.
std::string Nodo(float x, float y, float z = 0);

// Solid bricks fbk 20 in mortar M10 (2008 code) under `descr`, added to the project materials.
void AggiungiMattoniPieni(const std::string& descr);

// Spectrum values of the sample house's site (Foligno, soil B, flat ground, class II, 50 years),
// rounded by hand, for the generated buildings: life-safety (SLV) and damage (SLD).
void SitoFoligno2008(Csisma& s);

// Storey `piano` (1-based) of a stack 300 cm apart: top at 300 · piano cm, standing on the one
// below, floor "20" cm, 25 kN/m³ kerb, grey.
Cquota& PianoOgni300(int piano);
