// "Coefficienti contemporaneità": the combination coefficients of six action types. No command
// opens it; "Ok" leaves the chosen coefficients in Var0..Var2 and IsOk true.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

class FrmCdcCont : public QDialog {
    Q_OBJECT

public:
    explicit FrmCdcCont(QWidget* parent = nullptr);

    float Var0 = 0;
    float Var1 = 0;
    float Var2 = 0;
    bool IsOk = false;

    QComboBox* Azioni() const { return CmbAzioni_; }
    QLabel* Valore(int i) const { return i == 0 ? Lbl0_ : i == 1 ? Lbl1_ : Lbl2_; }
    void Ok();
    void Annulla();

private:
    void MostraCoefficienti(int azione);

    QComboBox* CmbAzioni_ = nullptr;
    QLabel* Lbl0_ = nullptr;
    QLabel* Lbl1_ = nullptr;
    QLabel* Lbl2_ = nullptr;
};
