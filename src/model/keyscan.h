// The generated-key rule applied to lists: every item's IDCHIAVE (text or number) in order.
#pragma once

#include "model/keysummary.h"
#include "model/nextkey.h"

#include <cstdint>

// The rule over the lists that forEachList(visit) hands to visit, in that order. The lists'
// kept summaries answer at once; only a key that is no number or beyond the range of the
// width has every key read again, so that the scan fails as it would have.
template <class ForEachList>
int32_t NextKeyOverLists(ForEachList forEachList, NextKeyScan::Start start, KeyWidth width = KeyWidth::Bits16)
{
    KeySummary keys;
    forEachList([&keys](const auto& list) { keys.Merge(list.KeysSummary()); });
    if (const auto next = NextKeyScan::NextOf(keys, start, width))
        return *next;
    NextKeyScan scan(start, width);
    forEachList([&scan](const auto& list) {
        for (const auto& item : list)
            scan.Consider(item->IDCHIAVE);
    });
    return scan.Next();
}

template <class Items>
int32_t NextKeyOf(const Items& items, NextKeyScan::Start start, KeyWidth width = KeyWidth::Bits16)
{
    return NextKeyOverLists([&items](auto visit) { visit(items); }, start, width);
}
