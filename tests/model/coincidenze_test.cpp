#include "model/coincidenze.h"
#include "model/modelerror.h"
#include "model/nodi.h"
#include "model/quote.h"

#include "freshmodel.h"
#include "nomicasi.h"

namespace {

struct Punto {
    float x, y, z;
    bool coincide;
    const char* nome = "";
};

class NodoCoincidente : public FreshModel, public testing::WithParamInterface<Punto> {
protected:
    void SetUp() override
    {
        FreshModel::SetUp();
        globals::DistanzaMinimaNodi = 10;
        globals::NodiEdificio->Add(500, 500, 0, true, false, "", 0);
        globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    }
};

TEST_P(NodoCoincidente, OpenCubeOfHalfWidthD)
{
    const Punto& p = GetParam();
    EXPECT_EQ(cad::CercaNodoCoincidente(p.x, p.y, p.z), p.coincide ? 2 : 0)
        << p.x << ", " << p.y << ", " << p.z;
}

INSTANTIATE_TEST_SUITE_P(DieciCentimetri, NodoCoincidente,
                         testing::Values(Punto{9.9f, 0, 0, true, "InsideAlongX"},
                                         Punto{-9.9f, 0, 0, true, "InsideAlongMinusX"},
                                         Punto{5, 9, -9, true, "InsideOffAxis"},
                                         Punto{10, 0, 0, false, "OnTheFaceX"},
                                         Punto{-10, 0, 0, false, "OnTheFaceMinusX"},
                                         Punto{0, 0, 10, false, "OnTheFaceZ"},
                                         Punto{9.9f, 9.9f, 9.9f, true, "InsideNearTheCorner"},
                                         Punto{0, 10, 0, false, "OnTheFaceY"}),
                         PerNome());

TEST_F(FreshModel, WithDistanceZeroNoNodeEverCoincides)
{
    globals::DistanzaMinimaNodi = 0;
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    EXPECT_EQ(cad::CercaNodoCoincidente(0, 0, 0), 0);
}

TEST_F(FreshModel, TheEarlierOfTwoCoincidingNodesIsFound)
{
    globals::DistanzaMinimaNodi = 10;
    globals::NodiEdificio->Add(3, 0, 0, true, false, "", 0);
    globals::NodiEdificio->Add(-3, 0, 0, true, false, "", 0);
    EXPECT_EQ(cad::CercaNodoCoincidente(0, 0, 0), 1);
    globals::NodiEdificio->Remove(1);
    EXPECT_EQ(cad::CercaNodoCoincidente(0, 0, 0), 1);  // a position, not the key "2"
}

TEST_F(FreshModel, APanelIsFoundInEitherDirectionOnItsOwnStoreyOnly)
{
    auto& quote = *globals::QuoteEdificio;
    quote.Add(300, "SI", true, 0, "20", 20, 0);
    quote.Add(600, "SI", true, 0, "20", 20, 0);
    auto& muri = *quote.Item(2)->Muro;
    muri.Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    muri.Add("4", "7", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "7", "4"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "4", "7"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, "4", "7"), 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "04", "7"), 0);
    EXPECT_THROW(cad::CercaPannelloCoincidente(3, "4", "7"), ModelError);
}

// Nodes 3 and 4 stand where 1 and 2 stand, under other keys; node 5 half a centimetre off 2.
TEST_F(FreshModel, APanelBetweenOtherNodesAtTheSamePlacesIsFound)
{
    auto& nodi = *globals::NodiEdificio;
    nodi.Add(0, 0, 0, true, false, "", 0);
    nodi.Add(400, 0, 0, true, false, "", 0);
    nodi.Add(0, 0, 0, true, false, "", 0);
    nodi.Add(400, 0, 300, true, false, "", 0);
    nodi.Add(400, 0.5f, 0, true, false, "", 0);
    auto& quote = *globals::QuoteEdificio;
    quote.Add(300, "SI", true, 0, "20", 20, 0);
    quote.Add(600, "SI", true, 0, "20", 20, 0);
    quote.Item(2)->Muro->Add("4", "5", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    quote.Item(2)->Muro->Add("1", "2", 30, "", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "3", "2"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "2", "3"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "4", "3"), 2);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "3", "5"), 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(1, "4", "3"), 0);
    EXPECT_EQ(cad::CercaPannelloCoincidente(2, "3", "9"), 0);
}

TEST_F(FreshModel, ASpanIsItsTwoPlacesInPlanTheLesserFirst)
{
    auto& nodi = *globals::NodiEdificio;
    nodi.Add(400, -20, 300, true, false, "", 0);
    nodi.Add(0, 10, 0, true, false, "", 0);
    nodi.Add(-0.0f, 10, 600, true, false, "", 0);
    const cad::TrattoInPianta tratto{{0, 10}, {400, -20}};
    EXPECT_EQ(cad::Tratto("1", "2"), tratto);
    EXPECT_EQ(cad::Tratto("2", "1"), tratto);
    EXPECT_EQ(cad::Tratto("3", "1"), tratto);
    const auto stessoPunto = cad::Tratto("2", "3");
    ASSERT_TRUE(stessoPunto);
    EXPECT_EQ(stessoPunto->first, stessoPunto->second);
    EXPECT_EQ(cad::Tratto("1", "9"), std::nullopt);
}

}  // namespace
