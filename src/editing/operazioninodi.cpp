/*
 * Edits the node list for the node dialogs. Moves and rotations rewrite the selected nodes in
 * place through Colloca, while copies and generated points go through TrovaOAggiungiNodo, which
 * adds a node only where none coincides. Both paths round a coordinate with Memorizzata before
 * using it, so coincidence is tested on the very values that would be stored.
 */
#include "editing/operazioninodi.h"

#include "model/coincidenze.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"

#include <cmath>

namespace editing {

namespace {

Cnodi& Nodi() { return globals::Required(globals::NodiEdificio); }

// A coordinate as a placed node keeps it: its Single, as the node file gives it back.
float Memorizzata(double coordinata) { return textio::SingleAsWritten(static_cast<float>(coordinata)); }

// A generated node: visible, not selected, no tag, its new key; skipped when it coincides.
void AggiungiSeLibero(double x, double y, double z) { TrovaOAggiungiNodo(x, y, z, ""); }

// Calls copia(node) for each selected node of the list as it stood before the call, passed by
// value: the nodes copia adds are not visited.
template <class Copia>
void PerOgniNodoDaCopiare(Copia&& copia)
{
    const int32_t esistenti = Nodi().Count();
    for (int32_t p = 1; p <= esistenti; ++p) {
        const Cnodo sorgente = *Nodi().Item(p);
        if (sorgente.Sel)
            copia(sorgente);
    }
}

// A coordinate moved k times by the step, in double precision.
double Spostata(float coordinata, double passo, int k) { return k * passo + coordinata; }

float DistanzaNelloSpazio(const Cnodo& a, const Cnodo& b)
{
    // Each difference is formed in double precision, so the distance is rounded to Single only
    // once, at the end.
    const double dx = static_cast<double>(b.X) - a.X;
    const double dy = static_cast<double>(b.Y) - a.Y;
    const double dz = static_cast<double>(b.Z) - a.Z;
    return static_cast<float>(std::sqrt(dy * dy + dx * dx + dz * dz));
}

}  // namespace

int32_t PosizioneNodo(const std::string& chiave)
{
    const Cnodi& nodi = Nodi();
    for (int32_t i = 1; i <= nodi.Count(); ++i)
        if (nodi.Item(i)->IDCHIAVE == chiave)
            return i;
    return 0;
}

void RimuoviNodiAusiliari()
{
    Cnodi& nodi = Nodi();
    // Counting down, a removal can only renumber positions already visited; counting up would skip
    // the node that slides into the freed place.
    for (int32_t i = nodi.Count(); i >= 1; --i)
        if (nodi.Item(i)->Temp == 1)
            nodi.Remove(i);
}

void Colloca(Cnodo& nodo, double x, double y)
{
    nodo.X = Memorizzata(x);
    nodo.Y = Memorizzata(y);
}

NodoNelPunto TrovaOAggiungiNodo(double x, double y, double z, const std::string& tag)
{
    const float fx = Memorizzata(x), fy = Memorizzata(y), fz = Memorizzata(z);
    if (const int32_t presente = cad::CercaNodoCoincidente(fx, fy, fz); presente > 0)
        return {presente, false};
    Nodi().Add(fx, fy, fz, true, false, tag, 0);
    // Add appends, so the new node's position is the count after the call.
    return {Nodi().Count(), true};
}

bool InserisciNodo(float x, float y)
{
    // The helper nodes go first, or one standing at this point would be found as coincident and
    // block the insertion. They stay removed even when the insertion is then refused.
    RimuoviNodiAusiliari();
    if (TrovaOAggiungiNodo(x, y, 0, "1").aggiunto)
        return true;
    platform::ShowMessage("Nodo coincidente!", platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input");
    return false;
}

bool PassoAmmesso(float Cnodo::*asse, double passo, int16_t volte)
{
    if (!CoordinataAmmessa(passo))
        return false;
    // Testing the last place is enough, because the nearer copies lie between it and the node.
    // With a coordinate of 100, a step of -50 and 3 copies, the value tested is -50.
    for (const auto& nodo : Nodi())
        if (nodo->Sel && !CoordinataAmmessa(Spostata((*nodo).*asse, passo, volte)))
            return false;
    return true;
}

void SpostaNodi(double dx, double dy)
{
    for (const auto& nodo : Nodi())
        if (nodo->Sel)
            Colloca(*nodo, Spostata(nodo->X, dx, 1), Spostata(nodo->Y, dy, 1));
}

void CopiaNodi(int16_t n, double dx, double dy)
{
    PerOgniNodoDaCopiare([&](const Cnodo& sorgente) {
        // Every copy starts from the source, not from the copy before it, so rounding does not add
        // up: X 100 with dx 50 and n 3 gives 150, 200 and 250.
        for (int k = 1; k <= n; ++k)
            AggiungiSeLibero(Spostata(sorgente.X, dx, k), Spostata(sorgente.Y, dy, k), 0);
    });
}

std::optional<PuntoPiano> RuotaPunto(float x, float y, double xr, double yr, double gradi)
{
    const auto r = static_cast<float>(std::sqrt((x - xr) * (x - xr) + (y - yr) * (y - yr)));
    // A point on the axis has no direction, and the divisions below would be by zero.
    if (r == 0)
        return std::nullopt;
    // c and s are the cosine and sine of the point's present angle; the addition formulas below
    // turn them by u. For (10, 0) about the origin by 90 degrees, c is 1 and s is 0, which gives
    // about (0, 10).
    const auto c = static_cast<float>((x - xr) / r);
    const double s = (y - yr) / r;
    const double u = gradi * 3.141592654 / 180;
    const double seno = c * std::sin(u) + s * std::cos(u);
    const auto coseno = static_cast<float>(c * std::cos(u) - s * std::sin(u));
    return PuntoPiano{static_cast<float>(xr + r * coseno), static_cast<float>(yr + r * seno)};
}

void RuotaNodi(double gradi, double xr, double yr)
{
    for (const auto& nodo : Nodi())
        if (nodo->Sel)
            if (const auto punto = RuotaPunto(nodo->X, nodo->Y, xr, yr, gradi))
                Colloca(*nodo, punto->x, punto->y);
}

void CopieRuotate(int16_t n, double gradi, double xr, double yr)
{
    PerOgniNodoDaCopiare([&](const Cnodo& sorgente) {
        // The angle grows with k and is applied to the source each time: three copies at 30
        // degrees stand at 30, 60 and 90.
        for (int k = 1; k <= n; ++k)
            if (const auto punto = RuotaPunto(sorgente.X, sorgente.Y, xr, yr, gradi * k))
                AggiungiSeLibero(punto->x, punto->y, sorgente.Z);
    });
}

bool StessaPosizione(const Cnodo& a, const Cnodo& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

void GeneraNodiTra(const Cnodo& a, const Cnodo& b, double v, int16_t n)
{
    // The spacing comes from v itself and the number of points from n. From 0 to 350 with v 2.5
    // and n 2, the step is 350 / 3.5 = 100 and the points fall at 100 and 200.
    const auto tra = [v](float da, float verso, int i) {
        return static_cast<float>((static_cast<double>(verso) - da) / (v + 1) * i + da);
    };
    for (int i = 1; i <= n; ++i)
        AggiungiSeLibero(tra(a.X, b.X, i), tra(a.Y, b.Y, i), tra(a.Z, b.Z, i));
}

void GeneraNodoADistanza(const Cnodo& a, const Cnodo& b, double d)
{
    const float l = DistanzaNelloSpazio(a, b);
    // u is one component of the unit vector from A to B, hence the need for two distinct places.
    // Nothing limits d to the length: with A at 0, B at 200 and d 300, the node lands at 300,
    // beyond B.
    const auto lungo = [l, d](float da, float verso) {
        const auto u = static_cast<float>((static_cast<double>(verso) - da) / l);
        return static_cast<float>(da + u * d);
    };
    AggiungiSeLibero(lungo(a.X, b.X), lungo(a.Y, b.Y), lungo(a.Z, b.Z));
}

float DistanzaInPianta(const Cnodo& a, const Cnodo& b)
{
    const double dx = static_cast<double>(b.X) - a.X;
    const double dy = static_cast<double>(b.Y) - a.Y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::vector<CoppiaVicina> NodiVicini(int16_t raggio)
{
    std::vector<const Cnodo*> disegnati;
    for (const auto& nodo : Nodi())
        if (nodo->Temp != 1)
            disegnati.push_back(nodo.get());
    std::vector<CoppiaVicina> vicini;
    // Starting j at i + 1 pairs a node only with later ones: three nodes give 1-2, 1-3 and 2-3,
    // with no reversed pair and no node paired with itself.
    for (std::size_t i = 0; i < disegnati.size(); ++i)
        for (std::size_t j = i + 1; j < disegnati.size(); ++j) {
            const float d = DistanzaNelloSpazio(*disegnati[i], *disegnati[j]);
            if (d < static_cast<float>(raggio))
                vicini.push_back({disegnati[i]->IDCHIAVE, disegnati[j]->IDCHIAVE, d});
        }
    return vicini;
}

}  // namespace editing
