// The walls of a frame as vertex arrays, built once and drawn until the model or a view
// setting changes them: the filled quads with their normals and colours, and the outlines as
// a list of line segments.
#pragma once

#include "view3d/murimodello.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace GestioneMuri {

// What the frame draws of one wall: its frame, its colour, and under a first-storey wall of
// the model view its blinding strip.
struct MuroDisegnato {
    TelaioMuro telaio;
    int32_t colore = 0;
    std::optional<TelaioMuro> striscia;
    bool operator==(const MuroDisegnato&) const = default;
};

// Everything the walls of a frame depend on; two equal scenes give the same picture.
struct ScenaMuri {
    std::vector<MuroDisegnato> muri;
    bool risultati = false;  // mid-planes in the panels' result colours
    uint8_t alpha = 150;
    bool operator==(const ScenaMuri&) const = default;
};

// The scene of the model view (selection colour, storey colours, strips, the tool mode's
// alpha) or of the results view (each panel's Col, opaque).
ScenaMuri DescriviScena(const CQuote& quote, const Cnodi& nodi, bool solido, bool risultati,
                        globals::ModoStrumento tipoOperazione);

struct VerticeLinea {
    float x, y, z;
    uint8_t r, g, b, a;
};

// Filled quads, four vertices each, in the drawing order of the wall routines; a quad with no
// area is left out, as it covers no pixel. Outlines: the edges of the quads of the walls (not
// the strips), in black but for the red blocks around the opening, two vertices a segment. An
// edge that several quads share is given once, in the colour and alpha that blending it that
// many times gives; an edge of no length is left out.
struct RetiMuri {
    std::vector<VerticeFaccia> facce;
    std::vector<VerticeLinea> contorni;
};

RetiMuri Tessella(const ScenaMuri& scena);

}  // namespace GestioneMuri
