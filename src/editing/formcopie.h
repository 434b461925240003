// The two copy dialogs: "Copia Pannelli" (the selected panels by a step) and "Copia Pannelli
// intero Piano" (one storey onto an empty one); the decisions are in editing/copiepannelli.h.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace editing {

class FrmCopiaPannelli : public QDialog {
public:
    explicit FrmCopiaPannelli(QWidget* genitore = nullptr);

    QLineEdit* b = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QCheckBox* ChkFori = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAnnulla = nullptr;
};

class FrmCopiaPianodaPiano : public QDialog {
public:
    explicit FrmCopiaPianodaPiano(QWidget* genitore = nullptr);

    QComboBox* CmbQuotaP = nullptr;
    QComboBox* CmbQuotaA = nullptr;
    QCheckBox* ChkFori = nullptr;
    QPushButton* xpCmdOk = nullptr;
    QPushButton* xpCmd1 = nullptr;
};

}  // namespace editing
