// The frame of the program's dialogs: where they open, which window buttons they keep, and the
// "?" button that opens the help at the dialog's context number.
#pragma once

#include "dialogs/collocazione.h"

#include <cstdint>

class QDialog;
class QString;
class QPushButton;
class QWidget;

namespace dialogs {

// Help contexts of the dialogs.
inline constexpr int32_t AiutoQuote = 16;
inline constexpr int32_t AiutoMateriali = 17;
inline constexpr int32_t AiutoNodi = 19;
inline constexpr int32_t AiutoPannelli = 20;
inline constexpr int32_t AiutoFondazione = 21;
inline constexpr int32_t AiutoCarichi = 22;

enum class Pulsanti {
    Chiusura,   // only the close button: no minimise, no maximise, no resizing
    Nessuno,    // not even the close button, also in what the window manager is told
    Strumento,  // a sizable tool window with its close button, not in the task bar
};

// Fixes the dialog's size to its layout (but for a tool window, or a dialog whose size is fixed
// already), keeps the window buttons asked for and places it.
// Call it once the dialog's widgets are in place.
void PreparaCornice(QDialog* dialogo, Collocazione collocazione, Pulsanti pulsanti = Pulsanti::Chiusura);

// A "?" button that shows the help at `contesto`.
QPushButton* PulsanteAiuto(int32_t contesto, QWidget* genitore);

// Sets the widget's text bold, or plain.
void Grassetto(QWidget* widget, bool grassetto = true);

// A command button named `nome` (the name tests find it by), bold when it is the window's main
// command. Return presses it only when it has the focus (InvioPremeIlPulsante), never from a box.
QPushButton* Pulsante(const char* nome, const QString& testo, QWidget* genitore, bool grassetto = false);

}  // namespace dialogs
