/*
 * Unit conversion by table lookup: each factor turns a value in the row's unit into the column's
 * unit. Length factors can be raised to a power for areas, inertias and other derived quantities,
 * and each unit index also has a printable name.
 */
#include "elements/Unidades.h"

#include <cmath>

const double FactorUnidadLongitud[3][3] = {
    {1.0, 0.1, 0.001},      // from mm
    {10.0, 1.0, 0.01},      // from cm
    {1000.0, 100.0, 1.0},   // from m
};

const double FactorUnidadFuerza[3][3] = {
    {1.0, 0.1, 0.0001},       // from N
    {10.0, 1.0, 0.001},       // from kg
    {10000.0, 1000.0, 1.0},   // from Tm
};

double GetFactorUnidadLongitud(int from, int to, int potencia)
{
    const double f = FactorUnidadLongitud[from][to];
    // A power of 1 returns the table entry unchanged and skips pow. For example, inertias from mm
    // to cm are 0.1^4 = 1e-4.
    return potencia == 1 ? f : std::pow(f, potencia);
}

std::string GetNombreUnidadLongitud(int indice)
{
    switch (indice) {
    case 0: return "mm";
    case 1: return "cm";
    case 2: return "m";
    default: return "??";
    }
}

std::string GetNombreUnidadFuerza(int indice)
{
    switch (indice) {
    case 0: return "N";
    case 1: return "kg";
    case 2: return "Tm";
    default: return "??";
    }
}
