// "Modifica Caso di Carico": the load-case letters A..H for a load. No command opens it and it
// stores nothing; a caller reads the chosen letter before it closes.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;

class FrmCasoDiCarico : public QDialog {
    Q_OBJECT

public:
    FrmCasoDiCarico(const std::string& tipoCarico, const std::string& casoCarico, QWidget* parent = nullptr);
    QComboBox* Casi() const { return Cmb1_; }

private:
    QComboBox* Cmb1_ = nullptr;
};
