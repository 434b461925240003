// The commands of the "Carichi" menu that open the load windows: base loads, load conditions,
// assignment to the selected panels, the panels carrying a load and the list of loaded panels
// (the editing or reset of the panels' loads is a modelling command).
#pragma once

class QWidget;

namespace comandicarichi {

void DefinisciCarichiBase(QWidget* finestra);                 // 1079
void CombinazioniDiCarico(QWidget* finestra);                 // 1090
void AssegnaCarichiAiPannelli(QWidget* finestra);             // 1080
void VediCarichiSuiPannelli(QWidget* finestra);               // 1082
void ListaCarichiSuiPannelli(QWidget* finestra);              // 1192

}  // namespace comandicarichi
