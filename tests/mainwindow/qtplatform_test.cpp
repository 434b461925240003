// The Qt implementations of the platform services, where they translate between the two.
#include "applicazione.h"

#include "platform/qt/qtcolourdialog.h"
#include "platform/qt/qtfiledialogs.h"
#include "platform/qt/qtsettingsstore.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qtstatusbar.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace platform::qt;

TEST(PiattaformaQt, FileFiltersBecomeQtNameFilters)
{
    // The input alternates description and pattern, separated by bars. The description keeps its
    // own parentheses and the pattern is added in a second pair. `*.*` becomes `*`, since as a
    // wildcard it would leave out names without a dot.
    EXPECT_EQ(NameFilters("Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*"),
              (QStringList{"Struttura(*.mur) (*.mur)", "Tutti i file(*.*) (*)"}));
    EXPECT_EQ(NameFilters("Bitmap(*.bmp)|*.bmp"), QStringList{"Bitmap(*.bmp) (*.bmp)"});
}

TEST(PiattaformaQt, FileDialogProposesTheInitialNameInItsFolder)
{
    ApplicazioneDiProva();
    platform::FileDialogRequest richiesta;
    richiesta.filter = "Struttura(*.mur)|*.mur";
    richiesta.initialFile = "/tmp/casa.mur";
    richiesta.defaultExtension = "mur";
    // The dialog is created but not shown, so its properties can be read without running an event
    // loop. The folder comes from the path of the initial file, and the suffix is given without a
    // dot.
    auto dialogo = CreateFileDialog(richiesta, FileDialogKind::Save);
    EXPECT_EQ(dialogo->directory().absolutePath(), QStringLiteral("/tmp"));
    EXPECT_EQ(dialogo->defaultSuffix(), QStringLiteral("mur"));
    EXPECT_EQ(dialogo->acceptMode(), QFileDialog::AcceptSave);
}

TEST(PiattaformaQt, FileDialogListsTheFileTypesAsTheProgramNamesThem)
{
    ApplicazioneDiProva();
    platform::FileDialogRequest richiesta;
    richiesta.filter = "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*";
    auto dialogo = CreateFileDialog(richiesta, FileDialogKind::Open);
    // "fileTypeCombo" is the object name inside Qt's own file dialog, so this lookup depends on
    // Qt's widget dialog being used rather than a native one.
    const auto* tipi = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tipi, nullptr);
    QStringList voci;
    for (int i = 0; i < tipi->count(); ++i)
        voci << tipi->itemText(i);
    // The second pair of parentheses added for Qt must not appear in the list: the entry reads
    // "Struttura(*.mur)", not "Struttura(*.mur) (*.mur)".
    EXPECT_EQ(voci, (QStringList{"Struttura(*.mur)", "Tutti i file(*.*)"}));
}

TEST(PiattaformaQt, ColourNumbersHoldRedInTheLowByte)
{
    EXPECT_EQ(ColourFromNumber(255), QColor(255, 0, 0));
    // 16711680 is 255 * 65536: the third byte is full and the lower two are zero, which is pure
    // blue.
    EXPECT_EQ(ColourFromNumber(16711680), QColor(0, 0, 255));
    // 70 + 25 * 256 + 200 * 65536 = 13113670. Three different components would reveal two swapped
    // bytes.
    EXPECT_EQ(NumberFromColour(QColor(70, 25, 200)), 70 | (25 << 8) | (200 << 16));
}

TEST(PiattaformaQt, LinksKeepTheirSchemeAndPathsBecomeFiles)
{
    // A text with a scheme keeps it, while an absolute path without one becomes a file URL. The
    // extra dot in the file name must not disturb this.
    EXPECT_EQ(UrlOf("mailto:assistenza@example.org").scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(UrlOf("/home/u/casa.Relazione.rtf"), QUrl::fromLocalFile(QStringLiteral("/home/u/casa.Relazione.rtf")));
}

TEST(PiattaformaQt, SettingsSurviveANewStoreAndKeysAreCaseSensitive)
{
    ApplicazioneDiProva();
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("lapidara-settings-" + std::to_string(::getpid()) + ".ini");
    {
        // The inner scope destroys this store before the next one opens the file, so the values
        // read below have passed through the disk. The value ending in "==" also checks that the
        // separator of the ini format survives inside a value.
        QtSettingsStore store(file);
        store.Save("Layout", "Lapidara", "abc==");
        store.Save("Settings", "MainLeft", "0");
    }
    QtSettingsStore store(file);
    EXPECT_EQ(store.Get("Layout", "Lapidara", ""), "abc==");
    // The key differs only in its first letter and must count as missing, so the given default
    // comes back.
    EXPECT_EQ(store.Get("Layout", "lapidara", "nessuno"), "nessuno");
    store.Delete("Settings", "MainLeft");
    EXPECT_EQ(store.Get("Settings", "MainLeft", "-"), "-");
    std::filesystem::remove(file);
}

TEST(PiattaformaQt, StatusBarPanelsByPosition)
{
    ApplicazioneDiProva();
    QStatusBar barra;
    QtStatusBar pannelli(barra, {{"uno", 50}, {"due", 50}});
    pannelli.SetText(2, "Calcolo eseguito");
    // Panels count from 1 and there are two of them: writing to position 7 changes nothing, and
    // reading it gives an empty text.
    pannelli.SetText(7, "ignorato");
    EXPECT_EQ(pannelli.Text(1), "uno");
    EXPECT_EQ(pannelli.Text(2), "Calcolo eseguito");
    EXPECT_EQ(pannelli.Text(7), "");
}

namespace {

const std::string MaterialeLungo =
    "Muratura in pietrame disordinato (ciottoli, pietre erratiche e irregolari) con malta di calce "
    "di scarse caratteristiche, senza ricorsi, livello di conoscenza LC1";
const std::vector<std::string> TestiBrevi = {"Quota n°1 (300 cm)", "Spessore attivo=30 cm", "Calcolo non eseguito"};

// The program's panels with a material name far longer than the room of a bar 900 pixels wide,
// in an unhinted font of `punti` points, whose glyphs advance by fractions of a pixel.
struct BarraStretta {
    // Builds the bar short of room: the numbers given with the four texts add up to 265 + 265 +
    // 512 + 212 = 1254, against 900 pixels of width.
    explicit BarraStretta(double punti)
    {
        QFont carattere = QApplication::font();
        carattere.setPointSizeF(punti);
        carattere.setHintingPreference(QFont::PreferNoHinting);
        barra.setFont(carattere);
        // The size grip would take part of the 900 pixels from the panels.
        barra.setSizeGripEnabled(false);
        pannelli = std::make_unique<QtStatusBar>(
            barra, std::vector<StatusPanel>{{TestiBrevi[0], 265}, {MaterialeLungo, 265}, {TestiBrevi[1], 512},
                                            {TestiBrevi[2], 212}});
        barra.resize(900, barra.sizeHint().height());
        barra.show();
    }

    // The labels of the panels, left to right, once the material's is shortened.
    std::vector<QLabel*> Etichette()
    {
        // The label pointers are collected once, and their texts are read again at each poll,
        // because the shortening happens while events are processed. The size is tested before
        // index 1 is used. On a timeout the failure is recorded and an empty list returned, so
        // callers must check for four labels before indexing.
        const QList<QLabel*> etichette = barra.findChildren<QLabel*>();
        const bool disposte = QTest::qWaitFor([&etichette] {
            return etichette.size() == 4 && etichette[1]->text().endsWith(QStringLiteral("…"));
        }, 5000);
        EXPECT_TRUE(disposte) << "the material's panel not shortened";
        return disposte ? std::vector<QLabel*>(etichette.begin(), etichette.end()) : std::vector<QLabel*>();
    }

    // Declared before `pannelli`, so it is destroyed after the object built on it.
    QStatusBar barra;
    std::unique_ptr<QtStatusBar> pannelli;
};

}  // namespace

// Each font size from 8 to 11 points in quarters: the texts whose room holds them are shown whole,
// however their widths fall between whole pixels; the material's is shortened.
TEST(PiattaformaQt, StatusBarShortOfRoomShortensOnlyTheTextsThatDoNotFit)
{
    ApplicazioneDiProva();
    bool sottoMezzoPixel = false;  // whether a size puts a short text just above a whole pixel
    // Thirteen sizes. A step of 0.25 is exact in binary, so the loop does reach 11.
    for (double punti = 8; punti <= 11; punti += 0.25) {
        BarraStretta stretta(punti);
        const QFontMetricsF metrica(stretta.barra.font());
        for (const std::string& testo : TestiBrevi) {
            const double larghezza = metrica.horizontalAdvance(QString::fromStdString(testo));
            // A width of 120.3 counts: rounded to the nearest pixel it gives 120, which is 0.3 too
            // little for the text. A whole width, or a fraction of one half or more, does not
            // count, since rounding to nearest does not reduce it.
            sottoMezzoPixel = sottoMezzoPixel || (larghezza > std::floor(larghezza) &&
                                                  larghezza < std::floor(larghezza) + 0.5);
        }
        const std::vector<QLabel*> etichette = stretta.Etichette();
        ASSERT_EQ(etichette.size(), 4u) << punti << " pt";
        // chopped(1) removes the ellipsis; what remains must be the unaltered beginning of the
        // material's name.
        EXPECT_TRUE(QString::fromStdString(MaterialeLungo).startsWith(etichette[1]->text().chopped(1)))
            << punti << " pt: " << etichette[1]->text().toStdString();
        // Index 1 is the material's panel. The other three are in the order of `TestiBrevi`, so
        // one index serves both arrays.
        const QLabel* brevi[] = {etichette[0], etichette[2], etichette[3]};
        for (std::size_t i = 0; i < TestiBrevi.size(); ++i) {
            EXPECT_EQ(brevi[i]->text().toStdString(), TestiBrevi[i]) << punti << " pt";
        }
    }
    // Guards the test itself: if the installed font gave no such width, the loop would pass
    // without having met the rounding case.
    EXPECT_TRUE(sottoMezzoPixel) << "no size gives a short text a width just above a whole pixel";
}

// A panel shown whole has no tool tip, also once a short text replaces a shortened one.
TEST(PiattaformaQt, AShortenedStatusPanelShowsItsWholeTextAsItsToolTip)
{
    ApplicazioneDiProva();
    BarraStretta stretta(9);
    const std::vector<QLabel*> etichette = stretta.Etichette();
    ASSERT_EQ(etichette.size(), 4u);
    EXPECT_EQ(etichette[1]->toolTip().toStdString(), MaterialeLungo);
    for (const QLabel* intera : {etichette[0], etichette[2], etichette[3]}) {
        EXPECT_EQ(intera->toolTip(), QString()) << intera->text().toStdString();
    }
    // Position 2 of the bar is `etichette[1]`, since panels count from 1 and the vector from 0.
    stretta.pannelli->SetText(2, "Pietra");
    // The label is given time to change through the event loop, and its tool tip is read only once
    // the new text is in place.
    EXPECT_TRUE(QTest::qWaitFor([&etichette] { return etichette[1]->text() == QStringLiteral("Pietra"); }, 5000));
    EXPECT_EQ(etichette[1]->toolTip(), QString());
}
