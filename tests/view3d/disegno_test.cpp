// The building drawn by Mesa under Xvfb, read back as pixels: walls, openings, nodes and the
// selection colour on the example project in the standard view, and a grab of the widget, as the
// manual's pictures take it, showing the frame the screen shows.
#include "vistaprova.h"

#include "model/nodi.h"
#include "model/quote.h"
#include "view3d/aspettonodi.h"
#include "view3d/comandigrafici.h"
#include "view3d/inquadratura.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

using namespace provavista;

class Esempio : public VistaProva {
protected:
    void SetUp() override
    {
        CaricaEsempio();
        Disegna();
    }
    Cpannello& Pannello(int32_t piano, const char* chiave)
    {
        return *globals::QuoteEdificio->Item(piano)->Muro->Item(chiave);
    }
    Cnodo& Nodo(const char* chiave) { return *globals::NodiEdificio->Item(chiave); }

    // The inner face of the storey-2 wall on x = 0 (panel 13), away from its window: the view
    // reaches it over the front wall and sees only the ground beyond it.
    QColor FacciaMuro() { return ColoreIn(15, 600, 500); }
};

TEST_F(Esempio, ScreenshotUnderTheBuildFolder)
{
    const QString file = QStringLiteral(LAPIDARA_BINARY_DIR) + QStringLiteral("/view3d-casa-due-piani.png");
    QFile::remove(file);
    ASSERT_TRUE(immagine.save(file));
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(Esempio, AWallShowsItsStoreyColour)
{
    // Storey 2 is (180, 200, 220): lit and blended over the white ground it stays bluer than
    // red and darker than the ground.
    const QColor c = FacciaMuro();
    ASSERT_TRUE(c.isValid());
    EXPECT_GT(c.blue(), c.red() + 10) << c.name().toStdString();
    EXPECT_LT(c.lightness(), 245) << c.name().toStdString();

    Pannello(2, "13").Ved = false;
    Disegna();
    EXPECT_NE(FacciaMuro(), c);
}

// The translucent walls leave the frame opaque: a grab of the widget, which reads the frame's
// alpha too, shows the colours of the frame the screen shows, which takes none.
TEST_F(Esempio, AGrabOfTheWidgetShowsTheFrameAsTheScreenDoes)
{
    const QImage presa = vista->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(presa.size(), immagine.size());
    int diversi = 0;
    for (int y = 0; y < presa.height(); ++y)
        for (int x = 0; x < presa.width(); ++x)
            diversi += presa.pixel(x, y) != immagine.pixel(x, y);
    EXPECT_EQ(diversi, 0) << "pixel su " << presa.width() * presa.height();
}

TEST_F(Esempio, TheFirstStoreyWallsTakeTheirOwnColour)
{
    // The storey-1 wall under it, (220, 200, 180): redder than blue.
    const QColor c = ColoreIn(1015, 650, 150);
    EXPECT_GT(c.red(), c.blue() + 10) << c.name().toStdString();
}

TEST_F(Esempio, AnOpeningShowsTheGround)
{
    // Panel 13: storey 2, nodes 6 -> 1 along x = 0, window 340 cm from node 6, 120 wide, sill
    // 90, 140 high. The view reaches it over the front wall and leaves through it to the
    // empty ground beyond.
    const Cpannello& p = Pannello(2, "13");
    ASSERT_TRUE(p.Buco);
    ASSERT_EQ(p.ini, "6");
    const double y = 800 - (p.BucoL + p.BucoB / 2.0);
    const double z = 300 + p.BucoHv + p.BucoH / 2.0;
    EXPECT_EQ(ColoreIn(0, y, z), QColor(Qt::white));
    // The masonry above the window is red.
    const QColor architrave = ColoreIn(15, y, (z + p.BucoH / 2.0 + 600) / 2);
    EXPECT_GT(architrave.red(), architrave.green() + 60) << architrave.name().toStdString();
    EXPECT_GT(architrave.red(), architrave.blue() + 60) << architrave.name().toStdString();
}

TEST_F(Esempio, ANodeShowsItsSphereColour)
{
    const Cnodo& nodo = Nodo("3");
    const cadgl::ColoreRGBA atteso = cadgl::ColoreNodo(nodo);
    EXPECT_TRUE(ColoreVicino(ColoreIn(nodo.X, nodo.Y, nodo.Z), QColor(atteso.r, atteso.g, atteso.b), 2));
}

// The centre of the nodes' box lands on the picture's centre, wherever the model lies.
TEST_F(Esempio, StandardViewCentresTheModelWhereverItLies)
{
    for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, std::pair{-50000.0f, 80000.0f}}) {
        float min[3] = {1e9f, 1e9f, 1e9f}, max[3] = {-1e9f, -1e9f, -1e9f};
        for (const auto& nodo : *globals::NodiEdificio) {
            nodo->X += dx;
            nodo->Y += dy;
            const float p[3] = {nodo->X, nodo->Y, nodo->Z};
            for (int k = 0; k < 3; ++k) {
                min[k] = std::min(min[k], p[k]);
                max[k] = std::max(max[k], p[k]);
            }
        }
        cad::VistaStandard();
        Disegna();
        const auto centro = Pixel((min[0] + max[0]) / 2.0, (min[1] + max[1]) / 2.0, (min[2] + max[2]) / 2.0);
        ASSERT_TRUE(centro.has_value());
        EXPECT_NEAR(centro->x(), immagine.width() / 2.0, 2) << dx;
        EXPECT_NEAR(centro->y(), immagine.height() / 2.0, 2) << dx;
        for (const auto& nodo : *globals::NodiEdificio)
            EXPECT_TRUE(immagine.rect().contains(*Pixel(nodo->X, nodo->Y, nodo->Z))) << nodo->IDCHIAVE;
    }
}

TEST_F(Esempio, SelectAllShowsTheSelectionColour)
{
    comandigrafici::SubID_SELEZIONE_SELEZIONATUTTIINODI();
    comandigrafici::SubID_SELEZIONE_SELEZIONATUTTELEASTE();
    Disegna();
    const Cnodo& nodo = Nodo("3");
    EXPECT_TRUE(ColoreVicino(ColoreIn(nodo.X, nodo.Y, nodo.Z), QColor(255, 0, 0), 2));
    const QColor muro = FacciaMuro();
    EXPECT_GT(muro.red(), muro.green() + 60) << muro.name().toStdString();
    EXPECT_GT(muro.red(), muro.blue() + 60) << muro.name().toStdString();

    comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTO();
    Disegna();
    EXPECT_GT(FacciaMuro().blue(), FacciaMuro().red());
}

}  // namespace
