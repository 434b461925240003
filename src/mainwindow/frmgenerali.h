// The window "Dati generali struttura": the five texts of the project and the code edition.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace mainwindow {

class FrmGenerali : public QDialog {
public:
    explicit FrmGenerali(QWidget* parent = nullptr);
    QComboBox* Decreto() const { return CmbDecreto_; }

private:
    void Conferma();

    QLineEdit *Comun_, *Prov_, *prog_;
    QPlainTextEdit *Commit_, *Tit_;
    QComboBox* CmbDecreto_;
};

}  // namespace mainwindow
