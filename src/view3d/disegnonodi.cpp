// The node spheres, plain or displaced, and the node and panel key labels of the frame.
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "view3d/aspettonodi.h"
#include "view3d/buffergl.h"
#include "view3d/camera.h"
#include "view3d/elementiscena.h"
#include "view3d/etichette.h"
#include "view3d/proiezione.h"
#include "view3d/sfera.h"

#include <GL/gl.h>
#include <GL/freeglut.h>

#include <cstddef>

namespace cadgl {

namespace {

// The radius for the current viewport. The view has no border, so its outer and inner widths
// are the same.
float Raggio(bool ingrandisci)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Cvista& vista = globals::Required(globals::OpzioniVista);
    return RaggioNodo(viewport[2], viewport[2], OpenGL::DistanzaVista, vista.DimNodi, globals::TipoOperazione,
                      ingrandisci);
}

void Colore(const Cnodo& nodo)
{
    const ColoreRGBA c = ColoreNodo(nodo);
    glColor4ub(c.r, c.g, c.b, c.a);
}

// The projection of the finished frame, kept when its camera was set; the viewport height in
// `altezza`.
Proiettore ProiezioneFrame(int& altezza)
{
    const OpenGL::MatriciFrame m = OpenGL::UltimeMatrici().value_or(OpenGL::MatriciFrame{});
    altezza = m.viewport[3];
    return [m](double x, double y, double z) { return OpenGL::Proietta(m, x, y, z); };
}

// The sphere of the radius asked, bound as the vertex and normal arrays; tessellated and
// uploaded again only when the radius changes. Gives its vertex count.
GLsizei LegaSfera(float raggio)
{
    static float ultimo = -1;
    static uint64_t versione = 0;
    static std::vector<VerticeSfera> triangoli;
    static OpenGL::BufferVertici buffer;
    if (raggio != ultimo) {
        triangoli = TriangoliSfera(raggio, 5, 5);
        ultimo = raggio;
        ++versione;
    }
    buffer.Lega(triangoli.data(), triangoli.size() * sizeof(VerticeSfera), versione);
    glVertexPointer(3, GL_FLOAT, sizeof(VerticeSfera), reinterpret_cast<const void*>(offsetof(VerticeSfera, x)));
    glNormalPointer(GL_FLOAT, sizeof(VerticeSfera), reinterpret_cast<const void*>(offsetof(VerticeSfera, nx)));
    buffer.Scioglie();
    return static_cast<GLsizei>(triangoli.size());
}

void Scrivi(const std::vector<OpenGL::TestoVista>& testi)
{
    for (const auto& testo : testi)
        OpenGL::ScriviTesto(testo);
}

}  // namespace

void DisegnaNodi()
{
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    const GLsizei vertici = LegaSfera(Raggio(true));
    NascondiNodiAusiliari(nodi);
    for (const auto& nodo : nodi) {
        if (!nodo->Ved)
            continue;
        Colore(*nodo);
        glPushMatrix();
        glTranslatef(nodo->X, nodo->Y, nodo->Z);
        glDrawArrays(GL_TRIANGLES, 0, vertici);
        glPopMatrix();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void DisegnaNodiDeformata()
{
    const float r = Raggio(false);
    const float scala = globals::Required(globals::OpzioniVista).ScDiagrammi;
    for (const auto& nodo : globals::Required(globals::NodiEdificio)) {
        if (!nodo->Ved)
            continue;
        Colore(*nodo);
        const auto p = PosizioneDeformata(*nodo, scala);
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        glutSolidSphere(r, 5, 5);
        glPopMatrix();
    }
}

void DisegnaNumeriNodi()
{
    int altezza = 0;
    const auto proietta = ProiezioneFrame(altezza);
    Scrivi(EtichetteNodi(globals::Required(globals::NodiEdificio), globals::Required(globals::OpzioniVista),
                         proietta, altezza));
}

void DisegnaNumeriPannelli()
{
    int altezza = 0;
    const auto proietta = ProiezioneFrame(altezza);
    Scrivi(EtichettePannelli(globals::Required(globals::QuoteEdificio), globals::Required(globals::NodiEdificio),
                             globals::Required(globals::OpzioniVista), proietta, altezza));
}

}  // namespace cadgl
