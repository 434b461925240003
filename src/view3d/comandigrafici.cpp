#include "view3d/comandigrafici.h"

#include "model/globals.h"
#include "model/vista.h"
#include "view3d/camera.h"
#include "view3d/inquadratura.h"
#include "view3d/schermovista.h"
#include "view3d/selezione.h"
#include "view3d/statoselezione.h"

#include <cstdint>
#include <string>

namespace comandigrafici {

namespace {

using OpenGL::PuntatoreVista;
using Modo = globals::ModoStrumento;

// Modes that keep the walls in wire frame until they end, having saved the solid flag.
bool ModoInFilFerro(Modo modo)
{
    return modo == Modo::SelezioneBox || modo == Modo::PianoPerTrePunti || modo == Modo::VisualizzaBox ||
           globals::Sezione(modo);
}

// The mode to restore and the solid flag are saved once: arming such a mode while another
// one is waiting replaces it instead of saving its forced wire frame and itself, which
// would leave the view in wire frame and in that mode once the new one ends.
void ArmaModoFilFerro(Modo modo)
{
    Cvista& vista = globals::Required(globals::OpzioniVista);
    if (!ModoInFilFerro(globals::TipoOperazione)) {
        vista.TempSolido = vista.Solido;
        cad::TipoOperazionePrecedente = globals::TipoOperazione;
    }
    vista.Solido = false;
    globals::TipoOperazione = modo;
}

// A drag mode armed twice keeps the mode saved the first time, so that the right button still
// leaves it.
void ArmaTrascinamento(Modo modo, PuntatoreVista puntatore)
{
    if (globals::TipoOperazione != modo)
        cad::TipoOperazionePrecedente = globals::TipoOperazione;
    globals::TipoOperazione = modo;
    OpenGL::ImpostaPuntatoreVista(puntatore);
}

// Box selection, view box and plane: the picks start again from the first node.
void ArmaSceltaNodi(Modo modo)
{
    cad::FaseSelezione = 0;
    using namespace std::string_literals;
    cad::PrimoNodo = "0"s;
    cad::SecondoNodo = "0"s;
    ArmaModoFilFerro(modo);
    OpenGL::ImpostaPuntatoreVista(PuntatoreVista::Uno);
}

void ArmaSezione(Modo modo, bool soloNodi)
{
    if (soloNodi)
        cad::MostraSoloNodi();
    ArmaModoFilFerro(modo);
}

void Ruota(double x, double y, double z)
{
    OpenGL::RotazioneX = x;
    OpenGL::RotazioneY = y;
    OpenGL::RotazioneZ = z;
}

}  // namespace

void SubID_SELEZIONE_SELEZIONEBOX() { ArmaSceltaNodi(Modo::SelezioneBox); }
void SubID_SELEZIONE_SELEZIONATUTTIINODI() { cadgl::SelezionaNodiVisibili(); }
void SubID_SELEZIONE_SELEZIONATUTTELEASTE() { cadgl::SelezionaPannelliVisibili(); }
void SubID_SELEZIONE_DESELEZIONEPUNTUALE() { ArmaTrascinamento(Modo::DeselezionePuntuale, PuntatoreVista::DelSel); }
void SubID_SELEZIONE_DESELEZIONATUTTIINODI() { cadgl::DeselezionaNodi(); }
void SubID_SELEZIONE_DESELEZIONATUTTELEASTE() { cadgl::DeselezionaPannelli(); }
void SubID_SELEZIONE_DESELEZIONATUTTO() { cadgl::AnnullaSelezione(); }

void SubID_VISUALIZZA_VISUALIZZABOX() { ArmaSceltaNodi(Modo::VisualizzaBox); }
void SubID_VISUALIZZA_VISUALIZZASTANDARD() { cad::VistaStandard(); }
void SubID_VISUALIZZA_VISTAX() { cad::CentraVista(1); }
void SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA() { ArmaTrascinamento(Modo::Zoom, PuntatoreVista::Zoom); }
void SubID_VISUALIZZA_ZOOMPIU() { OpenGL::DistanzaVista -= OpenGL::DistanzaVista * 0.2; }
void SubID_VISUALIZZA_ZOOMMENO() { OpenGL::DistanzaVista += OpenGL::DistanzaVista * 0.2; }
void SubID_VISUALIZZA_RUOTAVISTA() { ArmaTrascinamento(Modo::Ruota, PuntatoreVista::Ruota); }
void SubID_VISUALIZZA_PAN() { ArmaTrascinamento(Modo::Pan, PuntatoreVista::Mano); }
void SubID_VISUALIZZA_VISTAXY() { Ruota(0, 360, 0); }
void SubID_VISUALIZZA_VISTAXZ() { Ruota(270, 0, 360); }
void SubID_VISUALIZZA_VISTAYZ() { Ruota(270, 0, 270); }
void SubID_VISUALIZZA_SEZIONEXYPERUNPUNTO() { ArmaSezione(Modo::SezioneXY, false); }
void SubID_VISUALIZZA_SEZIONEXZPERUNPUNTO() { ArmaSezione(Modo::SezioneXZ, true); }
void SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO() { ArmaSezione(Modo::SezioneYZ, true); }
void SubID_VISUALIZZA_PIANOPERTREPUNTI() { ArmaSceltaNodi(Modo::PianoPerTrePunti); }

}  // namespace comandigrafici
