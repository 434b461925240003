// The boundary where a window hands control to the program (a command, a slot, a timer, a
// mouse or key handler): a failure that reaches it ends in the critical box with its text, and
// the program goes on with the project as the failure left it, marked changed.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace platform {

// The text of the box for a failure that carries none.
inline constexpr const char* TestoGuastoIgnoto = "Errore imprevisto: l'operazione si è interrotta.";

// What the model does after a failure at the boundary, before the box: it marks the project
// changed, so that no way out drops it without asking.
void ImpostaDopoGuasto(std::function<void()> passo);

// The step set with ImpostaDopoGuasto, then the critical box with the failure's text.
void GuastoAlConfine(std::exception_ptr guasto);

// Runs `azione`; a failure it lets out goes to GuastoAlConfine. True when it ran to its end.
template <typename Azione>
bool EseguiAlConfine(Azione&& azione)
{
    try {
        std::invoke(std::forward<Azione>(azione));
        return true;
    } catch (...) {
        GuastoAlConfine(std::current_exception());
        return false;
    }
}

}  // namespace platform
