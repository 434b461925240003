// The dispatcher's rules and the designer records of the menus and toolbars.
#include "mainwindow/barrecomandi.h"
#include "mainwindow/dispatcher.h"
#include "mainwindow/idcomandi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace idcomandi;

// The trace keeps handler and repaint in one list, so it shows their order as well as their
// number. Two commands give three entries: the handler and its repaint for the first, a repaint
// alone for the second.
TEST(Dispatcher, RepaintsAfterEveryCommandAlsoWithoutHandler)
{
    std::vector<std::string> traccia;
    Dispatcher d([&] { traccia.push_back("ridisegna"); });
    d.Registra(ID_FILE_NEW, [&] { traccia.push_back("nuovo"); });
    d.Esegui(ID_FILE_NEW);
    d.Esegui(ID_STANDARD_HELP);  // no handler: only the repaint
    EXPECT_EQ(traccia, (std::vector<std::string>{"nuovo", "ridisegna", "ridisegna"}));
}

// SaltaRidisegno is called from inside the handler, while Esegui is running, and cancels the
// repaint due after it. The count stays at 0, then reaches 1 with the next command, so the request
// does not carry over.
TEST(Dispatcher, HandlerThatRedrewItselfSkipsOnlyItsOwnRepaint)
{
    int ridisegni = 0;
    Dispatcher d([&] { ++ridisegni; });
    d.Registra(ID_VISUALIZZA_VEDIIJ, [&] { d.SaltaRidisegno(); });
    d.Esegui(ID_VISUALIZZA_VEDIIJ);
    EXPECT_EQ(ridisegni, 0);
    d.Esegui(ID_VISUALIZZA_VISTASOLIDA);
    EXPECT_EQ(ridisegni, 1);
}

// A second registration throws instead of replacing the first handler, so an identifier wired
// twice shows itself at once.
TEST(Dispatcher, OneHandlerPerIdentifier)
{
    Dispatcher d([] {});
    d.Registra(ID_FILE_SAVE, [] {});
    EXPECT_THROW(d.Registra(ID_FILE_SAVE, [] {}), std::logic_error);
}

namespace {

// Keeps the order of the controls, since the tests compare whole sequences and not just
// membership.
std::vector<int32_t> Ids(const barrecomandi::Barra& barra)
{
    std::vector<int32_t> ids;
    for (const auto& c : barra.Controlli)
        ids.push_back(c.Id);
    return ids;
}

// The title must match exactly, capitals included: the toolbar is "Dati di Calcolo", the menu
// "Dati di calcolo". The result of the search is dereferenced unchecked, so the title must exist,
// and the reference is good only as long as the vector is.
const barrecomandi::Barra& Barra(const std::vector<barrecomandi::Barra>& barre, const std::string& titolo)
{
    return *std::find_if(barre.begin(), barre.end(), [&](const auto& b) { return b.Titolo == titolo; });
}

}  // namespace

// Compares the captions as stored; the ampersand in "&File" marks the letter that opens the menu
// from the keyboard.
TEST(BarreComandi, MenuBarInOrder)
{
    std::vector<std::string> titoli;
    for (const auto& m : barrecomandi::Menu())
        titoli.push_back(m.Titolo);
    EXPECT_EQ(titoli, (std::vector<std::string>{"&File", "Dati di calcolo", "Nodi", "Pannelli", "Carichi",
                                                "Elaborazione", "Risultati", "Selezione", "Visualizza", "?"}));
}

TEST(BarreComandi, FileMenuWithSeparatorsTooltipsAndDescriptions)
{
    const auto& file = barrecomandi::Menu().front();
    EXPECT_EQ(Ids(file), (std::vector<int32_t>{57600, 57601, 1020, 57603, 57604, 1022, 57665}));
    std::vector<bool> gruppi;
    for (const auto& c : file.Controlli)
        gruppi.push_back(c.InizioGruppo);
    // A separator is a flag on the control that follows it. Here the flags fall on the fourth,
    // sixth and seventh commands: 57603, 1022 and 57665.
    EXPECT_EQ(gruppi, (std::vector<bool>{false, false, false, true, false, true, true}));
    EXPECT_EQ(file.Controlli[0].TooltipMostrato(), "New");
    EXPECT_EQ(file.Controlli[0].Description, "Crea un nuovo progetto");
    // The icon number is separate from the command's own: this control is command 1020 and shows
    // icon 57607.
    EXPECT_EQ(file.Controlli[2].IconaMostrata(), 57607);
    EXPECT_EQ(file.Controlli[5].TooltipMostrato(), "Salva Immagine BMP");
}

TEST(BarreComandi, NineToolbarsWithTheirOwnCaptions)
{
    const auto& barre = barrecomandi::BarreStrumenti();
    ASSERT_EQ(barre.size(), 9u);
    EXPECT_EQ(barre.front().Titolo, "Standard");
    EXPECT_EQ(barre.back().Titolo, "Risultati");
    // The same title names a toolbar and a menu, and the first command is captioned differently in
    // each. The blank that ends the menu's caption is part of the comparison.
    const auto& elaborazione = Barra(barre, "Elaborazione");
    EXPECT_EQ(elaborazione.Controlli[0].Caption, "Calcolo Modello FEM");
    EXPECT_EQ(Barra(barrecomandi::Menu(), "Elaborazione").Controlli[0].Caption, "Calcolo Modello ");
    const auto& carichi = Barra(barre, "Carichi");
    EXPECT_EQ(carichi.Controlli[2].Caption, "Azzera Carichi sui Pannelli");
    EXPECT_EQ(carichi.Controlli[1].TooltipMostrato(), "Assegna Carichi ai pannelli");
    EXPECT_EQ(carichi.Controlli[3].TooltipMostrato(), "Vedi Carichi sulle Travi");
    EXPECT_EQ(carichi.Controlli[4].TooltipMostrato(), "Lista Carichi alle aste");
}

TEST(BarreComandi, SelectionToolbarDropsPointDeselectionAndEndsWithHelp)
{
    const auto& selezione = Barra(barrecomandi::BarreStrumenti(), "Selezione");
    const auto ids = Ids(selezione);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ID_SELEZIONE_DESELEZIONEPUNTUALE), 0);
    EXPECT_EQ(ids.back(), ID_SELEZIONE_HELP);
    // The separator before the dropped command stays before the next one.
    const auto dopo = std::find(ids.begin(), ids.end(), ID_SELEZIONE_DESELEZIONATUTTIINODI) - ids.begin();
    // The position found among the identifiers is also the control's position in the bar, because
    // Ids keeps one entry per control in the same order.
    EXPECT_TRUE(selezione.Controlli[static_cast<std::size_t>(dopo)].InizioGruppo);
}

TEST(BarreComandi, DataToolbarHoldsTheTwoLists)
{
    const auto& dati = Barra(barrecomandi::BarreStrumenti(), "Dati di Calcolo");
    EXPECT_EQ(Ids(dati), (std::vector<int32_t>{1039, 1040, 1200, 1041, 1213, 1212, 1183}));
    // Position 2 is command 1200 and position 4 is command 1213 in the sequence above; their
    // captions name the active material and the active storey level.
    EXPECT_EQ(dati.Controlli[2].Tipo, barrecomandi::TipoControllo::Lista);
    EXPECT_EQ(dati.Controlli[2].Caption, "Materiale Attivo");
    EXPECT_EQ(dati.Controlli[4].Caption, "Quota Attiva");
    const auto& vista = Barra(barrecomandi::BarreStrumenti(), "Visualizza");
    EXPECT_EQ(Ids(vista).back(), ID_VISUALIZZA_VISTASOLIDA);
}
