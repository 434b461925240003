// The legend window of a colour map: a small topmost tool window, one coloured box and one text
// a row, and "Esci", which ends results mode and brings back the model drawing; Escape, closing
// the window any other way and the end of the project it maps do the same.
#pragma once

#include "model/progettoaperto.h"
#include "results/mappacolori.h"

#include <QWidget>

#include <string>

class QPushButton;

namespace risultati {

class FrmColoraSpessore : public QWidget {
public:
    FrmColoraSpessore(std::string tipoRes, QWidget* principale);

    // The load sequence: rebuild, map, panels painted, legend laid out. False when no map was
    // drawn: the window is then not to be shown.
    bool Carica();

    QPushButton& CmdEsci() const { return *esci_; }
    const MappaColori& Mappa() const { return mappa_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void ComponiLegenda();

    std::string tipoRes_;
    QPushButton* esci_;
    MappaColori mappa_;
    globals::SeguiProgetto progetto_;
};

}  // namespace risultati
