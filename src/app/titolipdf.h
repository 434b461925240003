// The headings of the manual laid out in pages: each kept on the page of the text that follows
// it, and where each heading and each anchor begins, for the PDF's outline and links.
#pragma once

#include "app/segnalibripdf.h"

#include <map>
#include <string>
#include <vector>

class QPageLayout;
class QTextBlock;
class QTextDocument;

namespace manuale {

inline constexpr double UnitaDocumento = 96;  // the layout's units per inch

// When `blocco` is a heading that would stand at a page's foot apart from its text, alone or
// with the headings and figures right after it, or one that the flow begins a page with, it
// begins the next page at its top margin; true then, the layout made whole again. The
// document's page size is set and its layout whole.
bool TieniTitoloColTesto(QTextDocument& documento, const QTextBlock& blocco);

// The chapters (h1) and sections (h2) with the page and the height where each heading's text
// begins, on the pages of `impaginazione`.
std::vector<Segnalibro> Titoli(const QTextDocument& documento, const QPageLayout& impaginazione);

// Each anchor by name, where the text it marks begins: for an anchor in a block of its own
// (before a heading), the text after it.
std::map<std::string, Punto> Ancore(const QTextDocument& documento, const QPageLayout& impaginazione);

}  // namespace manuale
