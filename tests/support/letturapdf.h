// A PDF read as a strict reader reads it: through its cross-reference sections only, from the
// last one back along /Prev, with nothing repaired; its page tree, its outline and its links.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace letturapdf {

struct Xref {
    std::map<long, std::size_t> posizioni;  // each object in use at the offset its newest section gives
    long size = 0;                          // the last trailer's /Size
    long radice = 0;                        // its /Root
    std::vector<std::string> errori;        // what a strict reader finds wrong, empty when nothing
};

// Every section read back: each subsection holds as many entries as its header counts, each
// entry in use places its object ("N G obj") at its offset, every object below /Size is in a
// section, and the newest copy of every object in the file is the one the sections place.
Xref LeggiXref(const std::string& pdf);

// The text of object `numero` from "N G obj" to "endobj"; empty when the sections do not place it.
std::string Oggetto(const std::string& pdf, const Xref& xref, long numero);

// The page objects in order, through the catalogue's page tree.
std::vector<long> Pagine(const std::string& pdf, const Xref& xref);

struct VoceIndice {
    int livello = 1;      // 1 for an entry of the outline's root, 2 for its children
    std::string titolo;   // UTF-8
    int pagina = -1;      // from 0; -1 when the destination names no page of the tree
    double alto = 0;      // the destination's top (/XYZ), points from the page's bottom
    long conteggio = 0;   // its /Count: the entries open below it, negative when it opens closed
};

// The outline's entries in reading order, each with its destination.
std::vector<VoceIndice> Indice(const std::string& pdf, const Xref& xref);

struct Collegamento {
    std::string indirizzo;  // a web address (/URI), empty for a jump within the document
    int pagina = -1;        // a jump's page, from 0
    double alto = 0;        // its top, points from the page's bottom
};

// The link annotations of the document, each in its newest copy.
std::vector<Collegamento> Collegamenti(const std::string& pdf, const Xref& xref);

}  // namespace letturapdf
