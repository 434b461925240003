// "Inserimento Pannello Singolo": panels on the active storey by the keys of their end nodes;
// the decisions are in editing/pannellonumerico.h.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editing {

class FrmInsPannelloNum : public QDialog {
public:
    // `apriMateriali` opens the project material list when no material is active.
    explicit FrmInsPannelloNum(std::function<void()> apriMateriali, QWidget* genitore = nullptr);

    QLineEdit* TxtQuota = nullptr;
    QLineEdit* TxtSpess = nullptr;
    QLineEdit* TxtI = nullptr;
    QLineEdit* TxtJ = nullptr;
    QCheckBox* ChkAggiorna = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdEsci = nullptr;
    QLabel* Schizzo = nullptr;  // the wall from "Ini" to "Fin"

private:
    void Inserisci();

    std::function<void()> apriMateriali_;
};

}  // namespace editing
