/*
 * Turns a caught exception into a message box, after running one replaceable step shared by the
 * whole program.
 */
#include "platform/confine.h"

#include "platform/messageboxes.h"

#include <string>

namespace platform {

namespace {

std::function<void()>& DopoGuasto()
{
    static std::function<void()> passo;
    return passo;
}

std::string TestoDi(const std::exception_ptr& guasto)
{
    try {
        // Rethrowing is how the exception's type, and so its text, is recovered from the pointer.
        std::rethrow_exception(guasto);
    } catch (const std::exception& errore) {
        return errore.what();
    } catch (...) {
        return TestoGuastoIgnoto;
    }
}

}  // namespace

void ImpostaDopoGuasto(std::function<void()> passo) { DopoGuasto() = std::move(passo); }

void GuastoAlConfine(std::exception_ptr guasto)
{
    // The step runs before the box, so its effect is in place while the user reads; an unset step
    // is skipped.
    if (DopoGuasto())
        DopoGuasto()();
    ShowMessage(TestoDi(guasto), ButtonSet::Ok, Icon::Critical);
}

}  // namespace platform
