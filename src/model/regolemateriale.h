// The numbers of a material that the material window accepts, and those the calculation reads:
// the window and the check before a run apply this same rule.
#pragma once

#include "model/materiali.h"

#include <array>

// Every number of the window's boxes: not negative.
bool NumeroMaterialeAmmesso(double valore);

// A number the calculation reads, named as the window labels it.
struct NumeroDelCalcolo {
    const char* nome;
    const char* unita;
    float Cmateriale::*campo;
};

inline constexpr std::array<NumeroDelCalcolo, 8> NumeriDelCalcolo{{
    {"fk", "N/mm²", &Cmateriale::fk},
    {"fkvo", "N/mm²", &Cmateriale::fkvo},
    {"peso specifico γ", "kN/m³", &Cmateriale::PesoSpecifico},
    {"E", "N/mm²", &Cmateriale::ModuloE},
    {"G", "N/mm²", &Cmateriale::ModuloG},
    {"γM agli SLU", "", &Cmateriale::GammM},
    {"γR,d agli SLU", "", &Cmateriale::GammaRdSlu},
    {"fd agli SLU", "N/mm²", &Cmateriale::fdSlu},
}};
