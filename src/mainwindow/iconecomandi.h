// The picture of every command of the menus and toolbars, by the control's icon id (our own
// picture and, for the standard actions, the desktop theme's icon name), and the standard
// shortcuts of the standard commands.
#pragma once

#include <cstdint>
#include <string_view>

namespace iconecomandi {

struct Icona {
    std::string_view Immagine;  // name of our picture of the command
    std::string_view Tema;      // freedesktop icon name taken first; empty: ours only
};

// The picture of an icon id (`ControlloComando::IconaMostrata()`); nullptr when it has none.
const Icona* IconaDi(int32_t iconId);

// The standard shortcut of a standard command, in Qt's portable text ("Ctrl+Shift+S"); empty
// for the other commands.
std::string_view ScorciatoiaDi(int32_t id);

}  // namespace iconecomandi
