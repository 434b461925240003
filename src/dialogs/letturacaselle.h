// Reading the text boxes of a dialog. Strict: the box is valid when its text is not empty and
// the whole text (blanks around it allowed) reads as one finite number, with a point as decimal
// separator whatever the regional settings. Lenient: the same, but an empty box (blanks only)
// reads 0. A text that is not one whole number ("2.5.3", "2-5", "2.5x", a comma) is wrong
// either way, and so is a value its field cannot hold (a Single, 16 bits).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace dialogs {

std::optional<double> LeggiNumero(std::string_view testo);
// A number beyond the range of a Single is no coordinate: nullopt.
std::optional<float> LeggiSingolo(std::string_view testo);
// The number at the start of the text, blanks ignored, 0 when there is none and also beyond the
// double range: never wrong. For what is shown, never for what is stored.
double LeggiTollerante(std::string_view testo);
// The lenient reading of a box whose value is stored: 0 for an empty box, otherwise as
// LeggiSingolo.
std::optional<float> LeggiTolleranteSingolo(std::string_view testo);

// Nearest whole number, a half to the even one (30.5 -> 30, 31.5 -> 32); nullopt outside
// -32768..32767, so a 16-bit field or count refuses it.
std::optional<int16_t> Arrotonda16(double valore);

// Which boxes a confirmation found right and which one, if any, it found wrong. Boxes are
// numbered by the dialog in the order it reads them.
// The condition of a box whose quantity cannot be negative.
inline bool NonNegativo(double valore) { return valore >= 0; }

struct EsitoCaselle {
    std::vector<int> corrette;
    std::optional<int> errata;
    bool Valide() const { return !errata; }
};

// A confirmation reads its boxes in order and stops at the first wrong one: every later read
// answers nullopt and leaves the boxes after it as they were. The form then turns the wrong box
// red with the focus and the right ones white (dialogs/casellenumeriche.h).
class LetturaCaselle {
public:
    using Condizione = std::function<bool(double)>;

    // Strict, within the range of a Single.
    std::optional<double> Numero(int casella, std::string_view testo, const Condizione& ammesso = {});
    std::optional<float> Singolo(int casella, std::string_view testo, const Condizione& ammesso = {});
    // Rounded half-even into 16 bits; a value out of range is wrong, like a text that is no number.
    std::optional<int16_t> Intero16(int casella, std::string_view testo, const Condizione& ammesso = {});
    // Lenient (an empty box reads 0), within the range of a Single or of 16 bits.
    std::optional<float> Tollerante(int casella, std::string_view testo, const Condizione& ammesso = {});
    std::optional<int16_t> Tollerante16(int casella, std::string_view testo, const Condizione& ammesso = {});
    // A box the dialog checks by a rule of its own (a key that must exist, say).
    bool Verifica(int casella, bool corretta);

    const EsitoCaselle& Esito() const { return esito_; }
    bool Valide() const { return esito_.Valide(); }

private:
    template <typename T>
    std::optional<T> Registra(int casella, std::optional<T> valore);

    EsitoCaselle esito_;
};

}  // namespace dialogs
