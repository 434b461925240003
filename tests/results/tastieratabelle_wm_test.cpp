// The keyboard in a result table, in the whole program under a window manager with the program's
// text fitting: "Dati Muratura" opened from the results chooser of the calculated sample house,
// narrowed to its smallest width so that its grid scrolls sideways. Tab takes the keyboard to
// the grid and on; in the grid Home and End reach its two ends, and the arrows move its current
// cell a column at a time, the grid scrolling by whole columns to show it whole, the first
// column in view at the grid's left edge at every step; Return there presses "OK". From the
// opening of a table, Tab runs its grids and buttons in the order they stand, the grids first.
#include "finestremodali.h"
#include "infila.h"
#include "nomicasi.h"
#include "primacolonna.h"
#include "risultatinelprogramma.h"
#include "tastierax.h"

#include "mainwindow/idcomandi.h"
#include "results/frmtabella.h"
#include "results/frmvisualizzarisultati.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class TastieraTabelle : public RisultatiNelProgramma {
protected:
    // The chooser's option `controllo` opened with its tab's "OK"; `prova` runs on the table.
    void ApriTabella(const char* controllo, std::function<void(risultati::FrmTabella&)> prova)
    {
        bool aperta = false;
        AllaProssimaModale([&](QWidget* finestra) {
            auto* scelta = dynamic_cast<risultati::FrmVisualizzaRisultati*>(finestra);
            ASSERT_NE(scelta, nullptr);
            auto* opzione = scelta->findChild<QRadioButton*>(QString::fromLatin1(controllo));
            ASSERT_NE(opzione, nullptr);
            QTabWidget& schede = scelta->Schede();
            QWidget* pagina = opzione->parentWidget()->parentWidget();
            QTest::mouseClick(schede.tabBar(), Qt::LeftButton, {},
                              schede.tabBar()->tabRect(schede.indexOf(pagina)).center());
            QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));  // its circle
            AllaProssimaModale(
                [&](QWidget* tabella) {
                    auto* frm = dynamic_cast<risultati::FrmTabella*>(tabella);
                    ASSERT_NE(frm, nullptr);
                    aperta = true;
                    prova(*frm);
                    if (frm->isVisible())
                        QTest::mouseClick(frm->findChild<QPushButton*>(QStringLiteral("xpCmd1")), Qt::LeftButton);
                },
                scelta);
            QTest::mouseClick(pagina->findChildren<QPushButton*>().at(0), Qt::LeftButton);  // "OK"
            QTest::mouseClick(pagina->findChildren<QPushButton*>().at(1), Qt::LeftButton);  // "Annulla"
        });
        principale_->Esegui(idcomandi::ID_ELABORA_VERIFICAMURATURA);
        EXPECT_TRUE(aperta);
    }

    // A key pressed on the window, which gives it to the control that has the keyboard.
    static void Tasto(QWidget& finestra, Qt::Key tasto)
    {
        QTest::keyClick(finestra.windowHandle(), tasto);
        QApplication::processEvents();
    }

    // Tab pressed until `controllo` has the keyboard, a few times at most; whether it has it.
    static bool TabFino(QWidget& finestra, QWidget& controllo)
    {
        for (int tab = 0; tab < 4 && !controllo.hasFocus(); ++tab)
            Tasto(finestra, Qt::Key_Tab);
        return controllo.hasFocus();
    }
};

TEST_F(TastieraTabelle, TheGridTakesTheKeyboardAndMovesByWholeColumns)
{
    ApriTabella("xpOpt11", [](risultati::FrmTabella& tabella) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabella));
        auto* griglia = tabella.findChild<QTableWidget*>(QStringLiteral("MSHFlexGrid1"));
        ASSERT_NE(griglia, nullptr);
        QScrollBar& barra = *griglia->horizontalScrollBar();
        // The manager grants the new size later, and the grid is laid out again after it.
        const int larghezza = tabella.minimumWidth();
        tabella.resize(larghezza, tabella.height());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return tabella.windowHandle()->width() == larghezza && barra.maximum() > 1; }, 60000))
            << "after 60 s the window is " << tabella.windowHandle()->width() << " px wide, asked " << larghezza
            << ", and its grid scrolls to " << barra.maximum();

        ASSERT_TRUE(TabFino(tabella, *griglia)) << "Tab never reaches the grid";

        Tasto(tabella, Qt::Key_End);
        EXPECT_EQ(barra.value(), barra.maximum());
        EXPECT_EQ(PrimaColonnaInVista(*griglia->horizontalHeader()), 0);
        Tasto(tabella, Qt::Key_Home);
        EXPECT_EQ(barra.value(), barra.minimum());

        // Right to the end and Left back, a column at a time: the current cell in view whole.
        for (const auto& [tasto, fine] :
             {std::pair{Qt::Key_Right, barra.maximum()}, std::pair{Qt::Key_Left, barra.minimum()}}) {
            for (int premuto = 0; premuto < griglia->columnCount() && barra.value() != fine; ++premuto) {
                const int colonna = griglia->currentIndex().column();
                Tasto(tabella, tasto);
                EXPECT_EQ(std::abs(griglia->currentIndex().column() - colonna), 1);
                const QRect cella = griglia->visualRect(griglia->currentIndex());
                EXPECT_TRUE(griglia->viewport()->rect().contains(cella)) << "column " << colonna << " not whole";
                EXPECT_EQ(PrimaColonnaInVista(*griglia->horizontalHeader()), 0) << "step " << barra.value();
            }
            EXPECT_EQ(barra.value(), fine);
        }

        Tasto(tabella, Qt::Key_Tab);
        EXPECT_FALSE(griglia->hasFocus()) << "Tab stays in the grid";
        // Return in the grid presses "OK", whatever button the keyboard passed by.
        ASSERT_TRUE(TabFino(tabella, *griglia));
        bool altra = false;  // a window opened instead, closed so that the test goes on
        QTimer guardia;
        QObject::connect(&guardia, &QTimer::timeout, [&altra, &tabella] {
            QWidget* davanti = QApplication::activeModalWidget();
            if (davanti && davanti != &tabella && davanti->isVisible() &&
                !dynamic_cast<risultati::FrmVisualizzaRisultati*>(davanti)) {
                altra = true;
                davanti->close();
            }
        });
        guardia.start(50);
        Tasto(tabella, Qt::Key_Return);
        guardia.stop();
        EXPECT_FALSE(altra) << "Return opened another window";
        EXPECT_FALSE(tabella.isVisible());
        EXPECT_EQ(tabella.result(), QDialog::Accepted);
    });
}

// A table, by the option of the chooser that opens it.
struct TabellaScelta {
    const char* nome;
    const char* opzione;
};

void PrintTo(const TabellaScelta& t, std::ostream* os) { *os << t.nome; }

class OrdineTabelle : public TastieraTabelle, public ::testing::WithParamInterface<TabellaScelta> {};

// The controls of the table Tab can reach, by their names.
std::vector<std::string> Nomi(const std::vector<QWidget*>& controlli)
{
    std::vector<std::string> nomi;
    for (const QWidget* controllo : controlli)
        nomi.push_back(controllo->objectName().toStdString());
    return nomi;
}

TEST_P(OrdineTabelle, TabFromTheOpeningRunsTheControlsInTheOrderTheyStand)
{
    ApriTabella(GetParam().opzione, [](risultati::FrmTabella& tabella) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabella));
        ASSERT_TRUE(QTest::qWaitFor([&tabella] { return QApplication::activeWindow() == &tabella; }, 10000));
        std::vector<QWidget*> raggiungibili;
        for (QWidget* controllo : tabella.findChildren<QWidget*>())
            if (controllo->isVisible() && (controllo->focusPolicy() & Qt::TabFocus))
                raggiungibili.push_back(controllo);
        std::vector<QWidget*> giro{QApplication::focusWidget()};
        TastieraX tab("Tab");
        while (giro.size() <= raggiungibili.size()) {
            tab.Premi();
            giro.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(giro.back(), giro.front()) << "Tab does not come round to where the keyboard started";
        giro.pop_back();
        EXPECT_EQ(Nomi(giro), Nomi(InFila(raggiungibili, tabella)));
    });
}

const TabellaScelta TabelleOrdine[] = {
    {"Dati Muratura", "xpOpt11"},
    {"Forze di Piano", "xpOpt31"},
    {"Verifica Sismica SLD", "xpOpt35"},
};

INSTANTIATE_TEST_SUITE_P(Tabelle, OrdineTabelle, ::testing::ValuesIn(TabelleOrdine), PerNome());

}  // namespace
