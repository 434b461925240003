// The generated-key rule: one more than the largest numeric key of a scanned set.
#pragma once

#include "model/keysummary.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Feed the keys of the scanned set in its order, then take Next().
class NextKeyScan {
public:
    // The running maximum starts at 0, or at the first key fed (nodes, base loads).
    enum class Start { AtZero, AtFirstKey };
    explicit NextKeyScan(Start start, KeyWidth width = KeyWidth::Bits16) : start_(start), width_(width) {}

    // A key text that is no number throws; a key beyond the range of the width throws.
    void Consider(std::string_view keyText);
    void Consider(double keyValue);

    // 1 for an empty set; throws when the largest key is the largest of the width.
    int32_t Next() const;

    // The Next() of a scan over the set that `keys` sums up, without reading its keys again;
    // nullopt when the summary is irregular and only the scan itself fails as it should.
    static std::optional<int32_t> NextOf(const KeySummary& keys, Start start,
                                         KeyWidth width = KeyWidth::Bits16);

private:
    Start start_;
    KeyWidth width_;
    bool seenAny_ = false;
    int32_t maximum_ = 0;
};
