// A list of service entries created with the model; nothing fills it.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

struct CServizio {
    std::string Tag;
    int16_t ID = 0;
};

// No key rule.
class Cservizi : public KeyedCollection<CServizio> {
public:
    Ptr Add(int16_t ID, const std::string& Tag, const std::string& sKey = {});
};
