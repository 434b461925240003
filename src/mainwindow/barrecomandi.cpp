#include "mainwindow/barrecomandi.h"

#include "mainwindow/idcomandi.h"

#include <algorithm>

namespace barrecomandi {

namespace {

using namespace idcomandi;

// Separators come as a control with InizioGruppo set; this marks the next control.
ControlloComando C(int32_t id, std::string caption, std::string tooltip = {}, std::string description = {})
{
    return ControlloComando{id, std::move(caption), std::move(tooltip), std::move(description)};
}

ControlloComando G(ControlloComando controllo)
{
    controllo.InizioGruppo = true;
    return controllo;
}

ControlloComando Icona(ControlloComando controllo, int32_t iconId)
{
    controllo.IconId = iconId;
    return controllo;
}

ControlloComando Lista(int32_t id, std::string caption)
{
    ControlloComando controllo = C(id, std::move(caption));
    controllo.Tipo = TipoControllo::Lista;
    return controllo;
}

std::vector<Barra> CreaMenu()
{
    return {
        {"&File",
         {C(ID_FILE_NEW, "&Nuovo", "New", "Crea un nuovo progetto"),
          C(ID_FILE_OPEN, "&Apri...", "Open", "Open an existing document"),
          Icona(C(ID_FILE_STAMPA, "Stampa"), 57607),
          G(C(ID_FILE_SAVE, "&Salva", "Save", "Save the active document")),
          C(ID_FILE_SAVE_AS, "Salva &Con Nome", "Save As", "Save the active document with a new name"),
          G(C(ID_FILE_SALVAIMMAGINEBMP, "Salva Immagine BMP")),
          G(C(ID_APP_EXIT, "&Esci", "Esci", "Esce dall'applicazione"))}},
        {"Dati di calcolo",
         {Icona(C(ID_DATI_DATIGENERALI, "Dati Generali"), 1031), C(ID_DATI_PARAMETRISISMICI, "Parametri Sismici"),
          C(ID_DATI_QUOTE, "Quote"), C(ID_DATI_MATERIALI, "Materiali"),
          C(ID_DATI_PARAMETRIFONDAZIONE, "Parametri Fondazione")}},
        {"Nodi",
         {C(ID_NODI_INSERISCINODO, "Inserisci Nodo"),
          C(ID_NODI_MODIFICACOORDINATENODO, "Modifica Coordinate Nodo"),
          C(ID_NODI_CANCELLANODI, "Cancella Nodi"), C(ID_NODI_SPOSTANODI, "Sposta Nodi"),
          C(ID_NODI_COPIANODI, "Copia Nodi"), C(ID_NODI_GENERANNODIFRADUE, "Genera n nodi fra due"),
          C(ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI, "Genera nodo a distanza definita tra due nodi"),
          C(ID_NODI_RUOTANODI, "Ruota Nodi"), C(ID_NODI_INTERROGADISTANZATRANODI, "Interroga distanza tra Nodi"),
          C(ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA, "Modifica coordinate Nodo (Scelta numerica)"),
          C(ID_NODI_VERIFICADUPLICATINODI, "Verifica duplicati Nodi"),
          G(C(ID_NODI_RIEPILOGONODI, "Riepilogo Nodi"))}},
        {"Pannelli",
         {C(ID_PANNELLO_PANNELLOSINGOLO, "Pannello Singolo"),
          C(ID_PANNELLO_PANNELLOINPUTNUMERICO, "Pannello (Input Numerico)"),
          C(ID_PANNELLO_PANNELLOCONSECUTIVO, "Pannello Consecutivo"),
          C(ID_PANNELLO_COPIAPANNELLI, "Copia Pannelli"), C(ID_PANNELLO_COPIAINTEROPIANO, "Copia Intero Piano"),
          C(ID_PANNELLO_FORATURAPANNELLI, "Foratura Pannelli"),
          C(ID_PANNELLO_CANCELLAPANNELLI, "Cancella Pannelli"), C(ID_CA_DISASSAMENTI, "Disassamenti"),
          C(ID_PANNELLO_INVERTIIJ, "Inverti I-J"), C(ID_PANNELLO_RIEPILOGOPANNELLI, "Riepilogo Pannelli"),
          G(C(ID_PANNELLO_SPESSOREATTIVO, "Spessore Attivo"))}},
        {"Carichi",
         {C(ID_CARICHI_DEFINISCICARICHIBASE, "Definisci Carichi Base"),
          C(ID_CARICHI_ASSEGNACARICHIALLETRAVI, "Assegna Carichi ai Pannelli"),
          C(ID_CARICHI_AZZERACARICHISUIPANNELLI, "Modifica o Azzera Carichi ai Pannelli",
            "Azzera Carichi sulle Travi"),
          C(ID_CARICHI_VEDICARICHISULLETRAVI, "Vedi Carichi sui Pannelli", "Vedi Carichi ai Pannelli"),
          C(ID_CARICHI_LISTACARICHIALLEASTE, "Lista Carichi sui Pannelli", "Lista Carichi alle aste"),
          G(C(ID_CARICHI_COMBINAZIONIDICARICO, "Combinazioni di carico"))}},
        {"Elaborazione",
         {C(ID_ELABORA_CALCOLOMODELLOFEM, "Calcolo Modello ", "Calcolo Modello FEM"),
          C(ID_ELABORA_VERIFICAMURATURA, "Verifica Pannelli Muratura", "Verifica Aste Acciaio")}},
        {"Risultati",
         {C(ID_RISULTATI_SPESSORE, "Spessori"), C(ID_RISULTATI_MATERIALE, "Materiale"),
          C(ID_RISULTATI_SNELLEZZA, "Snellezza"),
          G(C(ID_RISULTATI_FORZASTATICAINTESTA, "Forza Statica in testa")),
          C(ID_RISULTATI_FORZASTATICAINMEZZERIA, "Forza Statica in mezzeria"),
          C(ID_RISULTATI_FORZASTATICAALPIEDE, "Forza Statica al piede"),
          C(ID_RISULTATI_VERIFICAAFLESSIONE, "Verifica a Flessione"),
          C(ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, "Verifica a Pressoflessione"),
          G(C(ID_RISULTATI_VERIFICASISMAORTOGONALE, "Verifica Sisma Ortogonale")),
          C(ID_RISULTATI_VERIFICASISMASLU, "Verifica Sisma SLU"),
          C(ID_RISULTATI_PRESSIONEFONDAZIONE, "Pressione Fondazione"),
          G(C(ID_RISULTATI_DISEGNOCARPENTERIE, "Disegno Carpenterie"))}},
        {"Selezione",
         {C(ID_SELEZIONE_SELEZIONEBOX, "Selezione BOX"),
          G(C(ID_SELEZIONE_SELEZIONATUTTIINODI, "Seleziona tutti i NODI")),
          C(ID_SELEZIONE_SELEZIONATUTTELEASTE, "Seleziona tutti i PANNELLI"),
          G(C(ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE, "Seleziona singolo Nodo NUMERICAMENTE")),
          C(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE, "Seleziona singolo Pannello NUMERICAMENTE",
            "Seleziona singola Asta NUMERICAMENTE"),
          G(C(ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO, "Seleziona i Pannelli per QUOTA")),
          C(ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO, "Seleziona i Pannelli per MATERIALE"),
          C(ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA, "Seleziona i Pannelli per SPESSORE",
            "Seleziona le Aste per SPESSORE"),
          G(C(ID_SELEZIONE_DESELEZIONEPUNTUALE, "Deselezione PUNTUALE")),
          C(ID_SELEZIONE_DESELEZIONATUTTIINODI, "Deseleziona tutti i NODI"),
          C(ID_SELEZIONE_DESELEZIONATUTTELEASTE, "Deseleziona tutti i PANNELLI", "Deseleziona tutte le ASTE"),
          C(ID_SELEZIONE_DESELEZIONATUTTO, "Deseleziona TUTTO")}},
        {"Visualizza",
         {C(ID_VISUALIZZA_VISUALIZZASTANDARD, "Visualizza Standard"), C(ID_VISUALIZZA_VISTAX, "Vista 1X"),
          G(C(ID_VISUALIZZA_ZOOMAVVICINAALLONTANA, "Zoom Avvicina-Allontana")),
          C(ID_VISUALIZZA_ZOOMPIU, "Zoom +"), C(ID_VISUALIZZA_ZOOMMENO, "Zoom -"),
          C(ID_VISUALIZZA_ZOOMXX, "Zoom X"), C(ID_VISUALIZZA_RUOTAVISTA, "Ruota Vista"),
          C(ID_VISUALIZZA_PAN, "Pan"), G(C(ID_VISUALIZZA_VISTAXY, "Vista XY")),
          C(ID_VISUALIZZA_VISTAXZ, "Vista XZ"), C(ID_VISUALIZZA_VISTAYZ, "Vista YZ"),
          G(C(ID_VISUALIZZA_SEZIONEXZPERUNPUNTO, "Sezione XZ per un punto")),
          C(ID_VISUALIZZA_SEZIONEYZPERUNPUNTO, "Sezione YZ per un punto"),
          G(C(ID_VISUALIZZA_VISTAWIREFRAME, "Vista WireFrame")), C(ID_VISUALIZZA_VISTASOLIDA, "Vista Solida"),
          G(C(ID_PANE_INFORMAZIONI, "Informazioni")), C(ID_PANE_PROPRIETANODI, "Proprietà Nodi"),
          C(ID_PANE_PROPRIETAPANNELLI, "Proprietà Pannelli"),
          C(ID_PANE_PARAMETRIVISUALIZZAZIONE, "Parametri di Visualizzazione")}},
        {"?",
         {C(ID_HELP_FILMATITUTORIAL, "Filmati Tutorial"), G(C(ID_HELP_MODULOASSISTENZA, "Modulo Assistenza")),
          C(ID_HELP_VERIFICAAGGIORNAMENTOINTERNET, "Verifica Aggiornamento Internet"),
          C(ID_HELP_INFORMAZIONI, "Informazioni"), C(ID_HELP_PANNELLODICONTROLLO, "Pannello di Controllo"),
          G(C(ID_HELP_MANUALEPDF, "Manuale PDF"))}},
    };
}

const Barra& MenuDi(const std::string& titolo)
{
    const auto& menu = Menu();
    return *std::find_if(menu.begin(), menu.end(), [&](const Barra& b) { return b.Titolo == titolo; });
}

// A menu's controls without those whose identifiers are in `tolti`; a separator before a
// removed control passes to the next one kept.
std::vector<ControlloComando> ComeMenu(const std::string& titolo, const std::vector<int32_t>& tolti = {})
{
    std::vector<ControlloComando> controlli;
    bool gruppo = false;
    for (ControlloComando c : MenuDi(titolo).Controlli) {
        gruppo = gruppo || c.InizioGruppo;
        if (std::find(tolti.begin(), tolti.end(), c.Id) != tolti.end())
            continue;
        c.InizioGruppo = gruppo && !controlli.empty();
        gruppo = false;
        controlli.push_back(std::move(c));
    }
    return controlli;
}

ControlloComando& Controllo(std::vector<ControlloComando>& controlli, int32_t id)
{
    return *std::find_if(controlli.begin(), controlli.end(), [&](const ControlloComando& c) { return c.Id == id; });
}

std::vector<ControlloComando> BarraCarichi()
{
    auto controlli = ComeMenu("Carichi");
    Controllo(controlli, ID_CARICHI_ASSEGNACARICHIALLETRAVI).Tooltip = "Assegna Carichi ai pannelli";
    Controllo(controlli, ID_CARICHI_AZZERACARICHISUIPANNELLI).Caption = "Azzera Carichi sui Pannelli";
    Controllo(controlli, ID_CARICHI_VEDICARICHISULLETRAVI).Tooltip = "Vedi Carichi sulle Travi";
    return controlli;
}

std::vector<ControlloComando> BarraElaborazione()
{
    auto controlli = ComeMenu("Elaborazione");
    Controllo(controlli, ID_ELABORA_CALCOLOMODELLOFEM).Caption = "Calcolo Modello FEM";
    return controlli;
}

std::vector<ControlloComando> BarraSelezione()
{
    auto controlli = ComeMenu("Selezione", {ID_SELEZIONE_DESELEZIONEPUNTUALE});
    controlli.push_back(C(ID_SELEZIONE_HELP, "Help"));
    return controlli;
}

std::vector<Barra> CreaBarre()
{
    return {
        {"Standard",
         {C(ID_FILE_NEW, "New", {}, "Create a new document"), C(ID_FILE_OPEN, "Open"), C(ID_FILE_SAVE, "Save"),
          G(Icona(C(ID_FILE_STAMPA, "Stampa", "Print", "Stampa RTF"), 57607)), G(C(ID_STANDARD_HELP, "Help"))}},
        {"Dati di Calcolo",
         {Icona(C(ID_DATI_DATIGENERALI, "Dati Generali"), 1031), C(ID_DATI_PARAMETRISISMICI, "Parametri Sismici"),
          G(Lista(ID_LISTA_MATERIALEATTIVO, "Materiale Attivo")), C(ID_DATI_MATERIALI, "Materiali"),
          G(Lista(ID_LISTA_QUOTAATTIVA, "Quota Attiva")), C(ID_DATI_QUOTE, "Quote"),
          G(C(ID_DATI_PARAMETRIFONDAZIONE, "Parametri Fondazione"))}},
        {"Nodi", ComeMenu("Nodi")},
        {"Carichi", BarraCarichi()},
        {"Elaborazione", BarraElaborazione()},
        {"Selezione", BarraSelezione()},
        {"Visualizza",
         ComeMenu("Visualizza",
                  {ID_PANE_INFORMAZIONI, ID_PANE_PROPRIETANODI, ID_PANE_PROPRIETAPANNELLI,
                   ID_PANE_PARAMETRIVISUALIZZAZIONE})},
        {"Pannelli", ComeMenu("Pannelli")},
        {"Risultati", ComeMenu("Risultati")},
    };
}

}  // namespace

const std::vector<Barra>& Menu()
{
    static const std::vector<Barra> menu = CreaMenu();
    return menu;
}

const std::vector<Barra>& BarreStrumenti()
{
    static const std::vector<Barra> barre = CreaBarre();
    return barre;
}

}  // namespace barrecomandi
