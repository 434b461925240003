// The small panel dialogs: "Assegna Bucature", "Applicazione disassamenti Pannelli",
// "Spessore attivo", "Cambia i valori di i e j" and "Parametri Fondazione"; the decisions are in editing/attributipannelli.h.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace editing {

class FrmBucature : public QDialog {
public:
    explicit FrmBucature(QWidget* genitore = nullptr);
    QLineEdit *TxtL = nullptr, *TxtB = nullptr, *TxtHv = nullptr, *TxtH = nullptr;
    QPushButton* xpCmdOk = nullptr;
    QLabel* Schizzo = nullptr;  // the wall, its opening and the four sizes
};

class FrmDisassamenti : public QDialog {
public:
    explicit FrmDisassamenti(QWidget* genitore = nullptr);
    QLineEdit* TxtDxi = nullptr;
    QPushButton* CmdApplica = nullptr;
};

class FrmSpessore : public QDialog {
public:
    explicit FrmSpessore(QWidget* genitore = nullptr);
    QLabel* LblAttivo = nullptr;
    QLineEdit* txtspessore = nullptr;
    QPushButton* xpCmdOK = nullptr;
};

// "Cambia i valori di i e j": the end nodes of a panel, checked on Ok and changed nowhere.
class FrmCambiaij : public QDialog {
public:
    FrmCambiaij(const std::string& i, const std::string& j, QWidget* genitore = nullptr);
    QLineEdit* Text1 = nullptr;  // i
    QLineEdit* Text2 = nullptr;  // j
    QPushButton* CmdOk = nullptr;
};

class FrmFondazione : public QDialog {
public:
    explicit FrmFondazione(QWidget* genitore = nullptr);
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* CmdOk = nullptr;
    QLabel* Image1 = nullptr;
};

}  // namespace editing
