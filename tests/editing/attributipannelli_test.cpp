/*
 * Checks the edits that give panels openings and offsets, the check of a panel's two end nodes,
 * and the setting of the active thickness and foundation values. The tests pass values as text, as
 * typed in boxes, and a refusal names the wrong box by its position among the arguments, counted
 * from 0. They then read the panel or the globals to see what was written. An accepted opening or
 * offset makes the calculation invalid, while a refused one leaves it valid.
 */
#include "ambienteediting.h"
#include "editing/attributipannelli.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

namespace editing {
namespace {

using Attributi = AmbienteEditing;

struct CasoBucatura {
    float lunghezza;
    const char* L;  // distance from end I of an opening 90 cm wide
    bool accettata;
    const char* nome = "";
};

// The parameter comes in through WithParamInterface because the editing fixture is already the
// test's base class.
class Bucatura : public AmbienteEditing, public ::testing::WithParamInterface<CasoBucatura> {};

TEST_P(Bucatura, TheOpeningMustStartBeyondEndIAndStay30cmClearOfEndJ)
{
    Nodo(0, 0);
    Nodo(GetParam().lunghezza, 0);
    Piano();
    // AssegnaBucature takes no panel argument, so the panel is created selected.
    auto pannello = Pannello(1, "1", "2", true);
    EXPECT_EQ(AssegnaBucature(GetParam().L, "90", "110", "150").assegnate, GetParam().accettata);
    EXPECT_EQ(pannello->Buco, GetParam().accettata);
    EXPECT_EQ(pannello->BucoB, GetParam().accettata ? 90 : 0);
    // An assertion rather than an expectation, since the text of the first box is read next.
    ASSERT_EQ(Boxes().size(), GetParam().accettata ? 0u : 1u);
    if (!GetParam().accettata) {
        EXPECT_EQ(Boxes()[0].text, "Attenzione la bucatura è esterna al pannello.");
    }
    EXPECT_EQ(CalcoloValido(), !GetParam().accettata);
}

// An opening fits when L is above 0 and L + 90 + 30 does not exceed the length: 100 + 90 + 30 =
// 220 fits a panel of 220 and not one of 219. L = 1 is the first whole centimetre accepted, and L
// = 0 is already refused.
INSTANTIATE_TEST_SUITE_P(, Bucatura,
                         ::testing::Values(CasoBucatura{220, "100", true, "JustLongEnough"},
                                           CasoBucatura{219, "100", false, "OneCmShort"},
                                           CasoBucatura{400, "1", true, "OneCmFromEndI"},
                                           CasoBucatura{400, "0", false, "AtEndI"},
                                           CasoBucatura{400, "-20", false, "BehindEndI"}),
                         PerNome());

// The sizes the piers' weights take: a width or a height of 0 or less, or a sill below the
// storey's base, is refused with a box naming it, its text box wrong, on a panel 800 cm long.
struct CasoMisura {
    const char* nome;
    const char* L;
    const char* B;
    const char* Hv;
    const char* H;
    // Tested for presence, not for its value, since 0 is a valid box index: L is 0, B is 1, Hv is
    // 2 and H is 3.
    std::optional<int> errata;  // the refused box; none when the opening is given
    const char* rifiuto = "";
};

std::ostream& operator<<(std::ostream& out, const CasoMisura& c) { return out << c.nome; }

class MisuraBucatura : public AmbienteEditing, public ::testing::WithParamInterface<CasoMisura> {};

TEST_P(MisuraBucatura, ANonPositiveWidthOrHeightOrANegativeSillIsRefused)
{
    const CasoMisura& c = GetParam();
    Nodo(0, 0);
    Nodo(800, 0);
    Piano();
    auto pannello = Pannello(1, "1", "2", true);
    const EsitoBucature esito = AssegnaBucature(c.L, c.B, c.Hv, c.H);
    EXPECT_EQ(esito.assegnate, !c.errata);
    EXPECT_EQ(esito.caselle.errata, c.errata);
    EXPECT_EQ(pannello->Buco, !c.errata);
    // A refused opening must leave the panel's fields at 0, with nothing written part way.
    EXPECT_EQ(pannello->BucoB, c.errata ? 0 : std::stoi(c.B));
    EXPECT_EQ(pannello->BucoL, c.errata ? 0 : std::stoi(c.L));
    EXPECT_EQ(CalcoloValido(), c.errata.has_value());
    if (c.errata) {
        // The refused box must not be listed among the correct ones as well.
        EXPECT_THAT(esito.caselle.corrette, ::testing::Not(::testing::Contains(*c.errata)));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, c.rifiuto);
        EXPECT_EQ(Boxes()[0].icon, platform::Icon::Exclamation);
        EXPECT_EQ(Boxes()[0].buttons, platform::ButtonSet::Ok);
    } else {
        EXPECT_TRUE(Boxes().empty());
    }
}

// WidthNegativeAtEndI is wrong in both position and width, yet expects only the box about the
// width, so the sizes have to be checked before the position. A sill of exactly 0 is accepted, as
// for a door, and that opening fits: 200 + 120 + 30 = 350 within 800.
INSTANTIATE_TEST_SUITE_P(
    , MisuraBucatura,
    ::testing::Values(
        CasoMisura{"WidthZero", "200", "0", "110", "150", 1,
                   "Impossibile assegnare una bucatura di larghezza B = 0 cm: la larghezza deve essere maggiore di 0."},
        CasoMisura{"WidthNegative", "50", "-20", "110", "150", 1,
                   "Impossibile assegnare una bucatura di larghezza B = -20 cm: la larghezza deve essere maggiore di "
                   "0."},
        CasoMisura{"WidthNegativeAtEndI", "0", "-20", "110", "150", 1,
                   "Impossibile assegnare una bucatura di larghezza B = -20 cm: la larghezza deve essere maggiore di "
                   "0."},
        CasoMisura{"HeightZero", "200", "120", "0", "0", 3,
                   "Impossibile assegnare una bucatura di altezza H = 0 cm: l'altezza deve essere maggiore di 0."},
        CasoMisura{"SillNegative", "200", "120", "-5", "210", 2,
                   "Impossibile assegnare una bucatura con il davanzale a Hv = -5 cm: l'altezza del davanzale non può "
                   "essere negativa."},
        CasoMisura{"DoorWithoutSill", "200", "120", "0", "210", std::nullopt}),
    PerNome());

TEST_F(Attributi, TheIJChangeOnlyChecksThatBothNodesExist)
{
    Nodo(0, 0);
    Nodo(400, 0);
    struct Caso {
        const char* i;
        const char* j;
        std::optional<int> errata;
    };
    // The order of the two nodes is free, so 2 and 1 pass. A key with no node, an empty text, a
    // word and a decimal number are each refused at their own box: 0 for I, 1 for J.
    const Caso casi[] = {
        {"1", "2", std::nullopt}, {"2", "1", std::nullopt}, {"3", "2", 0}, {"1", "7", 1},
        {"", "2", 0},  {"1", "due", 1}, {"1.5", "2", 0},
    };
    for (const Caso& c : casi) {
        const dialogs::EsitoCaselle esito = ControllaNodiIJ(c.i, c.j);
        EXPECT_EQ(esito.errata, c.errata) << c.i << " " << c.j;
    }
    // The check alone must neither add a node nor drop the results.
    EXPECT_EQ(globals::NodiEdificio->Count(), 2);
    EXPECT_TRUE(CalcoloValido());
}

// The opening needs 100 + 90 + 30 = 220 cm, which the 400 cm panel has and the 150 cm one has not.
// The long panel is added first, so writing to each panel as it is checked could leave it with an
// opening; every panel has to pass before one is changed.
TEST_F(Attributi, OneOpeningThatDoesNotFitChangesNoPanel)
{
    Nodo(0, 0);
    Nodo(400, 0);
    Nodo(550, 0);
    Piano();
    auto lungo = Pannello(1, "1", "2", true);
    auto corto = Pannello(1, "2", "3", true);
    EXPECT_FALSE(AssegnaBucature("100", "90", "110", "150").assegnate);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Attenzione la bucatura è esterna al pannello.");
    EXPECT_FALSE(lungo->Buco);
    EXPECT_FALSE(corto->Buco);
}

struct CasoDisassamento {
    float x1, y1, x2, y2;
    int16_t dXi, dYi;
    const char* nome = "";
};

class Disassamento : public AmbienteEditing, public ::testing::WithParamInterface<CasoDisassamento> {};

// The panel keeps the typed offset in dX, while the i and j fields hold its plan components, equal
// at both ends so that the panel moves parallel to itself.
TEST_P(Disassamento, BothEndsTakeThePlanOffset)
{
    const CasoDisassamento& c = GetParam();
    Nodo(c.x1, c.y1);
    Nodo(c.x2, c.y2);
    Piano();
    auto pannello = Pannello(1, "1", "2", true);
    EXPECT_TRUE(ApplicaDisassamenti("20").Valide());
    EXPECT_EQ(pannello->dX, 20);
    EXPECT_EQ(pannello->dXi, c.dXi);
    EXPECT_EQ(pannello->dXj, c.dXi);
    EXPECT_EQ(pannello->dYi, c.dYi);
    EXPECT_EQ(pannello->dYj, c.dYi);
    EXPECT_FALSE(CalcoloValido());
    // The proposed value is read back from what was just applied; with no panel in the model it is
    // 0, as the next test shows.
    EXPECT_EQ(DisassamentoProposto(), "20");
}

// An offset of 20 gives -20 on Y for a panel along X, whichever end comes first, and -20 on X for
// a panel along Y.
INSTANTIATE_TEST_SUITE_P(, Disassamento,
                         ::testing::Values(CasoDisassamento{0, 0, 300, 0, 0, -20, "AlongX"},
                                           CasoDisassamento{300, 0, 0, 0, 0, -20, "AlongMinusX"},
                                           CasoDisassamento{0, 0, 0, 300, -20, 0, "AlongY"}),
                         PerNome());

TEST_F(Attributi, AWrongOffsetChangesNothing)
{
    EXPECT_EQ(DisassamentoProposto(), "0");
    EXPECT_EQ(ApplicaDisassamenti("").errata, 0);
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(Attributi, ThicknessBelowOneCentimetreIsRefused)
{
    globals::SpessoreAttivo = 25;
    EXPECT_EQ(ImpostaSpessoreAttivo("0.5").errata, 0);
    EXPECT_EQ(ImpostaSpessoreAttivo("").errata, 0);
    EXPECT_EQ(globals::SpessoreAttivo, 25);
    EXPECT_TRUE(ImpostaSpessoreAttivo("30.5").Valide());
    EXPECT_EQ(globals::SpessoreAttivo, 30);
    ImpostaSpessoreAttivo("31.5");
    EXPECT_EQ(globals::SpessoreAttivo, 32);
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(Attributi, FoundationBoxesMustBeAtLeastOne)
{
    // With both boxes wrong the first is the one reported.
    EXPECT_EQ(ImpostaFondazione("0", "0").errata, 0);
    EXPECT_EQ(ImpostaFondazione("1", "0").errata, 1);
    EXPECT_TRUE(ImpostaFondazione("1", "100").Valide());
    EXPECT_EQ(globals::LarghezzaMagrone, 100);
    EXPECT_EQ(globals::WinklerAttivo, 1);
}

// Typed with more digits than the project's main file keeps, they are what a new opening reads.
TEST_F(Attributi, FoundationValuesAreKeptAsTheSavedProjectGivesThemBack)
{
    ASSERT_TRUE(ImpostaFondazione("12.34567891", "60.12345678").Valide());
    // Read before saving, because opening the project sets these globals again. The comparison is
    // exact, so the values must already be reduced to the digits the file keeps when they are
    // typed, not only when they are saved.
    const float winkler = globals::WinklerAttivo;
    const float magrone = globals::LarghezzaMagrone;
    ASSERT_TRUE(Salva(Percorso()));
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::WinklerAttivo, winkler);
    EXPECT_EQ(globals::LarghezzaMagrone, magrone);
}

}  // namespace
}  // namespace editing
