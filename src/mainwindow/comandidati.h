// The commands of the "Dati" menu that open the project's data windows.
#pragma once

class QWidget;

namespace comandidati {

// "Dati generali struttura", modal.
void DatiGenerali(QWidget* finestra);  // 1039

// A new "Parametri sismici" window at each use, modeless and without owner.
void ParametriSismici();  // 1040

}  // namespace comandidati
