// The command table of the main window: every identifier of the menus, the toolbars and the
// dispatcher's own list, mapped to its one handler.
#include "editing/formattributi.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/comandiattesi.h"
#include "mainwindow/comandicalcolo.h"
#include "mainwindow/comandiaiuto.h"
#include "mainwindow/comandicarichi.h"
#include "mainwindow/comandidati.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/comandimodellazione.h"
#include "mainwindow/comandirisultati.h"
#include "mainwindow/comandivista.h"
#include "mainwindow/finestreaiuto.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "platform/qt/qttext.h"
#include "reports/frmstampa.h"
#include "view3d/comandigrafici.h"

#include <QComboBox>

using namespace idcomandi;
using comandirisultati::Mappa;
using Modo = globals::ModoStrumento;

namespace mainwindow {

// Pairs command numbers with handlers in the window's dispatcher, so a choice made by number ends
// in one piece of code whichever bar it came from. Nothing is executed here: the closures capture
// the window and read its state, such as the current row of a list, only when their command runs.
// They rely on the window being alive, which holds because dispatcher_ is its own member. The pane
// numbers are computed as ID_PANE_INFORMAZIONI plus 0 to 3 for panes 1 to 4, so those four
// identifiers must stay consecutive and in pane order.
void PRINC::RegistraComandi()
{
    auto& d = dispatcher_;
    // File
    d.Registra(ID_FILE_NEW, [this] { comandifile::Nuovo(*this); });
    d.Registra(ID_FILE_OPEN, [this] { comandifile::Apri(*this); });
    d.Registra(ID_FILE_SAVE, [this] { comandifile::Salva(*this); });
    d.Registra(ID_FILE_SAVE_AS, [this] { comandifile::SalvaConNome(*this); });
    // Qt's close() sends a close event, so this command passes through the closeEvent override
    // just as the window's own close button does, and the window stays open if the event is
    // ignored there.
    d.Registra(ID_APP_EXIT, [this] { close(); });
    // Functions that need neither the window nor an argument are passed by name; a lambda is used
    // where the window or a fixed argument has to be bound.
    d.Registra(ID_FILE_CREADXF, comandifile::CreaDxf);
    // exec() returns only when the dialog is closed, so the command lasts as long as the dialog
    // and the repaint in Esegui follows it. The dialog is a temporary, built anew at each choice
    // and destroyed on return.
    d.Registra(ID_FILE_STAMPA, [this] { FrmStampa(this).exec(); });
    d.Registra(ID_FILE_SALVAIMMAGINEBMP, [this] { SalvaImmagineBMP(); });

    // Results
    const struct {
        int32_t id;
        const char* tipoRes;
        Mappa mappa;
    } mappe[] = {
        {ID_RISULTATI_SPESSORE, "SPESSORE", Mappa::Normale},
        {ID_RISULTATI_MATERIALE, "MATERIALE", Mappa::Normale},
        {ID_RISULTATI_SNELLEZZA, "SNELLEZZA", Mappa::Snellezza},
        {ID_RISULTATI_FORZASTATICAINTESTA, "STATICAINTESTA", Mappa::Normale},
        {ID_RISULTATI_FORZASTATICAINMEZZERIA, "STATICAINMEZZERIA", Mappa::Normale},
        {ID_RISULTATI_FORZASTATICAALPIEDE, "STATICAALPIEDE", Mappa::Normale},
        {ID_RISULTATI_VERIFICAAFLESSIONE, "VERFLESSIONE", Mappa::Normale},
        {ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, "VERPRESSOFLESSIONE", Mappa::Normale},
        {ID_RISULTATI_VERIFICASISMAORTOGONALE, "VERSISMAORTO", Mappa::Sismica},
        {ID_RISULTATI_VERIFICASISMASLU, "VERSISMASLU", Mappa::Sismica},
        {ID_RISULTATI_PRESSIONEFONDAZIONE, "FONDAZIONE", Mappa::Fondazione},
    };
    for (const auto& m : mappe) {
        // The closure needs its own copies, because m refers to an element of mappe, a local array
        // that is gone when this method returns. The row of ID_RISULTATI_SNELLEZZA, for example,
        // leaves a handler that holds "SNELLEZZA" and Mappa::Snellezza by value.
        const std::string tipoRes = m.tipoRes;
        const Mappa mappa = m.mappa;
        d.Registra(m.id, [this, tipoRes, mappa] { comandirisultati::MappaColori(*this, tipoRes, mappa); });
    }
    d.Registra(ID_ELABORA_VERIFICAMURATURA, [this] { comandirisultati::VerificaMuratura(*this); });
    d.Registra(ID_RISULTATI_DISEGNOCARPENTERIE, [this] { ApriCarpenterie(); });

    // Calculation and the commands on nodes, restraints and rigid planes
    d.Registra(ID_ELABORA_CALCOLOMODELLOFEM, [this] { comandicalcolo::CalcoloModello(*this); });
    d.Registra(ID_CARICHI_ASSEGNACARICHIAINODI, comandicalcolo::AssegnaCarichiAiNodi);
    d.Registra(ID_CARICHI_AZZERACARICHIAINODI, comandicalcolo::AzzeraCarichiAiNodi);
    d.Registra(ID_CARICHI_AZZERAMASSEDINAMICHEAINODI, comandicalcolo::AzzeraMasseAiNodi);
    d.Registra(ID_VINCOLI_SVINCOLATUTTIINODI, comandicalcolo::SvincolaTuttiINodi);
    // Creating and removing a rigid plane share one routine; only the tool mode bound here tells
    // the two commands apart.
    d.Registra(ID_CA_PIANORIGIDO, [] { comandicalcolo::PianoRigido(Modo::PianoRigido); });
    d.Registra(ID_CA_ELIMINAPIANORIGIDO, [] { comandicalcolo::PianoRigido(Modo::EliminaPianoRigido); });
    d.Registra(ID_SELEZIONE_HELP, [this] { MostraNota(comandicalcolo::TestoAiutoSelezione()); });

    // View commands handled here
    d.Registra(ID_NODI_INTERROGANODI, comandivista::InterrogaNodi);
    d.Registra(ID_VISUALIZZA_VISTAWIREFRAME, comandivista::VistaWireFrame);
    d.Registra(ID_VISUALIZZA_VISTASOLIDA, comandivista::VistaSolida);
    // VediIJ reports through its result whether the repaint that follows a command should be left
    // out. On true the dispatcher is told to skip it; on false the usual redraw takes place.
    d.Registra(ID_VISUALIZZA_VEDIIJ, [this] {
        if (comandivista::VediIJ())
            dispatcher_.SaltaRidisegno();
    });

    // Materials
    d.Registra(ID_DATI_MATERIALI, [this] { ApriMateriali(); });
    d.Registra(ID_DATI_PARAMETRISISMICI, comandidati::ParametriSismici);
    // Help, support and about
    d.Registra(ID_HELP_MANUALEPDF, comandiaiuto::ManualePdf);
    d.Registra(ID_HELP_FILMATITUTORIAL, comandiaiuto::FilmatiTutorial);
    d.Registra(ID_HELP_MODULOASSISTENZA, [this] { FrmAssistenza(this).exec(); });
    d.Registra(ID_HELP_VERIFICAAGGIORNAMENTOINTERNET, [this] { FrmAggiornamento(this).exec(); });
    d.Registra(ID_HELP_INFORMAZIONI, [this] { FrmInforma(this).exec(); });
    d.Registra(ID_HELP_PANNELLODICONTROLLO, comandiaiuto::PannelloDiControllo);
    d.Registra(ID_DATI_DATIGENERALI, [this] { comandidati::DatiGenerali(this); });
    d.Registra(ID_DATI_QUOTE, [this] { ApriQuote(); });

    // Loads
    d.Registra(ID_CARICHI_DEFINISCICARICHIBASE, [this] { comandicarichi::DefinisciCarichiBase(this); });
    d.Registra(ID_CARICHI_COMBINAZIONIDICARICO, [this] { comandicarichi::CombinazioniDiCarico(this); });
    d.Registra(ID_CARICHI_ASSEGNACARICHIALLETRAVI, [this] { comandicarichi::AssegnaCarichiAiPannelli(this); });
    d.Registra(ID_CARICHI_VEDICARICHISULLETRAVI, [this] { comandicarichi::VediCarichiSuiPannelli(this); });
    d.Registra(ID_CARICHI_LISTACARICHIALLEASTE, [this] { comandicarichi::ListaCarichiSuiPannelli(this); });

    // The two toolbar lists
    d.Registra(ID_LISTA_MATERIALEATTIVO, [this] {
        // The text is read when the command runs, so the choice is the row shown at that moment.
        // With no current row Qt gives an empty string, which is passed on as it is.
        steelgenerale::ScegliMateriale(platform::qt::ToStdString(listaMateriali_->currentText()));
    });
    // Storeys are passed counting from 1 while the combo box counts from 0: the first row, index
    // 0, gives 1 and the third gives 3. With no current row Qt returns -1, so the value passed is
    // 0.
    d.Registra(ID_LISTA_QUOTAATTIVA, [this] { steelgenerale::ScegliQuota(listaQuote_->currentIndex() + 1); });

    // The four panes
    for (int pannello = 1; pannello <= 4; ++pannello)
        d.Registra(ID_PANE_INFORMAZIONI + pannello - 1, [this, pannello] { ComandoPannello(pannello); });

    // View and selection commands
    const struct {
        int32_t id;
        // Plain function pointers are enough here since these commands take no argument. The
        // pointer is passed by value, so the handler does not depend on this local array after the
        // method returns.
        void (*gestore)();
    } vista[] = {
        {ID_SELEZIONE_SELEZIONEBOX, comandigrafici::SubID_SELEZIONE_SELEZIONEBOX},
        {ID_SELEZIONE_SELEZIONATUTTIINODI, comandigrafici::SubID_SELEZIONE_SELEZIONATUTTIINODI},
        {ID_SELEZIONE_SELEZIONATUTTELEASTE, comandigrafici::SubID_SELEZIONE_SELEZIONATUTTELEASTE},
        {ID_SELEZIONE_DESELEZIONEPUNTUALE, comandigrafici::SubID_SELEZIONE_DESELEZIONEPUNTUALE},
        {ID_SELEZIONE_DESELEZIONATUTTIINODI, comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTIINODI},
        {ID_SELEZIONE_DESELEZIONATUTTELEASTE, comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTELEASTE},
        {ID_SELEZIONE_DESELEZIONATUTTO, comandigrafici::SubID_SELEZIONE_DESELEZIONATUTTO},
        {ID_VISUALIZZA_VISUALIZZABOX, comandigrafici::SubID_VISUALIZZA_VISUALIZZABOX},
        {ID_VISUALIZZA_VISUALIZZASTANDARD, comandigrafici::SubID_VISUALIZZA_VISUALIZZASTANDARD},
        {ID_VISUALIZZA_VISTAX, comandigrafici::SubID_VISUALIZZA_VISTAX},
        {ID_VISUALIZZA_ZOOMAVVICINAALLONTANA, comandigrafici::SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA},
        {ID_VISUALIZZA_ZOOMPIU, comandigrafici::SubID_VISUALIZZA_ZOOMPIU},
        {ID_VISUALIZZA_ZOOMMENO, comandigrafici::SubID_VISUALIZZA_ZOOMMENO},
        {ID_VISUALIZZA_RUOTAVISTA, comandigrafici::SubID_VISUALIZZA_RUOTAVISTA},
        {ID_VISUALIZZA_PAN, comandigrafici::SubID_VISUALIZZA_PAN},
        {ID_VISUALIZZA_VISTAXY, comandigrafici::SubID_VISUALIZZA_VISTAXY},
        {ID_VISUALIZZA_VISTAXZ, comandigrafici::SubID_VISUALIZZA_VISTAXZ},
        {ID_VISUALIZZA_VISTAYZ, comandigrafici::SubID_VISUALIZZA_VISTAYZ},
        {ID_VISUALIZZA_SEZIONEXYPERUNPUNTO, comandigrafici::SubID_VISUALIZZA_SEZIONEXYPERUNPUNTO},
        {ID_VISUALIZZA_SEZIONEXZPERUNPUNTO, comandigrafici::SubID_VISUALIZZA_SEZIONEXZPERUNPUNTO},
        {ID_VISUALIZZA_SEZIONEYZPERUNPUNTO, comandigrafici::SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO},
        {ID_VISUALIZZA_PIANOPERTREPUNTI, comandigrafici::SubID_VISUALIZZA_PIANOPERTREPUNTI},
    };
    for (const auto& v : vista)
        d.Registra(v.id, v.gestore);
    d.Registra(ID_VISUALIZZA_ZOOMXX, [this] { ZoomFattore(); });
    d.Registra(ID_VISUALIZZA_PARAMETRIVISUALIZZAZIONE, [this] { ParametriVisualizzazione(); });

    // The modelling commands reach the window's dialogs through these four callbacks instead of
    // naming the window's methods. Each one captures only the window, not this local structure.
    // Set them before the call to comandimodellazione::Registra, which receives the structure as
    // it is at that point.
    editing::DialoghiMancanti mancanti;
    mancanti.quote = [this] { ApriQuote(); };
    mancanti.spessore = [this] { editing::FrmSpessore(this).exec(); };
    mancanti.fondazione = [this] { editing::FrmFondazione(this).exec(); };
    mancanti.materiali = [this] { ApriMateriali(); };
    comandimodellazione::Registra(d, this, mancanti);

    // An empty handler gives these numbers an entry in the dispatcher with no action behind it.
    for (const comandiattesi::Rotta& rotta : comandiattesi::Rotte())
        d.Registra(rotta.Id, [] {});
}

}  // namespace mainwindow
