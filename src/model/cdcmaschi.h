// The vertical-load check of one pier section for one load condition, and the checks of a
// pier. Every value is held as text (numbers with 7 significant digits).
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

// Lengths and eccentricities in cm, forces in daN, moments in daN*cm.
struct CdcMaschio {
    std::string CdcM;     // 1-based position of the load condition
    std::string Sezione;  // "Testa", "Mezzeria" or "Piede"
    std::string N1;       // axial force from above
    std::string d1;
    std::string es1;
    std::string N2;  // axial force of the pier's own applied loads
    std::string d2;
    std::string es2;
    std::string es;
    std::string ea;  // accidental eccentricity
    std::string M;
    std::string Mv;
    std::string ev;
    std::string e1;
    std::string e2;
    std::string e3;
    std::string Mfi;      // 6 e / t
    std::string CoeffFi;  // reduction coefficient
    std::string Nd;       // design axial force
    std::string Nrd;      // design resistance
    std::string Spettro;  // "STU", "SLU" or "SLD"
    std::string WMaschio;
    std::string WSismaSLU;
    std::string WVertSismaSLU;
};

// No key rule. For load condition c the records at positions 3c - 2, 3c - 1, 3c are the
// sections "Testa", "Mezzeria", "Piede"; readers rely on these positions.
class CdcMaschi : public KeyedCollection<CdcMaschio> {
public:
    Ptr Add(int16_t CdcM, const std::string& Sez, float N1, float d1, float es1, float N2,
            float d2, float es2, float es, float ea, float M, float Mv, float ev, float e1,
            float e2, float e3, float Mfi, float CoeffFi, float Nd, float Nrd,
            const std::string& Spettro, float WMaschio, float WSismaSLU, float WVertSismaSLU,
            const std::string& sKey = {});
};
