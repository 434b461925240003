// A load condition: the eight load cases A..H combined with their multipliers, and the list
// of load conditions, whose positions are the condition numbers of the results.
#pragma once

#include "model/keyedcollection.h"

#include <string>
#include <string_view>

struct Ccdc {
    std::string Spettro;  // "STU" static, "SLU" / "SLD" seismic
    std::string Tag;      // descr trimmed, each remaining blank made "_"
    float CoeffH = 0;
    float CoeffG = 0;
    float CoeffF = 0;
    float CoeffE = 0;
    float CoeffD = 0;
    float CoeffC = 0;
    float CoeffB = 0;
    float CoeffA = 0;
    std::string descr;

    // The Tag of a description: leading and trailing blanks dropped, every other blank "_".
    static std::string TagDaDescrizione(std::string_view descr);
};

// No key rule: conditions are reached by position.
class Ccdchi : public KeyedCollection<Ccdc> {
public:
    Ptr Add(const std::string& descr, float CoeffA, float CoeffB, float CoeffC, float CoeffD,
            float CoeffE, float CoeffF, float CoeffG, float CoeffH, const std::string& Spettro,
            const std::string& Tag, const std::string& sKey = {});
};
