#include "view3d/aspettonodi.h"

#include "model/nodi.h"

namespace cadgl {

namespace {

bool QualcheVincolo(const Cnodo& nodo, bool (*prova)(int16_t))
{
    for (int16_t k = 1; k <= 6; ++k)
        if (prova(nodo.Vincolo(k)))
            return true;
    return false;
}

}  // namespace

ColoreRGBA ColoreNodo(const Cnodo& nodo)
{
    if (nodo.Sel)
        return {255, 0, 0, 255};
    if (QualcheVincolo(nodo, [](int16_t v) { return v == 1; }))
        return {0, 100, 0, 255};
    if (QualcheVincolo(nodo, [](int16_t v) { return v >= 2; }))
        return {255, 128, 0, 255};
    return {0, 0, 255, 255};
}

float RaggioNodo(double larghezzaEsterna, double larghezzaInterna, double distanzaVista, float dimNodi,
                 globals::ModoStrumento tipoOperazione, bool ingrandisci)
{
    if (!(larghezzaInterna > 0))
        return 0;
    float r = static_cast<float>(larghezzaEsterna / larghezzaInterna * 0.002 * distanzaVista * dimNodi);
    if (ingrandisci && globals::DisegnaPannelli(tipoOperazione))
        r *= 1.5f;
    return r;
}

void NascondiNodiAusiliari(Cnodi& nodi)
{
    for (const auto& nodo : nodi)
        if (nodo->Vincolo(1) < 0 || nodo->Temp == 1)
            nodo->Ved = false;
}

GestioneMuri::Punto3 PosizioneDeformata(const Cnodo& nodo, float scala)
{
    return {nodo.X + nodo.Ux * scala, nodo.Y + nodo.Uy * scala, nodo.Z + nodo.Uz * scala};
}

}  // namespace cadgl
