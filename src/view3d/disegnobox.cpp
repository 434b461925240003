#include "view3d/disegnobox.h"

#include "view3d/elementiscena.h"
#include "view3d/opengl.h"
#include "view3d/selezione.h"

#include <GL/gl.h>

#include <array>

namespace cadgl {

namespace {

struct FacciaBox {
    GLfloat normale[3];
    // Vertex k is (dx, dy, dz) times these flags, relative to the first corner.
    std::array<std::array<GLfloat, 3>, 4> vertici;
};

// The normals are the box tools' own, several not pointing out of their face.
constexpr std::array<FacciaBox, 6> Facce{{
    {{0, 0, 1}, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}},
    {{-1, 0, 0}, {{{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}}}},
    {{0, 0, 1}, {{{1, 1, 0}, {1, 1, 1}, {0, 1, 1}, {0, 1, 0}}}},
    {{1, 0, 0}, {{{0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}}}},
    {{0, 1, 0}, {{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}}}},
    {{-1, 0, 0}, {{{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}}},
}};

// The box is placed at the first corner as given, whichever corner that is.
void Facce6(float x1, float y1, float z1, float dx, float dy, float dz)
{
    glPushMatrix();
    glTranslatef(x1, y1, z1);
    glBegin(GL_QUADS);
    for (const FacciaBox& f : Facce) {
        glNormal3fv(f.normale);
        for (const auto& v : f.vertici)
            glVertex3f(v[0] * dx, v[1] * dy, v[2] * dz);
    }
    glEnd();
    glPopMatrix();
}

void DisegnaBox(float x1, float y1, float z1, float x2, float y2, float z2)
{
    const float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 2.0f);
    glDisable(GL_CULL_FACE);
    glColor4ub(50, 50, 150, 20);
    Facce6(x1, y1, z1, dx, dy, dz);
    OpenGL::IniziaContorni();
    Facce6(x1, y1, z1, dx, dy, dz);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

}  // namespace

void SelezionaNodiNelBox(float x1, float y1, float z1, float x2, float y2, float z2)
{
    SelezionaNodiContenuti(BoxDaiVertici(x1, y1, z1, x2, y2, z2));
    DisegnaBox(x1, y1, z1, x2, y2, z2);
}

void VisualizzaNodiNelBox(float x1, float y1, float z1, float x2, float y2, float z2)
{
    MostraNodiContenuti(BoxDaiVertici(x1, y1, z1, x2, y2, z2));
    DisegnaBox(x1, y1, z1, x2, y2, z2);
}

}  // namespace cadgl
