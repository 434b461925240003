// Load conditions: fields in their slots, keyless storage, the Tag of a description.
#include "model/condizioni.h"
#include "freshmodel.h"
#include "nomicasi.h"

namespace {

using CondizioniTest = FreshModel;

TEST_F(CondizioniTest, AddPutsEachMultiplierInItsCase)
{
    // The eight multipliers are all different, so two fields filled in swapped order would fail
    // here.
    const auto c =
        globals::CondizioniCarico->Add("Comb 1", 1, 2, 3, 4, 5, 6, 7, 8, "STU", "Comb_1");
    EXPECT_EQ(c->descr, "Comb 1");
    EXPECT_EQ(c->CoeffA, 1);
    EXPECT_EQ(c->CoeffB, 2);
    EXPECT_EQ(c->CoeffC, 3);
    EXPECT_EQ(c->CoeffD, 4);
    EXPECT_EQ(c->CoeffE, 5);
    EXPECT_EQ(c->CoeffF, 6);
    EXPECT_EQ(c->CoeffG, 7);
    EXPECT_EQ(c->CoeffH, 8);
    EXPECT_EQ(c->Spettro, "STU");
    EXPECT_EQ(c->Tag, "Comb_1");
    EXPECT_EQ(globals::CondizioniCarico->Count(), 1);
    // The item is stored without a key, so its description finds nothing although the list holds
    // one item.
    EXPECT_THROW(globals::CondizioniCarico->Item("Comb 1"), ModelError);
}

TEST_F(CondizioniTest, EmptyList)
{
    EXPECT_EQ(globals::CondizioniCarico->Count(), 0);
    // Positions count from 1, so an empty list lacks even the first one.
    EXPECT_THROW(globals::CondizioniCarico->Item(1), ModelError);
}

struct TagCase {
    const char* descr;
    const char* tag;
    // Only descr and tag are read by the test body.
    const char* nome = "";
};

class CondizioniTag : public FreshModel, public ::testing::WithParamInterface<TagCase> {};

TEST_P(CondizioniTag, BlanksInsideBecomeUnderscoresOutsideAreDropped)
{
    EXPECT_EQ(Ccdc::TagDaDescrizione(GetParam().descr), GetParam().tag);
}

// Outer blanks go first, then each inner blank gives an underscore of its own. "  SLU  neve  "
// loses two blanks at each end and keeps two inside, hence the double underscore in "SLU__neve":
// runs are not merged. A description of blanks alone leaves an empty Tag.
INSTANTIATE_TEST_SUITE_P(Descriptions, CondizioniTag,
                         ::testing::Values(TagCase{"Comb 1", "Comb_1", "OneBlankInside"},
                                           TagCase{"  SLU  neve  ", "SLU__neve", "BlanksInsideAndOutside"},
                                           TagCase{"Neve", "Neve", "NoBlanks"},
                                           TagCase{"   ", "", "OnlyBlanks"},
                                           TagCase{"", "", "Empty"},
                                           TagCase{"a b c", "a_b_c", "SeveralWords"}),
                         PerNome());

}  // namespace
