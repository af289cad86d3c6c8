// The space pin-jointed bar against values worked by hand: stiffness E·A/L
// with the direction cosines, local axes, loads along and across it, internal
// forces and the straight deflected shape.
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// E 1000, A 0.343: EA 343. The bar a-b runs along (2, 3, 6), L 7, k = 49;
// a-c along X, L 4.
class Barra3Test : public testing::Test {
protected:
    Material mat;
    PerfilEstruc perfil;
    Nudo a{1, 0, 0, 0};
    Nudo b{2, 2, 3, 6};
    Nudo c{3, 4, 0, 0};
    Barra3 oblicua{5, &a, &b, &perfil, &mat};
    Barra3 recta{6, &a, &c, &perfil, &mat};

    void SetUp() override
    {
        mat.Nombre = "S275";
        mat.E = 1000;
        mat.G = 400;
        mat.Alfa = 1e-5;
        mat.LimiteElastico = 275;
        perfil.Area = 0.343;
        perfil.Iz = 2;
        // Equations: DX, DY, DZ of a (0..2), b (3..5), c (6..8).
        int e = 0;
        for (Nudo* n : {&a, &b, &c})
            for (int d : {DX, DY, DZ}) {
                n->NumGDL[d] = 1;
                n->Indice[d] = e++;
            }
    }
    void TearDown() override { NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 11; }

    static Carga Crea(Elemento& e, int tipo, int dir, std::initializer_list<double> p)
    {
        Carga carga;
        carga.Elemento = &e;
        carga.Tipo = tipo;
        carga.Dir = dir;
        int i = 0;
        for (double v : p)
            carga.Param[i++] = v;
        return carga;
    }
    static void ExpectVec(const Vec<double>& v, std::initializer_list<double> esperado, double tol = 1e-12)
    {
        ASSERT_EQ(v.Terminos, static_cast<int>(esperado.size()));
        int i = 0;
        for (double e : esperado) {
            EXPECT_NEAR(v[i], e, tol) << "entry " << i;
            ++i;
        }
    }
};

}   // namespace

TEST_F(Barra3Test, TypeDegreesOfFreedomComponentsAndTexts)
{
    EXPECT_EQ(Barra3().GetTipo(), "BA3");
    EXPECT_EQ(oblicua.GetTipo(), "BA3");
    const Vec<int> gdl = oblicua.GetGDLNudo(&b);
    ASSERT_EQ(gdl.Terminos, 3);
    EXPECT_EQ(gdl[0], DX);
    EXPECT_EQ(gdl[1], DY);
    EXPECT_EQ(gdl[2], DZ);
    const Vec<int> comp = oblicua.GetComponentes();
    const int esperadas[5] = {1, 2, 3, 5, 6};
    ASSERT_EQ(comp.Terminos, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(comp[i], esperadas[i]);
    EXPECT_EQ(oblicua.GetDescripcion(), "5  Barra 3D A-A   Nudos: 1,2");
    std::ostringstream os;
    oblicua.Escribe(os);
    EXPECT_EQ(os.str(), "Elemento: 5  BA3 Nudos: 1, 2 Perfil: " + perfil.GetTexto(true) +
                            "  -  Material: S275  -  E:1.00e+03  G:4.00e+02 Lim elas: 275\r\n");
}

TEST_F(Barra3Test, StiffnessIsEAOverLWithTheDirectionCosines)
{
    // k = 343/7 = 49; k·ci·cj with c = (2, 3, 6)/7 gives (2, 3, 6) ⊗ (2, 3, 6).
    const Mat<double> K = oblicua.CalculaRigidez(1);
    const double cc[3] = {2, 3, 6};
    ASSERT_EQ(K.Filas, 6);
    ASSERT_EQ(K.Columnas, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const double signo = (i < 3) == (j < 3) ? 1.0 : -1.0;
            EXPECT_NEAR(K[i][j], signo * cc[i % 3] * cc[j % 3], 1e-12) << i << "," << j;
        }
    // Local axes: only u1x and u2x.
    const Mat<double> Kl = oblicua.CalculaRigidez(0);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const double esperado = (i % 3 || j % 3) ? 0.0 : (i == j ? 49.0 : -49.0);
            EXPECT_NEAR(Kl[i][j], esperado, 1e-12) << i << "," << j;
        }
}

TEST_F(Barra3Test, LocalAxes)
{
    // Rows: local x, y, z in global components.
    const struct {
        double x, y, z;   // N2 from N1 at the origin
        double R[3][3];
    } casos[] = {
        {4, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},     // along X
        {0, 0, 3, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},    // along Z
        {0, 3, 0, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},    // up Y
        {0, -3, 0, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},   // down Y
        {1e-12, 3, -1e-12, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},   // up Y with rounding
        {3, 4, 0, {{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}}},    // in the plane XY
    };
    for (const auto& caso : casos) {
        Nudo n2(9, caso.x, caso.y, caso.z);
        Barra3 barra(1, &a, &n2, &perfil, &mat);
        const Mat<double> R = barra.CalculaGiroNudo(1, &a);
        const Mat<double> Rt = barra.CalculaGiroNudo(0, &n2);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(R[i][j], caso.R[i][j], 1e-12) << caso.x << "," << caso.y << "," << caso.z;
                EXPECT_NEAR(Rt[j][i], caso.R[i][j], 1e-12);
            }
    }
    // The general bar: y normal to x with a positive Y part, z horizontal.
    const Mat<double> R = oblicua.CalculaGiroNudo(1, &a);
    double y[3], z[3];
    for (int j = 0; j < 3; ++j) {
        y[j] = R[1][j];
        z[j] = R[2][j];
    }
    EXPECT_NEAR(y[0] * 2 + y[1] * 3 + y[2] * 6, 0.0, 1e-12);
    EXPECT_GT(y[1], 0.0);
    EXPECT_NEAR(z[1], 0.0, 1e-15);
    EXPECT_NEAR(y[0] * y[0] + y[1] * y[1] + y[2] * y[2], 1.0, 1e-12);
    // z = x × y
    EXPECT_NEAR(z[0], (3 * y[2] - 6 * y[1]) / 7, 1e-12);
    EXPECT_NEAR(z[2], (2 * y[1] - 3 * y[0]) / 7, 1e-12);
}

TEST_F(Barra3Test, GeometricStiffnessHasOnlyTransverseTerms)
{
    const Mat<double> KG = recta.CalculaRigidezGeometrica(0, 20.0);   // N/L = 5
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double esperado = 0.0;
            if (i % 3 != 0 && i % 3 == j % 3)
                esperado = (i == j) ? 5.0 : -5.0;
            EXPECT_NEAR(KG[i][j], esperado, 1e-12) << i << "," << j;
        }
    // In global axes, an axial displacement of the oblique bar meets nothing.
    const Mat<double> KGg = oblicua.CalculaRigidezGeometrica(1, 70.0);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(KGg[i][3] * 2 + KGg[i][4] * 3 + KGg[i][5] * 6, 0.0, 1e-12) << i;
    EXPECT_NEAR(KGg[3][3], 10.0 * (1 - 4.0 / 49), 1e-12);   // N/L·(1 − cx²)
}

TEST_F(Barra3Test, UniformAndTrapezoidalLoadsAcrossAndAlongTheBar)
{
    NumPuntosCalcuEsfu = 5;   // x = 0, 1, 2, 3, 4 on the straight bar
    const double q = 6.0;
    // Local Z: Vz = qL/2 − qx and My = −qLx/2 + qx²/2; nothing in Y.
    Carga z = Crea(recta, UNI, ZL, {q});
    ExpectVec(recta.CalculaVectorCarga(&z, 0), {0, 0, -12, 0, 0, -12});
    Esfuerzo esf(&recta, 0.0);
    recta.CalculaEsfuerzosCarga(&z, &esf);
    for (int i = 0; i < 5; ++i) {
        const double x = i;
        EXPECT_NEAR(esf.Valor[CompCortanteZ - 1][i], 12 - q * x, 1e-12);
        EXPECT_NEAR(esf.Valor[CompFlectorY - 1][i], -12 * x + q * x * x / 2, 1e-12);
        EXPECT_EQ(esf.Valor[CompCortanteY - 1][i], 0.0);
        EXPECT_EQ(esf.Valor[CompFlectorZ - 1][i], 0.0);
        EXPECT_EQ(esf.Valor[CompAxil - 1][i], 0.0);
    }
    // Trapezoidal in global Y on the bar along X (local y = Y), 0 to 6: the
    // reactions are 4 and 8, Mz = −4x + x³/4 (zero at both ends).
    Carga t = Crea(recta, TRA, YG, {0, q});
    ExpectVec(recta.CalculaVectorCarga(&t, 1), {0, -4, 0, 0, -8, 0});
    Esfuerzo et(&recta, 0.0);
    recta.CalculaEsfuerzosCarga(&t, &et);
    for (int i = 0; i < 5; ++i) {
        const double x = i;
        EXPECT_NEAR(et.Valor[CompCortanteY - 1][i], 4 - 3 * x * x / 4, 1e-12);
        EXPECT_NEAR(et.Valor[CompFlectorZ - 1][i], -4 * x + x * x * x / 4, 1e-12);
    }
    // Global X on the bar along X: all along the axis.
    Carga x = Crea(recta, UNI, XG, {q});
    ExpectVec(recta.CalculaVectorCarga(&x, 0), {-12, 0, 0, -12, 0, 0});
    Esfuerzo ex(&recta, 0.0);
    recta.CalculaEsfuerzosCarga(&x, &ex);
    EXPECT_NEAR(ex.Valor[CompAxil - 1][0], 12, 1e-12);
    EXPECT_NEAR(ex.Valor[CompAxil - 1][4], -12, 1e-12);
    EXPECT_EQ(ex.Valor[CompCortanteY - 1][2], 0.0);
    // Global Y on the oblique bar: each held end takes half the load, in Y.
    Carga g = Crea(oblicua, UNI, YG, {2});
    ExpectVec(oblicua.CalculaVectorCarga(&g, 1), {0, -7, 0, 0, -7, 0});
}

TEST_F(Barra3Test, ThermalErrorAndPrestressActAlongTheAxis)
{
    NumPuntosCalcuEsfu = 3;
    // EA·α·Tm = 343·1e-5·100 = 0.343.
    Carga ter = Crea(recta, TER, SIN_DIRECCION, {100, 5, 7});
    ExpectVec(recta.CalculaVectorCarga(&ter, 0), {0.343, 0, 0, -0.343, 0, 0});
    // Error: EA/L = 85.75; u2 − u1 = 0.01 − 0.03 = −0.02 shortens by 0.02.
    Carga err = Crea(recta, ERR, SIN_DIRECCION, {0.03, 0.5, 0.5, 0.01, 0, 0});
    ExpectVec(recta.CalculaVectorCarga(&err, 0), {-1.715, 0, 0, 1.715, 0, 0});
    Carga pre = Crea(recta, PRET, SIN_DIRECCION, {-5, 1, 2, 5, -1, -2});
    ExpectVec(recta.CalculaVectorCarga(&pre, 0), {-5, 1, 2, 5, -1, -2});
    const struct {
        Carga* carga;
        double N;
    } casos[] = {{&ter, -0.343}, {&err, 1.715}, {&pre, 5}};
    for (const auto& caso : casos) {
        Esfuerzo esf(&recta, 0.0);
        recta.CalculaEsfuerzosCarga(caso.carga, &esf);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(esf.Valor[CompAxil - 1][i], caso.N, 1e-12) << caso.carga->Tipo;
            for (int c : {CompCortanteY, CompCortanteZ, CompFlectorY, CompFlectorZ})
                EXPECT_EQ(esf.Valor[c - 1][i], 0.0);
        }
    }
    // On the oblique bar the global vector is the axial pair along (2, 3, 6)/7.
    Carga terOb = Crea(oblicua, TER, SIN_DIRECCION, {100});
    ExpectVec(oblicua.CalculaVectorCarga(&terOb, 1),
              {0.098, 0.147, 0.294, -0.098, -0.147, -0.294}, 1e-12);
}

TEST_F(Barra3Test, PointForcesAreRefusedAndPointMomentsIgnored)
{
    MessageRecorder mensajes;
    Carga p = Crea(recta, PUN, YL, {10, 2});
    Carga m = Crea(recta, MOM, SIN_DIRECCION, {10, 2});
    for (Carga* carga : {&p, &m}) {
        ExpectVec(recta.CalculaVectorCarga(carga, 1), {0, 0, 0, 0, 0, 0});
        Esfuerzo esf(&recta, 0.0);
        recta.CalculaEsfuerzosCarga(carga, &esf);
        for (int c : {1, 2, 3, 5, 6})
            EXPECT_EQ(esf.GetMaximoAbsoluto(c), 0.0);
    }
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto, "Carga PUN no admitida en barra 3D\nSe ignora");
}

TEST_F(Barra3Test, EndForcesGiveTheAxialForceAndTheShapeIsStraight)
{
    NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 3;
    // N2 of the oblique bar moved 0.07 along the bar and 0.1 in Z: the
    // elongation 0.07 + 0.1·6/7 gives N = 49·(0.07 + 0.6/7).
    Vec<double> D(9, 0.0);
    D[3] = 0.02;
    D[4] = 0.03;
    D[5] = 0.06 + 0.1;
    Esfuerzo esf(&oblicua, 0.0);
    oblicua.CalculaEsfuerzosExtremos(D, &esf);
    const double N = 49 * (0.07 + 0.6 / 7);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(esf.Valor[CompAxil - 1][i], N, 1e-12);
    EXPECT_NEAR(oblicua.GetAxil(&esf), N, 1e-12);

    // The straight bar: N1 at (0.1, 0.2, 0.3), N2 at (0.5, −0.2, 0.7); a load
    // across it changes nothing in the shape.
    Vec<double> Dr(9, 0.0);
    const double d1[3] = {0.1, 0.2, 0.3}, d2[3] = {0.5, -0.2, 0.7};
    for (int j = 0; j < 3; ++j) {
        Dr[j] = d1[j];
        Dr[6 + j] = d2[j];
    }
    Carga q = Crea(recta, UNI, YL, {100});
    Esfuerzo conCarga(&recta, 0.0);
    recta.CalculaEsfuerzosCarga(&q, &conCarga);
    Deformada def(&recta, 0.0), modo(&recta, 0.0);
    recta.CalculaDeformadaCarga(&q, &def);
    recta.CalculaDeformadaEsfuerzos(Dr, &conCarga, &def);
    recta.CalculaDeformadaExtremos(Dr, &modo);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double esperado = d1[j] + (d2[j] - d1[j]) * i / 2.0;
            EXPECT_NEAR(def.Valor[j][i], esperado, 1e-12) << i << "," << j;
            EXPECT_NEAR(modo.Valor[j][i], esperado, 1e-12) << i << "," << j;
        }
}
