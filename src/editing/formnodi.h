// The dialogs that work on single nodes: insertion, coordinate edit, the choice and the
// selection of a node by its key, and the node list.
#pragma once

#include "editing/confermenodi.h"
#include "editing/dialogonodi.h"

class QLineEdit;
class QTreeWidget;

namespace editing {

// "Inserisci nodi": stays open after each insertion, keeping both texts.
class frminseriscinodi : public DialogoNodi {
public:
    explicit frminseriscinodi(QWidget* genitore = nullptr);
    QLineEdit* X() const { return x_; }
    QLineEdit* Y() const { return y_; }

private:
    void Inserisci();

    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
};

// "Modifica nodo n° <key>" for the node at position `nodomod`.
class frmmodificanodo : public DialogoNodi {
public:
    frmmodificanodo(int32_t nodomod, QWidget* genitore = nullptr);
    QLineEdit* X() const { return x_; }
    QLineEdit* Y() const { return y_; }

private:
    ModificaNodo modifica_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
};

// Asks for a key, then edits that node.
class frmmodificanodotxt : public DialogoNodi {
public:
    explicit frmmodificanodotxt(QWidget* genitore = nullptr);
};

// Adds the node of a typed key to the selection.
class FrmSelezioneNodoTxt : public DialogoNodi {
public:
    explicit FrmSelezioneNodoTxt(QWidget* genitore = nullptr);
    QLineEdit* Chiave() const { return chiave_; }

private:
    QLineEdit* chiave_ = nullptr;
};

// "Lista dei nodi", read-only, built anew at each opening.
class frmlistanodi : public DialogoNodi {
public:
    explicit frmlistanodi(QWidget* genitore = nullptr);
    QTreeWidget* Elenco() const { return elenco_; }

private:
    QTreeWidget* elenco_ = nullptr;
};

}  // namespace editing
