// The panel selection dialogs: by storey level, material or thickness, by key, and the list of
// every panel; the decisions are in editing/selezionepannelli.h.
#pragma once

#include "editing/selezionepannelli.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace editing {

class FrmSelLayer : public QDialog {
public:
    explicit FrmSelLayer(CriterioSelezione Tipo, QWidget* genitore = nullptr);

    QListWidget* LstLayer = nullptr;
    QPushButton *CmdTutto = nullptr, *CmdNessuno = nullptr;
    QPushButton *CmdSeleziona = nullptr, *CmdDeseleziona = nullptr, *CmdAnnulla = nullptr;

private:
    void Applica(bool seleziona);

    CriterioSelezione tipo_;
};

class frmselezioneastatxt : public QDialog {
public:
    explicit frmselezioneastatxt(QWidget* genitore = nullptr);

    QLineEdit* nnodo = nullptr;
    QPushButton* CmdOk = nullptr;
};

class frmListaMuri : public QDialog {
public:
    explicit frmListaMuri(QWidget* genitore = nullptr);

    QTreeWidget* lstMuri = nullptr;
    QLabel* lblaste = nullptr;
    QCheckBox* xpChkVediPannelli = nullptr;
    QPushButton* xpCmd1 = nullptr;
};

}  // namespace editing
