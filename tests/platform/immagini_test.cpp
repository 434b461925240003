// The pictures compiled into the program: the pointers of the view's tools.
#include "applicazione.h"

#include "platform/qt/immagini.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <set>
#include <stdexcept>
#include <string>

using platform::qt::Puntatore;

namespace {

const char* const Puntatori[] = {"uno", "due", "tre", "mano", "zoom", "ruota", "delsel", "scopa"};

QImage Immagine(const QCursor& cursore) { return cursore.pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

bool Scuro(QRgb colore) { return qAlpha(colore) > 200 && qGray(colore) < 100; }

class Immagini : public ::testing::Test {
protected:
    Immagini() { ApplicazioneDiProva(); }
};

}  // namespace

TEST_F(Immagini, EveryPointerIsAPictureOf32PixelsWithItsHotSpotOnIt)
{
    std::set<QByteArray> diversi;
    for (const char* nome : Puntatori) {
        const QCursor cursore = Puntatore(nome);
        const QImage immagine = Immagine(cursore);
        ASSERT_EQ(immagine.size(), QSize(32, 32)) << nome;
        const QPoint caldo = cursore.hotSpot();
        ASSERT_TRUE(immagine.rect().contains(caldo)) << nome;
        // The hot spot lies on the picture or within 2 pixels of a drawn part.
        bool toccato = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                toccato = toccato || (immagine.valid(caldo + QPoint(dx, dy)) &&
                                      qAlpha(immagine.pixel(caldo + QPoint(dx, dy))) > 0);
        EXPECT_TRUE(toccato) << nome;
        diversi.insert(QByteArray(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes()));
    }
    EXPECT_EQ(diversi.size(), std::size(Puntatori));
}

TEST_F(Immagini, ThePickPointersClickAtTheCentreOfTheirCross)
{
    for (const char* nome : {"uno", "due", "tre", "delsel"}) {
        const QCursor cursore = Puntatore(nome);
        const QImage immagine = Immagine(cursore);
        const QPoint caldo = cursore.hotSpot();
        // The four arms of the cross, 5 pixels from the hot spot, are ink; the hot spot is open.
        for (QPoint braccio : {QPoint(5, 0), QPoint(-5, 0), QPoint(0, 5), QPoint(0, -5)})
            EXPECT_TRUE(Scuro(immagine.pixel(caldo + braccio))) << nome << " " << braccio.x() << "," << braccio.y();
        EXPECT_FALSE(Scuro(immagine.pixel(caldo))) << nome;
    }
}

TEST_F(Immagini, APointerWithoutAPictureIsRefused)
{
    EXPECT_THROW(Puntatore("matita"), std::invalid_argument);
}
