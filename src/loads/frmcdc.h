// The load-condition list "Gestione Condizioni di Carico" (command "Combinazioni di carico")
// and its editor. The rows are ElencoCondizioni's; "Chiudi" writes them into the model.
#pragma once

#include "loads/condizionicarico.h"
#include "model/carichicasi.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QTreeWidget;

class FrmCdc : public QDialog {
    Q_OBJECT

public:
    explicit FrmCdc(QWidget* parent = nullptr);

    QTreeWidget* Elenco() const { return lstcc_; }
    void Nuova();
    void Modifica(bool invalida);
    void Elimina();
    void Consigliate();
    void Chiudi();

private:
    void Riempi();

    carichi::ElencoCondizioni elenco_;
    QTreeWidget* lstcc_ = nullptr;
};

class FrmCdcNuova : public QDialog {
    Q_OBJECT

public:
    FrmCdcNuova(carichi::ElencoCondizioni& elenco, std::optional<int32_t> posizione, QWidget* parent = nullptr);

    QLineEdit* Descrizione() const { return txtcc_; }
    QLineEdit* Valore(int caso) const { return txtval_[static_cast<std::size_t>(caso)]; }
    void Ok();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    carichi::EditorCondizione editor_;
    QLineEdit* txtcc_ = nullptr;
    std::array<QLineEdit*, NumeroCasiCarico> txtval_{};
    bool avvisato_ = false;
};
