// Dense vector of the analysis: load vectors, displacements, reactions and
// modes (double entries), lists of degrees of freedom and equations (int).
// Indices run from 0 and are not checked. A size mismatch or a failed
// allocation ends the program with a message (ErrorFatal).
#pragma once

#include "platform/core/ErrorFatal.h"
#include "platform/core/Numeros.h"

#include <new>

// An array of n entries (not set), or null when the system refuses it.
template <class T>
T* NuevoArray(long n)
{
    try {
        return new (std::nothrow) T[n];
    } catch (const std::bad_alloc&) {   // impossible lengths throw even with nothrow
        return nullptr;
    }
}

template <class T>
class Vec {
public:
    T* Datos = nullptr;   // Terminos entries, owned; null when Terminos <= 0
    int Terminos = 0;

    Vec() = default;
    explicit Vec(int n) : Terminos(n) { Aloca(); }
    Vec(int n, T valor) : Terminos(n)
    {
        Aloca();
        for (int i = 0; i < Terminos; ++i)
            Datos[i] = valor;
    }
    Vec(const Vec& otro) : Terminos(otro.Terminos)
    {
        Aloca();
        for (int i = 0; i < Terminos; ++i)
            Datos[i] = otro.Datos[i];
    }
    Vec(Vec&& otro) noexcept : Datos(otro.Datos), Terminos(otro.Terminos)
    {
        otro.Datos = nullptr;
        otro.Terminos = 0;
    }
    ~Vec() { delete[] Datos; }

    // Storage for the current Terminos (entries not set).
    void Aloca()
    {
        Datos = nullptr;
        if (Terminos <= 0)
            return;
        Datos = NuevoArray<T>(Terminos);
        if (!Datos) {
            const int pedidos = Terminos;
            Terminos = 0;   // left empty and consistent for whoever catches the end
            ErrorFatal(Formatea("Insuficiente memoria para\nalocar vector de %d terminos", pedidos));
        }
    }

    Vec& operator=(const Vec& otro)
    {
        if (this == &otro)
            return *this;
        if (Terminos != otro.Terminos) {
            Libera();
            Terminos = otro.Terminos;
            Aloca();
        }
        for (int i = 0; i < Terminos; ++i)
            Datos[i] = otro.Datos[i];
        return *this;
    }
    Vec& operator=(Vec&& otro) noexcept
    {
        if (this != &otro) {
            delete[] Datos;
            Datos = otro.Datos;
            Terminos = otro.Terminos;
            otro.Datos = nullptr;
            otro.Terminos = 0;
        }
        return *this;
    }

    // n entries, every one set to valor.
    void Dimensiona(int n, T valor)
    {
        Libera();
        Terminos = n;
        Aloca();
        for (int i = 0; i < Terminos; ++i)
            Datos[i] = valor;
    }

    T& operator[](int i) { return Datos[i]; }
    const T& operator[](int i) const { return Datos[i]; }

private:
    void Libera()
    {
        delete[] Datos;
        Datos = nullptr;
    }
};

// Entry-by-entry difference a - b.
template <class T>
Vec<T> operator-(const Vec<T>& a, const Vec<T>& b)
{
    if (a.Terminos != b.Terminos)
        ErrorFatal("Resta de Vec<T> de tamaño distinto");
    Vec<T> r(a.Terminos);
    for (int i = 0; i < r.Terminos; ++i)
        r.Datos[i] = a.Datos[i] - b.Datos[i];
    return r;
}

template <class T>
Vec<T>& operator+=(Vec<T>& a, const Vec<T>& b)
{
    if (a.Terminos != b.Terminos)
        ErrorFatal("Operador += de Vec<T> de tamaño distinto");
    for (int i = 0; i < a.Terminos; ++i)
        a.Datos[i] += b.Datos[i];
    return a;
}

// Scalar product, summed in ascending index from zero.
template <class T>
T operator*(const Vec<T>& a, const Vec<T>& b)
{
    if (a.Terminos != b.Terminos)
        ErrorFatal("Producto escalar de Vec<T> de tamaños incorrectos");
    T suma = T(0);
    for (int i = 0; i < a.Terminos; ++i)
        suma += a.Datos[i] * b.Datos[i];
    return suma;
}
