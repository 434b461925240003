// Stiffness, mean stress and resistances of a seismic wall: a masonry wall fixed against
// rotation at both ends, bending and shear deformation, flexure with a compression block at
// 0.85 fd, shear on the compressed part of the section.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Cmateriale;

namespace Analisi {

// Lengths in cm; alfa in radians.
struct SezioneSetto {
    int16_t L = 0;   // wall length
    int16_t t = 0;   // wall thickness (its storey's panel)
    int16_t tp = 0;  // thickness of the pier the wall lies in
    int32_t h = 0;   // storey height, floor to floor
    float alfa = 0;  // plan angle
};

// Moduli in N/mm², I in cm⁴, stiffnesses in daN/cm, Mu in daN·cm, Vu in daN.
struct ValoriSetto {
    float ModulE = 0;
    float ModulG = 0;
    float MomentoI = 0;
    float k = 0;
    float Kx = 0;
    float Ky = 0;
    float Mu = 0;
    float Vu = 0;
};

// Mean compressive stress σ = (qup + q) · L / (L · tp), daN/cm², from the own line load q and
// the share qup of the load from above (daN/cm).
float TensioneMediaSetto(float q, float qup, int16_t L, int16_t tp);

// The defect of a wall whose mean stress is nil: the panel and those above it on its line weigh
// nothing in the seismic masses.
inline constexpr const char* TensioneNulla = "tensione media nulla";

// What makes a wall's values undefined (a zero length, thickness, height, modulus,
// strength, partial factor or mean stress), as an Italian phrase; nullopt when nothing does.
std::optional<std::string> DifettoSetto(const SezioneSetto& sezione, const Cmateriale& materiale,
                                        float sigma);

// The wall's values; the wall must have no defect. A tensile or over-crushing stress gives
// a negative Mu or Vu, which fails every check.
ValoriSetto RigidezzaResistenza(const SezioneSetto& sezione, const Cmateriale& materiale,
                                float sigma);

}  // namespace Analisi
