// The walls of the model view (filled pass, blinding strips, outline pass) and of the results
// view, drawn from vertex buffers that are built again only when the scene of the walls
// changes.
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "view3d/buffergl.h"
#include "view3d/elementiscena.h"
#include "view3d/opengl.h"
#include "view3d/retemuri.h"

#include <GL/gl.h>

#include <cstddef>

namespace GestioneMuri {

namespace {

struct RetiInMemoria {
    uint64_t versione = 0;  // 0: nothing built yet
    ScenaMuri scena;
    RetiMuri reti;
    OpenGL::BufferVertici facce, contorni;
};

// The arrays of the scene to draw, tessellated again when it differs from the last one.
RetiInMemoria& Reti(bool risultati)
{
    static RetiInMemoria memoria;
    ScenaMuri scena = DescriviScena(globals::Required(globals::QuoteEdificio), globals::Required(globals::NodiEdificio),
                                    globals::Required(globals::OpzioniVista).Solido, risultati, globals::TipoOperazione);
    if (memoria.versione == 0 || scena != memoria.scena) {
        memoria.reti = Tessella(scena);
        memoria.scena = std::move(scena);
        ++memoria.versione;
    }
    return memoria;
}

// Lighting and offset for the filled pass; false when the building has no storey, which
// leaves them on for the rest of the frame. A map's faces take no light: each shows exactly
// the colour of its legend row.
bool IniziaPassate(bool risultati)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    const bool muri = globals::Required(globals::QuoteEdificio).Count() > 0;
    if (muri && risultati)
        glDisable(GL_LIGHTING);
    return muri;
}

// The outlines lie on the faces, which the offset of the filled pass keeps behind them.
void DisegnaContorni(const std::vector<VerticeLinea>& contorni, OpenGL::BufferVertici& buffer, uint64_t versione)
{
    OpenGL::IniziaContorni();
    glLineWidth(0.5f);
    if (!contorni.empty()) {
        constexpr GLsizei passo = sizeof(VerticeLinea);
        buffer.Lega(contorni.data(), contorni.size() * passo, versione);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, passo, OpenGL::Scarto(offsetof(VerticeLinea, x)));
        glColorPointer(4, GL_UNSIGNED_BYTE, passo, OpenGL::Scarto(offsetof(VerticeLinea, r)));
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(contorni.size()));
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        buffer.Scioglie();
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void DisegnaMuri(bool risultati)
{
    if (!IniziaPassate(risultati))
        return;
    RetiInMemoria& memoria = Reti(risultati);
    // Culling stays off while the walls are drawn and on after them, as after any wall.
    const bool alcunMuro = !memoria.scena.muri.empty();
    if (alcunMuro)
        glDisable(GL_CULL_FACE);
    OpenGL::DisegnaVertici(GL_QUADS, memoria.reti.facce, memoria.facce, memoria.versione);
    // The faces go to the renderer at once: a software rasterizer fills them while the rest
    // of the frame is being sent.
    glFlush();
    DisegnaContorni(memoria.reti.contorni, memoria.contorni, memoria.versione);
    if (alcunMuro)
        glEnable(GL_CULL_FACE);
}

}  // namespace

void DisegnaPannelli() { DisegnaMuri(false); }

void DisegnaPannelliRisultati() { DisegnaMuri(true); }

}  // namespace GestioneMuri
