// The two read-only tools on the spacing of nodes: the distance of two picked nodes and the
// duplicate-node check with its radius and its list of close pairs.
#pragma once

#include "editing/dialogonodi.h"

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace editing {

// "Distanza tra due nodi": keys, plan coordinates and plan distance. "Esci" ends the tool.
class distanzatranodi : public DialogoNodi {
public:
    distanzatranodi(const std::string& Primo, const std::string& secondo, QWidget* genitore = nullptr);
    QLineEdit *Txta, *Txtb, *Txtc, *Txte, *Txtf, *Txtg, *TxtDistanza;
    QPushButton* CmdEsci;
};

// "Verifica vicinanza nodi": the search radius.
class frmraggionodo : public DialogoNodi {
public:
    explicit frmraggionodo(QWidget* genitore = nullptr);
    QLineEdit* Text1;
    QPushButton* CmdOk;
    QPushButton* CmdAnnulla;
    int16_t raggionodo = 0;
};

// The close pairs of one check, in one list.
class frmnodivicini : public DialogoNodi {
public:
    explicit frmnodivicini(const std::vector<std::string>& righe, QWidget* genitore = nullptr);
    QListWidget* lstvicini;
    QPushButton* CmdEsci;
};

// Command 1057: the radius, the list of close pairs when there are any, the closing box.
void VerificaVicinanzaNodi(QWidget* genitore);

}  // namespace editing
