#include "verticalloads/sezionimaschio.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Analisi {
namespace {

float Single(double value) { return static_cast<float>(value); }

double Eccentricita(double momento, double forza)
{
    if (forza == 0)
        return momento == 0 ? 0 : std::numeric_limits<double>::infinity();
    return momento / forza;
}

// The top section: the load from above when some bears on the pier, plus the storey's own
// ring beam, which is centred (a weight without moment); the ring beam alone when none bears.
ValoriSezione Testa(const AzioniMaschio& a, float ea, int16_t t)
{
    ValoriSezione s;
    s.Sezione = "Testa";
    if (a.N1Sopra != 0) {
        s.N1 = Single(double(a.N1Sopra) + a.Pesi.Wc);
        s.es1 = Single(Eccentricita(double(a.N1Sopra) * a.d1, double(a.N2) + s.N1));
        s.es2 = Single(Eccentricita(a.NE, double(a.N2) + s.N1));
    } else {
        s.N1 = a.Pesi.Wc;
        s.es2 = a.N2 != 0 ? Single(Eccentricita(a.NE, double(a.N2) + a.Pesi.Wc)) : 0;
    }
    s.es = Single(double(s.es1) + s.es2);
    s.e1 = Single(std::fabs(double(s.es)) + ea);
    s.m = Single(6 * double(s.e1) / t);
    return s;
}

ValoriSezione Mezzeria(const AzioniMaschio& a, float N1T, float ea, int16_t t)
{
    ValoriSezione s;
    s.Sezione = "Mezzeria";
    s.N1 = Single(double(N1T) + a.Pesi.Ws + double(a.Pesi.Wp) / 2);
    const double N = double(a.N2) + s.N1;
    if (!a.UltimoPiano) {
        // The offset wall above acts through its own load; without one, through the top's N1.
        const double sopra = a.N1Sopra != 0 ? double(a.N1Sopra)
                                            : double(s.N1) - a.Pesi.Ws - double(a.Pesi.Wp) / 2;
        s.es1 = Single(Eccentricita(sopra * a.d1, N));
    }
    s.es2 = Single(Eccentricita(a.NE, N));
    s.es = Single(double(s.es1) + s.es2);
    s.Mv = a.MO;
    s.ev = Single(Eccentricita(a.MO, N));
    s.e1 = Single(std::fabs(double(s.es)) + ea);
    s.e2 = Single(std::max(std::fabs(double(s.ev)) + double(s.e1) / 2, double(ea)));
    s.m = Single(6 * double(s.e2) / t);
    return s;
}

ValoriSezione Piede(const AzioniMaschio& a, float N1M, float ea, int16_t t)
{
    ValoriSezione s;
    s.Sezione = "Piede";
    s.N1 = Single(double(N1M) + double(a.Pesi.Wp) / 2 + a.Pesi.Wv);
    s.e1 = ea;
    s.e2 = a.UltimoPiano ? Single(double(ea) / 2) : 0;
    s.m = Single(6 * double(s.e1) / t);
    return s;
}

}  // namespace

float EccentricitaAccidentale(float altezzaNetta) { return Single(double(altezzaNetta) / 200); }

std::array<ValoriSezione, 3> CalcolaSezioni(const AzioniMaschio& azioni, int16_t spessore)
{
    const float ea = EccentricitaAccidentale(azioni.h0);
    const ValoriSezione testa = Testa(azioni, ea, spessore);
    const ValoriSezione mezzeria = Mezzeria(azioni, testa.N1, ea, spessore);
    return {testa, mezzeria, Piede(azioni, mezzeria.N1, ea, spessore)};
}

const char* LimiteSuperato(const ValoriSezione& sezione, int16_t spessore, float lambda)
{
    const float elim = Single(double(spessore) * 0.33);
    if (sezione.e1 > elim)
        return "Attenzione eccentricità e1 > 0.33t";
    if (sezione.e2 > elim)
        return "Eccentricità e1>0.33t";  // the code's own title, although e2 is tested
    if (lambda > 20)
        return "Snellezza maggiore di 20";
    return nullptr;
}

}  // namespace Analisi
