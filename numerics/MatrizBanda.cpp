/*
 * Stores a square envelope matrix. Row i keeps its entries from the diagonal to UltimaCol[i] in
 * the array Sup, at offset InicioSup[i]. When the matrix is complete, it also keeps its entries
 * from PrimeraCol[i] to i - 1 in Inf, at offset InicioInf[i]. Without Inf, an entry left of the
 * diagonal is read from its mirror above it, so the matrix acts as symmetric. The constructor
 * derives both column bounds and the offsets, and Aloca then sizes each array from its last
 * offset.
 */
#include "numerics/MatrizBanda.h"

#include "platform/core/ErrorFatal.h"
#include "platform/core/MemoriaGrande.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Deleter of Sup and Inf, pairing the ReservaDoubles of Aloca and HazCompleta.
void MatrizBanda::Libera::operator()(double* p) const
{
    LiberaDoubles(p);
}

MatrizBanda::MatrizBanda(const std::vector<int>& ultima, bool completa)
{
    const int n = static_cast<int>(ultima.size());
    Filas = Columnas = n;
    UltimaCol.resize(n);
    int alcance = 0;
    for (int i = 0; i < n; ++i) {
        // The reach is a running maximum, clamped to n - 1 and never left of the diagonal, so
        // UltimaCol is nondecreasing. Example: ultima {1, 0, 3, 2} gives {1, 1, 3, 3}.
        alcance = std::max({alcance, i, std::min(ultima[i], n - 1)});
        UltimaCol[i] = alcance;
    }
    // Row i's part left of the diagonal starts at the first row reaching i.
    PrimeraCol.resize(n);
    for (int i = 0, k = 0; i < n; ++i) {
        // UltimaCol is nondecreasing and UltimaCol[i] >= i, so k only advances and stops at or
        // before i. For {1, 1, 3, 3} PrimeraCol is {0, 0, 2, 2}.
        while (UltimaCol[k] < i)
            ++k;
        PrimeraCol[i] = k;
    }
    InicioSup.resize(n + 1);
    InicioSup[0] = 0;
    // Row i holds UltimaCol[i] - i + 1 entries; for {1, 1, 3, 3} the offsets are 0, 2, 3, 5, 6.
    for (int i = 0; i < n; ++i)
        InicioSup[i + 1] = InicioSup[i] + static_cast<std::size_t>(UltimaCol[i] - i + 1);
    if (completa) {
        InicioInf.resize(n + 1);
        InicioInf[0] = 0;
        for (int i = 0; i < n; ++i)
            InicioInf[i + 1] = InicioInf[i] + static_cast<std::size_t>(i - PrimeraCol[i]);
    }
    Aloca();
    // Entries start at zero, ready to be assembled into.
    std::fill_n(Sup.get(), InicioSup[n], 0.0);
    if (completa)
        std::fill_n(Inf.get(), InicioInf[n], 0.0);
}

MatrizBanda::MatrizBanda(const MatrizBanda& otra)
    : Filas(otra.Filas), Columnas(otra.Columnas), UltimaCol(otra.UltimaCol), PrimeraCol(otra.PrimeraCol),
      InicioSup(otra.InicioSup), InicioInf(otra.InicioInf)
{
    Aloca();
    Copia(otra);
}

// Takes the other's members through the move assignment, which leaves the other empty.
MatrizBanda::MatrizBanda(MatrizBanda&& otra) noexcept
{
    *this = std::move(otra);
}

MatrizBanda& MatrizBanda::operator=(MatrizBanda&& otra) noexcept
{
    if (this != &otra) {
        Filas = otra.Filas;
        Columnas = otra.Columnas;
        UltimaCol = std::move(otra.UltimaCol);
        PrimeraCol = std::move(otra.PrimeraCol);
        InicioSup = std::move(otra.InicioSup);
        InicioInf = std::move(otra.InicioInf);
        Sup = std::move(otra.Sup);
        Inf = std::move(otra.Inf);
        otra.Filas = otra.Columnas = 0;
        otra.UltimaCol.clear();
        otra.PrimeraCol.clear();
        otra.InicioSup.clear();
        otra.InicioInf.clear();
    }
    return *this;
}

MatrizBanda& MatrizBanda::operator=(const MatrizBanda& otra)
{
    if (this != &otra) {
        // Copies first and then moves, so a failed allocation leaves this matrix as it was.
        MatrizBanda copia(otra);
        *this = std::move(copia);
    }
    return *this;
}

// Needs InicioSup, and InicioInf if complete, already set. Inf is allocated only when InicioInf is
// not empty.
void MatrizBanda::Aloca()
{
    if (Filas < 1)
        return;
    // Sup and Inf always hold an array, even of no entries.
    auto pide = [this](std::size_t n) {
        // On failure the object is emptied before ErrorFatal.
        double* p = ReservaDoubles(n);
        if (!p) {
            Filas = Columnas = 0;
            UltimaCol.clear();
            PrimeraCol.clear();
            InicioSup.clear();
            InicioInf.clear();
            Sup.reset();
            ErrorFatal(Formatea("Insuficiente memoria para\nalocar matriz de %zu términos", n));
        }
        return p;
    };
    Sup.reset(pide(InicioSup.back()));
    if (!InicioInf.empty())
        Inf.reset(pide(InicioInf.back()));
}

void MatrizBanda::Copia(const MatrizBanda& otra)
{
    if (Filas < 1)
        return;
    std::copy_n(otra.Sup.get(), InicioSup.back(), Sup.get());
    // Inf is copied only when this matrix has one. The copy constructor copies InicioInf, so that
    // matches the source.
    if (Inf)
        std::copy_n(otra.Inf.get(), InicioInf.back(), Inf.get());
}

std::size_t MatrizBanda::Entradas() const
{
    if (Filas < 1)
        return 0;
    return InicioSup.back() + (InicioInf.empty() ? 0 : InicioInf.back());
}

bool MatrizBanda::EnEnvolvente(int i, int j) const
{
    if (i < 0 || j < 0 || i >= Filas || j >= Filas)
        return false;
    // Upper entries are bounded by UltimaCol, lower ones by PrimeraCol; outside either bound the
    // entry is an implicit zero.
    return j >= i ? j <= UltimaCol[i] : j >= PrimeraCol[i];
}

double MatrizBanda::operator()(int i, int j) const
{
    if (!EnEnvolvente(i, j))
        return 0.0;
    if (j >= i)
        return FilaSuperior(i)[j - i];
    // Without Inf, entry (i, j) below the diagonal is the stored (j, i).
    if (!Inf)
        return FilaSuperior(j)[i - j];
    return FilaInferior(i)[j - PrimeraCol[i]];
}

double* MatrizBanda::Direccion(int i, int j)
{
    if (!EnEnvolvente(i, j))
        ErrorFatal(Formatea("MatrizBanda: la entrada (%d, %d) está fuera de la envolvente", i, j));
    if (j >= i)
        return FilaSuperior(i) + (j - i);
    // Writing below the diagonal of a matrix that is not complete changes the mirrored upper
    // entry, that is (j, i) as well.
    if (!Inf)
        return FilaSuperior(j) + (i - j);
    return FilaInferior(i) + (j - PrimeraCol[i]);
}

MatrizBanda MatrizBanda::Superior() const
{
    // The copy has no Inf, so reads below the diagonal come from the mirror.
    MatrizBanda s;
    s.Filas = s.Columnas = Filas;
    s.UltimaCol = UltimaCol;
    s.PrimeraCol = PrimeraCol;
    s.InicioSup = InicioSup;
    s.Aloca();
    if (Filas > 0)
        std::copy_n(Sup.get(), InicioSup.back(), s.Sup.get());
    return s;
}

void MatrizBanda::HazCompleta()
{
    if (Inf || Filas < 1)
        return;
    InicioInf.resize(Filas + 1);
    InicioInf[0] = 0;
    for (int i = 0; i < Filas; ++i)
        InicioInf[i + 1] = InicioInf[i] + static_cast<std::size_t>(i - PrimeraCol[i]);
    double* p = ReservaDoubles(InicioInf.back());
    if (!p)
        ErrorFatal(Formatea("Insuficiente memoria para\nalocar matriz de %zu términos", InicioInf.back()));
    Inf.reset(p);
    // Fills Inf with the mirror of Sup, after which the two halves can be changed independently.
    for (int i = 0; i < Filas; ++i) {
        double* fila = FilaInferior(i);
        for (int j = PrimeraCol[i]; j < i; ++j)
            fila[j - PrimeraCol[i]] = FilaSuperior(j)[i - j];
    }
}

void MatrizBanda::Anula()
{
    if (Filas < 1)
        return;
    std::fill_n(Sup.get(), InicioSup.back(), 0.0);
    if (Inf)
        std::fill_n(Inf.get(), InicioInf.back(), 0.0);
}

namespace {

// Entry (i, j) left of the diagonal, j in [Primera(i), i).
double Izquierda(const MatrizBanda& A, int i, int j)
{
    return A.Completa() ? A.FilaInferior(i)[j - A.Primera(i)] : A.FilaSuperior(j)[i - j];
}

}   // namespace

Vec<double> operator*(const MatrizBanda& A, const Vec<double>& v)
{
    if (A.Columnas != v.Terminos)
        ErrorFatal("Producto de MatrizBanda por Vec<T> de tamaños incorrectos");
    const int n = A.Filas;
    // A value that is not finite turns the zeros outside the envelope into
    // NaN terms; the rows that have one there add all their zeros.
    int primerNoFinito = n, ultimoNoFinito = -1;
    // A non-finite entry of v turns a skipped zero product into NaN, so its position is recorded.
    for (int j = 0; j < n; ++j)
        if (!std::isfinite(v[j])) {
            primerNoFinito = std::min(primerNoFinito, j);
            ultimoNoFinito = j;
        }
    Vec<double> r(n);
    const double* x = v.Datos;
    for (int i = 0; i < n; ++i) {
        const int f = A.Primera(i), u = A.Ultima(i);
        // A row adds its zero products only when a non-finite value lies outside its envelope.
        // Example: Primera 2, Ultima 3 and a NaN at v[5] add every zero, as the dense product
        // would.
        const bool ceros = primerNoFinito < f || ultimoNoFinito > u;
        double suma = 0.0;
        if (ceros)
            for (int j = 0; j < f; ++j)
                suma += 0.0 * x[j];
        if (A.Completa()) {
            const double* izq = A.FilaInferior(i);
            for (int j = f; j < i; ++j)
                suma += izq[j - f] * x[j];
        } else {
            for (int j = f; j < i; ++j)
                suma += Izquierda(A, i, j) * x[j];
        }
        const double* der = A.FilaSuperior(i);
        for (int j = i; j <= u; ++j)
            suma += der[j - i] * x[j];
        if (ceros)
            for (int j = u + 1; j < n; ++j)
                suma += 0.0 * x[j];
        r[i] = suma;
    }
    return r;
}

// True only for a square Ke whose size equals ec's, with no repeated ec entry and exactly equal
// mirrored entries; a NaN off the diagonal fails.
bool AportaSimetrica(const Mat<double>& Ke, const Vec<int>& ec)
{
    if (Ke.Filas != Ke.Columnas || Ke.Filas != ec.Terminos)
        return false;
    for (int j = 0; j < ec.Terminos; ++j)
        for (int k = j + 1; k < ec.Terminos; ++k)
            if (ec[j] == ec[k] || !(Ke(j, k) == Ke(k, j)))
                return false;
    return true;
}
