// The window buttons of the result windows whose frames have neither a minimise nor a maximise
// button, under a window manager: the results chooser, a result table and the colour legend,
// each reached from the main window on the calculated sample house. What the program asks of
// the window manager says so; and the manager offers no maximise on the chooser and the legend.
// A result table can be enlarged, and a manager that resizes a window may maximise it too.
#include "finestremodali.h"
#include "gestorex.h"
#include "risultatinelprogramma.h"

#include "mainwindow/idcomandi.h"
#include "results/frmtabella.h"
#include "results/frmvisualizzarisultati.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

// The Motif hints (flags, functions, decorations) and their bits.
constexpr uint32_t ConFunzioni = 1, ConDecorazioni = 2;
constexpr uint32_t FunzioneTutte = 1, FunzioneRiduci = 8, FunzioneIngrandisci = 16, FunzioneChiudi = 32;
constexpr uint32_t DecorazioneTutte = 1, DecorazioneRiduci = 32, DecorazioneIngrandisci = 64;

class DecorazioniRisultati : public RisultatiNelProgramma {
protected:
    // What the window asks of the window manager, and what the manager offers on it: a window
    // that can be enlarged is offered a resize, any other no maximise.
    static void SenzaRiduciNeIngrandisci(QWidget& finestra, bool allargabile = false)
    {
        SCOPED_TRACE(finestra.windowTitle().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        const auto azioni = gestorex::AzioniOfferte(finestra);
        ASSERT_THAT(azioni, Contains("_NET_WM_ACTION_MOVE"));
        if (allargabile) {
            EXPECT_THAT(azioni, Contains("_NET_WM_ACTION_RESIZE"));
        } else {
            EXPECT_THAT(azioni, Not(Contains("_NET_WM_ACTION_MAXIMIZE_HORZ")));
            EXPECT_THAT(azioni, Not(Contains("_NET_WM_ACTION_MAXIMIZE_VERT")));
        }
        const auto motif = gestorex::Proprieta(xcb_window_t(finestra.winId()), "_MOTIF_WM_HINTS", XCB_ATOM_ANY);
        ASSERT_GE(motif.size(), 3u);
        EXPECT_EQ(motif[0] & (ConFunzioni | ConDecorazioni), ConFunzioni | ConDecorazioni);
        EXPECT_EQ(motif[1] & (FunzioneTutte | FunzioneRiduci | FunzioneIngrandisci), 0u);
        EXPECT_EQ(motif[2] & (DecorazioneTutte | DecorazioneRiduci | DecorazioneIngrandisci), 0u);
        EXPECT_NE(motif[1] & FunzioneChiudi, 0u);
    }
};

TEST_F(DecorazioniRisultati, ChooserAndTable)
{
    int viste = 0;
    AllaProssimaModale([&viste](QWidget* finestra) {
        auto* scelta = dynamic_cast<risultati::FrmVisualizzaRisultati*>(finestra);
        ASSERT_NE(scelta, nullptr);
        SenzaRiduciNeIngrandisci(*scelta);
        ++viste;
        AllaProssimaModale(
            [&viste](QWidget* tabella) {
                ASSERT_NE(dynamic_cast<risultati::FrmTabella*>(tabella), nullptr);
                SenzaRiduciNeIngrandisci(*tabella, true);
                ++viste;
                QTest::mouseClick(tabella->findChild<QPushButton*>(QStringLiteral("xpCmd1")), Qt::LeftButton);
            },
            scelta);
        QWidget* pagina = scelta->Schede().currentWidget();
        QRadioButton* prima = pagina->findChildren<QRadioButton*>().at(0);
        QTest::mouseClick(prima, Qt::LeftButton, {}, QPoint(8, prima->height() / 2));  // its circle
        QPushButton* ok = pagina->findChildren<QPushButton*>().at(0);
        QTest::mouseClick(ok, Qt::LeftButton);
        QPushButton* annulla = pagina->findChildren<QPushButton*>().at(1);
        QTest::mouseClick(annulla, Qt::LeftButton);
    });
    principale_->Esegui(idcomandi::ID_ELABORA_VERIFICAMURATURA);
    EXPECT_EQ(viste, 2);
}

TEST_F(DecorazioniRisultati, Legend)
{
    principale_->Esegui(idcomandi::ID_RISULTATI_SPESSORE);
    const auto legende = Legende();
    ASSERT_EQ(legende.size(), 1u);
    SenzaRiduciNeIngrandisci(*legende[0]);
    QTest::mouseClick(&legende[0]->CmdEsci(), Qt::LeftButton);
}

}  // namespace
