#include "seismic/appoggisetti.h"

#include "model/pannelli.h"
#include "model/quote.h"
#include "model/setti.h"
#include "seismic/versolinea.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace Analisi {
namespace {

using Linea = std::pair<double, double>;

// Positions along the direction from one point towards another, cm from the first; all 0 when
// the two points coincide.
class Asse {
public:
    Asse(const Punto& da, const Punto& verso) : O_(da)
    {
        const double dx = static_cast<double>(verso.X) - da.X, dy = static_cast<double>(verso.Y) - da.Y;
        L_ = std::hypot(dx, dy);
        if (L_ != 0)
            ux_ = dx / L_, uy_ = dy / L_;
    }
    double Lunghezza() const { return L_; }
    double Posizione(const Punto& p) const
    {
        return L_ == 0 ? 0 : (static_cast<double>(p.X) - O_.X) * ux_ + (static_cast<double>(p.Y) - O_.Y) * uy_;
    }

private:
    Punto O_;
    double L_ = 0, ux_ = 0, uy_ = 0;
};

// Length over which the upper wall stands on the lower one, measured along the lower wall.
double Sovrapposizione(const SettoSuLinea& sotto, const SettoSuLinea& sopra)
{
    const Asse asse(sotto.P, sotto.Q);
    const double a = asse.Posizione(sopra.P), b = asse.Posizione(sopra.Q);
    return std::max(0.0, std::min(asse.Lunghezza(), std::max(a, b)) - std::max(0.0, std::min(a, b)));
}

// A wall as a stretch of the line: positions of its ends from the panel's start node.
struct Tratto {
    double da, a;
    double Centro() const { return (da + a) / 2; }
};

Tratto SuLinea(const SettoSuLinea& setto, const Asse& linea)
{
    const double p = linea.Posizione(setto.P), q = linea.Posizione(setto.Q);
    return {std::min(p, q), std::max(p, q)};
}

// Over an opening: the nearest lower wall on each side of the upper wall along the line, the
// first in list order where two are as near.
std::vector<Appoggio> AiLati(std::span<const SettoSuLinea> sotto, const std::vector<std::size_t>& linea,
                             const SettoSuLinea& jj)
{
    const Asse asse(jj.inizioLinea, jj.fineLinea);
    const Tratto sopra = SuLinea(jj, asse);
    std::optional<std::size_t> prima, dopo;
    double distanzaPrima = std::numeric_limits<double>::infinity(), distanzaDopo = distanzaPrima;
    for (const std::size_t j : linea) {
        const Tratto t = SuLinea(sotto[j], asse);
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
            linee[ChiaveLinea(sotto[j].ini, sotto[j].fin)].push_back(j);
    Appoggi appoggi;
    for (const SettoSuLinea& jj : sopra) {
        const auto linea =
            std::isnan(jj.ini) || std::isnan(jj.fin) ? linee.end() : linee.find(ChiaveLinea(jj.ini, jj.fin));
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
