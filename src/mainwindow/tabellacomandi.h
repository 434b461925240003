// The command table: one record for every command, with its number, menu and place in it,
// caption, tool tip, description, picture, check mark, standard key and handler. The menus are
// built from it in its order; the toolbars repeat menus or list numbers of their own, and take the
// rest from here, save where a bar gives a control its own caption, tool tip or description
// (`barrecomandi`); the dispatcher runs the handlers it registers from here.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class Dispatcher;

namespace mainwindow {
class FinestraComandi;
}

namespace tabellacomandi {

// What a command does, given the main window.
using Gestore = std::function<void(mainwindow::FinestraComandi&)>;

enum class TipoControllo { Pulsante, Lista };

struct Icona {
    std::string_view Immagine;  // name of our picture of the command; empty: none
    std::string_view Tema;      // freedesktop icon name taken first; empty: ours only
};

struct Comando {
    int32_t Id = 0;
    std::string_view Menu;         // the menu that lists it; empty: only the toolbars
    bool InizioGruppo = false;     // a separator stands before it in its menu
    std::string_view Caption;      // "&" marks the access key
    std::string_view Tooltip;      // empty: the caption
    std::string_view Description;  // the status-bar text
    Icona Immagine;
    int32_t IconId = 0;            // the picture's own number where it is not the command's
    bool Spuntabile = false;       // shows a check mark
    bool (*Spuntato)() = nullptr;  // the check mark's state; nullptr: the window keeps it (the panes)
    std::string_view Scorciatoia;  // standard key in Qt's portable text ("Ctrl+Shift+S")
    TipoControllo Tipo = TipoControllo::Pulsante;
    bool SuBarre = true;           // false: no bar shows it, it runs only by its number
    Gestore Esegui;                // empty: it runs nothing (1190 "Help")

    int32_t IconaMostrata() const { return IconId ? IconId : Id; }
};

// Every command: the menus' in their order, then those only on the toolbars, then those on no bar.
const std::vector<Comando>& Comandi();

// The record of `id`; nullptr when it is no command.
const Comando* ComandoDi(int32_t id);

// The picture of an icon id (`Comando::IconaMostrata()`); nullptr when it has none.
const Icona* IconaDi(int32_t iconId);

// The standard key of a command; empty for the commands without one.
std::string_view ScorciatoiaDi(int32_t id);

// Every handler of the table registered with `dispatcher`, run on `finestra`.
void Registra(Dispatcher& dispatcher, mainwindow::FinestraComandi& finestra);

}  // namespace tabellacomandi
