// The view and selection commands reach their handlers through the main window's dispatcher,
// which then repaints the building.
#include "modelloprova.h"
#include "vistaprova.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/vista.h"
#include "platform/qt/immagini.h"
#include "view3d/camera.h"
#include "view3d/inquadratura.h"
#include "view3d/statoselezione.h"

#include <filesystem>

#include <unistd.h>

namespace {

using namespace provavista;
using namespace idcomandi;

// Runs each test against a real PRINC built over a temporary program folder: a command id goes in
// through Esegui, and the effect is read back from the camera variables, the tool state and the
// Ved and Sel flags of the global model. The constructor needs its order, folders first, then the
// window, then the building.
class Instradamento : public VistaProva {
protected:
    Instradamento()
    {
        // The process id keeps apart the folders of test programs running at the same time.
        cartella = std::filesystem::temp_directory_path() / ("lapidara-view3d-" + std::to_string(::getpid()));
        std::filesystem::create_directories(cartella / "Files" / "Materiale");
        piattaforma.folders.programFolder = cartella;
        piattaforma.folders.userDataFolder = cartella / "utente";
        principale = std::make_unique<mainwindow::PRINC>();
        // The main window's start created a new model: the building goes into that one.
        Nodo("1", 0, 0);
        // Node 2 starts hidden on purpose: the standard view has to show it again, and selecting
        // all nodes has to pass it by.
        Nodo("2", 1200, 800, 0).Ved = false;
        Piano(300, 0x00C80000);
        Pannello(1, "1", "2");
    }
    ~Instradamento() override
    {
        // The window goes while its folders still exist. Left to the member's own destruction, it
        // would go only after this body, when the folder is already removed.
        principale.reset();
        std::filesystem::remove_all(cartella);
    }

    std::filesystem::path cartella;
    std::unique_ptr<mainwindow::PRINC> principale;
};

TEST_F(Instradamento, ViewCommandsSetTheCamera)
{
    principale->Esegui(ID_VISUALIZZA_ZOOMPIU);
    EXPECT_DOUBLE_EQ(OpenGL::DistanzaVista, 1600);
    principale->Esegui(ID_VISUALIZZA_VISTAXZ);
    EXPECT_EQ(OpenGL::RotazioneX, 270);
    EXPECT_EQ(OpenGL::RotazioneZ, 360);
    principale->Esegui(ID_VISUALIZZA_VISUALIZZASTANDARD);
    EXPECT_EQ(OpenGL::RotazioneX, -70);
    EXPECT_EQ(OpenGL::RotazioneZ, -40);
    EXPECT_EQ(OpenGL::DistanzaVista, 1200);
    EXPECT_TRUE(globals::NodiEdificio->Item("2")->Ved);
    // The command framed the model as the standard view does.
    const double tx = OpenGL::TraslazioneX, ty = OpenGL::TraslazioneY, tz = OpenGL::TraslazioneZ;
    // Zeroing the translations forces VistaStandard to work them out again, so equal values mean
    // that the command framed the model the same way. The last check on tx rules out a match
    // between two zeros.
    OpenGL::TraslazioneX = OpenGL::TraslazioneY = OpenGL::TraslazioneZ = 0;
    cad::VistaStandard();
    EXPECT_EQ(OpenGL::TraslazioneX, tx);
    EXPECT_EQ(OpenGL::TraslazioneY, ty);
    EXPECT_EQ(OpenGL::TraslazioneZ, tz);
    EXPECT_NE(tx, 0);
}

TEST_F(Instradamento, SelectionCommandsChangeTheModel)
{
    principale->Esegui(ID_SELEZIONE_SELEZIONATUTTIINODI);
    EXPECT_TRUE(globals::NodiEdificio->Item("1")->Sel);
    EXPECT_FALSE(globals::NodiEdificio->Item("2")->Sel);
    principale->Esegui(ID_SELEZIONE_SELEZIONATUTTELEASTE);
    // The panel is selected even though its end node 2 is hidden: the panel's selection does not
    // depend on the visibility of its nodes.
    EXPECT_TRUE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel);
    principale->Esegui(ID_SELEZIONE_DESELEZIONATUTTO);
    EXPECT_FALSE(globals::NodiEdificio->Item("1")->Sel);
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel);
}

TEST_F(Instradamento, ToolCommandsArmTheirModeAndPointer)
{
    principale->Esegui(ID_VISUALIZZA_PAN);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Pan);
    EXPECT_EQ(principale->Vista().Puntatore(), OpenGL::PuntatoreVista::Mano);
    // The view shows our picture of the hand, clicking at its hot spot.
    const QCursor mano = platform::qt::Puntatore("mano");
    EXPECT_EQ(principale->Vista().cursor().hotSpot(), mano.hotSpot());
    EXPECT_EQ(principale->Vista().cursor().pixmap().toImage(), mano.pixmap().toImage());
    principale->Esegui(ID_SELEZIONE_SELEZIONEBOX);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::SelezioneBox);
    // The Pan armed by the earlier command is now the remembered mode, so these commands must stay
    // in this order.
    EXPECT_EQ(cad::TipoOperazionePrecedente, globals::ModoStrumento::Pan);
    EXPECT_FALSE(globals::OpzioniVista->Solido);
    EXPECT_EQ(principale->Vista().Puntatore(), OpenGL::PuntatoreVista::Uno);
    principale->Esegui(ID_VISUALIZZA_SEZIONEYZPERUNPUNTO);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::SezioneYZ);
    // The command alone hides the panel; no point has been clicked yet.
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Ved);
}

}  // namespace
