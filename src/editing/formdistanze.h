// The two read-only tools on the spacing of nodes: the distance of two picked nodes and the
// duplicate-node check with its radius and its list of close pairs.
#pragma once

#include "editing/dialogonodi.h"

#include <array>
#include <string>
#include <vector>

class QLineEdit;

namespace editing {

// "Distanza tra due nodi": keys, plan coordinates and plan distance. "Esci" ends the tool.
class distanzatranodi : public DialogoNodi {
public:
    distanzatranodi(const std::string& Primo, const std::string& secondo, QWidget* genitore = nullptr);
    // Key, x and y of the first node, then of the second.
    const std::array<QLineEdit*, 6>& Nodi() const { return nodi_; }
    QLineEdit* Distanza() const { return distanza_; }

private:
    std::array<QLineEdit*, 6> nodi_{};
    QLineEdit* distanza_ = nullptr;
};

// "Verifica vicinanza nodi": the search radius.
class frmraggionodo : public DialogoNodi {
public:
    explicit frmraggionodo(QWidget* genitore = nullptr);
    QLineEdit* Raggio() const { return raggio_; }
    int16_t raggionodo = 0;

private:
    QLineEdit* raggio_ = nullptr;
};

// The close pairs of one check, in one list.
class frmnodivicini : public DialogoNodi {
public:
    explicit frmnodivicini(const std::vector<std::string>& righe, QWidget* genitore = nullptr);
};

// Command 1057: the radius, the list of close pairs when there are any, the closing box.
void VerificaVicinanzaNodi(QWidget* genitore);

}  // namespace editing
