// The keyed-collection pattern and the generated-key rule shared by every list of the model.
#include "model/keyedcollection.h"
#include "model/nextkey.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Thing {
    std::string name;
};

class Things : public KeyedCollection<Thing> {
public:
    // An empty key, which is also the default, stores the item without a key.
    const Ptr& Add(const std::string& name, const std::string& key = {})
    {
        return Append(std::make_shared<Thing>(Thing{name}), key);
    }
};

TEST(KeyedCollection, PositionsAreOneBasedAndShiftAfterRemove)
{
    Things things;
    things.Add("a", "1");
    things.Add("b");
    things.Add("c", "3");
    // "a" leaves, so "b" moves to position 1 and "c" to position 2. Key "3" still selects "c",
    // while position 3 no longer exists.
    things.Remove(1);
    EXPECT_EQ(things.Count(), 2);
    EXPECT_EQ(things.Item(2)->name, "c");
    EXPECT_EQ(things.Item("3")->name, "c");
    EXPECT_THROW(things.Item(3), ModelError);
    EXPECT_THROW(things.Item(0), ModelError);
}

TEST(KeyedCollection, NumberSelectsPositionTextSelectsKey)
{
    Things things;
    // The keys run against the positions: key "9" is at position 1 and key "5" at position 5.
    // Reading the text "9" as a position would therefore fail, since there are only five items.
    for (const char* key : {"9", "8", "7", "6", "5"})
        things.Add(std::string("under ") + key, key);
    EXPECT_EQ(things.Item(5)->name, "under 5");
    EXPECT_EQ(things.Item("5")->name, "under 5");
    EXPECT_EQ(things.Item(1)->name, "under 9");
    EXPECT_EQ(things.Item("9")->name, "under 9");
    // Keys are compared as text, so "07" does not match the key "7".
    EXPECT_THROW(things.Item("07"), ModelError);
}

TEST(KeyedCollection, DuplicateKeyFailsAndLeavesListUnchanged)
{
    Things things;
    things.Add("first", "4");
    EXPECT_THROW(things.Add("second", "4"), ModelError);
    EXPECT_EQ(things.Count(), 1);
    EXPECT_EQ(things.Item("4")->name, "first");
}

TEST(KeyedCollection, KeylessItemIsFoundOnlyByPosition)
{
    Things things;
    things.Add("loose");
    // The empty text means no key and is never registered as one, so looking it up fails even when
    // a keyless item is in the list.
    EXPECT_FALSE(things.ContainsKey(""));
    EXPECT_THROW(things.Item(""), ModelError);
    EXPECT_EQ(things.Item(1)->name, "loose");
}

TEST(KeyedCollection, RemovedItemStaysAliveForHolderAndFreesItsKey)
{
    Things things;
    // Plain auto copies the shared pointer, so the item outlives its removal from the list.
    auto kept = things.Add("kept", "2");
    things.Remove("2");
    EXPECT_EQ(kept->name, "kept");
    EXPECT_NO_THROW(things.Add("again", "2"));
}

TEST(KeyedCollection, KeysFollowTheirItemsAfterRemovingEarlierOnes)
{
    Things things;
    things.Add("a", "a");
    things.Add("b", "b");
    things.Add("c", "c");
    things.Remove(1);
    // "c" was added third but is now second; removal by key has to use the shifted position, or it
    // would miss "c" or take "b".
    things.Remove("c");
    EXPECT_EQ(things.Count(), 1);
    EXPECT_EQ(things.Item("b")->name, "b");
}

// Removals at the front, in the middle and at the end, in several orders, around an item
// without key: every key still selects the item at its new position.
TEST(KeyedCollection, KeysFollowTheirItemsWhereverTheRemovalsFall)
{
    // Each inner list is one order of removal. The last one takes out every keyed item and leaves
    // only the keyless one.
    const std::vector<std::vector<std::string>> removals = {
        {"f", "e", "d"}, {"a", "b"}, {"c", "a", "f"}, {"b", "e", "a", "f", "c", "d"}};
    for (const auto& order : removals) {
        Things things;
        // This vector mirrors the list under test; the empty text at position 4 stands for the
        // item without key.
        std::vector<std::string> left = {"a", "b", "c", "", "d", "e", "f"};
        for (const auto& key : left)
            things.Add(key.empty() ? "no key" : key, key);
        for (const auto& key : order) {
            things.Remove(key);
            // std::erase drops every equal element. The keys here are unique and never empty, so
            // exactly one goes and the keyless entry stays.
            std::erase(left, key);
            ASSERT_EQ(things.Count(), static_cast<int32_t>(left.size()));
            for (std::size_t i = 0; i < left.size(); ++i) {
                // The vector counts from 0 and the list from 1, hence the shift by one.
                const auto& atPosition = things.Item(static_cast<int32_t>(i) + 1);
                if (left[i].empty())
                    EXPECT_EQ(atPosition->name, "no key") << "after removing " << key;
                else
                    EXPECT_EQ(things.Item(left[i]), atPosition) << "after removing " << key;
            }
        }
    }
}

// Items without key before, between and after keyed ones, removed by position: every key
// still selects its item, and a key given up can be taken again.
TEST(KeyedCollection, KeylessItemsAroundKeyedOnesKeepTheKeysInStep)
{
    Things things;
    for (const char* key : {"", "", "a", "", "b", "", ""})
        things.Add(*key ? key : "no key", key);
    // With "-" for an item without key, the list goes from - - a - b - - to - - a - b -, then - a
    // - b -, then - a b -. That puts "a" at position 2 and "b" at 3.
    things.Remove(7);
    things.Remove(1);
    things.Remove(3);
    ASSERT_EQ(things.Count(), 4);
    EXPECT_EQ(things.Item("a"), things.Item(2));
    EXPECT_EQ(things.Item("b"), things.Item(3));
    things.Remove("a");
    EXPECT_EQ(things.Item("b"), things.Item(2));
    EXPECT_FALSE(things.ContainsKey("a"));
    // The list is now keyless, "b", keyless, so the item that takes the freed key lands at
    // position 4, not in its old place.
    things.Add("a again", "a");
    EXPECT_EQ(things.Item("a")->name, "a again");
    EXPECT_EQ(things.Item(4)->name, "a again");
}

// A refused key leaves no trace: neither the item nor the key of the item before it moves.
TEST(KeyedCollection, RefusedKeyLeavesItemsAndKeysAsTheyWere)
{
    Things things;
    things.Add("first", "x");
    things.Add("loose");
    EXPECT_THROW(things.Add("second", "x"), ModelError);
    ASSERT_EQ(things.Count(), 2);
    EXPECT_EQ(things.Item(2)->name, "loose");
    things.Add("third", "y");
    // "first" leaves, "loose" moves to 1 and "third" to 2. Had the refused Add left an entry
    // behind, "y" would now select the wrong position.
    things.Remove(1);
    EXPECT_EQ(things.Item("y"), things.Item(2));
    EXPECT_FALSE(things.ContainsKey("x"));
}

// Room reserved for keyed items changes nothing a caller can see, before or after items are added.
TEST(KeyedCollection, RoomForKeyedItemsLeavesTheListAsItWas)
{
    Things things;
    things.ReserveKeyed(3);
    EXPECT_EQ(things.Count(), 0);
    EXPECT_FALSE(things.ContainsKey("a"));
    EXPECT_THROW(things.Item("a"), ModelError);
    things.Add("loose");
    things.Add("first", "a");
    // This second reservation comes when one key is already registered; that key must still be
    // found and still refuse a duplicate.
    things.ReserveKeyed(10);
    things.Add("second", "b");
    EXPECT_THROW(things.Add("again", "a"), ModelError);
    ASSERT_EQ(things.Count(), 3);
    things.Remove(1);
    EXPECT_EQ(things.Item("a")->name, "first");
    EXPECT_EQ(things.Item("b"), things.Item(2));
    things.Clear();
    EXPECT_FALSE(things.ContainsKey("b"));
}

// A copy, or a list assigned from another, shares the items and keeps keys of its own.
TEST(KeyedCollection, CopiesShareItemsButNotKeys)
{
    Things things;
    const auto shared = things.Add("shared", "s");
    things.Add("other", "o");
    Things copy = things;
    Things assigned;
    // The old item uses the same key "s" as the source, so an assignment that kept the former keys
    // would show up as the wrong item.
    assigned.Add("old", "s");
    assigned = things;
    copy.Remove("s");
    EXPECT_EQ(things.Item("s"), shared);
    EXPECT_EQ(assigned.Item("s"), shared);
    EXPECT_EQ(assigned.Item("o"), things.Item(2));
    EXPECT_FALSE(copy.ContainsKey("s"));
    EXPECT_EQ(copy.Item("o"), copy.Item(1));
    // Only the assigned list shifts: "o" is at position 1 there and stays at position 2 in the
    // source.
    assigned.Remove(1);
    EXPECT_EQ(things.Item("o"), things.Item(2));
    EXPECT_EQ(assigned.Item("o"), assigned.Item(1));
}

TEST(NextKeyScan, NumericNotTextualMaximum)
{
    NextKeyScan scan(NextKeyScan::Start::AtZero);
    // As text "7" would be the largest; as numbers it is 10, so the next key is 11. A scan that
    // has seen no key starts from 0 and gives 1.
    for (const char* key : {"3", "10", "7"})
        scan.Consider(key);
    EXPECT_EQ(scan.Next(), 11);
    EXPECT_EQ(NextKeyScan(NextKeyScan::Start::AtZero).Next(), 1);
}

TEST(NextKeyScan, StartAtFirstKeyTakesFirstEvenWhenSmaller)
{
    NextKeyScan scan(NextKeyScan::Start::AtFirstKey);
    // The first key becomes the starting maximum, and -9 does not exceed it, so the result is -4 +
    // 1 = -3. Starting at zero would give 1.
    scan.Consider("-4");
    scan.Consider("-9");
    EXPECT_EQ(scan.Next(), -3);
}

TEST(NextKeyScan, FailsAtTheEndOfTheSixteenBitRange)
{
    NextKeyScan scan(NextKeyScan::Start::AtZero);
    // 32767 still fits, so it is accepted and only its successor fails, in Next. 40000 does not
    // fit at all and fails as soon as it is considered.
    scan.Consider("32767");
    EXPECT_THROW(scan.Next(), textio::OverflowError);
    NextKeyScan beyond(NextKeyScan::Start::AtZero);
    EXPECT_THROW(beyond.Consider("40000"), textio::OverflowError);
    EXPECT_THROW(beyond.Consider("abc"), textio::ConversionError);
}

}  // namespace
