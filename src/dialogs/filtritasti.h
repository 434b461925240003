// The five key filters of the numeric text boxes. A key is its character code, as typed:
// Backspace is 8, Enter 13. A key that does not pass is dropped.
#pragma once

namespace dialogs {

inline constexpr char32_t TastoBackspace = 8;
inline constexpr char32_t TastoInvio = 13;

enum class FiltroTasti {
    Intero,              // Backspace, "-", digits; Enter moves to the next field
    Decimale,            // Backspace, "-", ".", digits; Enter moves to the next field
    InteroSenzaInvio,    // Backspace, "-", digits
    DecimaleSenzaSegno,  // Backspace, ".", digits
    DecimaleSenzaSegnoConInvio,  // Backspace, ".", digits; Enter moves to the next field
    Conteggio,           // digits, Backspace; any other key beeps
};

struct EsitoTasto {
    bool passa = false;          // the key reaches the box
    bool campoSuccessivo = false;  // the focus moves to the next control
    bool segnaleAcustico = false;  // the system beep sounds
};

EsitoTasto FiltraTasto(FiltroTasti filtro, char32_t tasto);

}  // namespace dialogs
