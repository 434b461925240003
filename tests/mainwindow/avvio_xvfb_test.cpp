// The program under Xvfb with the user's regional settings in Italian, which write 1.5 as
// "1,5": it starts and calculates the example house without a single box, and its files keep
// the point. And what the program's own set-up gives every window, as the whole-program tests
// get it from the function main() calls: Qt's texts in Italian, a cut text fitted as its
// window shows, Return on a focused "Annulla" pressing "Annulla" and not the default "OK".
#include "applicazioneprogramma.h"
#include "programmaxvfb.h"

#include "dialogs/cornicedialogo.h"
#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "platform/separatoredecimale.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

class AvvioItaliano : public ProgrammaXvfb {
protected:
    // The environment the program's QApplication takes its regional settings from.
    void SetUp() override
    {
        ::setenv("LC_ALL", "it_IT.UTF-8", 1);
        ::setenv("LANG", "it_IT.UTF-8", 1);
        ProgrammaXvfb::SetUp();
    }
};

TEST_F(AvvioItaliano, ParteECalcolaLEsempioSenzaFinestre)
{
    const std::string monetario = std::setlocale(LC_MONETARY, nullptr);
    if (monetario.find("it_IT") == std::string::npos)
        GTEST_SKIP() << "it_IT.UTF-8 non installato";
    EXPECT_THAT(piattaforma.messageBoxes.Shown(), ::testing::IsEmpty());
    EXPECT_FALSE(steelgenerale::SeparatoreDecimaleVirgola());

    piattaforma.fileDialogs.Answer(CopiaEsempio());
    Scegli(idcomandi::ID_FILE_OPEN);
    ASSERT_EQ(globals::FileAperto, (progetto / "casa-due-piani.mur").string());
    CalcolaTutto();
    EXPECT_TRUE(Esiste(".cal"));
    EXPECT_THAT(piattaforma.messageBoxes.Shown(), ::testing::IsEmpty());

    // The save of the run wrote the materials with a point: 27 fields, the confidence factor 1.35.
    const auto materiali = Record(".ma1");
    ASSERT_FALSE(materiali.empty());
    EXPECT_EQ(materiali[0].size(), 27u);
    EXPECT_EQ(materiali[0][11], "1.35");
}

class PreparazioneDelProgramma : public ::testing::Test {
protected:
    PreparazioneDelProgramma() { ApplicazioneDelProgramma(); }
};

TEST_F(PreparazioneDelProgramma, QtsOwnTextsAreItalian)
{
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("Lapidara"), QStringLiteral("Vuoi salvare la Struttura ?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(domanda.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
    EXPECT_EQ(domanda.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
}

TEST_F(PreparazioneDelProgramma, ACutTextIsFittedAsItsWindowShows)
{
    QDialog finestra;
    auto* testo = new QLabel(QStringLiteral("Numero di modi di pulsazione calcolati  ="), &finestra);
    testo->setGeometry(0, 0, 120, 30);
    finestra.setFixedSize(130, 40);
    const qreal punti = testo->font().pointSizeF();
    finestra.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return testo->font().pointSizeF() < punti; }))
        << "the text still at " << punti << " pt";
}

TEST_F(PreparazioneDelProgramma, ReturnOnAFocusedAnnullaPressesAnnulla)
{
    QDialog finestra;
    auto* pulsanti = new QHBoxLayout(&finestra);
    QPushButton* ok = dialogs::Pulsante("CmdOk", QStringLiteral("OK"), &finestra);
    QPushButton* annulla = dialogs::Pulsante("CmdAnnulla", QStringLiteral("Annulla"), &finestra);
    ok->setDefault(true);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    std::string premuti;
    QObject::connect(ok, &QPushButton::clicked, [&premuti] { premuti += "OK;"; });
    QObject::connect(annulla, &QPushButton::clicked, [&premuti] { premuti += "Annulla;"; });
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    annulla->setFocus();
    QTest::keyClick(annulla, Qt::Key_Return);
    EXPECT_EQ(premuti, "Annulla;");
}

}  // namespace
