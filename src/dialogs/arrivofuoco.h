// Whether a box selects its whole text as it gets the keyboard, so that what the user types
// replaces it: yes when the user goes to the box, when its window opens on it and when the
// program sends the user to it; no when the keyboard only comes back to it, from a pop-up or with
// its window, where the user goes on typing in the text and at the cursor left there.
#pragma once

namespace dialogs {

enum class ArrivoFuoco {
    Tasto,             // Tab, Shift+Tab, a shortcut, the menu bar left
    Clic,              // a click into a box that did not have the keyboard
    Programma,         // the program's own choice of the box
    AperturaFinestra,  // the box its window gives the keyboard once shown
    RitornoDaTendina,  // a completion list, a context menu or a drop-down closed
    // Its window in front again on the box it left with: a message box closed, another
    // program left.
    RitornoConFinestra,
};

bool SelezionaAllArrivo(ArrivoFuoco arrivo);

}  // namespace dialogs
