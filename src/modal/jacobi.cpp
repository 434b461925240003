// Generalized Jacobi method. The precision of every term is deliberate: the rotation factors
// and the old values a rotation reads are held in single precision, the matrices and the
// eigenvalue estimates in double; the accuracy is that of single precision.
#include "modal/jacobi.h"

#include "model/globals.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Analisi {
namespace {

// Square matrix stored row by row, indexed from 1, unchecked: the solver's inner loops.
class Quadrata {
public:
    Quadrata(TabellaD& t, int32_t n) : p_(t.Valori().data()), n_(n) {}
    double& operator()(int32_t i, int32_t j) { return p_[(i - 1) * n_ + (j - 1)]; }

private:
    double* p_;
    int32_t n_;
};

// The solver's working data; the views K, M, X point into tk, tm, tx, so a Lavoro stays put.
struct Lavoro {
    int32_t n;
    TabellaD tk, tm, tx;
    Quadrata K, M, X;
    std::vector<double> D, E;  // estimates of the previous and of the latest sweep

    Lavoro(int32_t dimensione, TabellaD&& lavoroK, TabellaD&& lavoroM)
        : n(dimensione), tk(std::move(lavoroK)), tm(std::move(lavoroM)),
          tx(TabellaD::Matrice(dimensione, dimensione)), K(tk, dimensione), M(tm, dimensione),
          X(tx, dimensione), D(dimensione + 1), E(dimensione + 1)
    {
        for (int32_t i = 1; i <= n; ++i) {
            X(i, i) = 1;
            D[i] = E[i] = K(i, i) / M(i, i);
        }
    }
    Lavoro(const Lavoro&) = delete;
    Lavoro& operator=(const Lavoro&) = delete;
};

// Coupling of the pair (j, k) in one matrix, rounded to single.
float Accoppiamento(Quadrata& A, int32_t j, int32_t k)
{
    return static_cast<float>(A(j, k) * A(j, k) / (A(j, j) * A(k, k)));
}

// a + f·b on single-precision copies, as every off-diagonal and eigenvector term is updated.
double Combina(double a, float f, double b)
{
    return static_cast<float>(static_cast<float>(a) + f * static_cast<float>(b));
}

// Applies the rotation to the terms of rows and columns j and k off the pair itself.
void AggiornaFuoriDiagonale(Lavoro& w, int32_t j, int32_t k, float alpha, float gamma)
{
    auto ruota = [&](double& kj, double& mj, double& kk, double& mk) {
        const double aj = kj, bj = mj, ak = kk, bk = mk;
        kj = Combina(aj, gamma, ak);
        mj = Combina(bj, gamma, bk);
        kk = Combina(ak, alpha, aj);
        mk = Combina(bk, alpha, bj);
    };
    for (int32_t i = 1; i < j; ++i)
        ruota(w.K(i, j), w.M(i, j), w.K(i, k), w.M(i, k));
    for (int32_t i = k + 1; i <= w.n; ++i)
        ruota(w.K(j, i), w.M(j, i), w.K(k, i), w.M(k, i));
    for (int32_t i = j + 1; i < k; ++i)
        ruota(w.K(j, i), w.M(j, i), w.K(i, k), w.M(i, k));
}

void AggiornaDiagonale(Lavoro& w, int32_t j, int32_t k, float alpha, float gamma)
{
    const float ak = static_cast<float>(w.K(k, k));
    const float bk = static_cast<float>(w.M(k, k));
    const double a2 = static_cast<double>(alpha) * alpha;
    const double g2 = static_cast<double>(gamma) * gamma;
    w.K(k, k) = ak + 2 * alpha * w.K(j, k) + a2 * w.K(j, j);
    w.M(k, k) = bk + 2 * alpha * w.M(j, k) + a2 * w.M(j, j);
    w.K(j, j) = w.K(j, j) + 2 * gamma * w.K(j, k) + g2 * ak;
    w.M(j, j) = w.M(j, j) + 2 * gamma * w.M(j, k) + g2 * bk;
    w.K(j, k) = 0;
    w.M(j, k) = 0;
}

// One rotation of the pair (j, k); false when it has no real solution.
bool RuotaCoppia(Lavoro& w, int32_t j, int32_t k)
{
    const float kk = static_cast<float>(w.K(k, k) * w.M(j, k) - w.M(k, k) * w.K(j, k));
    const float jj = static_cast<float>(w.K(j, j) * w.M(j, k) - w.M(j, j) * w.K(j, k));
    const float ab = static_cast<float>(w.K(j, j) * w.M(k, k) - w.K(k, k) * w.M(j, j));
    const double discriminante = static_cast<double>(ab) * ab / 4 + static_cast<double>(kk) * jj;
    if (discriminante < 0)
        return false;
    const float radice = static_cast<float>(std::sqrt(discriminante));
    const float d1 = ab / 2 + radice;
    const float d2 = ab / 2 - radice;
    const float denominatore = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
    float alpha = 0;
    float gamma;
    if (denominatore != 0) {
        alpha = kk / denominatore;
        gamma = -jj / denominatore;
    } else {
        gamma = static_cast<float>(-w.K(j, k) / w.K(k, k));
    }
    AggiornaFuoriDiagonale(w, j, k, alpha, gamma);
    AggiornaDiagonale(w, j, k, alpha, gamma);
    for (int32_t i = 1; i <= w.n; ++i) {
        const double xj = w.X(i, j), xk = w.X(i, k);
        w.X(i, j) = Combina(xj, gamma, xk);
        w.X(i, k) = Combina(xk, alpha, xj);
    }
    return true;
}

// One sweep over every pair, row by row; pairs coupled less than `soglia` are skipped.
EsitoJacobi Ciclo(Lavoro& w, float soglia)
{
    for (int32_t j = 1; j < w.n; ++j)
        for (int32_t k = j + 1; k <= w.n; ++k) {
            if (Accoppiamento(w.K, j, k) < soglia && Accoppiamento(w.M, j, k) < soglia)
                continue;
            if (!RuotaCoppia(w, j, k))
                return EsitoJacobi::DiscriminanteNegativo;
        }
    for (int32_t i = 1; i <= w.n; ++i) {
        if (!(w.K(i, i) > 0 && w.M(i, i) > 0))
            return EsitoJacobi::DiagonaleNonPositiva;
        w.E[i] = w.K(i, i) / w.M(i, i);
    }
    return EsitoJacobi::Convergenza;
}

bool Convergito(Lavoro& w, float tolleranza)
{
    for (int32_t i = 1; i <= w.n; ++i)
        if (static_cast<float>(std::fabs(w.E[i] - w.D[i])) >
            static_cast<float>(tolleranza * w.D[i]))
            return false;
    const float limite = tolleranza * tolleranza;
    for (int32_t j = 1; j < w.n; ++j)
        for (int32_t k = j + 1; k <= w.n; ++k)
            if (!(Accoppiamento(w.K, j, k) < limite && Accoppiamento(w.M, j, k) < limite))
                return false;
    return true;
}

// Scales every column to unit generalized mass and writes the pairs by ascending eigenvalue;
// of equal eigenvalues the later position comes first.
void ScriviOrdinati(Lavoro& w, TabellaS& autovettori, TabellaS& autovalori)
{
    std::vector<float> lambda(w.n + 1);
    for (int32_t l = 1; l <= w.n; ++l) {
        const float scala = static_cast<float>(std::sqrt(w.M(l, l)));
        for (int32_t i = 1; i <= w.n; ++i)
            w.X(i, l) /= scala;
        lambda[l] = static_cast<float>(w.E[l]);
    }
    std::vector<int32_t> ordine(w.n);
    std::iota(ordine.begin(), ordine.end(), 1);
    std::sort(ordine.begin(), ordine.end(), [&](int32_t a, int32_t b) {
        return lambda[a] != lambda[b] ? lambda[a] < lambda[b] : a > b;
    });
    for (int32_t j = 1; j <= w.n; ++j) {
        const int32_t da = ordine[j - 1];
        autovalori(j) = lambda[da];
        for (int32_t i = 1; i <= w.n; ++i)
            autovettori(i, j) = static_cast<float>(w.X(i, da));
    }
}

EsitoJacobi Rinuncia(EsitoJacobi esito)
{
    globals::ModelloAccoppiato = false;
    return esito;
}

EsitoJacobi Risolvi(Lavoro& w, float tolleranza, float limiteCicli)
{
    for (float s = 1;; ++s) {
        // 1e-4, 1e-8, ...: rounds to 0 in single from the twelfth sweep, which rotates every pair.
        const float soglia = static_cast<float>(std::pow(0.01, 2 * static_cast<double>(s)));
        const EsitoJacobi esito = Ciclo(w, soglia);
        if (esito != EsitoJacobi::Convergenza)
            return esito;
        if (Convergito(w, tolleranza))
            return EsitoJacobi::Convergenza;
        w.D = w.E;
        if (s > limiteCicli)
            return EsitoJacobi::NonConvergenza;
    }
}

}  // namespace

bool InizializzaJacobi(const TabellaD& K, const TabellaD& M, int16_t n, TabellaD& lavoroK,
                       TabellaD& lavoroM)
{
    lavoroK = TabellaD::Matrice(n, n);
    lavoroM = TabellaD::Matrice(n, n);
    bool positive = true;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            lavoroK(i, j) = K(i, j);
            lavoroM(i, j) = M(i, j);
        }
        positive = positive && lavoroK(i, i) > 0 && lavoroM(i, i) > 0;
    }
    return positive;
}

EsitoJacobi JacobiGeneralizzato(const TabellaD& K, const TabellaD& M, int16_t n,
                                float& tolleranza, float& limiteCicli, TabellaS& autovettori,
                                TabellaS& autovalori)
{
    if (n < 1 || autovettori.Righe() < n || autovettori.Colonne() < n || autovalori.Righe() < n)
        throw std::invalid_argument("JacobiGeneralizzato: dimensioni non valide");
    if (limiteCicli == 0)
        limiteCicli = 15;
    if (tolleranza == 0)
        tolleranza = 1e-12f;
    TabellaD lavoroK, lavoroM;
    if (!InizializzaJacobi(K, M, n, lavoroK, lavoroM))
        return Rinuncia(EsitoJacobi::DiagonaleNonPositiva);
    Lavoro w(n, std::move(lavoroK), std::move(lavoroM));
    if (n == 1) {
        autovalori(1) = static_cast<float>(w.E[1]);
        autovettori(1, 1) = static_cast<float>(1 / static_cast<float>(std::sqrt(w.M(1, 1))));
        return EsitoJacobi::Convergenza;
    }
    const EsitoJacobi esito = Risolvi(w, tolleranza, limiteCicli);
    if (esito != EsitoJacobi::Convergenza)
        return Rinuncia(esito);
    ScriviOrdinati(w, autovettori, autovalori);
    return EsitoJacobi::Convergenza;
}

}  // namespace Analisi
