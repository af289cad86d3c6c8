// Helpers of the beam and spring tests: a load on an element, a vector
// compared entry by entry, and the equations of a plane node (DX, DY and one
// or more rotations GZ).
#pragma once

#include "elements/Carga.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "numerics/Vec.h"

#include <gtest/gtest.h>

#include <initializer_list>

inline Carga CreaCarga(Elemento* elemento, int tipo, int dir, std::initializer_list<double> p)
{
    Carga carga;
    carga.Elemento = elemento;
    carga.Tipo = tipo;
    carga.Dir = dir;
    int i = 0;
    for (double v : p)
        carga.Param[i++] = v;
    return carga;
}

inline void ExpectVec(const Vec<double>& v, std::initializer_list<double> esperado,
                      double tol = 1e-9)
{
    ASSERT_EQ(v.Terminos, static_cast<int>(esperado.size()));
    int i = 0;
    for (double e : esperado) {
        EXPECT_NEAR(v[i], e, tol) << "entry " << i;
        ++i;
    }
}

// Numbers the node's DX, DY and `giros` rotations GZ from equation `primera`;
// returns the next free equation.
inline int NumeraNudoPlano(Nudo& nudo, int primera, int giros = 1)
{
    nudo.NumGDL[DX] = nudo.NumGDL[DY] = 1;
    nudo.NumGDL[GZ] = giros;
    nudo.Indice[DX] = primera;
    nudo.Indice[DY] = primera + 1;
    nudo.Indice[GZ] = primera + 2;
    return primera + 2 + giros;
}
