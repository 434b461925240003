#include "mainwindow/barrecomandi.h"

#include "mainwindow/idcomandi.h"

#include <algorithm>

namespace barrecomandi {

namespace {

using namespace idcomandi;

// A control as the command table records it; separators come as a control with InizioGruppo set.
ControlloComando C(int32_t id)
{
    const tabellacomandi::Comando& comando = *tabellacomandi::ComandoDi(id);
    return ControlloComando{comando.Id,   std::string(comando.Caption), std::string(comando.Tooltip),
                            std::string(comando.Description), false, comando.Tipo, comando.IconId};
}

// A control with its own texts in place of the table's.
ControlloComando Proprio(int32_t id, std::string caption, std::string tooltip = {}, std::string description = {})
{
    ControlloComando controllo = C(id);
    controllo.Caption = std::move(caption);
    controllo.Tooltip = std::move(tooltip);
    controllo.Description = std::move(description);
    return controllo;
}

ControlloComando G(ControlloComando controllo)
{
    controllo.InizioGruppo = true;
    return controllo;
}

std::vector<Barra> CreaMenu()
{
    return {
        {"&File",
         {C(ID_FILE_NEW), C(ID_FILE_OPEN), C(ID_FILE_STAMPA), G(C(ID_FILE_SAVE)), C(ID_FILE_SAVE_AS),
          G(C(ID_FILE_SALVAIMMAGINEBMP)), G(C(ID_APP_EXIT))}},
        {"Dati di calcolo",
         {C(ID_DATI_DATIGENERALI), C(ID_DATI_PARAMETRISISMICI), C(ID_DATI_QUOTE), C(ID_DATI_MATERIALI),
          C(ID_DATI_PARAMETRIFONDAZIONE)}},
        {"Nodi",
         {C(ID_NODI_INSERISCINODO), C(ID_NODI_MODIFICACOORDINATENODO), C(ID_NODI_CANCELLANODI),
          C(ID_NODI_SPOSTANODI), C(ID_NODI_COPIANODI), C(ID_NODI_GENERANNODIFRADUE),
          C(ID_NODI_GENERANODOADISTANZADEFINITATRADUENODI), C(ID_NODI_RUOTANODI),
          C(ID_NODI_INTERROGADISTANZATRANODI), C(ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA),
          C(ID_NODI_VERIFICADUPLICATINODI), G(C(ID_NODI_RIEPILOGONODI))}},
        {"Pannelli",
         {C(ID_PANNELLO_PANNELLOSINGOLO), C(ID_PANNELLO_PANNELLOINPUTNUMERICO), C(ID_PANNELLO_PANNELLOCONSECUTIVO),
          C(ID_PANNELLO_COPIAPANNELLI), C(ID_PANNELLO_COPIAINTEROPIANO), C(ID_PANNELLO_FORATURAPANNELLI),
          C(ID_PANNELLO_CANCELLAPANNELLI), C(ID_CA_DISASSAMENTI), C(ID_PANNELLO_INVERTIIJ),
          C(ID_PANNELLO_RIEPILOGOPANNELLI), G(C(ID_PANNELLO_SPESSOREATTIVO))}},
        {"Carichi",
         {C(ID_CARICHI_DEFINISCICARICHIBASE), C(ID_CARICHI_ASSEGNACARICHIALLETRAVI),
          C(ID_CARICHI_AZZERACARICHISUIPANNELLI), C(ID_CARICHI_VEDICARICHISULLETRAVI),
          C(ID_CARICHI_LISTACARICHIALLEASTE), G(C(ID_CARICHI_COMBINAZIONIDICARICO))}},
        {"Elaborazione", {C(ID_ELABORA_CALCOLOMODELLOFEM), C(ID_ELABORA_VERIFICAMURATURA)}},
        {"Risultati",
         {C(ID_RISULTATI_SPESSORE), C(ID_RISULTATI_MATERIALE), C(ID_RISULTATI_SNELLEZZA),
          G(C(ID_RISULTATI_FORZASTATICAINTESTA)), C(ID_RISULTATI_FORZASTATICAINMEZZERIA),
          C(ID_RISULTATI_FORZASTATICAALPIEDE), C(ID_RISULTATI_VERIFICAAFLESSIONE),
          C(ID_RISULTATI_VERIFICAAPRESSOFLESSIONE), G(C(ID_RISULTATI_VERIFICASISMAORTOGONALE)),
          C(ID_RISULTATI_VERIFICASISMASLU), C(ID_RISULTATI_PRESSIONEFONDAZIONE),
          G(C(ID_RISULTATI_DISEGNOCARPENTERIE))}},
        {"Selezione",
         {C(ID_SELEZIONE_SELEZIONEBOX), G(C(ID_SELEZIONE_SELEZIONATUTTIINODI)), C(ID_SELEZIONE_SELEZIONATUTTELEASTE),
          G(C(ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE)), C(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE),
          G(C(ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO)), C(ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO),
          C(ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA), G(C(ID_SELEZIONE_DESELEZIONEPUNTUALE)),
          C(ID_SELEZIONE_DESELEZIONATUTTIINODI), C(ID_SELEZIONE_DESELEZIONATUTTELEASTE),
          C(ID_SELEZIONE_DESELEZIONATUTTO)}},
        {"Visualizza",
         {C(ID_VISUALIZZA_VISUALIZZASTANDARD), C(ID_VISUALIZZA_VISTAX), G(C(ID_VISUALIZZA_ZOOMAVVICINAALLONTANA)),
          C(ID_VISUALIZZA_ZOOMPIU), C(ID_VISUALIZZA_ZOOMMENO), C(ID_VISUALIZZA_ZOOMXX), C(ID_VISUALIZZA_RUOTAVISTA),
          C(ID_VISUALIZZA_PAN), G(C(ID_VISUALIZZA_VISTAXY)), C(ID_VISUALIZZA_VISTAXZ), C(ID_VISUALIZZA_VISTAYZ),
          G(C(ID_VISUALIZZA_SEZIONEXZPERUNPUNTO)), C(ID_VISUALIZZA_SEZIONEYZPERUNPUNTO),
          G(C(ID_VISUALIZZA_VISTAWIREFRAME)), C(ID_VISUALIZZA_VISTASOLIDA), G(C(ID_PANE_INFORMAZIONI)),
          C(ID_PANE_PROPRIETANODI), C(ID_PANE_PROPRIETAPANNELLI), C(ID_PANE_PARAMETRIVISUALIZZAZIONE)}},
        {"?",
         {C(ID_HELP_FILMATITUTORIAL), G(C(ID_HELP_MODULOASSISTENZA)), C(ID_HELP_VERIFICAAGGIORNAMENTOINTERNET),
          C(ID_HELP_INFORMAZIONI), C(ID_HELP_PANNELLODICONTROLLO), G(C(ID_HELP_MANUALEPDF))}},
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
    controlli.push_back(C(ID_SELEZIONE_HELP));
    return controlli;
}

std::vector<Barra> CreaBarre()
{
    return {
        {"Standard",
         {Proprio(ID_FILE_NEW, "New", {}, "Create a new document"), Proprio(ID_FILE_OPEN, "Open"),
          Proprio(ID_FILE_SAVE, "Save"), G(Proprio(ID_FILE_STAMPA, "Stampa", "Print", "Stampa RTF")),
          G(C(ID_STANDARD_HELP))}},
        {"Dati di Calcolo",
         {C(ID_DATI_DATIGENERALI), C(ID_DATI_PARAMETRISISMICI), G(C(ID_LISTA_MATERIALEATTIVO)),
          C(ID_DATI_MATERIALI), G(C(ID_LISTA_QUOTAATTIVA)), C(ID_DATI_QUOTE), G(C(ID_DATI_PARAMETRIFONDAZIONE))}},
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
