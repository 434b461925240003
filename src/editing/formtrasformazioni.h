// The dialogs that move, copy and rotate the selected nodes, and those that generate nodes
// between the two nodes picked in the 3-D view.
#pragma once

#include "editing/confermetrasformazioni.h"
#include "editing/dialogonodi.h"

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace editing {

// A dialog whose "Ok" ("CmdOk") runs one confirmation and closes when it says so.
class DialogoConferma : public DialogoNodi {
public:
    using DialogoNodi::DialogoNodi;

protected:
    // "Ok" and "Annulla"; Annulla ends the tool to no tool when asked.
    void Pulsanti(std::function<Conferma()> conferma, bool annullaAzzeraModo = false);
};

class frmspostanodi : public DialogoConferma {
public:
    explicit frmspostanodi(QWidget* genitore = nullptr);
};

class frmcopianodi : public DialogoConferma {
public:
    explicit frmcopianodi(QWidget* genitore = nullptr);
    QLineEdit* Copie() const { return copie_; }
    QLineEdit* SpostamentoX() const { return dx_; }

private:
    QLineEdit* copie_ = nullptr;
    QLineEdit* dx_ = nullptr;
    QLineEdit* dy_ = nullptr;
};

// "Seleziona nodo>" ("xpCmd3") picks the centre in the 3-D view.
class frmruotanodi : public DialogoConferma {
public:
    explicit frmruotanodi(QWidget* genitore = nullptr);
    QCheckBox* CopiaRuotando() const { return copia_; }
    QLabel* EtichettaCopie() const { return etichettaCopie_; }
    QLineEdit* Copie() const { return copie_; }
    QLineEdit* Angolo() const { return angolo_; }
    std::array<QLineEdit*, 2> Centro() const { return {xr_, yr_}; }

private:
    QCheckBox* copia_ = nullptr;
    QLabel* etichettaCopie_ = nullptr;
    QLineEdit* copie_ = nullptr;
    QLineEdit* angolo_ = nullptr;
    QLineEdit* xr_ = nullptr;
    QLineEdit* yr_ = nullptr;
};

// "Genera n nodi tra due" and "Genera un nodo a distanza definita" on the picked nodes.
class frmgenerannodi : public DialogoConferma {
public:
    frmgenerannodi(std::string Primo, std::string secondo, QWidget* genitore = nullptr);
    QLineEdit* Numero() const { return numero_; }

private:
    QLineEdit* numero_ = nullptr;
};

class frmgenerannodo : public DialogoConferma {
public:
    frmgenerannodo(std::string Primo, std::string secondo, QWidget* genitore = nullptr);
    QLineEdit* Distanza() const { return distanza_; }

private:
    QLineEdit* distanza_ = nullptr;
};

}  // namespace editing
