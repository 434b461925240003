// The status bar's panels and the two toolbar lists.
#include "ambiente.h"

#include "calculation/invalidacalcolo.h"
#include "mainwindow/barrastato.h"
#include "model/gestione.h"
#include "model/materiali.h"
#include "model/quote.h"

using namespace steelgenerale;

namespace {

// Checks the texts written to the status bar and the contents of the toolbar lists against a small
// model of three storeys and two materials. The tests set the active values in globals, call the
// refresh or choice functions, then read the panels back from the scripted platform. Setting a
// global alone writes no panel, so the call has to come after the values are in place. Calculation
// state comes from a .cal file beside the open project's path.
class BarraStato : public Ambiente {
protected:
    BarraStato()
    {
        // The order of insertion gives the storey numbers the tests expect: 300 is n°1, 600 is
        // n°2, 900 is n°3.
        for (int16_t quota : {300, 600, 900})
            globals::QuoteEdificio->Add(quota, "", true, 255, "", 0, 0.0f);
        for (const char* descr : {"Mattoni pieni", "Blocchi forati"})
            globals::MaterialiEdificio->Add(descr, "", "", "", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, "", "", "");
    }
    // The fallback text tells a panel that was never written from one written with an empty text.
    std::string Pannello(int n) const { return piattaforma.statusBar.Text(n).value_or("<mai scritto>"); }
};

}  // namespace

TEST_F(BarraStato, ActiveStoreyMaterialAndThickness)
{
    globals::QuotaAttiva = 2;
    globals::MaterialeAttivo = "Mattoni pieni";
    globals::SpessoreAttivo = 30;
    AggiornaBarraStato();
    EXPECT_EQ(Pannello(1), "Quota n°2 (600 cm)");
    EXPECT_EQ(Pannello(2), "Mattoni pieni");
    EXPECT_EQ(Pannello(3), "Spessore attivo=30 cm");
    EXPECT_EQ(Pannello(4), "<mai scritto>");  // no project path: panel 4 keeps its text
}

TEST_F(BarraStato, NothingActiveAndStoreyThatNoLongerExists)
{
    // With three storeys the valid numbers are 1 to 3: 0 means none, 4 is just past the last and
    // -1 lies below the range.
    for (int16_t attiva : {0, 4, -1}) {
        globals::QuotaAttiva = attiva;
        AggiornaBarraStato();
        EXPECT_EQ(Pannello(1), "Nessuna Quota attiva") << attiva;
    }
    // Material and thickness are still empty and 0 from the base fixture's constructor.
    EXPECT_EQ(Pannello(2), "Nessun materiale Attivo");
    EXPECT_EQ(Pannello(3), "Nessuno Spessore attivo");
}

TEST_F(BarraStato, CalculationStateFromTheMarkerInBothPanels)
{
    // Only the path matters here: casa.mur is never created.
    globals::FileAperto = (Cartella() / "casa.mur").string();
    AggiornaBarraStato();
    EXPECT_EQ(Pannello(4), "Calcolo non eseguito");
    EXPECT_EQ(Pannello(6), "Calcolo FEM non eseguito");
    Tocca(Cartella() / "casa.cal");
    AggiornaBarraStato();
    EXPECT_EQ(Pannello(4), "Calcolo eseguito");
    EXPECT_EQ(Pannello(6), "Calcolo FEM eseguito");
    // casa.cal is still on disk, so the return to "non eseguito" comes from the empty path alone.
    // ScriviStatoCalcolo is called directly because AggiornaBarraStato leaves panel 4 as it is
    // without a path.
    globals::FileAperto.clear();
    ScriviStatoCalcolo();
    EXPECT_EQ(Pannello(4), "Calcolo non eseguito");
    EXPECT_EQ(Pannello(6), "Calcolo FEM non eseguito");
}

// An edit after a calculation: neither panel goes on saying the calculation is done.
TEST_F(BarraStato, AfterAnInvalidationBothPanelsSayNotDone)
{
    globals::FileAperto = (Cartella() / "casa.mur").string();
    Tocca(Cartella() / "casa.cal");
    AggiornaBarraStato();
    ASSERT_EQ(Pannello(4), "Calcolo eseguito");
    // No refresh follows: the invalidation itself must delete the marker and rewrite both panels.
    cad::InvalidaCalcolo();
    EXPECT_FALSE(std::filesystem::exists(Cartella() / "casa.cal"));
    EXPECT_EQ(Pannello(4), "Calcolo non eseguito");
    // This wording differs from the "Calcolo FEM non eseguito" of a refresh, and the comparison is
    // exact.
    EXPECT_EQ(Pannello(6), "Calcolo Non Eseguito");
}

TEST_F(BarraStato, ListsShowStoreysAndMaterialsWithTheActiveOnesSelected)
{
    globals::QuotaAttiva = 2;
    globals::MaterialeAttivo = "Blocchi forati";
    auto liste = ContenutoListeBarra();
    EXPECT_EQ(liste.Quote, (std::vector<std::string>{"Quota n°1 (300 cm)", "Quota n°2 (600 cm)", "Quota n°3 (900 cm)"}));
    EXPECT_EQ(liste.QuotaSelezionata, 1);
    EXPECT_EQ(liste.Materiali, (std::vector<std::string>{"Mattoni pieni", "Blocchi forati"}));
    EXPECT_EQ(liste.MaterialeSelezionato, 1);

    globals::QuotaAttiva = 0;
    globals::MaterialeAttivo = "Pietra";  // not in the list: no selection
    liste = ContenutoListeBarra();
    EXPECT_FALSE(liste.QuotaSelezionata);
    EXPECT_FALSE(liste.MaterialeSelezionato);
}

TEST_F(BarraStato, ChoosingInTheListsSetsTheActiveValuesAndMarksTheProjectChanged)
{
    // The argument is the storey number, not the list line, and panel 1 follows without a separate
    // refresh.
    ScegliQuota(3);
    EXPECT_EQ(globals::QuotaAttiva, 3);
    EXPECT_EQ(Pannello(1), "Quota n°3 (900 cm)");
    EXPECT_TRUE(globals::StatoModello->Variato);
    ScegliQuota(0);  // no line selected
    EXPECT_EQ(globals::QuotaAttiva, 0);
    ScegliMateriale("Blocchi forati");
    EXPECT_EQ(globals::MaterialeAttivo, "Blocchi forati");
    EXPECT_EQ(Pannello(2), "Blocchi forati");
}
