// The about box on the offscreen platform: its framed note keeps its text clear of the frame.
#include "applicazione.h"

#include "mainwindow/finestreaiuto.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

// Whether the pixels of `riga` (a row or a column of the picture, from `da` to `a`) hold nothing
// but the colour of the first.
bool Vuota(const QImage& immagine, QPoint da, QPoint a)
{
    const QRgb sfondo = immagine.pixel(da);
    const QPoint passo(a.x() > da.x() ? 1 : 0, a.y() > da.y() ? 1 : 0);
    for (QPoint p = da; p != a + passo; p += passo)
        if (immagine.pixel(p) != sfondo)
            return false;
    return true;
}

TEST(Informazioni, TheFramedNoteDrawsNothingOnTheTwoPixelsInsideItsFrame)
{
    ApplicazioneDiProva();
    mainwindow::FrmInforma informazioni;
    informazioni.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&informazioni));
    QLabel* nota = nullptr;
    for (QLabel* etichetta : informazioni.findChildren<QLabel*>())
        if (etichetta->frameShape() == QFrame::Box)
            nota = etichetta;
    ASSERT_NE(nota, nullptr);
    ASSERT_TRUE(nota->text().contains(QStringLiteral("degli")));
    const QImage immagine = nota->grab().toImage();
    const int destra = immagine.width() - 1, basso = immagine.height() - 1, f = nota->frameWidth();
    for (int d = f; d < f + 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(Vuota(immagine, {f, d}, {destra - f, d}));                  // top
        EXPECT_TRUE(Vuota(immagine, {f, basso - d}, {destra - f, basso - d}));  // bottom
        EXPECT_TRUE(Vuota(immagine, {d, f}, {d, basso - f}));                   // left
        EXPECT_TRUE(Vuota(immagine, {destra - d, f}, {destra - d, basso - f}));  // right
    }
}

}  // namespace
