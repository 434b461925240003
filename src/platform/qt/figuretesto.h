// The pictures of a rich-text document (the manual) fitted to the width it is shown in.
#pragma once

class QTextDocument;

namespace platform::qt {

// Every picture of `documento` wider than `larghezza` (the document's units) narrowed to it,
// its proportions kept.
void AdattaFigure(QTextDocument& documento, double larghezza);

}  // namespace platform::qt
