// "Scelta carico da assegnare" (command "Assegna Carichi ai Pannelli"): a base load chosen in
// the load tree is applied to every selected panel at each "Assegna"; a load with an
// eccentricity first asks its sign in "Eccentricità dei carichi verticali".
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmScegliCarico : public QDialog {
    Q_OBJECT

public:
    explicit FrmScegliCarico(QWidget* parent = nullptr);

    QTreeWidget* Albero() const { return TreeCarichi_; }
    QLineEdit* Larghezza() const { return TxtIncidenza_; }
    QPushButton* PulsanteAssegna() const { return CmdAssegna_; }
    void ScegliNodo(QTreeWidgetItem* nodo);
    void Assegna();

private:
    QTreeWidget* TreeCarichi_ = nullptr;
    QLineEdit* TxtIncidenza_ = nullptr;
    QPushButton* CmdAssegna_ = nullptr;
};

// The sign dialog: +1 or -1 on "Assegna"; none on "Esci senza Assegnare" and on the close box,
// and the load is then not assigned.
class FrmEccSolaio : public QDialog {
    Q_OBJECT

public:
    explicit FrmEccSolaio(QWidget* parent = nullptr);
    std::optional<float> Segno() const { return segno_; }
    QRadioButton* Negativa() const { return xpOpt2_; }
    QPushButton* PulsanteAssegna() const { return xpCmdAssegna_; }

private:
    QRadioButton* xpOpt1_ = nullptr;
    QRadioButton* xpOpt2_ = nullptr;
    QPushButton* xpCmdAssegna_ = nullptr;
    std::optional<float> segno_;
};
