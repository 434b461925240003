// The windows of the "?" menu: the support mail, the update page and the about box.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace mainwindow {

class FrmAssistenza : public QDialog {
public:
    explicit FrmAssistenza(QWidget* parent = nullptr);
    QRadioButton* Opzione(int indice) const { return OptAutore_[indice]; }
    QLabel* Destinatario() const { return Label3_; }
    QPlainTextEdit* Corpo() const { return txtcorpo_; }
    void Spedisci();

private:
    QRadioButton* OptAutore_[2];
    QLabel* Label3_;
    QPlainTextEdit* txtcorpo_;
};

class FrmAggiornamento : public QDialog {
public:
    explicit FrmAggiornamento(QWidget* parent = nullptr);
};

class FrmInforma : public QDialog {
public:
    explicit FrmInforma(QWidget* parent = nullptr);
};

}  // namespace mainwindow
