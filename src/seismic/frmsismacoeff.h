// The window "Coefficienti masse associate": the building's use gives the ψ2 coefficient of
// the suggested mass coefficients.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

class FrmSismaCoeff : public QDialog {
public:
    explicit FrmSismaCoeff(QWidget* parent = nullptr);

    bool IsOk() const { return isOk_; }
    float Var2() const { return var2_; }
    QComboBox* Azioni() const { return CmbAzioni_; }

private:
    QComboBox* CmbAzioni_;
    QLabel* Lbl2_;
    bool isOk_ = false;
    float var2_ = 0;
};
