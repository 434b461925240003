// The two information windows of the material editor: the table of correction coefficients
// and the lines of the block checks. Both are modal and return nothing.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

namespace materials {

// "Coefficienti correttivi": the table and the button "Esci".
class FrmCoefCorretiviMateriali : public QDialog {
public:
    explicit FrmCoefCorretiviMateriali(QWidget* genitore = nullptr);
};

// "Verifica dati dei materiali": the lines in a list and the button "Chiudi".
class FrmVerificaMateriali : public QDialog {
public:
    FrmVerificaMateriali(const std::vector<std::string>& righe, QWidget* genitore = nullptr);
};

}  // namespace materials
