// Factorisation and solution of dense symmetric positive definite systems of
// the size of a global stiffness matrix.
#include "numerics/Cholesky.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A random symmetric matrix made positive definite by a dominant diagonal;
// only the upper triangle, the part the factorisation reads, is filled.
Mat<double> AleatoriaSPD(int n)
{
    std::mt19937 gen(12345u);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Mat<double> A(n, n, 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j)
            A.Datos[i][j] = u(gen);
        A.Datos[i][i] = 2.0 * n;   // diagonally dominant, hence positive definite
    }
    return A;
}

void BM_Factoriza(benchmark::State& estado)
{
    const int n = static_cast<int>(estado.range(0));
    const Mat<double> original = AleatoriaSPD(n);
    for (auto _ : estado) {
        estado.PauseTiming();
        Mat<double> A = original;
        estado.ResumeTiming();
        benchmark::DoNotOptimize(FactorizaCholesky(A, 1e-5));
        benchmark::ClobberMemory();
    }
}

void BM_Resuelve(benchmark::State& estado)
{
    const int n = static_cast<int>(estado.range(0));
    Mat<double> A = AleatoriaSPD(n);
    FactorizaCholesky(A, 1e-5);
    const Vec<double> b(n, 1.0);
    for (auto _ : estado) {
        Vec<double> x = b;
        benchmark::DoNotOptimize(ResuelveCholesky(A, x));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_Factoriza)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resuelve)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
