// The generated-key rule applied to one list: every item's IDCHIAVE (text or number) in order.
#pragma once

#include "model/nextkey.h"

#include <cstdint>

template <class Items>
int16_t NextKeyOf(const Items& items, NextKeyScan::Start start)
{
    NextKeyScan scan(start);
    for (const auto& item : items)
        scan.Consider(item->IDCHIAVE);
    return scan.Next();
}
