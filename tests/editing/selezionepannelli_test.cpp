/*
 * Checks that panels are selected through a criterion and its listed entries, through their key,
 * or through their row in the panel list. The fixture builds one small model, and the tests read
 * the result back from the Sel flags with Selezionati. Keys follow the order of creation: panels 1
 * and 2 on the level at 300, panel 3 on the one at 600.
 */
#include "ambienteediting.h"
#include "editing/selezionepannelli.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"

namespace editing {
namespace {

class Selezione : public AmbienteEditing {
protected:
    void SetUp() override
    {
        AmbienteEditing::SetUp();
        TreNodiDuePiani();
        // Only this panel gets thickness 40; the others keep 30, so the thickness criterion has
        // two entries to offer.
        Pannello(1, "1", "2")->spessore = 40;
        Pannello(1, "2", "3");
        Pannello(2, "1", "2")->mat = "Tufo";
    }

    static std::vector<std::string> Selezionati()
    {
        std::vector<std::string> chiavi;
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro)
                if (pannello->Sel)
                    chiavi.push_back(pannello->IDCHIAVE);
        return chiavi;
    }
};

struct CasoSelezione {
    CriterioSelezione criterio;
    std::vector<std::string> voci;
    std::string scelta;
    std::vector<std::string> selezionati;
    const char* nome = "";
};

class PerCriterio : public Selezione, public ::testing::WithParamInterface<CasoSelezione> {};

TEST_P(PerCriterio, TheChosenEntriesSelectTheirPanelsAndDeselectThemAgain)
{
    const CasoSelezione& c = GetParam();
    EXPECT_EQ(VociSelezione(c.criterio), c.voci);
    ApplicaSelezione(c.criterio, {c.scelta}, true);
    EXPECT_EQ(Selezionati(), c.selezionati);
    // Selecting must have left the calculation valid too: the check below covers both calls.
    ApplicaSelezione(c.criterio, {c.scelta}, false);
    EXPECT_TRUE(Selezionati().empty());
    EXPECT_TRUE(CalcoloValido());
}

INSTANTIATE_TEST_SUITE_P(
    , PerCriterio,
    ::testing::Values(CasoSelezione{CriterioSelezione::Quota, {"300", "600"}, "300", {"1", "2"}, "ByLevel"},
                      CasoSelezione{CriterioSelezione::Spessore, {"40", "30"}, "30", {"2", "3"}, "ByThickness"}),
    PerNome());

TEST_F(Selezione, ByKeyTheTextMustMatchExactly)
{
    // Keys are compared as text, so "03" does not find panel 3.
    EXPECT_FALSE(SelezionaPannelloPerChiave("03"));
    EXPECT_TRUE(SelezionaPannelloPerChiave("3"));
    EXPECT_EQ(Selezionati(), std::vector<std::string>{"3"});
}

TEST_F(Selezione, ThePanelListHasARowPerPanelAndSelectsItsRow)
{
    const auto righe = RigheListaMuri();
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[2], (std::vector<std::string>{"2", "600", "3", "1", "2", "30", "Tufo", "300", "0"}));
    // Rows count from zero: row 1 is panel 2.
    SelezionaRigaListaMuri(1);
    EXPECT_EQ(Selezionati(), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace editing
