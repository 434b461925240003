// The headings of the manual laid out in pages: each kept on the page of the text that follows
// it, and where each begins, for the PDF's outline.
#pragma once

#include "app/segnalibripdf.h"

#include <vector>

class QPageLayout;
class QTextDocument;

namespace manuale {

// Every heading that would stand at a page's foot apart from its text, alone or with the
// headings right after it, begins the next page. The document's page size is set.
void TieniTitoliColTesto(QTextDocument& documento);

// The chapters (h1) and sections (h2) with the page and the height where each heading's text
// begins, on the pages of `impaginazione`.
std::vector<Segnalibro> Titoli(const QTextDocument& documento, const QPageLayout& impaginazione);

}  // namespace manuale
