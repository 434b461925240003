// The view's frame drawn by Mesa under Xvfb: the grid and the axes triad on a white ground,
// read back from the framebuffer; and a view without width or height draws nothing.
#include "vistaprova.h"
#include "model/globals.h"
#include "model/vista.h"
#include "view3d/camera.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class Frame : public provavista::VistaProva {
protected:
    Frame()
    {
        vista->resize(400, 300);
        Disegna();
    }

    // The most saturated pixel around `p`: lines may fall one pixel aside.
    QColor Intorno(QPoint p) const
    {
        QColor migliore(Qt::white);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint q = p + QPoint(dx, dy);
                if (!immagine.rect().contains(q))
                    continue;
                const QColor c = immagine.pixelColor(q);
                if (c.saturation() > migliore.saturation())
                    migliore = c;
            }
        return migliore;
    }
};

}  // namespace

TEST_F(Frame, WhiteGroundAtTheCorner)
{
    ASSERT_FALSE(immagine.isNull());
    EXPECT_EQ(immagine.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(Frame, GridLinesShowInTheirBlue)
{
    // On the line x = 600 of the 20 x 200 cm grid.
    const auto p = Pixel(600, 1000, 0);
    ASSERT_TRUE(p && immagine.rect().contains(*p));
    const QColor c = Intorno(*p);
    EXPECT_GT(c.blue(), c.red()) << c.name().toStdString();
    EXPECT_GT(c.blue(), c.green()) << c.name().toStdString();
    EXPECT_GT(c.saturation(), 60);
}

TEST_F(Frame, AxesTriadShowsItsRedGreenBlueShafts)
{
    struct Asse {
        double x, y, z;
        int canale;  // 0 red, 1 green, 2 blue
    };
    for (const Asse& a : {Asse{-300, -400, 0, 0}, Asse{-400, -300, 0, 1}, Asse{-400, -400, 100, 2}}) {
        const auto p = Pixel(a.x, a.y, a.z);
        ASSERT_TRUE(p && immagine.rect().contains(*p));
        const QColor c = Intorno(*p);
        const int rgb[] = {c.red(), c.green(), c.blue()};
        for (int k = 0; k < 3; ++k) {
            if (k != a.canale) {
                EXPECT_GT(rgb[a.canale], rgb[k] + 40) << a.canale << " " << c.name().toStdString();
            }
        }
    }
}

TEST_F(Frame, AFrameDrawnAgainIsTheSamePicture)
{
    const QImage prima = immagine;
    EXPECT_EQ(Disegna(), prima);
}

TEST_F(Frame, NoGridWhenItIsSwitchedOff)
{
    globals::OpzioniVista->griglia = false;
    Disegna();
    const auto p = Pixel(600, 1000, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(Intorno(*p), QColor(Qt::white));
}

TEST_F(Frame, ViewWithoutWidthOrHeightDrawsNothing)
{
    vista->resize(0, 300);
    EXPECT_NO_THROW(Disegna());
    EXPECT_GT(OpenGL::DistanzaVista, 0);
}

// As the user meets it: the view shrunk to nothing tells so once, and again only after it
// had a size in between.
TEST_F(Frame, ViewResizedToNothingShowsTheResizingErrorOnce)
{
    const auto ridimensiona = [this](int W, int H) {
        vista->resize(W, H);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    const auto& boxes = piattaforma.messageBoxes.Shown();
    ridimensiona(400, 300);
    EXPECT_TRUE(boxes.empty());
    ridimensiona(400, 0);
    ridimensiona(300, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (platform::MessageBox{"Error #11 has occured in Lapidara during resizing.\r\n\r\n"
                                              "Description: Division by zero"}));
    ridimensiona(300, 200);
    ridimensiona(0, 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Error #6 has occured in Lapidara during resizing.\r\n\r\nDescription: Overflow");
    EXPECT_TRUE(vista->isVisible());
}
