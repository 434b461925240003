/*
 * Sets up the GL state and draws one frame of the model. ImpostaStatoGL and ImpostaProiezione
 * prepare the context; DisegnaScenaGL then runs the frame, starting with PreparaScena, which loads
 * the camera from the view globals and records the resulting matrices. What is drawn afterwards
 * depends on the flags in the view options. Labels are not drawn as geometry: their points are
 * projected with the recorded matrices and queued as texts in picture-box pixels.
 */
#include "view3d/opengl.h"

// glBlendFuncSeparate, of OpenGL 1.4, which libGL exports: before any header that includes gl.h.
#define GL_GLEXT_PROTOTYPES

#include "model/globals.h"
#include "model/nodi.h"
#include "model/vista.h"
#include "view3d/buffergl.h"
#include "view3d/camera.h"
#include "view3d/elementiscena.h"
#include "view3d/luci.h"
#include "view3d/proiezione.h"
#include "view3d/schermovista.h"
#include "view3d/statoselezione.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/freeglut.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace OpenGL {

namespace {

// Packed with red in the low byte: 65280 is 255 * 256, green, and 16711680 is 255 * 65536, blue.
constexpr int32_t Rosso = 255, Verde = 65280, Blu = 16711680;

struct Freccia {
    GLubyte r, g, b;
    GLdouble angolo, ax, ay, az;  // turns the +Z cylinder onto the axis
    GLint tassellatura;           // slices and stacks of the shaft
    GLdouble punta[3];            // start of the head
};

// Draws a shaft of radius 10 and length 200 from (-400, -400, 0), then a cone of length 100 at
// `punta`. For the red arrow, 90 degrees about Y turns +Z onto +X: the shaft ends at x = -200,
// where the head starts, and the tip falls at -100, where the X letter is placed.
void DisegnaFreccia(GLUquadric* q, const Freccia& f)
{
    glColor4ub(f.r, f.g, f.b, 255);
    glPushMatrix();
    glTranslated(-400, -400, 0);
    glRotated(f.angolo, f.ax, f.ay, f.az);
    gluQuadricOrientation(q, GLU_INSIDE);
    gluCylinder(q, 10, 10, 200, f.tassellatura, f.tassellatura);
    glPopMatrix();

    glPushMatrix();
    glTranslated(f.punta[0], f.punta[1], f.punta[2]);
    glRotated(f.angolo, f.ax, f.ay, f.az);
    gluCylinder(q, 20, 0, 100, 20, 20);
    // The orientation stays set on the quadric: the cone above still has INSIDE from the shaft,
    // the disk closing its base takes OUTSIDE, and the next arrow sets INSIDE again.
    gluQuadricOrientation(q, GLU_OUTSIDE);
    gluDisk(q, 0, 20, 20, 1);
    glPopMatrix();
}

// The letter's point projected onto the picture box (y down); false when it cannot be.
bool ProiettaLettera(const GLdouble punto[3], const MatriciFrame& m, float& x, float& y)
{
    const auto p = OpenGL::Proietta(m, punto[0], punto[1], punto[2]);
    if (!p)
        return false;
    x = static_cast<float>(std::nearbyint(p->x));
    // GL counts rows from the bottom: with a height of 600, row 0 becomes 599.
    y = static_cast<float>(std::nearbyint(m.viewport[3] - p->y - 1));
    return true;
}

void LettereTerna()
{
    // PreparaScena has recorded the matrices earlier in the same frame, so the letters follow the
    // current camera.
    const MatriciFrame m = UltimeMatrici().value_or(MatriciFrame{});
    struct Lettera {
        GLdouble punto[3];
        int32_t colore;
        const char* testo;
    };
    const Lettera lettere[] = {{{-100, -400, 0}, Rosso, "X"},
                               {{-400, -100, 0}, Verde, "Y"},
                               {{-400, -400, 300}, Blu, "Z"}};
    for (const Lettera& lettera : lettere) {
        float x = 0, y = 0;
        if (!ProiettaLettera(lettera.punto, m, x, y)) {
            if (&lettera == &lettere[0])
                return;  // no X letter: no letter at all
            continue;
        }
        ScriviTesto({x, y, lettera.colore, lettera.testo, 10});
    }
}

void DisegnaBoxSelezione()
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    // The picks are kept as keys, not pointers, so both are looked up again before the nodes are
    // read.
    if (!nodi.ContainsKey(cad::PrimoNodo) || !nodi.ContainsKey(cad::SecondoNodo))
        return;
    const Cnodo& a = *nodi.Item(cad::PrimoNodo);
    const Cnodo& b = *nodi.Item(cad::SecondoNodo);
    cadgl::SelezionaNodiNelBox(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}

}  // namespace

void InizializzaGlut()
{
    static bool fatto = false;
    const char* display = std::getenv("DISPLAY");
    // Without a display `fatto` stays false, so a later call can still initialise.
    if (fatto || !display || !*display)
        return;
    // glutInit takes options out of the command line it is given: hand it a copy.
    int argc = 1;
    char nome[] = "lapidara";
    char* argv[] = {nome, nullptr};
    glutInit(&argc, argv);
    fatto = true;
}

void ImpostaStatoGL()
{
    glEnable(GL_BLEND);
    // A translucent wall blends its colour into the frame but leaves the frame opaque, as the
    // screen shows it: a grab of the window reads the frame's alpha too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // LEQUAL lets a later fragment at exactly the stored depth through; LESS would drop it.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
}

bool ImpostaProiezione(int W, int H, double s, double vicino, double lontano)
{
    // Worked out before any GL call, so a refused box leaves the viewport and matrices as they
    // were.
    const auto volume = VolumeOrtografico(W, H, s);
    if (!volume)
        return false;
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(volume->sinistra, volume->destra, volume->basso, volume->alto, vicino, lontano);
    // Ends in modelview mode, which the glLoadIdentity and camera calls in PreparaScena count on.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

// To be called after the camera transform: GL multiplies each light position by the modelview
// matrix current at glLightfv, and this is what ties the lights to the model. It also undoes
// IniziaContorni, which leaves lighting and light 0 off.
void ImpostaLuci()
{
    const auto luci = DefinisciLuci();
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    const GLfloat nero[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, nero);
    for (GLenum i = 0; i < luci.size(); ++i) {
        const Luce& luce = luci[i];
        const GLenum id = GL_LIGHT0 + i;
        if (!luce.Accesa) {
            glDisable(id);
            continue;
        }
        glLightfv(id, GL_AMBIENT, luce.Ambiente.data());
        glLightfv(id, GL_DIFFUSE, luce.Diffusa.data());
        glLightfv(id, GL_SPECULAR, luce.Speculare.data());
        glLightfv(id, GL_POSITION, luce.Posizione.data());
        // Zero factors are not sent; for the linear and quadratic ones, 0 is the GL default
        // anyway.
        if (luce.AttenuazioneCostante > 0)
            glLightf(id, GL_CONSTANT_ATTENUATION, luce.AttenuazioneCostante);
        if (luce.AttenuazioneLineare > 0)
            glLightf(id, GL_LINEAR_ATTENUATION, luce.AttenuazioneLineare);
        if (luce.AttenuazioneQuadratica > 0)
            glLightf(id, GL_QUADRATIC_ATTENUATION, luce.AttenuazioneQuadratica);
        glEnable(id);
    }
}

void ImpostaMaterialeGL()
{
    glEnable(GL_COLOR_MATERIAL);
    // Front ambient and diffuse follow glColor from here on, so drawing code picks a lit colour
    // with glColor alone; the white specular and the faint emission below stay the same for every
    // colour.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat ambiente[4] = {0, 0, 0, 1};
    const GLfloat speculare[4] = {1, 1, 1, 1};
    const GLfloat emissione[4] = {0.1f, 0.1f, 0.1f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambiente);
    glMaterialfv(GL_FRONT, GL_SPECULAR, speculare);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
    glMaterialfv(GL_FRONT, GL_EMISSION, emissione);
}

void PreparaScena()
{
    CancellaTesti();
    glClearColor(static_cast<GLfloat>(SfondoR), static_cast<GLfloat>(SfondoG), static_cast<GLfloat>(SfondoB),
                 static_cast<GLfloat>(SfondoA));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glColor4ub(100, 20, 200, 255);
    // A vertex meets these calls in reverse: it is turned about Z, then Y, then X, and translated
    // last. CentraVista computes its translation for this order, so the two must change together.
    glTranslated(TraslazioneX, TraslazioneY, TraslazioneZ);
    glRotated(RotazioneX, 1, 0, 0);
    glRotated(RotazioneY, 0, 1, 0);
    glRotated(RotazioneZ, 0, 0, 1);
    // Picking and the rubber band project with this camera until the next frame.
    MatriciFrame matrici;
    glGetIntegerv(GL_VIEWPORT, matrici.viewport.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, matrici.modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, matrici.proiezione.data());
    RegistraMatrici(matrici);
    ImpostaLuci();
}

void IniziaContorni()
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    // With lighting on, the outlines would take the lit material colour instead of the plain black
    // set below.
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glColor4ub(0, 0, 0, 255);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

void DisegnaGriglia()
{
    const Cvista& vista = globals::Required(globals::OpzioniVista);
    glColor4ub(70, 25, 200, 255);
    glLineWidth(1);
    // 32-bit products: npassi x passo may exceed the 16-bit range.
    const int32_t n = vista.npassi;
    const int32_t p = vista.passo;
    if (n < 0)
        return;
    glBegin(GL_LINES);
    // The bound is inclusive to close the far edge: n = 2 and p = 100 draw three lines each way,
    // at 0, 100 and 200, each 200 long.
    for (int32_t i = 0; i <= n; ++i) {
        glVertex3d(i * p, n * p, 0);
        glVertex3d(i * p, 0, 0);
        glVertex3d(n * p, i * p, 0);
        glVertex3d(0, i * p, 0);
    }
    glEnd();
}

void DisegnaTerna()
{
    glDisable(GL_CULL_FACE);
    // The arrows never change: recorded once.
    static ListaGL frecce;
    frecce.Chiama([] {
        GLUquadric* q = gluNewQuadric();
        gluQuadricNormals(q, GLU_SMOOTH);
        DisegnaFreccia(q, {255, 0, 0, 90, 0, 1, 0, 10, {-200, -400, 0}});
        DisegnaFreccia(q, {0, 255, 0, -90, 1, 0, 0, 20, {-400, -200, 0}});
        DisegnaFreccia(q, {0, 0, 255, 0, 0, 0, 1, 20, {-400, -400, 200}});
        gluDeleteQuadric(q);
    });
    // The letters stay out of the recorded list because their pixel positions change with the
    // camera.
    LettereTerna();
}

void DisegnaScenaGL()
{
    Cvista& vista = globals::Required(globals::OpzioniVista);
    // Must come first: it empties the text list and records the matrices, so labels queued before
    // it would be lost or placed with the previous camera.
    PreparaScena();
    if (vista.Risultati)
        GestioneMuri::DisegnaPannelliRisultati();
    else
        GestioneMuri::DisegnaPannelli();
    if (vista.Nodi) {
        if (vista.deformata)
            cadgl::DisegnaNodiDeformata();
        else
            cadgl::DisegnaNodi();
    }
    if (vista.Vediij)
        cadgl::DisegnaIJ();
    if (vista.griglia)
        DisegnaGriglia();
    if (vista.reazioni > 0)
        cadgl::DisegnaReazioni(vista.reazioni);
    if (cad::BoxSelezioneCompleto())
        DisegnaBoxSelezione();
    DisegnaTerna();
    if (vista.NumeroNodi)
        cadgl::DisegnaNumeriNodi();
    if (vista.NumeroAste)
        cadgl::DisegnaNumeriPannelli();
    if (vista.Travature)
        cadgl::TestiTravature();
}

}  // namespace OpenGL
