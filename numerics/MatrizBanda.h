// Square matrix stored over its envelope: row i holds the columns from the
// diagonal to Ultima(i), the last column of the row, and optionally the part
// of the row left of the diagonal, from Primera(i). Ultima never decreases
// down the rows, so the envelope is also that of the Cholesky factor (the
// factorisation fills no entry outside it) and the part left of the diagonal
// has the mirror shape: Primera(i) is the first row whose envelope reaches
// column i. Every entry outside the envelope is zero.
//
// Used for the global stiffness and the geometric stiffness, whose envelope
// the numbering of the equations gives. Indices from 0, not checked by the
// row accessors; a failed allocation ends the program with a message.
#pragma once

#include "numerics/Mat.h"
#include "numerics/Vec.h"

#include <cstddef>
#include <memory>
#include <vector>

class MatrizBanda {
public:
    int Filas = 0;
    int Columnas = 0;   // always Filas; kept for the routines written for Mat

    MatrizBanda() = default;
    // Filas = ultima.size(); row i from column i to the largest of ultima[0..i]
    // (at least i, at most the last column), every entry 0. With completa the
    // part left of the diagonal is stored too; without it, an entry below the
    // diagonal reads as its mirror above.
    MatrizBanda(const std::vector<int>& ultima, bool completa);
    MatrizBanda(const MatrizBanda& otra);
    MatrizBanda(MatrizBanda&& otra) noexcept;
    MatrizBanda& operator=(const MatrizBanda& otra);
    MatrizBanda& operator=(MatrizBanda&& otra) noexcept;

    bool Completa() const { return static_cast<bool>(Inf); }
    int Ultima(int i) const { return UltimaCol[i]; }
    int Primera(int i) const { return PrimeraCol[i]; }
    // Entries stored, both parts.
    std::size_t Entradas() const;

    // Entries (i, i)..(i, Ultima(i)) of the upper part, from the diagonal.
    double* FilaSuperior(int i) { return Sup.get() + InicioSup[i]; }
    const double* FilaSuperior(int i) const { return Sup.get() + InicioSup[i]; }
    // Entries (i, Primera(i))..(i, i - 1) of the part left of the diagonal
    // (only in a complete matrix).
    double* FilaInferior(int i) { return Inf.get() + InicioInf[i]; }
    const double* FilaInferior(int i) const { return Inf.get() + InicioInf[i]; }

    bool EnEnvolvente(int i, int j) const;
    // Entry (i, j); 0 outside the envelope.
    double operator()(int i, int j) const;

    // An entry of a matrix that can be written: it reads like the constant
    // one, and writing outside the envelope ends the program with a message.
    class Entrada {
    public:
        operator double() const { return static_cast<const MatrizBanda&>(M)(I, J); }
        Entrada& operator=(double v)
        {
            *M.Direccion(I, J) = v;
            return *this;
        }
        // Copies the other entry's value.
        Entrada& operator=(const Entrada& otra) { return *this = static_cast<double>(otra); }
        Entrada& operator+=(double v)
        {
            *M.Direccion(I, J) += v;
            return *this;
        }
        Entrada& operator-=(double v)
        {
            *M.Direccion(I, J) -= v;
            return *this;
        }

    private:
        friend class MatrizBanda;
        Entrada(MatrizBanda& m, int i, int j) : M(m), I(i), J(j) {}
        MatrizBanda& M;
        int I, J;
    };
    Entrada operator()(int i, int j) { return Entrada(*this, i, j); }

    // The upper part alone (the part the factorisation works on).
    MatrizBanda Superior() const;
    // Stores the part left of the diagonal too, each entry the mirror of
    // its entry above (nothing when it is already stored).
    void HazCompleta();
    // Every entry 0, the shape kept.
    void Anula();

private:
    double* Direccion(int i, int j);
    void Aloca();
    void Copia(const MatrizBanda& otra);

    std::vector<int> UltimaCol;
    std::vector<int> PrimeraCol;
    std::vector<std::size_t> InicioSup;   // Filas + 1 offsets into Sup
    std::vector<std::size_t> InicioInf;   // Filas + 1 offsets into Inf, when complete
    struct Libera {
        void operator()(double* p) const;
    };
    std::unique_ptr<double[], Libera> Sup;
    std::unique_ptr<double[], Libera> Inf;
};

// A v, each entry summed over ascending column from zero, exactly as the dense
// product of the same matrix (the zeros outside the envelope add nothing
// unless v holds a value that is not finite; then they are added too). Needs
// a complete matrix, or a symmetric one when it is not complete.
Vec<double> operator*(const MatrizBanda& A, const Vec<double>& v);

// Whether the matrix Ke of an element on the equations ec adds to entry
// (a, b) exactly what it adds to (b, a): Ke equal to its transpose entry by
// entry (a NaN is never equal) and no equation twice in ec. While every
// element does, the part left of the diagonal is the mirror of the upper one
// to the last bit and need not be stored.
bool AportaSimetrica(const Mat<double>& Ke, const Vec<int>& ec);
