// The key filters of the numeric text boxes. A key is its character code, as typed:
// Backspace is 8, Enter 13. A key that does not pass is dropped.
//
// A comma is a decimal point: in every box it goes in as "." (typed or pasted,
// CarattereInCasella), so that a box does with "12,5" whatever it does with "12.5"; a point
// reaches a whole-number box as typed, which refuses it at confirmation (or its decimal reading
// takes it) rather than read "3.2" as 32. A minus goes into every box, so that a negative value
// is refused where it is typed rather than turned positive.
#pragma once

namespace dialogs {

inline constexpr char32_t TastoBackspace = 8;
inline constexpr char32_t TastoInvio = 13;

enum class FiltroTasti {
    Intero,              // Backspace, "-", ",", ".", digits; Enter moves to the next field
    Decimale,            // Backspace, "-", ",", ".", digits; Enter moves to the next field
    InteroSenzaInvio,    // Backspace, "-", ",", ".", digits
    InteroSenzaSegno,    // Backspace, "-", ",", ".", digits; Enter moves on; a negative value is refused
    DecimaleSenzaSegno,  // Backspace, "-", ",", ".", digits; a negative value is refused
    DecimaleSenzaSegnoConInvio,  // the same; Enter moves to the next field
    Conteggio,           // digits, Backspace, "-", ",", "."; any other key beeps
    Libero,              // every key: a decimal box that filters no keys
    LiberoIntero,        // every key: a whole-number box that filters no keys
};

struct EsitoTasto {
    bool passa = false;          // the key reaches the box
    bool campoSuccessivo = false;  // the focus moves to the next control
    bool segnaleAcustico = false;  // the system beep sounds
};

EsitoTasto FiltraTasto(FiltroTasti filtro, char32_t tasto);

// True when the quantity of the box may be negative.
bool AccettaNegativi(FiltroTasti filtro);

// The character that goes into a box for one typed or pasted: "." for a comma, the character
// itself otherwise.
char32_t CarattereInCasella(char32_t carattere);

}  // namespace dialogs
