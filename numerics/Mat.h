// Dense matrix of the analysis: element matrices of a few rows and the global
// stiffness matrix. Every row is its own allocation of Columnas entries; entry
// (i, j) is Datos[i][j], indices from 0, not checked. A size mismatch or a
// failed allocation ends the program with a message (ErrorFatal).
#pragma once

#include "numerics/Vec.h"

template <class T>
class Mat {
public:
    T** Datos = nullptr;   // Filas row pointers, owned, each to Columnas entries, owned
    int Filas = 0;
    int Columnas = 0;

    Mat() = default;
    // filas x columnas entries, not set.
    Mat(int filas, int columnas) : Filas(filas), Columnas(columnas) { Aloca(); }
    Mat(int filas, int columnas, T valor) : Filas(filas), Columnas(columnas)
    {
        Aloca();
        Rellena(valor);
    }
    Mat(const Mat& otra) : Filas(otra.Filas), Columnas(otra.Columnas)
    {
        Aloca();
        Copia(otra);
    }
    Mat(Mat&& otra) noexcept : Datos(otra.Datos), Filas(otra.Filas), Columnas(otra.Columnas)
    {
        otra.Datos = nullptr;
        otra.Filas = otra.Columnas = 0;
    }
    ~Mat() { Libera(); }

    // Row array and rows for the current Filas and Columnas, in row order
    // (entries not set); nothing when Filas < 1.
    void Aloca()
    {
        Datos = nullptr;
        if (Filas < 1)
            return;
        Datos = NuevoArray<T*>(Filas);
        if (!Datos) {
            const int filas = Filas;
            Filas = Columnas = 0;   // left empty and consistent for whoever catches the end
            ErrorFatal(Formatea("Insuficiente memoria para\nalocar matriz de %d filas", filas));
        }
        for (int i = 0; i < Filas; ++i) {
            Datos[i] = NuevoArray<T>(Columnas);
            if (!Datos[i]) {
                const int columnas = Columnas;
                Filas = i;   // frees only the rows obtained
                Libera();
                Filas = Columnas = 0;
                ErrorFatal(Formatea("Insuficiente memoria para\nalocar matriz de %d columnas", columnas));
            }
        }
    }

    Mat& operator=(const Mat& otra)
    {
        if (this == &otra)
            return *this;
        if (Filas != otra.Filas || Columnas != otra.Columnas) {
            Libera();
            Filas = otra.Filas;
            Columnas = otra.Columnas;
            Aloca();
        }
        Copia(otra);
        return *this;
    }
    Mat& operator=(Mat&& otra) noexcept
    {
        if (this != &otra) {
            Libera();
            Datos = otra.Datos;
            Filas = otra.Filas;
            Columnas = otra.Columnas;
            otra.Datos = nullptr;
            otra.Filas = otra.Columnas = 0;
        }
        return *this;
    }

    // filas x columnas entries, every one set to valor (the usual zero matrix).
    void Dimensiona(int filas, int columnas, T valor)
    {
        Libera();
        Filas = filas;
        Columnas = columnas;
        Aloca();
        Rellena(valor);
    }

    // The transpose, Columnas x Filas.
    Mat Traspone() const
    {
        Mat t(Columnas, Filas);
        for (int i = 0; i < Filas; ++i)
            for (int j = 0; j < Columnas; ++j)
                t.Datos[j][i] = Datos[i][j];
        return t;
    }

    // Copies the upper triangle onto the lower one; 0 (and nothing done) when
    // the matrix is not square, 1 otherwise.
    int Simetriza()
    {
        if (Filas != Columnas)
            return 0;
        for (int i = 0; i < Filas; ++i)
            for (int j = 0; j < i; ++j)
                Datos[i][j] = Datos[j][i];
        return 1;
    }

    Mat operator-() const
    {
        Mat r(Filas, Columnas);
        for (int i = 0; i < Filas; ++i)
            for (int j = 0; j < Columnas; ++j)
                r.Datos[i][j] = -Datos[i][j];
        return r;
    }

    T* operator[](int i) { return Datos[i]; }
    const T* operator[](int i) const { return Datos[i]; }
    T& operator()(int i, int j) { return Datos[i][j]; }
    const T& operator()(int i, int j) const { return Datos[i][j]; }

private:
    void Libera()
    {
        if (Datos) {
            for (int i = 0; i < Filas; ++i)
                delete[] Datos[i];
            delete[] Datos;
        }
        Datos = nullptr;
    }
    void Rellena(T valor)
    {
        for (int i = 0; i < Filas; ++i)
            for (int j = 0; j < Columnas; ++j)
                Datos[i][j] = valor;
    }
    void Copia(const Mat& otra)
    {
        for (int i = 0; i < Filas; ++i)
            for (int j = 0; j < Columnas; ++j)
                Datos[i][j] = otra.Datos[i][j];
    }
};

// A v, each entry summed over ascending j from zero.
template <class T>
Vec<T> operator*(const Mat<T>& A, const Vec<T>& v)
{
    if (A.Columnas != v.Terminos)
        ErrorFatal("Producto de Mat<T> por Vec<T> de tamaños incorrectos");
    Vec<T> r(A.Filas);
    for (int i = 0; i < A.Filas; ++i) {
        T suma = T(0);
        for (int j = 0; j < A.Columnas; ++j)
            suma += A.Datos[i][j] * v.Datos[j];
        r.Datos[i] = suma;
    }
    return r;
}

// A B, each entry summed over ascending k from zero.
template <class T>
Mat<T> operator*(const Mat<T>& A, const Mat<T>& B)
{
    if (A.Columnas != B.Filas)
        ErrorFatal("Producto de matrices de tamaños incorrectos");
    Mat<T> r(A.Filas, B.Columnas);
    for (int i = 0; i < A.Filas; ++i)
        for (int j = 0; j < B.Columnas; ++j) {
            T suma = T(0);
            for (int k = 0; k < A.Columnas; ++k)
                suma += A.Datos[i][k] * B.Datos[k][j];
            r.Datos[i][j] = suma;
        }
    return r;
}

// diag(A, B): A at the top left, B at the bottom right, zeros elsewhere.
template <class T>
Mat<T> CreaDiagonalBloques(const Mat<T>& A, const Mat<T>& B)
{
    Mat<T> r(A.Filas + B.Filas, A.Columnas + B.Columnas, T(0));
    for (int i = 0; i < A.Filas; ++i)
        for (int j = 0; j < A.Columnas; ++j)
            r.Datos[i][j] = A.Datos[i][j];
    for (int i = 0; i < B.Filas; ++i)
        for (int j = 0; j < B.Columnas; ++j)
            r.Datos[A.Filas + i][A.Columnas + j] = B.Datos[i][j];
    return r;
}

// diag(A, A).
template <class T>
Mat<T> CreaDiagonalDoble(const Mat<T>& A)
{
    return CreaDiagonalBloques(A, A);
}
