// The mode picker "Insesrisci il Modo di vibrazione": asks for a mode, writes it into
// <base>.NumModo and opens the storey or wall displacements of that mode.
#pragma once

#include "results/numeromodo.h"
#include "results/tabelle.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace risultati {

class FrmNumModo : public QDialog {
public:
    using ApriTabella = std::function<void(FinestraTabella)>;
    FrmNumModo(MarcaModo marca, ApriTabella apriTabella, QWidget* parent = nullptr);

private:
    void Visualizza();

    MarcaModo marca_;
    ApriTabella apriTabella_;
    int32_t modi_;
    QLineEdit* txt1_;
};

}  // namespace risultati
