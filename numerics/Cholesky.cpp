#include "numerics/Cholesky.h"

#include <algorithm>
#include <cmath>

// The factor is built row by row, right-looking: once row k of U is final,
// its outer product is subtracted from the rows below it. Each entry thus
// receives the terms A(i, j) x A(i, k) in ascending i and then its division,
// exactly as the textbook column form gives them, so the results are the
// same to the last bit; rows are touched whole, which keeps memory local.
// The rows are processed in panels of Panel rows: a row below the panel takes
// the panel's rows one after another while it is in cache.
namespace {

constexpr int Panel = 32;

// fila[j] -= f * pivote[j] for j in [desde, hasta).
void RestaFila(double* __restrict fila, const double* __restrict pivote, double f, int desde,
               int hasta)
{
    for (int j = desde; j < hasta; ++j)
        fila[j] -= pivote[j] * f;
}

}  // namespace

bool FactorizaCholesky(Mat<double>& A, double tol)
{
    if (A.Filas != A.Columnas)
        return false;
    const int n = A.Filas;
    double** a = A.Datos;
    for (int k0 = 0; k0 < n; k0 += Panel) {
        const int k1 = std::min(n, k0 + Panel);
        // Rows of the panel: each one final in turn, then applied to the
        // remaining rows of the panel.
        for (int k = k0; k < k1; ++k) {
            const double d = a[k][k];
            if (d < tol)
                return false;
            a[k][k] = std::sqrt(d);
            for (int j = k + 1; j < n; ++j)
                a[k][j] = a[k][j] / a[k][k];
            for (int r = k + 1; r < k1; ++r)
                RestaFila(a[r], a[k], a[k][r], r, n);
        }
        // Rows below the panel, from the panel's rows in ascending order.
        for (int r = k1; r < n; ++r)
            for (int k = k0; k < k1; ++k)
                RestaFila(a[r], a[k], a[k][r], r, n);
    }
    return true;
}

bool ResuelveCholesky(const Mat<double>& U, Vec<double>& b)
{
    if (U.Filas != U.Columnas || b.Terminos < U.Filas)
        return false;
    const int n = U.Filas;
    const double* const* u = U.Datos;
    double* x = b.Datos;
    // U^T y = b: once y[i] is final, its terms are taken off the entries after it.
    for (int i = 0; i < n; ++i) {
        x[i] = x[i] / u[i][i];
        for (int j = i + 1; j < n; ++j)
            x[j] -= u[i][j] * x[i];
    }
    // U x = y, from the last equation up.
    for (int i = n - 1; i >= 0; --i) {
        double s = x[i];
        for (int j = i + 1; j < n; ++j)
            s -= u[i][j] * x[j];
        x[i] = s / u[i][i];
    }
    return true;
}
