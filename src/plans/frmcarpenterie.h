// The storey-plan window "Gestione DXF Carpenterie": the storeys with their plan files, and
// "Genera DXF", which writes the plan of the chosen storey and shows it in the viewer. It
// closes with the project whose storeys it lists, and lists the plans of that project under the
// name it now has (after "Salva con nome").
#pragma once

#include "model/progettoaperto.h"

#include <QDialog>

class QTreeWidget;

namespace plans {

class FrmCarpenterie : public QDialog {
public:
    explicit FrmCarpenterie(QWidget* parent = nullptr);

    QTreeWidget& Lista() const { return *lstmateriali_; }

    // The plan of the selected storey: written, shown modally in the viewer, then the rows
    // read again (names and "Esiste DXF" as they are after the plan).
    void GeneraDxf();

private:
    void RiempiLista();

    QTreeWidget* lstmateriali_ = nullptr;
    globals::SeguiProgetto progetto_;
};

}  // namespace plans
