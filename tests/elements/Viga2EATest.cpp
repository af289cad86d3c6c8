// The plane beam fixed at N1 and pinned at N2 against values worked by hand:
// propped-cantilever stiffness (and the condensation of the fixed-fixed beam
// with shear), fixed-end forces, internal forces, shapes and the prestress.
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "tests/elements/AyudaVigas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// E 1000, G 400, A 3, Iz 2, AcortY 1.5, alpha 1e-5: EA 3000, EI 2000, GAs 600.
// Horizontal, L 4: EA/L 750, 3EI/L³ 93.75, 3EI/L² 375, 3EI/L 1500.
class Viga2EATest : public testing::Test {
protected:
    Material mat;
    PerfilEstruc perfil;
    Nudo a{1, 0, 0};
    Nudo b{2, 4, 0};   // from a: horizontal, L 4
    Nudo c{3, 3, 4};   // from a: inclined, L 5, c 0.6, s 0.8
    Viga2EA horizontal{1, &a, &b, &perfil, &mat};
    Viga2EA inclinada{2, &a, &c, &perfil, &mat};

    void SetUp() override
    {
        mat.Nombre = "Acero";
        mat.E = 1000;
        mat.G = 400;
        mat.Alfa = 1e-5;
        perfil.Nombre = "P1";
        perfil.Area = 3;
        perfil.Iz = 2;
        perfil.AcortY = 1.5;
        int e = 0;   // a 0..2, b 3..5, c 6..8
        for (Nudo* n : {&a, &b, &c})
            e = NumeraNudoPlano(*n, e);
    }
    void TearDown() override
    {
        NumPuntosCalcuEsfu = 11;
        NumPuntosCalcuDefor = 11;
    }
};

}   // namespace

TEST_F(Viga2EATest, TypeDegreesOfFreedomAndRotationBlocks)
{
    EXPECT_EQ(Viga2EA().GetTipo(), "VI2EA");
    EXPECT_EQ(horizontal.GetTipo(), "VI2EA");
    EXPECT_EQ(horizontal.BetaXY, 0.7);
    EXPECT_EQ(horizontal.BetaXZ, 0.5);
    EXPECT_EQ(horizontal.GetGDLNudo(&a).Terminos, 3);
    EXPECT_EQ(horizontal.GetGDLNudo(&a)[2], GZ);
    EXPECT_EQ(horizontal.GetGDLNudo(&b).Terminos, 2);
    EXPECT_EQ(horizontal.GetGDLNudo(&c).Terminos, 0);
    const Vec<int> ecuaciones = horizontal.GetEcuaciones();
    ASSERT_EQ(ecuaciones.Terminos, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ecuaciones[i], i);

    EXPECT_EQ(inclinada.CalculaGiroNudo(1, &a).Filas, 3);
    EXPECT_EQ(inclinada.CalculaGiroNudo(1, &b).Filas, 0);   // not one of its nodes
    const Mat<double> R2 = inclinada.CalculaGiroNudo(1, &c);
    ASSERT_EQ(R2.Filas, 2);
    EXPECT_DOUBLE_EQ(R2[0][1], 0.8);
    EXPECT_DOUBLE_EQ(R2[1][0], -0.8);
    const Mat<double> T = inclinada.CalculaTransformacion(0);
    ASSERT_EQ(T.Filas, 5);
    EXPECT_DOUBLE_EQ(T[2][2], 1.0);
    EXPECT_DOUBLE_EQ(T[3][4], -0.8);
    EXPECT_DOUBLE_EQ(T[4][3], 0.8);

    EXPECT_EQ(horizontal.GetDescripcion(), "1  Viga plana E-A   Nudos: 1,2");
    std::ostringstream os;
    horizontal.Escribe(os);
    EXPECT_EQ(os.str().rfind("Elemento: 1  VI2EA Nudos: 1, 2 Perfil: P1", 0), 0u) << os.str();
    EXPECT_NE(os.str().find("  -  Material: Acero  -  E:"), std::string::npos);
}

TEST_F(Viga2EATest, ProppedCantileverStiffness)
{
    const double esperado[5][5] = {
        {750, 0, 0, -750, 0},    {0, 93.75, 375, 0, -93.75}, {0, 375, 1500, 0, -375},
        {-750, 0, 0, 750, 0},    {0, -93.75, -375, 0, 93.75},
    };
    for (int global : {0, 1}) {
        const Mat<double> K = horizontal.CalculaRigidez(global);
        ASSERT_EQ(K.Filas, 5);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                EXPECT_NEAR(K[i][j], esperado[i][j], 1e-9) << global << ": " << i << "," << j;
    }
}

TEST_F(Viga2EATest, StiffnessIsTheFixedBeamWithTheEndRotationCondensed)
{
    // With shear (phi 2.5 on L 4; phi 1.6 on L 5) and in global axes: K of the
    // fixed-fixed beam less the coupling through theta2, whose row is the last.
    for (Viga2EA* viga : {&horizontal, &inclinada}) {
        viga->SetEnergiaCortante(1);
        Viga2 fija(9, viga->N1, viga->N2, &perfil, &mat);
        fija.SetEnergiaCortante(1);
        for (int global : {0, 1}) {
            const Mat<double> K6 = fija.CalculaRigidez(global);
            const Mat<double> K5 = viga->CalculaRigidez(global);
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    EXPECT_NEAR(K5[i][j], K6[i][j] - K6[i][5] * K6[5][j] / K6[5][5], 1e-9)
                        << global << ": " << i << "," << j;
        }
    }
    // 12 EI/((4 + phi) L) at N1.
    EXPECT_NEAR(horizontal.CalculaRigidez(0)[2][2], 12 * 2000 / (6.5 * 4), 1e-9);
}

TEST_F(Viga2EATest, ShearWithoutShearStiffnessWarns)
{
    MessageRecorder mensajes;
    horizontal.SetEnergiaCortante(1);
    perfil.AcortY = 0;
    EXPECT_NEAR(horizontal.CalculaRigidez(0)[2][2], 1500, 1e-9);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 1\nImposible calcular la rigidez a cortante");
}

TEST_F(Viga2EATest, FixedEndForcesOfEveryLoadKind)
{
    struct Caso {
        const char* nombre;
        int tipo, dir;
        std::initializer_list<double> param;
        std::initializer_list<double> f;
    };
    // L 4; t negative is downward.
    const Caso casos[] = {
        // 5qL/8, qL²/8, 3qL/8 with q = 8.
        {"uniform", UNI, YL, {-8}, {0, 20, 16, 0, 12}},
        // 11F/16, 3FL/16, 5F/16 with F = 16 at mid-span.
        {"point at mid-span", PUN, YL, {-16, 2}, {0, 11, 12, 0, 5}},
        {"axial point", PUN, XG, {8, 1}, {-6, 0, 0, -2, 0}},
        // Triangle w = 15 largest at the fixed end: 2wL/5, wL²/15, wL/10.
        {"triangle to the fixed end", TRA, YL, {-15, 0}, {0, 24, 16, 0, 6}},
        // Largest at the pinned end: 9wL/40, 7wL²/120, 11wL/40.
        {"triangle to the pinned end", TRA, YL, {0, -15}, {0, 13.5, 14, 0, 16.5}},
        // EA alpha Tm 0.6; (3/2) EI alpha Tgy 0.15 at N1, its shear 0.15/L.
        {"thermal", TER, 0, {20, 5}, {0.6, -0.0375, -0.15, -0.6, 0.0375}},
        // Couple at mid-span: 9M/8L and M/8.
        {"moment at mid-span", MOM, 0, {8, 2}, {0, 2.25, 1, 0, -2.25}},
        {"moment at N1", MOM, 0, {8, 0}, {0, 0, -8, 0, 0}},
        // N2 shifted 0.01 across: 3EI/L³ and 3EI/L² times the shift.
        {"shape error", ERR, 0, {0, 0, 0, 0, 0.01}, {0, 0.9375, 3.75, 0, -0.9375}},
        {"prestress", PRET, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
        {"out of plane", UNI, ZG, {-8}, {0, 0, 0, 0, 0}},
        {"no direction", PUN, 0, {-16, 2}, {0, 0, 0, 0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Carga carga = CreaCarga(&horizontal, caso.tipo, caso.dir, caso.param);
        ExpectVec(horizontal.CalculaVectorCarga(&carga, 0), caso.f);
    }
    // Inclined, q = -8 across, L 5: local (0, 25, 25, 0, 15), turned to global.
    const Carga carga = CreaCarga(&inclinada, UNI, YL, {-8});
    ExpectVec(inclinada.CalculaVectorCarga(&carga, 1), {-20, 15, 25, -12, 9});
}

TEST_F(Viga2EATest, SpanEffectOfLoadsOnTheHeldBeam)
{
    NumPuntosCalcuEsfu = 5;   // points at x = 0, 1, 2, 3, 4
    struct Caso {
        const char* nombre;
        int tipo, dir;
        std::initializer_list<double> param;
        double N[5], V[5], M[5];
    };
    const Caso casos[] = {
        // q = -8: Vy 5qL/8 at N1 and -3qL/8 at N2, Mz qL²/8 at N1 and 0 at N2.
        {"uniform", UNI, YL, {-8}, {}, {-20, -12, -4, 4, 12}, {-16, 0, 8, 8, 0}},
        // F = -16 at mid-span; the point at D takes the value after the force.
        {"point", PUN, YL, {-16, 2}, {}, {-11, -11, 5, 5, 5}, {-12, -1, 10, 5, 0}},
        // Mz falls linearly from (3/2) EI alpha Tgy to 0 at N2.
        {"thermal", TER, 0, {20, 5}, {-0.6, -0.6, -0.6, -0.6, -0.6},
         {0.0375, 0.0375, 0.0375, 0.0375, 0.0375}, {0.15, 0.1125, 0.075, 0.0375, 0}},
        {"prestress", PRET, 0, {1, 2, 3, -1, -2}, {-1, -1, -1, -1, -1}, {-2, -2, -2, -2, -2},
         {-3, -1, 1, 3, 5}},
        {"moment", MOM, 0, {8, 2}, {}, {-2.25, -2.25, -2.25, -2.25, -2.25}, {-1, 1.25, -4.5, -2.25, 0}},
        {"out of plane", PUN, ZL, {-16, 2}, {}, {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Carga carga = CreaCarga(&horizontal, caso.tipo, caso.dir, caso.param);
        Esfuerzo esf(&horizontal, 0.0);
        horizontal.CalculaEsfuerzosCarga(&carga, &esf);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(esf.GetValor(CompAxil, i), caso.N[i], 1e-9) << i;
            EXPECT_NEAR(esf.GetValor(CompCortanteY, i), caso.V[i], 1e-9) << i;
            EXPECT_NEAR(esf.GetValor(CompFlectorZ, i), caso.M[i], 1e-9) << i;
        }
    }
}

TEST_F(Viga2EATest, RestrainedThermalLoadTurnsOnlyThePinnedEnd)
{
    // Ends held: Dx and Dy vanish at both ends; Gz at N2 is -alpha Tgy L/4.
    const Carga carga = CreaCarga(&horizontal, TER, 0, {20, 5});
    const Vec<double> D(9, 0.0);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosExtremos(D, &esf);
    horizontal.CalculaEsfuerzosCarga(&carga, &esf);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int i : {0, 10}) {
        EXPECT_NEAR(def.Valor[0][i], 0.0, 1e-15) << i;
        EXPECT_NEAR(def.Valor[1][i], 0.0, 1e-15) << i;
    }
    EXPECT_NEAR(def.Valor[5][0], 0.0, 1e-15);
    EXPECT_NEAR(def.Valor[5][10], -1e-5 * 5 * 4 / 4, 1e-15);
    // Energy: -EA alpha² Tm² L, and -alpha Tgy times the integral of Mz,
    // (3/4) EI alpha Tgy L (linear, integrated exactly).
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &carga, &energia);
    EXPECT_NEAR(energia.Valor[0], -3000 * 1e-10 * 400 * 4, 1e-15);
    EXPECT_NEAR(energia.Valor[5], -0.75 * 2000 * 1e-10 * 25 * 4, 1e-15);
}

TEST_F(Viga2EATest, ShapeErrorOnTheHeldBeamIsUndoneByItsForces)
{
    // An error delta at N2: where N2 is let go by delta the beam fits
    // without force and takes the error's own shape, the propped cubic with
    // theta2 = 3 delta/2L; held at both ends it is forced straight.
    const double delta = 0.01;
    const Carga carga = CreaCarga(&horizontal, ERR, 0, {0, 0, 0, 0, delta});
    const Vec<double> D(9, 0.0);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&carga, &esf);
    Vec<double> suelto(9, 0.0);
    suelto[4] = delta;
    Deformada propia(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &propia);
    horizontal.CalculaDeformadaEsfuerzos(suelto, &esf, &propia);
    EXPECT_NEAR(propia.GetValor(CompCortanteY, 5), delta * (3 * 0.25 - 0.125) / 2, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompCortanteY, 10), delta, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompFlectorZ, 10), 3 * delta / 8, 1e-12);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(def.Valor[1][i], 0.0, 1e-12) << i;
        EXPECT_NEAR(def.Valor[5][i], 0.0, 1e-12) << i;
    }
}

TEST_F(Viga2EATest, PrestressStrainsTheBeamFromN1)
{
    // At N2 (2, 1) pull and lift, N1 balances: held at N1 only, the beam
    // strains as a cantilever under minus those forces, N2 moving by -2L/EA
    // and w2 = -L³/3EI, with the elastic end rotation 3 w2/2L = -L²/2EI.
    const Carga carga = CreaCarga(&horizontal, PRET, 0, {-2, -1, -4, 2, 1});
    Vec<double> libre(9, 0.0);
    libre[3] = -8.0 / 3000;
    libre[4] = -64.0 / 6000;
    Esfuerzo esfLibre(&horizontal, 0.0);
    Deformada propia(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &propia);
    horizontal.CalculaDeformadaEsfuerzos(libre, &esfLibre, &propia);
    EXPECT_NEAR(propia.GetValor(CompAxil, 10), -8.0 / 3000, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompCortanteY, 10), -64.0 / 6000, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompFlectorZ, 10), -16.0 / 4000, 1e-12);
    // Energy: N (d3 - d0) = 2 * (-8/3000) and -∫(L - x)²/EI by midpoints.
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&carga, &esf);
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &carga, &energia);
    EXPECT_NEAR(energia.Valor[0], -16.0 / 3000, 1e-12);
    EXPECT_NEAR(energia.Valor[5], -(64.0 / 3 - 0.16 * 4 / 12) / 2000, 1e-12);

    // Without stiffness the prestress cannot strain it: reported, nothing added.
    mat.E = 0;
    MessageRecorder mensajes;
    Deformada nada(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &nada);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(nada.Valor[1][i], 0.0);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 1\nImposible calcular la deformación de la pretensión");
}

TEST_F(Viga2EATest, BucklingModeAndGeometricStiffness)
{
    // w1 = theta1 = 0, w2 = 1: the condensed end rotation is 3/(4L).
    Vec<double> D(9, 0.0);
    D[4] = 1;
    Deformada modo(&horizontal, 0.0);
    horizontal.CalculaDeformadaExtremos(D, &modo);
    EXPECT_NEAR(modo.GetValor(CompCortanteY, 10), 1.0, 1e-12);
    EXPECT_NEAR(modo.GetValor(CompFlectorZ, 10), 3.0 / 16, 1e-12);
    EXPECT_NEAR(modo.GetValor(CompFlectorZ, 0), 0.0, 1e-12);

    // N 16, L 4: 9N/8L = 4.5, N/8 = 2, NL/8 = 8.
    const Mat<double> KG = horizontal.CalculaRigidezGeometrica(0, 16);
    ASSERT_EQ(KG.Filas, 5);
    EXPECT_NEAR(KG[1][1], 4.5, 1e-12);
    EXPECT_NEAR(KG[4][4], 4.5, 1e-12);
    EXPECT_NEAR(KG[4][1], -4.5, 1e-12);
    EXPECT_NEAR(KG[2][1], 2, 1e-12);
    EXPECT_NEAR(KG[2][2], 8, 1e-12);
    EXPECT_NEAR(KG[4][2], -2, 1e-12);
    EXPECT_EQ(KG[0][0], 0.0);
}
