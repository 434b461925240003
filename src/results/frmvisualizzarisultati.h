// The results chooser "Risultati": four tabs of options, each with "OK", which opens the chosen
// table over the chooser, and "Annulla", which closes it. Return anywhere in the tab in front, on
// a chosen option too, presses its "OK".
#pragma once

#include "results/frmtabella.h"
#include "results/sceltarisultati.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QPushButton;
class QTabWidget;

namespace risultati {

class FrmVisualizzaRisultati : public QDialog {
public:
    explicit FrmVisualizzaRisultati(MostraNota mostraNota, QWidget* parent = nullptr);

    QTabWidget& Schede() const { return *schede_; }

private:
    QWidget* Scheda(const SchedaRisultati& scheda, int indice);
    void Ok(int indice);
    void ApriTabella(FinestraTabella finestra);
    void ApriSceltaModo(MarcaModo marca);

    MostraNota mostraNota_;
    QTabWidget* schede_;
    std::vector<QButtonGroup*> gruppi_;
    std::vector<QPushButton*> ok_;
};

}  // namespace risultati
