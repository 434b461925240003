// The dialogs that move, copy and rotate the selected nodes, and those that generate nodes
// between the two nodes picked in the 3-D view.
#pragma once

#include "editing/confermetrasformazioni.h"
#include "editing/dialogonodi.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editing {

// A dialog whose "Ok" runs one confirmation and closes when it says so.
class DialogoConferma : public DialogoNodi {
public:
    using DialogoNodi::DialogoNodi;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAnnulla = nullptr;

protected:
    // "Ok" and "Annulla"; Annulla sets the tool mode to 0 when asked.
    void Pulsanti(std::function<Conferma()> conferma, bool annullaAzzeraModo = false);
};

class frmspostanodi : public DialogoConferma {
public:
    explicit frmspostanodi(QWidget* genitore = nullptr);
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Image1;
};

class frmcopianodi : public DialogoConferma {
public:
    explicit frmcopianodi(QWidget* genitore = nullptr);
    QLineEdit* b;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Image1;
};

class frmruotanodi : public DialogoConferma {
public:
    explicit frmruotanodi(QWidget* genitore = nullptr);
    QCheckBox* chkcopia;
    QLabel* a;  // the caption of b
    QLineEdit* b;
    QLineEdit* xrot;
    QLineEdit* yrot;
    QLineEdit* alfa;
    QPushButton* xpCmd3;
};

// "Genera n nodi tra due" and "Genera un nodo a distanza definita" on the picked nodes.
class frmgenerannodi : public DialogoConferma {
public:
    frmgenerannodi(std::string Primo, std::string secondo, QWidget* genitore = nullptr);
    QLineEdit* Text1;
};

class frmgenerannodo : public DialogoConferma {
public:
    frmgenerannodo(std::string Primo, std::string secondo, QWidget* genitore = nullptr);
    QLineEdit* Text1;
};

}  // namespace editing
