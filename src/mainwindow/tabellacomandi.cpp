/*
 * Keeps the commands in one table that serves both for describing them (caption, picture,
 * shortcut, menu) and for running them. Rows are written as chained calls on a small builder,
 * grouped by menu, then flattened into a single list in which each row carries its menu title. The
 * list is built once, on the first call of Comandi(), and does not change afterwards, so the
 * lookups can hand out pointers into it. Registra joins it to a window: it gives the dispatcher a
 * closure for each row that has a handler, and the window is supplied only when the command runs.
 */
#include "mainwindow/tabellacomandi.h"

#include "editing/comandimodello.h"
#include "editing/formattributi.h"
#include "editing/formcopie.h"
#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "editing/formselezione.h"
#include "editing/formtrasformazioni.h"
#include "mainwindow/comandiaiuto.h"
#include "mainwindow/comandicalcolo.h"
#include "mainwindow/comandicarichi.h"
#include "mainwindow/comandidati.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/comandirisultati.h"
#include "mainwindow/comandivista.h"
#include "mainwindow/dispatcher.h"
#include "mainwindow/finestracomandi.h"
#include "mainwindow/finestreaiuto.h"
#include "mainwindow/gestoricomandi.h"
#include "mainwindow/idcomandi.h"
#include "reports/frmstampa.h"
#include "view3d/comandigrafici.h"
#include "view3d/frmzoomx.h"

#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tabellacomandi {

namespace {

using namespace idcomandi;
using namespace gestoricomandi;
using namespace comandigrafici;
using comandirisultati::Mappa;
using mainwindow::FinestraComandi;
using Modo = globals::ModoStrumento;

// The pictures that stand for 1020 "Stampa" and 1039 "Dati Generali" keep their own numbers.
constexpr int32_t ICONA_STAMPA = 57607;
constexpr int32_t ICONA_DATIGENERALI = 1031;

// A row of the table: number, caption and picture, then what the command has beyond them.
class R {
public:
    // Sets the three values that open a row; the other fields keep the defaults of Comando until a
    // chained call changes them. The picture may be left out, as the two lists and the rows on no
    // bar do, and IconaDi then passes over the row. The texts in the table are string literals,
    // which last for the whole run, so views of them stay valid.
    R(int32_t id, std::string_view caption, std::string_view immagine = {})
    {
        c_.Id = id;
        c_.Caption = caption;
        // The outer Immagine is the row's whole icon record and the inner one the picture name
        // within it. Tema() fills another field of the same record, so IconaDi returns both names
        // together.
        c_.Immagine.Immagine = immagine;
    }
    // Like the other chained calls, this changes the row in place and returns it, so the calls may
    // come in whatever order reads best. If one is repeated, the last value stays. A row without a
    // tooltip keeps the default of the field; nothing is copied from the caption here.
    R& Tip(std::string_view tooltip) { return Con(c_.Tooltip, tooltip); }
    R& Desc(std::string_view description) { return Con(c_.Description, description); }
    // The theme name is given beside the picture name, not in its place: "Zoom +" has the picture
    // "zoom-piu" and the theme name "zoom-in". The names in the table follow the usual desktop
    // icon theme names.
    R& Tema(std::string_view tema) { return Con(c_.Immagine.Tema, tema); }
    // The shortcut is written as text, such as "Ctrl+Shift+S", and ScorciatoiaDi gives it back
    // unchanged. Nothing here checks that two rows do not use the same keys, so look through the
    // table before adding one.
    R& Tasto(std::string_view scorciatoia) { return Con(c_.Scorciatoia, scorciatoia); }
    // Separates the picture's number from the command's. "Stampa" and "Dati Generali" use it;
    // their Id, and so their entry in the dispatcher, is not affected.
    R& IconaNumero(int32_t iconId) { return Con(c_.IconId, iconId); }
    // Makes the row checkable and, if given, stores the function that tells whether it is checked.
    // The two view styles pass one, for example InFilDiFerro. The four pane rows pass none, so
    // Spuntato is null for them although Spuntabile is true: code that reads the state must test
    // the pointer before calling it.
    R& Spunta(bool (*spuntato)() = nullptr)
    {
        c_.Spuntato = spuntato;
        return Con(c_.Spuntabile, true);
    }
    // The handler; one that takes nothing, or the window its dialog opens over, is run with that.
    R& Fa(Gestore gestore) { return Con(c_.Esegui, std::move(gestore)); }
    // Wraps a function without arguments in the one signature the table stores, dropping the
    // window. The lambda captures the pointer, so it cannot itself turn into a plain function
    // pointer: the inner call picks the overload that takes a Gestore and does not come back here.
    // Functions that take the window's interface, such as comandifile::Nuovo, go to that overload
    // directly.
    R& Fa(void (*gestore)()) { return Fa([gestore](FinestraComandi&) { gestore(); }); }
    // For functions that open a dialog over a parent widget, such as comandidati::DatiGenerali.
    // Genitore() is asked when the command runs, not when the table is built, because at that time
    // no window is known to the table.
    R& Fa(void (*gestore)(QWidget*)) { return Fa([gestore](FinestraComandi& f) { gestore(f.Genitore()); }); }
    // Takes the row off the bars but leaves it in the list, so ComandoDi still finds it and
    // Registra still registers its handler. This is what separates the last group of the table
    // from the toolbar-only one, since both have an empty menu title.
    R& SenzaBarre() { return Con(c_.SuBarre, false); }
    // Marks a control that offers a list of choices instead of a button. The two rows that use it,
    // active material and active storey, have a handler like the others.
    R& Lista() { return Con(c_.Tipo, TipoControllo::Lista); }
    // Goes on the row that opens a new group, not on the one that ends the previous group. When
    // rows are moved, the mark has to be checked again, because it travels with its row.
    R& Gruppo() { return Con(c_.InizioGruppo, true); }
    // The conversion is implicit so that a finished chain can stand directly among the rows of a
    // Menu, which expects Comando values. It returns a copy because the builder is a temporary
    // that ends with the expression; a reference to c_ would be left dangling.
    operator Comando() const { return c_; }

private:
    // The shared step of the chained calls: it stores the value and returns the builder. Field and
    // value have separate types, so a value can be converted on assignment. It arrives by value
    // and is moved into place, which spares a second copy of a handler. The field must belong to
    // this builder's own c_, or the chain would go on with a row that lacks the change.
    template <class T, class V>
    R& Con(T& campo, V valore)
    {
        campo = std::move(valore);
        return *this;
    }
    Comando c_;
};

// One titled group of rows as the table is written. It exists only while the list is being built:
// PerMenu copies the title into the rows, and the grouping survives as the order of the list and
// the Menu field of each Comando.
struct Menu {
    std::string_view Titolo;  // empty: the rows only on the toolbars, or on no bar
    std::vector<Comando> Righe;
};

// The handler of the commands that do nothing by design.
void NienteDaFare() {}

// The rows of every menu in order, each marked with its menu.
std::vector<Comando> PerMenu(std::initializer_list<Menu> menu)
{
    // The result keeps the order of the menus and, inside each, the order of the rows. That order
    // also decides which row the lookups return if two should match, since they stop at the first.
    std::vector<Comando> comandi;
    for (const Menu& m : menu)
        for (Comando comando : m.Righe) {
            // The row is a copy, since the elements of an initializer_list are const and cannot be
            // marked in place. The builder has no call for this field, so a row gets its menu only
            // from the group it is written in: moving it to another group is enough to change its
            // menu. The groups with an empty title leave an empty value here.
            comando.Menu = m.Titolo;
            comandi.push_back(comando);
        }
    return comandi;
}

}  // namespace

// The table itself, in menu order. To add a command, write a row in the group where it belongs;
// Registra and the lookups then pick it up without further changes. Calls with arguments inside
// Fa, such as MappaColori("SPESSORE", Mappa::Normale) or Pannello(3), run while the table is built
// and return the handler that will run later. The pane number is written out because the rows do
// not follow it: the node properties come second in their group but are pane 3.
const std::vector<Comando>& Comandi()
{
    // Static, so the list is built on the first call and the same one is returned from then on;
    // the language makes this first build safe even if two threads call at once. The pointers from
    // ComandoDi and IconaDi and the references held by the closures of Registra depend on it. As
    // an example, the first row ends up with Id ID_FILE_NEW, Caption "&Nuovo", Scorciatoia
    // "Ctrl+N" and Menu "&File".
    static const std::vector<Comando> comandi = PerMenu({
        {"&File",
         {R(ID_FILE_NEW, "&Nuovo", "nuovo").Tip("New").Desc("Crea un nuovo progetto").Tema("document-new")
              .Tasto("Ctrl+N").Fa(comandifile::Nuovo),
          R(ID_FILE_OPEN, "&Apri...", "apri").Tip("Open").Desc("Open an existing document").Tema("document-open")
              .Tasto("Ctrl+O").Fa(comandifile::Apri),
          R(ID_FILE_STAMPA, "Stampa", "stampa").Tema("document-print").IconaNumero(ICONA_STAMPA).Tasto("Ctrl+P")
              .Fa(Mostra<FrmStampa>),
          R(ID_FILE_SAVE, "&Salva", "salva").Tip("Save").Desc("Save the active document").Tema("document-save")
              .Tasto("Ctrl+S").Gruppo().Fa(comandifile::Salva),
          R(ID_FILE_SAVE_AS, "Salva &Con Nome", "salva-con-nome").Tip("Save As")
              .Desc("Save the active document with a new name").Tema("document-save-as").Tasto("Ctrl+Shift+S")
              .Fa(comandifile::SalvaConNome),
          R(ID_FILE_SALVAIMMAGINEBMP, "Salva Immagine BMP", "salva-immagine").Gruppo()
              .Fa([](FinestraComandi& f) { f.SalvaImmagineBMP(); }),
          R(ID_APP_EXIT, "&Esci", "esci").Tip("Esci").Desc("Esce dall'applicazione").Tema("application-exit")
              .Gruppo().Fa([](FinestraComandi& f) { f.Genitore()->close(); })}},
        {"Dati di calcolo",
         {R(ID_DATI_DATIGENERALI, "Dati Generali", "dati-generali").IconaNumero(ICONA_DATIGENERALI)
              .Fa(comandidati::DatiGenerali),
          R(ID_DATI_PARAMETRISISMICI, "Parametri Sismici", "parametri-sismici").Fa(comandidati::ParametriSismici),
          R(ID_DATI_QUOTE, "Quote", "quote").Fa([](FinestraComandi& f) { f.ApriQuote(); }),
          R(ID_DATI_MATERIALI, "Materiali", "materiali").Fa([](FinestraComandi& f) { f.ApriMateriali(); }),
          R(ID_DATI_PARAMETRIFONDAZIONE, "Parametri Fondazione", "parametri-fondazione")
              .Fa(Mostra<editing::FrmFondazione>)}},
        {"Nodi",
         {R(ID_NODI_INSERISCINODO, "Inserisci Nodo", "nodo-inserisci").Fa(Mostra<editing::frminseriscinodi>),
          R(ID_NODI_MODIFICACOORDINATENODO, "Modifica Coordinate Nodo", "nodo-modifica").Fa(ModificaNodo),
          R(ID_NODI_CANCELLANODI, "Cancella Nodi", "nodi-cancella").Fa(editing::CancellaNodi),
          R(ID_NODI_SPOSTANODI, "Sposta Nodi", "nodi-sposta").Fa(MostraSuNodi<editing::frmspostanodi>),
          R(ID_NODI_COPIANODI, "Copia Nodi", "nodi-copia").Fa(MostraSuNodi<editing::frmcopianodi>),
          R(ID_NODI_GENERANNODIFRADUE, "Genera n nodi fra due", "nodi-genera-n").Fa(ArmaDueNodi(Modo::NodiTraDue)),
          R(ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI, "Genera nodo a distanza definita tra due nodi",
            "nodo-genera-distanza")
              .Fa(ArmaDueNodi(Modo::NodoADistanza)),
          R(ID_NODI_RUOTANODI, "Ruota Nodi", "nodi-ruota").Fa(MostraSuNodi<editing::frmruotanodi>),
          R(ID_NODI_INTERROGADISTANZATRANODI, "Interroga distanza tra Nodi", "nodi-distanza")
              .Fa(ArmaDueNodi(Modo::DistanzaNodi)),
          R(ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA, "Modifica coordinate Nodo (Scelta numerica)",
            "nodo-numerico")
              .Fa(Mostra<editing::frmmodificanodotxt>),
          R(ID_NODI_VERIFICADUPLICATINODI, "Verifica duplicati Nodi", "nodi-duplicati")
              .Fa(editing::VerificaVicinanzaNodi),
          R(ID_NODI_RIEPILOGONODI, "Riepilogo Nodi", "nodi-riepilogo").Gruppo().Fa(Mostra<editing::frmlistanodi>)}},
        {"Pannelli",
         {R(ID_PANNELLO_PANNELLOSINGOLO, "Pannello Singolo", "pannello-singolo")
              .Fa(ArmaPannelli(Modo::PannelloSingolo)),
          R(ID_PANNELLO_PANNELLOINPUTNUMERICO, "Pannello (Input Numerico)", "pannello-numerico").Fa(PannelloNumerico),
          R(ID_PANNELLO_PANNELLOCONSECUTIVO, "Pannello Consecutivo", "pannello-consecutivo")
              .Fa(ArmaPannelli(Modo::PannelloConsecutivo)),
          R(ID_PANNELLO_COPIAPANNELLI, "Copia Pannelli", "pannelli-copia").Fa(CopiaPannelli),
          R(ID_PANNELLO_COPIAINTEROPIANO, "Copia Intero Piano", "piano-copia")
              .Fa(Mostra<editing::FrmCopiaPianodaPiano>),
          R(ID_PANNELLO_FORATURAPANNELLI, "Foratura Pannelli", "pannelli-foratura")
              .Fa(MostraSuPannelli<editing::FrmBucature>),
          R(ID_PANNELLO_CANCELLAPANNELLI, "Cancella Pannelli", "pannelli-cancella").Fa(editing::CancellaPannelli),
          R(ID_CA_DISASSAMENTI, "Disassamenti", "disassamenti").Fa(MostraSuPannelli<editing::FrmDisassamenti>),
          R(ID_PANNELLO_INVERTIIJ, "Inverti I-J", "pannello-inverti").Fa(editing::InvertiIJ),
          R(ID_PANNELLO_RIEPILOGOPANNELLI, "Riepilogo Pannelli", "pannelli-riepilogo")
              .Fa(Mostra<editing::frmListaMuri>),
          R(ID_PANNELLO_SPESSOREATTIVO, "Spessore Attivo", "spessore-attivo").Gruppo()
              .Fa(Mostra<editing::FrmSpessore>)}},
        {"Carichi",
         {R(ID_CARICHI_DEFINISCICARICHIBASE, "Definisci Carichi Base", "carichi-base")
              .Fa(comandicarichi::DefinisciCarichiBase),
          // "ASTE" and "TRAVI" in the names below stand for the panels.
          R(ID_CARICHI_ASSEGNACARICHIALLETRAVI, "Assegna Carichi ai Pannelli", "carichi-assegna")
              .Fa(comandicarichi::AssegnaCarichiAiPannelli),
          R(ID_CARICHI_AZZERACARICHISUIPANNELLI, "Modifica o Azzera Carichi ai Pannelli", "carichi-azzera")
              .Tip("Azzera Carichi sulle Travi").Fa(ModificaCarichi),
          R(ID_CARICHI_VEDICARICHISULLETRAVI, "Vedi Carichi sui Pannelli", "carichi-vedi")
              .Tip("Vedi Carichi ai Pannelli").Fa(comandicarichi::VediCarichiSuiPannelli),
          R(ID_CARICHI_LISTACARICHIALLEASTE, "Lista Carichi sui Pannelli", "carichi-lista")
              .Tip("Lista Carichi alle aste").Fa(comandicarichi::ListaCarichiSuiPannelli),
          R(ID_CARICHI_COMBINAZIONIDICARICO, "Combinazioni di carico", "combinazioni").Gruppo()
              .Fa(comandicarichi::CombinazioniDiCarico)}},
        {"Elaborazione",
         {R(ID_ELABORA_CALCOLOMODELLOFEM, "Calcolo Modello ", "calcolo").Tip("Calcolo Modello FEM")
              .Fa(comandicalcolo::CalcoloModello),
          R(ID_ELABORA_VERIFICAMURATURA, "Verifica Pannelli Muratura", "verifica-muratura")
              .Tip("Verifica Aste Acciaio").Fa(comandirisultati::VerificaMuratura)}},
        {"Risultati",
         {R(ID_RISULTATI_SPESSORE, "Spessori", "mappa-spessori").Fa(MappaColori("SPESSORE", Mappa::Normale)),
          R(ID_RISULTATI_MATERIALE, "Materiale", "mappa-materiale").Fa(MappaColori("MATERIALE", Mappa::Normale)),
          R(ID_RISULTATI_SNELLEZZA, "Snellezza", "mappa-snellezza").Fa(MappaColori("SNELLEZZA", Mappa::Snellezza)),
          R(ID_RISULTATI_FORZASTATICAINTESTA, "Forza Statica in testa", "forza-testa").Gruppo()
              .Fa(MappaColori("STATICAINTESTA", Mappa::Normale)),
          R(ID_RISULTATI_FORZASTATICAINMEZZERIA, "Forza Statica in mezzeria", "forza-mezzeria")
              .Fa(MappaColori("STATICAINMEZZERIA", Mappa::Normale)),
          R(ID_RISULTATI_FORZASTATICAALPIEDE, "Forza Statica al piede", "forza-piede")
              .Fa(MappaColori("STATICAALPIEDE", Mappa::Normale)),
          R(ID_RISULTATI_VERIFICAAFLESSIONE, "Verifica a Flessione", "verifica-flessione")
              .Fa(MappaColori("VERFLESSIONE", Mappa::Normale)),
          R(ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, "Verifica a Pressoflessione", "verifica-pressoflessione")
              .Fa(MappaColori("VERPRESSOFLESSIONE", Mappa::Normale)),
          R(ID_RISULTATI_VERIFICASISMAORTOGONALE, "Verifica Sisma Ortogonale", "verifica-sisma-ortogonale").Gruppo()
              .Fa(MappaColori("VERSISMAORTO", Mappa::Sismica)),
          R(ID_RISULTATI_VERIFICASISMASLU, "Verifica Sisma SLU", "verifica-sisma-slu")
              .Fa(MappaColori("VERSISMASLU", Mappa::Sismica)),
          R(ID_RISULTATI_PRESSIONEFONDAZIONE, "Pressione Fondazione", "pressione-fondazione")
              .Fa(MappaColori("FONDAZIONE", Mappa::Fondazione)),
          R(ID_RISULTATI_DISEGNOCARPENTERIE, "Disegno Carpenterie", "carpenterie").Gruppo()
              .Fa([](FinestraComandi& f) { f.ApriCarpenterie(); })}},
        {"Selezione",
         {R(ID_SELEZIONE_SELEZIONEBOX, "Selezione BOX", "selezione-box").Fa(SubID_SELEZIONE_SELEZIONEBOX),
          R(ID_SELEZIONE_SELEZIONATUTTIINODI, "Seleziona tutti i NODI", "seleziona-nodi").Gruppo()
              .Fa(SubID_SELEZIONE_SELEZIONATUTTIINODI),
          // "ASTE" in the names below stands for the panels.
          R(ID_SELEZIONE_SELEZIONATUTTELEASTE, "Seleziona tutti i PANNELLI", "seleziona-pannelli")
              .Fa(SubID_SELEZIONE_SELEZIONATUTTELEASTE),
          R(ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE, "Seleziona singolo Nodo NUMERICAMENTE",
            "seleziona-nodo-numerico").Gruppo()
              .Fa(Mostra<editing::FrmSelezioneNodoTxt>),
          R(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE, "Seleziona singolo Pannello NUMERICAMENTE",
            "seleziona-pannello-numerico")
              .Tip("Seleziona singola Asta NUMERICAMENTE").Fa(Mostra<editing::frmselezioneastatxt>),
          // Selects the panels of one storey (QUOTA), picked in its form.
          R(ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO, "Seleziona i Pannelli per QUOTA", "seleziona-per-quota")
              .Gruppo().Fa(SelezionePer(editing::CriterioSelezione::Quota)),
          R(ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO, "Seleziona i Pannelli per MATERIALE",
            "seleziona-per-materiale")
              .Fa(SelezionePer(editing::CriterioSelezione::Materiale)),
          // Selects the panels of one thickness, picked in its form.
          R(ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA, "Seleziona i Pannelli per SPESSORE", "seleziona-per-spessore")
              .Tip("Seleziona le Aste per SPESSORE").Fa(SelezionePer(editing::CriterioSelezione::Spessore)),
          R(ID_SELEZIONE_DESELEZIONEPUNTUALE, "Deselezione PUNTUALE", "deselezione-puntuale").Gruppo()
              .Fa(SubID_SELEZIONE_DESELEZIONEPUNTUALE),
          R(ID_SELEZIONE_DESELEZIONATUTTIINODI, "Deseleziona tutti i NODI", "deseleziona-nodi")
              .Fa(SubID_SELEZIONE_DESELEZIONATUTTIINODI),
          R(ID_SELEZIONE_DESELEZIONATUTTELEASTE, "Deseleziona tutti i PANNELLI", "deseleziona-pannelli")
              .Tip("Deseleziona tutte le ASTE").Fa(SubID_SELEZIONE_DESELEZIONATUTTELEASTE),
          R(ID_SELEZIONE_DESELEZIONATUTTO, "Deseleziona TUTTO", "deseleziona-tutto")
              .Fa(SubID_SELEZIONE_DESELEZIONATUTTO)}},
        {"Visualizza",
         {R(ID_VISUALIZZA_VISUALIZZASTANDARD, "Visualizza Standard", "vista-standard")
              .Fa(SubID_VISUALIZZA_VISUALIZZASTANDARD),
          R(ID_VISUALIZZA_VISTAX, "Vista 1X", "vista-1x").Fa(SubID_VISUALIZZA_VISTAX),
          R(ID_VISUALIZZA_ZOOMAVVICINAALLONTANA, "Zoom Avvicina-Allontana", "zoom-avvicina-allontana").Gruppo()
              .Fa(SubID_VISUALIZZA_ZOOMAVVICINAALLONTANA),
          R(ID_VISUALIZZA_ZOOMPIU, "Zoom +", "zoom-piu").Tema("zoom-in").Fa(SubID_VISUALIZZA_ZOOMPIU),
          R(ID_VISUALIZZA_ZOOMMENO, "Zoom -", "zoom-meno").Tema("zoom-out").Fa(SubID_VISUALIZZA_ZOOMMENO),
          R(ID_VISUALIZZA_ZOOMXX, "Zoom X", "zoom-fattore").Fa(Mostra<FrmZoomX::Dialogo>),
          R(ID_VISUALIZZA_RUOTAVISTA, "Ruota Vista", "ruota-vista").Fa(SubID_VISUALIZZA_RUOTAVISTA),
          R(ID_VISUALIZZA_PAN, "Pan", "pan").Fa(SubID_VISUALIZZA_PAN),
          R(ID_VISUALIZZA_VISTAXY, "Vista XY", "vista-xy").Gruppo().Fa(SubID_VISUALIZZA_VISTAXY),
          R(ID_VISUALIZZA_VISTAXZ, "Vista XZ", "vista-xz").Fa(SubID_VISUALIZZA_VISTAXZ),
          R(ID_VISUALIZZA_VISTAYZ, "Vista YZ", "vista-yz").Fa(SubID_VISUALIZZA_VISTAYZ),
          R(ID_VISUALIZZA_SEZIONEXZPERUNPUNTO, "Sezione XZ per un punto", "sezione-xz").Gruppo()
              .Fa(SubID_VISUALIZZA_SEZIONEXZPERUNPUNTO),
          R(ID_VISUALIZZA_SEZIONEYZPERUNPUNTO, "Sezione YZ per un punto", "sezione-yz")
              .Fa(SubID_VISUALIZZA_SEZIONEYZPERUNPUNTO),
          R(ID_VISUALIZZA_VISTAWIREFRAME, "Vista WireFrame", "vista-wireframe").Spunta(comandivista::InFilDiFerro)
              .Gruppo().Fa(comandivista::VistaWireFrame),
          R(ID_VISUALIZZA_VISTASOLIDA, "Vista Solida", "vista-solida").Spunta(comandivista::InSolido)
              .Fa(comandivista::VistaSolida),
          R(ID_PANE_INFORMAZIONI, "Informazioni", "pannello-informazioni").Spunta().Gruppo().Fa(Pannello(1)),
          R(ID_PANE_PROPRIETANODI, "Proprietà Nodi", "pannello-proprieta-nodi").Spunta().Fa(Pannello(3)),
          R(ID_PANE_PROPRIETAPANNELLI, "Proprietà Pannelli", "pannello-proprieta-pannelli").Spunta()
              .Fa(Pannello(2)),
          R(ID_PANE_PARAMETRIVISUALIZZAZIONE, "Parametri di Visualizzazione", "pannello-parametri-vista").Spunta()
              .Fa(Pannello(4))}},
        {"?",
         {R(ID_HELP_FILMATITUTORIAL, "Filmati Tutorial", "filmati").Fa(comandiaiuto::FilmatiTutorial),
          R(ID_HELP_MODULOASSISTENZA, "Modulo Assistenza", "assistenza").Gruppo()
              .Fa(Mostra<mainwindow::FrmAssistenza>),
          R(ID_HELP_VERIFICAAGGIORNAMENTOINTERNET, "Verifica Aggiornamento Internet", "aggiornamento")
              .Fa(Mostra<mainwindow::FrmAggiornamento>),
          R(ID_HELP_INFORMAZIONI, "Informazioni", "informazioni").Tema("help-about")
              .Fa(Mostra<mainwindow::FrmInforma>),
          R(ID_HELP_PANNELLODICONTROLLO, "Pannello di Controllo", "pannello-controllo")
              .Fa(comandiaiuto::PannelloDiControllo),
          R(ID_HELP_MANUALEPDF, "Manuale PDF", "manuale").Tema("help-contents").Tasto("F1").Gruppo()
              .Fa(comandiaiuto::ManualePdf)}},
        {"",  // only on the toolbars
         {R(ID_STANDARD_HELP, "Help", "aiuto").Tema("help-contextual"),
          R(ID_LISTA_MATERIALEATTIVO, "Materiale Attivo").Lista().Fa(ScegliMateriale),
          R(ID_LISTA_QUOTAATTIVA, "Quota Attiva").Lista().Fa(ScegliQuota),
          R(ID_SELEZIONE_HELP, "Help", "aiuto").Tema("help-contextual")
              .Fa([](FinestraComandi& f) { f.MostraNota(comandicalcolo::TestoAiutoSelezione()); })}},
        // On no bar: the command library of the bars' records, and four numbers no record carries.
        // Those that do nothing by design are kept, so that their numbers stay commands.
        {"",
         {R(ID_FILE_CREADXF, "Crea DXF").SenzaBarre().Fa(comandifile::CreaDxf),
          R(ID_DATI_SVINCOLIATTIVI, "Svincoli Aste Attivi").SenzaBarre().Fa(NienteDaFare),
          R(ID_NODI_INTERROGANODI, "Interroga Nodi (Selezionandoli singolarmente)").SenzaBarre()
              .Fa(comandivista::InterrogaNodi),
          R(ID_ASTE_CAMBIAIJ, "Cambia i-j").SenzaBarre().Fa(NienteDaFare),
          R(ID_ASTE_ROTAZIONEELEMENTOATTIVO, "Rotazione elemento attivo (modifica/definisci)").SenzaBarre()
              .Fa(NienteDaFare),
          R(ID_ASTE_MODIFICAASTASCELTANUMERICA, "Modifica Asta (scelta numerica)").SenzaBarre().Fa(NienteDaFare),
          R(ID_ASTE_PROPRIETASTESELEZIONATE, "Proprietà Aste Selezionate").SenzaBarre().Fa(NienteDaFare),
          R(ID_VINCOLI_DEFINIZIONEVINCOLIESTERNI, "Definizione Vincoli Esterni").SenzaBarre().Fa(NienteDaFare),
          R(ID_VINCOLI_SVINCOLATUTTIINODI, "Svincola Tutti i nodi (azzera vincoli) ").SenzaBarre()
              .Fa(comandicalcolo::SvincolaTuttiINodi),
          R(ID_VISUALIZZA_VISUALIZZABOX, "Visualizza BOX").SenzaBarre().Fa(SubID_VISUALIZZA_VISUALIZZABOX),
          R(ID_VISUALIZZA_SEZIONEXYPERUNPUNTO, "Sezione XY per un punto ").SenzaBarre()
              .Fa(SubID_VISUALIZZA_SEZIONEXYPERUNPUNTO),
          R(ID_VISUALIZZA_PARAMETRIVISUALIZZAZIONE, "Parametri Visualizzazione").SenzaBarre()
              .Fa([](FinestraComandi& f) { f.ParametriVisualizzazione(); }),
          R(ID_CA_PIANORIGIDO, "Piano Rigido").SenzaBarre().Fa(PianoRigido(Modo::PianoRigido)),
          R(ID_VISUALIZZA_VEDIIJ, "Vedi I-J").SenzaBarre().Fa(VediIJ),
          R(ID_VISUALIZZA_PIANOPERTREPUNTI, "Piano per Tre Punti").SenzaBarre()
              .Fa(SubID_VISUALIZZA_PIANOPERTREPUNTI),
          R(ID_CA_GESTIONECARPENTERIE, "Gestione Carpenterie").SenzaBarre().Fa(NienteDaFare),
          R(ID_CA_ELIMINAPIANORIGIDO, "Elimina Piano Rigido").SenzaBarre().Fa(PianoRigido(Modo::EliminaPianoRigido)),
          R(ID_ASTE_SPEZZAASTA, "Spezza Asta").SenzaBarre().Fa(NienteDaFare),
          R(ID_CARICHI_ASSEGNACARICHIAINODI, "").SenzaBarre().Fa(comandicalcolo::AssegnaCarichiAiNodi),
          R(ID_CARICHI_AZZERACARICHIAINODI, "").SenzaBarre().Fa(comandicalcolo::AzzeraCarichiAiNodi),
          R(ID_CARICHI_AZZERAMASSEDINAMICHEAINODI, "").SenzaBarre().Fa(comandicalcolo::AzzeraMasseAiNodi),
          R(ID_CARICHI_VEDIMASSEDINAMICHEAINODI, "").SenzaBarre().Fa(NienteDaFare)}},
    });
    return comandi;
}

// Finds a row by command number, going through the list from the start. The result points into the
// static table, so the caller must not delete it and may keep it. It is null for a number that has
// no row, which callers have to test.
const Comando* ComandoDi(int32_t id)
{
    const auto& comandi = Comandi();
    const auto trovato = std::find_if(comandi.begin(), comandi.end(), [id](const Comando& c) { return c.Id == id; });
    // The comparison with end() must come first, as the end iterator cannot be dereferenced.
    // &*trovato then turns the iterator into a plain pointer to the element.
    return trovato == comandi.end() ? nullptr : &*trovato;
}

// Searches by picture number, which is not always the command number: see the rows that call
// IconaNumero. Null means that no row shows a picture under that number.
const Icona* IconaDi(int32_t iconId)
{
    // The loop variable must stay a reference, because the address of its icon is returned; with a
    // copy the pointer would dangle as soon as the function ended. Rows without a picture name are
    // passed over even if their number matches, so a result that is not null has a picture name.
    for (const Comando& comando : Comandi())
        if (comando.IconaMostrata() == iconId && !comando.Immagine.Immagine.empty())
            return &comando.Immagine;
    return nullptr;
}

// An unknown number and a command without a shortcut both give an empty view, so the caller needs
// no null test but cannot tell the two cases apart. ID_FILE_OPEN gives "Ctrl+O", while
// ID_NODI_CANCELLANODI, whose row sets no shortcut, gives an empty text.
std::string_view ScorciatoiaDi(int32_t id)
{
    const Comando* comando = ComandoDi(id);
    return comando ? comando->Scorciatoia : std::string_view();
}

// Connects the table to one window. Rows without a handler are left out: ID_STANDARD_HELP has no
// Fa call, so nothing is registered for it here. The rows that use NienteDaFare do have a handler
// and are registered, which keeps their numbers known as commands. The closures hold the window by
// reference, so it must live as long as the dispatcher may run them.
void Registra(Dispatcher& dispatcher, FinestraComandi& finestra)
{
    // Capturing comando by reference is valid after the loop because it is bound to an element of
    // the static table, not to a local copy. Written without the &, the loop would leave each
    // closure with a reference to a variable that no longer exists.
    for (const Comando& comando : Comandi())
        if (comando.Esegui)
            dispatcher.Registra(comando.Id, [&comando, &finestra] { comando.Esegui(finestra); });
}

}  // namespace tabellacomandi
