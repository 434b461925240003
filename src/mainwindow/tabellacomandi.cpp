#include "mainwindow/tabellacomandi.h"

#include "mainwindow/comandivista.h"
#include "mainwindow/idcomandi.h"

#include <algorithm>
#include <initializer_list>

namespace tabellacomandi {

namespace {

using namespace idcomandi;

// The pictures that stand for 1020 "Stampa" and 1039 "Dati Generali" keep their own numbers.
constexpr int32_t ICONA_STAMPA = 57607;
constexpr int32_t ICONA_DATIGENERALI = 1031;

// A row of the table: number, caption and picture, then what the command has beyond them.
class R {
public:
    R(int32_t id, std::string_view caption, std::string_view immagine = {})
    {
        c_.Id = id;
        c_.Caption = caption;
        c_.Immagine.Immagine = immagine;
    }
    R& Tip(std::string_view tooltip) { return Con(c_.Tooltip, tooltip); }
    R& Desc(std::string_view description) { return Con(c_.Description, description); }
    R& Tema(std::string_view tema) { return Con(c_.Immagine.Tema, tema); }
    R& Tasto(std::string_view scorciatoia) { return Con(c_.Scorciatoia, scorciatoia); }
    R& IconaNumero(int32_t iconId) { return Con(c_.IconId, iconId); }
    R& Spunta(bool (*spuntato)() = nullptr)
    {
        c_.Spuntato = spuntato;
        return Con(c_.Spuntabile, true);
    }
    R& Lista() { return Con(c_.Tipo, TipoControllo::Lista); }
    R& Gruppo() { return Con(c_.InizioGruppo, true); }
    operator Comando() const { return c_; }

private:
    template <class T, class V>
    R& Con(T& campo, V valore)
    {
        campo = valore;
        return *this;
    }
    Comando c_;
};

struct Menu {
    std::string_view Titolo;  // empty: the rows only on the toolbars
    std::vector<Comando> Righe;
};

// The rows of every menu in order, each marked with its menu.
std::vector<Comando> PerMenu(std::initializer_list<Menu> menu)
{
    std::vector<Comando> comandi;
    for (const Menu& m : menu)
        for (Comando comando : m.Righe) {
            comando.Menu = m.Titolo;
            comandi.push_back(comando);
        }
    return comandi;
}

}  // namespace

const std::vector<Comando>& Comandi()
{
    static const std::vector<Comando> comandi = PerMenu({
        {"&File",
         {R(ID_FILE_NEW, "&Nuovo", "nuovo").Tip("New").Desc("Crea un nuovo progetto").Tema("document-new")
              .Tasto("Ctrl+N"),
          R(ID_FILE_OPEN, "&Apri...", "apri").Tip("Open").Desc("Open an existing document").Tema("document-open")
              .Tasto("Ctrl+O"),
          R(ID_FILE_STAMPA, "Stampa", "stampa").Tema("document-print").IconaNumero(ICONA_STAMPA).Tasto("Ctrl+P"),
          R(ID_FILE_SAVE, "&Salva", "salva").Tip("Save").Desc("Save the active document").Tema("document-save")
              .Tasto("Ctrl+S").Gruppo(),
          R(ID_FILE_SAVE_AS, "Salva &Con Nome", "salva-con-nome").Tip("Save As")
              .Desc("Save the active document with a new name").Tema("document-save-as").Tasto("Ctrl+Shift+S"),
          R(ID_FILE_SALVAIMMAGINEBMP, "Salva Immagine BMP", "salva-immagine").Gruppo(),
          R(ID_APP_EXIT, "&Esci", "esci").Tip("Esci").Desc("Esce dall'applicazione").Tema("application-exit")
              .Gruppo()}},
        {"Dati di calcolo",
         {R(ID_DATI_DATIGENERALI, "Dati Generali", "dati-generali").IconaNumero(ICONA_DATIGENERALI),
          R(ID_DATI_PARAMETRISISMICI, "Parametri Sismici", "parametri-sismici"),
          R(ID_DATI_QUOTE, "Quote", "quote"),
          R(ID_DATI_MATERIALI, "Materiali", "materiali"),
          R(ID_DATI_PARAMETRIFONDAZIONE, "Parametri Fondazione", "parametri-fondazione")}},
        {"Nodi",
         {R(ID_NODI_INSERISCINODO, "Inserisci Nodo", "nodo-inserisci"),
          R(ID_NODI_MODIFICACOORDINATENODO, "Modifica Coordinate Nodo", "nodo-modifica"),
          R(ID_NODI_CANCELLANODI, "Cancella Nodi", "nodi-cancella"),
          R(ID_NODI_SPOSTANODI, "Sposta Nodi", "nodi-sposta"),
          R(ID_NODI_COPIANODI, "Copia Nodi", "nodi-copia"),
          R(ID_NODI_GENERANNODIFRADUE, "Genera n nodi fra due", "nodi-genera-n"),
          R(ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI, "Genera nodo a distanza definita tra due nodi",
            "nodo-genera-distanza"),
          R(ID_NODI_RUOTANODI, "Ruota Nodi", "nodi-ruota"),
          R(ID_NODI_INTERROGADISTANZATRANODI, "Interroga distanza tra Nodi", "nodi-distanza"),
          R(ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA, "Modifica coordinate Nodo (Scelta numerica)",
            "nodo-numerico"),
          R(ID_NODI_VERIFICADUPLICATINODI, "Verifica duplicati Nodi", "nodi-duplicati"),
          R(ID_NODI_RIEPILOGONODI, "Riepilogo Nodi", "nodi-riepilogo").Gruppo()}},
        {"Pannelli",
         {R(ID_PANNELLO_PANNELLOSINGOLO, "Pannello Singolo", "pannello-singolo"),
          R(ID_PANNELLO_PANNELLOINPUTNUMERICO, "Pannello (Input Numerico)", "pannello-numerico"),
          R(ID_PANNELLO_PANNELLOCONSECUTIVO, "Pannello Consecutivo", "pannello-consecutivo"),
          R(ID_PANNELLO_COPIAPANNELLI, "Copia Pannelli", "pannelli-copia"),
          R(ID_PANNELLO_COPIAINTEROPIANO, "Copia Intero Piano", "piano-copia"),
          R(ID_PANNELLO_FORATURAPANNELLI, "Foratura Pannelli", "pannelli-foratura"),
          R(ID_PANNELLO_CANCELLAPANNELLI, "Cancella Pannelli", "pannelli-cancella"),
          R(ID_CA_DISASSAMENTI, "Disassamenti", "disassamenti"),
          R(ID_PANNELLO_INVERTIIJ, "Inverti I-J", "pannello-inverti"),
          R(ID_PANNELLO_RIEPILOGOPANNELLI, "Riepilogo Pannelli", "pannelli-riepilogo"),
          R(ID_PANNELLO_SPESSOREATTIVO, "Spessore Attivo", "spessore-attivo").Gruppo()}},
        {"Carichi",
         {R(ID_CARICHI_DEFINISCICARICHIBASE, "Definisci Carichi Base", "carichi-base"),
          // "ASTE" and "TRAVI" in the names below stand for the panels.
          R(ID_CARICHI_ASSEGNACARICHIALLETRAVI, "Assegna Carichi ai Pannelli", "carichi-assegna"),
          R(ID_CARICHI_AZZERACARICHISUIPANNELLI, "Modifica o Azzera Carichi ai Pannelli", "carichi-azzera")
              .Tip("Azzera Carichi sulle Travi"),
          R(ID_CARICHI_VEDICARICHISULLETRAVI, "Vedi Carichi sui Pannelli", "carichi-vedi")
              .Tip("Vedi Carichi ai Pannelli"),
          R(ID_CARICHI_LISTACARICHIALLEASTE, "Lista Carichi sui Pannelli", "carichi-lista")
              .Tip("Lista Carichi alle aste"),
          R(ID_CARICHI_COMBINAZIONIDICARICO, "Combinazioni di carico", "combinazioni").Gruppo()}},
        {"Elaborazione",
         {R(ID_ELABORA_CALCOLOMODELLOFEM, "Calcolo Modello ", "calcolo").Tip("Calcolo Modello FEM"),
          R(ID_ELABORA_VERIFICAMURATURA, "Verifica Pannelli Muratura", "verifica-muratura")
              .Tip("Verifica Aste Acciaio")}},
        {"Risultati",
         {R(ID_RISULTATI_SPESSORE, "Spessori", "mappa-spessori"),
          R(ID_RISULTATI_MATERIALE, "Materiale", "mappa-materiale"),
          R(ID_RISULTATI_SNELLEZZA, "Snellezza", "mappa-snellezza"),
          R(ID_RISULTATI_FORZASTATICAINTESTA, "Forza Statica in testa", "forza-testa").Gruppo(),
          R(ID_RISULTATI_FORZASTATICAINMEZZERIA, "Forza Statica in mezzeria", "forza-mezzeria"),
          R(ID_RISULTATI_FORZASTATICAALPIEDE, "Forza Statica al piede", "forza-piede"),
          R(ID_RISULTATI_VERIFICAAFLESSIONE, "Verifica a Flessione", "verifica-flessione"),
          R(ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, "Verifica a Pressoflessione", "verifica-pressoflessione"),
          R(ID_RISULTATI_VERIFICASISMAORTOGONALE, "Verifica Sisma Ortogonale", "verifica-sisma-ortogonale").Gruppo(),
          R(ID_RISULTATI_VERIFICASISMASLU, "Verifica Sisma SLU", "verifica-sisma-slu"),
          R(ID_RISULTATI_PRESSIONEFONDAZIONE, "Pressione Fondazione", "pressione-fondazione"),
          R(ID_RISULTATI_DISEGNOCARPENTERIE, "Disegno Carpenterie", "carpenterie").Gruppo()}},
        {"Selezione",
         {R(ID_SELEZIONE_SELEZIONEBOX, "Selezione BOX", "selezione-box"),
          R(ID_SELEZIONE_SELEZIONATUTTIINODI, "Seleziona tutti i NODI", "seleziona-nodi").Gruppo(),
          // "ASTE" in the names below stands for the panels.
          R(ID_SELEZIONE_SELEZIONATUTTELEASTE, "Seleziona tutti i PANNELLI", "seleziona-pannelli"),
          R(ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE, "Seleziona singolo Nodo NUMERICAMENTE",
            "seleziona-nodo-numerico").Gruppo(),
          R(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE, "Seleziona singolo Pannello NUMERICAMENTE",
            "seleziona-pannello-numerico")
              .Tip("Seleziona singola Asta NUMERICAMENTE"),
          // Selects the panels of one storey (QUOTA), picked in its form.
          R(ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO, "Seleziona i Pannelli per QUOTA", "seleziona-per-quota")
              .Gruppo(),
          R(ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO, "Seleziona i Pannelli per MATERIALE",
            "seleziona-per-materiale"),
          // Selects the panels of one thickness, picked in its form.
          R(ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA, "Seleziona i Pannelli per SPESSORE", "seleziona-per-spessore")
              .Tip("Seleziona le Aste per SPESSORE"),
          R(ID_SELEZIONE_DESELEZIONEPUNTUALE, "Deselezione PUNTUALE", "deselezione-puntuale").Gruppo(),
          R(ID_SELEZIONE_DESELEZIONATUTTIINODI, "Deseleziona tutti i NODI", "deseleziona-nodi"),
          R(ID_SELEZIONE_DESELEZIONATUTTELEASTE, "Deseleziona tutti i PANNELLI", "deseleziona-pannelli")
              .Tip("Deseleziona tutte le ASTE"),
          R(ID_SELEZIONE_DESELEZIONATUTTO, "Deseleziona TUTTO", "deseleziona-tutto")}},
        {"Visualizza",
         {R(ID_VISUALIZZA_VISUALIZZASTANDARD, "Visualizza Standard", "vista-standard"),
          R(ID_VISUALIZZA_VISTAX, "Vista 1X", "vista-1x"),
          R(ID_VISUALIZZA_ZOOMAVVICINAALLONTANA, "Zoom Avvicina-Allontana", "zoom-avvicina-allontana").Gruppo(),
          R(ID_VISUALIZZA_ZOOMPIU, "Zoom +", "zoom-piu").Tema("zoom-in"),
          R(ID_VISUALIZZA_ZOOMMENO, "Zoom -", "zoom-meno").Tema("zoom-out"),
          R(ID_VISUALIZZA_ZOOMXX, "Zoom X", "zoom-fattore"),
          R(ID_VISUALIZZA_RUOTAVISTA, "Ruota Vista", "ruota-vista"),
          R(ID_VISUALIZZA_PAN, "Pan", "pan"),
          R(ID_VISUALIZZA_VISTAXY, "Vista XY", "vista-xy").Gruppo(),
          R(ID_VISUALIZZA_VISTAXZ, "Vista XZ", "vista-xz"),
          R(ID_VISUALIZZA_VISTAYZ, "Vista YZ", "vista-yz"),
          R(ID_VISUALIZZA_SEZIONEXZPERUNPUNTO, "Sezione XZ per un punto", "sezione-xz").Gruppo(),
          R(ID_VISUALIZZA_SEZIONEYZPERUNPUNTO, "Sezione YZ per un punto", "sezione-yz"),
          R(ID_VISUALIZZA_VISTAWIREFRAME, "Vista WireFrame", "vista-wireframe").Spunta(comandivista::InFilDiFerro)
              .Gruppo(),
          R(ID_VISUALIZZA_VISTASOLIDA, "Vista Solida", "vista-solida").Spunta(comandivista::InSolido),
          R(ID_PANE_INFORMAZIONI, "Informazioni", "pannello-informazioni").Spunta().Gruppo(),
          R(ID_PANE_PROPRIETANODI, "Proprietà Nodi", "pannello-proprieta-nodi").Spunta(),
          R(ID_PANE_PROPRIETAPANNELLI, "Proprietà Pannelli", "pannello-proprieta-pannelli").Spunta(),
          R(ID_PANE_PARAMETRIVISUALIZZAZIONE, "Parametri di Visualizzazione", "pannello-parametri-vista").Spunta()}},
        {"?",
         {R(ID_HELP_FILMATITUTORIAL, "Filmati Tutorial", "filmati"),
          R(ID_HELP_MODULOASSISTENZA, "Modulo Assistenza", "assistenza").Gruppo(),
          R(ID_HELP_VERIFICAAGGIORNAMENTOINTERNET, "Verifica Aggiornamento Internet", "aggiornamento"),
          R(ID_HELP_INFORMAZIONI, "Informazioni", "informazioni").Tema("help-about"),
          R(ID_HELP_PANNELLODICONTROLLO, "Pannello di Controllo", "pannello-controllo"),
          R(ID_HELP_MANUALEPDF, "Manuale PDF", "manuale").Tema("help-contents").Tasto("F1").Gruppo()}},
        {"",  // only on the toolbars
         {R(ID_STANDARD_HELP, "Help", "aiuto").Tema("help-contextual"),
          R(ID_LISTA_MATERIALEATTIVO, "Materiale Attivo").Lista(),
          R(ID_LISTA_QUOTAATTIVA, "Quota Attiva").Lista(),
          R(ID_SELEZIONE_HELP, "Help", "aiuto").Tema("help-contextual")}},
    });
    return comandi;
}

const Comando* ComandoDi(int32_t id)
{
    const auto& comandi = Comandi();
    const auto trovato = std::find_if(comandi.begin(), comandi.end(), [id](const Comando& c) { return c.Id == id; });
    return trovato == comandi.end() ? nullptr : &*trovato;
}

const Icona* IconaDi(int32_t iconId)
{
    for (const Comando& comando : Comandi())
        if (comando.IconaMostrata() == iconId && !comando.Immagine.Immagine.empty())
            return &comando.Immagine;
    return nullptr;
}

std::string_view ScorciatoiaDi(int32_t id)
{
    const Comando* comando = ComandoDi(id);
    return comando ? comando->Scorciatoia : std::string_view();
}

}  // namespace tabellacomandi
