// "Modifica o Elimina Carico": the loads of the selected panel as rows; a floor load's width
// and sign can be changed, any load deleted; "Chiudi" writes the rows back into the panel's
// eight lists, "Annulla" and the close box change nothing.
#pragma once

#include "loads/carichipannelli.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class FrmEditaAssegnaCarichi : public QDialog {
    Q_OBJECT

public:
    explicit FrmEditaAssegnaCarichi(QWidget* parent = nullptr);

    QTreeWidget* Elenco() const { return LstEdita_; }
    QLineEdit* Larghezza() const { return TxtIncidenza_; }
    QRadioButton* Negativa() const { return xpOpt2_; }
    void ScegliRiga();
    void Modifica();
    void Elimina();
    void Chiudi();

private:
    void Riempi();
    void AbilitaModifica(bool abilita);

    std::vector<carichi::RigaCaricoPannello> righe_;
    QTreeWidget* LstEdita_ = nullptr;
    QLineEdit* TxtIncidenza_ = nullptr;
    QRadioButton* xpOpt1_ = nullptr;
    QRadioButton* xpOpt2_ = nullptr;
    QPushButton* CmdModifica_ = nullptr;
    QPushButton* CmdElimina_ = nullptr;
};
