// Where the lines of the manual laid out in pages fall, and the page break that makes a block or
// a table begin the next page at its top margin.
#pragma once

#include <utility>

class QTextBlock;
class QTextDocument;
class QTextTable;

namespace manuale {

// A heading (h1 to h6).
bool Titolo(const QTextBlock& blocco);

// A block that shows nothing: an anchor's empty paragraph, a blank one.
bool Vuoto(const QTextBlock& blocco);

// The nearest block before `blocco` that shows something, skipping those that show nothing;
// invalid when none.
QTextBlock Precedente(QTextBlock blocco);

// The page (from 0) of the height `alto`, the layout's units from the document's top.
int Pagina(const QTextDocument& documento, double alto);

// The top and the bottom of the block's first line, from the document's top; a line that does
// not fit at a page's foot is laid out at the next page's top, below its block's top.
std::pair<double, double> PrimaRiga(const QTextDocument& documento, const QTextBlock& blocco);

// The top and the bottom of the block's last line, from the document's top.
std::pair<double, double> UltimaRiga(const QTextDocument& documento, const QTextBlock& blocco);

// `blocco`, when there is one, with no room below it.
void SenzaSpazioSotto(const QTextBlock& blocco);

// The table whose first cell begins with `blocco`; null when none.
QTextTable* TabellaCheInizia(const QTextBlock& blocco);

// `blocco`, or the table it begins, begins the next page at the page's top margin, a block with
// no room kept below the block before: below a page break the space between two blocks, the
// larger of the block's top margin and the bottom margin of the block before, would stay above
// it. The layout is made whole.
void IniziaPagina(QTextDocument& documento, const QTextBlock& blocco);

}  // namespace manuale
