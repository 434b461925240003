// The paragraphs of the laid-out manual split where a page begins, so that each line of text is
// drawn on its own page only: drawing a page, the layout draws a paragraph's last line above the
// page's top once more, hidden by the page's clip but kept as text in the PDF.
#pragma once

class QTextDocument;

namespace manuale {

// Splits every block that runs from one page onto the next where the next page begins; the part
// after the split goes on as the block did, with no room above it and no bullet of its own. The
// document's page size is set.
void SpezzaAllePagine(QTextDocument& documento);

}  // namespace manuale
