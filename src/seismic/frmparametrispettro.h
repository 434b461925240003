// The window "Parametri Spettrali": the spectral parameters of SLV and SLD as the seismic
// dialog stands.
#pragma once

#include "seismic/tabellaspettro.h"

#include <QDialog>

class QTreeWidget;

class FrmParametriSpettro : public QDialog {
public:
    FrmParametriSpettro(const std::array<Analisi::RigaSpettro, 2>& righe, QWidget* parent = nullptr);
    QTreeWidget* Elenco() const { return lstSpettro_; }

private:
    QTreeWidget* lstSpettro_;
};
