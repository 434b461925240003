// The view-parameters pane "Parametri di Visualizzazione": solid or wire-frame walls, what is
// shown, the grid, the node size, the minimum node distance and the label offsets and size.
// Every change is written to the view settings at once and the scene redrawn.
#pragma once

#include <QWidget>

class QLineEdit;

namespace FrmVisualizza {

class Pannello : public QWidget {
public:
    explicit Pannello(QWidget* genitore = nullptr);

    QLineEdit& Passi() const { return *npassi_; }
    QLineEdit& Passo() const { return *passo_; }
    QLineEdit& DistanzaMinima() const { return *distanzaMin_; }

private:
    QLineEdit* npassi_ = nullptr;
    QLineEdit* passo_ = nullptr;
    QLineEdit* distanzaMin_ = nullptr;
};

}  // namespace FrmVisualizza
