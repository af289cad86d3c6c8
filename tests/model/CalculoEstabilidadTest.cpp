// Global stability: critical load factors against Euler's columns, a guyed
// mast and the sway of a pinned-base portal; the mode's scaling; the sign of
// the factor; non-convergence, cases without axial force, the trace file and
// the start vectors' generator.
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "model/GeneradorAleatorio.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// E 2.1e6, Iz 40 (Constructor's section).
constexpr double EI = 2.1e6 * 40.0;

Viga2* Viga(Constructor& k, int id, Nudo* a, Nudo* b)
{
    k.E.ListaElementos.push_back(std::make_unique<Viga2>(id, a, b, k.Perfil, k.Acero));
    return static_cast<Viga2*>(k.E.ListaElementos.back().get());
}

// A straight member from a to b in m beams with new nodes between; returns them in order.
std::vector<Nudo*> Miembro(Constructor& k, Nudo* a, Nudo* b, int m, int& idNudo, int& idElem)
{
    std::vector<Nudo*> nudos{a};
    for (int i = 1; i < m; ++i)
        nudos.push_back(k.N(++idNudo, a->X + (b->X - a->X) * i / m, a->Y + (b->Y - a->Y) * i / m));
    nudos.push_back(b);
    for (int i = 0; i < m; ++i)
        Viga(k, ++idElem, nudos[i], nudos[i + 1]);
    return nudos;
}

// Root of f in (a, b) by bisection; f changes sign there.
double Raiz(const std::function<double(double)>& f, double a, double b)
{
    for (int i = 0; i < 200; ++i) {
        const double c = 0.5 * (a + b);
        (f(a) < 0) == (f(c) < 0) ? a = c : b = c;
    }
    return 0.5 * (a + b);
}

// mode . K . mode with the unsupported elastic matrix: by Rayleigh it is the
// critical factor when mode . Kg . mode is 1 (supported entries are ~0).
double EnergiaModo(Estructura& E, const Hipotesis& h)
{
    E.EnsamblaRigidez();
    return h.ModoPandeo * (E.Rigidez * h.ModoPandeo);
}

// A vertical column of length L in 20 beams, loaded by P down at the top;
// base and top conditions (DX, DY, GZ).
struct Columna {
    Estructura E;
    Constructor K{E};
    Nudo *base, *cabeza;
    Hipotesis* h;
    static constexpr double L = 400.0;
    static constexpr double P = 1000.0;

    Columna(int bx, int by, int bg, int cx, int cy, int cg)
    {
        int idN = 2, idE = 0;
        base = K.N(1, 0, 0);
        cabeza = K.N(2, 0, L);
        Miembro(K, base, cabeza, 20, idN, idE);
        K.L(base, bx, by, bg);
        if (cx != Libre || cy != Libre || cg != Libre)
            K.L(cabeza, cx, cy, cg);
        h = K.H(1);
        K.F(h, cabeza, 0.0, -P);
    }
};

TEST(CalculoEstabilidad, EulerColumnsByEndConditions)
{
    // Fixed and pinned: beta L = L pi / 4.493409, the root of tan(kL) = kL.
    const double kLFijoArticulado = Raiz([](double x) { return std::sin(x) - x * std::cos(x); }, 4.0, 4.6);
    struct Caso { const char* nombre; int bx, by, bg, cx, cy, cg; double beta; };
    const Caso casos[] = {
        {"pinned both ends", Fijo, Fijo, Libre, Fijo, Libre, Libre, 1.0},
        {"cantilever", Fijo, Fijo, Fijo, Libre, Libre, Libre, 2.0},
        {"fixed both ends", Fijo, Fijo, Fijo, Fijo, Libre, Fijo, 0.5},
        {"fixed and pinned", Fijo, Fijo, Fijo, Fijo, Libre, Libre, M_PI / kLFijoArticulado},
    };
    MessageRecorder mensajes;
    for (const Caso& c : casos) {
        Columna col(c.bx, c.by, c.bg, c.cx, c.cy, c.cg);
        ASSERT_TRUE(col.E.CalculaEstatico()) << c.nombre;
        ASSERT_TRUE(col.E.CalculaEstabilidad()) << c.nombre;
        const double Pcr = M_PI * M_PI * EI / std::pow(c.beta * Columna::L, 2);
        EXPECT_NEAR(col.h->CargaCritica, Pcr / Columna::P, 1e-4 * Pcr / Columna::P) << c.nombre;
        // The mode is scaled to mode . Kg . mode = 1.
        EXPECT_NEAR(EnergiaModo(col.E, *col.h), col.h->CargaCritica, 1e-6 * col.h->CargaCritica) << c.nombre;
        EXPECT_EQ(col.h->ModoPandeo.Terminos, col.E.NumEcuaciones);
        EXPECT_EQ(col.h->ListaDeformadasPandeo.size(), 20u);
    }
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST(CalculoEstabilidad, ReversedLoadsReverseTheFactor)
{
    Columna col(Fijo, Fijo, Libre, Fijo, Libre, Libre);
    Hipotesis* traccion = col.K.H(2);
    col.K.F(traccion, col.cabeza, 0.0, Columna::P);
    ASSERT_TRUE(col.E.CalculaEstatico());
    ASSERT_TRUE(col.E.CalculaEstabilidad());
    const double lambda = M_PI * M_PI * EI / (Columna::L * Columna::L) / Columna::P;
    EXPECT_NEAR(col.h->CargaCritica, lambda, 1e-4 * lambda);
    EXPECT_NEAR(traccion->CargaCritica, -col.h->CargaCritica, 1e-6 * lambda);
}

// Pinned bases, columns of height H, beam of span B, all with the same EI, P
// down at both corners. Sway: kH tan(kH) = 6 (Ib/B) / (Ic/H), k² = P/EI.
TEST(CalculoEstabilidad, PinnedBasePortalSways)
{
    constexpr double H = 300.0, B = 600.0, P = 1000.0;
    Estructura E;
    Constructor K(E);
    int idN = 4, idE = 0;
    Nudo* a = K.N(1, 0, 0);
    Nudo* b = K.N(2, 0, H);
    Nudo* c = K.N(3, B, H);
    Nudo* d = K.N(4, B, 0);
    Miembro(K, a, b, 8, idN, idE);
    Miembro(K, b, c, 8, idN, idE);
    Miembro(K, c, d, 8, idN, idE);
    K.L(a, Fijo, Fijo, Libre);
    K.L(d, Fijo, Fijo, Libre);
    Hipotesis* h = K.H(1);
    K.F(h, b, 0.0, -P);
    K.F(h, c, 0.0, -P);
    ASSERT_TRUE(E.CalculaEstatico());
    ASSERT_TRUE(E.CalculaEstabilidad());
    const double kH = Raiz([&](double x) { return x * std::tan(x) - 6.0 * (1.0 / B) / (1.0 / H); }, 0.1, 1.5);
    const double lambda = kH * kH * EI / (H * H) / P;
    EXPECT_NEAR(h->CargaCritica, lambda, 1e-3 * lambda);
    // Sway: both corners move the same way, by the same amount.
    const double ub = h->ModoPandeo[b->Indice[DX]], uc = h->ModoPandeo[c->Indice[DX]];
    EXPECT_GT(std::fabs(ub), 0.0);
    EXPECT_NEAR(uc, ub, 1e-3 * std::fabs(ub));
}

// A pin-jointed mast A (0, 0) - M (0, 400) held at M by a guy M - C (8000, 400),
// both pinned at A and C, P down at M. The mast turns as a rigid bar against
// the guy's axial stiffness k = EA/8000: Pcr = k 400 = 1.05e6 (far below the
// mast's own axial mode, EA = 2.1e7, so the iteration converges fast). Kg at
// M is P/400 in X, so |mode at M in X| = sqrt(400/P).
constexpr double PcrMastil = 1.05e6;
// Relative accuracy of a converged factor: the iteration stops when a pass
// changes it by less than TolerEstabilidad (1e-5).
constexpr double Toler = 1e-5;
struct Mastil {
    Estructura E;
    Constructor K{E};
    Nudo *A, *M, *C;
    Hipotesis* h;
    static constexpr double P = 1e4;

    Mastil()
    {
        A = K.N(1, 0, 0);
        M = K.N(2, 0, 400);
        C = K.N(3, 8000, 400);
        K.B(1, A, M);
        K.B(2, M, C);
        K.L(A, Fijo, Fijo);
        K.L(C, Fijo, Fijo);
        h = K.H(1);
        h->Nombre = "Nieve";
        K.F(h, M, 0.0, -P);
    }
};

TEST(CalculoEstabilidad, GuyedMastByHand)
{
    Mastil m;
    ASSERT_TRUE(m.E.CalculaEstatico());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    EXPECT_NEAR(m.h->CargaCritica, PcrMastil / Mastil::P, Toler * PcrMastil / Mastil::P);
    EXPECT_NEAR(std::fabs(m.h->ModoPandeo[m.M->Indice[DX]]), std::sqrt(400.0 / Mastil::P), 1e-6);
    EXPECT_NEAR(m.h->ModoPandeo[m.M->Indice[DY]], 0.0, 1e-4);
    // The shape along the mast follows the mode: its top end moves with M.
    const Deformada* def = m.h->ListaDeformadasPandeo[0].get();
    EXPECT_EQ(def->Elemento, m.E.ListaElementos[0].get());
    EXPECT_NEAR(std::fabs(def->GetValor(CompCortanteY, def->NumPuntos - 1)), 0.2, 1e-6);
}

TEST(CalculoEstabilidad, HugeToleranceKeepsTheFirstPass)
{
    // No pass of the loop runs: the values of the first estimate, scaled as usual.
    Mastil m;
    m.E.TolerEstabilidad = 1e30;
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    EXPECT_TRUE(std::isfinite(m.h->CargaCritica));
    EXPECT_GT(m.h->CargaCritica, 0.0);
    const double mx = m.h->ModoPandeo[m.M->Indice[DX]], my = m.h->ModoPandeo[m.M->Indice[DY]];
    EXPECT_NEAR((mx * mx + my * my) * Mastil::P / 400.0, 1.0, 2e-6);
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST(CalculoEstabilidad, AFactorBeyondTheNumbersFailsTheRunAndKeepsNone)
{
    // The mast under P = 1e120: the static results are finite (the mast's
    // energy is about P^2 400 / (2 EA), 1e235), but the iteration's
    // xr Kg xr is about P^3 / 4e14, beyond a double. That is no mast without
    // axial forces: the run fails, names the case, and no case keeps a
    // factor or a mode, not even the one computed before it.
    Mastil m;
    Hipotesis* normal = m.K.H(2);
    normal->Nombre = "Normal";
    m.K.F(normal, m.M, 0.0, -Mastil::P);
    std::swap(m.E.ListaHipotesis[0], m.E.ListaHipotesis[1]);   // the sound case first
    m.h->ListaFuerzasNodales[0]->Valor[DY] = -1e120;
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_FALSE(m.E.CalculaEstabilidad());
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Resultados no válidos: la carga crítica no es un número finito\n"
                                       "Hipótesis de cargas: Nieve\n"
                                       "Revisar los valores de las cargas y las propiedades de materiales y perfiles"});
    for (const Hipotesis* h : {normal, m.h}) {
        EXPECT_EQ(h->CargaCritica, 0.0) << h->Nombre;
        EXPECT_EQ(h->ModoPandeo.Terminos, 0) << h->Nombre;
        EXPECT_TRUE(h->ListaDeformadasPandeo.empty()) << h->Nombre;
    }
    // The static results stay.
    EXPECT_EQ(m.h->Desp.Terminos, m.E.NumEcuaciones);

    // Back in range, both cases have their factor.
    mensajes.Limpia();
    m.h->ListaFuerzasNodales[0]->Valor[DY] = -Mastil::P;
    ASSERT_TRUE(m.E.CalculaEstatico());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    for (const Hipotesis* h : {normal, m.h})
        EXPECT_NEAR(h->CargaCritica, PcrMastil / Mastil::P, Toler * PcrMastil / Mastil::P) << h->Nombre;
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST(CalculoEstabilidad, CaseWithoutAxialForceHasNoCriticalLoad)
{
    Mastil m;
    Hipotesis* vacia = m.K.H(2);
    vacia->Nombre = "Vacía";
    m.E.ListaHipotesis.push_back(std::move(m.E.ListaHipotesis.front()));
    m.E.ListaHipotesis.erase(m.E.ListaHipotesis.begin());   // the empty case first
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"El cálculo de la carga de estabilidad elástica global de la estructura\n"
                                       "no es posible: no hay esfuerzos axiles que la produzcan\n"
                                       "Hipótesis de cargas: Vacía\n"
                                       "No hay carga crítica para esa hipótesis"});
    EXPECT_EQ(vacia->CargaCritica, SinCargaCritica);
    EXPECT_FALSE(TieneCargaCritica(vacia->CargaCritica));
    ASSERT_EQ(vacia->ModoPandeo.Terminos, m.E.NumEcuaciones);
    for (int i = 0; i < vacia->ModoPandeo.Terminos; ++i)
        EXPECT_EQ(vacia->ModoPandeo[i], 0.0);
    EXPECT_EQ(vacia->ListaDeformadasPandeo.size(), 2u);
    // The next case is computed as usual.
    EXPECT_TRUE(TieneCargaCritica(m.h->CargaCritica));
    EXPECT_NEAR(m.h->CargaCritica, PcrMastil / Mastil::P, Toler * PcrMastil / Mastil::P);

    // The report says so in words where a factor would stand.
    std::ostringstream informe;
    m.E.EscribeEstabilidad(informe);
    EXPECT_NE(informe.str().find("\r\nCarga crítica de estabilidad elástica  "
                                 "no existe (no hay esfuerzos axiles que la produzcan)\r\n"),
              std::string::npos);
    EXPECT_EQ(informe.str().find("inf"), std::string::npos);
    std::ostringstream factor;
    factor << "\r\nCarga crítica de estabilidad elástica  " << m.h->CargaCritica << "\r\n";
    EXPECT_NE(informe.str().find(factor.str()), std::string::npos);
}

TEST(GeneradorAleatorio, ClassicSequenceFromSeedOne)
{
    GeneradorAleatorio g;
    // next = 1103515245 + 12345 = 1103527590; / 65536 = 16838.
    EXPECT_EQ(g.Siguiente(), 16838);
    EXPECT_EQ(g.Siguiente(), 5758);
    EXPECT_EQ(g.Siguiente(), 10113);
    for (int i = 0; i < 100000; ++i) {
        const int r = g.Siguiente();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, GeneradorAleatorio::Maximo);
    }
}

// Runs in a folder of its own: the trace is written to the current folder.
class TrazaEstabilidad : public testing::Test {
protected:
    std::filesystem::path anterior, carpeta;

    void SetUp() override
    {
        anterior = std::filesystem::current_path();
        carpeta = std::filesystem::temp_directory_path() /
                  ("estabilidad_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta);
        std::filesystem::current_path(carpeta);
    }
    void TearDown() override
    {
        std::filesystem::current_path(anterior);
        std::filesystem::remove_all(carpeta);
    }
    // The factor of a line "<rotulo>lambda   denom:  denom"; NaN when the line differs.
    static double Lambda(const std::string& linea, const std::string& rotulo)
    {
        double lambda, denom;
        std::string separador;
        if (linea.rfind(rotulo, 0) != 0 || linea.find("   denom:  ") == std::string::npos)
            return NAN;
        std::istringstream is(linea.substr(rotulo.size()));
        is >> lambda >> separador >> denom;
        return is ? lambda : NAN;
    }
    static std::vector<std::string> Lineas()
    {
        std::ifstream f("DebugEstabilidad720.txt");
        std::vector<std::string> l;
        for (std::string s; std::getline(f, s);)
            l.push_back(s);
        return l;
    }
};

TEST_F(TrazaEstabilidad, LevelOneWritesThePassesOnly)
{
    Mastil m;
    m.E.DebugEstabilidad = 1;
    m.E.TolerEstabilidad = 0.0;   // never met: every pass up to the limit
    m.E.MaxIterEstabilidad = 2;
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    const std::vector<std::string> l = Lineas();
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Hipótesis: Nieve");
    EXPECT_EQ(l[2], "Iteración: 0");
    EXPECT_GT(Lambda(l[3], "lambda0:  "), 0.0) << l[3];
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(l[2 + 2 * k], "Iteración: " + std::to_string(k));
        EXPECT_GT(Lambda(l[3 + 2 * k], "lambda:  "), 0.0) << l[3 + 2 * k];
    }
    EXPECT_NEAR(Lambda(l[9], "lambda:  "), PcrMastil / Mastil::P, 1e-4 * PcrMastil / Mastil::P);
    EXPECT_EQ(mensajes.Mensajes.size(), 1u);   // three passes, the last one untested
}

TEST_F(TrazaEstabilidad, NonConvergenceKeepsTheValuesOfTheLastPass)
{
    Mastil m;
    m.E.DebugEstabilidad = 1;
    m.E.MaxIterEstabilidad = 0;
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"El cálculo de la carga de estabilidad elástica global de la estructura\n"
                                       "no converge en 0 iteraciones con precisión menor que 1e-05\n"
                                       "Hipótesis de cargas: Nieve\n"
                                       "Se interrumpe el proceso. Los resultados no son correctos para esa hipótesis"});
    const std::vector<std::string> l = Lineas();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[4], "Iteración: 1");
    const double lambda = Lambda(l[5], "lambda:  ");
    EXPECT_NEAR(m.h->CargaCritica, lambda, 1e-5 * lambda);   // six digits in the trace
    // The mode is scaled all the same: Kg is P/400 in X and Y at M, and A's
    // entries, held by the penalty 1e10, add about 2 lambda (P/400) / 1e10.
    const double mx = m.h->ModoPandeo[m.M->Indice[DX]], my = m.h->ModoPandeo[m.M->Indice[DY]];
    EXPECT_NEAR((mx * mx + my * my) * Mastil::P / 400.0, 1.0, 2e-6);
    EXPECT_EQ(m.h->ModoPandeo.Terminos, m.E.NumEcuaciones);
    EXPECT_EQ(m.h->ListaDeformadasPandeo.size(), 2u);
}

TEST_F(TrazaEstabilidad, LevelTwoAddsVectorsWithinTheirLength)
{
    // Three nodes of two degrees of freedom: six entries, read three a node,
    // so the third node has nothing left to write.
    Mastil m;
    m.E.DebugEstabilidad = 2;
    ASSERT_TRUE(m.E.CalculaEstatico());
    GeneradorAleatorio g = GeneradorEstabilidad();
    double x[6];
    for (double& v : x)
        v = g.Siguiente() / 32767.0;
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    const std::vector<std::string> l = Lineas();
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[3], "Vector inicial x");
    std::ostringstream esperado0, esperado1;
    esperado0 << 0 << "  " << x[0] << "  " << x[1] << "   " << x[2];
    esperado1 << 3 << "  " << x[3] << "  " << x[4] << "   " << x[5];
    EXPECT_EQ(l[4], esperado0.str());
    EXPECT_EQ(l[5], esperado1.str());
    EXPECT_EQ(l[6], "y=Kgeom*x");
    // Then xr, yr, y and the lambda0 line; every pass with x, xr, y, yr.
    EXPECT_EQ(l[9], "xr");
    EXPECT_EQ(l[12], "yr");
    EXPECT_EQ(l[15], "y");
    EXPECT_GT(Lambda(l[18], "lambda0:  "), 0.0) << l[18];
    EXPECT_EQ(l[19], "Iteración: 1");
    EXPECT_EQ(l[21], "x");
    EXPECT_EQ(l[22], l[4]);   // the start vector, unchanged
    EXPECT_EQ(g.Estado, GeneradorEstabilidad().Estado);   // six draws for the case
}

TEST_F(TrazaEstabilidad, SequenceContinuesAcrossCasesAndRuns)
{
    Estructura sinCasos;
    sinCasos.DebugEstabilidad = 1;
    ASSERT_TRUE(sinCasos.CalculaEstabilidad());
    EXPECT_TRUE(std::filesystem::exists("DebugEstabilidad720.txt"));
    EXPECT_TRUE(Lineas().empty());

    Mastil m;
    m.K.F(m.K.H(2), m.M, 0.0, -2 * Mastil::P);
    ASSERT_TRUE(m.E.CalculaEstatico());
    GeneradorAleatorio g = GeneradorEstabilidad();
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    ASSERT_TRUE(m.E.CalculaEstabilidad());
    for (int i = 0; i < 2 * 2 * 6; ++i)   // two runs of two cases of six entries
        g.Siguiente();
    EXPECT_EQ(GeneradorEstabilidad().Estado, g.Estado);
    EXPECT_NEAR(m.E.ListaHipotesis[1]->CargaCritica, PcrMastil / (2 * Mastil::P), Toler * PcrMastil / (2 * Mastil::P));
}

}   // namespace
