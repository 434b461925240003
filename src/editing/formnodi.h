// The dialogs that work on single nodes: insertion, coordinate edit, the choice and the
// selection of a node by its key, and the node list.
#pragma once

#include "editing/confermenodi.h"
#include "editing/dialogonodi.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace editing {

// "Inserisci nodi": stays open after each insertion, keeping both texts.
class frminseriscinodi : public DialogoNodi {
public:
    explicit frminseriscinodi(QWidget* genitore = nullptr);
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* CmdOk;
    QPushButton* CmdEsci;
    QLabel* Image1;

private:
    void Inserisci();
};

// "Modifica nodo n° <key>" for the node at position `nodomod`.
class frmmodificanodo : public DialogoNodi {
public:
    frmmodificanodo(int32_t nodomod, QWidget* genitore = nullptr);
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* CmdOk;
    QPushButton* CmdAnnulla;
    QLabel* Image1;

private:
    ModificaNodo modifica_;
};

// Asks for a key, then edits that node.
class frmmodificanodotxt : public DialogoNodi {
public:
    explicit frmmodificanodotxt(QWidget* genitore = nullptr);
    QLineEdit* nnodo;
    QPushButton* CmdOk;
    QPushButton* CmdAnnulla;
};

// Adds the node of a typed key to the selection.
class FrmSelezioneNodoTxt : public DialogoNodi {
public:
    explicit FrmSelezioneNodoTxt(QWidget* genitore = nullptr);
    QLineEdit* nnodo;
    QPushButton* CmdOk;
    QPushButton* CmdAnnulla;
};

// "Lista dei nodi", read-only, built anew at each opening.
class frmlistanodi : public DialogoNodi {
public:
    explicit frmlistanodi(QWidget* genitore = nullptr);
    QTreeWidget* lstnodi;
    QPushButton* CmdEsci;
};

}  // namespace editing
