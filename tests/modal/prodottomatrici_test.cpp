// Products of Single vectors and matrices: the product chosen by the shapes, single-precision
// sums in index order, results copied into the caller's array or refused leaving it whole.
#include "modal/prodottomatrici.h"

#include "seismic/passosismico.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace {

using Analisi::ProdottoMatrici;
using Analisi::TabellaS;

// Values are listed row by row. The assign replaces the whole store, so the list must hold exactly
// righe × colonne numbers or the table's shape and contents would disagree.
TabellaS Matrice(int32_t righe, int32_t colonne, std::initializer_list<float> valori)
{
    TabellaS t = TabellaS::Matrice(righe, colonne);
    t.Valori().assign(valori);
    return t;
}

TabellaS Vettore(std::initializer_list<float> valori)
{
    // The length comes from the list itself, so shape and values agree here without the caller's
    // care.
    TabellaS t = TabellaS::Vettore(static_cast<int32_t>(valori.size()));
    t.Valori().assign(valori);
    return t;
}

TEST(ProdottoMatrici, RowTimesColumnSumsInSinglePrecisionFromTheFirstTerm)
{
    // 1e8 + 1 is 1e8 in single precision, so the sum in this order is 0, not 1.
    const TabellaS riga = Matrice(1, 3, {1e8f, 1, -1e8f});
    const TabellaS colonna = Matrice(3, 1, {1, 1, 1});
    TabellaS c = TabellaS::Matrice(1, 1);
    // Neighbouring singles near 1e8 lie 8 apart, so the 1 is lost at the second term. A sum kept
    // in double, or one that took the two large terms first, would give 1 and fail the check.
    ProdottoMatrici(riga, colonna, c);
    EXPECT_EQ(c(1, 1), 0.0f);

    const TabellaS altra = Matrice(1, 3, {1, 2, 3});
    ProdottoMatrici(altra, Matrice(3, 1, {4, 5, 6}), c);
    EXPECT_EQ(c(1, 1), 32.0f);
}

TEST(ProdottoMatrici, MatrixTimesMatrix)
{
    const TabellaS a = Matrice(2, 3, {1, 2, 3, 4, 5, 6});
    const TabellaS b = Matrice(3, 2, {7, 8, 9, 10, 11, 12});
    TabellaS c = TabellaS::Matrice(2, 2);
    ProdottoMatrici(a, b, c);
    // First row: 1·7 + 2·9 + 3·11 = 58 and 1·8 + 2·10 + 3·12 = 64. The values stand row by row, so
    // 58 and 64 come before 139 and 154.
    EXPECT_EQ(c.Valori(), (std::vector<float>{58, 64, 139, 154}));
}

TEST(ProdottoMatrici, TargetMayBeAnOperand)
{
    TabellaS a = Matrice(2, 2, {1, 2, 3, 4});
    // The right-hand matrix swaps the columns. Writing straight into a would spoil it: once a(1,1)
    // became 2, the next element, 1·1 + 2·0 = 1, would come out as 2.
    ProdottoMatrici(a, Matrice(2, 2, {0, 1, 1, 0}), a);
    EXPECT_EQ(a.Valori(), (std::vector<float>{2, 1, 4, 3}));
}

TEST(ProdottoMatrici, ColumnTimesRowGivesTheOuterProduct)
{
    TabellaS c = TabellaS::Matrice(3, 2);
    // Against a matrix of one row, the vector of three counts as a 3 × 1 column, so each of its
    // elements multiplies the whole row.
    ProdottoMatrici(Vettore({1, 2, 3}), Matrice(1, 2, {10, -1}), c);
    EXPECT_EQ(c.Valori(), (std::vector<float>{10, -1, 20, -2, 30, -3}));
}

TEST(ProdottoMatrici, MatrixTimesVectorFillsAVectorOrAOneColumnMatrixAlike)
{
    const TabellaS a = Matrice(2, 3, {1, 2, 3, 4, 5, 6});
    const TabellaS b = Vettore({1, 0, -1});
    TabellaS v = TabellaS::Vettore(2);
    TabellaS colonna = TabellaS::Matrice(2, 1);
    ProdottoMatrici(a, b, v);
    ProdottoMatrici(a, b, colonna);
    EXPECT_EQ(v.Valori(), (std::vector<float>{-2, -2}));
    // The same two numbers must come out whichever form the target has, and the target keeps the
    // rank it was created with.
    EXPECT_EQ(colonna.Valori(), v.Valori());
    EXPECT_EQ(v.Rango(), 1);
    EXPECT_EQ(colonna.Rango(), 2);
}

TEST(ProdottoMatrici, ShapesThatDoNotChainLeaveTheTargetAsItWas)
{
    const TabellaS a = Matrice(2, 3, {1, 2, 3, 4, 5, 6});
    struct Caso {
        TabellaS b, c;
    };
    // With a of 2 × 3, b needs three rows and c must be 2 × (columns of b). Each case breaks one
    // of these conditions; the sevens are a mark that any write to c would wipe out.
    const Caso casi[] = {
        {Matrice(2, 2, {1, 1, 1, 1}), Matrice(2, 2, {7, 7, 7, 7})},     // columns of a != rows of b
        {Matrice(3, 2, {1, 1, 1, 1, 1, 1}), Matrice(3, 2, {7, 7, 7, 7, 7, 7})},  // rows of c
        {Matrice(3, 2, {1, 1, 1, 1, 1, 1}), Matrice(2, 1, {7, 7})},     // columns of c
    };
    // Each case is taken by copy because the array is const and the product needs a target it may
    // write to.
    for (Caso caso : casi) {
        const std::vector<float> prima = caso.c.Valori();
        EXPECT_THROW(ProdottoMatrici(a, caso.b, caso.c), std::invalid_argument);
        EXPECT_EQ(caso.c.Valori(), prima);
    }
    TabellaS c = Vettore({7});
    // Two vectors are refused as operands even with one element each, where 2·3 would be a plain
    // number.
    EXPECT_THROW(ProdottoMatrici(Vettore({2}), Vettore({3}), c), std::invalid_argument);
    EXPECT_EQ(c(1), 7.0f);
}

TEST(ProdottoMatrici, ResultBeyondSingleRangeIsRefused)
{
    TabellaS c = Matrice(1, 1, {5});
    // Each operand is finite, but 3e38 + 3e38 = 6e38 passes the largest single, about 3.4e38. The
    // shapes fit, so the refusal is PassoRifiutato rather than invalid_argument.
    EXPECT_THROW(ProdottoMatrici(Matrice(1, 2, {3e38f, 3e38f}), Matrice(2, 1, {1, 1}), c),
                 Analisi::PassoRifiutato);
    EXPECT_EQ(c(1, 1), 5.0f);
}

TEST(AssegnaMatrice, CopiesBetweenVectorAndOneColumnMatrixButNotOtherShapes)
{
    TabellaS colonna = TabellaS::Matrice(3, 1);
    Analisi::AssegnaMatrice(Vettore({1, 2, 3}), colonna);
    EXPECT_EQ(colonna(3, 1), 3.0f);
    // The row holds as many values as the vector, so an equal count alone is not enough: only the
    // one-column form stands for a vector.
    TabellaS riga = Matrice(1, 3, {0, 0, 0});
    EXPECT_THROW(Analisi::AssegnaMatrice(Vettore({1, 2, 3}), riga), std::invalid_argument);
    EXPECT_EQ(riga.Valori(), (std::vector<float>{0, 0, 0}));
}

TEST(Tabella, AccessOutsideTheShapeThrows)
{
    TabellaS t = TabellaS::Matrice(2, 3);
    // Indices start at 1, so (2, 3) is the last element of a 2 × 3 table and index 0 is as invalid
    // as one past the end.
    EXPECT_NO_THROW(t(2, 3) = 1);
    EXPECT_THROW(t(3, 1), std::out_of_range);
    EXPECT_THROW(t(1, 4), std::out_of_range);
    EXPECT_THROW(t(0, 1), std::out_of_range);
}

}  // namespace
