// Factorisation and solution of dense symmetric positive definite systems of
// the size of a global stiffness matrix; where OpenBLAS is installed, its
// dpotrf on one thread beside them.
#include "numerics/Cholesky.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#if defined(CON_OPENBLAS)
extern "C" {
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void openblas_set_num_threads(int numero);
}
#endif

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

#if defined(CON_OPENBLAS)
// The same matrix to LAPACK: its upper triangle by rows is the lower one by
// columns.
void BM_Dpotrf(benchmark::State& estado)
{
    openblas_set_num_threads(1);
    const int n = static_cast<int>(estado.range(0));
    const Mat<double> original = AleatoriaSPD(n);
    std::vector<double> columnas(static_cast<std::size_t>(n) * n);
    for (auto _ : estado) {
        estado.PauseTiming();
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                columnas[static_cast<std::size_t>(i) * n + j] = original.Datos[i][j];
        estado.ResumeTiming();
        int info = 0;
        dpotrf_("L", &n, columnas.data(), &n, &info);
        benchmark::DoNotOptimize(info);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Dpotrf)->Arg(1000)->Arg(2000)->Arg(3000)->Arg(4000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK(BM_Factoriza)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resuelve)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
