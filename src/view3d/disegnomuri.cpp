// The walls of the model view (filled pass, blinding strips, outline pass) and of the results
// view, in immediate mode at every frame.
#include "view3d/disegnomuri.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "view3d/elementiscena.h"
#include "view3d/murimodello.h"
#include "view3d/opengl.h"

#include <GL/gl.h>

namespace GestioneMuri {

namespace {

template <class Quads>
void Emetti(const Quads& quads)
{
    glDisable(GL_CULL_FACE);
    glBegin(GL_QUADS);
    for (const QuadMuro& q : quads) {
        glColor4ub(q.colore.r, q.colore.g, q.colore.b, q.colore.a);
        glNormal3f(q.normale.x, q.normale.y, q.normale.z);
        for (const Punto3& v : q.vertici)
            glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    glEnable(GL_CULL_FACE);
}

// Lighting and offset for the filled pass; false when the building has no storey, which
// leaves them on for the rest of the frame.
bool IniziaPassate()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    return globals::Required(globals::QuoteEdificio).Count() > 0;
}

// The outlines lie on the faces, which the offset of the filled pass keeps behind them.
void IniziaContorniMuri()
{
    OpenGL::IniziaContorni();
    glLineWidth(0.5f);
}

std::vector<MuroPannello> Muri(bool solido)
{
    return MuriVisibili(globals::Required(globals::QuoteEdificio), globals::Required(globals::NodiEdificio), solido);
}

}  // namespace

void DisegnaMuroSolido(const TelaioMuro& muro, int32_t colore, uint8_t alpha)
{
    Emetti(QuadMuroSolido(muro, colore, alpha));
}

void DisegnaMuroPiano(const TelaioMuro& muro, int32_t colore, uint8_t alpha)
{
    Emetti(QuadMuroPiano(muro, colore, alpha));
}

void DisegnaPannelli()
{
    if (!IniziaPassate())
        return;
    const bool solido = globals::Required(globals::OpzioniVista).Solido;
    const uint8_t alpha = AlphaMuri(globals::TipoOperazione);
    const auto muri = Muri(solido);
    for (const MuroPannello& muro : muri) {
        DisegnaMuroSolido(muro.telaio, ColoreMuro(muro), alpha);
        if (muro.primoPiano)
            DisegnaMuroSolido(StrisciaMagrone(muro, solido), cadgl::ColoreVerde, alpha);
    }
    IniziaContorniMuri();
    for (const MuroPannello& muro : muri)
        DisegnaMuroSolido(muro.telaio, cadgl::ColoreNero, alpha);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void DisegnaPannelliRisultati()
{
    if (!IniziaPassate())
        return;
    const auto muri = Muri(globals::Required(globals::OpzioniVista).Solido);
    for (const MuroPannello& muro : muri)
        DisegnaMuroPiano(muro.telaio, muro.pannello->Col, 255);
    IniziaContorniMuri();
    for (const MuroPannello& muro : muri)
        DisegnaMuroPiano(muro.telaio, cadgl::ColoreNero, 255);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

}  // namespace GestioneMuri
