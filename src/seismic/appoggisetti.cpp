#include "seismic/appoggisetti.h"

#include "model/pannelli.h"
#include "model/quote.h"
#include "model/setti.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace Analisi {
namespace {

using Linea = std::pair<double, double>;

double Scalare(const Punto& da, const Punto& a, double ux, double uy)
{
    return (static_cast<double>(a.X) - da.X) * ux + (static_cast<double>(a.Y) - da.Y) * uy;
}

// Length over which the upper wall A-B stands on the lower wall P-Q, measured along P-Q.
double Sovrapposizione(const SettoSuLinea& j, const SettoSuLinea& jj)
{
    const double dx = static_cast<double>(j.Q.X) - j.P.X, dy = static_cast<double>(j.Q.Y) - j.P.Y;
    const double L = std::hypot(dx, dy);
    if (L == 0)
        return 0;
    const double a = Scalare(j.P, jj.P, dx / L, dy / L), b = Scalare(j.P, jj.Q, dx / L, dy / L);
    return std::max(0.0, std::min(L, std::max(a, b)) - std::max(0.0, std::min(a, b)));
}

// A wall as a stretch of the line: positions of its ends from the panel's start node.
struct Tratto {
    double da, a;
    double Centro() const { return (da + a) / 2; }
};

Tratto SuLinea(const SettoSuLinea& setto, const SettoSuLinea& linea)
{
    const Punto& O = linea.inizioLinea;
    const double dx = static_cast<double>(linea.fineLinea.X) - O.X;
    const double dy = static_cast<double>(linea.fineLinea.Y) - O.Y;
    const double L = std::hypot(dx, dy);
    const double p = L == 0 ? 0 : Scalare(O, setto.P, dx / L, dy / L);
    const double q = L == 0 ? 0 : Scalare(O, setto.Q, dx / L, dy / L);
    return {std::min(p, q), std::max(p, q)};
}

// Over an opening: the nearest lower wall on each side of the upper wall along the line, the
// first in list order where two are as near.
std::vector<Appoggio> AiLati(std::span<const SettoSuLinea> sotto, const std::vector<std::size_t>& linea,
                             const SettoSuLinea& jj)
{
    const Tratto sopra = SuLinea(jj, jj);
    std::optional<std::size_t> prima, dopo;
    double distanzaPrima = std::numeric_limits<double>::infinity(), distanzaDopo = distanzaPrima;
    for (const std::size_t j : linea) {
        const Tratto t = SuLinea(sotto[j], jj);
        if (t.Centro() < sopra.Centro()) {
            if (!prima || sopra.da - t.a < distanzaPrima)
                prima = j, distanzaPrima = sopra.da - t.a;
        } else if (!dopo || t.da - sopra.a < distanzaDopo) {
            dopo = j, distanzaDopo = t.da - sopra.a;
        }
    }
    if (prima && dopo)
        return {{*prima, 0.5}, {*dopo, 0.5}};
    if (prima || dopo)
        return {{prima ? *prima : *dopo, 1.0}};
    return {};
}

std::vector<Appoggio> Appoggia(std::span<const SettoSuLinea> sotto, const std::vector<std::size_t>& linea,
                               const SettoSuLinea& jj)
{
    std::vector<Appoggio> appoggi;
    double totale = 0;
    for (const std::size_t j : linea) {
        const double ov = Sovrapposizione(sotto[j], jj);
        if (ov > 0) {
            appoggi.push_back({j, ov});
            totale += ov;
        }
    }
    if (appoggi.empty())
        return AiLati(sotto, linea, jj);
    for (Appoggio& a : appoggi)
        a.parte /= totale;
    return appoggi;
}

}  // namespace

std::vector<SettoSuLinea> SettiSuLinea(const Cquota& quota)
{
    std::vector<SettoSuLinea> setti;
    for (const auto& setto : *quota.Setto) {
        SettoSuLinea s;
        s.P = PosizioneNodo(setto->ini);
        s.Q = PosizioneNodo(setto->fin);
        if (setto->Muro >= 1 && setto->Muro <= quota.Muro->Count()) {
            const Cpannello& pannello = *quota.Muro->Item(setto->Muro);
            s.ini = Valore(pannello.ini);
            s.fin = Valore(pannello.fin);
            s.inizioLinea = PosizioneNodo(pannello.ini);
            s.fineLinea = PosizioneNodo(pannello.fin);
        } else {
            s.ini = s.fin = std::numeric_limits<double>::quiet_NaN();
        }
        setti.push_back(s);
    }
    return setti;
}

Appoggi AppoggiSetti(std::span<const SettoSuLinea> sotto, std::span<const SettoSuLinea> sopra)
{
    // Keys compare as == does: 0 and -0 are one line; a wall on no panel (NaN) is on none.
    std::map<Linea, std::vector<std::size_t>> linee;
    for (std::size_t j = 0; j < sotto.size(); ++j)
        if (!std::isnan(sotto[j].ini) && !std::isnan(sotto[j].fin))
            linee[{sotto[j].ini, sotto[j].fin}].push_back(j);
    Appoggi appoggi;
    for (const SettoSuLinea& jj : sopra) {
        const auto linea = std::isnan(jj.ini) || std::isnan(jj.fin) ? linee.end() : linee.find({jj.ini, jj.fin});
        appoggi.push_back(linea == linee.end() ? std::vector<Appoggio>{} : Appoggia(sotto, linea->second, jj));
    }
    return appoggi;
}

std::vector<double> TagliPortati(const Appoggi& appoggi, std::span<const float> forze,
                                 std::span<const float> tagliSopra)
{
    std::vector<double> tagli(forze.begin(), forze.end());
    for (std::size_t jj = 0; jj < appoggi.size(); ++jj)
        for (const Appoggio& a : appoggi[jj])
            tagli[a.setto] += a.parte * tagliSopra[jj];
    return tagli;
}

}  // namespace Analisi
