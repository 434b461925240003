/*
 * Answers two lookups for the menus and toolbars: the picture of a command and the key that runs
 * it. They go by different numbers: pictures by icon id, in one constant map built at the first
 * lookup, shortcuts by command id, in a switch. The two numbers part for printing and for the
 * general data, so an id that is right for one lookup can find nothing in the other. Nothing
 * changes once the map is built, and what the lookups return refers to static data that callers
 * neither own nor free.
 */
#include "mainwindow/iconecomandi.h"

#include "mainwindow/idcomandi.h"

#include <map>

namespace iconecomandi {

namespace {

using namespace idcomandi;

// The pictures that stand for 1020 "Stampa" and 1039 "Dati Generali".
constexpr int32_t ICONA_STAMPA = 57607;
// The key is the icon id, not the command id: looking up 1039 finds no entry, while 1031 finds
// "dati-generali". No command in idcomandi.h is numbered 1031 or 57607, so neither key can collide
// with a command's own id.
constexpr int32_t ICONA_DATIGENERALI = 1031;

// The map is a local static, so it exists from the first call on, whatever the order in which the
// program's globals are set up, and every call returns the same object.
const std::map<int32_t, Icona>& Tabella()
{
    // Keys must stay unique: a std::map drops a repeated key without any error, and one of the two
    // pictures would be lost. The names are views, not copies, so an entry must be written with
    // string literals; a view of a temporary string would dangle. An empty second name means that
    // no theme icon is tried. Entries may stand in any order, as the map sorts them by id.
    static const std::map<int32_t, Icona> tabella{
        // File
        {ID_FILE_NEW, {"nuovo", "document-new"}},
        {ID_FILE_OPEN, {"apri", "document-open"}},
        {ICONA_STAMPA, {"stampa", "document-print"}},
        {ID_FILE_SAVE, {"salva", "document-save"}},
        {ID_FILE_SAVE_AS, {"salva-con-nome", "document-save-as"}},
        {ID_FILE_SALVAIMMAGINEBMP, {"salva-immagine", {}}},
        {ID_APP_EXIT, {"esci", "application-exit"}},
        // Dati di calcolo
        {ICONA_DATIGENERALI, {"dati-generali", {}}},
        {ID_DATI_PARAMETRISISMICI, {"parametri-sismici", {}}},
        {ID_DATI_QUOTE, {"quote", {}}},
        {ID_DATI_MATERIALI, {"materiali", {}}},
        {ID_DATI_PARAMETRIFONDAZIONE, {"parametri-fondazione", {}}},
        // Nodi
        {ID_NODI_INSERISCINODO, {"nodo-inserisci", {}}},
        {ID_NODI_MODIFICACOORDINATENODO, {"nodo-modifica", {}}},
        {ID_NODI_CANCELLANODI, {"nodi-cancella", {}}},
        {ID_NODI_SPOSTANODI, {"nodi-sposta", {}}},
        {ID_NODI_COPIANODI, {"nodi-copia", {}}},
        {ID_NODI_GENERANNODIFRADUE, {"nodi-genera-n", {}}},
        {ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI, {"nodo-genera-distanza", {}}},
        {ID_NODI_RUOTANODI, {"nodi-ruota", {}}},
        {ID_NODI_INTERROGADISTANZATRANODI, {"nodi-distanza", {}}},
        {ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA, {"nodo-numerico", {}}},
        {ID_NODI_VERIFICADUPLICATINODI, {"nodi-duplicati", {}}},
        {ID_NODI_RIEPILOGONODI, {"nodi-riepilogo", {}}},
        // Pannelli
        {ID_PANNELLO_PANNELLOSINGOLO, {"pannello-singolo", {}}},
        {ID_PANNELLO_PANNELLOINPUTNUMERICO, {"pannello-numerico", {}}},
        {ID_PANNELLO_PANNELLOCONSECUTIVO, {"pannello-consecutivo", {}}},
        {ID_PANNELLO_COPIAPANNELLI, {"pannelli-copia", {}}},
        {ID_PANNELLO_COPIAINTEROPIANO, {"piano-copia", {}}},
        {ID_PANNELLO_FORATURAPANNELLI, {"pannelli-foratura", {}}},
        {ID_PANNELLO_CANCELLAPANNELLI, {"pannelli-cancella", {}}},
        {ID_CA_DISASSAMENTI, {"disassamenti", {}}},
        {ID_PANNELLO_INVERTIIJ, {"pannello-inverti", {}}},
        {ID_PANNELLO_RIEPILOGOPANNELLI, {"pannelli-riepilogo", {}}},
        {ID_PANNELLO_SPESSOREATTIVO, {"spessore-attivo", {}}},
        // Carichi
        {ID_CARICHI_DEFINISCICARICHIBASE, {"carichi-base", {}}},
        {ID_CARICHI_ASSEGNACARICHIALLETRAVI, {"carichi-assegna", {}}},
        {ID_CARICHI_AZZERACARICHISUIPANNELLI, {"carichi-azzera", {}}},
        {ID_CARICHI_VEDICARICHISULLETRAVI, {"carichi-vedi", {}}},
        {ID_CARICHI_LISTACARICHIALLEASTE, {"carichi-lista", {}}},
        {ID_CARICHI_COMBINAZIONIDICARICO, {"combinazioni", {}}},
        // Elaborazione
        {ID_ELABORA_CALCOLOMODELLOFEM, {"calcolo", {}}},
        {ID_ELABORA_VERIFICAMURATURA, {"verifica-muratura", {}}},
        // Risultati
        {ID_RISULTATI_SPESSORE, {"mappa-spessori", {}}},
        {ID_RISULTATI_MATERIALE, {"mappa-materiale", {}}},
        {ID_RISULTATI_SNELLEZZA, {"mappa-snellezza", {}}},
        {ID_RISULTATI_FORZASTATICAINTESTA, {"forza-testa", {}}},
        {ID_RISULTATI_FORZASTATICAINMEZZERIA, {"forza-mezzeria", {}}},
        {ID_RISULTATI_FORZASTATICAALPIEDE, {"forza-piede", {}}},
        {ID_RISULTATI_VERIFICAAFLESSIONE, {"verifica-flessione", {}}},
        {ID_RISULTATI_VERIFICAAPRESSOFLESSIONE, {"verifica-pressoflessione", {}}},
        {ID_RISULTATI_VERIFICASISMAORTOGONALE, {"verifica-sisma-ortogonale", {}}},
        {ID_RISULTATI_VERIFICASISMASLU, {"verifica-sisma-slu", {}}},
        {ID_RISULTATI_PRESSIONEFONDAZIONE, {"pressione-fondazione", {}}},
        {ID_RISULTATI_DISEGNOCARPENTERIE, {"carpenterie", {}}},
        // Selezione
        {ID_SELEZIONE_SELEZIONEBOX, {"selezione-box", {}}},
        {ID_SELEZIONE_SELEZIONATUTTIINODI, {"seleziona-nodi", {}}},
        {ID_SELEZIONE_SELEZIONATUTTELEASTE, {"seleziona-pannelli", {}}},
        {ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE, {"seleziona-nodo-numerico", {}}},
        {ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE, {"seleziona-pannello-numerico", {}}},
        {ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO, {"seleziona-per-quota", {}}},
        {ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO, {"seleziona-per-materiale", {}}},
        {ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA, {"seleziona-per-spessore", {}}},
        {ID_SELEZIONE_DESELEZIONEPUNTUALE, {"deselezione-puntuale", {}}},
        {ID_SELEZIONE_DESELEZIONATUTTIINODI, {"deseleziona-nodi", {}}},
        {ID_SELEZIONE_DESELEZIONATUTTELEASTE, {"deseleziona-pannelli", {}}},
        {ID_SELEZIONE_DESELEZIONATUTTO, {"deseleziona-tutto", {}}},
        {ID_SELEZIONE_HELP, {"aiuto", "help-contextual"}},
        // Visualizza
        {ID_VISUALIZZA_VISUALIZZASTANDARD, {"vista-standard", {}}},
        {ID_VISUALIZZA_VISTAX, {"vista-1x", {}}},
        {ID_VISUALIZZA_ZOOMAVVICINAALLONTANA, {"zoom-avvicina-allontana", {}}},
        {ID_VISUALIZZA_ZOOMPIU, {"zoom-piu", "zoom-in"}},
        {ID_VISUALIZZA_ZOOMMENO, {"zoom-meno", "zoom-out"}},
        {ID_VISUALIZZA_ZOOMXX, {"zoom-fattore", {}}},
        {ID_VISUALIZZA_RUOTAVISTA, {"ruota-vista", {}}},
        {ID_VISUALIZZA_PAN, {"pan", {}}},
        {ID_VISUALIZZA_VISTAXY, {"vista-xy", {}}},
        {ID_VISUALIZZA_VISTAXZ, {"vista-xz", {}}},
        {ID_VISUALIZZA_VISTAYZ, {"vista-yz", {}}},
        {ID_VISUALIZZA_SEZIONEXZPERUNPUNTO, {"sezione-xz", {}}},
        {ID_VISUALIZZA_SEZIONEYZPERUNPUNTO, {"sezione-yz", {}}},
        {ID_VISUALIZZA_VISTAWIREFRAME, {"vista-wireframe", {}}},
        {ID_VISUALIZZA_VISTASOLIDA, {"vista-solida", {}}},
        {ID_PANE_INFORMAZIONI, {"pannello-informazioni", {}}},
        {ID_PANE_PROPRIETANODI, {"pannello-proprieta-nodi", {}}},
        {ID_PANE_PROPRIETAPANNELLI, {"pannello-proprieta-pannelli", {}}},
        {ID_PANE_PARAMETRIVISUALIZZAZIONE, {"pannello-parametri-vista", {}}},
        // ?
        {ID_HELP_FILMATITUTORIAL, {"filmati", {}}},
        {ID_HELP_MODULOASSISTENZA, {"assistenza", {}}},
        {ID_HELP_VERIFICAAGGIORNAMENTOINTERNET, {"aggiornamento", {}}},
        {ID_HELP_INFORMAZIONI, {"informazioni", "help-about"}},
        {ID_HELP_PANNELLODICONTROLLO, {"pannello-controllo", {}}},
        {ID_HELP_MANUALEPDF, {"manuale", "help-contents"}},
        {ID_STANDARD_HELP, {"aiuto", "help-contextual"}},
    };
    return tabella;
}

}  // namespace

// The pointer leads into the static map and stays good for the rest of the run. For example, 57601
// gives "apri" with the theme name "document-open", while 1020 gives nullptr because the print
// picture is filed under 57607.
const Icona* IconaDi(int32_t iconId)
{
    // A find leaves the map as it is when the id is unknown. The iterator may be compared with the
    // end from a second call because both calls return the same map.
    const auto trovata = Tabella().find(iconId);
    return trovata == Tabella().end() ? nullptr : &trovata->second;
}

// Takes the command id even where the icon id differs. Each key must belong to one command only,
// since Qt runs neither of two actions that share a key in the same window.
std::string_view ScorciatoiaDi(int32_t id)
{
    switch (id) {
    case ID_FILE_NEW: return "Ctrl+N";
    case ID_FILE_OPEN: return "Ctrl+O";
    case ID_FILE_SAVE: return "Ctrl+S";
    case ID_FILE_SAVE_AS: return "Ctrl+Shift+S";
    // Printing is matched by its command id 1020; its icon id 57607 would fall to the default and
    // get no key.
    case ID_FILE_STAMPA: return "Ctrl+P";
    // F1 belongs to the manual alone: the two help commands with the "aiuto" picture, 1182 and
    // 1190, get no key.
    case ID_HELP_MANUALEPDF: return "F1";
    default: return {};
    }
}

}  // namespace iconecomandi
