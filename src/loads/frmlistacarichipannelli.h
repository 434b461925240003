// "Lista Pannelli Caricati" (command "Lista Carichi sui Pannelli"): every load applied to every
// panel; on "Esci", the listed panels can be selected.
#pragma once

#include "loads/carichipannelli.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTreeWidget;

class FrmListaCarichiPannelli : public QDialog {
    Q_OBJECT

public:
    explicit FrmListaCarichiPannelli(QWidget* parent = nullptr);
    QTreeWidget* Elenco() const { return lstPannelli_; }
    QLabel* Conteggio() const { return lblaste_; }
    QCheckBox* Seleziona() const { return ChkSeleziona_; }
    void Esci();

private:
    carichi::ListaCarichi lista_;
    QTreeWidget* lstPannelli_ = nullptr;
    QLabel* lblaste_ = nullptr;
    QCheckBox* ChkSeleziona_ = nullptr;
};
