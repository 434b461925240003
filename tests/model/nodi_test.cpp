// Nodes: fields, restraint codes and the node key rule over globals::NodiEdificio.
#include "model/nodi.h"
#include "freshmodel.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <initializer_list>
#include <vector>

namespace {

// The key rule reads globals::NodiEdificio, so the tests work on that list and not on one of their
// own.
class NodiTest : public FreshModel {
protected:
    Cnodi& nodi() { return *globals::NodiEdificio; }
    // Adds one node per key, in the order given, which is also their order by position.
    void AddKeys(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            // Add takes the key by reference and may write to it, so each literal is copied into a
            // string first.
            std::string sKey = key;
            nodi().Add(0, 0, 0, true, false, "", 0, sKey);
        }
    }
};

TEST_F(NodiTest, AddSetsEveryFieldAndTheKey)
{
    std::string sKey = "7";
    const auto nodo = nodi().Add(1.5f, -2.5f, 300, true, false, "etichetta", -25, sKey);
    EXPECT_EQ(nodo->X, 1.5f);
    EXPECT_EQ(nodo->Y, -2.5f);
    EXPECT_EQ(nodo->Z, 300.0f);
    EXPECT_TRUE(nodo->Ved);
    EXPECT_FALSE(nodo->Sel);
    EXPECT_EQ(nodo->Tag, "etichetta");
    EXPECT_EQ(nodo->Temp, -25);
    EXPECT_EQ(nodo->IDCHIAVE, "7");
    EXPECT_FALSE(nodo->Rz.has_value());
    EXPECT_EQ(nodi().Item("7"), nodo);
}

TEST_F(NodiTest, GeneratedKeyIsWrittenBackAndReusingItFails)
{
    // An empty key asks Add to generate one and write it back. After the first call sKey holds
    // "1", so the second call passes it as a chosen key and fails as a duplicate, leaving one
    // node.
    std::string sKey;
    nodi().Add(0, 0, 0, true, false, "", 0, sKey);
    EXPECT_EQ(sKey, "1");
    EXPECT_EQ(nodi().Item("1")->IDCHIAVE, "1");
    EXPECT_THROW(nodi().Add(5, 5, 0, true, false, "", 0, sKey), ModelError);
    EXPECT_EQ(nodi().Count(), 1);
}

// The keys already present, in insertion order, and the number expected to follow them.
struct NodiKeyCase {
    std::vector<const char*> keys;
    int16_t next;
    const char* nome = "";
};

class NodiKeyRule : public NodiTest, public ::testing::WithParamInterface<NodiKeyCase> {};

TEST_P(NodiKeyRule, NextKeyIsOneMoreThanTheNumericMaximum)
{
    for (const char* key : GetParam().keys)
        AddKeys({key});
    // The rule is asked first and then used by Add: both must give the same number, and asking
    // must not use it up.
    EXPECT_EQ(Cnodi::ultimachiave(), GetParam().next);
    std::string sKey;
    nodi().Add(0, 0, 0, true, false, "", 0, sKey);
    EXPECT_EQ(sKey, std::to_string(GetParam().next));
}

// The maximum starts at the first node's key, so negative keys count.
INSTANTIATE_TEST_SUITE_P(Keys, NodiKeyRule,
                         ::testing::Values(NodiKeyCase{{}, 1, "NoNodesStartsAtOne"},
                                           NodiKeyCase{{"5", "2", "9"}, 10, "AfterTheLargest"},
                                           NodiKeyCase{{"3", "10", "7"}, 11, "NumericNotTextOrder"},
                                           NodiKeyCase{{"-3", "-8"}, -2, "NegativeKeysCount"}),
                         PerNome());

TEST_F(NodiTest, RemovingTheLargestKeyMakesItFreeAgain)
{
    // Numbers are not reserved: with 9 gone the maximum is 5, so the next key is 6 and a removed
    // key can be handed out again later.
    AddKeys({"5", "2", "9"});
    nodi().Remove("9");
    EXPECT_EQ(Cnodi::ultimachiave(), 6);
}

// The building's nodes keep what the rule needs between calls: every change after a call
// must show in the next one.
TEST_F(NodiTest, NextKeyFollowsEveryChangeAfterItWasAsked)
{
    // Trace of the maximum: 9 gives 10, adding 20 gives 21, removing it gives 10 again. Removal is
    // tried by key and by position, since both must update what the list remembers.
    AddKeys({"5", "2", "9"});
    EXPECT_EQ(Cnodi::ultimachiave(), 10);
    AddKeys({"20"});
    EXPECT_EQ(Cnodi::ultimachiave(), 21);
    nodi().Remove("20");
    EXPECT_EQ(Cnodi::ultimachiave(), 10);
    nodi().Remove(3);  // "9"
    std::string sKey;
    nodi().Add(0, 0, 0, true, false, "", 0, sKey);
    // Only 5 and 2 are left, so the generated key is 6.
    EXPECT_EQ(sKey, "6");
    nodi().Clear();
    EXPECT_EQ(Cnodi::ultimachiave(), 1);
    // After Clear the first new key sets the starting maximum: -3 is larger than -8, and -3 + 1 =
    // -2. A maximum left at 0 or 9 would give 1 or 10.
    AddKeys({"-3", "-8"});
    EXPECT_EQ(Cnodi::ultimachiave(), -2);
    // Starting the model afresh must also drop the remembered maximum, or the next key would still
    // be -2.
    globals::InizializzaModello();
    EXPECT_EQ(Cnodi::ultimachiave(), 1);
}

// Helper nodes of an analysis come and go at the end of the list.
TEST_F(NodiTest, HelperNodesRemovedFromTheEndFreeTheirKeys)
{
    AddKeys({"1", "2", "3"});
    // The helpers are marked by Temp = 1 and get generated keys 4 to 7, so the next key is 8.
    for (int i = 0; i < 4; ++i)
        nodi().Add(0, 0, 0, false, false, "", 1);
    EXPECT_EQ(Cnodi::ultimachiave(), 8);
    // The loop runs from the end because removing a node moves the later ones down by one; going
    // upwards would skip the node after each removed one.
    for (int32_t position = nodi().Count(); position >= 1; --position)
        if (nodi().Item(position)->Temp == 1)
            nodi().Remove(position);
    EXPECT_EQ(Cnodi::ultimachiave(), 4);
    EXPECT_EQ(nodi().Item("3"), nodi().Item(3));
}

TEST_F(NodiTest, KeyThatIsNoNumberAddedLaterStopsGenerationUntilRemoved)
{
    // One key that is no number makes the whole scan throw, even though "1" is still there, and
    // removing it restores the answer 2. "40000" is accepted as a key but exceeds the 16-bit
    // range, so it fails at the next scan and not when it is added.
    AddKeys({"1"});
    EXPECT_EQ(Cnodi::ultimachiave(), 2);
    AddKeys({"A"});
    EXPECT_THROW(Cnodi::ultimachiave(), textio::ConversionError);
    nodi().Remove("A");
    EXPECT_EQ(Cnodi::ultimachiave(), 2);
    AddKeys({"40000"});
    EXPECT_THROW(Cnodi::ultimachiave(), textio::OverflowError);
}

TEST_F(NodiTest, AnyInstanceScansTheBuildingNodes)
{
    AddKeys({"4"});
    // A separate list takes its generated key from the building's maximum, 4 + 1 = 5, though it is
    // empty itself. The node goes into that list, so the building still has one.
    Cnodi altri;
    std::string sKey;
    altri.Add(0, 0, 0, true, false, "", 0, sKey);
    EXPECT_EQ(sKey, "5");
    EXPECT_EQ(nodi().Count(), 1);
}

TEST_F(NodiTest, KeyAfter32767FailsAndNothingIsStored)
{
    // 32767 is the largest 16-bit key, so its successor cannot be formed. The error must come
    // before the node is stored and before sKey is written.
    AddKeys({"32767"});
    std::string sKey;
    EXPECT_THROW(nodi().Add(0, 0, 0, true, false, "", 0, sKey), textio::OverflowError);
    EXPECT_EQ(sKey, "");
    EXPECT_EQ(nodi().Count(), 1);
}

TEST_F(NodiTest, KeyThatIsNoNumberStopsGeneration)
{
    // The scan fails before anything is stored, so the count stays at the one node added with its
    // own key.
    AddKeys({"A"});
    EXPECT_THROW(nodi().Add(0, 0, 0, true, false, "", 0), textio::ConversionError);
    EXPECT_EQ(nodi().Count(), 1);
}

TEST_F(NodiTest, NumberSelectsPositionTextSelectsKey)
{
    // Insertion order sets the positions, not the value of the key: 5, 2, 9 lie at 1, 2, 3. After
    // the first is removed, "2" moves to position 1 and "9" to 2, while both keep their keys.
    AddKeys({"5", "2", "9"});
    EXPECT_EQ(nodi().Item(2)->IDCHIAVE, "2");
    EXPECT_EQ(nodi().Item(3)->IDCHIAVE, "9");
    EXPECT_EQ(nodi().Item("5")->IDCHIAVE, "5");
    nodi().Remove(1);
    EXPECT_EQ(nodi().Item(1)->IDCHIAVE, "2");
    EXPECT_EQ(nodi().Item("9"), nodi().Item(2));
}

TEST_F(NodiTest, RestraintCodesStartFreeAndIndexIsChecked)
{
    const auto nodo = nodi().Add(0, 0, 0, true, false, "", 0);
    // Valid indices run from 0 to 6, both included; 7 and -1 throw on reading, and 7 on writing
    // too.
    for (int16_t index = 0; index <= 6; ++index)
        EXPECT_EQ(nodo->Vincolo(index), 0) << index;
    nodo->SetVincolo(3, 1);
    EXPECT_EQ(nodo->Vincolo(3), 1);
    EXPECT_EQ(nodo->Vincolo(2), 0);
    EXPECT_THROW(nodo->Vincolo(7), ModelError);
    EXPECT_THROW(nodo->Vincolo(-1), ModelError);
    EXPECT_THROW(nodo->SetVincolo(7, 1), ModelError);
}

TEST_F(NodiTest, KeyRuleBeforeTheModelExistsFailsCleanly)
{
    // Generating a key needs the building's list even when the node goes elsewhere. Without it Add
    // must throw ModelError and leave the local list empty.
    globals::NodiEdificio.reset();
    Cnodi nodi;
    EXPECT_THROW(nodi.Add(0, 0, 0, true, false, "", 0), ModelError);
    EXPECT_EQ(nodi.Count(), 0);
}

}  // namespace
