// The manual's tables laid out in pages: their words whole, each row on one page under the
// table's header rows, and the header never alone at a page's foot.
#pragma once

class QTextBlock;
class QTextDocument;

namespace manuale {

// Lines break only between words or at a soft hyphen, never inside a word; a table whose words
// do not fit the text's width so is set smaller, half a point at a time, until they do. The
// document's page size is set.
void ParoleIntere(QTextDocument& documento);

// When `blocco` begins a table: a table whose header rows and first row would not stand on one
// page begins the next page, with the headings right before it; a table that runs onto a later
// page goes on there, from its first row that does not fit, as a table of its own that begins
// with a copy of the header rows, both with the columns they had. A row here is a row with those
// its cells run into. True when the table changed. The layout is whole.
bool TieniRigheNellaPagina(QTextDocument& documento, const QTextBlock& blocco);

}  // namespace manuale
