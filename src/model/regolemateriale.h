// The numbers of a material that the material window accepts, those the calculation reads, and
// the kind of masonry the window shows it as: the window and the check before a run apply these
// same rules.
#pragma once

#include "model/materiali.h"

#include <array>
#include <cstdint>
#include <string>

// Every number of the window's boxes: not negative.
bool NumeroMaterialeAmmesso(double valore);

// Whether the window shows a material as new masonry: by `normativa` (1 new, 2 existing), and
// for another value by its element class `categoria`, which only new masonry has.
bool MuraturaNuova(int16_t normativa, const std::string& categoria);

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
