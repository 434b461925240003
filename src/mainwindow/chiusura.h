// The close question of the main window.
#pragma once

class FinestraPrincipale;

namespace avvio {

// Asks "Vuoi salvare la Struttura ?" at every close. Cancel keeps the window open; Yes opens
// Save As, and cancelling it keeps the window open with the project and its path; No closes
// without saving. After every answer the older material archive is re-created when missing.
// True when the window may close.
bool ConfermaChiusura(FinestraPrincipale& finestra);

}  // namespace avvio
