// Combined results of load cases: pessimal node displacements, the
// compression test, combined stresses and deflections with their sign rules,
// ties and listings, and the table of forms each program installs.
#include "CombinadoDePrueba.h"

#include "elements/Esfuerzo.h"
#include "model/CombinacionHipotesis.h"
#include "model/FormasCombinacion.h"
#include "model/GrupoHipotesis.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Mensajes.h"
#include "tests/xml/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Tension {
    double sigma = 0, tau = 0;
    int i = -9, k = -9, c = -9, modo = -9;
};
Tension TensionPesima(Estructura& E, Elemento* e, const CombinacionHipotesis* comb = nullptr)
{
    Tension t;
    std::ofstream sinListado;
    E.CalculaTensionPesima(e, comb, sinListado, t.sigma, t.tau, t.i, t.k, t.c, t.modo);
    return t;
}

struct Flecha {
    double dy = 0, dx = 0;
    int i = -9, c = -9, modo = -9;
};
Flecha FlechaPesima(Estructura& E, Elemento* e, const CombinacionHipotesis* comb = nullptr)
{
    Flecha f;
    std::ofstream sinListado;
    E.CalculaDeformacionPesima(e, comb, sinListado, f.dy, f.dx, f.i, f.c, f.modo);
    return f;
}

}   // namespace

TEST(Combinaciones, DesplazamientoPesimoConYSinCoeficientes)
{
    // Member displacements +2 (factors 1.35, 0.8) and -1 (1.5, 0). Without the
    // group factors they count as 1, 1 and 1, 0: mode 1 gives 2·1 + (-1)·0 = 2,
    // mode -1 gives 2·1 + (-1)·1 = 1. With them: 2·1.35 = 2.7 and 2·0.8 - 1.5 = 0.1.
    Combinado m;
    Hipotesis* g = m.Caso("G", m.Permanente, {{0, 0, 0}});
    Hipotesis* q = m.Caso("Q", m.Variable, {{0, 0, 0}});
    Nudo* n = m.E.ListaNudos[1].get();
    n->NumGDL[DY] = 1;
    n->Indice[DY] = 0;
    g->Desp = Vec<double>(1, 2.0);
    q->Desp = Vec<double>(1, -1.0);

    // No combination: the outputs stay as they were.
    double max = 7, min = 7;
    int cMax = 7, mMax = 7, cMin = 7, mMin = 7;
    m.E.CalculaDesplazamientoPesimo(n, DY, max, cMax, mMax, min, cMin, mMin);
    EXPECT_EQ(max, 7.0);
    EXPECT_EQ(cMin, 7);

    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    m.E.CalculaDesplazamientoPesimo(n, DY, max, cMax, mMax, min, cMin, mMin);
    EXPECT_DOUBLE_EQ(max, 2.0);
    EXPECT_EQ(cMax, 0);
    EXPECT_EQ(mMax, 1);
    EXPECT_DOUBLE_EQ(min, 1.0);
    EXPECT_EQ(cMin, 0);
    EXPECT_EQ(mMin, -1);

    m.E.UsaCoeficientesGrupo = 1;
    m.E.CalculaDesplazamientoPesimo(n, DY, max, cMax, mMax, min, cMin, mMin);
    EXPECT_DOUBLE_EQ(max, 2.7);
    EXPECT_DOUBLE_EQ(min, 2.0 * 0.8 - 1.5);
}

TEST(Combinaciones, EmpatesQuedanConLaPrimeraCombinacionYElModo1)
{
    // Two variable cases give the same combined displacement: the first
    // combination keeps it. With factors 1 and 1 both modes are equal: mode 1 keeps it.
    Combinado m;
    m.Variable->GamaFavoResist = 1.0;
    Hipotesis* q1 = m.Caso("Q1", m.Variable, {{0, 0, 0}});
    Hipotesis* q2 = m.Caso("Q2", m.Variable, {{0, 0, 0}});
    Nudo* n = m.E.ListaNudos[0].get();
    n->NumGDL[DX] = 1;
    n->Indice[DX] = 0;
    q1->Desp = Vec<double>(1, 3.0);
    q2->Desp = Vec<double>(1, 3.0);
    ASSERT_EQ(m.E.GeneraCombinaciones(), 2);
    double max, min;
    int cMax, mMax, cMin, mMin;
    m.E.CalculaDesplazamientoPesimo(n, DX, max, cMax, mMax, min, cMin, mMin);
    EXPECT_EQ(max, 3.0);
    EXPECT_EQ(min, 3.0);
    EXPECT_EQ(cMax, 0);
    EXPECT_EQ(cMin, 0);
    EXPECT_EQ(mMax, 1);
    EXPECT_EQ(mMin, 1);
}

// Factors of every sign: "A" (unfavourable 0, favourable 0.9), "B" (-1.5,
// 0.8) and "C" (0.8, -1.5), one case each, so one combination. Mode 1 takes
// the unfavourable factor of a positive value and the favourable one of a
// negative value; mode -1 the other way round.
struct FactoresDeTodoSigno : Combinado {
    GrupoHipotesis* C;
    FactoresDeTodoSigno()
    {
        Permanente->GamaDesfResist = 0.0;
        Permanente->GamaFavoResist = 0.9;
        Variable->GamaDesfResist = -1.5;
        Variable->GamaFavoResist = 0.8;
        C = Grupo("C", 0.8, -1.5);
    }
};

TEST(Combinaciones, FactoresNegativosYNulosEnTensiones)
{
    // N 24, -48 and 36 give sigma 2, -4 and 3 at every point.
    // Mode 1: 2·0 + (-4)·0.8 + 3·0.8 = -0.8; mode -1: 2·0.9 + (-4)·(-1.5) +
    // 3·(-1.5) = 3.3, the pessimal one.
    FactoresDeTodoSigno m;
    m.Caso("A", m.Permanente, {{24, 0, 0}});
    m.Caso("B", m.Variable, {{-48, 0, 0}});
    m.Caso("C", m.C, {{36, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    const Tension t = TensionPesima(m.E, m.Barra);
    EXPECT_NEAR(t.sigma, 3.3, 1e-12);
    EXPECT_EQ(t.modo, -1);
    EXPECT_EQ(t.c, 0);

    // A compression of -60 (sigma -5) in C instead: mode 1 gives 0 - 3.2 +
    // (-5)·(-1.5) = 4.3, mode -1 gives 1.8 + 6 - 4 = 3.8.
    FactoresDeTodoSigno n;
    n.Caso("A", n.Permanente, {{24, 0, 0}});
    n.Caso("B", n.Variable, {{-48, 0, 0}});
    n.Caso("C", n.C, {{-60, 0, 0}});
    ASSERT_EQ(n.E.GeneraCombinaciones(), 1);
    const Tension u = TensionPesima(n.E, n.Barra);
    EXPECT_NEAR(u.sigma, 4.3, 1e-12);
    EXPECT_EQ(u.modo, 1);
}

TEST(Combinaciones, FactoresNegativosYNulosEnFlechasYDesplazamientos)
{
    // Dy (and the node's DY) 2, -4 and 5; Dx 0.5, 0.25 and 0.1 follow Dy's factors.
    // Factors as given: mode 1 gives 2·0 + (-4)·0.8 + 5·0.8 = 0.8 (Dx 0 +
    // 0.2 + 0.08 = 0.28), mode -1 gives 2·0.9 + (-4)·(-1.5) + 5·(-1.5) = 0.3.
    // With the 0/1 rule (A 0 and 1, B and C 1 and 1): mode 1 gives -4 + 5 = 1,
    // mode -1 gives 2 - 4 + 5 = 3 (Dx 0.5 + 0.25 + 0.1 = 0.85).
    FactoresDeTodoSigno m;
    Hipotesis* a = m.Caso("A", m.Permanente, {{0, 0, 0}}, {{0.5, 2.0}});
    Hipotesis* b = m.Caso("B", m.Variable, {{0, 0, 0}}, {{0.25, -4.0}});
    Hipotesis* c = m.Caso("C", m.C, {{0, 0, 0}}, {{0.1, 5.0}});
    Nudo* nudo = m.E.ListaNudos[1].get();
    nudo->NumGDL[DY] = 1;
    nudo->Indice[DY] = 0;
    a->Desp = Vec<double>(1, 2.0);
    b->Desp = Vec<double>(1, -4.0);
    c->Desp = Vec<double>(1, 5.0);
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    struct Caso {
        int usaCoeficientes;
        double dy, dx;
        int modo;
        double max, min;
        int modoMax, modoMin;
    } casos[] = {
        {1, 0.8, 0.28, 1, 0.8, 0.3, 1, -1},
        {0, 3.0, 0.85, -1, 3.0, 1.0, -1, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.usaCoeficientes);
        m.E.UsaCoeficientesGrupo = k.usaCoeficientes;
        const Flecha f = FlechaPesima(m.E, m.Barra);
        EXPECT_NEAR(f.dy, k.dy, 1e-12);
        EXPECT_NEAR(f.dx, k.dx, 1e-12);
        EXPECT_EQ(f.modo, k.modo);
        double max, min;
        int cMax, mMax, cMin, mMin;
        m.E.CalculaDesplazamientoPesimo(nudo, DY, max, cMax, mMax, min, cMin, mMin);
        EXPECT_NEAR(max, k.max, 1e-12);
        EXPECT_NEAR(min, k.min, 1e-12);
        EXPECT_EQ(mMax, k.modoMax);
        EXPECT_EQ(mMin, k.modoMin);
    }
}

TEST(Combinaciones, UnCasoDosVecesEnSuGrupoEsDosCombinaciones)
{
    // Q listed twice in its group: two combinations (G, Q), equal values;
    // the first one keeps the extreme. Mode 1: 12/12·1.35 + 36/12·1.5 = 5.85.
    Combinado m;
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    Hipotesis* q = m.Caso("Q", m.Variable, {{36, 0, 0}});
    m.Variable->ListaHipotesis.push_back(q);
    ASSERT_EQ(m.E.GeneraCombinaciones(), 2);
    for (const auto& c : m.E.ListaCombinaciones)
        EXPECT_EQ(c->ListaHipotesis[1], q);
    const Tension t = TensionPesima(m.E, m.Barra);
    EXPECT_DOUBLE_EQ(t.sigma, 1.35 + 4.5);
    EXPECT_EQ(t.c, 0);
    EXPECT_EQ(t.modo, 1);
}

TEST(Combinaciones, BarraComprimida)
{
    struct Caso {
        double NPermanente, NVariable;
        bool comprimida;
    };
    // Mode -1 weights a tension of the permanent case by 0.8 and a
    // compression of the variable case by 1.5; a zero counts as negative.
    const Caso casos[] = {
        {10.0, 5.0, false},     // tension in both modes
        {10.0, -5.0, false},    // 0.8·10 - 1.5·5 = 0.5 > 0
        {10.0, -6.0, true},     // 0.8·10 - 1.5·6 = -1
        {-1.0, 0.0, true},
        {0.0, 0.0, false},
    };
    for (const Caso& c : casos) {
        Combinado m;
        m.Caso("G", m.Permanente, {{0, 0, 0}, {c.NPermanente, 0, 0}});
        m.Caso("Q", m.Variable, {{0, 0, 0}, {c.NVariable, 0, 0}});
        ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
        EXPECT_EQ(m.E.EsBarraComprimida(m.Barra), c.comprimida) << c.NPermanente << " " << c.NVariable;
    }
    // Without combinations the maximum stays at -1e10: compressed, even a tie rod.
    Combinado tirante;
    tirante.Caso("G", tirante.Permanente, {{10.0, 0, 0}});
    EXPECT_TRUE(tirante.E.EsBarraComprimida(tirante.Barra));
}

TEST(Combinaciones, TensionPesimaYSuCortante)
{
    // Cases G (N 12: sigma 1 at the three points), Q1 (N 36, V 8: sigma 3,
    // tau 1 at the centroid) and Q2 (N -60: sigma -5). Combination 0 (G, Q1):
    // mode 1 gives 1·1.35 + 3·1.5 = 5.85 with tau 1·1.5 at every point, so the
    // centroid (point 0) keeps it; mode -1 gives 0.8. Combination 1 (G, Q2):
    // mode 1 gives 1.35 + (-5)·0 = 1.35, mode -1 gives 0.8 - 7.5 = -6.7.
    Combinado m;
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    m.Caso("Q1", m.Variable, {{36, 8, 0}});
    m.Caso("Q2", m.Variable, {{-60, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 2);

    Tension t = TensionPesima(m.E, m.Barra);
    EXPECT_DOUBLE_EQ(t.sigma, 0.8 - 7.5);   // |-6.7| > 5.85: the minimum
    EXPECT_EQ(t.tau, 0.0);
    EXPECT_EQ(t.i, 0);
    EXPECT_EQ(t.k, 0);
    EXPECT_EQ(t.c, 1);
    EXPECT_EQ(t.modo, -1);

    t = TensionPesima(m.E, m.Barra, m.E.ListaCombinaciones[0].get());
    EXPECT_DOUBLE_EQ(t.sigma, 1.35 + 4.5);
    EXPECT_DOUBLE_EQ(t.tau, 1.5);
    EXPECT_EQ(t.k, 0);
    EXPECT_EQ(t.c, 0);
    EXPECT_EQ(t.modo, 1);
}

TEST(Combinaciones, TensionesEnLasFibrasYPuntosDeEsfuerzo)
{
    // One case, factors 1 and 1: at point 0 M 24 gives -1 and +3 at the
    // fibres (N 12); at point 1 M -48 gives 5 and -3. The largest value, 5,
    // is at force point 1, stress point 1.
    Combinado m;
    m.Permanente->GamaDesfResist = m.Permanente->GamaFavoResist = 1.0;
    m.Caso("G", m.Permanente, {{12, 0, 24}, {12, 0, -48}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    const Tension t = TensionPesima(m.E, m.Barra);
    EXPECT_DOUBLE_EQ(t.sigma, 5.0);
    EXPECT_EQ(t.i, 1);
    EXPECT_EQ(t.k, 1);
    EXPECT_EQ(t.modo, 1);
}

TEST(Combinaciones, PerfilSinPuntosDeTension)
{
    // A user profile with no stress point: the extremes keep their start,
    // the pessimal one is the maximum (-1e10, the magnitudes tie), and the
    // caller's indexes and mode stay as they were.
    Combinado m;
    m.K.Perfil->TipoSeccion = PerfilEstruc::SeccionPuntos;
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    const Tension t = TensionPesima(m.E, m.Barra);
    EXPECT_EQ(t.sigma, -1e10);
    EXPECT_EQ(t.tau, 0.0);
    EXPECT_EQ(t.i, -9);
    EXPECT_EQ(t.k, -9);
    EXPECT_EQ(t.c, -9);
    EXPECT_EQ(t.modo, -9);
}

TEST(Combinaciones, SinCombinacionesLosIndicesNoCambian)
{
    // No combination reaches a point: the stress and the deflection are the
    // start of the maximum, the indexes and modes are the caller's.
    Combinado m;
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    const Tension t = TensionPesima(m.E, m.Barra);
    EXPECT_EQ(t.sigma, -1e10);
    EXPECT_EQ(t.i, -9);
    EXPECT_EQ(t.k, -9);
    EXPECT_EQ(t.c, -9);
    EXPECT_EQ(t.modo, -9);
    const Flecha f = FlechaPesima(m.E, m.Barra);
    EXPECT_EQ(f.dy, -1e10);
    EXPECT_EQ(f.dx, 0.0);
    EXPECT_EQ(f.i, -9);
    EXPECT_EQ(f.c, -9);
    EXPECT_EQ(f.modo, -9);
}

TEST(Combinaciones, NumeroDePuntosDeTensionPorForma)
{
    struct Caso {
        int forma, orientacion, puntos;
    };
    const Caso casos[] = {{1, 0, 3}, {1, 1, 4}, {1, 2, 0}, {2, 1, 4}, {3, 1, 3}, {3, 2, 0},
                          {4, 5, 3}, {5, 0, 3}, {6, 0, 0}};
    Combinado m;
    for (const Caso& c : casos) {
        m.K.Perfil->TipoSeccion = c.forma;
        m.Barra->OrientacionPerfil = c.orientacion;
        EXPECT_EQ(NumPuntosTensionPlano(*m.Barra), c.puntos) << c.forma << " " << c.orientacion;
    }
    m.K.Perfil->TipoSeccion = PerfilEstruc::SeccionPuntos;
    m.K.Perfil->ListaPuntos.resize(2);
    EXPECT_EQ(NumPuntosTensionPlano(*m.Barra), 2);
}

TEST(Combinaciones, FlechaPesimaConLaRegla01)
{
    // Dy +2 (G, factors taken as 1, 1) and -1 (Q, taken as 1, 0): mode 1
    // gives 2 and mode -1 gives 1, so the result is 2; Dx (0.5 and 0.25)
    // follows Dy's factors: 0.5·1 + 0.25·0 = 0.5.
    Combinado m;
    m.Caso("G", m.Permanente, {{0, 0, 0}}, {{0.5, 2.0}});
    m.Caso("Q", m.Variable, {{0, 0, 0}}, {{0.25, -1.0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    Flecha f = FlechaPesima(m.E, m.Barra);
    EXPECT_DOUBLE_EQ(f.dy, 2.0);
    EXPECT_DOUBLE_EQ(f.dx, 0.5);
    EXPECT_EQ(f.i, 0);
    EXPECT_EQ(f.c, 0);
    EXPECT_EQ(f.modo, 1);

    // The lateral form gives the same with a second lateral component of 0.
    double v, dx, otra = 9;
    int i, c, modo;
    std::ofstream sinListado;
    m.E.CalculaDeformacionPesimaLateral(m.Barra, 2, true, nullptr, sinListado, v, dx, otra, i, c, modo);
    EXPECT_DOUBLE_EQ(v, 2.0);
    EXPECT_EQ(otra, 0.0);
}

TEST(Combinaciones, MagnitudesIgualesDanElMaximo)
{
    // Dy +2 and -4 (factors 1, 1 and 1, 0): mode 1 gives 2, mode -1 gives -2.
    Combinado m;
    m.Caso("G", m.Permanente, {{0, 0, 0}}, {{0, 2.0}});
    m.Caso("Q", m.Variable, {{0, 0, 0}}, {{0, -4.0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    const Flecha f = FlechaPesima(m.E, m.Barra);
    EXPECT_EQ(f.dy, 2.0);
    EXPECT_EQ(f.modo, 1);
}

TEST(Combinaciones, ListadoDeTensiones)
{
    // One force point, a user profile with one stress point at the centroid
    // (sigma = N/12), cases G (N 12) and Q (N -24) in one combination.
    Combinado m;
    m.K.Perfil->TipoSeccion = PerfilEstruc::SeccionPuntos;
    m.K.Perfil->ListaPuntos.push_back(std::make_unique<PuntoTensiones>());
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    m.Caso("Q", m.Variable, {{-24, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    CarpetaTemporal carpeta;
    std::ofstream f(carpeta.Archivo("t.txt"), std::ios::binary);
    double sigma, tau;
    int i, k, c, modo;
    m.E.CalculaTensionPesima(m.Barra, nullptr, f, sigma, tau, i, k, c, modo);
    EXPECT_FALSE(f.is_open());
    // Mode 1: 1·1.35 + (-2)·0 = 1.35; mode -1: 1·0.8 + (-2)·1.5 = -2.2.
    EXPECT_EQ(CarpetaTemporal::Lee(carpeta.Archivo("t.txt")),
              "Tensiones combinadas - Elemento: 1\r\n"
              "\r\n"
              "Sección: 0   Punto: 0\r\n"
              "Combinacion: 0\r\n"
              "    G  s: 1  (1.35  0.8)\r\n"
              "    Q  s: -2  (1.5  0)\r\n"
              "    Positivos desf: 1.35    Negativos desf: -2.2\r\n"
              "Valores extremos en el punto 0 : -2.2  (Combinacion: 0,-1)   1.35  (Combinacion: 0,1)\r\n"
              "\r\n"
              "Valor minimo en la sección 0 : -2.2 Punto: 0 Combinacion: 0 Modo: -1\r\n"
              "Valor maximo en la sección 0 :  1.35 Punto: 0 Combinacion: 0 Modo: 1\r\n"
              "\r\n"
              "Valor minimo en el elemento 1 : -2.2 Seccion: 0 Punto: 0 Combinacion: 0 Modo: -1\r\n"
              "Valor maximo en el elemento 1 :  1.35 Seccion: 0 Punto: 0 Combinacion: 0 Modo: 1\r\n");
    EXPECT_DOUBLE_EQ(sigma, -2.2);
}

TEST(Combinaciones, ListadoDeDeformaciones)
{
    // The member lines show the factors after the 0/1 rule; modes as texts.
    Combinado m;
    m.Caso("G", m.Permanente, {{0, 0, 0}}, {{0, 2.0}});
    m.Caso("Q", m.Variable, {{0, 0, 0}}, {{0, -1.0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    CarpetaTemporal carpeta;
    std::ofstream f(carpeta.Archivo("d.txt"), std::ios::binary);
    double dy, dx;
    int i, c, modo;
    m.E.CalculaDeformacionPesima(m.Barra, nullptr, f, dy, dx, i, c, modo);
    EXPECT_FALSE(f.is_open());
    EXPECT_EQ(CarpetaTemporal::Lee(carpeta.Archivo("d.txt")),
              "Deformaciones combinadas - Elemento: 1\r\n"
              "\r\n"
              "Sección: 0\r\n"
              "Combinacion: 0\r\n"
              "    G  Dy: 2  (1  1)\r\n"
              "    Q  Dy: -1  (1  0)\r\n"
              "    Positivos desf: 2    Negativos desf: 1\r\n"
              "\r\n"
              "Valor minimo en la sección 0 : 1 Combinacion: 0 Modo: -D+F\r\n"
              "Valor maximo en la sección 0 :  2 Combinacion: 0 Modo: +D-F\r\n"
              "\r\n"
              "Valor minimo en el elemento 1 : 1 Seccion: 0 Combinacion: 0 Modo: -D+F\r\n"
              "Valor maximo en el elemento 1 :  2 Seccion: 0 Combinacion: 0 Modo: +D-F\r\n");
}

namespace {

// A stand-in for another program's forms: records that it was called.
int LlamadasOtraForma = 0;
void TensionOtra(Estructura&, Elemento*, const CombinacionHipotesis*, std::ofstream&, double& sigma, double& tauY,
                 double& tauZ, int&, int&, int&, int&)
{
    ++LlamadasOtraForma;
    sigma = 1.0;
    tauY = 2.0;
    tauZ = 3.0;
}
void DimensionaOtra(Estructura&, NuevoPerfilBarra& r, bool, bool, bool, double, double)
{
    ++LlamadasOtraForma;
    r.EsViga = 7;
}

}   // namespace

TEST(Combinaciones, OtraFormaInstalada)
{
    // A program's forms replace the routines under the same names; the plane
    // forms come back when they are installed again.
    Combinado m;
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    FormasCombinacion otras = FormasCombinacionPlano();
    otras.TensionPesima = TensionOtra;
    otras.DimensionaPerfil = DimensionaOtra;
    const FormasCombinacion anteriores = SetFormasCombinacion(otras);

    double sigma, tauY, tauZ;
    int i, k, c, modo;
    std::ofstream sinListado;
    m.E.CalculaTensionPesima(m.Barra, nullptr, sinListado, sigma, tauY, tauZ, i, k, c, modo);
    EXPECT_EQ(tauZ, 3.0);
    NuevoPerfilBarra r;
    r.ElementoBarra = m.Barra;
    m.E.DimensionaPerfil(&r, true, false, false, 250.0, 10.0);
    EXPECT_EQ(r.EsViga, 7);
    EXPECT_EQ(LlamadasOtraForma, 2);
    // The deflection keeps the plane form.
    EXPECT_EQ(FlechaPesima(m.E, m.Barra).c, 0);

    SetFormasCombinacion(anteriores);
    EXPECT_DOUBLE_EQ(TensionPesima(m.E, m.Barra).sigma, 1.35);
    EXPECT_EQ(LlamadasOtraForma, 2);
}
