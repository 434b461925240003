// The view and selection commands: the camera each one leaves, the modes they arm and what
// they save to restore.
#include "modelloprova.h"
#include "model/vista.h"
#include "view3d/camera.h"
#include "view3d/comandigrafici.h"
#include "view3d/inquadratura.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

#include <array>
#include <cmath>

namespace {

using namespace provavista;
using OpenGL::PuntatoreVista;
using Modo = globals::ModoStrumento;

// Records the pointer the commands ask for.
class SchermoProva : public OpenGL::SchermoVista {
public:
    // Redrawing does nothing, since these tests read only the state that the commands leave
    // behind.
    void Ridisegna() override {}
    void DisegnaScena() override {}
    void ImpostaPuntatore(PuntatoreVista p) override { puntatore = p; }
    PuntatoreVista Puntatore() const override { return puntatore; }
    PuntatoreVista puntatore = PuntatoreVista::Croce;
};

struct Camera {
    double rx, ry, rz, tx, ty, tz, d;
    // Compares the doubles exactly, which suits values a command merely assigns or leaves alone.
    // Cameras that went through sines and cosines are compared with CameraVicina instead.
    bool operator==(const Camera&) const = default;
};
// Lets a failed comparison print the camera in readable form.
std::ostream& operator<<(std::ostream& os, const Camera& c)
{
    return os << "rot(" << c.rx << ", " << c.ry << ", " << c.rz << ") trasl(" << c.tx << ", " << c.ty << ", " << c.tz
              << ") d " << c.d;
}

// The translation that puts the model point c on the view's origin: minus c turned by the
// modelview's rotation matrix Rx(rx) * Ry(ry) * Rz(rz).
std::array<double, 3> TraslazioneCentrata(double rx, double ry, double rz, std::array<double, 3> c)
{
    using M = std::array<std::array<double, 3>, 3>;
    // The camera's angles are in degrees, while std::sin and std::cos take radians.
    const auto rad = [](double g) { return g * 3.14159265358979323846 / 180; };
    const M Rx{{{1, 0, 0}, {0, std::cos(rad(rx)), -std::sin(rad(rx))}, {0, std::sin(rad(rx)), std::cos(rad(rx))}}};
    const M Ry{{{std::cos(rad(ry)), 0, std::sin(rad(ry))}, {0, 1, 0}, {-std::sin(rad(ry)), 0, std::cos(rad(ry))}}};
    const M Rz{{{std::cos(rad(rz)), -std::sin(rad(rz)), 0}, {std::sin(rad(rz)), std::cos(rad(rz)), 0}, {0, 0, 1}}};
    const auto per = [](const M& a, const M& b) {
        // The braces set the matrix to zero, which the sums below rely on.
        M r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r[i][j] += a[i][k] * b[k][j];
        return r;
    };
    // Applied to a point, this product turns it about Z first, then Y, then X. Matrix products do
    // not commute, so another order would give a different translation as soon as two angles are
    // nonzero.
    const M R = per(per(Rx, Ry), Rz);
    std::array<double, 3> t{};
    // With no rotation the result is simply minus c: a centre of (600, 400, 0) gives (-600, -400,
    // 0).
    for (int i = 0; i < 3; ++i)
        t[i] = -(R[i][0] * c[0] + R[i][1] * c[1] + R[i][2] * c[2]);
    return t;
}

// The camera expected after framing the box centre c with the given rotation and zoom.
Camera Centrata(double rx, double ry, double rz, std::array<double, 3> c, double d)
{
    const auto t = TraslazioneCentrata(rx, ry, rz, c);
    return {rx, ry, rz, t[0], t[1], t[2], d};
}

::testing::AssertionResult CameraVicina(const Camera& vista, const Camera& attesa)
{
    // The tolerance used on these differences grows with the expected distance, about 0.0012 at
    // 1200, because the translations grow with the size of the model too. The same limit is
    // applied to the angles.
    const double scarti[] = {vista.rx - attesa.rx, vista.ry - attesa.ry, vista.rz - attesa.rz, vista.tx - attesa.tx,
                             vista.ty - attesa.ty, vista.tz - attesa.tz, vista.d - attesa.d};
    for (double scarto : scarti)
        if (std::fabs(scarto) > 1e-6 * (1 + std::fabs(attesa.d)))
            return ::testing::AssertionFailure() << "seen " << vista << ", expected " << attesa;
    return ::testing::AssertionSuccess();
}

// Takes a copy of the global camera in the field order of Camera, so that a whole view can be
// compared at once.
Camera Attuale()
{
    using namespace OpenGL;
    return {RotazioneX, RotazioneY, RotazioneZ, TraslazioneX, TraslazioneY, TraslazioneZ, DistanzaVista};
}

// The commands take no arguments and work on globals: camera, current mode, picks and view
// options. The fixture therefore gives those it checks a known start, and installs a screen that
// remembers the pointer asked for.
class ComandiVista : public ModelloVista {
protected:
    void SetUp() override
    {
        ModelloVista::SetUp();
        OpenGL::ImpostaCameraIniziale();
        OpenGL::InstallaSchermo(&schermo);
        // The phase and the two picked nodes start away from their cleared values 0 and "0", so a
        // test can tell a command that resets the picks from one that leaves them alone.
        cad::FaseSelezione = 2;
        cad::PrimoNodo = "4";
        cad::SecondoNodo = "5";
        cad::TipoOperazionePrecedente = Modo::Nessuno;
    }
    // The installed pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { OpenGL::InstallaSchermo(nullptr); }
    Cvista& Vista() { return *globals::OpzioniVista; }
    SchermoProva schermo;
};

TEST_F(ComandiVista, ZoomStepsOfTwentyPercent)
{
    comandigrafici::SubID_VISUALIZZA_ZOOMPIU();
    // In multiplies by 0.8 and out by 1.2, so the two do not cancel: 2000 goes to 1600 and then to
    // 1920, not back to 2000.
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 1600);
    comandigrafici::SubID_VISUALIZZA_ZOOMMENO();
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 1920);
    OpenGL::DistanzaVista = 2000;
    comandigrafici::SubID_VISUALIZZA_ZOOMMENO();
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 2400);
}

TEST_F(ComandiVista, FixedViewsSetTheRotationsOnly)
{
    // The 12 and the 345 are marks that must come through all three commands unchanged.
    OpenGL::TraslazioneX = 12;
    OpenGL::DistanzaVista = 345;
    comandigrafici::SubID_VISUALIZZA_VISTAXY();
    EXPECT_EQ(Attuale(), (Camera{0, 360, 0, 12, 0, 0, 345}));
    comandigrafici::SubID_VISUALIZZA_VISTAXZ();
    EXPECT_EQ(Attuale(), (Camera{270, 0, 360, 12, 0, 0, 345}));
    comandigrafici::SubID_VISUALIZZA_VISTAYZ();
    EXPECT_EQ(Attuale(), (Camera{270, 0, 270, 12, 0, 0, 345}));
}

TEST_F(ComandiVista, FramingCentresTheNodesAndKeepsTheRotation)
{
    Nodo("1", 0, 0, 0);
    Nodo("2", 1200, 800, 0);
    // Angles unlike the start values, so that a framing command which reset the rotation would be
    // noticed.
    OpenGL::RotazioneX = 10;
    OpenGL::RotazioneY = 20;
    OpenGL::RotazioneZ = 30;
    comandigrafici::SubID_VISUALIZZA_VISTAX();
    // The nodes span 1200 by 800, so the centre is (600, 400, 0) and the distance is the largest
    // extent, 1200.
    EXPECT_TRUE(CameraVicina(Attuale(), Centrata(10, 20, 30, {600, 400, 0}, 1200)));
    // The argument divides the distance, 1200 / 4 = 300, while the centre stays.
    cad::CentraVista(4);
    EXPECT_TRUE(CameraVicina(Attuale(), Centrata(10, 20, 30, {600, 400, 0}, 300)));
}

TEST_F(ComandiVista, StandardViewFramesResetsTheRotationAndShowsEverything)
{
    // Node 1 starts hidden, yet the expected centre (600, 400, 0) takes it into the box.
    Nodo("1", 0, 0, 0).Ved = false;
    Nodo("2", 1200, 800, 0);
    Piano(300, 0);
    Pannello(1, "1", "2").Ved = false;
    OpenGL::RotazioneY = 45;
    comandigrafici::SubID_VISUALIZZA_VISUALIZZASTANDARD();
    EXPECT_TRUE(CameraVicina(Attuale(), Centrata(-70, 0, -40, {600, 400, 0}, 1200)));
    EXPECT_TRUE(Nodi().Item("1")->Ved);
    EXPECT_TRUE(Quote().Item(1)->Muro->Item(1)->Ved);
}

TEST_F(ComandiVista, TheBoxComesFromTheNodesThemselves)
{
    struct Caso {
        std::vector<std::array<float, 3>> nodi;
        std::array<double, 3> centro;
        double zoom;
    };
    // In each row the centre is halfway between the smallest and largest coordinate on each axis,
    // and the zoom is the largest of the three extents. In the first row X runs from -500 to -100,
    // which gives -300 and 400, while Y spans only 100.
    const Caso casi[] = {
        // All at negative X: centred on -300, not on the box reaching 0.
        {{{-500, 0, 0}, {-100, 100, 0}}, {-300, 50, 0}, 400},
        // Far from the origin: the extent is that of the nodes.
        {{{20000, 0, 0}, {30000, 0, 0}}, {25000, 0, 0}, 10000},
        // Tall and narrow: Z wins.
        {{{0, 0, 0}, {100, 200, 3000}}, {50, 100, 1500}, 3000},
        // Larger than 100 m in Y.
        {{{0, -6000, 0}, {500, 9000, 900}}, {250, 1500, 450}, 15000},
    };
    for (const auto& c : casi) {
        // Starts each row from a new model, so that nodes of the row before do not widen the box.
        globals::InizializzaModello();
        for (std::size_t i = 0; i < c.nodi.size(); ++i)
            Nodo(std::to_string(i + 1), c.nodi[i][0], c.nodi[i][1], c.nodi[i][2]);
        cad::VistaStandard();
        EXPECT_TRUE(CameraVicina(Attuale(), Centrata(-70, 0, -40, c.centro, c.zoom)));
    }
}

TEST_F(ComandiVista, FramingWithoutNodesKeepsTheCamera)
{
    // With no nodes there is no box to frame, so translation and distance must keep these marks.
    // The standard view still sets its own rotation, which is why the 11 survives the first
    // command and becomes -70 after the second.
    OpenGL::TraslazioneX = 5;
    OpenGL::DistanzaVista = 777;
    OpenGL::RotazioneX = 11;
    comandigrafici::SubID_VISUALIZZA_VISTAX();
    EXPECT_EQ(Attuale(), (Camera{11, 0, -40, 5, 0, 0, 777}));
    comandigrafici::SubID_VISUALIZZA_VISUALIZZASTANDARD();
    EXPECT_EQ(Attuale(), (Camera{-70, 0, -40, 5, 0, 0, 777}));
}

TEST_F(ComandiVista, ANodeAloneIsCentredAndTheZoomKept)
{
    Nodo("1", 100, 200, 300);
    // A single node has no extent, and a distance of 0 would leave VolumeOrtografico without a
    // volume, so the 777 must stay while the view still moves to the node.
    OpenGL::DistanzaVista = 777;
    cad::CentraVista(1);
    EXPECT_TRUE(CameraVicina(Attuale(), Centrata(-70, 0, -40, {100, 200, 300}, 777)));
    Nodo("2", 500, 200, 300);
    // Factors of 0 and below cannot give a usable distance. The view is centred all the same, on X
    // = (100 + 500) / 2 = 300, but the distance stays 777 instead of following the extent of 400.
    cad::CentraVista(0);
    cad::CentraVista(-2);
    EXPECT_TRUE(CameraVicina(Attuale(), Centrata(-70, 0, -40, {300, 200, 300}, 777)));
}

TEST_F(ComandiVista, DragModesSaveTheModeAndSetTheirPointerOnly)
{
    struct Caso {
        void (*comando)();
        globals::ModoStrumento modo;
        PuntatoreVista puntatore;
    };
    const Caso casi[] = {
        {comandigrafici::SubID_SELEZIONE_DESELEZIONEPUNTUALE, Modo::DeselezionePuntuale, PuntatoreVista::DelSel},
        {comandigrafici::SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA, Modo::Zoom, PuntatoreVista::Zoom},
        {comandigrafici::SubID_VISUALIZZA_RUOTAVISTA, Modo::Ruota, PuntatoreVista::Ruota},
        {comandigrafici::SubID_VISUALIZZA_PAN, Modo::Pan, PuntatoreVista::Mano},
    };
    for (const auto& c : casi) {
        // Set again on each pass; otherwise the mode armed by the row before would be the one
        // saved.
        globals::TipoOperazione = Modo::PannelloSingolo;
        Vista().Solido = true;
        c.comando();
        EXPECT_EQ(globals::TipoOperazione, c.modo);
        EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::PannelloSingolo);
        EXPECT_EQ(schermo.puntatore, c.puntatore);
        // Unlike the picking modes, a drag leaves solid walls and half-made picks as they are, so
        // the user can turn or move the view in the middle of a selection and carry on.
        EXPECT_TRUE(Vista().Solido);
        EXPECT_EQ(cad::FaseSelezione, 2);
        EXPECT_EQ(cad::PrimoNodo, "4");
    }
}

TEST_F(ComandiVista, PickingModesForceWireFrameAndStartThePicksAgain)
{
    struct Caso {
        void (*comando)();
        globals::ModoStrumento modo;
    };
    const Caso casi[] = {{comandigrafici::SubID_SELEZIONE_SELEZIONEBOX, Modo::SelezioneBox},
                         {comandigrafici::SubID_VISUALIZZA_VISUALIZZABOX, Modo::VisualizzaBox},
                         {comandigrafici::SubID_VISUALIZZA_PIANOPERTREPUNTI, Modo::PianoPerTrePunti}};
    for (const auto& c : casi) {
        globals::TipoOperazione = Modo::Nessuno;
        // Opposite values, so that the checks can see both change: Solido is switched off and its
        // old value is kept in TempSolido for restoring.
        Vista().Solido = true;
        Vista().TempSolido = false;
        cad::FaseSelezione = 2;
        // Picks left from earlier work must not count towards the new mode, so the command has to
        // clear the phase and both nodes.
        cad::PrimoNodo = cad::SecondoNodo = "4";
        c.comando();
        EXPECT_EQ(globals::TipoOperazione, c.modo);
        EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::Nessuno);
        EXPECT_FALSE(Vista().Solido);
        EXPECT_TRUE(Vista().TempSolido);
        EXPECT_EQ(cad::FaseSelezione, 0);
        EXPECT_EQ(cad::PrimoNodo, "0");
        EXPECT_EQ(cad::SecondoNodo, "0");
        EXPECT_EQ(schermo.puntatore, PuntatoreVista::Uno);
    }
}

TEST_F(ComandiVista, ArmingAgainKeepsTheModeAndWallsToRestore)
{
    globals::TipoOperazione = Modo::Nessuno;
    Vista().Solido = true;
    comandigrafici::SubID_SELEZIONE_SELEZIONEBOX();
    // By now the current mode is SelezioneBox and Solido is false. Saving them a second time would
    // lose the Nessuno and the true that are to be restored.
    comandigrafici::SubID_SELEZIONE_SELEZIONEBOX();
    EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::Nessuno);
    EXPECT_TRUE(Vista().TempSolido);
    // Going from one picking mode straight to another must keep the first saved state as well, not
    // only arming the same one twice.
    comandigrafici::SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO();
    EXPECT_EQ(globals::TipoOperazione, Modo::SezioneYZ);
    EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::Nessuno);
    EXPECT_TRUE(Vista().TempSolido);
}

TEST_F(ComandiVista, ADragModeArmedTwiceStillLeavesToTheModeBefore)
{
    globals::TipoOperazione = Modo::InterrogaNodi;
    comandigrafici::SubID_VISUALIZZA_PAN();
    // The second call must not save Pan over InterrogaNodi, or leaving the mode would lead back
    // into Pan.
    comandigrafici::SubID_VISUALIZZA_PAN();
    EXPECT_EQ(globals::TipoOperazione, Modo::Pan);
    EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::InterrogaNodi);
    // A different drag mode does save the current one, so Ruota returns to Pan. This differs from
    // moving between picking modes, where the earliest mode is kept.
    comandigrafici::SubID_VISUALIZZA_RUOTAVISTA();
    EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::Pan);
}

TEST_F(ComandiVista, SectionsForceWireFrameAndShowOnlyNodesButXy)
{
    Nodo("1", 0, 0).Ved = false;
    Nodo("2", 100, 0);
    Piano(300, 0);
    Pannello(1, "1", "2");
    // Must still be "2" after each command: arming a section does not clear the chosen node.
    cad::NodoScelto = "2";
    struct Caso {
        void (*comando)();
        globals::ModoStrumento modo;
        // True where the command makes all nodes visible and hides the panels; false where it
        // leaves visibility alone.
        bool soloNodi;
    };
    const Caso casi[] = {{comandigrafici::SubID_VISUALIZZA_SEZIONEXYPERUNPUNTO, Modo::SezioneXY, false},
                         {comandigrafici::SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO, Modo::SezioneYZ, true},
                         {comandigrafici::SubID_VISUALIZZA_SEZIONEXZPERUNPUNTO, Modo::SezioneXZ, true}};
    for (const auto& c : casi) {
        globals::TipoOperazione = Modo::InterrogaNodi;
        // Node hidden and panel visible are set again on each pass, because the YZ and XZ sections
        // turn both round.
        Nodi().Item("1")->Ved = false;
        Quote().Item(1)->Muro->Item(1)->Ved = true;
        Vista().Solido = true;
        c.comando();
        EXPECT_EQ(globals::TipoOperazione, c.modo);
        EXPECT_EQ(cad::TipoOperazionePrecedente, Modo::InterrogaNodi);
        EXPECT_FALSE(Vista().Solido);
        EXPECT_TRUE(Vista().TempSolido);
        // One flag gives both expectations: XY leaves node 1 hidden and the panel visible, the
        // other two show the node and hide the panel.
        EXPECT_EQ(Nodi().Item("1")->Ved, c.soloNodi);
        EXPECT_EQ(Quote().Item(1)->Muro->Item(1)->Ved, !c.soloNodi);
        EXPECT_EQ(cad::NodoScelto, "2");
        EXPECT_EQ(schermo.puntatore, PuntatoreVista::Croce);
    }
}

TEST_F(ComandiVista, SelectionCommands)
{
    Nodo("1", 0, 0);
    // A hidden node must be passed over by the command that selects all nodes.
    Nodo("2", 100, 0).Ved = false;
    Piano(300, 0);
    Pannello(1, "1", "2");
    comandigrafici::SubID_SELEZIONE_SELEZIONATUTTIINODI();
    EXPECT_TRUE(Nodi().Item("1")->Sel);
    EXPECT_FALSE(Nodi().Item("2")->Sel);
    comandigrafici::SubID_SELEZIONE_SELEZIONATUTTELEASTE();
    EXPECT_TRUE(Quote().Item(1)->Muro->Item(1)->Sel);
    // Selected by hand, since the command skipped it, to show that deselecting does reach hidden
    // nodes.
    Nodi().Item("2")->Sel = true;
    comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTIINODI();
    EXPECT_FALSE(Nodi().Item("1")->Sel);
    EXPECT_FALSE(Nodi().Item("2")->Sel);
    // Nodes and panels are deselected separately: the node command must leave the panel selected.
    EXPECT_TRUE(Quote().Item(1)->Muro->Item(1)->Sel);
    comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTELEASTE();
    EXPECT_FALSE(Quote().Item(1)->Muro->Item(1)->Sel);
    // Both kinds are selected again, because the last command has to clear nodes and panels in one
    // go.
    Nodi().Item("1")->Sel = true;
    Quote().Item(1)->Muro->Item(1)->Sel = true;
    comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTO();
    EXPECT_FALSE(Nodi().Item("1")->Sel);
    EXPECT_FALSE(Quote().Item(1)->Muro->Item(1)->Sel);
}

}  // namespace
