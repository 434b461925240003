// A list that scrolls sideways by whole columns, on an X server: at every step what the screen
// shows of its heads and cells is what they draw afresh, so no head keeps the pixels of the
// column that stood there before; and at every step, the right end included, the first column
// in view starts at the view's left edge, so no column is cut there and left undrawn.
#include "nomicasi.h"
#include "primacolonna.h"

#include "dialogs/colonneinvista.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

QApplication& ApplicazioneX()
{
    static int argc = 1;
    static char nome[] = "lapidara_dialogs_xvfb";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// What the screen shows of `controllo`.
QImage SulloSchermo(QWidget& controllo)
{
    const QPoint origine = controllo.mapToGlobal(QPoint(0, 0));
    return controllo.screen()
        ->grabWindow(0, origine.x(), origine.y(), controllo.width(), controllo.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage DisegnatoOra(QWidget& controllo) { return controllo.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(ColonneInVista, EveryStepShowsTheHeadsAndCellsAsTheyDrawNow)
{
    ApplicazioneX();
    QTableWidget tavola(3, 12);
    for (int c = 0; c < tavola.columnCount(); ++c) {
        tavola.setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("Colonna %1 (N/mm2)").arg(c + 1)));
        tavola.setColumnWidth(c, 90 + 13 * (c % 4));
        for (int r = 0; r < tavola.rowCount(); ++r)
            tavola.setItem(r, c, new QTableWidgetItem(QString::number((c + 1) * 1000 + r)));
    }
    tavola.resize(430, 160);
    dialogs::MostraColonneIntere(tavola);
    tavola.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tavola));
    QScrollBar& barra = *tavola.horizontalScrollBar();
    ASSERT_GT(barra.maximum(), 2);
    for (int passo = 1; passo <= barra.maximum(); ++passo) {
        barra.setValue(passo);
        // The screen shows the step once the window system has taken the new picture.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return SulloSchermo(*tavola.horizontalHeader()) == DisegnatoOra(*tavola.horizontalHeader()); }, 30000))
            << "heads at step " << passo;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return SulloSchermo(*tavola.viewport()) == DisegnatoOra(*tavola.viewport()); }, 30000))
            << "cells at step " << passo;
    }
}

struct CasoElenco {
    std::string nome;
    std::function<std::unique_ptr<QAbstractItemView>()> crea;
};

// Twelve columns of unequal widths, whose last ones do not fill the view to its edge.
constexpr int Colonne = 12;
int Larghezza(int colonna) { return 90 + 13 * (colonna % 4); }

class AllaFineADestra : public ::testing::TestWithParam<CasoElenco> {};

TEST_P(AllaFineADestra, LaPrimaColonnaInVistaIniziaAlBordo)
{
    ApplicazioneX();
    const std::unique_ptr<QAbstractItemView> elenco = GetParam().crea();
    QHeaderView& testata = *dialogs::TestataColonne(*elenco);
    testata.setStretchLastSection(false);
    for (int c = 0; c < Colonne; ++c)
        testata.resizeSection(c, Larghezza(c));
    elenco->resize(430, 160);
    dialogs::MostraColonneIntere(*elenco);
    elenco->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(elenco.get()));
    QScrollBar& barra = *elenco->horizontalScrollBar();
    ASSERT_GT(barra.maximum(), 2);
    for (int passo = 1; passo <= barra.maximum(); ++passo) {
        barra.setValue(passo);
        EXPECT_TRUE(QTest::qWaitFor([&testata] { return PrimaColonnaInVista(testata) == 0; }, 30000))
            << "step " << passo << " of " << barra.maximum() << ": the first column in view starts at "
            << PrimaColonnaInVista(testata);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elenchi, AllaFineADestra,
    ::testing::Values(CasoElenco{"tabella",
                                 [] {
                                     auto tavola = std::make_unique<QTableWidget>(3, Colonne);
                                     for (int c = 0; c < Colonne; ++c)
                                         for (int r = 0; r < tavola->rowCount(); ++r)
                                             tavola->setItem(r, c, new QTableWidgetItem(QString::number(c * 10 + r)));
                                     return std::unique_ptr<QAbstractItemView>(std::move(tavola));
                                 }},
                      CasoElenco{"albero",
                                 [] {
                                     auto albero = std::make_unique<QTreeWidget>();
                                     albero->setColumnCount(Colonne);
                                     for (int r = 0; r < 3; ++r) {
                                         auto* voce = new QTreeWidgetItem(albero.get());
                                         for (int c = 0; c < Colonne; ++c)
                                             voce->setText(c, QString::number(c * 10 + r));
                                     }
                                     return std::unique_ptr<QAbstractItemView>(std::move(albero));
                                 }}),
    PerNome());

}  // namespace
