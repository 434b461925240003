// What the generated-key rule needs of a list's keys, gathered one key at a time so that a
// list can keep it between calls: whether there is a key, and the largest read as a number.
#pragma once

#include <string_view>

// The range of a list's keys: 16-bit, or 32-bit for base loads and load sets. Narrower first:
// a key within one width is within every wider one.
enum class KeyWidth { Bits16, Bits32 };

class KeySummary {
public:
    // A text that is no number, or a number outside the keys' range, makes the summary
    // irregular; nothing here throws.
    void Consider(std::string_view keyText);
    void Consider(double keyValue);
    void Merge(const KeySummary& other);

    bool Any() const { return any_; }
    // Every key a number within the range of `width`: the rule then depends on Maximum()
    // alone, whatever the order of the keys. Otherwise only the key-by-key scan fails as it
    // should.
    bool Regular(KeyWidth width = KeyWidth::Bits16) const { return inRange_ && narrowest_ <= width; }
    double Maximum() const { return maximum_; }

private:
    bool any_ = false;
    bool inRange_ = true;                    // every key a number within the widest range
    KeyWidth narrowest_ = KeyWidth::Bits16;  // the narrowest width holding every such key
    double maximum_ = 0;
};
