/*
 * Reports the two failures of setting up the view. A fatal error shows its box and then runs the
 * handler kept in one process-wide slot, while a resize is first turned into an error text, whose
 * emptiness decides both the answer and whether a box appears.
 */
#include "view3d/erroriopengl.h"

#include "platform/messageboxes.h"

namespace OpenGL {

namespace {

std::function<void()>& FineProgramma()
{
    static std::function<void()> fine;
    return fine;
}

}  // namespace

void ErroreFatale(const std::string& testo)
{
    platform::ShowMessage("Fatal Error: " + testo, platform::ButtonSet::Ok, platform::Icon::Critical,
                          std::string("Fatal Error In ") + platform::ApplicationTitle);
    if (FineProgramma())
        FineProgramma()();
}

void ContestoMancante() { ErroreFatale("Could not retrieve pixel format!"); }

void ImpostaFineProgramma(std::function<void()> fine) { FineProgramma() = std::move(fine); }

std::string TestoErroreRidimensionamento(int W, int H)
{
    // The projection divides by H when W > H, else by W: the run-time error of that division.
    const int divisore = W > H ? H : W;
    // 300 x 0 leaves 300 / 0, error 11; 0 x 0 leaves 0 / 0, error 6.
    const int dividendo = W > H ? W : H;
    if (divisore != 0)
        return {};
    const bool zeroSuZero = dividendo == 0;
    return std::string("Error #") + (zeroSuZero ? "6" : "11") + " has occured in " + platform::ApplicationTitle +
           " during resizing.\r\n\r\nDescription: " + (zeroSuZero ? "Overflow" : "Division by zero");
}

bool AvvisoRidimensionamento::Verifica(int W, int H)
{
    const std::string testo = TestoErroreRidimensionamento(W, H);
    if (testo.empty()) {
        avvisato_ = false;
        return true;
    }
    if (!avvisato_) {
        // Set before the box opens, so a call arriving while it is up answers false without a
        // second one.
        avvisato_ = true;
        platform::ShowMessage(testo);
    }
    return false;
}

}  // namespace OpenGL
