// The main window as the handlers of the command table see it: what the commands ask of any main
// window, the window their dialogs open over, and the parts of its own that some commands work on
// (the toolbar lists, the panes, the picture of the view, the repaint after a command).
#pragma once

#include "editing/comandimodello.h"
#include "mainwindow/finestraprincipale.h"

#include <string>

class QWidget;

namespace mainwindow {

class FinestraComandi : public FinestraPrincipale {
public:
    // The window the dialogs open over; nullptr: none.
    virtual QWidget* Genitore() = 0;
    // The dialogs the panel tools open for what they miss.
    virtual editing::DialoghiMancanti Mancanti() = 0;

    // The project material list "Gestione materiali del progetto", modal.
    virtual void ApriMateriali() = 0;
    // The storey-level manager, modal.
    virtual void ApriQuote() = 0;
    // 1022: the picture of the view written as a BMP file chosen in the save dialog.
    virtual void SalvaImmagineBMP() = 0;
    // 1128: the view-parameters form of pane 4, shown modally.
    virtual void ParametriVisualizzazione() = 0;
    // 1216 to 1219: pane 1 to 4 shown or hidden with its check mark.
    virtual void ComandoPannello(int pannello) = 0;

    // The text of the line chosen in the toolbar list of materials.
    virtual std::string MaterialeScelto() = 0;
    // The line chosen in the toolbar list of storeys, from 1; 0: none.
    virtual int QuotaScelta() = 0;

    // A handler that has redrawn the scene itself asks for no repaint after it.
    virtual void SaltaRidisegno() = 0;
};

}  // namespace mainwindow
