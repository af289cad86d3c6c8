#include "numerics/Cholesky.h"

#include <algorithm>
#include <cmath>

// The factor is built row by row, right-looking: once row k of U is final,
// its outer product is subtracted from the rows below it. Each entry thus
// receives the terms A(i, j) x A(i, k) in ascending i and then its division,
// exactly as the textbook column form gives them, so the results are the
// same to the last bit; rows are touched whole, which keeps memory local.
// Rows are finished in panels of Panel rows; a row below the panel then takes
// the panel's rows in ascending order, four at a time while the entry stays
// in a register (still one term after another, in order).
namespace {

constexpr int Panel = 64;

// fila[j] -= p[j] * f for j in [desde, hasta).
void RestaFila(double* __restrict fila, const double* __restrict p, double f, int desde, int hasta)
{
    for (int j = desde; j < hasta; ++j)
        fila[j] -= p[j] * f;
}

// The same for four pivot rows p[0..3] with factors f[0..3], in that order.
void RestaCuatroFilas(double* __restrict fila, const double* const* p, const double* f, int desde,
                      int hasta)
{
    const double* __restrict p0 = p[0];
    const double* __restrict p1 = p[1];
    const double* __restrict p2 = p[2];
    const double* __restrict p3 = p[3];
    const double f0 = f[0], f1 = f[1], f2 = f[2], f3 = f[3];
    for (int j = desde; j < hasta; ++j) {
        double x = fila[j];
        x -= p0[j] * f0;
        x -= p1[j] * f1;
        x -= p2[j] * f2;
        x -= p3[j] * f3;
        fila[j] = x;
    }
}

// Subtracts from row r (entries r..n-1) the terms of the final rows k0..k1-1.
void ActualizaFila(double** a, int n, int r, int k0, int k1)
{
    int k = k0;
    for (; k + 4 <= k1; k += 4) {
        const double f[4] = {a[k][r], a[k + 1][r], a[k + 2][r], a[k + 3][r]};
        RestaCuatroFilas(a[r], a + k, f, r, n);
    }
    for (; k < k1; ++k)
        RestaFila(a[r], a[k], a[k][r], r, n);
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
        // Rows of the panel: each one final in turn (its reduced pivot is
        // already on the diagonal), then applied to the rest of the panel.
        for (int k = k0; k < k1; ++k) {
            // Written so that a NaN pivot fails as well as a small one.
            const double d = a[k][k];
            if (!(d >= tol))
                return false;
            a[k][k] = std::sqrt(d);
            for (int j = k + 1; j < n; ++j)
                a[k][j] = a[k][j] / a[k][k];
            for (int r = k + 1; r < k1; ++r)
                RestaFila(a[r], a[k], a[k][r], r, n);
        }
        for (int r = k1; r < n; ++r)
            ActualizaFila(a, n, r, k0, k1);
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
        RestaFila(x, u[i], x[i], i + 1, n);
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
