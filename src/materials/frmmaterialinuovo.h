// The material editor's window: its widgets mirror EditorMateriale, every action of the user
// goes to the model and the widgets are then set again from it.
#pragma once

#include "materials/controllieditor.h"

#include <QDialog>

#include <array>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace materials {

class EditorMateriale;

class FrmMaterialiNuovo : public QDialog {
public:
    FrmMaterialiNuovo(EditorMateriale& editor, QWidget* genitore = nullptr);

    // The loading and the widgets set from it; false when the material to edit is not in
    // the archive and the window is not to open.
    bool Prepara();
    // Prepara, then the window shown modally; Rejected when it is not to open.
    int Esegui();

    QLineEdit* Casella(materials::Casella c) const { return caselle_[static_cast<std::size_t>(c)]; }
    QComboBox* Elenco(materials::Elenco e) const { return elenchi_[static_cast<std::size_t>(e)]; }

private:
    QWidget* CreaRiga();
    QWidget* CreaBlocco();
    QWidget* CreaMuratura();
    QWidget* CreaProgetto();
    QWidget* CreaPulsanti();
    QLineEdit* NuovaCasella(materials::Casella c, const char* suggerimento);
    QComboBox* NuovoElenco(materials::Elenco e, const char* suggerimento, bool modificabile = false);
    void Collega();
    // A click of the button runs the model's action, then the widgets follow the model.
    void Collega(QAbstractButton* pulsante, void (EditorMateriale::*azione)());
    void Inserisci();
    void Verifiche();
    void Aggiorna();
    void AggiornaCasella(materials::Casella c);
    void AggiornaElenco(materials::Elenco e);

    EditorMateriale& editor_;
    std::array<QLineEdit*, NumeroCaselle> caselle_{};
    std::array<QComboBox*, NumeroElenchi> elenchi_{};
    QRadioButton* opt1_ = nullptr;
    QRadioButton* opt2_ = nullptr;
    QLabel* avvisoFbk_ = nullptr;
    QLabel* immagine_ = nullptr;
    QPushButton* inserisci_ = nullptr;
    QPushButton* coefficienti_ = nullptr;
    QPushButton* verifiche_ = nullptr;
};

}  // namespace materials
