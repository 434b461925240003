// The close question of the main window.
#pragma once

class FinestraPrincipale;

namespace avvio {

// Asks "Vuoi salvare la Struttura ?" at every close. Cancel keeps the window open; Yes opens
// Save As, and cancelling it keeps the window open with the project and its path; No closes
// without saving. After every answer the older material archive is re-created when missing.
// True when the window may close.
bool ConfermaChiusura(FinestraPrincipale& finestra);

// After the view's fatal error the program ends at once, without the question, when nothing
// changed since the last save; changes are not thrown away: the close question then runs as
// at every close, Cancel included. True when the window may close.
bool ConfermaFineFatale(FinestraPrincipale& finestra);

}  // namespace avvio
