/*
 * Builds the arrow of one nodal component as a list of cylinders and cones, without drawing it.
 * The sign of the value picks the side of the node and the colour from a table row, and the
 * magnitude times the scale gives one length that all distances and radii are multiples of. The
 * arrow lies beside the node and points at it, since its cones have their tips on the near side.
 */
#include "view3d/frecce.h"

#include "model/nodi.h"
#include "model/vista.h"

#include <array>
#include <cmath>

namespace cadgl {

namespace {

enum class Lato { MenoX, PiuX, MenoY, PiuY, MenoZ, PiuZ };

struct Rotazione {
    float angolo, x, y, z;
};

// Turns the local +Z axis onto the side's direction, away from the node. It has to agree with
// Verso: the rotation aims each piece and Verso places its anchor along the same line.
constexpr Rotazione RotazioneDi(Lato lato)
{
    switch (lato) {
    case Lato::MenoX: return {-90, 0, 1, 0};
    case Lato::PiuX: return {90, 0, 1, 0};
    case Lato::MenoY: return {90, 1, 0, 0};
    case Lato::PiuY: return {-90, 1, 0, 0};
    case Lato::MenoZ: return {180, 1, 0, 0};
    case Lato::PiuZ: return {0, 0, 0, 1};
    }
    return {0, 0, 0, 1};
}

// The unit step away from the node on the side.
std::array<float, 3> Verso(Lato lato)
{
    switch (lato) {
    case Lato::MenoX: return {-1, 0, 0};
    case Lato::PiuX: return {1, 0, 0};
    case Lato::MenoY: return {0, -1, 0};
    case Lato::PiuY: return {0, 1, 0};
    case Lato::MenoZ: return {0, 0, -1};
    case Lato::PiuZ: return {0, 0, 1};
    }
    return {0, 0, 0};
}

struct Regola {
    Lato negativo, positivo;  // the side for a value below and above 0
    bool positivoRosso;       // only Uz: red above 0
    std::array<uint8_t, 3> alpha;
};

constexpr std::array<Regola, 6> Regole{{
    {Lato::MenoX, Lato::PiuX, false, {255, 150, 0}},
    {Lato::MenoY, Lato::PiuY, false, {255, 150, 0}},
    {Lato::PiuZ, Lato::MenoZ, true, {255, 255, 0}},
    {Lato::MenoX, Lato::PiuX, false, {150, 255, 150}},
    {Lato::MenoY, Lato::PiuY, false, {255, 150, 255}},
    {Lato::MenoZ, Lato::PiuZ, false, {255, 150, 255}},
}};

float Valore(int16_t componente, const Cnodo& n)
{
    switch (componente) {
    case 1: return n.Ux;
    case 2: return n.Uy;
    case 3: return n.Uz;
    case 4: return n.Rx;
    case 5: return n.Ry;
    // A node without an Rz counts as 0 and so gets no arrow.
    case 6: return n.Rz.value_or(0.0f);
    default: return 0;
    }
}

}  // namespace

float ScalaFrecce(Cvista& vista)
{
    // Written as a negation so that a NaN is replaced too.
    if (!(vista.ScForze > 0))
        vista.ScForze = 0.1f;
    return vista.ScForze;
}

std::vector<PezzoFreccia> PezziFreccia(int16_t componente, const Cnodo& nodo, float scala)
{
    const float v = Valore(componente, nodo);
    if (componente < 1 || componente > 6 || v == 0)
        return {};
    const Regola& regola = Regole[componente - 1];
    const bool positivo = v > 0;
    const Lato lato = positivo ? regola.positivo : regola.negativo;
    // Ux = 5 differs from its false flag and is blue, Ux = -5 is red; Uz = 5 matches its true flag
    // and is red, on the -Z side.
    const bool rosso = positivo == regola.positivoRosso;
    // Ux = -20 at scale 0.1 gives a = 2: a shaft of radius 0.6 from 2 to 8 on the -X side, and a
    // head from the node to 2, widening to radius 1.
    const float a = std::fabs(v) * scala;
    const Rotazione r = RotazioneDi(lato);
    const auto verso = Verso(lato);
    // (distance of the anchor from the node, base radius, top radius, height), in units of a
    const std::vector<std::array<float, 4>> forme = componente <= 3
        ? std::vector<std::array<float, 4>>{{1, 0.3f, 0.3f, 3}, {0, 0, 0.5f, 1}}
        : std::vector<std::array<float, 4>>{{0, 0, 0.2f, 1}, {1, 0, 0.2f, 1}, {2, 0, 0.2f, 1}};
    std::vector<PezzoFreccia> pezzi;
    for (std::size_t i = 0; i < forme.size(); ++i) {
        const auto& f = forme[i];
        PezzoFreccia p{};
        p.ancora[0] = nodo.X + verso[0] * f[0] * a;
        p.ancora[1] = nodo.Y + verso[1] * f[0] * a;
        p.ancora[2] = nodo.Z + verso[2] * f[0] * a;
        p.angolo = r.angolo;
        p.asse[0] = r.x;
        p.asse[1] = r.y;
        p.asse[2] = r.z;
        p.colore = rosso ? ColoreRGBA{255, 0, 0, regola.alpha[i]} : ColoreRGBA{0, 0, 255, regola.alpha[i]};
        p.raggioBase = f[1] * a;
        p.raggioCima = f[2] * a;
        p.altezza = f[3] * a;
        // A new quadric points out; after each piece it points in, but the head of the red Uz.
        p.normaliInterne = i > 0 && !(componente == 3 && positivo && i == 1);
        pezzi.push_back(p);
    }
    return pezzi;
}

}  // namespace cadgl
