// PDF bookmarks added to a finished PDF as an incremental update: the outline of its chapters
// and their sections, each entry opening its page at the heading's height.
#pragma once

#include <string>
#include <vector>

namespace manuale {

struct Segnalibro {
    int livello = 1;         // 1: a chapter; 2: a section of the chapter before it
    std::u16string titolo;
    int pagina = 0;          // from 0
    double alto = 0;         // the heading's top, points from the page's bottom
};

// Appends the outline of `voci` to `pdf`, the bytes of a PDF with a cross-reference table, and
// opens it with the outline shown. False, leaving `pdf` as it was, when the PDF's trailer,
// catalogue or page tree cannot be read or an entry names a page it has not.
bool AggiungiSegnalibri(std::string& pdf, const std::vector<Segnalibro>& voci);

}  // namespace manuale
