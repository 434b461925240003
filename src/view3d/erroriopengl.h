// The two boxes of the view's set-up: a display that gives the view no OpenGL context, which
// ends the program, and a picture box too small to take the projection.
#pragma once

#include <functional>
#include <string>

namespace OpenGL {

// "Fatal Error: " and the text, critical icon, OK, titled "Fatal Error In Lapidara"; then the
// end of the program installed with ImpostaFineProgramma (none: the box alone).
void ErroreFatale(const std::string& testo);

// The display gave the view no context: the fatal error "Could not retrieve pixel format!".
void ContestoMancante();

// Installed by the main window; an empty function uninstalls.
void ImpostaFineProgramma(std::function<void()> fine);

// The text of the box a W x H picture box gives, whose projection divides by its width or
// height: "Error #11 has occured in Lapidara during resizing." and the description (0 / 0 is
// an overflow, error 6). Empty when the box can take the projection.
std::string TestoErroreRidimensionamento(int W, int H);

// The resizing box, shown once while the picture box cannot take the projection and again
// only after it could in between.
class AvvisoRidimensionamento {
public:
    // True when a W x H box can take the projection; otherwise shows the box (the first time)
    // and answers false.
    bool Verifica(int W, int H);

private:
    bool avvisato_ = false;
};

}  // namespace OpenGL
