/*
 * Computes the points and lines that walls are drawn with. Direzione turns an axis into an angle
 * with its sine and cosine; ADestra and ASinistra use these to step sideways from a point, and
 * Contorno and Quotatura join such points into lines and text appended to the caller's vector.
 * Sums are made in double and narrowed to float once, in Punto.
 */
#include "plans/tracciamuro.h"

#include "view3d/angoli.h"

#include <cmath>

namespace plans {

namespace {

constexpr double PiGreco = 3.141592654;

PuntoPiano Punto(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

PuntoPiano Spostato(PuntoPiano p, int16_t dX, int16_t dY) { return Punto(double(p.X) + dX, double(p.Y) + dY); }

PuntoPiano Medio(PuntoPiano a, PuntoPiano b) { return Punto((double(a.X) + b.X) / 2, (double(a.Y) + b.Y) / 2); }

DirezioneMuro Direzione(PuntoPiano da, PuntoPiano a)
{
    const float dx = a.X - da.X;
    const float dy = a.Y - da.Y;
    DirezioneMuro direzione;
    direzione.Theta = static_cast<float>(cadgl::AngoloVettore(dx, dy));
    direzione.s = std::sin(direzione.Theta * PiGreco / 180);
    direzione.c = std::cos(direzione.Theta * PiGreco / 180);
    return direzione;
}

PuntoPiano ADestra(PuntoPiano p, double d, const DirezioneMuro& direzione)
{
    // (s, -c) is the unit vector to the right: along +X, s = 0 and c = 1, so distance 10 from (0,
    // 0) gives (0, -10).
    return Punto(p.X + d * direzione.s, p.Y - d * direzione.c);
}

PuntoPiano ASinistra(PuntoPiano p, double d, const DirezioneMuro& direzione)
{
    return Punto(p.X - d * direzione.s, p.Y + d * direzione.c);
}

void Contorno(std::vector<EntitaDxf>& entita, PuntoPiano p, PuntoPiano q, float h,
              const DirezioneMuro& direzione, const char* layer)
{
    // For p (0, 0), q (100, 0) and h 15 the corners are (0, -15), (100, -15), (100, 15) and (0,
    // 15).
    const PuntoPiano a = ADestra(p, h, direzione);
    const PuntoPiano b = ADestra(q, h, direzione);
    const PuntoPiano c = ASinistra(q, h, direzione);
    const PuntoPiano d = ASinistra(p, h, direzione);
    for (const auto& [da, verso] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
        entita.push_back(LineaDxf{da, verso, layer});
}

void Quotatura(std::vector<EntitaDxf>& entita, PuntoPiano u, PuntoPiano v, const std::string& testo, int t,
               const DirezioneMuro& direzione)
{
    // With t = 15 and a wall from (0, 0) to (100, 0), the line lies at Y = -30, the text at (50,
    // -30), and the ticks run from -35 to -25.
    const PuntoPiano p1 = ADestra(u, 2 * t, direzione);
    const PuntoPiano p2 = ADestra(v, 2 * t, direzione);
    entita.push_back(TestoDxf{testo, AltezzaTestoPannello, Medio(p1, p2), direzione.Theta, LayerTesto});
    entita.push_back(LineaDxf{p1, p2, LayerTesto});
    for (const PuntoPiano estremo : {u, v})
        entita.push_back(LineaDxf{ADestra(estremo, 2 * t + 5, direzione), ADestra(estremo, 2 * t - 5, direzione),
                                  LayerTesto});
}

}  // namespace plans
