/*
 * Creates load sets and keeps each key both as text and as a number. A generated key is counted
 * from globals::ElencoSetCarico, even when another list receives the set.
 */
#include "model/setcarichi.h"

#include "model/globals.h"
#include "model/keyscan.h"
#include "textio/numbers.h"

int32_t SetCarichi::ultimachiave()
{
    return NextKeyOf(globals::Required(globals::ElencoSetCarico), NextKeyScan::Start::AtFirstKey, KeyWidth::Bits32);
}

SetCarichi::Ptr SetCarichi::Add(const std::string& descr, std::string& sKey)
{
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto set = std::make_shared<SetCarico>();
    set->descr = descr;
    // Converted before Append, so a key that is no number never reaches the list.
    set->IDCHIAVE = textio::TextToInt32(sKey);
    return Append(std::move(set), sKey);
}

SetCarichi::Ptr SetCarichi::Add(const std::string& descr)
{
    std::string sKey;
    return Add(descr, sKey);
}
