// Products of Single vectors and matrices: c = a x b, the product chosen by the shapes of the
// operands, the result copied into c, which the caller has already sized.
#pragma once

#include "modal/tabella.h"

#include <cstdint>

namespace Analisi {

// Rank and upper bounds; a vector counts as one column.
struct FormaMatrice {
    int rango = 1;
    int32_t righe = 0;
    int32_t colonne = 1;
};
FormaMatrice DimensioniMatrice(const TabellaS& a);

// c = a x b: a vector times a one-row matrix gives their outer product, a matrix times a
// vector a vector (or a one-column matrix), two matrices their product. Products are formed
// in single precision and summed in ascending index order, the running sum rounded to single
// after every term. c may be a or b. Shapes that do not chain, or two vectors, throw
// std::invalid_argument; a result beyond the single-precision range throws PassoRifiutato.
// Either way c is left as it was.
void ProdottoMatrici(const TabellaS& a, const TabellaS& b, TabellaS& c);

// The parts of ProdottoMatrici, each building the product in a temporary that it hands to
// AssegnaMatrice.
void ProdottoColonnaRiga(const TabellaS& a, const TabellaS& b, int32_t n, int32_t m, TabellaS& c);
void ProdottoMatriceVettore(const TabellaS& a, const TabellaS& b, int32_t n, int32_t k,
                            TabellaS& c);
void ProdottoMatriceMatrice(const TabellaS& a, const TabellaS& b, int32_t n, int32_t m, int32_t k,
                            TabellaS& c);

// Copies `origine` into `destinazione` of the same rows and columns (a vector of n and an
// n x 1 matrix match); other shapes throw std::invalid_argument.
void AssegnaMatrice(const TabellaS& origine, TabellaS& destinazione);

}  // namespace Analisi
