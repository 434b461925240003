// The command table: one row per command, every control of the bars drawn from a row, every row
// with its handler, every command of the bars with a picture, and commands that read differently
// never look alike.
#include "mainwindow/barrecomandi.h"
#include "mainwindow/tabellacomandi.h"
#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "model/vista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace idcomandi;
using barrecomandi::ControlloComando;
using tabellacomandi::IconaDi;

namespace {

// Every button of the menus and toolbars; the two lists show their lines, not a picture.
std::vector<ControlloComando> PulsantiDelleBarre()
{
    std::vector<ControlloComando> pulsanti;
    // Both lists go through one loop by pointer, which avoids copying them. A command that stands
    // on several bars comes back once per control, so the same id can appear more than once in the
    // result.
    for (const auto* barre : {&barrecomandi::Menu(), &barrecomandi::BarreStrumenti()})
        for (const auto& barra : *barre)
            for (const auto& controllo : barra.Controlli)
                if (controllo.Tipo == barrecomandi::TipoControllo::Pulsante)
                    pulsanti.push_back(controllo);
    return pulsanti;
}

// Drops each '&', the mark of the shortcut letter, so that "&Salva" and "Salva" compare equal. The
// caption is taken by value, so the control's own text stays as it is.
std::string SenzaTastoRapido(std::string caption)
{
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

}  // namespace

TEST(IconeComandi, EveryButtonOfTheBarsHasAPicture)
{
    const auto pulsanti = PulsantiDelleBarre();
    // Without this floor, bars that came back empty would let the loop below pass with nothing
    // checked.
    ASSERT_GT(pulsanti.size(), 100u);
    for (const auto& pulsante : pulsanti) {
        // The picture is looked up by IconaMostrata(), not by Id, so a control is judged by the
        // icon it really shows. The null check has to stop the test, since the next line reads
        // through the pointer.
        const tabellacomandi::Icona* icona = IconaDi(pulsante.IconaMostrata());
        ASSERT_NE(icona, nullptr) << pulsante.Id << " " << pulsante.Caption;
        EXPECT_FALSE(icona->Immagine.empty()) << pulsante.Id;
    }
}

TEST(IconeComandi, CommandsWithDifferentCaptionsNeverShareAPicture)
{
    // A picture (or a theme icon) belongs to the first command that shows it; another command may
    // show it only under the same caption.
    std::map<std::string, std::pair<int32_t, std::string>> proprietario;
    // Pictures and theme icons go into the same map, one call for each. An empty name means there
    // is no such icon, as with the theme of the program's own commands; without the early return,
    // all of those would seem to share one icon.
    const auto controlla = [&](std::string_view nome, const ControlloComando& pulsante) {
        if (nome.empty())
            return;
        const std::string caption = SenzaTastoRapido(pulsante.Caption);
        // try_emplace leaves an existing entry alone, so the first command met stays the owner and
        // later ones are compared with it.
        const auto [voce, nuova] = proprietario.try_emplace(std::string(nome), pulsante.Id, caption);
        // The same id met again is passed over, whatever its caption: 1081 reads differently on
        // the toolbar and in the menu, yet it is one command with one picture.
        if (!nuova && voce->second.first != pulsante.Id) {
            EXPECT_EQ(voce->second.second, caption)
                << nome << " shown by " << voce->second.first << " and " << pulsante.Id;
        }
    };
    for (const auto& pulsante : PulsantiDelleBarre()) {
        const tabellacomandi::Icona* icona = IconaDi(pulsante.IconaMostrata());
        ASSERT_NE(icona, nullptr) << pulsante.Id;
        controlla(icona->Immagine, pulsante);
        controlla(icona->Tema, pulsante);
    }
    // The two "Help" buttons share the help picture: same caption, same picture.
    EXPECT_EQ(IconaDi(ID_STANDARD_HELP)->Immagine, IconaDi(ID_SELEZIONE_HELP)->Immagine);
}

TEST(IconeComandi, TheStandardActionsTakeTheThemeIconFirst)
{
    // The names are those of the freedesktop icon naming standard, which a desktop theme can
    // supply.
    const std::map<int32_t, std::string_view> attese{
        {ID_FILE_NEW, "document-new"},   {ID_FILE_OPEN, "document-open"},       {ID_FILE_SAVE, "document-save"},
        {ID_FILE_SAVE_AS, "document-save-as"}, {57607, "document-print"},       {ID_APP_EXIT, "application-exit"},
        {ID_VISUALIZZA_ZOOMPIU, "zoom-in"}, {ID_VISUALIZZA_ZOOMMENO, "zoom-out"}, {ID_HELP_MANUALEPDF, "help-contents"},
        {ID_HELP_INFORMAZIONI, "help-about"}};
    for (const auto& [id, tema] : attese)
        EXPECT_EQ(IconaDi(id)->Tema, tema) << id;
    // The program's own commands show only our pictures.
    EXPECT_TRUE(IconaDi(ID_NODI_INSERISCINODO)->Tema.empty());
    EXPECT_TRUE(IconaDi(ID_PANNELLO_PANNELLOSINGOLO)->Tema.empty());
}

TEST(IconeComandi, StandardShortcutsOnlyOnTheStandardCommands)
{
    const std::map<int32_t, std::string_view> attese{{ID_FILE_NEW, "Ctrl+N"},  {ID_FILE_OPEN, "Ctrl+O"},
                                                     {ID_FILE_SAVE, "Ctrl+S"}, {ID_FILE_SAVE_AS, "Ctrl+Shift+S"},
                                                     {ID_FILE_STAMPA, "Ctrl+P"}, {ID_HELP_MANUALEPDF, "F1"}};
    for (const auto& pulsante : PulsantiDelleBarre()) {
        const auto attesa = attese.find(pulsante.Id);
        // The check works both ways: a listed command must have exactly its keys, and a button's
        // command that is not listed must give an empty text. A new shortcut on a button therefore
        // needs an entry in the map above.
        EXPECT_EQ(tabellacomandi::ScorciatoiaDi(pulsante.Id), attesa == attese.end() ? "" : attesa->second)
            << pulsante.Id;
    }
}

TEST(TabellaComandi, OneRowPerCommandAndEveryRowShownByABarSaveTheLibrarys)
{
    std::set<int32_t> righe;
    std::set<int32_t> suBarre;
    std::set<int32_t> senzaBarre;
    for (const auto& comando : tabellacomandi::Comandi()) {
        // insert() reports false in `second` when the id is already in the set, so a repeated row
        // fails with its number.
        EXPECT_TRUE(righe.insert(comando.Id).second) << comando.Id;
        (comando.SuBarre ? suBarre : senzaBarre).insert(comando.Id);
    }
    std::set<int32_t> mostrati;
    // Here the lists count as well as the buttons, so PulsantiDelleBarre() would not do.
    for (const auto* barre : {&barrecomandi::Menu(), &barrecomandi::BarreStrumenti()})
        for (const auto& barra : *barre)
            for (const auto& controllo : barra.Controlli)
                mostrati.insert(controllo.Id);
    // Equality catches both slips: a row marked SuBarre that no bar shows, and a control whose id
    // has no marked row.
    EXPECT_EQ(suBarre, mostrati);
    // The command library of the bars' records and the four numbers no record carries.
    EXPECT_EQ(senzaBarre, (std::set<int32_t>{1021, 1046, 1054, 1068, 1069, 1070, 1073, 1076, 1077, 1083, 1084,
                                             1088, 1089, 1112, 1125, 1128, 1173, 1174, 1178, 1188, 1196, 1197}));
    EXPECT_EQ(tabellacomandi::ComandoDi(1184), nullptr);  // "Vedi Terna 123": in the library, no handler
}

TEST(TabellaComandi, EveryRowHasItsHandlerSaveTheStandardHelp)
{
    for (const auto& comando : tabellacomandi::Comandi())
        EXPECT_EQ(static_cast<bool>(comando.Esegui), comando.Id != ID_STANDARD_HELP) << comando.Id;
}

TEST(TabellaComandi, BarsTakeTheRowsTextsSaveTheirOwnControls)
{
    // The menus show every row's texts and picture as they stand.
    for (const auto& menu : barrecomandi::Menu())
        for (const auto& controllo : menu.Controlli) {
            // Reading through the pointer needs a row for each menu control, which the comparison
            // of suBarre with mostrati establishes.
            const auto& comando = *tabellacomandi::ComandoDi(controllo.Id);
            EXPECT_EQ(controllo.Caption, comando.Caption) << controllo.Id;
            EXPECT_EQ(controllo.Tooltip, comando.Tooltip) << controllo.Id;
            EXPECT_EQ(controllo.Description, comando.Description) << controllo.Id;
            EXPECT_EQ(controllo.IconaMostrata(), comando.IconaMostrata()) << controllo.Id;
        }
    // 1081 keeps its own caption on the toolbar only.
    const auto& azzera = *tabellacomandi::ComandoDi(ID_CARICHI_AZZERACARICHISUIPANNELLI);
    // These are the texts of the table's row; the toolbar's own caption is not read here.
    EXPECT_EQ(azzera.Caption, "Modifica o Azzera Carichi ai Pannelli");
    EXPECT_EQ(azzera.Tooltip, "Azzera Carichi sulle Travi");
}

TEST(TabellaComandi, CheckMarksOnTheViewModesAndThePanesOnly)
{
    std::vector<int32_t> spuntabili;
    for (const auto& comando : tabellacomandi::Comandi())
        if (comando.Spuntabile)
            spuntabili.push_back(comando.Id);
    // A vector, not a set: the ids must also come in the order of the table's rows, so moving one
    // of these rows past another changes the result.
    EXPECT_EQ(spuntabili, (std::vector<int32_t>{ID_VISUALIZZA_VISTAWIREFRAME, ID_VISUALIZZA_VISTASOLIDA,
                                                ID_PANE_INFORMAZIONI, ID_PANE_PROPRIETANODI,
                                                ID_PANE_PROPRIETAPANNELLI, ID_PANE_PARAMETRIVISUALIZZAZIONE}));
}

TEST(TabellaComandi, ViewCheckMarksFollowTheViewSettingsAndThePanesAreTheWindows)
{
    globals::InizializzaModello();
    const auto& filo = *tabellacomandi::ComandoDi(ID_VISUALIZZA_VISTAWIREFRAME);
    const auto& solida = *tabellacomandi::ComandoDi(ID_VISUALIZZA_VISTASOLIDA);
    // The loop calls both functions, so a missing one has to stop the test here.
    ASSERT_NE(filo.Spuntato, nullptr);
    ASSERT_NE(solida.Spuntato, nullptr);
    // Trying both values rules out a function with a fixed answer. With Solido true the solid view
    // is checked and the wireframe is not; with false the marks change places.
    for (bool solido : {true, false}) {
        globals::OpzioniVista->Solido = solido;
        EXPECT_EQ(solida.Spuntato(), solido);
        EXPECT_EQ(filo.Spuntato(), !solido);
    }
    // Counting from the first pane to the last relies on the pane ids being consecutive. Their
    // rows are checkable but carry no function that tells the state of the mark.
    for (int32_t pannello = ID_PANE_INFORMAZIONI; pannello <= ID_PANE_PARAMETRIVISUALIZZAZIONE; ++pannello)
        EXPECT_EQ(tabellacomandi::ComandoDi(pannello)->Spuntato, nullptr) << pannello;
}
