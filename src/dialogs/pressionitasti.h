// Whether a key press is the user's own or the keyboard's repeat of a key held down. Repeats do
// not always say so: X11 sends each as a release and a press of one instant, which Qt marks as a
// repeat only when it finds the two in its queue together; a keyboard set to detectable repeats
// sends the presses alone. So a press is a repeat when it is marked as one, when its key is still
// down (pressed and not released since), or when it comes at the very instant its key was last
// released, which no hand can do. Instants are the window system's, in ms; 0 is one not known, as
// for a key event the program makes itself.
#pragma once

#include <cstdint>
#include <map>

namespace dialogs {

class PressioniTasti {
public:
    // A press of the key `tasto` at `istante`, marked as a repeat or not: true when it is a
    // press of the user's own.
    bool Premuto(int tasto, uint64_t istante, bool segnataRipetuta);
    void Rilasciato(int tasto, uint64_t istante);
    // Every key is up: the keyboard has gone to another window, and a release goes there.
    void TuttiSu();

private:
    struct Stato {
        bool giu = false;
        uint64_t rilascio = 0;
    };
    std::map<int, Stato> tasti_;
};

}  // namespace dialogs
