// Internal-force and deflection diagrams: points, reads at points and
// abscissas, extremes, text, names, and the strain energy of a two-node element.
#include "elements/Barra2.h"
#include "elements/Esfuerzo.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "tests/elements/ElementosDePrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Restores the global point counts that a test changes.
class Diagramas : public testing::Test {
protected:
    // The point counts are globals. Restoring them to 11 after each test keeps a test that changes
    // them from altering later diagrams.
    void TearDown() override
    {
        NumPuntosCalcuEsfu = 11;
        NumPuntosCalcuDefor = 11;
    }
};

// Beam of length 5 with 11 points: Dx = 0.5; component c at point i holds i².
class DiagramaViga : public Diagramas {
protected:
    // From (0,0,0) to (3,4,0) the length is 5; with 11 points, Dx = 5 / (11 - 1) = 0.5.
    Nudo a{1, 0, 0}, b{2, 3, 4};
    VigaDePrueba viga{1, &a, &b};
    Esfuerzo esf{&viga, 0.0};
    void SetUp() override
    {
        // With i² at point i, point 2 (x = 1.0) holds 4 and point 3 (x = 1.5) holds 9, which makes
        // interpolated values easy to work out by hand.
        for (int i = 0; i < 11; ++i)
            esf.Valor[CompFlectorZ - 1][i] = i * i;
    }
};

}   // namespace

TEST_F(DiagramaViga, PointsFollowTheRuleAndOnlyCarriedComponentsHaveEntries)
{
    EXPECT_DOUBLE_EQ(esf.Dx, 0.5);
    EXPECT_EQ(esf.NumPuntos, 11);
    // The beam carries components 1, 2 and 6, so only those get 11 entries; components 3 to 5 get
    // none.
    const int entradas[6] = {11, 11, 0, 0, 0, 11};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(esf.Valor[c].Terminos, entradas[c]) << c + 1;
    Deformada def(&viga, 2.5);
    EXPECT_EQ(def.Valor[CompCortanteY - 1][10], 2.5);   // built with the initial value
}

TEST_F(DiagramaViga, ValueAtAnAbscissaInterpolatesAndExtrapolates)
{
    struct Caso {
        double x, esperado;
    };
    // x = 1.25 is the midpoint of points 2 and 3, giving 6.5. At -0.5 the first segment (0 to 1
    // over one Dx) is extended back one step, giving -1. At 5.5 the last segment (81 to 100) is
    // extended one step, giving 119.
    const Caso casos[] = {
        {1.25, (4.0 + 9.0) / 2},       // between points 2 and 3
        {1.0, 4.0},                    // segment 1 is closed at its end: point 2
        {0.0, 0.0},                    // point 0
        {-0.5, 2 * 0.0 - 1.0},         // first segment extended
        {5.5, 2 * 100.0 - 81.0},       // last segment extended
        {5.0, 100.0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(esf.GetValorEnX(CompFlectorZ, c.x), c.esperado) << c.x;
}

TEST_F(DiagramaViga, ReadsOutsideThePointsOrComponentsGiveZero)
{
    // Point indices outside 0..10, components outside 1..6 and components the element does not
    // carry all read 0 instead of failing.
    EXPECT_EQ(esf.GetValor(CompFlectorZ, 3), 9.0);
    EXPECT_EQ(esf.GetValor(CompFlectorZ, -1), 0.0);
    EXPECT_EQ(esf.GetValor(CompFlectorZ, 11), 0.0);
    EXPECT_EQ(esf.GetValor(0, 3), 0.0);
    EXPECT_EQ(esf.GetValor(7, 3), 0.0);
    EXPECT_EQ(esf.GetValor(CompCortanteZ, 3), 0.0);   // not carried by a plane beam
    EXPECT_EQ(esf.GetValorEnX(CompCortanteZ, 1.25), 0.0);
}

TEST_F(DiagramaViga, ExtremesOfStoredValuesAndOfAnEmptyComponent)
{
    // The other points of component 1 are 0, so the maximum is 3, the minimum -7 and the largest
    // magnitude 7.
    esf.Valor[CompAxil - 1][4] = -7.0;
    esf.Valor[CompAxil - 1][6] = 3.0;
    EXPECT_EQ(esf.GetMaximo(CompAxil), 3.0);
    EXPECT_EQ(esf.GetMinimo(CompAxil), -7.0);
    EXPECT_EQ(esf.GetMaximoAbsoluto(CompAxil), 7.0);
    // A component with no entries gives the sentinels -1e60 for the maximum and 1e60 for the
    // minimum, and 0 for the largest magnitude.
    EXPECT_EQ(esf.GetMaximo(CompCortanteZ), -1e60);
    EXPECT_EQ(esf.GetMinimo(CompCortanteZ), 1e60);
    EXPECT_EQ(esf.GetMaximoAbsoluto(CompCortanteZ), 0.0);
}

TEST_F(Diagramas, TinyValuesReadAsZeroButAreWrittenUnchanged)
{
    // Two points on a beam of length 2 make a single segment with Dx 2.
    NumPuntosCalcuEsfu = 2;
    Nudo a(1, 0, 0), b(2, 2, 0);
    VigaDePrueba viga(1, &a, &b);
    Esfuerzo esf(&viga, 0.0);
    esf.Valor[CompAxil - 1][0] = 5e-11;
    esf.Valor[CompAxil - 1][1] = 5e-11;
    // A value of 5e-11 reads as 0 through GetValor, GetValorEnX and the extremes. Escribe still
    // prints the stored value.
    EXPECT_EQ(esf.GetValor(CompAxil, 0), 0.0);
    EXPECT_EQ(esf.GetValorEnX(CompAxil, 1.0), 0.0);
    EXPECT_EQ(esf.GetMaximo(CompAxil), 0.0);
    EXPECT_EQ(esf.GetMinimo(CompAxil), 0.0);
    EXPECT_EQ(esf.GetMaximoAbsoluto(CompAxil), 0.0);
    std::ostringstream os;
    esf.Escribe(os);
    EXPECT_NE(os.str().find("\tN=         5e-11"), std::string::npos) << os.str();
}

TEST_F(Diagramas, SpringDiagramHasOnePointForEveryAbscissa)
{
    Nudo a(1, 0, 0);
    MuelleDePrueba muelle(1, &a);
    Esfuerzo esf(&muelle, 0.0);
    // A spring has one point and Dx 0, so every abscissa, even a negative one or one past any
    // length, reads that single point.
    EXPECT_EQ(esf.NumPuntos, 1);
    EXPECT_EQ(esf.Dx, 0.0);
    esf.Valor[CompFlectorZ - 1][0] = 12.5;
    for (double x : {-3.0, 0.0, 2.0, 100.0})
        EXPECT_EQ(esf.GetValorEnX(CompFlectorZ, x), 12.5) << x;
}

TEST_F(Diagramas, ZeroLengthElementReadsItsFirstPointEverywhere)
{
    // Both nodes are at (1,1,1), so Dx is 0, and a read at any x returns point 0, here the initial
    // value 4.
    Nudo a(1, 1, 1), b(2, 1, 1);
    VigaDePrueba viga(1, &a, &b);
    Esfuerzo esf(&viga, 4.0);
    EXPECT_EQ(esf.Dx, 0.0);
    EXPECT_EQ(esf.GetValorEnX(CompAxil, 0.3), 4.0);
}

// A diagram keeps the count it was built with: a later change of the global
// setting (new options, another model) must not make reads run past its points.
TEST_F(Diagramas, ReadsAreBoundedByTheDiagramsOwnPoints)
{
    NumPuntosCalcuEsfu = 3;
    NumPuntosCalcuDefor = 3;
    Nudo a(1, 0, 0), b(2, 4, 0);
    VigaDePrueba viga(1, &a, &b);
    Esfuerzo esf(&viga, 1.0);
    Deformada def(&viga, 1.0);
    // Raising the globals after building must not change these diagrams. Index 10 is past their 3
    // points and reads 0, and x = 4.5 past the length-4 end extrapolates from their own last
    // segment.
    NumPuntosCalcuEsfu = 51;
    NumPuntosCalcuDefor = 51;
    EXPECT_EQ(esf.GetValor(CompAxil, 10), 0.0);
    EXPECT_EQ(def.GetValor(CompAxil, 10), 0.0);
    EXPECT_EQ(esf.GetValorEnX(CompAxil, 3.9), 1.0);   // interpolated between its own points
    EXPECT_EQ(def.GetValorEnX(CompAxil, 4.5), 1.0);
    std::ostringstream os;
    def.Escribe(os);
    const std::string texto = os.str();
    // Escribe prints one line per stored point: 3 lines, not 51.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 3);
}

TEST_F(Diagramas, TextHasOneLinePerPointWithTheComponentsOfTheElement)
{
    NumPuntosCalcuEsfu = 3;
    NumPuntosCalcuDefor = 3;
    // From (0,0,0) to (0,0,4) the length is 4, so 3 points give Dx 2 and the abscissas 0, 2 and 4.
    Nudo a(1, 0, 0), b(2, 0, 4);
    VigaDePrueba viga(1, &a, &b);
    Esfuerzo esf(&viga, 0.0);
    for (int i = 0; i < 3; ++i) {
        esf.Valor[0][i] = 1.5 * i;
        esf.Valor[1][i] = -2.0;
        esf.Valor[5][i] = 0.125 + i;
    }
    std::ostringstream os;
    esf.Escribe(os);
    // Each line has X in width 8 with two decimals, then each carried component in width 14, named
    // N, Qy and Mz in GetComponentes order, ending in "\r\n".
    EXPECT_EQ(os.str(),
              "X=    0.00\tN=             0\tQy=            -2\tMz=         0.125\r\n"
              "X=    2.00\tN=           1.5\tQy=            -2\tMz=         1.125\r\n"
              "X=    4.00\tN=             3\tQy=            -2\tMz=         2.125\r\n");
    // Escribe leaves the stream's precision at 8.
    EXPECT_EQ(os.precision(), 8);

    Deformada def(&viga, 0.0);
    def.Valor[1][1] = 1.0 / 3;
    std::ostringstream od;
    def.Escribe(od);
    EXPECT_EQ(od.str().substr(0, 60),
              "X=    0.00\tDx=             0\tDy=             0\tGz=          ");
    // A deflection is named Dy rather than Qy, and 1/3 prints with 8 significant digits.
    EXPECT_NE(od.str().find("\tDy=    0.33333333"), std::string::npos);
}

TEST(NombreEsfuerzo, NamesOfTheComponents)
{
    // Index 0 and index 7, which lie outside components 1..6, both give "?".
    const char* const nombres[] = {"?",        "Axial",     "Cortante",   "Cortante Z",
                                   "Torsor X", "Flector Y", "M. flector", "?"};
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(GetNombreEsfuerzo(c), nombres[c]) << c;
}

namespace {

// Bar of length 4, E 100, A 2, Iz 3, AcortY 0.5, G 40 (EA 200, EI 300, GAs 20).
class EnergiaBarra : public Diagramas {
protected:
    Material mat;
    PerfilEstruc perfil;
    // Nodes 4 apart give a bar of length 4.
    Nudo a{1, 0, 0}, b{2, 4, 0};
    Barra2 barra{1, &a, &b, &perfil, &mat};
    void SetUp() override
    {
        mat.E = 100;
        mat.G = 40;
        perfil.Area = 2;
        perfil.Iz = 3;
        perfil.AcortY = 0.5;
        // Iy 1000 is large enough to show whether Iz or Iy was used for a turned profile.
        perfil.Iy = 1000;
        perfil.AcortZ = 1000;
    }
};

}   // namespace

TEST_F(EnergiaBarra, ConstantForcesGiveTheTextbookEnergies)
{
    Esfuerzo esf(&barra, 0.0);
    for (int i = 0; i < esf.NumPuntos; ++i) {
        esf.Valor[CompAxil - 1][i] = 10;
        esf.Valor[CompCortanteY - 1][i] = 2;
        esf.Valor[CompFlectorZ - 1][i] = 6;
    }
    EnergiaElem sin(&barra);
    barra.CalculaEnergiaDeformacion(&esf, &sin);
    // 10² * 4 / (2 * 200) = 1 and 6² * 4 / (2 * 300) = 0.24, both exact for constant forces.
    EXPECT_DOUBLE_EQ(sin.Valor[0], 10.0 * 10 * 4 / (2 * 200));   // N²L/2EA
    EXPECT_EQ(sin.Valor[1], 0.0);                                // no shear energy asked for
    EXPECT_DOUBLE_EQ(sin.Valor[5], 6.0 * 6 * 4 / (2 * 300));     // M²L/2EI

    // Shear energy is added only after this is turned on. GAs = 40 * 0.5 = 20, so 2² * 4 / 40 =
    // 0.4.
    barra.SetEnergiaCortante(1);
    EnergiaElem con(&barra);
    // The energy is added to what the object already holds instead of replacing it: 1 + 1 = 2.
    con.Valor[0] = 1.0;   // adds to what is there
    barra.CalculaEnergiaDeformacion(&esf, &con);
    EXPECT_DOUBLE_EQ(con.Valor[0], 1.0 + 1.0);
    EXPECT_DOUBLE_EQ(con.Valor[1], 2.0 * 2 * 4 / (2 * 20));      // V²L/2GAs
}

TEST_F(EnergiaBarra, TurnedProfileUsesIyAndOnePointAddsNothing)
{
    barra.OrientacionPerfil = 1;
    Esfuerzo esf(&barra, 0.0);
    for (int i = 0; i < esf.NumPuntos; ++i)
        esf.Valor[CompFlectorZ - 1][i] = 100;
    EnergiaElem e(&barra);
    barra.CalculaEnergiaDeformacion(&esf, &e);
    // The turned profile uses EI = 100 * 1000, so 100² * 4 / 2e5 = 0.2.
    EXPECT_DOUBLE_EQ(e.Valor[5], 100.0 * 100 * 4 / (2 * 100 * 1000));

    // With one point there is no segment to integrate, so even a value of 50 adds no energy.
    // TearDown restores the count afterwards.
    NumPuntosCalcuEsfu = 1;
    Esfuerzo uno(&barra, 50.0);
    EnergiaElem nada(&barra);
    barra.CalculaEnergiaDeformacion(&uno, &nada);
    for (double v : nada.Valor)
        EXPECT_EQ(v, 0.0);
}
