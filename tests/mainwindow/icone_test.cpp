// The pictures, tool tips and standard keys of the main window's commands, as the bars show them.
#include "ambiente.h"
#include "applicazione.h"

#include "plans/frmvedidxf.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/benvenuto.h"
#include "mainwindow/tabellacomandi.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "platform/qt/immagini.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

#include <map>
#include <memory>
#include <set>

using namespace idcomandi;
using mainwindow::PRINC;

namespace {

// Checks the main window's commands as the user sees them, comparing the live QActions of a real
// PRINC with the tables in barrecomandi and tabellacomandi. The fixture builds a new window for
// each test, and Pulsanti reduces a toolbar to its command actions so that they can be paired by
// position with the table's entries. Disegna judges pictures by their rendered pixels, so an icon
// that exists but paints next to nothing fails too. The last test drops the window and looks at
// the welcome form instead.
class IconeBarre : public Ambiente {
protected:
    IconeBarre()
    {
        // Must come before the window is made: Qt widgets need an application object to exist.
        ApplicazioneDiProva();
        principale = std::make_unique<PRINC>();
    }

    // The actions of a toolbar that run commands, in order (separators and lists left out).
    std::vector<QAction*> Pulsanti(const std::string& titolo) const
    {
        std::vector<QAction*> pulsanti;
        // An action whose data was never set holds an invalid QVariant, which is how non-command
        // entries are told apart.
        for (QAction* azione : principale->BarraStrumenti(titolo)->actions())
            if (!azione->isSeparator() && azione->data().isValid())
                pulsanti.push_back(azione);
        return pulsanti;
    }

    // Held by pointer so that it can be built after the application and destroyed early by a test.
    std::unique_ptr<PRINC> principale;
};

// Whether the icon draws something at `lato` pixels.
bool Disegna(const QIcon& icona, int lato)
{
    // An empty icon yields a null pixmap, and so a null image.
    const QImage immagine = icona.pixmap(lato, lato).toImage();
    if (immagine.isNull())
        return false;
    int pieni = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            pieni += qAlpha(immagine.pixel(x, y)) > 128;
    // More than a tenth of the square must be mostly opaque: at 16 pixels 256 / 10 gives 25, so at
    // least 26 pixels.
    return pieni > lato * lato / 10;
}

}  // namespace

TEST_F(IconeBarre, EveryButtonShowsItsPictureAndKeepsItsToolTip)
{
    for (const auto& barra : barrecomandi::BarreStrumenti()) {
        const std::vector<QAction*> pulsanti = Pulsanti(barra.Titolo);
        // Advances only on entries of type Pulsante, keeping the table in step with the filtered
        // actions.
        std::size_t n = 0;
        for (const auto& controllo : barra.Controlli) {
            if (controllo.Tipo != barrecomandi::TipoControllo::Pulsante)
                continue;
            // Stops the test before the index below can run past the end.
            ASSERT_LT(n, pulsanti.size()) << barra.Titolo;
            QAction* azione = pulsanti[n++];
            EXPECT_EQ(azione->data().toInt(), controllo.Id);
            EXPECT_EQ(azione->toolTip().toStdString(), controllo.TooltipMostrato()) << controllo.Id;
            EXPECT_TRUE(Disegna(azione->icon(), 16)) << controllo.Id;
            EXPECT_TRUE(Disegna(azione->icon(), 24)) << controllo.Id;
        }
        // Catches the opposite case: actions on the bar that the table doesn't list.
        EXPECT_EQ(n, pulsanti.size()) << barra.Titolo;
    }
}

TEST_F(IconeBarre, EveryMenuItemShowsItsPicture)
{
    for (QAction* menu : principale->menuBar()->actions()) {
        for (QAction* voce : menu->menu()->actions()) {
            if (!voce->isSeparator()) {
                EXPECT_TRUE(Disegna(voce->icon(), 16)) << voce->text().toStdString();
            }
        }
    }
}

TEST_F(IconeBarre, EveryCommandPictureDrawnIsShownByACommand)
{
    // A set, since a command on both a menu and a toolbar gives the same file name twice.
    std::set<QString> mostrate;
    for (const auto* barre : {&barrecomandi::Menu(), &barrecomandi::BarreStrumenti()})
        for (const auto& barra : *barre)
            for (const auto& controllo : barra.Controlli)
                if (const tabellacomandi::Icona* icona = tabellacomandi::IconaDi(controllo.IconaMostrata()))
                    mostrate.insert(QString::fromUtf8(icona->Immagine.data(), icona->Immagine.size()) + ".svg");
    for (const std::string& immagine : plans::FrmVediDxf::Immagini())  // the DXF viewer's commands
        mostrate.insert(QString::fromStdString(immagine) + ".svg");
    platform::qt::IconaProgramma();  // the pictures are registered at the first look-up
    const QStringList disegnate = QDir(QStringLiteral(":/immagini/comandi")).entryList();
    ASSERT_FALSE(disegnate.isEmpty());
    // Equality works both ways: a drawn file that no command shows fails, and so does a shown
    // picture with no file.
    EXPECT_EQ(std::set<QString>(disegnate.begin(), disegnate.end()), mostrate);
}

TEST_F(IconeBarre, StandardKeysOnTheMenuCommandsOnly)
{
    const std::map<int32_t, QString> attese{{ID_FILE_NEW, "Ctrl+N"},  {ID_FILE_OPEN, "Ctrl+O"},
                                            {ID_FILE_SAVE, "Ctrl+S"}, {ID_FILE_SAVE_AS, "Ctrl+Shift+S"},
                                            {ID_FILE_STAMPA, "Ctrl+P"}, {ID_HELP_MANUALEPDF, "F1"}};
    for (const auto& [id, tasti] : attese) {
        const auto& azioni = principale->Azioni(id);
        ASSERT_FALSE(azioni.empty()) << id;
        // PortableText keeps the key names independent of the system's language.
        EXPECT_EQ(azioni.front()->shortcut().toString(QKeySequence::PortableText), tasti) << id;
        // The toolbar's button of the same command has no key of its own: one key, one action.
        for (std::size_t i = 1; i < azioni.size(); ++i)
            EXPECT_TRUE(azioni[i]->shortcut().isEmpty()) << id;
    }
    EXPECT_TRUE(principale->Azioni(ID_APP_EXIT).front()->shortcut().isEmpty());
    EXPECT_TRUE(principale->Azioni(ID_NODI_INSERISCINODO).front()->shortcut().isEmpty());
}

TEST_F(IconeBarre, TheWelcomeFormShowsTheProgramsPicture)
{
    principale.reset();
    mainwindow::Benvenuto benvenuto("");
    // Found by object name and type; a mismatch in either gives null.
    const auto* logo = benvenuto.findChild<QLabel*>(QStringLiteral("Logo"));
    ASSERT_NE(logo, nullptr);
    const QImage mostrata = logo->pixmap().toImage();
    EXPECT_EQ(mostrata.size(), QSize(96, 96));
    // Compares the images' contents, not just their size.
    EXPECT_EQ(mostrata, platform::qt::IconaProgramma().pixmap(96, 96).toImage());
    EXPECT_TRUE(Disegna(platform::qt::IconaProgramma(), 48));
}
