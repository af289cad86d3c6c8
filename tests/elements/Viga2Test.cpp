// The plane beam fixed at both ends against values worked by hand: the
// classical and shear-deformable stiffness, fixed-end forces of every load
// kind, internal forces, deflected shapes and energy terms.
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "tests/elements/AyudaVigas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

// E 1000, G 400, A 3, Iz 2, AcortY 1.5, alpha 1e-5: EA 3000, EI 2000, GAs 600.
// Horizontal beam of length 4: EA/L 750, 12EI/L³ 375, 6EI/L² 750, 4EI/L 2000,
// 2EI/L 1000.
class Viga2Test : public testing::Test {
protected:
    Material mat;
    PerfilEstruc perfil;
    Nudo a{1, 0, 0};
    Nudo b{2, 4, 0};   // from a: horizontal, L 4
    Nudo c{3, 3, 4};   // from a: inclined, L 5, c 0.6, s 0.8
    Nudo d{4, 0, 4};   // from a: vertical, L 4
    Viga2 horizontal{1, &a, &b, &perfil, &mat};
    Viga2 inclinada{2, &a, &c, &perfil, &mat};
    Viga2 vertical{3, &a, &d, &perfil, &mat};

    void SetUp() override
    {
        mat.Nombre = "Acero";
        mat.E = 1000;
        mat.G = 400;
        mat.Alfa = 1e-5;
        mat.LimiteElastico = 275;
        perfil.Nombre = "P1";
        perfil.Area = 3;
        perfil.Iz = 2;
        perfil.Iy = 50;
        perfil.AcortY = 1.5;
        perfil.AcortZ = 0.5;
        int e = 0;   // a 0..2, b 3..5, c 6..8, d 9..11
        for (Nudo* n : {&a, &b, &c, &d})
            e = NumeraNudoPlano(*n, e);
    }
    void TearDown() override
    {
        NumPuntosCalcuEsfu = 11;
        NumPuntosCalcuDefor = 11;
    }
};

}   // namespace

TEST_F(Viga2Test, TypeBucklingFactorsDegreesOfFreedomAndTexts)
{
    const Viga2 vacia;
    EXPECT_EQ(vacia.GetTipo(), "VI2EE");
    EXPECT_EQ(vacia.BetaXY, 0.5);
    EXPECT_EQ(horizontal.GetTipo(), "VI2EE");
    EXPECT_EQ(horizontal.BetaXY, 0.5);
    EXPECT_EQ(horizontal.BetaXZ, 0.5);
    const Vec<int> gdl = horizontal.GetGDLNudo(&b);
    ASSERT_EQ(gdl.Terminos, 3);
    EXPECT_EQ(gdl[0], DX);
    EXPECT_EQ(gdl[1], DY);
    EXPECT_EQ(gdl[2], GZ);
    const Vec<int> ecuaciones = horizontal.GetEcuaciones();
    ASSERT_EQ(ecuaciones.Terminos, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ecuaciones[i], i);
    const Vec<int> comp = horizontal.GetComponentes();
    ASSERT_EQ(comp.Terminos, 3);
    EXPECT_EQ(comp[0], 1);
    EXPECT_EQ(comp[1], 2);
    EXPECT_EQ(comp[2], 6);

    EXPECT_EQ(horizontal.GetDescripcion(), "1  Viga plana   Nudos: 1,2");
    std::ostringstream os;
    horizontal.Escribe(os);
    const std::string texto = os.str();
    EXPECT_EQ(texto.rfind("Elemento: 1  VI2EE Nudos: 1, 2 Perfil: P1", 0), 0u) << texto;
    EXPECT_NE(texto.find("  -  Material: Acero  -  E:1.00e+03  G:4.00e+02 Lim elas: 275\r\n"),
              std::string::npos)
        << texto;
}

TEST_F(Viga2Test, ClassicalStiffnessInLocalAndGlobalAxes)
{
    // Horizontal: local and global coincide.
    const double esperado[6][6] = {
        {750, 0, 0, -750, 0, 0},          {0, 375, 750, 0, -375, 750},
        {0, 750, 2000, 0, -750, 1000},    {-750, 0, 0, 750, 0, 0},
        {0, -375, -750, 0, 375, -750},    {0, 750, 1000, 0, -750, 2000},
    };
    for (int global : {0, 1}) {
        const Mat<double> K = horizontal.CalculaRigidez(global);
        ASSERT_EQ(K.Filas, 6);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                EXPECT_NEAR(K[i][j], esperado[i][j], 1e-9) << global << ": " << i << "," << j;
    }
    // Vertical (c 0, s 1): global X takes the bending terms, Y the axial one.
    const Mat<double> Kv = vertical.CalculaRigidez(1);
    EXPECT_NEAR(Kv[0][0], 375, 1e-9);
    EXPECT_NEAR(Kv[1][1], 750, 1e-9);
    EXPECT_NEAR(Kv[0][1], 0, 1e-9);
    EXPECT_NEAR(Kv[0][2], -750, 1e-9);
    EXPECT_NEAR(Kv[1][2], 0, 1e-9);
    // Inclined: the global matrix is T K Tᵀ with the local-to-global T.
    const Mat<double> T = inclinada.CalculaTransformacion(0);
    const Mat<double> Kg = T * inclinada.CalculaRigidez(0) * T.Traspone();
    const Mat<double> Ki = inclinada.CalculaRigidez(1);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(Ki[i][j], Kg[i][j], 1e-9) << i << "," << j;
    // A turned profile bends with Iy: 4 E Iy / L = 4 * 1000 * 50 / 4.
    horizontal.OrientacionPerfil = 1;
    EXPECT_NEAR(horizontal.CalculaRigidez(0)[2][2], 50000, 1e-6);
}

TEST_F(Viga2Test, ShearDeformationStiffnessGivesTheTimoshenkoCantilever)
{
    // phi = 12 EI/(G As L²) = 24000/9600 = 2.5, beta = 1/3.5.
    horizontal.SetEnergiaCortante(1);
    const Mat<double> K = horizontal.CalculaRigidez(0);
    EXPECT_NEAR(K[1][1], 375 / 3.5, 1e-9);
    EXPECT_NEAR(K[1][2], 750 / 3.5, 1e-9);
    EXPECT_NEAR(K[2][2], 6.5 / 3.5 * 500, 1e-9);
    EXPECT_NEAR(K[2][5], -0.5 / 3.5 * 500, 1e-9);
    EXPECT_NEAR(K[0][0], 750, 1e-9);
    // Cantilever held at N1, tip force P: solve the w2, theta2 block.
    const double P = 6;
    const double k44 = K[4][4], k45 = K[4][5], k55 = K[5][5];
    const double det = k44 * k55 - k45 * k45;
    const double w2 = P * k55 / det;
    const double theta2 = -P * k45 / det;
    EXPECT_NEAR(w2, P * 64 / (3 * 2000) + P * 4 / 600, 1e-12);   // PL³/3EI + PL/GAs
    EXPECT_NEAR(theta2, P * 16 / (2 * 2000), 1e-12);             // PL²/2EI
}

TEST_F(Viga2Test, ShearWithoutShearStiffnessWarnsAndIsLeftOut)
{
    MessageRecorder mensajes;
    horizontal.SetEnergiaCortante(1);
    mat.G = 0;
    const Mat<double> K = horizontal.CalculaRigidez(0);
    EXPECT_NEAR(K[1][1], 375, 1e-9);
    EXPECT_NEAR(K[2][5], 1000, 1e-9);
    horizontal.CalculaRigidez(1);
    ASSERT_EQ(mensajes.Mensajes.size(), 2u);   // at every call
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 1\nImposible calcular la rigidez a cortante");
    // The shape leaves the shear out too, without a message.
    mat.G = 400;
    perfil.AcortY = 0;
    Vec<double> D(12, 0.0);
    D[4] = 0.01;
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosExtremos(D, &esf);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    EXPECT_NEAR(def.GetValor(CompCortanteY, 10), 0.01, 1e-12);
    EXPECT_EQ(mensajes.Mensajes.size(), 3u);   // the stiffness of the end forces only
}

TEST_F(Viga2Test, FixedEndForcesOfEveryLoadKind)
{
    struct Caso {
        const char* nombre;
        Viga2* viga;
        int tipo, dir;
        std::initializer_list<double> param;
        std::initializer_list<double> f;
    };
    // L 4 unless said; t negative is downward.
    const Caso casos[] = {
        // F L/8 and F/2 at mid-span.
        {"point at mid-span", &horizontal, PUN, YL, {-10, 2}, {0, 5, 5, 0, 5, -5}},
        // P a b²/L² = 10*1*9/16, P a² b/L² = 10*1*3/16; P b²(3a+b)/L³, P a²(a+3b)/L³.
        {"point off centre", &horizontal, PUN, YL, {-10, 1}, {0, 8.4375, 5.625, 0, 1.5625, -1.875}},
        {"point at N1", &horizontal, PUN, YL, {-10, 0}, {0, 10, 0, 0, 0, 0}},
        {"axial point", &horizontal, PUN, XL, {6, 1}, {-4.5, 0, 0, -1.5, 0, 0}},
        // q L/2 and q L²/12.
        {"uniform", &horizontal, UNI, YL, {-3}, {0, 6, 4, 0, 6, -4}},
        // Triangle rising to w = 6 at N2: wL²/30, wL²/20, 3wL/20, 7wL/20.
        {"triangle", &horizontal, TRA, YL, {0, -6}, {0, 3.6, 3.2, 0, 8.4, -4.8}},
        // Triangle falling from N1.
        {"triangle from N1", &horizontal, TRA, YL, {-6, 0}, {0, 8.4, 4.8, 0, 3.6, -3.2}},
        // EA alpha Tm = 3000e-5*20, EI alpha Tgy = 2000e-5*5.
        {"thermal", &horizontal, TER, 0, {20, 5}, {0.6, 0, -0.1, -0.6, 0, 0.1}},
        // Couple at mid-span: 3M/2L and M/4 at each end.
        {"moment at mid-span", &horizontal, MOM, 0, {8, 2}, {0, 3, 2, 0, -3, 2}},
        {"moment at N1", &horizontal, MOM, 0, {8, 0}, {0, 0, -8, 0, 0, 0}},
        // N2 shifted 0.01 across: 12EI/L³ and 6EI/L² times the shift.
        {"shape error", &horizontal, ERR, 0, {0, 0, 0, 0, 0.01, 0}, {0, 3.75, 7.5, 0, -3.75, 7.5}},
        {"prestress", &horizontal, PRET, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        // Vertical beam, load along global Y: purely axial, q L/2 at each end.
        {"vertical YG", &vertical, UNI, YG, {-3}, {6, 0, 0, 6, 0, 0}},
        {"vertical XG", &vertical, UNI, XG, {-3}, {0, -6, -4, 0, -6, 4}},
        {"out of plane ZG", &horizontal, UNI, ZG, {-3}, {0, 0, 0, 0, 0, 0}},
        {"out of plane ZL", &horizontal, PUN, ZL, {-3, 2}, {0, 0, 0, 0, 0, 0}},
        {"no direction", &horizontal, TRA, 0, {-3, 1}, {0, 0, 0, 0, 0, 0}},
        {"unknown kind", &horizontal, 9, YL, {-3, 1}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Carga carga = CreaCarga(caso.viga, caso.tipo, caso.dir, caso.param);
        ExpectVec(caso.viga->CalculaVectorCarga(&carga, 0), caso.f);
    }
}

TEST_F(Viga2Test, GlobalFixedEndForcesAreTurnedToGlobalAxes)
{
    // Inclined (c 0.6, s 0.8, L 5), uniform q = -2 across: local f1 = f4 = 5,
    // f2 = -f5 = 25/6; globally (-s f1, c f1) = (-4, 3).
    const Carga carga = CreaCarga(&inclinada, UNI, YL, {-2});
    ExpectVec(inclinada.CalculaVectorCarga(&carga, 1), {-4, 3, 25.0 / 6, -4, 3, -25.0 / 6});
    // Self weight along global -Y on it: p = -2 s, t = -2 c; f0 = -p L/2.
    const Carga peso = CreaCarga(&inclinada, UNI, YG, {-2});
    const Vec<double> f = inclinada.CalculaVectorCarga(&peso, 0);
    EXPECT_NEAR(f[0], 4, 1e-12);
    EXPECT_NEAR(f[1], 3, 1e-12);
    ExpectVec(inclinada.CalculaVectorCarga(&peso, 1), {0, 5, f[2], 0, 5, f[5]});
}

TEST_F(Viga2Test, SpanEffectOfLoadsOnTheHeldBeam)
{
    NumPuntosCalcuEsfu = 5;   // points at x = 0, 1, 2, 3, 4
    struct Caso {
        const char* nombre;
        int tipo, dir;
        std::initializer_list<double> param;
        double N[5], V[5], M[5];
    };
    const Caso casos[] = {
        // q = -3: Vy = qL/2 .. -qL/2, Mz = qL²/12 at the ends, -qL²/24 at mid-span.
        {"uniform", UNI, YL, {-3}, {0, 0, 0, 0, 0}, {-6, -3, 0, 3, 6}, {-4, 0.5, 2, 0.5, -4}},
        // F = -10 at mid-span: the point at D takes the value after the force.
        {"point", PUN, YL, {-10, 2}, {0, 0, 0, 0, 0}, {-5, -5, 5, 5, 5}, {-5, 0, 5, 0, -5}},
        {"point at N1", PUN, YL, {-10, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"axial point", PUN, XL, {6, 1}, {4.5, -1.5, -1.5, -1.5, -1.5}, {}, {}},
        // Couple 8 at mid-span: jump of -8 at x = 2.
        {"moment", MOM, 0, {8, 2}, {}, {-3, -3, -3, -3, -3}, {-2, 1, -4, -1, 2}},
        // Restrained thermal: N = -EA alpha Tm, Mz = EI alpha Tgy.
        {"thermal", TER, 0, {20, 5}, {-0.6, -0.6, -0.6, -0.6, -0.6}, {}, {0.1, 0.1, 0.1, 0.1, 0.1}},
        {"prestress", PRET, 0, {1, 2, 3, -1, -2, 5}, {-1, -1, -1, -1, -1}, {-2, -2, -2, -2, -2},
         {-3, -1, 1, 3, 5}},
        {"out of plane", UNI, ZG, {-3}, {}, {}, {}},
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

TEST_F(Viga2Test, CantileverTipForceFromItsEndDisplacements)
{
    // N1 held, N2 at the tip deflection and rotation of a force P = 6 along
    // local y: end forces (0, -P, -PL, 0, P, 0), Mz = P (L - x), Vy = P; the
    // shape is w = P x²(3L - x)/6EI (+ P x/GAs with shear), theta = P x(2L - x)/2EI.
    const double P = 6, L = 4, EI = 2000, GAs = 600;
    for (int cortante : {0, 1}) {
        SCOPED_TRACE(cortante);
        horizontal.SetEnergiaCortante(cortante);
        const double fs = cortante ? 1 / GAs : 0.0;
        Vec<double> D(12, 0.0);
        D[4] = P * L * L * L / (3 * EI) + P * L * fs;
        D[5] = P * L * L / (2 * EI);
        ExpectVec(horizontal.CalculaFuerzasLocales(D), {0, -P, -P * L, 0, P, 0});
        Esfuerzo esf(&horizontal, 0.0);
        horizontal.CalculaEsfuerzosExtremos(D, &esf);
        Deformada def(&horizontal, 0.0);
        horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
        for (int i = 0; i < 11; ++i) {
            const double x = i * 0.4;
            EXPECT_NEAR(esf.GetValor(CompFlectorZ, i), P * (L - x), 1e-9) << i;
            EXPECT_NEAR(esf.GetValor(CompCortanteY, i), P, 1e-9) << i;
            EXPECT_NEAR(def.GetValor(CompCortanteY, i),
                        P * x * x * (3 * L - x) / (6 * EI) + P * x * fs, 1e-12)
                << i;
            EXPECT_NEAR(def.GetValor(CompFlectorZ, i), P * x * (2 * L - x) / (2 * EI), 1e-12) << i;
            EXPECT_EQ(def.GetValor(CompAxil, i), 0.0);
        }
        if (!cortante) {
            // Without shear the buckling-mode cubic is the same exact shape.
            Deformada modo(&horizontal, 0.0);
            horizontal.CalculaDeformadaExtremos(D, &modo);
            for (int i = 0; i < 11; ++i) {
                EXPECT_NEAR(modo.GetValor(CompCortanteY, i), def.GetValor(CompCortanteY, i), 1e-12);
                EXPECT_NEAR(modo.GetValor(CompFlectorZ, i), def.GetValor(CompFlectorZ, i), 1e-12);
            }
        }
    }
}

TEST_F(Viga2Test, BucklingModeShapeIsTheCubicOfTheEndValues)
{
    // Vertical beam, N2 moved along global -X by 1: local w2 = 1 (y = -X).
    Vec<double> D(12, 0.0);
    D[9] = -1;
    Deformada modo(&vertical, 0.0);
    vertical.CalculaDeformadaExtremos(D, &modo);
    EXPECT_NEAR(modo.GetValor(CompCortanteY, 5), 0.5, 1e-12);         // 3ξ² - 2ξ³
    EXPECT_NEAR(modo.GetValor(CompCortanteY, 10), 1.0, 1e-12);
    EXPECT_NEAR(modo.GetValor(CompFlectorZ, 5), 1.5 / 4, 1e-12);      // (6ξ - 6ξ²)/L
    EXPECT_NEAR(modo.GetValor(CompAxil, 5), 0.0, 1e-12);
}

TEST_F(Viga2Test, GeometricStiffness)
{
    // N = 10, L = 4: 6N/5L = 3, N/10 = 1, 2NL/15 = 16/3, NL/30 = 4/3.
    const Mat<double> KG = horizontal.CalculaRigidezGeometrica(0, 10);
    EXPECT_NEAR(KG[1][1], 3, 1e-12);
    EXPECT_NEAR(KG[4][1], -3, 1e-12);
    EXPECT_NEAR(KG[2][1], 1, 1e-12);
    EXPECT_NEAR(KG[5][1], 1, 1e-12);
    EXPECT_NEAR(KG[2][2], 16.0 / 3, 1e-12);
    EXPECT_NEAR(KG[5][2], -4.0 / 3, 1e-12);
    EXPECT_NEAR(KG[4][5], -1, 1e-12);
    EXPECT_EQ(KG[0][0], 0.0);
    // Vertical: the transverse terms act along global X.
    const Mat<double> KGv = vertical.CalculaRigidezGeometrica(1, 10);
    EXPECT_NEAR(KGv[0][0], 3, 1e-12);
    EXPECT_NEAR(KGv[1][1], 0, 1e-12);
    EXPECT_NEAR(KGv[0][2], -1, 1e-12);
}

TEST_F(Viga2Test, RestrainedThermalLoadLeavesTheBeamStraight)
{
    // Both ends held: N = -EA alpha Tm, Mz = EI alpha Tgy, no deflection, and
    // energy terms -EA alpha² Tm² L and -EI alpha² Tgy² L.
    const Carga carga = CreaCarga(&horizontal, TER, 0, {20, 5});
    const Vec<double> D(12, 0.0);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosExtremos(D, &esf);
    horizontal.CalculaEsfuerzosCarga(&carga, &esf);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int i = 0; i < 11; ++i)
        for (int comp : {1, 2, 6})
            EXPECT_NEAR(def.Valor[comp - 1][i], 0.0, 1e-15) << comp << " at " << i;
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &carga, &energia);
    EXPECT_NEAR(energia.Valor[0], -3000 * 1e-10 * 400 * 4, 1e-15);
    EXPECT_NEAR(energia.Valor[5], -2000 * 1e-10 * 25 * 4, 1e-15);
    EXPECT_EQ(energia.Valor[1], 0.0);

    // One point per element: the energy terms have no segment.
    NumPuntosCalcuEsfu = 1;
    Esfuerzo uno(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&carga, &uno);
    EnergiaElem nada(&horizontal);
    horizontal.CalculaEnergiaCargas(&uno, &carga, &nada);
    EXPECT_EQ(nada.Valor[0], 0.0);
    EXPECT_EQ(nada.Valor[5], 0.0);
}

TEST_F(Viga2Test, ShapeErrorOnTheHeldBeamIsUndoneByItsForces)
{
    // With both ends held, the error's own shape and the shape of its forces
    // cancel everywhere (the forces' moment is linear, integrated exactly).
    const Carga carga = CreaCarga(&horizontal, ERR, 0, {0.001, 0.002, 0.003, -0.001, 0.01, -0.002});
    const Vec<double> D(12, 0.0);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&carga, &esf);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int i = 0; i < 11; ++i)
        for (int comp : {1, 2, 6})
            EXPECT_NEAR(def.Valor[comp - 1][i], 0.0, 1e-12) << comp << " at " << i;

    // N2 shifted by delta: Mz = (6EI/L²)(2ξ - 1) delta and curvature
    // (6/L²)(1 - 2ξ) delta; per segment the product of the means is the
    // midpoint value, so the sum is -(36EI/L³)(1/3 - 1/(3*10²)) delta².
    const double delta = 0.01;
    const Carga error = CreaCarga(&horizontal, ERR, 0, {0, 0, 0, 0, delta, 0});
    Esfuerzo esf2(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&error, &esf2);
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf2, &error, &energia);
    EXPECT_NEAR(energia.Valor[5], -36 * 2000 / 64.0 * (1.0 / 3 - 1.0 / 300) * delta * delta, 1e-12);
    EXPECT_NEAR(energia.Valor[0], 0.0, 1e-15);
}

TEST_F(Viga2Test, PrestressStrainsTheBeamFromN1)
{
    // End forces in equilibrium: at N2 (2, 1, 0) pull and lift the beam, N1
    // balances them. Held at N1 only, the beam strains as a cantilever under
    // minus those forces: N2 moves by -2L/EA, w2 = -L³/3EI, theta2 = -L²/2EI,
    // no force remains in it, and its shape is the cubic of those end values
    // (mid-span -5L³/48EI).
    const Carga carga = CreaCarga(&horizontal, PRET, 0, {-2, -1, -4, 2, 1, 0});
    const double w2 = -64.0 / 6000, t2 = -16.0 / 4000;
    const Vec<double> libre = [&] {
        Vec<double> v(12, 0.0);
        v[3] = -8.0 / 3000;
        v[4] = w2;
        v[5] = t2;
        return v;
    }();
    Esfuerzo esfLibre(&horizontal, 0.0);
    Deformada propia(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &propia);
    horizontal.CalculaDeformadaEsfuerzos(libre, &esfLibre, &propia);
    EXPECT_NEAR(propia.GetValor(CompAxil, 10), -8.0 / 3000, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompCortanteY, 10), w2, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompFlectorZ, 10), t2, 1e-12);
    EXPECT_NEAR(propia.GetValor(CompCortanteY, 5), -5 * 64.0 / (48 * 2000), 1e-12);
    EXPECT_NEAR(propia.GetValor(CompCortanteY, 0), 0.0, 1e-12);

    // Held at both ends, the forces' own shape cancels it.
    const Vec<double> D(12, 0.0);
    Esfuerzo esf(&horizontal, 0.0);
    horizontal.CalculaEsfuerzosCarga(&carga, &esf);
    EXPECT_NEAR(esf.GetValor(CompAxil, 0), 2, 1e-12);
    EXPECT_NEAR(esf.GetValor(CompFlectorZ, 0), 4, 1e-12);
    Deformada def(&horizontal, 0.0);
    horizontal.CalculaDeformadaCarga(&carga, &def);
    horizontal.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int i = 0; i < 11; ++i)
        for (int comp : {1, 2, 6})
            EXPECT_NEAR(def.Valor[comp - 1][i], 0.0, 1e-12) << comp << " at " << i;

    // Energy: N (d3 - d0) = 2 * (-8/3000); bending -∫(L - x)²/EI by midpoints,
    // -(L³/3 - h² L/12)/EI with h = 0.4.
    EnergiaElem energia(&horizontal);
    horizontal.CalculaEnergiaCargas(&esf, &carga, &energia);
    EXPECT_NEAR(energia.Valor[0], -16.0 / 3000, 1e-12);
    EXPECT_NEAR(energia.Valor[5], -(64.0 / 3 - 0.16 * 4 / 12) / 2000, 1e-12);
}

TEST_F(Viga2Test, PrestressThatCannotBeSolvedIsReportedAndLeftOut)
{
    Material sinRigidez;
    sinRigidez.E = 0;
    Viga2 viga(7, &a, &b, &perfil, &sinRigidez);
    const Carga carga = CreaCarga(&viga, PRET, 0, {-2, -1, -4, 2, 1, 0});
    MessageRecorder mensajes;
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaCarga(&carga, &def);
    Esfuerzo esf(&viga, 0.0);
    esf.Valor[0][0] = 1.0;
    esf.Valor[5][0] = 1.0;
    EnergiaElem energia(&viga);
    viga.CalculaEnergiaCargas(&esf, &carga, &energia);
    for (int i = 0; i < 11; ++i)
        for (int comp : {1, 2, 6})
            EXPECT_EQ(def.Valor[comp - 1][i], 0.0);
    EXPECT_EQ(energia.Valor[0], 0.0);
    EXPECT_EQ(energia.Valor[5], 0.0);
    ASSERT_EQ(mensajes.Mensajes.size(), 2u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 7\nImposible calcular la deformación de la pretensión");
    EXPECT_EQ(mensajes.Mensajes[0].Icono(), MB_ICONERROR);
}
