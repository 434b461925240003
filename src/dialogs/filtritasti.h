// The key filters of the numeric text boxes. A key is its character code, as typed:
// Backspace is 8, Enter 13. A key that does not pass is dropped.
//
// A comma is a decimal point: in a box that takes decimals it goes in as "." (typed or
// pasted, CarattereInCasella); in a whole-number box it goes in as it is, so that the
// confirmation refuses "12,5" rather than read 125; so does a point, which a whole-number box
// refuses at confirmation (or its decimal reading takes) rather than read "3.2" as 32. A minus
// goes into every box, so that a negative value is refused where it is typed rather than
// turned positive.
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

// True when the box takes a decimal point.
bool AccettaDecimali(FiltroTasti filtro);
// True when the quantity of the box may be negative.
bool AccettaNegativi(FiltroTasti filtro);

// The character that goes into the box for one typed or pasted: "." for a comma where the box
// takes decimals, the character itself otherwise.
char32_t CarattereInCasella(FiltroTasti filtro, char32_t carattere);

}  // namespace dialogs
