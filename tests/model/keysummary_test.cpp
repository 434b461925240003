// The generated-key rule answered from the summary a list keeps: the same key and the same
// failure as reading every key in order, however the summary was built up.
#include "model/keyedcollection.h"
#include "model/keyscan.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Keyed {
    std::string IDCHIAVE;
};

class KeyedList : public KeyedCollection<Keyed> {
public:
    void Add(const std::string& key) { Append(std::make_shared<Keyed>(Keyed{key}), key); }
};

enum class Failure { None, Conversion, Overflow };

struct Outcome {
    std::optional<int16_t> next;
    Failure failure = Failure::None;
    bool operator==(const Outcome&) const = default;
};

template <class Rule>
Outcome OutcomeOf(Rule rule)
{
    try {
        return {rule(), Failure::None};
    } catch (const textio::ConversionError&) {
        return {std::nullopt, Failure::Conversion};
    } catch (const textio::OverflowError&) {
        return {std::nullopt, Failure::Overflow};
    }
}

// Every key read in order, as the rule is defined.
Outcome Reference(const std::vector<std::string>& keys, NextKeyScan::Start start)
{
    return OutcomeOf([&] {
        NextKeyScan scan(start);
        for (const auto& key : keys)
            scan.Consider(key);
        return scan.Next();
    });
}

struct RuleCase {
    std::vector<std::string> keys;
    Outcome atZero;
    Outcome atFirstKey;
};

const Outcome Conversion{std::nullopt, Failure::Conversion};
const Outcome Overflow{std::nullopt, Failure::Overflow};

// Fractions round half to even at each step; below -32768 a key is never rounded unless it
// is the first one of a scan that starts there; the first bad key met decides the failure.
const RuleCase kCases[] = {
    {{}, {1}, {1}},
    {{"5", "2", "9"}, {10}, {10}},
    {{"2.5"}, {3}, {3}},
    {{"3.5", "2"}, {5}, {5}},
    {{"0.4", "-7"}, {1}, {1}},
    {{"-0.6", "-3"}, {1}, {0}},
    {{"-3", "-8"}, {1}, {-2}},
    {{" 7 ", "+3", "1E1"}, {11}, {11}},
    {{"32766.4"}, {32767}, {32767}},
    {{"32766.6"}, Overflow, Overflow},
    {{"32767"}, Overflow, Overflow},
    {{"-40000", "4"}, {5}, Overflow},
    {{"4", "-40000"}, {5}, {5}},
    {{"40000"}, Overflow, Overflow},
    {{"abc", "3"}, Conversion, Conversion},
    {{"3", "40000", "abc"}, Overflow, Overflow},
    {{"3", "abc", "40000"}, Conversion, Conversion},
};

TEST(KeySummaryRule, ListAnswersAsTheKeyByKeyScan)
{
    using Start = NextKeyScan::Start;
    for (const auto& c : kCases) {
        for (const Start start : {Start::AtZero, Start::AtFirstKey}) {
            const Outcome expected = start == Start::AtZero ? c.atZero : c.atFirstKey;
            const std::string label = ::testing::PrintToString(c.keys) +
                                      (start == Start::AtZero ? " from zero" : " from the first");
            ASSERT_EQ(Reference(c.keys, start), expected) << label;
            // Asked after every key, so the summary is built one key at a time.
            KeyedList list;
            for (const auto& key : c.keys) {
                OutcomeOf([&] { return NextKeyOf(list, start); });
                list.Add(key);
            }
            EXPECT_EQ(OutcomeOf([&] { return NextKeyOf(list, start); }), expected) << label;
        }
    }
}

// Split over two lists, with the lists visited in order, the rule gives the same outcome.
TEST(KeySummaryRule, ListsTakenTogetherAnswerAsOneScan)
{
    using Start = NextKeyScan::Start;
    for (const auto& c : kCases) {
        for (std::size_t split = 0; split <= c.keys.size(); ++split) {
            KeyedList first;
            KeyedList second;
            for (std::size_t i = 0; i < c.keys.size(); ++i)
                (i < split ? first : second).Add(c.keys[i]);
            const auto both = [&](auto visit) {
                visit(first);
                visit(second);
            };
            for (const Start start : {Start::AtZero, Start::AtFirstKey})
                EXPECT_EQ(OutcomeOf([&] { return NextKeyOverLists(both, start); }),
                          start == Start::AtZero ? c.atZero : c.atFirstKey)
                    << ::testing::PrintToString(c.keys) << " split at " << split;
        }
    }
}

TEST(KeySummaryRule, RemovalAndClearAreSeenByTheNextQuery)
{
    KeyedList list;
    for (const char* key : {"4", "12", "abc", "7"})
        list.Add(key);
    EXPECT_THROW(NextKeyOf(list, NextKeyScan::Start::AtZero), textio::ConversionError);
    list.Remove("abc");
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtZero), 13);
    list.Remove(2);  // "12"
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtZero), 8);
    list.Add("30");
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtZero), 31);
    list.Clear();
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtZero), 1);
    list.Add("-5");
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtFirstKey), -4);
}

// A copy keeps its own summary: changing one list does not change the other's next key.
TEST(KeySummaryRule, CopiedListKeepsItsOwnKeys)
{
    KeyedList list;
    list.Add("3");
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtZero), 4);
    KeyedList copy = list;
    list.Add("9");
    copy.Remove("3");
    EXPECT_EQ(NextKeyOf(list, NextKeyScan::Start::AtZero), 10);
    EXPECT_EQ(NextKeyOf(copy, NextKeyScan::Start::AtZero), 1);
}

}  // namespace
