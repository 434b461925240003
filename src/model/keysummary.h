// What the generated-key rule needs of a list's keys, gathered one key at a time so that a
// list can keep it between calls: whether there is a key, and the largest read as a number.
#pragma once

#include <string_view>

class KeySummary {
public:
    // A text that is no number, or a number outside the 16-bit range, makes the summary
    // irregular; nothing here throws.
    void Consider(std::string_view keyText);
    void Consider(double keyValue);
    void Merge(const KeySummary& other);

    bool Any() const { return any_; }
    // Every key a number within -32768..32767: the rule then depends on Maximum() alone,
    // whatever the order of the keys. Otherwise only the key-by-key scan fails as it should.
    bool Regular() const { return regular_; }
    double Maximum() const { return maximum_; }

private:
    bool any_ = false;
    bool regular_ = true;
    double maximum_ = 0;
};
