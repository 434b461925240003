// The form of a property pane: its grid built from the pane's rows, the note under it, the fill
// from the selection, and each value the user commits handed to the pane's core.
#pragma once

#include "editing/schedaproprieta.h"

#include <QWidget>

class QLabel;

namespace platform::qt {
class GrigliaProprieta;
class RigaProprieta;
}  // namespace platform::qt

namespace editing {

class FrmProprieta : public QWidget {
public:
    explicit FrmProprieta(SchedaProprieta scheda, QWidget* genitore = nullptr);

    // The choice lists and values of the current selection.
    void Riempi();

    platform::qt::GrigliaProprieta& Griglia() const { return *griglia_; }
    QLabel* Nota() const { return nota_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Imposta(const std::vector<platform::ValoreRiga>& valori);
    void Applica(const platform::qt::RigaProprieta& riga);

    SchedaProprieta scheda_;
    platform::qt::GrigliaProprieta* griglia_ = nullptr;
    QLabel* nota_ = nullptr;
};

// The shared forms of pane 2 "Pannelli" and pane 3 "Nodi", made at their first use.
FrmProprieta& frmPropertyGrid();
FrmProprieta& frmPropertyGridNodi();

}  // namespace editing
