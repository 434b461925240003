// The program's pictures, drawn as SVG in immagini/ and compiled in as resources: the pictures of
// the commands, the pointers of the 3-D view's tools and the program's own picture.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QSize>

#include <string_view>

class QLabel;
class QWidget;

namespace platform::qt {

// Our picture `immagine` of a command; the desktop theme's icon `tema` first when one is named.
QIcon IconaComando(std::string_view immagine, std::string_view tema = {});

// The pointer `nome` of the view's tools ("uno", "due", "tre", "mano", "zoom", "ruota",
// "delsel", "scopa"), 32 x 32 at its hot spot. Throws std::invalid_argument for another name.
QCursor Puntatore(std::string_view nome);

// The program's own picture.
QIcon IconaProgramma();

// A picture of a form ("elemento-pieno", ...), from immagini/moduli.
QIcon ImmagineModulo(std::string_view nome);
// A label of the form `genitore` showing the picture `nome` at `misura` pixels.
QLabel* FiguraModulo(std::string_view nome, QSize misura, QWidget* genitore);

}  // namespace platform::qt
