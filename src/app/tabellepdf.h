// The manual's words whole in its pages, those of its tables too.
#pragma once

class QTextDocument;

namespace manuale {

// Lines break only between words or at a soft hyphen, never inside a word; a table whose words
// do not fit the text's width so is set smaller, half a point at a time, until they do. The
// document's page size is set.
void ParoleIntere(QTextDocument& documento);

}  // namespace manuale
