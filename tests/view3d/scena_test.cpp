// Walls, nodes, labels and the selection box drawn by Mesa for small models built in code,
// and the GL state the drawing routines leave to the rest of the frame.
#include "modelloprova.h"
#include "vistaprova.h"

#include "model/vista.h"
#include "view3d/camera.h"
#include "view3d/comandigrafici.h"
#include "view3d/disegnobox.h"
#include "view3d/elementiscena.h"
#include "view3d/inquadratura.h"
#include "view3d/opengl.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

#include <GL/gl.h>

#include <array>

namespace {

using namespace provavista;

// One wall, nodes 1 (0, 0) and 2 (400, 0), on a storey 300 high coloured (0, 0, 200),
// seen face on from -Y ("Vista XZ") and framed.
class Scena : public VistaProva {
protected:
    void SetUp() override
    {
        Nodo("1", 0, 0);
        Nodo("2", 400, 0);
        Nodo("3", 400, 400);
        // The colour keeps red in its low byte, so 0x00C80000 splits into red 0, green 0 and blue
        // 0xC8 = 200.
        Piano(300, 0x00C80000);
        muro = &Pannello(1, "1", "2", 30, 60);
        comandigrafici::SubID_VISUALIZZA_VISTAXZ();
        cad::CentraVista(1);
        // Several tests expect pure white where nothing is drawn, and a grid line crossing the
        // sampled pixel would break them.
        globals::OpzioniVista->griglia = false;
    }
    Cvista& Vista() { return *globals::OpzioniVista; }
    // The wall's front face at (x, z).
    QColor Faccia(double x, double z) { return ColoreIn(x, -15, z); }

    // Runs `disegno` in the view's context under the frame's projection and camera.
    template <class F>
    void NelContesto(F&& disegno)
    {
        // GL calls act on the current context, so it is made current first and released last.
        // State, projection and camera are set before `disegno` runs, so checks inside it start
        // from the state a frame starts from.
        vista->makeCurrent();
        OpenGL::ImpostaStatoGL();
        OpenGL::ImpostaProiezione(vista->width(), vista->height(), OpenGL::DistanzaVista, -50000, 50000);
        OpenGL::PreparaScena();
        disegno();
        vista->doneCurrent();
    }

    // The darkest pixel within two of a model point's: a line may fall a pixel aside.
    QColor PiuScuro(double x, double y, double z)
    {
        // White is the starting value and also the answer when the point has no pixel, because the
        // loop then does not run. A test expecting white therefore can't tell an empty spot from a
        // point outside the image.
        QColor scuro(Qt::white);
        const auto p = Pixel(x, y, z);
        for (int dx = -2; p && dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (const QColor c = immagine.pixelColor(*p + QPoint(dx, dy)); c.lightness() < scuro.lightness())
                    scuro = c;
        return scuro;
    }

    // Points at the panel held by storey 1, not at a copy, so a test changes the drawn model
    // through it. SetUp fills it in.
    Cpannello* muro = nullptr;
};

// Needs a current context, so it is called inside NelContesto.
bool Acceso(GLenum capacita) { return glIsEnabled(capacita) == GL_TRUE; }

TEST_F(Scena, TheWallIsDrawnInItsStoreyColourWithItsOpeningCut)
{
    // The opening starts at x 100, z 80 and measures 120 by 140, so it spans x 100 to 220 and z 80
    // to 220, with its centre at (160, 150).
    Foro(*muro, 100, 80, 120, 140);
    Disegna();
    // x = 50 is left of the opening. Faccia samples at y = -15, half the thickness of 30 in front
    // of the axis. The checks compare channels by a margin because the drawn shade need not equal
    // the storey colour.
    const QColor pieno = Faccia(50, 150);
    EXPECT_GT(pieno.blue(), pieno.red() + 40) << pieno.name().toStdString();
    EXPECT_GT(pieno.blue(), pieno.green() + 40) << pieno.name().toStdString();
    EXPECT_EQ(Faccia(160, 150), QColor(Qt::white));
    // Both heights are in the opening's column of wall, one below its sill at 80 and one above its
    // top at 220. These parts are drawn red instead of in the storey colour.
    for (double z : {40.0, 260.0}) {
        const QColor rosso = Faccia(160, z);
        EXPECT_GT(rosso.red(), rosso.blue() + 60) << z << " " << rosso.name().toStdString();
    }
    // The blinding strip below level 0.
    const QColor striscia = ColoreIn(200, -30, -25);
    // The strip is 60 wide, so its front side lies at y = -30, ahead of the wall face at -15.
    EXPECT_GT(striscia.green(), striscia.red() + 60) << striscia.name().toStdString();
}

TEST_F(Scena, AnOpeningIsCutOnlyWhenThePanelHasOne)
{
    Foro(*muro, 100, 80, 120, 140);
    // The opening's measures stay on the panel, so the flag alone must stop the cut.
    muro->Buco = false;
    Disegna();
    EXPECT_NE(Faccia(160, 150), QColor(Qt::white));
}

TEST_F(Scena, HiddenPanelsAndPanelsWithoutTheirNodeAreNotDrawn)
{
    muro->Ved = false;
    // Node 9 was never created, so the panel names an end that can't be looked up. Drawing has to
    // pass over it without throwing.
    Pannello(1, "2", "9");
    Disegna();
    EXPECT_EQ(Faccia(200, 150), QColor(Qt::white));

    // A panel whose end node has gone: the rest of the building is still drawn.
    muro->Ved = true;
    Pannello(1, "2", "3");
    // Panels name their nodes by key, so removing a node leaves the panel in its storey with an
    // end that no longer resolves.
    globals::NodiEdificio->Remove("3");
    EXPECT_NO_THROW(Disegna());
    EXPECT_GT(Faccia(200, 150).blue(), Faccia(200, 150).red() + 40);
}

TEST_F(Scena, PanelToolsMakeTheWallsFaint)
{
    Disegna();
    // The normal wall is measured in the same view first, so the test needs no fixed colour. A
    // fainter wall lets more of the white background through and its lightness rises.
    const int pieno = Faccia(200, 150).lightness();
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    Disegna();
    EXPECT_GT(Faccia(200, 150).lightness(), pieno + 60);
}

TEST_F(Scena, ResultsModeDrawsOpaqueMidPlanesInThePanelColourWithoutStrips)
{
    // Green differs from the storey's blue, so the map colour can't be mistaken for the one of the
    // model view.
    muro->Col = 0x0000C800;  // green 200
    Vista().Risultati = true;
    Disegna();
    EXPECT_TRUE(Vista().Solido);  // the choice of the model view, kept for after the map
    // The results wall is a sheet on the panel's axis, hence y = 0 here and not the face at -15.
    const QColor c = ColoreIn(200, 0, 150);
    EXPECT_GT(c.green(), c.red() + 60) << c.name().toStdString();
    EXPECT_GT(c.green(), c.blue() + 60) << c.name().toStdString();
    EXPECT_EQ(ColoreIn(200, -30, -25), QColor(Qt::white));
    // Selection and tool mode change nothing there.
    muro->Sel = true;
    // This is the mode that makes walls faint in the model view, so an identical colour afterwards
    // shows that the map ignores it.
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    Disegna();
    EXPECT_EQ(ColoreIn(200, 0, 150), c);
}

TEST_F(Scena, NodeSpheresInTheirStateColour)
{
    Vista().DimNodi = 20;
    // The wall passes through both nodes and would cover their spheres.
    muro->Ved = false;
    Disegna();
    EXPECT_TRUE(ColoreVicino(ColoreIn(0, 0, 0), QColor(0, 0, 255), 2));
    globals::NodiEdificio->Item("1")->SetVincolo(3, 1);
    globals::NodiEdificio->Item("2")->Sel = true;
    Disegna();
    EXPECT_TRUE(ColoreVicino(ColoreIn(0, 0, 0), QColor(0, 100, 0), 2));
    EXPECT_TRUE(ColoreVicino(ColoreIn(400, 0, 0), QColor(255, 0, 0), 2));
}

TEST_F(Scena, AMovedNodeTakesItsSphereAlong)
{
    Vista().DimNodi = 20;
    muro->Ved = false;
    // A frame is drawn before the move, so sphere positions kept from it would show up at the old
    // place in the second frame.
    Disegna();
    EXPECT_TRUE(ColoreVicino(ColoreIn(0, 0, 0), QColor(0, 0, 255), 2));
    EXPECT_EQ(ColoreIn(200, 0, 150), QColor(Qt::white));
    globals::NodiEdificio->Item("1")->X = 200;
    globals::NodiEdificio->Item("1")->Z = 150;
    Disegna();
    EXPECT_TRUE(ColoreVicino(ColoreIn(200, 0, 150), QColor(0, 0, 255), 2));
    EXPECT_EQ(ColoreIn(0, 0, 0), QColor(Qt::white));
}

TEST_F(Scena, HelperNodesAreHiddenByTheDrawing)
{
    globals::NodiEdificio->Item("1")->Temp = 1;
    // Drawing writes to the model here: a node with Temp set loses its Ved flag, while the others
    // keep theirs.
    Disegna();
    EXPECT_FALSE(globals::NodiEdificio->Item("1")->Ved);
    EXPECT_TRUE(globals::NodiEdificio->Item("2")->Ved);
}

TEST_F(Scena, DisplacedSpheresSitAtTheScaledDisplacement)
{
    Vista().DimNodi = 20;
    Vista().deformata = true;
    Vista().Solido = false;
    muro->Ved = false;
    globals::NodiEdificio->Item("1")->Ux = 1.5f;  // x 150 cm at scale 100
    // Uz 1 at the same scale of 100 lifts the sphere to z 100.
    globals::NodiEdificio->Item("1")->Uz = 1;
    Disegna();
    EXPECT_TRUE(ColoreVicino(ColoreIn(150, 0, 100), QColor(0, 0, 255), 2));
    EXPECT_EQ(ColoreIn(0, 0, 0), QColor(Qt::white));
}

TEST_F(Scena, KeyLabelsAreWrittenOverTheFrame)
{
    Vista().NumeroNodi = true;
    Vista().NumeroAste = true;
    Disegna();
    const auto nodo = Pixel(400, 0, 0);
    // The panel's label sits at the middle of the wall: x is halfway between 0 and 400, z is half
    // of the storey's 300.
    const auto pannello = Pixel(200, 0, 150);
    ASSERT_TRUE(nodo && pannello);
    const auto& testi = OpenGL::TestiFrame();
    const auto trova = [&](const std::string& t, int32_t colore) {
        for (const auto& testo : testi)
            if (testo.testo == t && testo.colore == colore)
                return std::optional<OpenGL::TestoVista>(testo);
        return std::optional<OpenGL::TestoVista>();
    };
    // Keys are written with a leading space. With red in the low byte, 255 is pure red for nodes
    // and 16711680 = 0xFF0000 is pure blue for panels.
    const auto n2 = trova(" 2", 255);
    const auto p1 = trova(" 1", 16711680);
    ASSERT_TRUE(n2 && p1);
    EXPECT_NEAR(n2->x, nodo->x(), 1);
    EXPECT_NEAR(n2->y, nodo->y(), 1);
    EXPECT_NEAR(p1->x, pannello->x(), 1);
    EXPECT_NEAR(p1->y, pannello->y(), 1);
    EXPECT_EQ(n2->punti, 8);
    // Red text pixels just right of and below the node's anchor.
    int rossi = 0;
    for (int x = nodo->x(); x < nodo->x() + 30; ++x)
        for (int y = nodo->y(); y < nodo->y() + 20; ++y) {
            const QColor c = immagine.pixelColor(x, y);
            rossi += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    // Finding red pixels proves that the label was painted into the image and not just listed by
    // TestiFrame.
    EXPECT_GT(rossi, 5);
}

TEST_F(Scena, WallDrawingLeavesLightingOffAndFill)
{
    NelContesto([] {
        GestioneMuri::DisegnaPannelli();
        EXPECT_FALSE(Acceso(GL_LIGHTING));
        EXPECT_FALSE(Acceso(GL_LIGHT0));
        EXPECT_FALSE(Acceso(GL_POLYGON_OFFSET_FILL));
        EXPECT_TRUE(Acceso(GL_CULL_FACE));
        // GL_POLYGON_MODE returns two values, front and back, so a single GLint would be overrun.
        GLint modo[2];
        glGetIntegerv(GL_POLYGON_MODE, modo);
        EXPECT_EQ(modo[0], GL_FILL);
        GLfloat larghezza = 0;
        glGetFloatv(GL_LINE_WIDTH, &larghezza);
        EXPECT_FLOAT_EQ(larghezza, 0.5f);
    });
}

TEST_F(Scena, WithoutStoreysLightingStaysOn)
{
    // With no storey to draw, the routine must leave the state as NelContesto set it. Together
    // with the test above, this pins that lighting goes off only when there are walls to handle.
    globals::QuoteEdificio->Clear();
    NelContesto([] {
        GestioneMuri::DisegnaPannelli();
        EXPECT_TRUE(Acceso(GL_LIGHTING));
        EXPECT_TRUE(Acceso(GL_LIGHT0));
        EXPECT_TRUE(Acceso(GL_POLYGON_OFFSET_FILL));
        GestioneMuri::DisegnaPannelliRisultati();
        EXPECT_TRUE(Acceso(GL_LIGHTING));
    });
}

TEST_F(Scena, TheBoxLeavesTheModelviewAndSwitchesLightingOff)
{
    NelContesto([] {
        std::array<GLdouble, 16> prima{}, dopo{};
        glGetDoublev(GL_MODELVIEW_MATRIX, prima.data());
        // The corners come unordered. The box spans x -10 to 100, y -10 to 50 and z 0 to 10, so it
        // holds node 1 at the origin but not node 2 at x 400.
        cadgl::SelezionaNodiNelBox(100, 50, 0, -10, -10, 10);
        glGetDoublev(GL_MODELVIEW_MATRIX, dopo.data());
        // Equality is exact, so the matrix has to be restored and not recomputed.
        EXPECT_EQ(prima, dopo);
        EXPECT_FALSE(Acceso(GL_LIGHTING));
        EXPECT_FALSE(Acceso(GL_LIGHT0));
        EXPECT_FALSE(Acceso(GL_CULL_FACE));
        EXPECT_FALSE(Acceso(GL_POLYGON_OFFSET_FILL));
    });
    EXPECT_TRUE(globals::NodiEdificio->Item("1")->Sel);
    EXPECT_FALSE(globals::NodiEdificio->Item("2")->Sel);

    // This box spans x 390 to 410 and y -10 to 500, which takes in nodes 2 and 3 and leaves node 1
    // out.
    NelContesto([] { cadgl::VisualizzaNodiNelBox(390, -10, -10, 410, 500, 10); });
    EXPECT_FALSE(globals::NodiEdificio->Item("1")->Ved);
    EXPECT_TRUE(globals::NodiEdificio->Item("2")->Ved);
    EXPECT_TRUE(globals::NodiEdificio->Item("3")->Ved);
}

TEST_F(Scena, BoxSelectionDrawsItsBoxOnceBothCornersArePicked)
{
    muro->Ved = false;
    // Raising node 3 gives the box a height: its corners become (0, 0, 0) and (400, 400, 300), and
    // node 2 falls on its boundary.
    globals::NodiEdificio->Item("3")->Z = 300;
    comandigrafici::SubID_SELEZIONE_SELEZIONEBOX();
    cad::PrimoNodo = "1";
    Disegna();
    EXPECT_FALSE(globals::NodiEdificio->Item("1")->Sel);
    EXPECT_EQ(PiuScuro(200, 0, 300), QColor(Qt::white));

    cad::SecondoNodo = "3";
    // No click takes place. Drawing the frame with both corners set is what selects the nodes.
    Disegna();
    EXPECT_TRUE(globals::NodiEdificio->Item("1")->Sel);
    EXPECT_TRUE(globals::NodiEdificio->Item("2")->Sel);
    EXPECT_TRUE(globals::NodiEdificio->Item("3")->Sel);
    // Seen from the front, the box's top edge runs at z = 300 in black over its faint face.
    EXPECT_LT(PiuScuro(200, 0, 300).lightness(), 100) << PiuScuro(200, 0, 300).name().toStdString();
    const QColor faccia = ColoreIn(200, 0, 150);
    EXPECT_NE(faccia, QColor(Qt::white));
    EXPECT_GT(faccia.lightness(), 200) << faccia.name().toStdString();
}

}  // namespace
