// Buckling of elements: lengths by the model's codes, the reduction factors of
// the steel and timber curves (hand values from their formulas), the curve
// chosen for each profile class, and the plane that governs.
#include "elements/Barra2.h"
#include "elements/Elemento.h"
#include "model/Estructura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "tests/elements/ElementosDePrueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Hand values: phi = 0.5 (1 + alfa (l - 0.2) + l²), chi = 1 / (phi + sqrt(phi² - l²)).
// At l = 1: phi = 1 + 0.4 alfa. At l = 2 on curve b: phi = 2.806, chi = 0.209462;
// on curve a it would be 0.222896 (phi 2.689), so a swapped curve shows.
constexpr double ChiCurva1[5] = {0.725344, 0.665603, 0.597023, 0.539939, 0.467091};
constexpr double ChiB2 = 0.209462;

TEST(CoefReduccion, SteelCurvesAtSlendernessOne)
{
    const double alfa[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
    for (int c = 0; c < 5; ++c)
        EXPECT_NEAR(CalculaCoefReduccionAcero(1.0, alfa[c]), ChiCurva1[c], 1e-6) << "curve " << c;
    EXPECT_NEAR(CalculaCoefReduccionAcero(2.0, 0.34), ChiB2, 1e-6);
}

TEST(CoefReduccion, PlateausAndTheirEdges)
{
    EXPECT_EQ(CalculaCoefReduccionAcero(0.19, 0.76), 1.0);
    // At 0.2: phi 0.52, sqrt(0.2704 - 0.04) = 0.48, chi 1.
    EXPECT_NEAR(CalculaCoefReduccionAcero(0.2, 0.76), 1.0, 1e-12);
    EXPECT_EQ(CalculaCoefReduccionMadera(0.29, 0.2), 1.0);
    // At 0.3: k 0.545, sqrt(0.297025 - 0.09) = 0.455, factor 1.
    EXPECT_NEAR(CalculaCoefReduccionMadera(0.3, 0.2), 1.0, 1e-12);
}

TEST(CoefReduccion, TimberCurvesAtSlendernessOne)
{
    // k = 1 + 0.35 betaC: 1.07 (solid), 1.035 (glued laminated).
    EXPECT_NEAR(CalculaCoefReduccionMadera(1.0, 0.2), 1.0 / (1.07 + std::sqrt(0.1449)), 1e-12);
    EXPECT_NEAR(CalculaCoefReduccionMadera(1.0, 0.2), 0.689343, 1e-6);
    EXPECT_NEAR(CalculaCoefReduccionMadera(1.0, 0.1), 0.768120, 1e-6);
}

// A bar of 400 cm, E 2.1e6, fy 2350, A 10; Iz gives a relative slenderness of
// 1 over the whole length, Iy (a quarter of it) 2.
class PandeoBarra : public testing::Test {
protected:
    Estructura modelo;
    Nudo a{1, 0, 0};
    Nudo b{2, 400, 0};
    Material acero;
    PerfilEstruc perfil;
    Barra2 barra{7, &a, &b, &perfil, &acero};
    MessageRecorder mensajes;

    static double InerciaEsbeltezUno()
    {
        return 10.0 * 2350.0 * 400.0 * 400.0 / (M_PI * M_PI * 2.1e6);
    }
    void SetUp() override
    {
        modelo.UnidadesL = 1;
        modelo.CodPandeoXY = modelo.CodPandeoXZ = 1;
        acero.E = 2.1e6;
        acero.LimiteElastico = 2350.0;
        acero.TipoMaterialCT = 235;
        perfil.Area = 10.0;
        perfil.Iz = InerciaEsbeltezUno();
        perfil.Iy = perfil.Iz / 4.0;
        perfil.TipoSeccionPandeoCT = 0;   // rolled I, h/b 2, tf 10 mm: curves a, b
        perfil.h = 20.0;
        perfil.b = 10.0;
        perfil.tf = 1.0;
    }
    void Coeficientes(double* chi, double* lambda) { barra.CalculaCoeficientesPandeo(&modelo, chi, lambda); }
};

TEST_F(PandeoBarra, LengthsByTheModelsCodes)
{
    VigaDePrueba articulada(3, &a, &b);
    articulada.Tipo = TipoVI2EA;
    MuelleDePrueba muelle(4, &a);
    modelo.BetaXY = 0.8;
    modelo.BetaXZ = 1.5;
    struct Caso { Elemento* e; int codXY, codXZ; double LkXY, LkXZ; };
    const Caso casos[] = {
        {&barra, 1, 2, 400, 200},
        {&barra, 0, 3, 0, 600},   // 3: the model's factors
        {&barra, 3, 9, 320, 400},   // an unknown code: 1
        {&articulada, 1, 2, 800, 280},
        {&muelle, 1, 1, 0, 0},
    };
    for (const Caso& c : casos) {
        modelo.CodPandeoXY = c.codXY;
        modelo.CodPandeoXZ = c.codXZ;
        EXPECT_NEAR(c.e->GetLongitudPandeoXY(&modelo), c.LkXY, 1e-9) << c.e->ID << " " << c.codXY;
        EXPECT_NEAR(c.e->GetLongitudPandeoXZ(&modelo), c.LkXZ, 1e-9) << c.e->ID << " " << c.codXZ;
    }
    // The element's own factors override every code, 0 included.
    barra.BetaPropio = 1;
    barra.BetaXY = 0.6;
    barra.BetaXZ = 0.25;
    modelo.CodPandeoXY = modelo.CodPandeoXZ = 0;
    EXPECT_NEAR(barra.GetLongitudPandeoXY(&modelo), 240, 1e-9);
    EXPECT_NEAR(barra.GetLongitudPandeoXZ(&modelo), 100, 1e-9);
}

TEST_F(PandeoBarra, GoverningPlaneAndOrientation)
{
    struct Caso { int orientacion, codXY, codXZ; double chi, lambda; };
    const Caso casos[] = {
        {0, 1, 1, ChiB2, 2.0},           // both planes: smaller chi, larger lambda
        {0, 1, 0, ChiCurva1[1], 1.0},    // XY: Iz, strong axis (a)
        {0, 0, 1, ChiB2, 2.0},           // XZ: Iy, weak axis (b)
        {1, 1, 0, ChiB2, 2.0},           // turned: XY takes Iy and the weak curve
        {1, 0, 1, ChiCurva1[1], 1.0},    // and XZ Iz with the strong one
        {0, -1, 0, ChiCurva1[1], 1.0},   // a negative code: both planes (XZ has no length)
        {0, 0, 0, 1.0, 0.0},
    };
    for (const Caso& c : casos) {
        barra.OrientacionPerfil = c.orientacion;
        modelo.CodPandeoXY = c.codXY;
        modelo.CodPandeoXZ = c.codXZ;
        double chi = -1, lambda = -1;
        Coeficientes(&chi, &lambda);
        EXPECT_NEAR(chi, c.chi, 1e-6) << c.orientacion << " " << c.codXY << " " << c.codXZ;
        EXPECT_NEAR(lambda, c.lambda, 1e-6) << c.orientacion << " " << c.codXY << " " << c.codXZ;
    }
    // Own factors only change the lengths: both codes 0 still give 1 and 0.
    barra.BetaPropio = 1;
    double chi, lambda;
    Coeficientes(&chi, &lambda);
    EXPECT_EQ(chi, 1.0);
    EXPECT_EQ(lambda, 0.0);

    // An own factor of 0 gives no length and no slenderness in its plane; a
    // negative one the slenderness of its magnitude (Lk squared).
    modelo.CodPandeoXY = modelo.CodPandeoXZ = 1;
    barra.BetaXY = 0.0;
    barra.BetaXZ = -1.0;
    Coeficientes(&chi, &lambda);
    EXPECT_EQ(barra.GetLongitudPandeoXY(&modelo), 0.0);
    EXPECT_NEAR(chi, ChiB2, 1e-6);
    EXPECT_NEAR(lambda, 2.0, 1e-6);
    barra.BetaXZ = 0.0;
    Coeficientes(&chi, &lambda);
    EXPECT_EQ(chi, 1.0);
    EXPECT_EQ(lambda, 0.0);
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST_F(PandeoBarra, SteelCurveByProfileClassAndGrade)
{
    // lambda 1 in both planes; XY checked alone gives the strong curve with
    // orientation 0 and the weak one with orientation 1.
    perfil.Iy = perfil.Iz;
    modelo.CodPandeoXZ = 0;
    struct Caso { int clase; double h, b, tf; int unidades, grado, fuerte, debil; };
    const Caso casos[] = {
        {0, 20, 10, 4.0, 1, 235, 1, 2},     // h/b 2, tf 40 mm
        {0, 20, 10, 4.0, 1, 460, 0, 0},
        {0, 20, 10, 0.041, 2, 420, 2, 3},   // tf 41 mm (in metres); 420 is low grade
        {0, 20, 10, 4.1, 1, 421, 1, 1},
        {0, 12, 10, 9.9, 1, 235, 2, 3},     // h/b 1.2 exactly
        {0, 12, 10, 9.9, 1, 460, 1, 1},
        {0, 12, 10, 100, 0, 235, 4, 4},     // tf 100 mm
        {0, 12, 10, 100, 0, 460, 3, 3},
        {1, 20, 10, 40, 0, 460, 2, 3},      // welded I
        {1, 20, 10, 4.01, 1, 235, 3, 4},
        {2, 20, 10, 1, 1, 235, 3, 3},
        {3, 20, 10, 1, 1, 355, 1, 1},       // hot-finished tube
        {3, 20, 10, 1, 1, 460, 0, 0},
        {4, 20, 10, 1, 1, 235, 3, 3},
        {6, 20, 10, 1, 1, 460, 3, 3},
        {7, 20, 10, 1, 1, 235, 2, 2},       // angle
        {9, 20, 10, 1, 1, 235, 4, 4},       // unknown class: curve d
    };
    for (const Caso& c : casos) {
        perfil.TipoSeccionPandeoCT = c.clase;
        perfil.h = c.h;
        perfil.b = c.b;
        perfil.tf = c.tf;
        modelo.UnidadesL = c.unidades;
        acero.TipoMaterialCT = c.grado;
        for (int orientacion : {0, 1}) {
            barra.OrientacionPerfil = orientacion;
            double chi, lambda;
            Coeficientes(&chi, &lambda);
            EXPECT_NEAR(lambda, 1.0, 1e-6);
            EXPECT_NEAR(chi, ChiCurva1[orientacion == 0 ? c.fuerte : c.debil], 1e-6)
                << "class " << c.clase << " h " << c.h << " tf " << c.tf << " grade " << c.grado
                << " orientation " << orientacion;
        }
    }
    // Below 0: no reduction.
    perfil.TipoSeccionPandeoCT = -1;
    double chi, lambda;
    Coeficientes(&chi, &lambda);
    EXPECT_EQ(chi, 1.0);
    EXPECT_NEAR(lambda, 1.0, 1e-6);
}

TEST_F(PandeoBarra, TimberNoCheckAndUnknownClass)
{
    perfil.Iy = perfil.Iz;
    struct Caso { int clase; double chi; };
    const Caso casos[] = {{16, 0.689343}, {24, 0.768120}, {-1, 1.0}, {5, 1.0}};
    for (const Caso& c : casos) {
        acero.TipoMaterialCT = c.clase;
        double chi, lambda;
        Coeficientes(&chi, &lambda);
        EXPECT_NEAR(chi, c.chi, 1e-6) << c.clase;
        EXPECT_NEAR(lambda, 1.0, 1e-6) << c.clase;
    }
    ASSERT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Error en elemento 7\nTipo de material CT desconocido: 05"});
}

TEST_F(PandeoBarra, ZeroCriticalLoadTakesTheLimitSlenderness)
{
    acero.E = 0.0;
    double chi, lambda;
    Coeficientes(&chi, &lambda);
    EXPECT_EQ(lambda, 2.0);
    EXPECT_NEAR(chi, CalculaCoefReduccionAcero(2.0, 0.34), 1e-12);
    EXPECT_EQ(mensajes.Textos(),
              (std::vector<std::string>{
                  "Error en elemento 7\nEsbeltez infinita en el plano XY\nSe adopta el valor límite: 2.00",
                  "Error en elemento 7\nEsbeltez infinita en el plano XZ\nSe adopta el valor límite: 2.00"}));
}

TEST_F(PandeoBarra, ElementWithoutSectionDoesNotBuckle)
{
    MuelleDePrueba muelle(4, &a);
    double chi = -1, lambda = -1;
    muelle.CalculaCoeficientesPandeo(&modelo, &chi, &lambda);
    EXPECT_EQ(chi, 1.0);
    EXPECT_EQ(lambda, 0.0);
}

}   // namespace
