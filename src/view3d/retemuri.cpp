/*
 * Turns the visible walls into vertex arrays in two steps. DescriviScena reads the model and the
 * view settings into a plain ScenaMuri, and Tessella builds the arrays from that description.
 * Filled quads are appended wall by wall, while outline edges first pass through one Contorni
 * shared by the whole scene, which merges coinciding edges and stacks their colours. The merged
 * segments then go through UnisciAllineati as vertex pairs.
 */
#include "view3d/retemuri.h"

#include "model/quote.h"
#include "view3d/strati.h"
#include "view3d/trattiallineati.h"

#include <functional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace GestioneMuri {

namespace {

Punto3 Meno(const Punto3& a, const Punto3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Twice the area of a plane quad: the cross product of its diagonals. Equal vertices give
// exactly 0.
bool HaArea(const QuadMuro& q)
{
    // If v0 = v1 and v2 = v3, both diagonals are the same vector and every component of the cross
    // product cancels.
    const Punto3 d1 = Meno(q.vertici[2], q.vertici[0]);
    const Punto3 d2 = Meno(q.vertici[3], q.vertici[1]);
    return d1.y * d2.z - d1.z * d2.y != 0 || d1.z * d2.x - d1.x * d2.z != 0 || d1.x * d2.y - d1.y * d2.x != 0;
}

template <std::size_t N>
void AggiungiFacce(const std::array<QuadMuro, N>& quads, std::vector<VerticeFaccia>& facce)
{
    for (const QuadMuro& q : quads) {
        if (!HaArea(q))
            continue;
        for (const Punto3& v : q.vertici)
            facce.push_back({v.x, v.y, v.z, q.normale.x, q.normale.y, q.normale.z, q.colore.r, q.colore.g,
                             q.colore.b, q.colore.a});
    }
}

// The outline segments, each drawn once: a segment that several quads share (an edge of two
// faces, the bottom edge of a wall and the top edge of the one below) takes the colour and
// alpha that blending it over and over gives, so the picture stays the same.
class Contorni {
public:
    template <std::size_t N>
    void Aggiungi(const std::array<QuadMuro, N>& quads)
    {
        for (const QuadMuro& q : quads)
            for (std::size_t k = 0; k < 4; ++k)
                Segmento(q.vertici[k], q.vertici[(k + 1) % 4], q.colore);
    }

    std::vector<VerticeLinea> Vertici() const
    {
        std::vector<VerticeLinea> v;
        v.reserve(segmenti_.size() * 2);
        for (const Tratto& t : segmenti_) {
            const cadgl::ColoreRGBA c = t.strati.Colore();
            v.push_back({t.a.x, t.a.y, t.a.z, c.r, c.g, c.b, c.a});
            v.push_back({t.b.x, t.b.y, t.b.z, c.r, c.g, c.b, c.a});
        }
        return v;
    }

private:
    struct Tratto {
        Punto3 a, b;
        StratiColore strati;
    };

    struct Chiave {
        Punto3 a, b;
        bool operator==(const Chiave&) const = default;
    };

    // Equal keys must hash alike: 0.0f and -0.0f compare equal, and std::hash gives them the same
    // value, so an edge at either zero finds the same entry.
    struct Hash {
        std::size_t operator()(const Chiave& k) const
        {
            std::size_t h = 0;
            for (float f : {k.a.x, k.a.y, k.a.z, k.b.x, k.b.y, k.b.z})
                h = h * 1000003u ^ std::hash<float>{}(f);
            return h;
        }
    };

    void Segmento(Punto3 a, Punto3 b, const cadgl::ColoreRGBA& colore)
    {
        if (a == b)
            return;
        // Neighbouring quads can walk a common edge in opposite directions. Putting the smaller
        // end first, by x, then y, then z, gives both the same key: (5,0,0)-(2,0,0) is stored as
        // (2,0,0)-(5,0,0).
        if (std::tie(b.x, b.y, b.z) < std::tie(a.x, a.y, a.z))
            std::swap(a, b);
        // The size before the insertion is the index the new segment will get, so the push_back
        // below must follow at once; otherwise the map would point to the wrong segment.
        const auto [posto, nuovo] = indice_.try_emplace(Chiave{a, b}, segmenti_.size());
        if (nuovo)
            segmenti_.push_back({a, b, {}});
        // Runs for new and known segments alike: the first quad lays the first layer, and each
        // further one adds its own on top, in the order the quads arrive.
        segmenti_[posto->second].strati.Sopra(colore);
    }

    // The vector fixes the output order, first seen first; the map only finds positions in it.
    // Indices stay valid when the vector grows, where pointers would not.
    std::vector<Tratto> segmenti_;
    std::unordered_map<Chiave, std::size_t, Hash> indice_;
};

}  // namespace

ScenaMuri DescriviScena(const CQuote& quote, const Cnodi& nodi, bool solido, bool risultati,
                        globals::ModoStrumento tipoOperazione)
{
    ScenaMuri scena;
    scena.risultati = risultati;
    scena.alpha = risultati ? uint8_t{255} : AlphaMuri(tipoOperazione);
    for (const MuroPannello& muro : MuriVisibili(quote, nodi, solido)) {
        MuroDisegnato disegnato{muro.telaio, risultati ? muro.pannello->Col : ColoreMuro(muro), std::nullopt};
        if (!risultati && muro.primoPiano)
            disegnato.striscia = StrisciaMagrone(muro, solido);
        scena.muri.push_back(disegnato);
    }
    return scena;
}

RetiMuri Tessella(const ScenaMuri& scena)
{
    RetiMuri reti;
    const uint8_t a = scena.alpha;
    for (const MuroDisegnato& muro : scena.muri) {
        if (scena.risultati) {
            AggiungiFacce(QuadMuroPiano(muro.telaio, muro.colore, a), reti.facce);
        } else {
            AggiungiFacce(QuadMuroSolido(muro.telaio, muro.colore, a), reti.facce);
            if (muro.striscia)
                AggiungiFacce(QuadMuroSolido(*muro.striscia, cadgl::ColoreVerde, a), reti.facce);
        }
    }
    // Outlines need a second pass over all the walls with a single collector: one per wall would
    // miss the edges that two walls have in common.
    Contorni contorni;
    for (const MuroDisegnato& muro : scena.muri) {
        if (scena.risultati)
            contorni.Aggiungi(QuadMuroPiano(muro.telaio, cadgl::ColoreNero, a));
        else
            contorni.Aggiungi(QuadMuroSolido(muro.telaio, cadgl::ColoreNero, a));
    }
    reti.contorni = UnisciAllineati(contorni.Vertici());
    return reti;
}

}  // namespace GestioneMuri
