// Applying base loads to the selected panels, the load tree, and the panels carrying a load.
#include "ambientecarichi.h"

#include "loads/assegnazione.h"
#include "model/caricoaste.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/pannelli.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class Assegnazione : public AmbienteCarichi {};

TEST_F(Assegnazione, FloorLoadWithNegativeSignReachesEverySelectedPanel)
{
    const int16_t chiave = Carico("solaio", 3, -200, 5, Set("s"), 1);
    Pannello(1).Sel = true;
    Pannello(4).Sel = true;
    ScriviMarcatore();
    const Ccarico& carico = *carichi::CaricoBase(chiave);
    EXPECT_TRUE(carichi::ChiedeSegno(carico));
    EXPECT_EQ(carichi::AssegnaCarico(carico, -1, 250), 2);
    for (int i : {1, 4}) {
        const auto& lista = *Pannello(i).Carico(2);
        ASSERT_EQ(lista.Count(), 1);
        const auto& a = *lista.Item(1);
        EXPECT_EQ(a.TipoCarico, "1");
        EXPECT_EQ(a.Ecc, "-1");
        EXPECT_EQ(a.IncidenzaSolaio, "250");
        EXPECT_EQ(a.N, "0");
        EXPECT_EQ(a.M, "0");
        EXPECT_EQ(a.QOrtog, "0");
    }
    EXPECT_TRUE(Applicati(Pannello(2), 2).empty());
    EXPECT_FALSE(Marcatore());
    EXPECT_EQ(globals::SegnoEccSolaio, -1);
}

TEST_F(Assegnazione, OtherTypesTakeWidthOneAndAssigningTwiceAppendsTwice)
{
    const int16_t chiave = Carico("ripartito", 0, -7, 0, Set("s"), 0);
    Pannello(2).Sel = true;
    const Ccarico& carico = *carichi::CaricoBase(chiave);
    EXPECT_FALSE(carichi::ChiedeSegno(carico));
    carichi::AssegnaCarico(carico, 0, 250);
    carichi::AssegnaCarico(carico, 0, 250);
    ASSERT_EQ(Pannello(2).Carico(1)->Count(), 2);
    EXPECT_EQ(Pannello(2).Carico(1)->Item(2)->IncidenzaSolaio, "1");
    EXPECT_EQ(Pannello(2).Carico(1)->Item(2)->Ecc, "0");
}

TEST_F(Assegnazione, CaseOutsideAToHAppendsNothingButInvalidates)
{
    const int16_t chiave = Carico("strano", 0, -7, 0, Set("s"), 9);
    Pannello(1).Sel = true;
    ScriviMarcatore();
    EXPECT_EQ(carichi::AssegnaCarico(*carichi::CaricoBase(chiave), 0, 1), 0);
    EXPECT_FALSE(Marcatore());
}

TEST_F(Assegnazione, WidthMustBeAPositiveNumberWithAPoint)
{
    struct Caso {
        const char* testo;
        std::optional<float> atteso;
    };
    for (const auto& c : {Caso{"250", 250.f}, Caso{" 12.5 ", 12.5f}, Caso{"12,5", {}}, Caso{"0", {}},
                          Caso{"-3", {}}, Caso{"", {}}, Caso{"1e40", {}}})
        EXPECT_EQ(carichi::LeggiLarghezza(c.testo), c.atteso) << c.testo;
}

TEST_F(Assegnazione, TreeGroupsLoadsUnderTheirSetsByPosition)
{
    const int16_t s1 = Set("primo");
    const int16_t s2 = Set("secondo");
    Set("vuoto");
    Carico("a", 0, -7, 0, s1, 0);
    Carico("b", 0, -7, 0, s1, 0);
    Carico("c", 0, -7, 0, s2, 0);
    Carico("orfano", 0, -7, 0, 9, 0);
    const auto albero = carichi::AlberoCarichi();
    ASSERT_EQ(albero.size(), 3u);
    ASSERT_EQ(albero[1].carichi.size(), 1u);
    EXPECT_EQ(albero[1].posizione, 2);
    EXPECT_EQ(albero[1].carichi[0].posizione, 3);
    EXPECT_EQ(albero[1].carichi[0].chiave, 3);
    EXPECT_EQ(albero[0].carichi.size(), 2u);
    EXPECT_TRUE(albero[2].carichi.empty());
}

TEST_F(Assegnazione, ShowingALoadSelectsExactlyItsPanels)
{
    const int16_t s = Set("s");
    const int16_t a = Carico("a", 0, -7, 0, s, 0);
    const int16_t b = Carico("b", 0, -7, 0, s, 0);
    Applica(Pannello(1), 1, a);
    Applica(Pannello(1), 3, a);
    Applica(Pannello(3), 1, b);
    Pannello(2).Sel = true;
    EXPECT_EQ(carichi::SelezionaPannelliCaricati(a), 1);
    EXPECT_TRUE(Pannello(1).Sel);
    EXPECT_FALSE(Pannello(2).Sel);
    EXPECT_EQ(carichi::SelezionaPannelliCaricati(b), 1);
    EXPECT_FALSE(Pannello(1).Sel);
    EXPECT_TRUE(Pannello(3).Sel);
    EXPECT_EQ(carichi::SelezionaPannelliCaricati(0), 0);
}

}  // namespace
