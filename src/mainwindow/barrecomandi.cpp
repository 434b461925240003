/*
 * Builds the menus and toolbars from the command table. CreaMenu groups the table's rows into
 * menus; CreaBarre then copies whole menus through ComeMenu, or lists single commands, and changes
 * texts on those copies. The toolbars thus depend on the menus, which Menu() builds on first use.
 * Both results are kept for the rest of the run and handed out by constant reference.
 */
#include "mainwindow/barrecomandi.h"

#include "mainwindow/idcomandi.h"

#include <algorithm>

namespace barrecomandi {

namespace {

using namespace idcomandi;

// A control as the command table records it; separators come as a control with InizioGruppo set.
ControlloComando C(const tabellacomandi::Comando& comando)
{
    return ControlloComando{comando.Id,   std::string(comando.Caption), std::string(comando.Tooltip),
                            std::string(comando.Description), false, comando.Tipo, comando.IconId};
}

// The identifier must be in the command table, as the lookup's result is used without a check.
ControlloComando C(int32_t id) { return C(*tabellacomandi::ComandoDi(id)); }

// A control with its own texts in place of the table's.
ControlloComando Proprio(int32_t id, std::string caption, std::string tooltip = {}, std::string description = {})
{
    // The type and picture still come from the table, but all three texts are replaced, even by
    // empty ones. "Open" is given no tool tip, so TooltipMostrato falls back on its caption.
    ControlloComando controllo = C(id);
    controllo.Caption = std::move(caption);
    controllo.Tooltip = std::move(tooltip);
    controllo.Description = std::move(description);
    return controllo;
}

// Marks a control as the start of a group; it works on its own copy, so it can wrap C or Proprio
// inside a list.
ControlloComando G(ControlloComando controllo)
{
    controllo.InizioGruppo = true;
    return controllo;
}

// The menus as the table lists them, in its order.
std::vector<Barra> CreaMenu()
{
    std::vector<Barra> menu;
    for (const tabellacomandi::Comando& comando : tabellacomandi::Comandi()) {
        if (comando.Menu.empty())
            continue;
        // A new menu starts whenever the title differs from the previous one, so the rows of one
        // menu must stand together in the table. Split rows would make two menus with the same
        // title, and MenuDi would find only the first.
        if (menu.empty() || menu.back().Titolo != comando.Menu)
            menu.push_back({std::string(comando.Menu), {}});
        ControlloComando controllo = C(comando);
        controllo.InizioGruppo = comando.InizioGruppo;
        menu.back().Controlli.push_back(std::move(controllo));
    }
    return menu;
}

// The title must match a menu exactly; an unknown one would dereference the end of the list.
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
    // Each control is copied, so changing its separator leaves the shared menu as it was.
    for (ControlloComando c : MenuDi(titolo).Controlli) {
        gruppo = gruppo || c.InizioGruppo;
        if (std::find(tolti.begin(), tolti.end(), c.Id) != tolti.end())
            continue;
        // With A, B and C where B starts a group, leaving out B puts the separator before C. The
        // first control kept gets none, as nothing stands before it to be separated.
        c.InizioGruppo = gruppo && !controlli.empty();
        gruppo = false;
        controlli.push_back(std::move(c));
    }
    return controlli;
}

// Gives a reference into the caller's list, for changing one control in place. The identifier must
// be present, and the reference lasts only until the list grows or is destroyed.
ControlloComando& Controllo(std::vector<ControlloComando>& controlli, int32_t id)
{
    return *std::find_if(controlli.begin(), controlli.end(), [&](const ControlloComando& c) { return c.Id == id; });
}

std::vector<ControlloComando> BarraCarichi()
{
    // Starts from a copy of the menu, so the texts changed below apply to the toolbar alone.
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
    // The toolbar leaves out one command of the menu and ends with the help control, which is
    // added after the copy.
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
    // Built once, at the first call. CreaMenu must not call Menu() itself, since that would
    // re-enter this initialisation.
    static const std::vector<Barra> menu = CreaMenu();
    return menu;
}

const std::vector<Barra>& BarreStrumenti()
{
    // The first call also builds the menus if they do not exist yet, through MenuDi.
    static const std::vector<Barra> barre = CreaBarre();
    return barre;
}

}  // namespace barrecomandi
