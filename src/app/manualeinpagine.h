// The manual laid out in the pages of its PDF: A4 with 20 mm margins, the text at 10.5 pt above
// the strip of the page's number, its pictures narrowed to the text, its words whole, each
// heading on the page of its text, each table row on one page under the table's header rows,
// each line of text only on the page where it begins.
#pragma once

#include "app/titolipdf.h"

#include <memory>
#include <string>
#include <vector>

class QPageLayout;
class QTextDocument;

namespace manuale {

inline constexpr int Risoluzione = 300;                       // the PDF page's pixels per inch
inline constexpr double Scala = Risoluzione / UnitaDocumento;  // the page's pixels per layout unit

// The sheet: A4 upright with its margins.
QPageLayout FoglioA4();

// The strip of the page number at the foot of the text, the page's pixels.
double Piede();

// The manual read from its HTML (UTF-8), its relative pictures from the first of the folders
// `cartelle` that has them (a drawing drawn at the page's resolution), the text at its size.
std::unique_ptr<QTextDocument> LeggiManuale(const std::vector<std::string>& cartelle, const std::string& html);

// `documento` laid out in the text area of the pages of `foglio`, above the strip of the number.
void Impagina(QTextDocument& documento, const QPageLayout& foglio);

}  // namespace manuale
