// Time of the generalized Jacobi solver beside Eigen's generalized self-adjoint solver, on the
// same random positive-definite pairs of size 10, 20 and 40.
#include "modal/jacobi.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Holds one pair in both forms, Eigen's indexed from 0 and the tables' from 1, so that the
// conversion stays outside the timed loops.
struct Coppia {
    Eigen::MatrixXd K, M;
    Analisi::TabellaD tK, tM;
};

// K = A·Aᵀ + n·I, M = B·Bᵀ / n + I, entries of A, B in [-1, 1]; the same pair for both solvers.
Coppia CoppiaCasuale(int n)
{
    // The seed depends on n alone, so both benchmarks, and repeated runs, get the same matrices
    // for a given size.
    std::mt19937 rng(1000 + n);
    std::uniform_real_distribution<double> u(-1, 1);
    const Eigen::MatrixXd A = Eigen::MatrixXd::NullaryExpr(n, n, [&] { return u(rng); });
    const Eigen::MatrixXd B = Eigen::MatrixXd::NullaryExpr(n, n, [&] { return u(rng); });
    Coppia c{A * A.transpose() + n * Eigen::MatrixXd::Identity(n, n),
             B * B.transpose() / n + Eigen::MatrixXd::Identity(n, n),
             Analisi::TabellaD::Matrice(n, n), Analisi::TabellaD::Matrice(n, n)};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            c.tK(i + 1, j + 1) = c.K(i, j);
            c.tM(i + 1, j + 1) = c.M(i, j);
        }
    return c;
}

void Jacobi(benchmark::State& state)
{
    const auto n = static_cast<int16_t>(state.range(0));
    const Coppia c = CoppiaCasuale(n);
    auto vettori = Analisi::TabellaS::Matrice(n, n);
    auto valori = Analisi::TabellaS::Vettore(n);
    // The output tables are made once, outside the timing. Tolerance and sweep limit are set to 0
    // again on each pass because the solver writes its defaults into them.
    for (auto _ : state) {
        float tolleranza = 0, cicli = 0;
        const auto esito =
            Analisi::JacobiGeneralizzato(c.tK, c.tM, n, tolleranza, cicli, vettori, valori);
        if (esito != Analisi::EsitoJacobi::Convergenza)
            state.SkipWithError("no convergence");
        // Keeps the compiler from dropping a computation whose result is not used.
        benchmark::DoNotOptimize(valori.Valori().data());
    }
}

// Eigen computes the eigenvectors too by default, so both solvers are timed on the full problem.
// The solver object is built inside the loop, and its allocations count.
void Eigen3(benchmark::State& state)
{
    const Coppia c = CoppiaCasuale(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solutore(c.K, c.M);
        benchmark::DoNotOptimize(solutore.eigenvalues().data());
    }
}

BENCHMARK(Jacobi)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(Eigen3)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
