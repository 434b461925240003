// The report dialog on the X server as the user reaches it: the sample house calculated as a
// modal project, File -> Stampa from the main window, every box left ticked, "Si", then "Ok":
// the five reports are written beside the project and handed to the desktop in their order.
#include "applicazionegl.h"
#include "cartellarisultati.h"
#include "finestremodali.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "reports/frmstampa.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class StampeMostrate : public CartellaRisultati {
protected:
    void SetUp() override
    {
        CartellaRisultati::SetUp();
        provavista::ApplicazioneGL();
    }

    // Once the dialog is in front, checks what it shows and presses "Ok".
    void PremiOk()
    {
        AllaProssimaModale([this](QWidget* finestra) {
            auto* dialogo = dynamic_cast<FrmStampa*>(finestra);
            ASSERT_NE(dialogo, nullptr);
            visto_ = true;
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Stampe"));
            for (const char* casella : {"Chkinput", "ChkStatica", "ChkSLU", "ChkSLD"})
                EXPECT_TRUE(dialogo->findChild<QCheckBox*>(QString::fromLatin1(casella))->isChecked()) << casella;
            EXPECT_TRUE(dialogo->findChild<QRadioButton*>(QStringLiteral("Opt1"))->isChecked());
            auto* ok = dialogo->findChild<QPushButton*>(QStringLiteral("CmdOk"));
            QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        });
    }

    bool visto_ = false;
};

TEST_F(StampeMostrate, FileStampaTutteLeRelazioniAccantoAlProgetto)
{
    mainwindow::PRINC principale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    ApriEsempioCalcolato(2);
    PremiOk();
    principale.Esegui(idcomandi::ID_FILE_STAMPA);
    EXPECT_TRUE(visto_);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    std::vector<std::string> aperti;
    for (const std::string& file : piattaforma.shell.Opened()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_EQ(std::filesystem::path(file).parent_path(), cartella / "esempio");
        aperti.push_back(std::filesystem::path(file).filename().string());
    }
    EXPECT_THAT(aperti, ElementsAre("casa.Relazione.rtf", "casa.Input.rtf", "casa.VerStatica.rtf",
                                    "casa.VerSismicaSLU.rtf", "casa.VerSismicaSLD.rtf"));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

}  // namespace
