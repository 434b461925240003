// The grid of a result table on the offscreen platform: scrolled to its right end, column 0 (its
// header "Quota" and its cells) is still drawn where it was while the columns beside it have
// moved; scrolled down, column 0 follows the rows. Beside the fixed column the grid starts at
// column 1, and a grid whose only column is the fixed one draws its header, keeps it within its
// frame and is no Tab stop.
#include "applicazione.h"
#include "cartellarisultati.h"

#include "dialogs/testitagliati.h"
#include "results/frmtabella.h"
#include "results/tabelle.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace risultati;

class ColonnaFissa : public CartellaRisultati {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
    }

    // The table of `finestra` over the copy of dati/`tipo`, shown; its grid `nome`.
    QTableWidget& Mostrata(const std::string& tipo, FinestraTabella finestra, const char* nome)
    {
        Apri(tipo);
        tabella_ = std::make_unique<FrmTabella>(CreaTabella(finestra), [](const std::string&) {});
        tabella_->show();
        QApplication::processEvents();
        auto* griglia = tabella_->findChild<QTableWidget*>(QString::fromLatin1(nome));
        if (!griglia)
            throw std::runtime_error(std::string("no grid ") + nome);
        return *griglia;
    }

private:
    std::unique_ptr<FrmTabella> tabella_;
};

// Pixels of the image that are dark enough to be text.
int PixelScuri(const QImage& immagine)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += immagine.pixelColor(x, y).lightness() < 100;
    return n;
}

TEST_F(ColonnaFissa, ScrolledRightTheTableKeepsItsFirstColumn)
{
    Apri("lineare");
    const Tabella tabella = CreaTabella(FinestraTabella::VerFlessione);
    ASSERT_EQ(tabella.titolo, "Verifica Statica a Flessione");
    FrmTabella finestra(tabella, [](const std::string&) {});
    finestra.show();
    QApplication::processEvents();
    auto* griglia = finestra.findChild<QTableWidget*>(QStringLiteral("MSHFlexGrid1"));
    ASSERT_NE(griglia, nullptr);
    ASSERT_EQ(griglia->horizontalHeaderItem(0)->text().trimmed(), QStringLiteral("Quota"));
    QScrollBar& orizzontale = *griglia->horizontalScrollBar();
    ASSERT_GT(orizzontale.maximum(), 0);  // wider than its window

    // Column 0 is drawn by the fixed view alone.
    auto* fissa = griglia->findChild<QTableView*>(QStringLiteral("ColonnaFissa"));
    ASSERT_NE(fissa, nullptr);
    const int bordo = griglia->frameWidth();
    const QRect colonna0(bordo, bordo, fissa->columnWidth(0), griglia->horizontalHeader()->height() + griglia->viewport()->height());
    const QRect accanto(colonna0.right() + 1, colonna0.top(), griglia->columnWidth(1), colonna0.height());
    const QImage prima = griglia->grab().toImage();
    ASSERT_GT(PixelScuri(prima.copy(colonna0)), 20);
    orizzontale.setValue(orizzontale.maximum());
    QApplication::processEvents();
    const QImage dopo = griglia->grab().toImage();
    EXPECT_EQ(dopo.copy(colonna0), prima.copy(colonna0));
    EXPECT_NE(dopo.copy(accanto), prima.copy(accanto));

    QScrollBar& verticale = *griglia->verticalScrollBar();
    ASSERT_GT(verticale.maximum(), 0);
    verticale.setValue(verticale.maximum());
    QApplication::processEvents();
    EXPECT_EQ(fissa->verticalScrollBar()->value(), verticale.maximum());
    EXPECT_NE(griglia->grab().toImage().copy(colonna0), dopo.copy(colonna0));
}

TEST_F(ColonnaFissa, BesideTheFixedColumnTheGridStartsAtColumnOne)
{
    QTableWidget* griglia = &Mostrata("lineare", FinestraTabella::VerFlessione, "MSHFlexGrid1");
    ASSERT_GT(griglia->columnCount(), 2);
    for (int passo : {0, griglia->horizontalScrollBar()->maximum()}) {
        griglia->horizontalScrollBar()->setValue(passo);
        QApplication::processEvents();
        for (int x = 0; x < griglia->viewport()->width(); x += 4)
            ASSERT_NE(griglia->columnAt(x), 0) << "column 0 shown again at x " << x << ", step " << passo;
        for (int x = 0; x < griglia->horizontalHeader()->width(); x += 4)
            ASSERT_NE(griglia->horizontalHeader()->logicalIndexAt(x), 0)
                << "head of column 0 shown again at x " << x << ", step " << passo;
    }
    griglia->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(griglia->columnAt(0), 1);
}

TEST_F(ColonnaFissa, AGridOfTheFixedColumnAloneDrawsItsHeader)
{
    QTableWidget* massa = &Mostrata("modale", FinestraTabella::ParModale, "MSHFlexGrid2");
    ASSERT_EQ(massa->columnCount(), 1);
    ASSERT_EQ(massa->horizontalHeaderItem(0)->text(), QStringLiteral("daN/(cm/secq)"));
    auto* fissa = massa->findChild<QTableView*>(QStringLiteral("ColonnaFissa"));
    ASSERT_NE(fissa, nullptr);
    const QHeaderView& testa = *fissa->horizontalHeader();
    EXPECT_TRUE(testa.isVisibleTo(massa));
    EXPECT_GE(testa.height(), testa.sizeHint().height());
    const QRect posto(testa.mapTo(massa, QPoint(0, 0)), testa.size());
    EXPECT_GT(PixelScuri(massa->grab().toImage().copy(posto)), 20) << "no header drawn";
    // The total mass below it, whole.
    const QRect cella = fissa->visualRect(fissa->model()->index(0, 0));
    EXPECT_FALSE(cella.isEmpty());
    EXPECT_LT(cella.bottom(), fissa->viewport()->height());
    // Nothing beside it to move to: Tab passes it by.
    EXPECT_FALSE(massa->focusPolicy() & Qt::TabFocus);
}

TEST_F(ColonnaFissa, AGridOfTheFixedColumnAloneKeepsItWithinItsFrame)
{
    QTableWidget* massa = &Mostrata("modale", FinestraTabella::ParModale, "MSHFlexGrid2");
    ASSERT_EQ(massa->columnCount(), 1);
    auto* fissa = massa->findChild<QTableView*>(QStringLiteral("ColonnaFissa"));
    ASSERT_NE(fissa, nullptr);
    const int bordo = massa->frameWidth();
    ASSERT_GT(bordo, 0);
    const QRect dentro = massa->rect().adjusted(bordo, bordo, -bordo, -bordo);
    EXPECT_TRUE(dentro.contains(fissa->geometry()))
        << "fixed column at x " << fissa->x() << ", " << fissa->width() << " wide, in a grid " << massa->width()
        << " wide";
    // The frame drawn on the right as on the left.
    const QImage immagine = massa->grab().toImage();
    EXPECT_EQ(immagine.copy(massa->width() - bordo, bordo, bordo, dentro.height()).mirrored(true, false),
              immagine.copy(0, bordo, bordo, dentro.height()))
        << "right border covered";
    // Its head and the total mass whole in the room left.
    const QHeaderView& testa = *fissa->horizontalHeader();
    EXPECT_LE(testa.sectionSize(0), fissa->viewport()->width());
    EXPECT_LE(dialogs::LarghezzaTestata(testa, 0), testa.sectionSize(0));
    const QModelIndex valore = fissa->model()->index(0, 0);
    EXPECT_TRUE(fissa->viewport()->rect().contains(fissa->visualRect(valore)));
    EXPECT_LE(fissa->fontMetrics().horizontalAdvance(valore.data().toString()), fissa->visualRect(valore).width());
}

}  // namespace
