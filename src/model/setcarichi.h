// A named group of base loads, and the list of load sets.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

struct SetCarico {
    std::string descr;
    int16_t CasoCarico = 0;  // never set
    int32_t IDCHIAVE = 0;    // the key, as a number
};

// Every set is stored under the decimal text of its IDCHIAVE.
class SetCarichi : public KeyedCollection<SetCarico> {
public:
    // One more than the largest IDCHIAVE of globals::ElencoSetCarico, whichever list is called.
    static int32_t ultimachiave();

    // An empty sKey first receives the generated key. A key that is no number in the 32-bit
    // range throws (textio::ConversionError, textio::OverflowError) and stores nothing.
    Ptr Add(const std::string& descr, std::string& sKey);
    Ptr Add(const std::string& descr);
};
