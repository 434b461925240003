/*
 * Fits the orthographic view to the model: the nodes' box gives a centre, which becomes the camera
 * translation, and a largest side, which becomes the half-height. The results are left in the
 * camera globals that the next frame reads.
 */
#include "view3d/inquadratura.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "view3d/camera.h"
#include "view3d/selezione.h"

#include <cmath>

namespace cad {

std::optional<Ingombro> IngombroNodi(const Cnodi& nodi)
{
    if (nodi.Count() == 0)
        return std::nullopt;
    const Cnodo& primo = *nodi.Item(1);
    // Seeded from the first node (items count from 1), not from zeros: a model lying between X 500
    // and 900 would otherwise get a box reaching back to 0.
    Ingombro box{{primo.X, primo.Y, primo.Z}, {primo.X, primo.Y, primo.Z}};
    for (const auto& nodo : nodi) {
        const float p[3] = {nodo->X, nodo->Y, nodo->Z};
        for (int k = 0; k < 3; ++k) {
            if (p[k] < box.min[k])
                box.min[k] = p[k];
            if (p[k] > box.max[k])
                box.max[k] = p[k];
        }
    }
    return box;
}

float EstensioneMassima(const Ingombro& box)
{
    const float dX = box.max[0] - box.min[0];
    const float dY = box.max[1] - box.min[1];
    const float dZ = box.max[2] - box.min[2];
    const float xy = dY >= dX ? dY : dX;
    return dZ >= xy ? dZ : xy;
}

void CentraVista(float fattore)
{
    const auto box = IngombroNodi(globals::Required(globals::NodiEdificio));
    if (!box)
        return;
    // The translation acts after the rotations, so the box centre is turned first: it then
    // lands on the view's origin whatever the rotation and wherever the model lies.
    const OpenGL::Punto3 centro = OpenGL::RuotaComeLaVista({(double(box->max[0]) + box->min[0]) / 2,
                                                            (double(box->max[1]) + box->min[1]) / 2,
                                                            (double(box->max[2]) + box->min[2]) / 2});
    OpenGL::TraslazioneX = -centro.x;
    OpenGL::TraslazioneY = -centro.y;
    OpenGL::TraslazioneZ = -centro.z;
    const double distanza = double(EstensioneMassima(*box)) / fattore;
    // Extent 1000 with factor 2 gives 500. Factor 0 gives infinity, or NaN when the extent is 0
    // too; the size is then dropped, but the translation above stays applied.
    if (std::isfinite(distanza) && distanza > 0)
        OpenGL::DistanzaVista = distanza;
}

void VistaStandard()
{
    OpenGL::RotazioneX = -70;
    OpenGL::RotazioneY = 0;
    OpenGL::RotazioneZ = -40;
    // The rotations come first because CentraVista turns the centre by them.
    CentraVista(1);
    MostraTutto();
}

}  // namespace cad
