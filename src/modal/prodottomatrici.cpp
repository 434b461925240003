// Single-precision products of the modal analysis.
#include "modal/prodottomatrici.h"

#include "seismic/passosismico.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Analisi {
namespace {

// Wrong shapes are a mistake of the calling code, hence invalid_argument; overflow depends on the
// building's data and is reported as PassoRifiutato.
void Rifiuta(const char* motivo)
{
    throw std::invalid_argument(std::string("ProdottoMatrici: ") + motivo);
}

// Overflow shows up as an infinity, or as NaN once infinities cancel. The products call this on
// their temporary before copying it, which is what keeps c intact on failure.
void ControllaIntervallo(const TabellaS& t)
{
    const auto& v = t.Valori();
    if (!std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); }))
        throw PassoRifiutato("Impossibile eseguire l'analisi modale: un prodotto di matrici supera "
                            "l'intervallo dei numeri in precisione singola.");
}

}  // namespace

FormaMatrice DimensioniMatrice(const TabellaS& a) { return {a.Rango(), a.Righe(), a.Colonne()}; }

void ProdottoMatrici(const TabellaS& a, const TabellaS& b, TabellaS& c)
{
    const FormaMatrice fa = DimensioniMatrice(a);
    const FormaMatrice fb = DimensioniMatrice(b);
    const FormaMatrice fc = DimensioniMatrice(c);
    // One test serves all the shapes because a vector counts as n x 1. Two vectors get past it
    // only when b has a single element, and then the last branch below refuses them.
    if (fa.colonne != fb.righe || fa.righe != fc.righe || fb.colonne != fc.colonne)
        Rifiuta("forme non compatibili");
    if (fa.rango == 1 && fb.rango == 2)
        ProdottoColonnaRiga(a, b, fa.righe, fb.colonne, c);
    else if (fa.rango == 2 && fb.rango == 1)
        ProdottoMatriceVettore(a, b, fa.righe, fa.colonne, c);
    else if (fa.rango == 2 && fb.rango == 2)
        ProdottoMatriceMatrice(a, b, fa.righe, fb.colonne, fa.colonne, c);
    else
        Rifiuta("prodotto di due vettori");
}

// The shape test has already forced b to one row, so b(1, j) covers all of it: 3 elements by 1 x 4
// give 3 x 4.
void ProdottoColonnaRiga(const TabellaS& a, const TabellaS& b, int32_t n, int32_t m, TabellaS& c)
{
    TabellaS t = TabellaS::Matrice(n, m);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= m; ++j)
            t(i, j) = a(i) * b(1, j);
    ControllaIntervallo(t);
    AssegnaMatrice(t, c);
}

void ProdottoMatriceVettore(const TabellaS& a, const TabellaS& b, int32_t n, int32_t k,
                            TabellaS& c)
{
    // The temporary is needed because c may be a or b, whose elements are still being read while
    // results are formed.
    TabellaS t = TabellaS::Vettore(n);
    for (int32_t i = 1; i <= n; ++i) {
        // Keep the accumulator single and the order ascending: 1e8, 1, -1e8 sum to 0 here, while
        // 1e8, -1e8, 1 would give 1.
        float somma = 0;
        for (int32_t j = 1; j <= k; ++j)
            somma += a(i, j) * b(j);
        t(i) = somma;
    }
    ControllaIntervallo(t);
    AssegnaMatrice(t, c);
}

void ProdottoMatriceMatrice(const TabellaS& a, const TabellaS& b, int32_t n, int32_t m, int32_t k,
                            TabellaS& c)
{
    TabellaS t = TabellaS::Matrice(n, m);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= m; ++j) {
            float somma = 0;
            for (int32_t l = 1; l <= k; ++l)
                somma += a(i, l) * b(l, j);
            t(i, j) = somma;
        }
    ControllaIntervallo(t);
    AssegnaMatrice(t, c);
}

void AssegnaMatrice(const TabellaS& origine, TabellaS& destinazione)
{
    // Rank is not compared and only the elements are copied, so the destination keeps its own
    // rank. Equal rows and columns guarantee that its bounds still fit the new storage.
    if (origine.Righe() != destinazione.Righe() || origine.Colonne() != destinazione.Colonne())
        throw std::invalid_argument("AssegnaMatrice: forme diverse");
    // Both are stored row by row, so a vector and a one-column matrix share one layout.
    destinazione.Valori() = origine.Valori();
}

}  // namespace Analisi
