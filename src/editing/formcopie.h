// The two copy dialogs: "Copia Pannelli" (the selected panels by a step) and "Copia Pannelli
// intero Piano" (one storey onto an empty one); the decisions are in editing/copiepannelli.h.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace editing {

class FrmCopiaPannelli : public QDialog {
public:
    explicit FrmCopiaPannelli(QWidget* genitore = nullptr);

    QLineEdit* Copie() const { return copie_; }
    QLineEdit* SpostamentoX() const { return dx_; }
    QLineEdit* SpostamentoY() const { return dy_; }
    QCheckBox* Bucature() const { return fori_; }

private:
    QLineEdit* copie_ = nullptr;
    QLineEdit* dx_ = nullptr;
    QLineEdit* dy_ = nullptr;
    QCheckBox* fori_ = nullptr;
};

class FrmCopiaPianodaPiano : public QDialog {
public:
    explicit FrmCopiaPianodaPiano(QWidget* genitore = nullptr);

    QComboBox* Partenza() const { return partenza_; }
    QComboBox* Arrivo() const { return arrivo_; }

private:
    QComboBox* partenza_ = nullptr;
    QComboBox* arrivo_ = nullptr;
};

}  // namespace editing
