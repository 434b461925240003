// The base-load list "Gestione Carichi base da applicare ai pannelli" (command "Definisci
// Carichi Base"). The rows and the load sets are ElencoCarichiBase's; "Chiudi" writes them into
// the model, "Annulla" and the close box leave it as it was.
#pragma once

#include "loads/elencocarichibase.h"

#include <QDialog>

class QTreeWidget;

class FrmCC : public QDialog {
    Q_OBJECT

public:
    explicit FrmCC(QWidget* parent = nullptr);

    QTreeWidget* Elenco() const { return lstcc_; }
    void Nuovo();
    void Modifica();
    void Elimina();
    void Chiudi();

private:
    void Riempi();

    carichi::ElencoCarichiBase elenco_;
    QTreeWidget* lstcc_ = nullptr;
};
