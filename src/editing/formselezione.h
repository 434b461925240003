// The panel selection dialogs: by storey level, material or thickness, by key, and the list of
// every panel; the decisions are in editing/selezionepannelli.h.
#pragma once

#include "editing/selezionepannelli.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace editing {

class FrmSelLayer : public QDialog {
public:
    explicit FrmSelLayer(CriterioSelezione Tipo, QWidget* genitore = nullptr);

private:
    void Applica(bool seleziona);

    CriterioSelezione tipo_;
    QListWidget* voci_ = nullptr;
};

class frmselezioneastatxt : public QDialog {
public:
    explicit frmselezioneastatxt(QWidget* genitore = nullptr);
    QLineEdit* Chiave() const { return chiave_; }

private:
    QLineEdit* chiave_ = nullptr;
};

class frmListaMuri : public QDialog {
public:
    explicit frmListaMuri(QWidget* genitore = nullptr);
};

}  // namespace editing
