// PDF bookmarks added to a finished PDF as an incremental update: the outline of its chapters
// and their sections, each entry opening its page at the heading's height, and its links to
// anchors of the document made jumps to them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace manuale {

// A place on a page.
struct Punto {
    int pagina = 0;    // from 0
    double alto = 0;   // points from the page's bottom
};

struct Segnalibro {
    int livello = 1;         // 1: a chapter; 2: a section of the chapter before it
    std::u16string titolo;
    int pagina = 0;          // from 0
    double alto = 0;         // the heading's top, points from the page's bottom
};

// Appends the outline of `voci` to `pdf`, the bytes of a PDF with a cross-reference table, and
// opens it with the outline shown; each link the writer made to "#nome" as a web address opens
// instead the place `ancore` gives that name. False, leaving `pdf` as it was, when the PDF's
// trailer, catalogue or page tree cannot be read or an entry or an anchor names a page it has not.
bool AggiungiSegnalibri(std::string& pdf, const std::vector<Segnalibro>& voci,
                        const std::map<std::string, Punto>& ancore = {});

}  // namespace manuale
