// The Qt implementations of the platform services, where they translate between the two.
#include "applicazione.h"

#include "platform/qt/qtcolourdialog.h"
#include "platform/qt/qtfiledialogs.h"
#include "platform/qt/qtsettingsstore.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qtstatusbar.h"

#include <QComboBox>
#include <QFileDialog>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace platform::qt;

TEST(PiattaformaQt, FileFiltersBecomeQtNameFilters)
{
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
    const auto* tipi = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tipi, nullptr);
    QStringList voci;
    for (int i = 0; i < tipi->count(); ++i)
        voci << tipi->itemText(i);
    EXPECT_EQ(voci, (QStringList{"Struttura(*.mur)", "Tutti i file(*.*)"}));
}

TEST(PiattaformaQt, ColourNumbersHoldRedInTheLowByte)
{
    EXPECT_EQ(ColourFromNumber(255), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromNumber(16711680), QColor(0, 0, 255));
    EXPECT_EQ(NumberFromColour(QColor(70, 25, 200)), 70 | (25 << 8) | (200 << 16));
}

TEST(PiattaformaQt, LinksKeepTheirSchemeAndPathsBecomeFiles)
{
    EXPECT_EQ(UrlOf("mailto:assistenza@example.org").scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(UrlOf("/home/u/casa.Relazione.rtf"), QUrl::fromLocalFile(QStringLiteral("/home/u/casa.Relazione.rtf")));
}

TEST(PiattaformaQt, SettingsSurviveANewStoreAndKeysAreCaseSensitive)
{
    ApplicazioneDiProva();
    const auto file = std::filesystem::temp_directory_path() / ("lapidara-settings-" + std::to_string(::getpid()) + ".ini");
    {
        QtSettingsStore store(file);
        store.Save("Layout", "Lapidara", "abc==");
        store.Save("Settings", "MainLeft", "0");
    }
    QtSettingsStore store(file);
    EXPECT_EQ(store.Get("Layout", "Lapidara", ""), "abc==");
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
    pannelli.SetText(7, "ignorato");
    EXPECT_EQ(pannelli.Text(1), "uno");
    EXPECT_EQ(pannelli.Text(2), "Calcolo eseguito");
    EXPECT_EQ(pannelli.Text(7), "");
}
