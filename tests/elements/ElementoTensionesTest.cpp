// Stresses at the check points of an element: the largest Von Mises stress
// over a diagram, the stresses at one point, and the forms table through
// which both go (plane forms by default, a program's own when installed).
#include "elements/Barra2.h"
#include "elements/Esfuerzo.h"
#include "model/FormasPrograma.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "entities/PuntoTensiones.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A bar of length 4 with three diagram points (x 0, 2, 4) and a solid
// rectangle h 10, b 5: A 50, Iz 5·10³/12. Orientation 0 gives the centroid
// (sigma N/A, tau 1.5 V/A) and the fibres y = -5 and +5 (sigma N/A -+ 5 M/Iz).
class TensionesBarra : public testing::Test {
protected:
    Nudo a{1, 0, 0};
    Nudo b{2, 4, 0};
    Material acero;
    PerfilEstruc perfil;
    Barra2 barra{1, &a, &b, &perfil, &acero};
    static constexpr double Iz = 5000.0 / 12.0;   // 5 M / Iz = 0.012 M

    void SetUp() override
    {
        NumPuntosCalcuEsfu = 3;
        perfil.TipoSeccion = PerfilEstruc::SeccionRectangular;
        perfil.h = 10;
        perfil.b = 5;
        perfil.Area = 50;
        perfil.Iz = Iz;
    }
    void TearDown() override { NumPuntosCalcuEsfu = 11; }

    // N, V and M at the three points.
    Esfuerzo Diagrama(std::array<double, 3> N, std::array<double, 3> V, std::array<double, 3> M)
    {
        Esfuerzo e(&barra, 0.0);
        for (int i = 0; i < 3; ++i) {
            e.Valor[CompAxil - 1][i] = N[i];
            e.Valor[CompCortanteY - 1][i] = V[i];
            e.Valor[CompFlectorZ - 1][i] = M[i];
        }
        return e;
    }
};

TEST_F(TensionesBarra, LargestVonMisesWithCompressionDividedByChi)
{
    // chi 0.5: N/(chi A) = -4. At x 4, M -1200: fibres -4 + 14.4 and -4 - 14.4.
    const Esfuerzo e = Diagrama({-100, -100, -100}, {30, 30, 30}, {0, 600, -1200});
    double x = -1, sigma = -1, tau = -1;
    int punto = -1, pt = -9;
    barra.CalculaTensionMaxima(&e, &x, &punto, &sigma, &tau, &pt, 0.5);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_EQ(punto, 2);
    EXPECT_EQ(pt, 2);
    EXPECT_NEAR(sigma, -18.4, 1e-12);
    EXPECT_EQ(tau, 0.0);

    // One point: x 2, fibre y -5: -4 - 7.2; the centroid: -4 with tau 0.9.
    EXPECT_TRUE(barra.CalculaTensionesPunto(&e, 1, 1, &sigma, &tau, 0.5));
    EXPECT_NEAR(sigma, -11.2, 1e-12);
    EXPECT_EQ(tau, 0.0);
    EXPECT_TRUE(barra.CalculaTensionesPunto(&e, 1, 0, &sigma, &tau, 0.5));
    EXPECT_NEAR(sigma, -4.0, 1e-12);
    EXPECT_NEAR(tau, 0.9, 1e-12);
}

TEST_F(TensionesBarra, TensionIgnoresChi)
{
    const Esfuerzo e = Diagrama({100, 100, 100}, {0, 0, 0}, {0, 0, 0});
    double sigma = 0, tau = 0;
    EXPECT_TRUE(barra.CalculaTensionesPunto(&e, 0, 0, &sigma, &tau, 0.01));
    EXPECT_DOUBLE_EQ(sigma, 2.0);
}

TEST_F(TensionesBarra, TiesGoToTheLaterPoint)
{
    // Equal and opposite fibres at x 2: the later check point.
    double x, sigma, tau;
    int punto = -1, pt;
    const Esfuerzo flexion = Diagrama({0, 0, 0}, {0, 0, 0}, {0, 1000, 0});
    barra.CalculaTensionMaxima(&flexion, &x, &punto, &sigma, &tau, &pt, 1.0);
    EXPECT_EQ(punto, 1);
    EXPECT_EQ(pt, 2);
    EXPECT_NEAR(sigma, 12.0, 1e-12);
    // Nothing at all: the last check point of the last point, zero stresses.
    const Esfuerzo nulo = Diagrama({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    barra.CalculaTensionMaxima(&nulo, &x, &punto, &sigma, &tau, &pt, 1.0);
    EXPECT_EQ(punto, 2);
    EXPECT_EQ(pt, 2);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(sigma, 0.0);
    EXPECT_EQ(tau, 0.0);
}

TEST_F(TensionesBarra, MissingCheckPointLeavesOutputsUntouched)
{
    const Esfuerzo e = Diagrama({10, 10, 10}, {1, 1, 1}, {1, 1, 1});
    for (int j : {3, 4, -1}) {
        double sigma = 7, tau = 8;
        EXPECT_FALSE(barra.CalculaTensionesPunto(&e, 0, j, &sigma, &tau, 1.0)) << j;
        EXPECT_EQ(sigma, 7);
        EXPECT_EQ(tau, 8);
    }
    // A user section without stress points: check point -1, point untouched.
    perfil.TipoSeccion = PerfilEstruc::SeccionPuntos;
    double x = 5, sigma = 5, tau = 5;
    int punto = 9, pt = 9;
    barra.CalculaTensionMaxima(&e, &x, &punto, &sigma, &tau, &pt, 1.0);
    EXPECT_EQ(pt, -1);
    EXPECT_EQ(punto, 9);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(sigma, 0.0);
    EXPECT_EQ(tau, 0.0);
}

TEST_F(TensionesBarra, UserSectionWithManyPointsIsNotCut)
{
    // 250 points at y = 0.01 j; M = -Iz gives sigma = y: the last is the largest.
    perfil.TipoSeccion = PerfilEstruc::SeccionPuntos;
    for (int j = 0; j < 250; ++j) {
        auto p = std::make_unique<PuntoTensiones>();
        p->Y = 0.01 * j;
        perfil.ListaPuntos.push_back(std::move(p));
    }
    const Esfuerzo e = Diagrama({0, 0, 0}, {0, 0, 0}, {0, -Iz, 0});
    double x, sigma, tau;
    int punto, pt;
    barra.CalculaTensionMaxima(&e, &x, &punto, &sigma, &tau, &pt, 1.0);
    EXPECT_EQ(pt, 249);
    EXPECT_EQ(punto, 1);
    EXPECT_NEAR(sigma, 2.49, 1e-12);
    EXPECT_TRUE(barra.CalculaTensionesPunto(&e, 1, 230, &sigma, &tau, 1.0));
    EXPECT_NEAR(sigma, 2.30, 1e-12);
}

// A section form that gives two points: the first with shear along Z only,
// the second with a larger normal stress but a smaller Von Mises stress.
int SeccionConCortanteZ(const PerfilEstruc&, int, const double fuerzas[6], double,
                        std::vector<double>& sigma, std::vector<double>& tauY, std::vector<double>& tauZ)
{
    sigma = {0.0, 2.0 * fuerzas[CompAxil - 1]};
    tauY = {0.0, 0.0};
    tauZ = {2.0 * fuerzas[CompAxil - 1], 0.0};
    return 2;
}

// Installs a program's forms for one test and puts the previous ones back.
struct FormasInstaladas {
    FormasPrograma anteriores;
    explicit FormasInstaladas(const FormasPrograma& f) : anteriores(SetFormasPrograma(f)) {}
    ~FormasInstaladas() { SetFormasPrograma(anteriores); }
};

TEST_F(TensionesBarra, ProgramFormsReplaceThePlaneOnes)
{
    const Esfuerzo e = Diagrama({1, 1, 1}, {0, 0, 0}, {0, 0, 0});
    double x, sigma, tau;
    int punto, pt;
    {
        FormasPrograma espacio = FormasPlano();
        espacio.TensionesPerfil = SeccionConCortanteZ;
        FormasInstaladas instaladas(espacio);
        // The element forms go through the installed section: Von Mises of
        // point 0 is sqrt(3)·2 > 2, so it wins though its sigma and tauY are 0.
        barra.CalculaTensionMaxima(&e, &x, &punto, &sigma, &tau, &pt, 1.0);
        EXPECT_EQ(pt, 0);
        EXPECT_EQ(punto, 2);
        EXPECT_EQ(sigma, 0.0);
        double tauZ = 0;
        EXPECT_TRUE(GetFormasPrograma().TensionesPunto(barra, &e, 0, 0, &sigma, &tau, &tauZ, 1.0));
        EXPECT_EQ(tauZ, 2.0);
        EXPECT_FALSE(barra.CalculaTensionesPunto(&e, 0, 2, &sigma, &tau, 1.0));
    }
    // The plane forms again: three points of the rectangle, tension 1/50.
    barra.CalculaTensionMaxima(&e, &x, &punto, &sigma, &tau, &pt, 1.0);
    EXPECT_EQ(pt, 2);
    EXPECT_DOUBLE_EQ(sigma, 0.02);
}

}   // namespace
