// A base load, defined once and applied to any number of panels, and the list of base loads.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

// Parameters by Tipo: 0 distributed vertical load (qa daN/cm, a/L, qb daN/cm, b/L,
// eccentricity cm); 1 distributed moment (mfa, a/L, mfb, b/L in daN*cm); 2 out-of-plane load
// (q daN/cm²); 3 floor load (q daN/m², 0, q, 1, eccentricity cm).
struct Ccarico {
    int16_t CasoCarico = 0;  // load case 0..7 = A..H
    int32_t SetCarico = 0;   // IDCHIAVE of the load set
    int16_t Categoria = 0;   // use category 0..10
    int32_t IDCHIAVE = 0;    // the key, as a number
    float p6 = 0;            // never set
    float p5 = 0;
    float p4 = 0;
    float p3 = 0;
    float p2 = 0;
    float p1 = 0;
    int16_t Tipo = 0;        // 0..3
    std::string descr;
};

// Ccarico::Tipo of a floor load, the one kind the windows give a width.
inline constexpr int16_t TipoSolaio = 3;

// Every base load is stored under the decimal text of its IDCHIAVE.
class CCarichi : public KeyedCollection<Ccarico> {
public:
    // One more than the largest IDCHIAVE of globals::CarichiBase, whichever list is called.
    static int32_t ultimachiave();

    // An empty sKey first receives the generated key. A key that is no number in the 32-bit
    // range throws (textio::ConversionError, textio::OverflowError) and stores nothing.
    Ptr Add(const std::string& descr, int16_t Tipo, float p1, float p2, float p3, float p4,
            float p5, int16_t Categoria, int32_t SetCarico, int16_t CasoCarico, std::string& sKey);
    Ptr Add(const std::string& descr, int16_t Tipo, float p1, float p2, float p3, float p4,
            float p5, int16_t Categoria, int32_t SetCarico, int16_t CasoCarico);
};
