#include "view3d/geometriamuro.h"

#include "view3d/angoli.h"

#include <cmath>
#include <numbers>

namespace GestioneMuri {

namespace {

// Local coordinates of a wall: a across it (positive to the right looking from I' to J'),
// b along it from I', z the world height. The named values below are the only ones a vertex
// takes.
enum class A { Meno, Piu, Zero };       // -h, +h, 0
enum class B { Inizio, E1, E2, Fine };  // 0, start and end of the opening, L
enum class Z { Base, Cima, Davanzale, Architrave };

struct VerticeLocale {
    A a;
    B b;
    Z z;
};

struct QuadLocale {
    float na, nb, nz;  // normal in the local frame
    bool rosso;        // block below or above the opening
    std::array<VerticeLocale, 4> v;
};

constexpr A m = A::Meno, p = A::Piu, o = A::Zero;
constexpr B b0 = B::Inizio, e1 = B::E1, e2 = B::E2, bL = B::Fine;
constexpr Z zB = Z::Base, zT = Z::Cima, zs = Z::Davanzale, zl = Z::Architrave;

constexpr std::array<QuadLocale, 20> QuadSolido{{
    // block A
    {0, 0, -1, false, {{{m, b0, zB}, {p, b0, zB}, {p, e1, zB}, {m, e1, zB}}}},
    {1, 0, 0, false, {{{p, b0, zB}, {p, b0, zT}, {p, e1, zT}, {p, e1, zB}}}},
    {0, 1, 0, false, {{{p, e1, zB}, {p, e1, zT}, {m, e1, zT}, {m, e1, zB}}}},
    {-1, 0, 0, false, {{{m, e1, zB}, {m, e1, zT}, {m, b0, zT}, {m, b0, zB}}}},
    {0, -1, 0, false, {{{p, b0, zB}, {p, b0, zT}, {m, b0, zT}, {m, b0, zB}}}},
    {0, 0, 1, false, {{{p, b0, zT}, {p, e1, zT}, {m, e1, zT}, {m, b0, zT}}}},
    // block B, below the opening
    {0, 0, -1, true, {{{m, e1, zB}, {p, e1, zB}, {p, e2, zB}, {m, e2, zB}}}},
    {1, 0, 0, true, {{{p, e1, zB}, {p, e1, zs}, {p, e2, zs}, {p, e2, zB}}}},
    {0, 0, 1, true, {{{m, e1, zs}, {p, e1, zs}, {p, e2, zs}, {m, e2, zs}}}},
    {-1, 0, 0, true, {{{m, e1, zB}, {m, e1, zs}, {m, e2, zs}, {m, e2, zB}}}},
    // block C, above the opening
    {0, 0, -1, true, {{{m, e1, zl}, {p, e1, zl}, {p, e2, zl}, {m, e2, zl}}}},
    {1, 0, 0, true, {{{p, e1, zl}, {p, e1, zT}, {p, e2, zT}, {p, e2, zl}}}},
    {0, 0, 1, true, {{{m, e1, zT}, {p, e1, zT}, {p, e2, zT}, {m, e2, zT}}}},
    {-1, 0, 0, true, {{{m, e1, zl}, {m, e1, zT}, {m, e2, zT}, {m, e2, zl}}}},
    // block D
    {0, 0, -1, false, {{{m, e2, zB}, {p, e2, zB}, {p, bL, zB}, {m, bL, zB}}}},
    {1, 0, 0, false, {{{p, e2, zB}, {p, e2, zT}, {p, bL, zT}, {p, bL, zB}}}},
    {0, 1, 0, false, {{{p, bL, zB}, {p, bL, zT}, {m, bL, zT}, {m, bL, zB}}}},
    {-1, 0, 0, false, {{{m, bL, zB}, {m, bL, zT}, {m, e2, zT}, {m, e2, zB}}}},
    {0, -1, 0, false, {{{p, e2, zB}, {p, e2, zT}, {m, e2, zT}, {m, e2, zB}}}},
    {0, 0, 1, false, {{{p, e2, zT}, {p, bL, zT}, {m, bL, zT}, {m, e2, zT}}}},
}};

constexpr std::array<QuadLocale, 4> QuadPiano{{
    {1, 0, 0, false, {{{o, e1, zB}, {o, e1, zT}, {o, b0, zT}, {o, b0, zB}}}},
    {1, 0, 0, false, {{{o, e1, zB}, {o, e1, zs}, {o, e2, zs}, {o, e2, zB}}}},
    {1, 0, 0, false, {{{o, e1, zl}, {o, e1, zT}, {o, e2, zT}, {o, e2, zl}}}},
    {1, 0, 0, false, {{{o, bL, zB}, {o, bL, zT}, {o, e2, zT}, {o, e2, zB}}}},
}};

// The wall's frame in the world: a local point (a, b, z) lies at
// (xi + a sin t + b cos t, yi - a cos t + b sin t, z), t the plan direction of I'J'.
class Posa {
public:
    explicit Posa(const TelaioMuro& muro) : muro_(muro)
    {
        const double dx = double(muro.xj) - double(muro.xi);
        const double dy = double(muro.yj) - double(muro.yi);
        const double t = cadgl::AngoloVettore(dx, dy) * std::numbers::pi / 180.0;
        seno_ = std::sin(t);
        coseno_ = std::cos(t);
        const float h = muro.spessore / 2.0f;
        a_ = {-h, h, 0.0f};
        b_ = {0.0f, float(muro.bL), float(muro.bL) + float(muro.bB), static_cast<float>(std::sqrt(dx * dx + dy * dy))};
        z_ = {muro.zB, muro.zT, muro.zB + muro.bHv, muro.zB + muro.bHv + muro.bH};
    }

    Punto3 Vertice(const VerticeLocale& v) const
    {
        const double a = a_[static_cast<int>(v.a)];
        const double b = b_[static_cast<int>(v.b)];
        return {static_cast<float>(muro_.xi + a * seno_ + b * coseno_),
                static_cast<float>(muro_.yi - a * coseno_ + b * seno_), z_[static_cast<int>(v.z)]};
    }

    Punto3 Normale(const QuadLocale& q) const
    {
        return {static_cast<float>(q.na * seno_ + q.nb * coseno_), static_cast<float>(-q.na * coseno_ + q.nb * seno_),
                q.nz};
    }

private:
    const TelaioMuro& muro_;
    double seno_ = 0, coseno_ = 1;
    std::array<float, 3> a_{};
    std::array<float, 4> b_{};
    std::array<float, 4> z_{};
};

template <std::size_t N>
std::array<QuadMuro, N> InMondo(const std::array<QuadLocale, N>& locali, const TelaioMuro& muro, int32_t colore,
                                uint8_t alpha)
{
    const Posa posa(muro);
    const cadgl::ColoreRGBA proprio = cadgl::ColoreDaNumero(colore, alpha);
    const cadgl::ColoreRGBA rosso = cadgl::ColoreDaNumero(cadgl::ColoreRosso, alpha);
    std::array<QuadMuro, N> quad{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < 4; ++k)
            quad[i].vertici[k] = posa.Vertice(locali[i].v[k]);
        quad[i].normale = posa.Normale(locali[i]);
        quad[i].colore = locali[i].rosso ? rosso : proprio;
    }
    return quad;
}

}  // namespace

std::array<QuadMuro, 20> QuadMuroSolido(const TelaioMuro& muro, int32_t colore, uint8_t alpha)
{
    return InMondo(QuadSolido, muro, colore, alpha);
}

std::array<QuadMuro, 4> QuadMuroPiano(const TelaioMuro& muro, int32_t colore, uint8_t alpha)
{
    return InMondo(QuadPiano, muro, colore, alpha);
}

}  // namespace GestioneMuri
