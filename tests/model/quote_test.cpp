// Storeys: owned lists, Add's fields, positions after removal.
#include "model/quote.h"
#include "freshmodel.h"

#include <memory>

namespace {

using QuoteTest = FreshModel;

TEST_F(QuoteTest, NewStoreyOwnsFourEmptyLists)
{
    const auto piano = globals::QuoteEdificio->Add(300, "SI", true, 255, "20", 20, 25);
    // The lists must exist as soon as Add returns, because callers use them without creating them.
    EXPECT_EQ(piano->Muro->Count(), 0);
    EXPECT_EQ(piano->Setto->Count(), 0);
    EXPECT_EQ(piano->SismaStatico->Count(), 0);
    EXPECT_EQ(piano->VerSetto->Count(), 0);
}

TEST_F(QuoteTest, AddSetsItsFieldsButNotTheLevelBelowNorTheNumber)
{
    const auto piano = globals::QuoteEdificio->Add(320, "NO", true, 0x00FF00, "24", 20, 18.5f);
    EXPECT_EQ(piano->Quota, 320);
    EXPECT_EQ(piano->Sismico, "NO");
    EXPECT_TRUE(piano->Vedi);
    EXPECT_EQ(piano->colore, 0x00FF00);
    EXPECT_EQ(piano->Tag, "24");
    EXPECT_EQ(piano->SpesSolaio, 20.0f);
    EXPECT_EQ(piano->GammaCord, 18.5f);
    // Add takes neither the level below nor the storey number, so both stay at 0 until the caller
    // sets them.
    EXPECT_EQ(piano->QuotaIni, 0);
    EXPECT_EQ(piano->IDQuota, 0);
    EXPECT_THROW(globals::QuoteEdificio->Item(""), ModelError);
}

TEST_F(QuoteTest, RemovingAStoreyShiftsTheOnesAboveAndDropsItsPanels)
{
    CQuote& quote = *globals::QuoteEdificio;
    // IDQuota is set by hand to match the position, so that the two can be told apart after the
    // removal.
    for (int16_t i = 1; i <= 3; ++i)
        quote.Add(static_cast<int16_t>(300 * i), "SI", true, 0, "", 0, 0)->IDQuota = i;
    // The weak pointer watches the panel without keeping it alive; a shared one would hide whether
    // the storey released it.
    std::weak_ptr<Cpannello> pannello = quote.Item(2)->Muro->Add("1", "2", 30, "", false, 0, 0, 0,
                                                                 0, false, true, 0, 0, 0, 0, 0, 0);
    quote.Remove(2);
    EXPECT_EQ(quote.Count(), 2);
    // The storey at 900 moves from position 3 to 2 but keeps its number 3: removal does not
    // renumber.
    EXPECT_EQ(quote.Item(2)->Quota, 900);
    EXPECT_EQ(quote.Item(2)->IDQuota, 3);
    EXPECT_TRUE(pannello.expired());
    EXPECT_THROW(quote.Item(3), ModelError);
}

}  // namespace
