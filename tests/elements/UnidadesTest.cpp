// Units: conversion factors worked by hand and the unit names.
#include "elements/Unidades.h"

#include <gtest/gtest.h>

TEST(Unidades, LengthFactorsRaisedToThePower)
{
    struct Caso {
        int De, A, Potencia;
        double Factor;
    };
    const Caso casos[] = {
        {1, 0, 1, 10.0},    // 1 cm = 10 mm
        {2, 1, 4, 1e8},     // 1 m^4 = 1e8 cm^4
        {0, 2, -1, 1000.0}, // 1 / (1 mm in m)
        {0, 1, 2, 0.01},    // 1 mm^2 = 0.01 cm^2
        {2, 0, 3, 1e9},     // 1 m^3 = 1e9 mm^3
        {0, 2, 1, 0.001},
        {1, 2, 0, 1.0},
        {1, 1, 4, 1.0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(GetFactorUnidadLongitud(c.De, c.A, c.Potencia), c.Factor)
            << c.De << " -> " << c.A << " ^" << c.Potencia;
}

TEST(Unidades, ForceFactorsTakeTenNewtonsPerKilogram)
{
    EXPECT_EQ(FactorUnidadFuerza[1][2], 0.001);   // kg -> Tm
    EXPECT_EQ(FactorUnidadFuerza[0][1], 0.1);     // N -> kg
    EXPECT_EQ(FactorUnidadFuerza[1][0], 10.0);    // kg -> N
    EXPECT_EQ(FactorUnidadFuerza[2][0], 10000.0); // Tm -> N
    EXPECT_EQ(FactorUnidadFuerza[2][1], 1000.0);  // Tm -> kg
    EXPECT_EQ(FactorUnidadFuerza[0][2], 0.0001);  // N -> Tm
    // Every pair converts there and back to the identity, and through the
    // middle unit as directly.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            EXPECT_DOUBLE_EQ(FactorUnidadFuerza[a][b] * FactorUnidadFuerza[b][a], 1.0);
            EXPECT_DOUBLE_EQ(FactorUnidadLongitud[a][b] * FactorUnidadLongitud[b][a], 1.0);
            EXPECT_DOUBLE_EQ(FactorUnidadFuerza[a][1] * FactorUnidadFuerza[1][b],
                             FactorUnidadFuerza[a][b]);
            EXPECT_DOUBLE_EQ(FactorUnidadLongitud[a][1] * FactorUnidadLongitud[1][b],
                             FactorUnidadLongitud[a][b]);
        }
}

TEST(Unidades, Names)
{
    EXPECT_EQ(GetNombreUnidadLongitud(0), "mm");
    EXPECT_EQ(GetNombreUnidadLongitud(1), "cm");
    EXPECT_EQ(GetNombreUnidadLongitud(2), "m");
    EXPECT_EQ(GetNombreUnidadLongitud(-1), "??");
    EXPECT_EQ(GetNombreUnidadLongitud(3), "??");
    EXPECT_EQ(GetNombreUnidadFuerza(0), "N");
    EXPECT_EQ(GetNombreUnidadFuerza(1), "kg");
    EXPECT_EQ(GetNombreUnidadFuerza(2), "Tm");
    EXPECT_EQ(GetNombreUnidadFuerza(3), "??");
    EXPECT_EQ(GetNombreUnidadFuerza(-1), "??");
}
