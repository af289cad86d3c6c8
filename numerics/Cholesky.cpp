#include "numerics/Cholesky.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The factor is built in panels of Panel rows, right-looking: the rows of a
// panel are finished one after another (each takes the terms of the panel's
// rows above it, in ascending order), then the panel's terms are subtracted
// from every entry below it. Each entry thus receives the terms
// A(i, j) x A(i, k) in ascending i and then its division, exactly as the
// textbook column form gives them, so the results are the same to the last
// bit.
//
// The update below a panel is register-tiled: a tile of rows x columns of
// entries is held in vector registers while the panel's rows stream past in
// ascending order, one product and one subtraction per entry and row, lane by
// lane (vectors run across entries, never along the sum). The panel is first
// copied into two compact layouts, one for the tile's columns and one for
// its rows' factors. The kernels are compiled for AVX-512 and AVX2 besides
// the baseline, the best one chosen when the program starts; -ffp-contract=off
// forbids fusing the multiplication and the subtraction, so every one gives
// the same bits.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define KERNEL_MULTIVERSION __attribute__((target_clones("avx512f", "avx2", "default")))
#endif
#if defined(__GNUC__) && !defined(__clang__)
#define TILE_MULTIVERSION 1
#endif
#endif
#ifndef KERNEL_MULTIVERSION
#define KERNEL_MULTIVERSION
#endif

namespace {

constexpr int Panel = 64;

// fila[j] -= p[j] * f for j in [desde, hasta).
KERNEL_MULTIVERSION
void RestaFila(double* __restrict fila, const double* __restrict p, double f, int desde, int hasta)
{
    for (int j = desde; j < hasta; ++j)
        fila[j] -= p[j] * f;
}

// The same for four pivot rows p[0..3] with factors f[0..3], in that order.
KERNEL_MULTIVERSION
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

// The upper triangle of a full matrix of order n, by rows: d[k] points to
// entry (k, k), followed by the rest of row k up to column n - 1. Both the
// dense matrix and an envelope reaching the last column everywhere are so.
struct Filas {
    double* const* d;
    double* operator()(int k, int c) const { return d[k] + (c - k); }
};

// Subtracts from row r (entries r..n-1) the terms of the final rows k0..k1-1.
void ActualizaFila(const Filas& a, int n, int r, int k0, int k1)
{
    int k = k0;
    for (; k + 4 <= k1; k += 4) {
        const double* p[4] = {a(k, r), a(k + 1, r), a(k + 2, r), a(k + 3, r)};
        const double f[4] = {*p[0], *p[1], *p[2], *p[3]};
        RestaCuatroFilas(a(r, r), p, f, 0, n - r);
    }
    for (; k < k1; ++k)
        RestaFila(a(r, r), a(k, r), *a(k, r), 0, n - r);
}

// ---- Tiled update below a panel -------------------------------------------

// The panel's rows k0..k1-1 (kb of them) over the columns c0..n-1, copied
// twice: by strips of W columns (strip s, row k: W consecutive entries) and
// by groups of R columns (group g, row k: the R factors of the tile rows
// c0 + g R ...), zero past column n-1.
struct Empaquetado {
    std::vector<double> memoria;
    double* franjas = nullptr;
    double* grupos = nullptr;

    void Prepara(const Filas& a, int n, int k0, int k1, int c0, int R, int W)
    {
        const int kb = k1 - k0, m = n - c0;
        const std::size_t nf = static_cast<std::size_t>((m + W - 1) / W) * W * kb;
        const std::size_t ng = static_cast<std::size_t>((m + R - 1) / R) * R * kb;
        if (memoria.size() < nf + ng + 16)
            memoria.resize(nf + ng + 16);
        // Both start on a 64-byte boundary, strips of whole cache lines.
        double* base = memoria.data();
        base += (64 - reinterpret_cast<std::uintptr_t>(base) % 64) % 64 / sizeof(double);
        franjas = base;
        grupos = base + (nf + 7) / 8 * 8;
        for (int s = 0; s * W < m; ++s) {
            double* f = franjas + static_cast<std::size_t>(s) * W * kb;
            const int ancho = std::min(W, m - s * W);
            for (int k = 0; k < kb; ++k, f += W) {
                std::memcpy(f, a(k0 + k, c0 + s * W), sizeof(double) * ancho);
                std::fill(f + ancho, f + W, 0.0);
            }
        }
        for (int g = 0; g * R < m; ++g) {
            double* p = grupos + static_cast<std::size_t>(g) * R * kb;
            const int alto = std::min(R, m - g * R);
            for (int k = 0; k < kb; ++k, p += R) {
                const double* fila = a(k0 + k, c0 + g * R);
                for (int t = 0; t < R; ++t)
                    p[t] = t < alto ? fila[t] : 0.0;
            }
        }
    }
};

// Subtracts the panel's terms from the entries (r, j), r and j in [c0, n),
// j >= r, with tiles of R rows and NV vectors of type V across the columns.
// Entries left of the diagonal are computed in the tile but never stored.
template <class V, int R, int NV>
inline __attribute__((always_inline)) void ActualizaResto(const Filas& a, int n, int kb, int c0,
                                                          const Empaquetado& e)
{
    constexpr int L = sizeof(V) / sizeof(double);
    constexpr int W = L * NV;
    const int m = n - c0;
    const int franjas = (m + W - 1) / W;
    // Strips in blocks that stay in the second-level cache while every row
    // group above them passes.
    constexpr int Bloque = 96 * 1024 / (W * Panel * static_cast<int>(sizeof(double))) + 1;
    for (int s0 = 0; s0 < franjas; s0 += Bloque) {
        const int s1 = std::min(franjas, s0 + Bloque);
        const int finBloque = std::min(m, s1 * W);
        for (int g = 0; g * R < finBloque; ++g) {
            const int f0 = g * R;                  // first tile row, from c0
            const int alto = std::min(R, m - f0);
            const double* pg = e.grupos + static_cast<std::size_t>(g) * R * kb;
            for (int s = std::max(s0, f0 / W); s < s1; ++s) {
                const int j0 = s * W;              // first tile column, from c0
                const double* pf = e.franjas + static_cast<std::size_t>(s) * W * kb;
                const bool entera = alto == R && j0 + W <= m && j0 >= f0 + R - 1;
                V acc[R][NV];
                if (entera) {
#pragma GCC unroll 16
                    for (int t = 0; t < R; ++t)
#pragma GCC unroll 16
                        for (int v = 0; v < NV; ++v)
                            std::memcpy(&acc[t][v], a(c0 + f0 + t, c0 + j0 + v * L), sizeof(V));
                } else {
                    double buf[R][W];
                    for (int t = 0; t < R; ++t)
                        for (int w = 0; w < W; ++w) {
                            const int i = f0 + t, j = j0 + w;
                            buf[t][w] = (t < alto && j < m && j >= i) ? *a(c0 + i, c0 + j) : 0.0;
                        }
                    std::memcpy(acc, buf, sizeof(buf));
                }
                for (int k = 0; k < kb; ++k) {
                    V b[NV];
#pragma GCC unroll 16
                    for (int v = 0; v < NV; ++v)
                        std::memcpy(&b[v], pf + static_cast<std::size_t>(k) * W + v * L, sizeof(V));
                    const double* f = pg + static_cast<std::size_t>(k) * R;
#pragma GCC unroll 16
                    for (int t = 0; t < R; ++t) {
                        const double ft = f[t];
#pragma GCC unroll 16
                        for (int v = 0; v < NV; ++v)
                            acc[t][v] -= b[v] * ft;
                    }
                }
                if (entera) {
#pragma GCC unroll 16
                    for (int t = 0; t < R; ++t)
#pragma GCC unroll 16
                        for (int v = 0; v < NV; ++v)
                            std::memcpy(a(c0 + f0 + t, c0 + j0 + v * L), &acc[t][v], sizeof(V));
                } else {
                    double buf[R][W];
                    std::memcpy(buf, acc, sizeof(buf));
                    for (int t = 0; t < alto; ++t)
                        for (int w = 0; w < W; ++w) {
                            const int i = f0 + t, j = j0 + w;
                            if (j < m && j >= i)
                                *a(c0 + i, c0 + j) = buf[t][w];
                        }
                }
            }
        }
    }
}

typedef double V2 __attribute__((vector_size(16)));
typedef double V4 __attribute__((vector_size(32)));
typedef double V8 __attribute__((vector_size(64)));

// Tile shapes: as many accumulators as leave registers for the loaded
// columns and the products in flight.
#if defined(TILE_MULTIVERSION)
__attribute__((target("avx512f"))) void ActualizaPanel(const Filas& a, int n, int k0, int k1, Empaquetado& e)
{
    e.Prepara(a, n, k0, k1, k1, 8, 16);
    ActualizaResto<V8, 8, 2>(a, n, k1 - k0, k1, e);
}

__attribute__((target("avx2"))) void ActualizaPanel(const Filas& a, int n, int k0, int k1, Empaquetado& e)
{
    e.Prepara(a, n, k0, k1, k1, 4, 12);
    ActualizaResto<V4, 4, 3>(a, n, k1 - k0, k1, e);
}

__attribute__((target("default")))
#endif
void ActualizaPanel(const Filas& a, int n, int k0, int k1, Empaquetado& e)
{
    e.Prepara(a, n, k0, k1, k1, 6, 4);
    ActualizaResto<V2, 6, 2>(a, n, k1 - k0, k1, e);
}

}  // namespace

namespace {

bool FactorizaLlena(const Filas& a, int n, double tol)
{
    Empaquetado empaquetado;
    for (int k0 = 0; k0 < n; k0 += Panel) {
        const int k1 = std::min(n, k0 + Panel);
        // Rows of the panel, each one in turn: the terms of the panel's rows
        // above it, then its root and divisions.
        for (int k = k0; k < k1; ++k) {
            ActualizaFila(a, n, k, k0, k);
            double* u = a(k, k);
            // Written so that a NaN pivot fails as well as a small one.
            const double d = u[0];
            if (!(d >= tol))
                return false;
            u[0] = std::sqrt(d);
            for (int t = 1; t < n - k; ++t)
                u[t] = u[t] / u[0];
        }
        if (k1 < n)
            ActualizaPanel(a, n, k0, k1, empaquetado);
    }
    return true;
}

}  // namespace

bool FactorizaCholesky(Mat<double>& A, double tol)
{
    if (A.Filas != A.Columnas)
        return false;
    const int n = A.Filas;
    std::vector<double*> diagonal(n);
    for (int k = 0; k < n; ++k)
        diagonal[k] = A.Datos[k] + k;
    return FactorizaLlena(Filas{diagonal.data()}, n, tol);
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

// Envelope form, left-looking: row r takes, in ascending k, the terms of the
// final rows k whose envelope reaches column r (the others contribute zero
// products), four rows at a time while the entry stays in a register; then
// its root and divisions. Row pointers start at column r, so entry (k, r + t)
// is p[t]; the rows of a group end in nondecreasing columns.
namespace {

// fila[t] -= p0[t] f0 (then p1 f1, p2 f2, p3 f3) over [desde, hasta).
KERNEL_MULTIVERSION
void RestaUna(double* __restrict fila, const double* __restrict p0, double f0, int desde, int hasta)
{
    for (int t = desde; t < hasta; ++t)
        fila[t] -= p0[t] * f0;
}

KERNEL_MULTIVERSION
void RestaDos(double* __restrict fila, const double* __restrict p0, const double* __restrict p1, double f0,
              double f1, int desde, int hasta)
{
    for (int t = desde; t < hasta; ++t) {
        double x = fila[t];
        x -= p0[t] * f0;
        x -= p1[t] * f1;
        fila[t] = x;
    }
}

KERNEL_MULTIVERSION
void RestaTres(double* __restrict fila, const double* __restrict p0, const double* __restrict p1,
               const double* __restrict p2, double f0, double f1, double f2, int desde, int hasta)
{
    for (int t = desde; t < hasta; ++t) {
        double x = fila[t];
        x -= p0[t] * f0;
        x -= p1[t] * f1;
        x -= p2[t] * f2;
        fila[t] = x;
    }
}

KERNEL_MULTIVERSION
void RestaCuatro(double* __restrict fila, const double* __restrict p0, const double* __restrict p1,
                 const double* __restrict p2, const double* __restrict p3, double f0, double f1, double f2,
                 double f3, int hasta)
{
    for (int t = 0; t < hasta; ++t) {
        double x = fila[t];
        x -= p0[t] * f0;
        x -= p1[t] * f1;
        x -= p2[t] * f2;
        x -= p3[t] * f3;
        fila[t] = x;
    }
}

// Row k's entries from column r on.
const double* DesdeColumna(const MatrizBanda& A, int k, int r)
{
    return A.FilaSuperior(k) + (r - k);
}

// Subtracts from row r the terms of rows k0..k1-1, all reaching column r.
void ActualizaFilaBanda(MatrizBanda& A, int r, int k0, int k1)
{
    double* fila = A.FilaSuperior(r);
    int k = k0;
    for (; k + 4 <= k1; k += 4) {
        const double* p0 = DesdeColumna(A, k, r);
        const double* p1 = DesdeColumna(A, k + 1, r);
        const double* p2 = DesdeColumna(A, k + 2, r);
        const double* p3 = DesdeColumna(A, k + 3, r);
        const int l0 = A.Ultima(k) - r + 1, l1 = A.Ultima(k + 1) - r + 1;
        const int l2 = A.Ultima(k + 2) - r + 1, l3 = A.Ultima(k + 3) - r + 1;
        RestaCuatro(fila, p0, p1, p2, p3, p0[0], p1[0], p2[0], p3[0], l0);
        RestaTres(fila, p1, p2, p3, p1[0], p2[0], p3[0], l0, l1);
        RestaDos(fila, p2, p3, p2[0], p3[0], l1, l2);
        RestaUna(fila, p3, p3[0], l2, l3);
    }
    for (; k < k1; ++k) {
        const double* p = DesdeColumna(A, k, r);
        RestaUna(fila, p, p[0], 0, A.Ultima(k) - r + 1);
    }
}

}  // namespace

bool FactorizaCholesky(MatrizBanda& A, double tol)
{
    const int n = A.Filas;
    // An envelope reaching the last column from the first row on holds the
    // whole upper triangle: the tiled dense kernels take it.
    if (n > 0 && A.Ultima(0) == n - 1) {
        std::vector<double*> diagonal(n);
        for (int k = 0; k < n; ++k)
            diagonal[k] = A.FilaSuperior(k);
        return FactorizaLlena(Filas{diagonal.data()}, n, tol);
    }
    for (int r = 0; r < n; ++r) {
        ActualizaFilaBanda(A, r, A.Primera(r), r);
        double* fila = A.FilaSuperior(r);
        const double d = fila[0];
        if (!(d >= tol))
            return false;
        fila[0] = std::sqrt(d);
        const int longitud = A.Ultima(r) - r + 1;
        for (int t = 1; t < longitud; ++t)
            fila[t] = fila[t] / fila[0];
        // A zero root (tol not above 0) divides the zeros outside the
        // envelope too: their NaN fails the dense form's next pivot.
        if (fila[0] == 0.0 && r + 1 < n)
            return false;
    }
    return true;
}

bool ResuelveCholesky(const MatrizBanda& U, Vec<double>& b)
{
    if (b.Terminos < U.Filas)
        return false;
    const int n = U.Filas;
    double* x = b.Datos;

    // U^T y = b. The dense form also takes 0 y[i] off every entry after row
    // i's envelope: a NaN when y[i] is not finite, and +0 in place of a -0
    // entry when y[i] has its sign bit set. Only the input can hold -0 in an
    // entry not yet final, so those are listed once.
    std::vector<int> negativos;
    for (int i = 0; i < n; ++i)
        if (x[i] == 0.0 && std::signbit(x[i]))
            negativos.push_back(i);
    for (int i = 0; i < n; ++i) {
        const double* u = U.FilaSuperior(i);
        const int e = U.Ultima(i);
        x[i] = x[i] / u[0];
        const double xi = x[i];
        RestaUna(x + i, u, xi, 1, e - i + 1);
        if (!std::isfinite(xi)) {
            for (int j = e + 1; j < n; ++j)
                x[j] -= 0.0 * xi;
        } else if (std::signbit(xi) && !negativos.empty()) {
            std::vector<int> siguen;
            for (int z : negativos) {
                if (z <= i || x[z] != 0.0 || !std::signbit(x[z]))
                    continue;   // final, or no longer -0 (it cannot become -0 again)
                if (z > e)
                    x[z] -= 0.0 * xi;
                else
                    siguen.push_back(z);
            }
            negativos.swap(siguen);
        }
    }

    // U x = y, from the last equation up. Past the envelope the dense form
    // subtracts 0 x[j]: a NaN when x[j] is not finite, and +0 in place of a
    // -0 sum when x[j] has its sign bit set; the largest such j is kept.
    int ultimoNoFinito = -1, ultimoSigno = -1;
    for (int i = n - 1; i >= 0; --i) {
        const double* u = U.FilaSuperior(i);
        const int e = U.Ultima(i);
        double s = x[i];
        for (int t = 1; t <= e - i; ++t)
            s -= u[t] * x[i + t];
        if (ultimoNoFinito > e) {
            for (int j = e + 1; j < n; ++j)
                s -= 0.0 * x[j];
        } else if (ultimoSigno > e && s == 0.0 && std::signbit(s)) {
            s = 0.0;
        }
        x[i] = s / u[0];
        if (ultimoNoFinito < 0 && !std::isfinite(x[i]))
            ultimoNoFinito = i;
        if (ultimoSigno < 0 && std::signbit(x[i]))
            ultimoSigno = i;
    }
    return true;
}
