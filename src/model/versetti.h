// The ultimate-limit-state check of one seismic wall and the list of a storey's checks.
// Check j of a storey belongs to wall j of the same storey; keys are unique over the building.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

// Lengths in cm, forces in daN, moments in daN*cm.
struct CVerSetto {
    std::string IDCHIAVE;
    float Vu = 0;
    float Mu = 0;
    float Myi = 0;
    float Mxi = 0;
    float Vyi = 0;
    float Vxi = 0;
    float Fyi = 0;
    float Fxi = 0;
    float Uyi = 0;
    float Uxi = 0;
};

class CVerSetti : public KeyedCollection<CVerSetto> {
public:
    // An empty sKey receives the generated key before the check is stored; a key already
    // in this storey's list throws.
    Ptr Add(float Uxi, float Uyi, float Fxi, float Fyi, float Vxi, float Vyi, float Mxi,
            float Myi, float Mu, float Vu, std::string& sKey);
    Ptr Add(float Uxi, float Uyi, float Fxi, float Fyi, float Vxi, float Vyi, float Mxi,
            float Myi, float Mu, float Vu);

    // One more than the largest check key of every storey of globals::QuoteEdificio,
    // 1 when no storey holds a check; throws when the building has no storey.
    static int16_t ultimachiave();
};
