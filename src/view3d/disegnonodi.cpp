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

#include <vector>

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

// The spheres of the nodes drawn in one call from a buffer, built again only when a sphere
// or the radius changes.
void DisegnaSfere(const std::vector<SferaNodo>& sfere, float raggio)
{
    static float ultimo = -1;
    static std::vector<SferaNodo> ultime;
    static uint64_t versione = 0;
    static std::vector<GestioneMuri::VerticeFaccia> triangoli;
    static OpenGL::BufferVertici buffer;
    if (raggio != ultimo || sfere != ultime) {
        triangoli = TriangoliSfere(sfere, raggio, 5, 5);
        ultimo = raggio;
        ultime = sfere;
        ++versione;
    }
    OpenGL::DisegnaVertici(GL_TRIANGLES, triangoli, buffer, versione);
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
    NascondiNodiAusiliari(nodi);
    std::vector<SferaNodo> sfere;
    for (const auto& nodo : nodi)
        if (nodo->Ved)
            sfere.push_back({{nodo->X, nodo->Y, nodo->Z}, ColoreNodo(*nodo)});
    DisegnaSfere(sfere, Raggio(true));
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
