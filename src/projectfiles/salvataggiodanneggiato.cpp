/*
 * Guards a save over a project opened from damaged files by asking the user first.
 */
#include "projectfiles/salvataggiodanneggiato.h"

#include "model/gestione.h"
#include "model/globals.h"
#include "platform/services.h"

#include <string>

namespace projectfiles {

platform::MessageBox DomandaDanneggiato(std::string_view domanda)
{
    platform::MessageBox box{std::string(AvvisoDanneggiato) + "\r\n" + std::string(domanda),
                             platform::ButtonSet::YesNo, platform::Icon::Question};
    box.defaultButton = platform::Button::No;
    return box;
}

bool SalvataggioConsentito(std::string_view domanda)
{
    // The box appears only when Danneggiato is set, as || stops at an undamaged project; any
    // answer but Yes refuses.
    return !globals::Required(globals::StatoModello).Danneggiato ||
           platform::MessageBoxService().Show(DomandaDanneggiato(domanda)) == platform::Button::Yes;
}

}  // namespace projectfiles
