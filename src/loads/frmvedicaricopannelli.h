// "Scelta carico da visualizzare" (command "Vedi Carichi sui Pannelli"): the panels that carry
// the chosen base load become the selected panels, which the view draws in red.
#pragma once

#include <QDialog>

class QTreeWidget;

class FrmVediCaricoPannelli : public QDialog {
    Q_OBJECT

public:
    explicit FrmVediCaricoPannelli(QWidget* parent = nullptr);
    QTreeWidget* Albero() const { return TreeCarichi_; }
    void Visualizza();

private:
    QTreeWidget* TreeCarichi_ = nullptr;
};
