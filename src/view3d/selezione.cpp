/*
 * Changes the Sel and Ved flags of the global model's nodes and panels in bulk. The selection
 * functions only touch Sel and the visibility functions only Ved, so hiding an element does not
 * deselect it. Nodes are visited directly, panels storey by storey through PerOgniPannello. The
 * global model must be present, as each access goes through globals::Required.
 */
#include "view3d/selezione.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "view3d/angoli.h"

#include <cmath>

namespace {

Cnodi& Nodi() { return globals::Required(globals::NodiEdificio); }

template <class F>
void PerOgniPannello(F&& f)
{
    for (const auto& piano : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *piano->Muro)
            f(*pannello);
}

// Visible when the key names a visible node; a missing node counts as hidden.
bool NodoVisibile(const Cnodi& nodi, const std::string& chiave)
{
    // ContainsKey comes first so that Item is asked only for keys that exist.
    return nodi.ContainsKey(chiave) && nodi.Item(chiave)->Ved;
}

}  // namespace

namespace cadgl {

void DeselezionaNodi()
{
    for (const auto& nodo : Nodi())
        nodo->Sel = false;
}

void DeselezionaPannelli()
{
    PerOgniPannello([](Cpannello& p) { p.Sel = false; });
}

void AnnullaSelezione()
{
    DeselezionaNodi();
    DeselezionaPannelli();
}

void SelezionaNodiVisibili()
{
    for (const auto& nodo : Nodi())
        if (nodo->Ved)
            nodo->Sel = true;
}

void SelezionaPannelliVisibili()
{
    PerOgniPannello([](Cpannello& p) {
        if (p.Ved)
            p.Sel = true;
    });
}

bool BoxNodi::Contiene(float x, float y, float z) const
{
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax && zmin <= z && z <= zmax;
}

BoxNodi BoxDaiVertici(float x1, float y1, float z1, float x2, float y2, float z2)
{
    return {ValoreMinimo(x1, x2), ValoreMassimo(x1, x2), ValoreMinimo(y1, y2),
            ValoreMassimo(y1, y2), ValoreMinimo(z1, z2), ValoreMassimo(z1, z2)};
}

void SelezionaNodiContenuti(const BoxNodi& box)
{
    for (const auto& nodo : Nodi())
        if (box.Contiene(nodo->X, nodo->Y, nodo->Z))
            nodo->Sel = true;
}

void MostraNodiContenuti(const BoxNodi& box)
{
    // A plain assignment, not an AND with the old flag: a hidden node inside the box reappears.
    for (const auto& nodo : Nodi())
        nodo->Ved = box.Contiene(nodo->X, nodo->Y, nodo->Z);
}

// The coefficients a, b, c are the cross product of two sides of the triangle. For (0,0,0),
// (100,0,0), (0,100,0) they are 0, 0, 10000 with d = 0, so a node at Z = 3 lies at 30000 / 10000 =
// 3 cm.
void FiltraNodiSulPiano(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3)
{
    // Coefficients of a X + b Y + c Z + d = 0, single precision.
    const float a = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
    const float b = z1 * (x2 - x3) + z2 * (x3 - x1) + z3 * (x1 - x2);
    const float c = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    const float d = -(x1 * (y2 * z3 - y3 * z2) + x2 * (y3 * z1 - y1 * z3) + x3 * (y1 * z2 - y2 * z1));
    const float modulo = std::sqrt(a * a + b * b + c * c);
    // Must come before the division: with a zero normal the distances would be infinite or NaN,
    // fail the comparison and hide every node.
    if (modulo == 0)
        return;
    const float soglia = globals::DistanzaMinimaNodi;
    for (const auto& nodo : Nodi()) {
        const float distanza = std::fabs(a * nodo->X + b * nodo->Y + c * nodo->Z + d) / modulo;
        nodo->Ved = nodo->Ved && distanza < soglia;
    }
}

}  // namespace cadgl

namespace cad {

void MostraSoloNodi()
{
    for (const auto& nodo : Nodi())
        nodo->Ved = true;
    PerOgniPannello([](Cpannello& p) { p.Ved = false; });
}

void MostraTutto()
{
    for (const auto& nodo : Nodi())
        nodo->Ved = true;
    PerOgniPannello([](Cpannello& p) { p.Ved = true; });
}

void SezionePerPunto(const std::string& chiave)
{
    using Modo = globals::ModoStrumento;
    const Modo modo = globals::TipoOperazione;
    if (!globals::Sezione(modo))
        return;
    Cnodi& nodi = Nodi();
    if (!nodi.ContainsKey(chiave))
        return;
    const auto coordinata = [modo](const Cnodo& n) {
        // Picks the coordinate that is constant on the section plane; Y is what remains once XY
        // and YZ are ruled out.
        return modo == Modo::SezioneXY ? n.Z : modo == Modo::SezioneYZ ? n.X : n.Y;
    };
    // Copied before the loop, so every node is compared with the same value. The chosen node
    // matches itself, but stays hidden if it was hidden.
    const float piano = coordinata(*nodi.Item(chiave));
    for (const auto& nodo : nodi)
        nodo->Ved = nodo->Ved && coordinata(*nodo) == piano;
    if (modo == Modo::SezioneXY)
        return;
    // Must follow the node loop, since it reads the flags just updated there. A panel's previous
    // Ved plays no part.
    PerOgniPannello([&nodi](Cpannello& p) { p.Ved = NodoVisibile(nodi, p.ini) && NodoVisibile(nodi, p.fin); });
}

}  // namespace cad
