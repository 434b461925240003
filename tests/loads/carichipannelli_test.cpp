// Editing and resetting the loads of the selected panels, and the list of loaded panels.
#include "ambientecarichi.h"

#include "loads/carichipannelli.h"
#include "model/caricoaste.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "model/pannelli.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Two base loads for each test: solaio, a floor load (type 3) with key 1 and case 1 (B), and
// vento, of type 2, with key 2 and case 5 (F). On a panel, where cases count from 1, they belong
// in cases 2 and 6.
class CarichiPannelli : public AmbienteCarichi {
protected:
    void SetUp() override
    {
        // The base class prepares first; Set and Carico then add to the model it leaves.
        AmbienteCarichi::SetUp();
        const int16_t s = Set("s");
        solaio = Carico("solaio", 3, -200, 5, s, 1);
        vento = Carico("vento", 2, 0.006f, 0, s, 5);
    }
    int16_t solaio = 0;
    int16_t vento = 0;
};

TEST_F(CarichiPannelli, RowsFollowTheCasesAndShowWidthsOfFloorLoadsOnly)
{
    // After the panel come the case, the key of the load, its sign and its width.
    Applica(Pannello(1), 2, solaio, -1, 250);
    Applica(Pannello(1), 6, vento, 0, 1);
    Applica(Pannello(1), 2, solaio, 0, 0);
    Applica(Pannello(1), 1, 42, 1, 1);  // its base load is gone
    Pannello(1).Sel = true;
    const auto righe = carichi::RighePannelliSelezionati();
    // Rows go by case and, within a case, by order of application: 42 from case 1, the two floor
    // loads of case 2, then vento from case 6, although 42 was applied last.
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0].descr, carichi::CaricoBaseInesistente);
    EXPECT_EQ(righe[0].chiave, 42);
    EXPECT_EQ(righe[1].segno, "Negativa");
    EXPECT_EQ(righe[1].larghezza, "250");
    EXPECT_TRUE(carichi::LarghezzaModificabile(righe[1]));
    EXPECT_EQ(righe[2].larghezza, "0") << "a floor load of width 0 shows it, to be corrected";
    EXPECT_TRUE(carichi::LarghezzaModificabile(righe[2]));
    EXPECT_EQ(righe[3].descr, "vento");
    // vento was stored with a width of 1, but for a type other than floor the cell stays blank.
    EXPECT_EQ(righe[3].larghezza, "");
}

TEST_F(CarichiPannelli, ChiudiRebuildsTheListsAndKeepsLoadsWithoutBaseInTheirCase)
{
    Applica(Pannello(2), 2, solaio, -1, 250);
    // Applied in case 4 on purpose, which is not vento's own case.
    Applica(Pannello(2), 4, vento);
    Applica(Pannello(2), 3, 42, 1, 1);
    Pannello(2).Sel = true;
    auto righe = carichi::RighePannelliSelezionati();
    righe[0].larghezza = "300";
    righe[0].segno = "Positiva";
    globals::CarichiBase->Item(2)->CasoCarico = 6;  // vento moved to case G since it was applied
    // An empty result means that everything was written; otherwise it is the index of the row at
    // fault.
    EXPECT_FALSE(carichi::ScriviCarichiPannelli(righe));
    EXPECT_TRUE(Applicati(Pannello(2), 4).empty());
    // The case is taken afresh from the base load: 6 there is 7 on the panel. Key 42 has no base
    // load to ask, so it stays in the case where it was.
    EXPECT_THAT(Applicati(Pannello(2), 7), ElementsAre("2"));
    EXPECT_THAT(Applicati(Pannello(2), 3), ElementsAre("42"));
    const auto& a = *Pannello(2).Carico(2)->Item(1);
    EXPECT_EQ(a.IncidenzaSolaio, "300");
    EXPECT_EQ(a.Ecc, "1");
    // The row shows no width for vento, yet the load written back must still carry 1.
    EXPECT_EQ(Pannello(2).Carico(7)->Item(1)->IncidenzaSolaio, "1");
}

TEST_F(CarichiPannelli, BadWidthLosesNoLoad)
{
    Applica(Pannello(2), 2, solaio, -1, 250);
    Applica(Pannello(2), 6, vento);
    Pannello(2).Sel = true;
    auto righe = carichi::RighePannelliSelezionati();
    righe[0].larghezza = "1.2.3";
    EXPECT_EQ(carichi::ScriviCarichiPannelli(righe), std::optional<int32_t>(0));
    // All widths have to be checked before the first list is emptied; checking while rebuilding
    // would lose both loads here.
    EXPECT_THAT(Applicati(Pannello(2), 2), ElementsAre("1"));
    EXPECT_THAT(Applicati(Pannello(2), 6), ElementsAre("2"));
}

// "Chiudi" writes back no floor width the assigning window refuses, nor loses a load for it.
TEST_F(CarichiPannelli, FloorWidthNotAboveZeroLosesNoLoad)
{
    for (const char* larghezza : {"0", "-250"}) {
        SCOPED_TRACE(larghezza);
        Applica(Pannello(2), 2, solaio, -1, 250);
        Pannello(2).Sel = true;
        auto righe = carichi::RighePannelliSelezionati();
        righe[0].larghezza = larghezza;
        EXPECT_EQ(carichi::ScriviCarichiPannelli(righe), std::optional<int32_t>(0));
        // ASSERT, because the next line takes the first item of this list.
        ASSERT_THAT(Applicati(Pannello(2), 2), ElementsAre(std::to_string(solaio)));
        EXPECT_EQ(Pannello(2).Carico(2)->Item(1)->IncidenzaSolaio, "250");
        // Emptied so that the second width starts again from one load.
        Pannello(2).Carico(2)->Clear();
    }
}

TEST_F(CarichiPannelli, ListShowsEveryLoadAndCountsEachPanelOnce)
{
    Applica(Pannello(1), 1, solaio);
    Applica(Pannello(1), 1, solaio);
    Applica(Pannello(1), 3, vento, -1, 40);
    Applica(Pannello(4), 8, 42);
    const auto lista = carichi::ListaCarichiPannelli();
    ASSERT_EQ(lista.righe.size(), 4u);
    // Four rows but two panels: panel 1 holds three of them, panel 4 one.
    EXPECT_EQ(lista.pannelli, 2);
    EXPECT_EQ(carichi::TestoConteggio(lista.pannelli), "I Pannelli caricati all'interno della struttura sono: 2");
    EXPECT_EQ(lista.righe[0].caso, "A");
    EXPECT_EQ(lista.righe[2].caso, "C");
    EXPECT_EQ(lista.righe[2].descr, "vento");
    EXPECT_THAT(lista.righe[0].p, ElementsAre("-200", "0", "-200", "1", "5"));
    EXPECT_EQ(lista.righe[3].descr, carichi::CaricoBaseInesistente);
    EXPECT_EQ(lista.righe[3].caso, "H");

    Pannello(2).Sel = true;
    // Adds to the selection without clearing it: panel 2 is not in the list and stays selected.
    carichi::SelezionaPannelliElencati(lista);
    EXPECT_TRUE(Pannello(1).Sel);
    EXPECT_TRUE(Pannello(2).Sel);
    EXPECT_FALSE(Pannello(3).Sel);
    EXPECT_TRUE(Pannello(4).Sel);
}

}  // namespace
