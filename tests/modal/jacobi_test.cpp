// The generalized Jacobi solver: closed forms, the cases it refuses, and agreement with
// Eigen's generalized self-adjoint solver on random positive-definite pairs.
#include "modal/jacobi.h"

#include "model/globals.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace {

using Analisi::EsitoJacobi;
using Analisi::TabellaD;
using Analisi::TabellaS;

// Copies cell by cell, moving from Eigen's indices from 0 to the table's from 1, so the storage
// order of either side does not matter.
TabellaD DaEigen(const Eigen::MatrixXd& a)
{
    TabellaD t = TabellaD::Matrice(static_cast<int32_t>(a.rows()), static_cast<int32_t>(a.cols()));
    for (int32_t i = 1; i <= t.Righe(); ++i)
        for (int32_t j = 1; j <= t.Colonne(); ++j)
            t(i, j) = a(i - 1, j - 1);
    return t;
}

// Fills an n x n matrix row by row, so that the list reads like the matrix on paper. The list must
// hold n² values: {2, -1, -1, 1} with n = 2 gives the rows (2, -1) and (-1, 1).
Eigen::MatrixXd Righe(int n, std::initializer_list<double> valori)
{
    Eigen::MatrixXd a(n, n);
    auto v = valori.begin();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a(i, j) = *v++;
    return a;
}

// Keeps the solver's single-precision outputs. Modes are numbered from 1, and mode j is column j
// of `vettori`. Vettore widens it to a double vector indexed from 0, ready for products with the
// Eigen matrices.
struct Soluzione {
    EsitoJacobi esito;
    TabellaS vettori, valori;
    float tolleranza = 0, cicli = 0;

    double Valore(int j) const { return valori(j); }
    Eigen::VectorXd Vettore(int j) const
    {
        Eigen::VectorXd v(vettori.Righe());
        for (int i = 1; i <= vettori.Righe(); ++i)
            v(i - 1) = vettori(i, j);
        return v;
    }
};

// Tolerance and sweep limit are passed by reference and come back in the result, where a test can
// see what the solver put in place of a 0. The tolerance passed is 0.
Soluzione Risolvi(const Eigen::MatrixXd& K, const Eigen::MatrixXd& M, float cicli = 0)
{
    const auto n = static_cast<int16_t>(K.rows());
    // The outcome given here is a placeholder until the call below sets it; the tables must
    // already have their size.
    Soluzione s{EsitoJacobi::Convergenza, TabellaS::Matrice(n, n), TabellaS::Vettore(n)};
    s.cicli = cicli;
    s.esito = Analisi::JacobiGeneralizzato(DaEigen(K), DaEigen(M), n, s.tolleranza, s.cicli,
                                           s.vettori, s.valori);
    return s;
}

// A refusal changes the global model flag, so every test starts from a newly initialised model.
class Jacobi : public ::testing::Test {
protected:
    void SetUp() override { globals::InizializzaModello(); }
};

// The value is 3 / 2 = 1.5. The vector is 1/√2 because modes are scaled to φᵀMφ = 1, here 2 ·
// (1/√2)² = 1.
TEST_F(Jacobi, OneDegreeOfFreedomNeedsNoSweep)
{
    const Soluzione s = Risolvi(Righe(1, {3}), Righe(1, {2}));
    ASSERT_EQ(s.esito, EsitoJacobi::Convergenza);
    EXPECT_FLOAT_EQ(s.Valore(1), 1.5f);
    EXPECT_FLOAT_EQ(s.vettori(1, 1), 1 / std::sqrt(2.0f));
}

TEST_F(Jacobi, TwoByTwoGivesGoldenRatioModesInAscendingOrder)
{
    const Soluzione s = Risolvi(Righe(2, {2, -1, -1, 1}), Eigen::MatrixXd::Identity(2, 2));
    ASSERT_EQ(s.esito, EsitoJacobi::Convergenza);
    const double r5 = std::sqrt(5.0);
    EXPECT_NEAR(s.Valore(1), (3 - r5) / 2, 1e-6);
    EXPECT_NEAR(s.Valore(2), (3 + r5) / 2, 1e-6);
    const double g = (1 + r5) / 2, a = 1 / std::sqrt(1 + g * g);
    const Eigen::Vector2d primo(a, g * a), secondo(g * a, -a);
    // Up to sign, as any eigenvector.
    const Eigen::VectorXd v1 = s.Vettore(1) * (s.Vettore(1)(0) < 0 ? -1 : 1);
    const Eigen::VectorXd v2 = s.Vettore(2) * (s.Vettore(2)(0) < 0 ? -1 : 1);
    EXPECT_LT((v1 - primo).cwiseAbs().maxCoeff(), 1e-6);
    EXPECT_LT((v2 - secondo).cwiseAbs().maxCoeff(), 1e-6);
}

// Storey stiffnesses 3, 2 and 1 give this K. The residual Kφ - λMφ and the product φᵀMφ check each
// mode directly, without a reference solver.
TEST_F(Jacobi, ThreeStoreysSatisfyTheEigenproblemWithUnitGeneralizedMass)
{
    const Eigen::MatrixXd K = Righe(3, {5, -2, 0, -2, 3, -1, 0, -1, 1});
    const Eigen::MatrixXd M = Eigen::Vector3d(2, 1.5, 1).asDiagonal();
    const Soluzione s = Risolvi(K, M);
    ASSERT_EQ(s.esito, EsitoJacobi::Convergenza);
    EXPECT_NEAR(s.Valore(1), 0.35, 0.01);
    EXPECT_NEAR(s.Valore(3), 3.54, 0.01);
    for (int j = 1; j <= 3; ++j) {
        const Eigen::VectorXd phi = s.Vettore(j);
        EXPECT_LT((K * phi - s.Valore(j) * M * phi).cwiseAbs().maxCoeff(), 1e-5) << j;
        EXPECT_NEAR(phi.dot(M * phi), 1.0, 1e-6) << j;
        // Counts neighbouring storeys that move in opposite directions: none in the first mode,
        // one in the second, two in the third.
        int cambi = 0;
        for (int i = 1; i < 3; ++i)
            cambi += (phi(i) < 0) != (phi(i - 1) < 0);
        EXPECT_EQ(cambi, j - 1) << "mode " << j << " changes sign j - 1 times along the storeys";
    }
    EXPECT_LT(s.Valore(1), s.Valore(2));
    EXPECT_LT(s.Valore(2), s.Valore(3));
}

// The quotients 8/2 = 4, 3/3 = 1 and 5/4 = 1.25 sort to 1, 1.25, 4, so the modes come from
// positions 2, 3 and 1. This shows that the vectors are moved together with their values.
TEST_F(Jacobi, DiagonalPairComesOutSortedWithScaledUnitVectors)
{
    const Eigen::MatrixXd K = Eigen::Vector3d(8, 3, 5).asDiagonal();
    const Eigen::MatrixXd M = Eigen::Vector3d(2, 3, 4).asDiagonal();
    const Soluzione s = Risolvi(K, M);
    ASSERT_EQ(s.esito, EsitoJacobi::Convergenza);
    const int posizione[] = {2, 3, 1};  // eigenvalues 1, 1.25, 4
    const double valore[] = {1, 1.25, 4};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(s.Valore(j), valore[j - 1]);
        for (int i = 1; i <= 3; ++i) {
            // The nonzero entry is 1/√m of its own position: 1/√3, 1/2 and 1/√2 in mode order. The
            // sign is compared too, so it must come out positive.
            const double atteso = i == posizione[j - 1] ? 1 / std::sqrt(M(i - 1, i - 1)) : 0;
            EXPECT_FLOAT_EQ(s.vettori(i, j), atteso) << i << "," << j;
        }
    }
}

// Fixes the order of a tie, which the eigenproblem itself leaves open. Code that relies on mode
// numbers would see modes swap if the sort changed here.
TEST_F(Jacobi, EqualEigenvaluesPutTheLaterPositionFirst)
{
    const Soluzione s = Risolvi(Eigen::MatrixXd::Identity(2, 2), Eigen::MatrixXd::Identity(2, 2));
    ASSERT_EQ(s.esito, EsitoJacobi::Convergenza);
    EXPECT_EQ(s.Valore(1), 1.0f);
    EXPECT_EQ(s.Valore(2), 1.0f);
    EXPECT_EQ(s.vettori(1, 1), 0.0f);
    EXPECT_EQ(s.vettori(2, 1), 1.0f);
    EXPECT_EQ(s.vettori(1, 2), 1.0f);
    EXPECT_EQ(s.vettori(2, 2), 0.0f);
}

// A 0 asks for the default, which is written back to the caller's variable. The 15 is the sweep
// limit in force.
TEST_F(Jacobi, ZeroToleranceAndSweepLimitTakeTheDefaults)
{
    const Soluzione s = Risolvi(Righe(2, {2, -1, -1, 1}), Eigen::MatrixXd::Identity(2, 2));
    EXPECT_EQ(s.tolleranza, 1e-12f);
    EXPECT_EQ(s.cicli, 15.0f);
}

// A refusal writes nothing into the outputs and drops the coupled model.
void AttendiRifiuto(const Eigen::MatrixXd& K, const Eigen::MatrixXd& M, EsitoJacobi atteso,
                    float cicli = 0)
{
    const auto n = static_cast<int16_t>(K.rows());
    TabellaS vettori = TabellaS::Matrice(n, n), valori = TabellaS::Vettore(n);
    // The marks 7 and 9 make any write to the outputs visible.
    for (float& v : vettori.Valori())
        v = 7;
    for (float& v : valori.Valori())
        v = 9;
    // Set to true beforehand, so that the false found afterwards can come only from the solver.
    globals::ModelloAccoppiato = true;
    float tolleranza = 0;
    EXPECT_EQ(Analisi::JacobiGeneralizzato(DaEigen(K), DaEigen(M), n, tolleranza, cicli, vettori,
                                           valori),
              atteso);
    EXPECT_FALSE(globals::ModelloAccoppiato);
    for (float v : vettori.Valori())
        EXPECT_EQ(v, 7);
    for (float v : valori.Valori())
        EXPECT_EQ(v, 9);
}

// Covers a zero in K, a negative value in M and a single degree of freedom. The last one shows
// that the diagonal is checked even where no sweep is needed.
TEST_F(Jacobi, RefusesADiagonalThatIsNotPositive)
{
    AttendiRifiuto(Righe(2, {1, 0, 0, 0}), Eigen::MatrixXd::Identity(2, 2),
                   EsitoJacobi::DiagonaleNonPositiva);
    AttendiRifiuto(Eigen::MatrixXd::Identity(2, 2), Righe(2, {1, 0, 0, -1}),
                   EsitoJacobi::DiagonaleNonPositiva);
    AttendiRifiuto(Righe(1, {0}), Righe(1, {1}), EsitoJacobi::DiagonaleNonPositiva);
}

// The diagonals are positive, so the first check passes. Then ab = 2·3 - 1·1 = 5, kk = 1·2 - 3·3 =
// -7 and jj = 2·2 - 1·3 = 1, which leaves -0.75 under the root.
TEST_F(Jacobi, RefusesARotationWithoutRealSolution)
{
    // Both matrices indefinite: ab²/4 + kk·jj = 6.25 - 7 < 0 at the first rotation.
    AttendiRifiuto(Righe(2, {2, 3, 3, 1}), Righe(2, {1, 2, 2, 3}),
                   EsitoJacobi::DiscriminanteNegativo);
}

TEST_F(Jacobi, RefusesWhenTheSweepLimitRunsOut)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1, 1);
    Eigen::MatrixXd A = Eigen::MatrixXd::NullaryExpr(6, 6, [&] { return u(rng); });
    const Eigen::MatrixXd K = A * A.transpose() + 6 * Eigen::MatrixXd::Identity(6, 6);
    AttendiRifiuto(K, Eigen::MatrixXd::Identity(6, 6), EsitoJacobi::NonConvergenza, 1);
    // The same K converges with the default limit, so the refusal above is due to the single sweep
    // allowed.
    EXPECT_EQ(Risolvi(K, Eigen::MatrixXd::Identity(6, 6)).esito, EsitoJacobi::Convergenza);
}

// Uniform shear building of n storeys, storey stiffness k and mass m:
// λ_j = 4 (k/m) sin²((2j - 1) π / (2 (2n + 1))).
TEST_F(Jacobi, UniformShearBuildingMatchesTheClosedForm)
{
    // For n = 2, k/m = 600 and the formula gives 2400 · sin²(18°) = 229.2 and 2400 · sin²(54°) =
    // 1570.8.
    const double k = 1500, m = 2.5;
    for (int n : {2, 3, 10, 20}) {
        Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n);
        for (int i = 0; i < n; ++i) {
            // The top storey has no storey above it, so its diagonal term is k instead of 2k.
            K(i, i) = i + 1 < n ? 2 * k : k;
            if (i + 1 < n)
                K(i, i + 1) = K(i + 1, i) = -k;
        }
        const Soluzione s = Risolvi(K, m * Eigen::MatrixXd::Identity(n, n));
        ASSERT_EQ(s.esito, EsitoJacobi::Convergenza);
        for (int j = 1; j <= n; ++j) {
            const double seno = std::sin((2 * j - 1) * std::numbers::pi / (2 * (2 * n + 1)));
            const double atteso = 4 * (k / m) * seno * seno;
            // The error allowed is relative to 4k/m = 2400, a bound on the whole spectrum since
            // sin² ≤ 1, so it is 0.0048 for low modes as well.
            EXPECT_NEAR(s.Valore(j), atteso, 2e-6 * 4 * k / m) << "n " << n << " mode " << j;
        }
    }
}

// Random positive-definite pair: K = A·Aᵀ + n·I, M = B·Bᵀ / n + I, entries of A, B in [-1, 1].
std::pair<Eigen::MatrixXd, Eigen::MatrixXd> CoppiaCasuale(int n, std::mt19937& rng)
{
    // The generator comes by reference and keeps advancing, so successive calls give different
    // pairs. A must be drawn before B for the sequence to stay reproducible.
    std::uniform_real_distribution<double> u(-1, 1);
    const Eigen::MatrixXd A = Eigen::MatrixXd::NullaryExpr(n, n, [&] { return u(rng); });
    const Eigen::MatrixXd B = Eigen::MatrixXd::NullaryExpr(n, n, [&] { return u(rng); });
    // A·Aᵀ and B·Bᵀ can be singular but not negative. The added identity terms keep the
    // eigenvalues of K at n or more and those of M at 1 or more.
    return {A * A.transpose() + n * Eigen::MatrixXd::Identity(n, n),
            B * B.transpose() / n + Eigen::MatrixXd::Identity(n, n)};
}

// Tolerances, relative to the largest eigenvalue λmax: eigenvalues within 2e-6 λmax; an
// eigenvector, up to sign and relative to its largest component, within 1e-5 + 2e-6 / g,
// g the distance to the nearest other eigenvalue over λmax (a close pair leaves its vectors
// less determined); φᵀMφ = 1 within 1e-5. Single-precision rotations allow no more.
TEST_F(Jacobi, AgreesWithEigenOnRandomPositiveDefinitePairs)
{
    // A fixed seed repeats the same 120 pairs, three for each size from 1 to 40, so a failure can
    // be reproduced.
    std::mt19937 rng(20240611);
    for (int n = 1; n <= 40; ++n)
        for (int prova = 0; prova < 3; ++prova) {
            const auto [K, M] = CoppiaCasuale(n, rng);
            const Soluzione s = Risolvi(K, M);
            ASSERT_EQ(s.esito, EsitoJacobi::Convergenza) << "n " << n;
            // Eigen also returns ascending values and vectors scaled to φᵀMφ = 1, so mode j + 1
            // can be compared with column j without rescaling.
            const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> ref(K, M);
            const Eigen::VectorXd& l = ref.eigenvalues();
            const double lmax = l(n - 1);
            for (int j = 0; j < n; ++j) {
                EXPECT_NEAR(s.Valore(j + 1), l(j), 2e-6 * lmax) << "n " << n << " mode " << j + 1;
                // Starts at 1 so that n = 1, which has no neighbouring mode, still gets a finite
                // tolerance of 1.2e-5. A gap of 0.01 raises it to 2.1e-4.
                double g = 1;
                if (j > 0)
                    g = std::min(g, (l(j) - l(j - 1)) / lmax);
                if (j + 1 < n)
                    g = std::min(g, (l(j + 1) - l(j)) / lmax);
                const Eigen::VectorXd phi = s.Vettore(j + 1);
                const Eigen::VectorXd rif = ref.eigenvectors().col(j);
                // An eigenvector's sign is arbitrary, so the closer of the two signs is taken.
                const double scarto = std::min((phi - rif).cwiseAbs().maxCoeff(),
                                               (phi + rif).cwiseAbs().maxCoeff());
                EXPECT_LE(scarto / rif.cwiseAbs().maxCoeff(), 1e-5 + 2e-6 / g)
                    << "n " << n << " mode " << j + 1;
                EXPECT_NEAR(phi.dot(M * phi), 1.0, 1e-5) << "n " << n << " mode " << j + 1;
            }
        }
}

}  // namespace
