// The element base: registration and numbering of degrees of freedom, local
// end displacements, copies, texts, local axes and buckling lengths.
#include "elements/Barra2.h"
#include "model/Estructura.h"
#include "entities/Nudo.h"
#include "tests/elements/ElementosDePrueba.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Numbers the node's equations from 'siguiente' as the model does.
int Numera(Nudo& n, int siguiente)
{
    // Each direction with NumGDL above 0 gets its first equation at the counter, and a direction
    // with n degrees takes n consecutive numbers; directions with 0 are skipped and keep their
    // Indice. For example, DX 1, DY 1 and GZ 3 get 0, 1 and 2, and the call returns 5.
    for (int d = 0; d < 6; ++d)
        if (n.NumGDL[d] > 0) {
            n.Indice[d] = siguiente;
            siguiente += n.NumGDL[d];
        }
    return siguiente;
}

}   // namespace

TEST(ElementoNumeracion, OrdersZeroAndTwoLeaveThreeRotationsAtTheNode)
{
    Nudo a(1, 0, 0), b(2, 4, 0), c(3, 0, 3);
    VigaDePrueba v1(1, &a, &b), v2(2, &a, &c);
    // v1 keeps order 0 at a, and v2 asks for rotation order 2 there, so a ends with three
    // rotations (orders 0 to 2) while b, used only by v1, keeps one.
    const int ordenes[3] = {0, 0, 2};
    v2.SetOrdenGDL(&a, ordenes);
    v1.DefineGDLNudos();
    v2.DefineGDLNudos();
    EXPECT_EQ(a.NumGDL[DX], 1);
    EXPECT_EQ(a.NumGDL[DY], 1);
    EXPECT_EQ(a.NumGDL[GZ], 3);
    EXPECT_EQ(b.NumGDL[GZ], 1);

    const int siguiente = Numera(a, 0);
    EXPECT_EQ(siguiente, 5);   // DX, DY and three rotations
    // b is numbered from 5: DX 5, DY 6, GZ 7.
    Numera(b, siguiente);
    const Vec<int> e = v2.GetEcuacionesNudo(&a);
    ASSERT_EQ(e.Terminos, 3);
    EXPECT_EQ(e[0], 0);
    EXPECT_EQ(e[1], 1);
    // A rotation's equation is the node's GZ index plus the element's order there: 2 + 2 = 4.
    EXPECT_EQ(e[2], 4);   // GZ order 2: the third rotation
    const Vec<int> todas = v1.GetEcuaciones();
    ASSERT_EQ(todas.Terminos, 6);
    // v1 takes a's first rotation (order 0, equation 2) and b's 5, 6 and 7.
    const int esperadas[6] = {0, 1, 2, 5, 6, 7};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(todas[i], esperadas[i]) << i;
}

TEST(ElementoNumeracion, SpringUsesTwoRotationsOfItsOneNode)
{
    Nudo a(1, 2, 3);
    MuelleDePrueba m(5, &a);
    m.OrdenGDL1[0] = 0;
    m.OrdenGDL1[1] = 1;
    m.DefineGDLNudos();
    EXPECT_EQ(a.NumGDL[GZ], 2);
    // Only GZ is numbered. The spring's two rotations, orders 0 and 1, give 7 + 0 and 7 + 1.
    a.Indice[GZ] = 7;
    const Vec<int> e = m.GetEcuaciones();
    ASSERT_EQ(e.Terminos, 2);
    EXPECT_EQ(e[0], 7);
    EXPECT_EQ(e[1], 8);
    EXPECT_EQ(m.GetLongitud(), 0.0);
    EXPECT_EQ(m.GetEcuacionesNudo(nullptr).Terminos, 0);
    // The local result has one term per equation of the spring, 2, however long the global vector
    // is.
    EXPECT_EQ(m.CalculaDeformacionesLocales(Vec<double>(9, 1.0)).Terminos, 2);
}

TEST(ElementoNumeracion, OrderOfANodeThatIsNeitherEndIsZero)
{
    Nudo a(1, 0, 0), b(2, 1, 0), otro(3, 5, 5);
    VigaDePrueba v(1, &a, &b);
    v.OrdenGDL1[2] = 4;
    v.OrdenGDL2[2] = 6;
    EXPECT_EQ(v.GetOrdenGDL(&a, 2), 4);
    EXPECT_EQ(v.GetOrdenGDL(&b, 2), 6);
    EXPECT_EQ(v.GetOrdenGDL(&otro, 2), 0);
}

TEST(ElementoCopia, BarTakesOnlyItsOwnOrderNumbersAndKeepsItsType)
{
    Nudo a(1, 0, 0), b(2, 3, 4);
    VigaDePrueba viga(9, &a, &b);
    viga.OrientacionPerfil = 1;
    viga.EnergiaCortante = 1;
    viga.BetaPropio = 1;
    viga.BetaXY = 0.7;
    viga.BetaXZ = 2.0;
    viga.ModoSistemaLocal = 1;
    viga.AnguloFi = 0.5;
    viga.Xaux = 1;
    viga.Yaux = 2;
    viga.Zaux = 3;
    viga.Rigidez = 55;
    for (int i = 0; i < 3; ++i) {
        viga.OrdenGDL1[i] = i + 1;
        viga.OrdenGDL2[i] = i + 4;
    }
    Barra2 barra;
    barra.CopiaPropiedades(viga);
    EXPECT_EQ(barra.ID, 9);
    EXPECT_EQ(barra.N1, &a);
    EXPECT_EQ(barra.N2, &b);
    EXPECT_EQ(barra.OrientacionPerfil, 1);
    EXPECT_EQ(barra.GetEnergiaCortante(), 1);
    EXPECT_EQ(barra.BetaPropio, 1);
    EXPECT_EQ(barra.BetaXY, 0.7);
    EXPECT_EQ(barra.BetaXZ, 2.0);
    EXPECT_EQ(barra.ModoSistemaLocal, 1);
    EXPECT_EQ(barra.AnguloFi, 0.5);
    EXPECT_EQ(barra.Zaux, 3.0);
    // Rigidez is not copied: the beam's 55 leaves the bar at 0, and the bar keeps its own type.
    EXPECT_EQ(barra.Rigidez, 0.0);
    EXPECT_EQ(barra.GetTipo(), "BA2");
    EXPECT_EQ(barra.OrdenGDL1[0], 1);
    EXPECT_EQ(barra.OrdenGDL1[1], 2);
    EXPECT_EQ(barra.OrdenGDL1[2], 0);   // the bar has two entries per node
    EXPECT_EQ(barra.OrdenGDL2[0], 4);
    EXPECT_EQ(barra.OrdenGDL2[1], 5);
    EXPECT_EQ(barra.OrdenGDL2[2], 0);
}

TEST(ElementoGeometria, LengthFromThreeCoordinatesAndZeroWithoutANode)
{
    Nudo a(1, 1, 2, 3), b(2, 3, 5, 9);
    Barra2 barra(1, &a, &b, nullptr, nullptr);
    // The three coordinate differences 2, 3 and 6 give sqrt(4 + 9 + 36) = 7.
    EXPECT_DOUBLE_EQ(barra.GetLongitud(), 7.0);   // (2, 3, 6)
    Barra2 suelta(2, &a, nullptr, nullptr, nullptr);
    EXPECT_EQ(suelta.GetLongitud(), 0.0);
}

TEST(ElementoGeometria, LocalAxesOfAPlaneBar)
{
    Nudo a(1, 0, 0), b(2, 3, 4);
    // The bar runs from (0, 0) to (3, 4), length 5, so its direction cosines are 0.6 and 0.8. Each
    // case below is traced from them.
    Barra2 barra(1, &a, &b, nullptr, nullptr);
    struct Caso {
        int tipo;
        double x, y;
    };
    const Caso casos[] = {
        {1, 0.6, 0.8},    // local x in global components
        {2, -0.8, 0.6},   // local y
        {4, 0.6, -0.8},   // global X in local components
        {5, 0.8, 0.6},    // global Y
        {3, 0.0, 0.0},    // no third axis on a plane element
        {6, 0.0, 0.0},
        {7, 0.0, 0.0},
    };
    for (const Caso& c : casos) {
        // The outputs start at 9 so that any component the call leaves unwritten fails. z must
        // come back as 0 for every type, even types 3, 6 and 7, which give no axis.
        double x = 9, y = 9, z = 9;
        barra.GetEjeLocal(c.tipo, &x, &y, &z);
        EXPECT_DOUBLE_EQ(x, c.x) << c.tipo;
        EXPECT_DOUBLE_EQ(y, c.y) << c.tipo;
        EXPECT_EQ(z, 0.0) << c.tipo;
    }
}

TEST(ElementoTextos, BaseTextsNameTheNodesOrZero)
{
    Nudo a(3, 0, 0), b(8, 1, 0);
    VigaDePrueba ambos(7, &a, &b), solo1(7, &a, nullptr), solo2(7, nullptr, &b),
        ninguno(7, nullptr, nullptr);
    EXPECT_EQ(ambos.GetDescripcion(), "  Nudos: 3,8");
    EXPECT_EQ(solo1.GetDescripcion(), "  Nudo: 3");
    EXPECT_EQ(solo2.GetDescripcion(), "  Nudo: 8");
    EXPECT_EQ(ninguno.GetDescripcion(), "");

    std::ostringstream os1, os2;
    ambos.Elemento::Escribe(os1);
    EXPECT_EQ(os1.str(), "Elemento: 7  VI2EE Nudos: 3, 8");
    solo1.Elemento::Escribe(os2);
    // With one node missing, Escribe prints 0 in its place, while GetDescripcion drops it and says
    // Nudo in the singular.
    EXPECT_EQ(os2.str(), "Elemento: 7  VI2EE Nudos: 3, 0");
}

TEST(ElementoPandeo, BucklingLengthByModelCodeAndOwnFactor)
{
    Nudo a(1, 0, 0), b(2, 4, 0);
    Barra2 barra(1, &a, &b, nullptr, nullptr);
    VigaDePrueba empotradaArticulada(2, &a, &b);
    // For the fixed-pinned type, the codes give other factors than for the bar: code 1 gives 2L =
    // 8, and code 2 gives 0.7L = 2.8.
    empotradaArticulada.Tipo = TipoVI2EA;
    struct Caso {
        const Elemento* e;
        int codigo;
        double esperada;
    };
    const Caso casos[] = {
        {&barra, 0, 0.0},  {&barra, 1, 4.0},  {&barra, 2, 2.0},  {&barra, 3, 6.0},
        {&barra, 9, 4.0},  {&empotradaArticulada, 1, 8.0},  {&empotradaArticulada, 2, 2.8},
    };
    // On the bar, code 3 takes the model factor 1.5 (6 = 1.5 · 4), code 2 takes half the length,
    // and the unknown code 9 acts as code 1.
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(c.e->LongitudPandeo(c.codigo, 1.5, 0.25), c.esperada) << c.codigo;

    barra.BetaPropio = 1;   // the element's own factor overrides every code, also 0
    barra.BetaXY = 0.25;
    // 1.0 is 0.25 of the length 4, even though code 0 alone would give no length.
    EXPECT_DOUBLE_EQ(barra.LongitudPandeo(0, 1.5, 0.25), 1.0);
    Estructura modelo;
    modelo.CodPandeoXY = 0;
    EXPECT_DOUBLE_EQ(barra.GetLongitudPandeoXY(&modelo), 1.0);
}
