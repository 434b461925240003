/*
 * Gives the property panes their shared confirmation box, refusal box and whole-number reading,
 * the two boxes under one title.
 */
#include "editing/schedaproprieta.h"

#include "dialogs/letturacaselle.h"
#include "platform/messageboxes.h"
#include "platform/services.h"

namespace editing {

namespace {

inline constexpr const char* Titolo = "ATTENZIONE";

}  // namespace

bool ConfermaProprieta(const std::string& prime)
{
    platform::MessageBox box{prime + "\r\nVuoi continuare?", platform::ButtonSet::OkCancel, platform::Icon::Information,
                             Titolo};
    // Cancel is preset, so a change to the model needs a deliberate OK.
    box.defaultButton = platform::Button::Cancel;
    return platform::MessageBoxService().Show(box) == platform::Button::Ok;
}

void RifiutoProprieta(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, Titolo);
}

std::optional<int16_t> InteroInserito(const platform::ValoreProprieta& valore)
{
    // A value that holds no string gives nullopt, just like text that is no number or a number
    // outside 16 bits.
    const auto* testo = std::get_if<std::string>(&valore);
    const std::optional<double> numero = testo ? dialogs::LeggiNumero(*testo) : std::nullopt;
    return numero ? dialogs::Arrotonda16(*numero) : std::nullopt;
}

}  // namespace editing
