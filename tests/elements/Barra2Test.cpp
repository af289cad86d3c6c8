// The plane pin-jointed bar against values worked by hand: stiffness, fixed-end
// forces of each load, internal forces, deflected shape and energies.
#include "elements/Barra2.h"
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

// E 1000, A 3, Iz 2, alpha 1e-5: EA 3000, EI 2000.
class Barra2Test : public testing::Test {
protected:
    Material mat;
    PerfilEstruc perfil;
    Nudo a{1, 0, 0};
    Nudo b{2, 4, 0};   // horizontal, L 4
    Nudo c{3, 3, 4};   // from a: inclined, L 5, c 0.6, s 0.8
    Barra2 horizontal{1, &a, &b, &perfil, &mat};
    Barra2 inclinada{2, &a, &c, &perfil, &mat};

    void SetUp() override
    {
        mat.E = 1000;
        mat.G = 400;
        mat.Alfa = 1e-5;
        perfil.Area = 3;
        perfil.Iz = 2;
        perfil.Iy = 50;
        perfil.AcortY = 1.5;
        perfil.AcortZ = 1.5;
        // Equations: a (0, 1), b (2, 3), c (4, 5).
        int e = 0;
        for (Nudo* n : {&a, &b, &c}) {
            n->NumGDL[DX] = n->NumGDL[DY] = 1;
            n->Indice[DX] = e++;
            n->Indice[DY] = e++;
        }
    }
    void TearDown() override
    {
        NumPuntosCalcuEsfu = 11;
        NumPuntosCalcuDefor = 11;
    }

    static Carga Crea(const Barra2& barra, int tipo, int dir, std::initializer_list<double> p)
    {
        Carga carga;
        carga.Elemento = const_cast<Barra2*>(&barra);
        carga.Tipo = tipo;
        carga.Dir = dir;
        int i = 0;
        for (double v : p)
            carga.Param[i++] = v;
        return carga;
    }
    static void ExpectVec(const Vec<double>& v, std::initializer_list<double> esperado,
                          double tol = 1e-12)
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

TEST_F(Barra2Test, TypeDegreesOfFreedomAndComponents)
{
    EXPECT_EQ(Barra2().GetTipo(), "BA2");
    EXPECT_EQ(inclinada.GetTipo(), "BA2");
    const Vec<int> gdl = inclinada.GetGDLNudo(&c);
    ASSERT_EQ(gdl.Terminos, 2);
    EXPECT_EQ(gdl[0], DX);
    EXPECT_EQ(gdl[1], DY);
    const Vec<int> comp = inclinada.GetComponentes();
    ASSERT_EQ(comp.Terminos, 3);
    EXPECT_EQ(comp[0], 1);
    EXPECT_EQ(comp[1], 2);
    EXPECT_EQ(comp[2], 6);
}

TEST_F(Barra2Test, StiffnessIsEAOverLTimesTheDirectionCosines)
{
    // k = 1000 * 3 / 5 = 600; c² 0.36, cs 0.48, s² 0.64.
    const Mat<double> K = inclinada.CalculaRigidez(1);
    const double fila0[4] = {216, 288, -216, -288};
    const double fila1[4] = {288, 384, -288, -384};
    ASSERT_EQ(K.Filas, 4);
    ASSERT_EQ(K.Columnas, 4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(K[0][j], fila0[j], 1e-9);
        EXPECT_NEAR(K[1][j], fila1[j], 1e-9);
        EXPECT_NEAR(K[2][j], -fila0[j], 1e-9);
        EXPECT_NEAR(K[3][j], -fila1[j], 1e-9);
    }
    // Local axes, and global axes of a horizontal bar: only the u1x and u2x
    // rows and columns, with k = 600 (L 5) and 750 (L 4).
    struct Caso {
        Mat<double> K;
        double k;
    };
    const Caso casos[] = {{inclinada.CalculaRigidez(0), 600.0}, {horizontal.CalculaRigidez(1), 750.0}};
    for (const Caso& caso : casos)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const double esperado = (i % 2 || j % 2) ? 0.0 : (i == j ? caso.k : -caso.k);
                EXPECT_NEAR(caso.K[i][j], esperado, 1e-9) << caso.k << ": " << i << "," << j;
            }
}

TEST_F(Barra2Test, GeometricStiffnessIsNOverLWhateverTheDirection)
{
    // N/L = 10 / 5 = 2 on the translations of each end, -2 across; the
    // pattern is invariant under rotation.
    for (int global : {0, 1}) {
        const Mat<double> KG = inclinada.CalculaRigidezGeometrica(global, 10.0);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const double esperado = i == j ? 2.0 : (std::abs(i - j) == 2 ? -2.0 : 0.0);
                EXPECT_NEAR(KG[i][j], esperado, 1e-12) << global << ": " << i << "," << j;
            }
    }
}

TEST_F(Barra2Test, RotationAndTransformation)
{
    const Mat<double> R1 = inclinada.CalculaGiroNudo(1, &a);
    const Mat<double> R0 = inclinada.CalculaGiroNudo(0, &c);
    const double g2l[2][2] = {{0.6, 0.8}, {-0.8, 0.6}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            EXPECT_DOUBLE_EQ(R1[i][j], g2l[i][j]);
            EXPECT_DOUBLE_EQ(R0[i][j], g2l[j][i]);
        }
    const Mat<double> T = inclinada.CalculaTransformacion(1);
    ASSERT_EQ(T.Filas, 4);
    EXPECT_DOUBLE_EQ(T[2][3], 0.8);
    EXPECT_DOUBLE_EQ(T[3][2], -0.8);
    EXPECT_EQ(T[0][2], 0.0);
    EXPECT_EQ(T[2][1], 0.0);
}

TEST_F(Barra2Test, StretchGivesAxialForceEAOverLTimesTheElongation)
{
    // c moves 0.01 along the bar: local (0, 0, 0.01, 0), N = 600 * 0.01 = 6.
    Vec<double> D(6, 0.0);
    D[4] = 0.006;
    D[5] = 0.008;
    ExpectVec(inclinada.CalculaDeformacionesLocales(D), {0, 0, 0.01, 0});
    ExpectVec(inclinada.CalculaFuerzasLocales(D), {-6, 0, 6, 0}, 1e-9);
    Esfuerzo esf(&inclinada, 0.0);
    inclinada.CalculaEsfuerzosExtremos(D, &esf);
    for (int i = 0; i < esf.NumPuntos; ++i) {
        EXPECT_NEAR(esf.GetValor(CompAxil, i), 6.0, 1e-9);
        EXPECT_EQ(esf.GetValor(CompCortanteY, i), 0.0);
        EXPECT_EQ(esf.GetValor(CompFlectorZ, i), 0.0);
    }
    EXPECT_NEAR(inclinada.GetAxil(&esf), 6.0, 1e-9);

    EnergiaElem energia(&inclinada);
    inclinada.CalculaEnergiaDeformacion(&esf, &energia);
    EXPECT_NEAR(energia.Valor[0], 6.0 * 6 * 5 / (2 * 3000), 1e-12);   // N²L/2EA

    // Shape from the end displacements, linear in local axes.
    Deformada def(&inclinada, 0.0);
    inclinada.CalculaDeformadaEsfuerzos(D, &esf, &def);
    Deformada modo(&inclinada, 0.0);
    inclinada.CalculaDeformadaExtremos(D, &modo);
    for (int i = 0; i < def.NumPuntos; ++i) {
        EXPECT_NEAR(def.GetValor(CompAxil, i), 0.001 * i, 1e-12) << i;
        EXPECT_NEAR(modo.GetValor(CompAxil, i), 0.001 * i, 1e-12) << i;
        EXPECT_EQ(def.GetValor(CompCortanteY, i), 0.0);
        EXPECT_EQ(def.GetValor(CompFlectorZ, i), 0.0);
    }
}

TEST_F(Barra2Test, TransverseEndMovementTurnsTheChord)
{
    // b moves 0.2 up: the chord turns 0.2 / 4 = 0.05 rad; no force.
    Vec<double> D(6, 0.0);
    D[3] = 0.2;
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosExtremos(D, &esf);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    Deformada modo(&horizontal, 0.0);
    horizontal.CalculaDeformadaExtremos(D, &modo);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(def.GetValor(CompCortanteY, i), 0.02 * i, 1e-12) << i;
        EXPECT_NEAR(def.GetValor(CompFlectorZ, i), 0.05, 1e-12) << i;
        EXPECT_NEAR(modo.GetValor(CompCortanteY, i), 0.02 * i, 1e-12) << i;
        EXPECT_EQ(modo.GetValor(CompFlectorZ, i), 0.0);
    }
}

TEST_F(Barra2Test, UniformTransverseLoadOnThePinnedSpan)
{
    // q = 2 downwards on L 4: end shears qL/2 = 4, midspan moment qL²/8 = 4.
    const Carga q = Crea(horizontal, UNI, YL, {-2});
    ExpectVec(horizontal.CalculaVectorCarga(&q, 0), {0, 4, 0, 4});
    ExpectVec(horizontal.CalculaVectorCarga(&q, 1), {0, 4, 0, 4});
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&q, &esf);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 0), -4.0, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 10), 4.0, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 5), 4.0, 1e-12);
    EXPECT_EQ(esf.GetValor(CompFlectorZ, 0), 0.0);
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 10), 0.0, 1e-12);
    EXPECT_EQ(esf.GetMaximoAbsoluto(CompAxil), 0.0);
    for (int i = 0; i < 11; ++i) {   // shear q L/2 - q x (q = py = -2), moment -qLx/2 + qx²/2
        const double x = 0.4 * i;
        EXPECT_NEAR(esf.GetValor(CompCortanteY, i), -4.0 + 2 * x, 1e-12) << i;
        EXPECT_NEAR(esf.GetValor(CompFlectorZ, i), 4 * x - x * x, 1e-12) << i;
    }
}

TEST_F(Barra2Test, UniformLoadDeflectsFiveQLFourOver384EI)
{
    // The elastic curve of the pinned span, with the default points and with
    // diagrams of different counts: midspan deflection 5 q L^4 / 384 EI, end
    // rotations q L^3 / 24 EI, 0 at both ends.
    NumPuntosCalcuEsfu = 7;
    const Carga q = Crea(horizontal, UNI, YL, {-2});
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&q, &esf);
    Deformada def(&horizontal, 0.0);
    const Vec<double> D(6, 0.0);
    horizontal.CalculaDeformadaCarga(&q, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    const double EI = 2000;
    const double flecha = 5 * 2 * 256 / (384 * EI);
    EXPECT_NEAR(def.GetValor(CompCortanteY, 5), -flecha, 1e-15);
    EXPECT_NEAR(def.GetValor(CompFlectorZ, 0), -2 * 64 / (24 * EI), 1e-15);
    EXPECT_NEAR(def.GetValor(CompFlectorZ, 10), 2 * 64 / (24 * EI), 1e-15);
    EXPECT_NEAR(def.GetValor(CompCortanteY, 10), 0.0, 1e-15);   // closes on N2
}

TEST_F(Barra2Test, PointForceAtMidspanDeflectsPLCubedOver48EI)
{
    // Points fall on the load, so the moment is exactly piecewise linear.
    const Carga p = Crea(horizontal, PUN, YL, {-6, 2});
    ExpectVec(horizontal.CalculaVectorCarga(&p, 0), {0, 3, 0, 3});
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&p, &esf);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 4), -3.0, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 5), 3.0, 1e-12);   // at D: the branch after the force
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 5), 6.0, 1e-12);    // PL/4
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&p, &def);
    horizontal.CalculaDeformadaEsfuerzos(Vec<double>(6, 0.0), &esf, &def);
    EXPECT_NEAR(def.GetValor(CompCortanteY, 5), -6.0 * 64 / (48 * 2000), 1e-12);
    EXPECT_NEAR(def.GetValor(CompFlectorZ, 0), -6.0 * 16 / (16 * 2000), 1e-12);   // PL²/16EI
    EXPECT_NEAR(def.GetValor(CompCortanteY, 10), 0.0, 1e-14);
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaDeformacion(&esf, &energia);
    // P²L³/96EI, less what the mean of each segment leaves out of its linear
    // moment, h (Ma - Mb)² / 24EI, on 10 segments with Ma - Mb = ±1.2.
    EXPECT_NEAR(energia.Valor[5], 36.0 * 64 / (96 * 2000) - 0.4 / (24 * 2000) * 10 * 1.44, 1e-12);
}

TEST_F(Barra2Test, PointForceInGlobalYOnAnInclinedBar)
{
    // F 10 in YG at D 1 on L 5: px 8, py 6; local fixed-end forces
    // -(8·4/5, 6·4/5, 8/5, 6/5); in global axes (0, -8, 0, -2).
    const Carga p = Crea(inclinada, PUN, YG, {10, 1});
    ExpectVec(inclinada.CalculaVectorCarga(&p, 0), {-6.4, -4.8, -1.6, -1.2});
    ExpectVec(inclinada.CalculaVectorCarga(&p, 1), {0, -8, 0, -2}, 1e-12);
    Esfuerzo esf(&inclinada, 0.0);
    inclinada.CalculaEsfuerzosCarga(&p, &esf);
    EXPECT_NEAR(esf.GetValor(CompAxil, 0), 6.4, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompAxil, 5), -1.6, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 2), -4.8, 1e-12);   // -py (L-D) x / L at x = D
    const Carga xg = Crea(inclinada, PUN, XG, {10, 1});         // px 6, py -8
    ExpectVec(inclinada.CalculaVectorCarga(&xg, 0), {-4.8, 6.4, -1.2, 1.6});
}

TEST_F(Barra2Test, TrapezoidalLoadBalancesItsResultant)
{
    // q from 1 to 4 on L 4 in YL: f1y = -(2+4)·4/6 = -4, f2y = -(1+8)·4/6 = -6.
    const Carga t = Crea(horizontal, TRA, YL, {1, 4});
    ExpectVec(horizontal.CalculaVectorCarga(&t, 0), {0, -4, 0, -6});
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&t, &esf);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 0), 4.0, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 10), -6.0, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 10), 0.0, 1e-12);
    const Carga axial = Crea(horizontal, TRA, XL, {1, 4});
    ExpectVec(horizontal.CalculaVectorCarga(&axial, 0), {-4, 0, -6, 0});
}

TEST_F(Barra2Test, PointMomentIsBalancedByACoupleOfEndForces)
{
    const Carga m = Crea(horizontal, MOM, SIN_DIRECCION, {8, 1.2});
    ExpectVec(horizontal.CalculaVectorCarga(&m, 0), {0, 2, 0, -2});
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&m, &esf);
    EXPECT_NEAR(esf.GetValor(CompCortanteY, 7), -2.0, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 2), 1.6, 1e-12);          // M x / L
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 3), 2.4 - 8.0, 1e-12);    // at D: after the moment
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 10), 0.0, 1e-12);
}

TEST_F(Barra2Test, LoadsTheBarDoesNotTakeChangeNothing)
{
    const Carga casos[] = {
        Crea(horizontal, PUN, ZL, {5, 1}), Crea(horizontal, UNI, ZG, {5}),
        Crea(horizontal, TRA, SIN_DIRECCION, {1, 2}), Crea(horizontal, 8, XL, {5, 5, 5, 5}),
    };
    for (const Carga& carga : casos) {
        ExpectVec(horizontal.CalculaVectorCarga(&carga, 1), {0, 0, 0, 0});
        Esfuerzo esf(&horizontal, 0.0);
        horizontal.CalculaEsfuerzosCarga(&carga, &esf);
        Deformada def(&horizontal, 0.0);
        horizontal.CalculaDeformadaCarga(&carga, &def);
        for (int comp : {1, 2, 6}) {
            EXPECT_EQ(esf.GetMaximoAbsoluto(comp), 0.0) << carga.Tipo;
            EXPECT_EQ(def.GetMaximoAbsoluto(comp), 0.0) << carga.Tipo;
        }
    }
}

TEST_F(Barra2Test, ThermalLoadBetweenFixedNodes)
{
    // Tm 20, Tgy 0.5: EAαTm = 3000·1e-5·20 = 0.6; the bar is held, so N = -0.6
    // and the axial shape vanishes; the gradient bows it by κx(L - x)/2.
    const Carga t = Crea(horizontal, TER, SIN_DIRECCION, {20, 0.5});
    ExpectVec(horizontal.CalculaVectorCarga(&t, 0), {0.6, 0, -0.6, 0}, 1e-15);
    const Vec<double> D(6, 0.0);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosExtremos(D, &esf);
    horizontal.CalculaEsfuerzosCarga(&t, &esf);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(esf.GetValor(CompAxil, i), -0.6, 1e-15);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&t, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    const double kappa = 1e-5 * 0.5;
    for (int i = 0; i < 11; ++i) {
        const double x = 0.4 * i;
        EXPECT_NEAR(def.GetValor(CompAxil, i), 0.0, 1e-15) << i;
        EXPECT_NEAR(def.GetValor(CompCortanteY, i), kappa * x * (4 - x) / 2, 1e-15) << i;
        EXPECT_NEAR(def.GetValor(CompFlectorZ, i), kappa * (2 - x), 1e-15) << i;
    }
    // Energy terms: ∫N α Tm dx = -EA α² Tm² L; strain energy N²L/2EA.
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &t, &energia);
    EXPECT_NEAR(energia.Valor[0], -3000 * 1e-10 * 400 * 4, 1e-15);
    EXPECT_EQ(energia.Valor[5], 0.0);   // no moment in a pinned bar
    horizontal.CalculaEnergiaDeformacion(&esf, &energia);
    EXPECT_NEAR(energia.Valor[0], -0.00048 + 0.36 * 4 / 6000, 1e-15);
}

TEST_F(Barra2Test, LackOfFitElongation)
{
    // End 2 is 0.002 too long: held ends compress the bar by EA/L·0.002 = 1.5.
    const Carga e = Crea(horizontal, ERR, SIN_DIRECCION, {0, 0, 0.002, 0});
    ExpectVec(horizontal.CalculaVectorCarga(&e, 0), {1.5, 0, -1.5, 0}, 1e-12);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&e, &esf);
    EXPECT_NEAR(esf.GetValor(CompAxil, 3), -1.5, 1e-12);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&e, &def);
    horizontal.CalculaDeformadaEsfuerzos(Vec<double>(6, 0.0), &esf, &def);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(def.GetValor(CompAxil, i), 0.0, 1e-15) << i;
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &e, &energia);
    EXPECT_NEAR(energia.Valor[0], -1.5 * 4 * 0.002 / 4, 1e-14);   // ∫N dx · δ/L = -kδ²
}

TEST_F(Barra2Test, PrestressForces)
{
    // End forces (P, 0, -P, 0) with P 1.5: N = -1.5; the bar held at its ends
    // does not move; energy term -P²L/EA.
    const Carga p = Crea(horizontal, PRET, SIN_DIRECCION, {1.5, 0, -1.5, 0});
    ExpectVec(horizontal.CalculaVectorCarga(&p, 0), {1.5, 0, -1.5, 0});
    ExpectVec(inclinada.CalculaVectorCarga(&p, 1), {0.9, 1.2, -0.9, -1.2}, 1e-12);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&p, &esf);
    EXPECT_NEAR(esf.GetValor(CompAxil, 7), -1.5, 1e-12);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&p, &def);
    horizontal.CalculaDeformadaEsfuerzos(Vec<double>(6, 0.0), &esf, &def);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(def.GetValor(CompAxil, i), 0.0, 1e-12) << i;
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &p, &energia);
    EXPECT_NEAR(energia.Valor[0], -1.5 * 1.5 * 4 / 3000, 1e-12);
}

TEST_F(Barra2Test, PrestressThatCannotStrainTheBarIsReported)
{
    // No area: the bar held at N1 cannot be solved for its free straining.
    // The load then adds nothing to the energy, and says so; held at both
    // ends, nothing of it is left in the shape.
    perfil.Area = 0;
    MessageRecorder mensajes;
    const Carga p = Crea(horizontal, PRET, SIN_DIRECCION, {1.5, 0, -1.5, 0});
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&p, &def);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&p, &esf);
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &p, &energia);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(def.Valor[CompAxil - 1][i], 0.0) << i;
    EXPECT_EQ(energia.Valor[0], 0.0);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 1\nImposible calcular la deformación de la pretensión");
}

TEST_F(Barra2Test, ShearFlexibilityAddsToTheDeflectionOnlyWhenItCan)
{
    // Point load 6 at midspan; at x 1.6, before the load, the bending
    // deflection is P x (3L² - 4x²)/48EI and the shear adds V x/(G As) with
    // V = -3 and G As = 600.
    const Carga p = Crea(horizontal, PUN, YL, {-6, 2});
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&p, &esf);
    const double flexion = -6.0 * 1.6 * (3 * 16 - 4 * 1.6 * 1.6) / (48 * 2000);
    horizontal.SetEnergiaCortante(1);
    Deformada con(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&p, &con);
    horizontal.CalculaDeformadaEsfuerzos(Vec<double>(6, 0.0), &esf, &con);
    EXPECT_NEAR(con.GetValor(CompCortanteY, 4), flexion - 3 * 1.6 / 600, 1e-12);
    mat.G = 0;   // shear stiffness unknown: no shear part
    Deformada sin(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&p, &sin);
    horizontal.CalculaDeformadaEsfuerzos(Vec<double>(6, 0.0), &esf, &sin);
    EXPECT_NEAR(sin.GetValor(CompCortanteY, 4), flexion, 1e-12);
}

TEST_F(Barra2Test, OnePointDiagramsHoldOnlyTheFirstEnd)
{
    NumPuntosCalcuEsfu = 1;
    NumPuntosCalcuDefor = 1;
    Vec<double> D(6, 0.0);
    D[0] = 0.1;
    D[2] = 0.3;
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosExtremos(D, &esf);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    EXPECT_EQ(def.Valor[0].Terminos, 1);
    EXPECT_DOUBLE_EQ(def.GetValor(CompAxil, 0), 0.1);
    EXPECT_NEAR(horizontal.GetAxil(&esf), 750 * 0.2, 1e-9);
}

TEST_F(Barra2Test, Texts)
{
    EXPECT_EQ(inclinada.GetDescripcion(), "2  Barra 2D A-A   Nudos: 1,3");
    perfil.Nombre = "IPE 100";
    mat.Nombre = "S275";
    mat.E = 210000;
    mat.G = 81000;
    mat.LimiteElastico = 275;
    std::ostringstream os;
    inclinada.Escribe(os);
    EXPECT_EQ(os.str(), "Elemento: 2  BA2 Nudos: 1, 3 Perfil: " + perfil.GetTexto(true) +
                            "  -  Material: S275  -  E:2.10e+05  G:8.10e+04 Lim elas: 275\r\n");
}
