// The program under Xvfb with the user's regional settings in Italian, which write 1.5 as
// "1,5": it starts and calculates the example house without a single box, and its files keep
// the point. And what the program's own set-up gives every window, as the whole-program tests
// get it from the function main() calls: Qt's texts in Italian, a cut text fitted as its
// window shows, Return on a focused "Annulla" pressing "Annulla" and not the default "OK", the
// storey manager's warnings drawn in the font of every box.
#include "applicazioneprogramma.h"
#include "contaadattamenti.h"
#include "programmaxvfb.h"

#include "dialogs/cornicedialogo.h"
#include "editing/gestionequote.h"
#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "platform/qt/qtmessageboxes.h"
#include "platform/scriptedplatform.h"
#include "platform/separatoredecimale.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// The font the text of `avviso` is drawn in, once its box has shown and had its texts fitted.
QFont CarattereDelTesto(const platform::MessageBox& avviso)
{
    const std::unique_ptr<QMessageBox> box = platform::qt::CreateMessageBox(avviso);
    ContaAdattamenti adattamenti(*box);
    box->show();
    EXPECT_TRUE(QTest::qWaitFor([&adattamenti] { return adattamenti.volte > 0; })) << avviso;
    const auto* testo = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_NE(testo, nullptr) << avviso;
    return testo ? testo->font() : QFont();
}

// "Chiudi" of the storey manager with no storey left warns of no seismic storey, its lines joined
// by CR LF, and of no active storey, its lines joined by a lone CR: each box is drawn in the font
// of a box whose one short line nothing can cut.
TEST_F(PreparazioneDelProgramma, TheStoreyManagersWarningsAreDrawnInTheFontOfEveryBox)
{
    platform::ScriptedPlatform piattaforma;
    globals::InizializzaModello();
    globals::QuotaAttiva = 0;
    ASSERT_TRUE(editing::GestioneQuote().Chiudi([] {}));
    const std::vector<platform::MessageBox> avvisi = piattaforma.messageBoxes.Shown();
    ASSERT_EQ(avvisi.size(), 2u);
    ASSERT_EQ(avvisi[1].title, "Messaggio importante");
    const QFont carattere = CarattereDelTesto({"Nodo coincidente!", platform::ButtonSet::Ok,
                                               platform::Icon::Exclamation, "Verifica input"});
    for (const platform::MessageBox& avviso : avvisi)
        EXPECT_EQ(CarattereDelTesto(avviso).pointSizeF(), carattere.pointSizeF()) << avviso;
}

}  // namespace
