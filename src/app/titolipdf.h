// The headings of the manual laid out in pages: each kept on the page of the text that follows
// it, and where each heading and each anchor begins, for the PDF's outline and links.
#pragma once

#include "app/segnalibripdf.h"

#include <map>
#include <string>
#include <vector>

class QPageLayout;
class QTextDocument;

namespace manuale {

inline constexpr double UnitaDocumento = 96;  // the layout's units per inch

// Every heading that would stand at a page's foot apart from its text, alone or with the
// headings right after it, begins the next page. The document's page size is set.
void TieniTitoliColTesto(QTextDocument& documento);

// The chapters (h1) and sections (h2) with the page and the height where each heading's text
// begins, on the pages of `impaginazione`.
std::vector<Segnalibro> Titoli(const QTextDocument& documento, const QPageLayout& impaginazione);

// Each anchor by name, where the text it marks begins: for an anchor in a block of its own
// (before a heading), the text after it.
std::map<std::string, Punto> Ancore(const QTextDocument& documento, const QPageLayout& impaginazione);

}  // namespace manuale
