#include "ambienteediting.h"
#include "editing/attributipannelli.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "nomicasi.h"

#include <optional>

namespace editing {
namespace {

using Attributi = AmbienteEditing;

struct CasoBucatura {
    float lunghezza;
    const char* L;  // distance from end I of an opening 90 cm wide
    bool accettata;
    const char* nome = "";
};

class Bucatura : public AmbienteEditing, public ::testing::WithParamInterface<CasoBucatura> {};

TEST_P(Bucatura, TheOpeningMustStartBeyondEndIAndStay30cmClearOfEndJ)
{
    Nodo(0, 0);
    Nodo(GetParam().lunghezza, 0);
    Piano();
    auto pannello = Pannello(1, "1", "2", true);
    EXPECT_EQ(AssegnaBucature(GetParam().L, "90", "110", "150").assegnate, GetParam().accettata);
    EXPECT_EQ(pannello->Buco, GetParam().accettata);
    EXPECT_EQ(pannello->BucoB, GetParam().accettata ? 90 : 0);
    ASSERT_EQ(Boxes().size(), GetParam().accettata ? 0u : 1u);
    if (!GetParam().accettata)
        EXPECT_EQ(Boxes()[0].text, "Attenzione la bucatura è esterna al pannello.");
    EXPECT_EQ(CalcoloValido(), !GetParam().accettata);
}

INSTANTIATE_TEST_SUITE_P(, Bucatura,
                         ::testing::Values(CasoBucatura{220, "100", true, "JustLongEnough"},
                                           CasoBucatura{219, "100", false, "OneCmShort"},
                                           CasoBucatura{400, "1", true, "OneCmFromEndI"},
                                           CasoBucatura{400, "0", false, "AtEndI"},
                                           CasoBucatura{400, "-20", false, "BehindEndI"}),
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
    const Caso casi[] = {
        {"1", "2", std::nullopt}, {"2", "1", std::nullopt}, {"3", "2", 0}, {"1", "7", 1},
        {"", "2", 0},  {"1", "due", 1}, {"1.5", "2", 0},
    };
    for (const Caso& c : casi) {
        const dialogs::EsitoCaselle esito = ControllaNodiIJ(c.i, c.j);
        EXPECT_EQ(esito.errata, c.errata) << c.i << " " << c.j;
    }
    EXPECT_EQ(globals::NodiEdificio->Count(), 2);
    EXPECT_TRUE(CalcoloValido());
}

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
    EXPECT_EQ(DisassamentoProposto(), "20");
}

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
    EXPECT_EQ(ImpostaFondazione("0", "0").errata, 0);
    EXPECT_EQ(ImpostaFondazione("1", "0").errata, 1);
    EXPECT_TRUE(ImpostaFondazione("1", "100").Valide());
    EXPECT_EQ(globals::LarghezzaMagrone, 100);
    EXPECT_EQ(globals::WinklerAttivo, 1);
}

}  // namespace
}  // namespace editing
