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

    QLineEdit* Quota() const { return quota_; }
    QRadioButton* Sismico() const { return sismico_; }
    QCheckBox* Vedi() const { return vedi_; }
    QPushButton* Colore() const { return campione_; }
    QLineEdit* Solaio() const { return solaio_; }
    QLineEdit* Cordolo() const { return cordolo_; }

private:
    void Conferma();
    void MostraColore();

    int modificata_;
    int32_t colore_;
    std::optional<RigaQuota> riga_;
    QLineEdit* quota_ = nullptr;
    QRadioButton* sismico_ = nullptr;  // "SI"
    QCheckBox* vedi_ = nullptr;
    QPushButton* campione_ = nullptr;  // the colour, clicked to change it
    QLineEdit* solaio_ = nullptr;
    QLineEdit* cordolo_ = nullptr;
};

class FrmQuote : public QDialog {
public:
    // `aggiornaListe` refreshes the main window's toolbar lists of storeys and materials.
    explicit FrmQuote(std::function<void()> aggiornaListe, QWidget* genitore = nullptr);

    QTreeWidget* Elenco() const { return elenco_; }
    QLabel* Attiva() const { return attiva_; }  // the active storey

    // "Annulla", the close box and Escape.
    void reject() override;

private:
    void Mostra();
    int Scelta() const;
    void Nuova();
    void Modifica();

    GestioneQuote gestione_;
    std::function<void()> aggiornaListe_;
    QTreeWidget* elenco_ = nullptr;
    QLabel* attiva_ = nullptr;
};

}  // namespace editing
