// The grid of a result table on the offscreen platform: scrolled to its right end, column 0 (its
// header "Quota" and its cells) is still drawn where it was while the columns beside it have
// moved; scrolled down, column 0 follows the rows.
#include "applicazione.h"
#include "cartellarisultati.h"

#include "results/frmtabella.h"
#include "results/tabelle.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using namespace risultati;

class ColonnaFissa : public CartellaRisultati {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
    }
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

}  // namespace
