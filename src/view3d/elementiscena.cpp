// The nodal result arrows and the two hooks that draw nothing.
#include "view3d/elementiscena.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/vista.h"
#include "view3d/frecce.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace cadgl {

void DisegnaIJ() {}

void DisegnaReazioni(int16_t componente)
{
    const float scala = ScalaFrecce(globals::Required(globals::OpzioniVista));
    for (const auto& nodo : globals::Required(globals::NodiEdificio)) {
        GLUquadric* q = gluNewQuadric();
        gluQuadricNormals(q, GLU_SMOOTH);
        glDisable(GL_CULL_FACE);
        for (const PezzoFreccia& p : PezziFreccia(componente, *nodo, scala)) {
            gluQuadricOrientation(q, p.normaliInterne ? GLU_INSIDE : GLU_OUTSIDE);
            glPushMatrix();
            glTranslatef(p.ancora[0], p.ancora[1], p.ancora[2]);
            if (p.angolo != 0)
                glRotatef(p.angolo, p.asse[0], p.asse[1], p.asse[2]);
            glColor4ub(p.colore.r, p.colore.g, p.colore.b, p.colore.a);
            gluCylinder(q, p.raggioBase, p.raggioCima, p.altezza, 10, 10);
            glPopMatrix();
        }
        gluDeleteQuadric(q);
    }
}

// The text pass prepares the label font and writes nothing: there is nothing to do here.
void TestiTravature() {}

}  // namespace cadgl
