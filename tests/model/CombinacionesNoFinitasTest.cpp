// Combined values beyond the range of the numbers: the routines that combine
// the cases give the first value that is not finite as their result, with its
// place, combination and mode (a NaN is never dropped, an infinity never
// taken for an extreme), the listing names it, a bar whose combined axial
// force is not finite counts as compressed, the comparison stress overflows
// only when its value does, and the design proposes nothing from such a
// value.
#include "CombinadoDePrueba.h"

#include "model/CombinacionHipotesis.h"
#include "model/FormasCombinacion.h"
#include "model/NuevoPerfilBarra.h"
#include "model/ValorNoFinito.h"
#include "platform/core/Mensajes.h"
#include "tests/xml/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>

namespace {

struct Tension {
    double sigma = 0, tau = 0;
    int i = -9, k = -9, c = -9, modo = -9;
};

// The bar's area 1e-3 (sigma = 1000 N at every stress point, M 0): G (N 12,
// sigma 12000) is permanent (1.35, 0.8); Q1 (N 36) and Q2 (N -1e308, sigma
// -1e311, beyond the numbers) are variable (1.5, 0). Combination 0 (G, Q1):
// 16200 + 54000 = 70200 (mode 1) and 9600 (mode -1). Combination 1 (G, Q2):
// mode 1 weights Q2's -inf by 0, a NaN; mode -1 by 1.5, -inf. The first
// value that is not finite is combination 1, mode 1, at point 0, 0.
struct NoFinito : Combinado {
    NoFinito()
    {
        K.Perfil->Area = 1e-3;
        Caso("G", Permanente, {{12, 0, 0}});
        Caso("Q1", Variable, {{36, 0, 0}});
        Caso("Q2", Variable, {{-1e308, 0, 0}});
        EXPECT_EQ(E.GeneraCombinaciones(), 2);
    }
    Tension Pesima(const CombinacionHipotesis* comb, std::ofstream& listado)
    {
        Tension t;
        E.CalculaTensionPesima(Barra, comb, listado, t.sigma, t.tau, t.i, t.k, t.c, t.modo);
        return t;
    }
};

}   // namespace

TEST(CombinacionesNoFinitas, LaPrimeraTensionNoFinitaEsElResultadoPorAmbosCaminos)
{
    NoFinito m;
    CarpetaTemporal carpeta;
    // Without a listing (the sums shared place by place), with one (one
    // combination at a time) and for combination 1 alone.
    std::ofstream sinListado, listado(carpeta.Archivo("t.txt"), std::ios::binary);
    for (std::ofstream* f : {&sinListado, &listado}) {
        const Tension t = m.Pesima(nullptr, *f);
        EXPECT_TRUE(std::isnan(t.sigma));
        EXPECT_EQ(t.i, 0);
        EXPECT_EQ(t.k, 0);
        EXPECT_EQ(t.c, 1);
        EXPECT_EQ(t.modo, 1);
    }
    const Tension sola = m.Pesima(m.E.ListaCombinaciones[1].get(), sinListado);
    EXPECT_TRUE(std::isnan(sola.sigma));
    EXPECT_EQ(sola.c, 1);
    EXPECT_EQ(sola.modo, 1);
    // Combination 0 alone is a number.
    const Tension primera = m.Pesima(m.E.ListaCombinaciones[0].get(), sinListado);
    EXPECT_DOUBLE_EQ(primera.sigma, 12000 * 1.35 + 36000 * 1.5);

    // The listing writes what is not finite as such; its extremes are those
    // of the finite sums.
    const std::string texto = CarpetaTemporal::Lee(carpeta.Archivo("t.txt"));
    EXPECT_NE(texto.find("    Q2  s: no finito  (1.5  0)\r\n"
                         "    Positivos desf: no finito    Negativos desf: no finito\r\n"),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("inf"), std::string::npos);
    EXPECT_EQ(texto.find("nan"), std::string::npos);
    EXPECT_NE(texto.find("Valor maximo en el elemento 1 :  70200 "), std::string::npos) << texto;
}

TEST(CombinacionesNoFinitas, FlechaDesplazamientoYCompresionQueDesbordan)
{
    // G and Q deflect 1e308 at the bar's point and move node 2 by 1e308 in
    // Y: with the factors taken as 1, mode 1 adds them, beyond the numbers
    // (combination 0, mode 1); mode -1 takes Q by 0, 1e308.
    Combinado m;
    m.Caso("G", m.Permanente, {{1e308, 0, 0}}, {{0, 1e308}});
    m.Caso("Q", m.Variable, {{1e308, 0, 0}}, {{0, 1e308}});
    Nudo* n = m.E.ListaNudos[1].get();
    n->NumGDL[DY] = 1;
    n->Indice[DY] = 0;
    for (const auto& h : m.E.ListaHipotesis)
        h->Desp = Vec<double>(1, 1e308);
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    std::ofstream sinListado;
    double dy = 0, dx = 0;
    int i = -9, c = -9, modo = -9;
    m.E.CalculaDeformacionPesima(m.Barra, nullptr, sinListado, dy, dx, i, c, modo);
    EXPECT_TRUE(std::isinf(dy));
    EXPECT_EQ(c, 0);
    EXPECT_EQ(modo, 1);

    // Both extremes of the node carry it.
    double max = 0, min = 0;
    int cMax = -9, mMax = -9, cMin = -9, mMin = -9;
    m.E.CalculaDesplazamientoPesimo(n, DY, max, cMax, mMax, min, cMin, mMin);
    EXPECT_TRUE(std::isinf(max));
    EXPECT_TRUE(std::isinf(min));
    EXPECT_EQ(cMax, 0);
    EXPECT_EQ(mMax, 1);
    EXPECT_EQ(mMin, 1);

    // The axial force: mode 1 beyond the numbers, mode -1 0.8e308, a tension.
    // The one that is not finite may be a compression: compressed.
    EXPECT_TRUE(m.E.EsBarraComprimida(m.Barra));
}

TEST(CombinacionesNoFinitas, TensionDeComparacion)
{
    struct Caso {
        double sigma, tauY, tauZ;
        bool finita;
        double s;
    };
    const double raiz3 = std::sqrt(3.0);
    const Caso casos[] = {
        {3.0, 4.0 / raiz3, 0.0, true, 5.0},              // sqrt(9 + 16)
        {3e200, 0.0, 4e200 / raiz3, true, 5e200},        // the squares overflow, the value does not
        {-1e160, 1e160 / raiz3, 1e160 / raiz3, true, std::sqrt(3.0) * 1e160},
        {DBL_MAX, DBL_MAX, 0.0, false, 0.0},             // 2 DBL_MAX
        {NAN, 0.0, 0.0, false, 0.0},
        {1.0, INFINITY, 0.0, false, 0.0},
    };
    for (const Caso& c : casos) {
        double s = 0.0;
        EXPECT_EQ(Combinacion::TensionComparacion(c.sigma, c.tauY, c.tauZ, s), c.finita) << c.sigma;
        if (c.finita) {
            EXPECT_NEAR(s / c.s, 1.0, 1e-14) << c.sigma;
        }
    }
}

TEST(CombinacionesNoFinitas, ElDisenoNoProponeNadaYLoNombra)
{
    // NoFinito's bar, its profile the one of the family "Especial": its
    // combined stress is not finite in combination 1, mode 1.
    NoFinito m;
    NuevoPerfilBarra r;
    r.ElementoBarra = m.Barra;
    r.NuevoPerfil = m.Barra->Perfil;
    m.E.DimensionaPerfil(&r, true, true, true, 250.0, 10.0);
    EXPECT_EQ(r.NuevoPerfil, nullptr);
    EXPECT_EQ(r.NoFinito.Que, "la tensión combinada del elemento 1 no es un número finito");
    EXPECT_EQ(r.NoFinito.Combinacion, 1);
    EXPECT_EQ(r.NoFinito.Modo, 1);
    EXPECT_FALSE(std::isfinite(r.TensionVonMises));
    EXPECT_EQ(m.Barra->Perfil, m.K.Perfil);

    MessageRecorder mensajes;
    r.NoFinito.Avisa();
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Resultados combinados no válidos: la tensión combinada del elemento 1 no es un número finito\n"
              "Combinación de hipótesis 1 (+D-F)\n"
              "Revisar los valores de las cargas y los coeficientes de los grupos de hipótesis");
    EXPECT_EQ(mensajes.Mensajes[0].Icono(), MB_ICONERROR);
}
