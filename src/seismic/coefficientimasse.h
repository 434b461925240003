// The suggested mass coefficients of the two spectra by the building's use.
#pragma once

#include "model/carichicasi.h"

#include <array>
#include <string>
#include <string_view>

namespace Analisi {

struct UsoMasse {
    std::string_view voce;
    std::string_view etichetta;  // shown beside ψ2i
    float psi2;
};

inline constexpr std::array<UsoMasse, 4> UsiMasse = {{
    {"Abitazioni, uffici, scale", "= 0.30", 0.3f},
    {"Uffici aperti al pubblico, Scuole, Negozi ed autorimesse", "= 0.60", 0.6f},
    {"Tetti e coperture", "= 0.20", 0.2f},
    {"Magazzini ed archivi", "= 0.80", 0.8f},
}};

inline constexpr std::string_view EtichettaPsiIndefinito = "= da definire";

// Cases A..H of one mass row: 1 for the permanent action, ψ2 for cases B and C, 0 for the rest.
std::array<std::string, NumeroCasiCarico> CoefficientiConsigliati(float psi2);

// The "Avvertenza" shown after the suggestion has filled both rows.
std::string AvvertenzaCoefficientiConsigliati();

}  // namespace Analisi
