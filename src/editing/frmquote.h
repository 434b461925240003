// The storey-level manager "Gestione QUOTE della struttura" and the storey-level dialog that
// enters or edits one of its rows; the decisions are in editing::GestioneQuote and ConfermaQuota.
#pragma once

#include "editing/gestionequote.h"
#include "editing/quotanuova.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace editing {

class FrmQuotaNuova : public QDialog {
public:
    // `modificata` 0 for a new storey, otherwise the edited row's position with its values.
    FrmQuotaNuova(int modificata, const CampiQuota& campi, QWidget* genitore = nullptr);

    // The row written by "OK".
    const std::optional<RigaQuota>& Riga() const { return riga_; }

    QLineEdit* txte = nullptr;
    QRadioButton* OptSismicoSi = nullptr;
    QRadioButton* OptSismicoNo = nullptr;
    QCheckBox* ChkVedi = nullptr;
    QPushButton* txtcolore = nullptr;
    QLineEdit* TxtSol = nullptr;
    QLineEdit* TxtCord = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAnnulla = nullptr;

private:
    void Conferma();
    void MostraColore();

    int modificata_;
    int32_t colore_;
    std::optional<RigaQuota> riga_;
};

class FrmQuote : public QDialog {
public:
    // `aggiornaListe` refreshes the main window's toolbar lists of storeys and materials.
    explicit FrmQuote(std::function<void()> aggiornaListe, QWidget* genitore = nullptr);

    QTreeWidget* lstquote = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* xpCmdAttiva = nullptr;
    QPushButton* xpCmdChiudi = nullptr;
    QPushButton* xpCmdAnnulla = nullptr;
    QPushButton* xpCmdNuova = nullptr;
    QPushButton* xpCmdModifica = nullptr;
    QPushButton* xpCmdElimina = nullptr;

private:
    void Mostra();
    int Scelta() const;
    void Nuova();
    void Modifica();

    GestioneQuote gestione_;
    std::function<void()> aggiornaListe_;
};

}  // namespace editing
