// Static analysis against hand calculations: the triangle truss solved by the
// method of joints and the unit-load method, supports that move or yield, self
// weight, several cases in one run, bars without inertia, and the failures
// (zero stiffness, not-a-number stiffness, results that overflow,
// mechanism, order numbers that address no degree of freedom).
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "model/FabricaElementos.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double EA = Celosia::EA;

// Equation of (direction, order 0) at a node.
int Ec(const Nudo* n, int d) { return n->Indice[d]; }

double Axil(const Hipotesis* h, const Elemento* e, int punto = 0)
{
    return h->BuscaEsfuerzo(e)->GetValor(1, punto);
}

// Sum of the reactions in one direction over every node.
double SumaReac(const Estructura& E, const Hipotesis* h, int d)
{
    double s = 0.0;
    for (const auto& n : E.ListaNudos)
        if (n->NumGDL[d] > 0)
            s += h->Reac[n->Indice[d]];
    return s;
}

}   // namespace

// Case 1: P = 10 down at C. Joints: RA = RB = 5 up; AC = BC = -25/3, AB = 20/3.
// Unit load: C down 105/EA, C right 80/3/EA, B right 160/3/EA; energy 525/EA.
// Case 2: H = 6 right at C. RAx = -6, RAy = -2.25, RBy = 2.25; AB = 3,
// AC = 3.75, BC = -3.75; C down 16/EA (Maxwell: 6 x 80/3/10).
TEST(CalculoEstatico, CelosiaConDosHipotesis)
{
    Celosia m;
    Hipotesis* h1 = m.K.H(1);
    m.K.F(h1, m.C, 0.0, -10.0);
    Hipotesis* h2 = m.K.H(2);
    m.K.F(h2, m.C, 6.0, 0.0);
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_EQ(m.E.NumEcuaciones, 6);

    const double tol = 1e-9;
    EXPECT_NEAR(h1->Desp[Ec(m.C, DY)] * EA, -105.0, tol * EA);
    EXPECT_NEAR(h1->Desp[Ec(m.C, DX)] * EA, 80.0 / 3.0, tol * EA);
    EXPECT_NEAR(h1->Desp[Ec(m.B, DX)] * EA, 160.0 / 3.0, tol * EA);
    EXPECT_NEAR(h1->Desp[Ec(m.A, DX)], 0.0, 1e-12);
    EXPECT_NEAR(h1->Desp[Ec(m.B, DY)], 0.0, 1e-12);
    EXPECT_NEAR(h1->GetReac(Ec(m.A, DX)), 0.0, 1e-6);
    EXPECT_NEAR(h1->GetReac(Ec(m.A, DY)), 5.0, 1e-6);
    EXPECT_NEAR(h1->GetReac(Ec(m.B, DY)), 5.0, 1e-6);
    EXPECT_NEAR(h1->GetReac(Ec(m.C, DY)), 0.0, 1e-6);
    EXPECT_NEAR(Axil(h1, m.AB), 20.0 / 3.0, 1e-6);
    EXPECT_NEAR(Axil(h1, m.AC), -25.0 / 3.0, 1e-6);
    EXPECT_NEAR(Axil(h1, m.BC, 10), -25.0 / 3.0, 1e-6);
    EXPECT_NEAR(h1->EnergiaTotal[0] * EA, 525.0, 1e-6);
    EXPECT_NEAR(h1->EnergiaTotal[5], 0.0, 1e-12);
    // Deflected shape of A-B: stretched by N L / EA, no transverse part.
    const Deformada* dAB = h1->BuscaDeformada(m.AB);
    EXPECT_NEAR(dAB->GetValor(1, 10) * EA, 160.0 / 3.0, 1e-6);
    EXPECT_NEAR(dAB->GetValor(1, 5) * EA, 80.0 / 3.0, 1e-6);
    EXPECT_EQ(dAB->GetValor(2, 5), 0.0);

    EXPECT_NEAR(h2->GetReac(Ec(m.A, DX)), -6.0, 1e-6);
    EXPECT_NEAR(h2->GetReac(Ec(m.A, DY)), -2.25, 1e-6);
    EXPECT_NEAR(h2->GetReac(Ec(m.B, DY)), 2.25, 1e-6);
    EXPECT_NEAR(Axil(h2, m.AB), 3.0, 1e-6);
    EXPECT_NEAR(Axil(h2, m.AC), 3.75, 1e-6);
    EXPECT_NEAR(Axil(h2, m.BC), -3.75, 1e-6);
    EXPECT_NEAR(h2->Desp[Ec(m.C, DY)] * EA, -16.0, tol * EA);
    // The reactions balance the loads.
    EXPECT_NEAR(SumaReac(m.E, h2, DX), -6.0, 1e-6);
    EXPECT_NEAR(SumaReac(m.E, h2, DY), 0.0, 1e-6);

    // One result per element and case, in list order; the matrix is the
    // assembled one without supports (its A-DX diagonal: EA/8 + EA 0.64/5).
    ASSERT_EQ(h1->ListaEsfuerzos.size(), 3u);
    EXPECT_EQ(h1->ListaDeformadas[2]->Elemento, m.BC);
    EXPECT_EQ(h1->ListaEnergias[1]->Elemento, m.AC);
    EXPECT_NEAR(m.E.Rigidez(0, 0), EA / 8.0 + EA * 0.64 / 5.0, 1e-6);
}

// The hyperstatic three-bar truss: D hangs 3 below B and 4 to the side of A
// and C (inclined bars 5 long, cos = 0.6). Compatibility gives the vertical
// bar P / (1 + 2 cos^3) and the inclined ones P cos^2 / (1 + 2 cos^3);
// D sinks by the vertical bar's stretch.
TEST(CalculoEstatico, CelosiaHiperestatica)
{
    Estructura E;
    Constructor k(E);
    Nudo* a = k.N(1, -4, 3);
    Nudo* b = k.N(2, 0, 3);
    Nudo* c = k.N(3, 4, 3);
    Nudo* d = k.N(4, 0, 0);
    Barra2* ad = k.B(1, a, d);
    Barra2* bd = k.B(2, b, d);
    Barra2* cd = k.B(3, c, d);
    for (Nudo* n : {a, b, c})
        k.L(n, Fijo, Fijo);
    Hipotesis* h = k.H(1);
    k.F(h, d, 0.0, -10.0);
    ASSERT_TRUE(E.CalculaEstatico());
    const double vertical = 10.0 / (1.0 + 2.0 * 0.216);
    const double inclinada = 10.0 * 0.36 / (1.0 + 2.0 * 0.216);
    EXPECT_NEAR(Axil(h, bd), vertical, 1e-9);
    EXPECT_NEAR(Axil(h, ad), inclinada, 1e-9);
    EXPECT_NEAR(Axil(h, cd), inclinada, 1e-9);
    EXPECT_NEAR(h->Desp[Ec(d, DY)] * EA, -vertical * 3.0, 1e-6);
    EXPECT_NEAR(h->Desp[Ec(d, DX)], 0.0, 1e-15);
    EXPECT_NEAR(h->GetReac(Ec(b, DY)), vertical, 1e-6);
    EXPECT_NEAR(h->GetReac(Ec(a, DX)), -inclinada * 0.8, 1e-6);
    EXPECT_NEAR(SumaReac(E, h, DY), 10.0, 1e-6);
}

// Self weight -Y: q = A gamma = 0.078, W = 0.078 x 18 = 1.404, RA = RB = W/2.
// C takes 0.078 x 5 / 2 from each inclined bar: 0.39 down, so C moves
// 0.039 x 105 / EA down. A-B carries its own weight as a simple span:
// midspan moment q L^2 / 8 = 0.624.
TEST(CalculoEstatico, PesoPropio)
{
    Celosia m;
    Hipotesis* h = m.K.H(1);
    h->AnadirPesoPropio = -2;
    EXPECT_NEAR(m.E.CalculaPeso(), 1.404, 1e-12);
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_NEAR(h->GetReac(Ec(m.A, DY)), 0.702, 1e-6);
    EXPECT_NEAR(h->GetReac(Ec(m.B, DY)), 0.702, 1e-6);
    EXPECT_NEAR(h->GetReac(Ec(m.A, DX)), 0.0, 1e-6);
    EXPECT_NEAR(h->Desp[Ec(m.C, DY)] * EA, -0.039 * 105.0, 1e-6);
    EXPECT_NEAR(h->BuscaEsfuerzo(m.AB)->GetValor(6, 5), 0.624, 1e-9);
}

// B settles 0.01: a determinate truss turns about A as a rigid body,
// theta = -0.01/8; C (4, 3) moves (-theta 3, theta 4) = (0.00375, -0.005);
// no bar force, no reaction.
TEST(CalculoEstatico, DesplazamientoImpuesto)
{
    Celosia m;
    Hipotesis* h = m.K.H(1);
    m.K.D(h, m.LB, DY, -0.01);
    m.K.F(h, m.B, 0.0, 50.0);   // a load on the imposed equation changes nothing
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_NEAR(h->Desp[Ec(m.B, DY)], -0.01, 1e-11);
    EXPECT_NEAR(h->Desp[Ec(m.C, DX)], 0.00375, 1e-11);
    EXPECT_NEAR(h->Desp[Ec(m.C, DY)], -0.005, 1e-11);
    EXPECT_NEAR(Axil(h, m.AC), 0.0, 1e-4);
    EXPECT_NEAR(h->GetReac(Ec(m.A, DY)), 0.0, 1e-4);
    EXPECT_NEAR(h->GetReac(Ec(m.B, DY)), -50.0, 1e-4);   // the support holds the 50 alone
}

// B on a spring k = 1000 in Y: the reaction is still 5 (determinate), so B
// sinks 5/k = 0.005 and C by half of it plus the elastic 105/EA.
TEST(CalculoEstatico, ApoyoElastico)
{
    Celosia m;
    m.LB->Tipo[DY] = Elastico;
    m.LB->K[DY] = 1000.0;
    Hipotesis* h = m.K.H(1);
    m.K.F(h, m.C, 0.0, -10.0);
    m.K.D(h, m.LB, DY, 0.3);   // an imposed value on an elastic direction is ignored
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_NEAR(h->Desp[Ec(m.B, DY)], -0.005, 1e-12);
    EXPECT_NEAR(h->Desp[Ec(m.C, DY)], -0.0025 - 105.0 / EA, 1e-12);
    EXPECT_NEAR(h->GetReac(Ec(m.B, DY)), 5.0, 1e-6);
    EXPECT_NEAR(SumaReac(m.E, h, DY), 10.0, 1e-6);
}

TEST(CalculoEstatico, ModeloSinElementos)
{
    Estructura E;
    Constructor k(E);
    Nudo* n = k.N(1, 0, 0);
    k.L(n, Fijo, Fijo);   // a support where no element puts degrees of freedom
    Hipotesis* h = k.H(1);
    k.F(h, n, 1.0, 1.0);
    ASSERT_TRUE(E.CalculaEstatico());
    EXPECT_EQ(E.NumEcuaciones, 0);
    EXPECT_EQ(h->Desp.Terminos, 0);
    EXPECT_EQ(h->Reac.Terminos, 0);
    EXPECT_TRUE(h->ListaEsfuerzos.empty());
}

TEST(CalculoEstatico, ApoyoEnNudoSinElementosNoCambiaNada)
{
    Celosia m;
    Nudo* suelto = m.K.N(4, 20, 20);
    m.K.L(suelto, Fijo, Fijo, Fijo);
    Hipotesis* h = m.K.H(1);
    m.K.F(h, m.C, 0.0, -10.0);
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_EQ(m.E.NumEcuaciones, 6);
    EXPECT_NEAR(h->Desp[Ec(m.C, DY)] * EA, -105.0, 1e-6);
}

TEST(CalculoEstatico, PenalizacionDeLosApoyos)
{
    // Diagonal 5 multiplied by 1e10; a zero diagonal set to exactly 1e10; an
    // elastic direction adds its K.
    Estructura E;
    Nudo* n = E.ListaNudos.emplace_back(std::make_unique<Nudo>(1, 0.0, 0.0)).get();
    auto* e = new ElementoGDL(1, n, nullptr, {{DX, 0}, {DY, 0}, {GZ, 0}});
    E.ListaElementos.emplace_back(e);
    auto l = std::make_unique<Ligadura>();
    l->Nudo = n;
    l->Tipo[DX] = Fijo;
    l->Tipo[DY] = Fijo;
    l->Tipo[GZ] = Elastico;
    l->K[GZ] = 7.0;
    E.ListaLigaduras.push_back(std::move(l));
    E.DefineGDL();
    E.NumeraGDL();
    e->k = 0.0;
    E.EnsamblaRigidez();
    E.Rigidez(0, 0) = 5.0;
    E.AplicaLigaduras();
    EXPECT_EQ(E.Rigidez(0, 0), 5e10);
    EXPECT_EQ(E.Rigidez(1, 1), 1e10);
    EXPECT_EQ(E.Rigidez(2, 2), 7.0);
}

TEST(CalculoEstatico, MecanismoFallaEnLaFactorizacion)
{
    // A square of three bars on two pins sways: every diagonal is positive.
    Estructura E;
    Constructor k(E);
    Nudo* n1 = k.N(1, 0, 0);
    Nudo* n2 = k.N(2, 4, 0);
    Nudo* n3 = k.N(3, 4, 3);
    Nudo* n4 = k.N(4, 0, 3);
    k.B(1, n1, n4);
    k.B(2, n2, n3);
    k.B(3, n4, n3);
    k.L(n1, Fijo, Fijo);
    k.L(n2, Fijo, Fijo);
    Hipotesis* h = k.H(1);
    k.F(h, n3, 1.0, 0.0);
    MessageRecorder mensajes;
    EXPECT_FALSE(E.CalculaEstatico());
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Estructura inestable: la matriz de rigidez no es definida positiva\n"
              "Revisar las condiciones de ligadura o la conexión entre las barras");
    EXPECT_EQ(h->Desp.Terminos, 0);
    EXPECT_TRUE(h->ListaEsfuerzos.empty());
    EXPECT_EQ(h->VectorCargas.Terminos, 8);   // the loads stay

    // A pivot tolerance of 0 or below lets the sway's pivot through: the
    // analysis still fails with one message (the matrix, or the results that
    // are not finite) and keeps no result.
    for (double toler : {0.0, -1.0}) {
        E.TolerPivot = toler;
        MessageRecorder otros;
        EXPECT_FALSE(E.CalculaEstatico()) << toler;
        EXPECT_EQ(otros.Mensajes.size(), 1u) << toler;
        EXPECT_EQ(h->Desp.Terminos, 0) << toler;
        EXPECT_TRUE(h->ListaEsfuerzos.empty()) << toler;
    }
}

// A chain of horizontal bars along X fixed at its first node: every other
// node's DY has no stiffness at all.
TEST(CalculoEstatico, InformeDeRigidezNula)
{
    struct Caso { int nulos; int lineas; bool puntos; };
    const Caso casos[] = {{1, 1, false}, {9, 9, false}, {10, 10, true}, {12, 10, true}};
    for (const Caso& c : casos) {
        Estructura E;
        Constructor k(E);
        Nudo* anterior = k.N(1, 0, 0);
        k.L(anterior, Fijo, Fijo);
        for (int i = 1; i <= c.nulos; ++i) {
            Nudo* n = k.N(i + 1, 2.0 * i, 0);
            k.B(i, anterior, n);
            anterior = n;
        }
        MessageRecorder mensajes;
        EXPECT_FALSE(E.CalculaEstatico());
        ASSERT_EQ(mensajes.Mensajes.size(), 1u) << c.nulos;
        std::string esperado = c.nulos == 1
                                   ? std::string("La estructura tiene 1 grado de libertad con rigidez nula")
                                   : "La estructura tiene " + std::to_string(c.nulos) +
                                         " grados de libertad con rigidez nula";
        for (int i = 0; i < c.lineas; ++i)
            esperado += "\nNudo " + std::to_string(i + 2) + " - Dirección DY";
        if (c.puntos)
            esperado += "\n...";
        EXPECT_EQ(mensajes.Mensajes[0].Texto, esperado) << c.nulos;
    }
}

TEST(CalculoEstatico, InformeDeRigidezNulaConVariosGiros)
{
    // Two rotations about Z at one node, neither with stiffness.
    Estructura E;
    Nudo* n = E.ListaNudos.emplace_back(std::make_unique<Nudo>(5, 0.0, 0.0)).get();
    E.ListaElementos.emplace_back(new ElementoGDL(1, n, nullptr, {{GZ, 0}, {GZ, 1}}));
    MessageRecorder mensajes;
    EXPECT_FALSE(E.CalculaEstatico());
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto, "La estructura tiene 2 grados de libertad con rigidez nula"
                                          "\nNudo 5 - Dirección GZ (0)\nNudo 5 - Dirección GZ (1)");
}

// Node 1 has two rotations about Z (equations 0 and 1), node 2 one (equation
// 2). An order beyond a node's rotations must never reach the next node's
// equation: the analysis refuses to run and names the culprit.
TEST(CalculoEstatico, OrdenesFueraDeLosGradosDeLibertadDelNudo)
{
    struct Caso { const char* nombre; int ordenLigadura; int ordenFuerza; double mz; const char* linea; };
    const Caso casos[] = {
        {"ligadura", 2, 0, 0.0, "\nLigadura en nudo 1 - Dirección GZ (2): el nudo tiene 2"},
        {"ligadura negativa", -1, 0, 0.0, "\nLigadura en nudo 1 - Dirección GZ (-1): el nudo tiene 2"},
        {"fuerza", 0, 2, 3.0, "\nFuerza en nudo 1 (hipótesis 7) - Dirección MZ (2): el nudo tiene 2"},
    };
    for (const Caso& c : casos) {
        Estructura E;
        Nudo* n1 = E.ListaNudos.emplace_back(std::make_unique<Nudo>(1, 0.0, 0.0)).get();
        Nudo* n2 = E.ListaNudos.emplace_back(std::make_unique<Nudo>(2, 1.0, 0.0)).get();
        auto* e = new ElementoGDL(1, n1, n2, {{GZ, 0}, {GZ, 1}}, {{GZ, 0}});
        e->k = 100.0;
        E.ListaElementos.emplace_back(e);
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n1;
        l->Tipo[GZ] = Fijo;
        l->Orden[GZ] = c.ordenLigadura;
        Ligadura* lig = l.get();
        E.ListaLigaduras.push_back(std::move(l));
        auto h = std::make_unique<Hipotesis>(7, "h");
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = n1;
        f->Valor[GZ] = c.mz;
        f->Orden[GZ] = c.ordenFuerza;
        h->ListaFuerzasNodales.push_back(std::move(f));
        E.ListaHipotesis.push_back(std::move(h));

        MessageRecorder mensajes;
        EXPECT_FALSE(E.CalculaEstatico()) << c.nombre;
        ASSERT_EQ(mensajes.Mensajes.size(), 1u) << c.nombre;
        EXPECT_EQ(mensajes.Mensajes[0].Texto,
                  std::string("Hay 1 grado(s) de libertad inexistentes en ligaduras o fuerzas nodales") + c.linea +
                      "\nRevisar los números de giro")
            << c.nombre;

        // Applied directly, a bad support touches no equation at all; a good
        // one only its own.
        E.EnsamblaRigidez();
        lig->AplicaRigidez(E.Rigidez);
        const bool buena = c.ordenLigadura == 0;
        EXPECT_EQ(E.Rigidez(0, 0), buena ? 100.0 * Penalizacion : 100.0) << c.nombre;
        EXPECT_EQ(E.Rigidez(1, 1), 100.0) << c.nombre;
        EXPECT_EQ(E.Rigidez(2, 2), 100.0) << c.nombre;
    }
}

TEST(CalculoEstatico, FuerzaNulaConOrdenViejoNoImpideElCalculo)
{
    // A zero component keeps whatever order it had: nothing to apply, nothing to refuse.
    Celosia m;
    Hipotesis* h = m.K.H(1);
    FuerzaNodal* f = m.K.F(h, m.C, 0.0, -10.0);
    f->Orden[DX] = 4;
    f->Orden[GZ] = -1;
    MessageRecorder mensajes;
    EXPECT_TRUE(m.E.CalculaEstatico());
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

// Loads that are finite one by one but whose sum overflows: the analysis
// refuses the results instead of returning infinities, and names the case.
TEST(CalculoEstatico, DesplazamientosNoFinitosFallanConMensaje)
{
    Celosia m;
    Hipotesis* normal = m.K.H(1);
    m.K.F(normal, m.C, 0.0, -10.0);
    Hipotesis* enorme = m.K.H(2);
    enorme->Nombre = "Enorme";
    m.K.F(enorme, m.C, 0.0, -1e308);
    m.K.F(enorme, m.C, 0.0, -1e308);
    MessageRecorder mensajes;
    EXPECT_FALSE(m.E.CalculaEstatico());
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Resultados no válidos: los desplazamientos no son números finitos\n"
                                       "Hipótesis de cargas: Enorme\n"
                                       "Revisar los valores de las cargas y las propiedades de materiales y perfiles"});
    for (const Hipotesis* h : {normal, enorme}) {
        EXPECT_EQ(h->Desp.Terminos, 0);
        EXPECT_EQ(h->Reac.Terminos, 0);
        EXPECT_TRUE(h->ListaEsfuerzos.empty());
        EXPECT_TRUE(h->ListaDeformadas.empty());
        EXPECT_EQ(h->VectorCargas.Terminos, 6);   // the loads stay
    }
    EXPECT_TRUE(std::isinf(enorme->VectorCargas[Ec(m.C, DY)]));

    // The same model with loads in range runs again.
    enorme->ListaFuerzasNodales.clear();
    m.K.F(enorme, m.C, 0.0, -20.0);
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_NEAR(enorme->Desp[Ec(m.C, DY)] * EA, -210.0, 1e-9 * EA);
}

// A diagonal entry that is not a number: the count of the zero-stiffness
// report and its list agree (it is in neither), and the factorisation then
// refuses the matrix.
TEST(CalculoEstatico, RigidezNoNumericaNoPasaDelCalculo)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Estructura E;
    Nudo* a = E.ListaNudos.emplace_back(std::make_unique<Nudo>(5, 0.0, 0.0)).get();
    Nudo* b = E.ListaNudos.emplace_back(std::make_unique<Nudo>(6, 1.0, 0.0)).get();
    E.ListaElementos.emplace_back(new ElementoGDL(1, a, nullptr, {{GZ, 0}, {GZ, 1}}));
    auto* raro = new ElementoGDL(2, b, nullptr, {{DX, 0}});
    raro->k = nan;
    E.ListaElementos.emplace_back(raro);
    Hipotesis* h = E.ListaHipotesis.emplace_back(std::make_unique<Hipotesis>(1, "Caso")).get();
    {
        MessageRecorder mensajes;
        EXPECT_FALSE(E.CalculaEstatico());
        EXPECT_EQ(mensajes.Textos(),
                  std::vector<std::string>{"La estructura tiene 2 grados de libertad con rigidez nula"
                                           "\nNudo 5 - Dirección GZ (0)\nNudo 5 - Dirección GZ (1)"});
    }
    static_cast<ElementoGDL*>(E.ListaElementos[0].get())->k = 3.0;
    MessageRecorder mensajes;
    EXPECT_FALSE(E.CalculaEstatico());
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Estructura inestable: la matriz de rigidez no es definida positiva\n"
                                       "Revisar las condiciones de ligadura o la conexión entre las barras"});
    EXPECT_EQ(h->Desp.Terminos, 0);
}

// Pin-jointed bars whose section has no inertia: they need only A and E.
// The forces and the axial energy are those of the truss worked by hand
// (P = 10 down at C), and under self weight the bars store no bending energy
// and the deflected shape of A-B is its chord, every value finite.
TEST(CalculoEstatico, BarrasSinInercia)
{
    Celosia m;
    m.K.Perfil->Iz = m.K.Perfil->Iy = 0.0;
    Hipotesis* carga = m.K.H(1);
    m.K.F(carga, m.C, 0.0, -10.0);
    Hipotesis* peso = m.K.H(2);
    peso->AnadirPesoPropio = -2;
    MessageRecorder mensajes;
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_TRUE(mensajes.Mensajes.empty());

    EXPECT_NEAR(Axil(carga, m.AB), 20.0 / 3.0, 1e-6);
    EXPECT_NEAR(Axil(carga, m.AC), -25.0 / 3.0, 1e-6);
    EXPECT_NEAR(carga->EnergiaTotal[0] * EA, 525.0, 1e-6);
    EXPECT_EQ(carga->EnergiaTotal[5], 0.0);
    EXPECT_NEAR(carga->BuscaDeformada(m.AB)->GetValor(1, 5) * EA, 80.0 / 3.0, 1e-6);

    EXPECT_NEAR(peso->Desp[Ec(m.C, DY)] * EA, -0.039 * 105.0, 1e-6);
    EXPECT_NEAR(peso->BuscaEsfuerzo(m.AB)->GetValor(6, 5), 0.624, 1e-9);
    EXPECT_EQ(peso->EnergiaTotal[5], 0.0);
    EXPECT_TRUE(std::isfinite(peso->EnergiaTotal[0]));
    for (const auto& def : peso->ListaDeformadas)
        for (int c = 1; c <= 6; ++c)
            for (int i = 0; i < def->NumPuntos; ++i)
                EXPECT_TRUE(std::isfinite(def->GetValor(c, i))) << def->Elemento->ID << " " << c << " " << i;
    const Deformada* dAB = peso->BuscaDeformada(m.AB);
    EXPECT_NEAR(dAB->GetValor(2, dAB->NumPuntos / 2), 0.0, 1e-9);
}

// What each kind of element needs of its material and profile to have
// stiffness: a beam the inertia of the plane it bends in (Iz, or Iy when
// the profile is turned; both in space), every bar and beam A and E. Each
// case is one element between two nodes; the analysis names what it lacks,
// or goes past this check.
TEST(CalculoEstatico, ElementosSinRigidezSeNombranYNoSeCalcula)
{
    struct Caso {
        const char* Tipo;
        double Area, Iy, Iz, E;
        int Orientacion;
        const char* Falta;   // empty: the check lets it pass
    };
    const Caso casos[] = {
        {TipoVI2EE, 10, 40, 0, 2.1e6, 0, "perfil P con Iz nula o negativa"},
        {TipoVI2EE, 10, 40, 0, 2.1e6, 1, ""},
        {TipoVI2EE, 10, 0, 40, 2.1e6, 1, "perfil P con Iy nula o negativa"},
        {TipoVI2EE, 10, 40, -1, 2.1e6, 0, "perfil P con Iz nula o negativa"},
        {TipoVI2EA, 0, 40, 40, 2.1e6, 0, "perfil P con Area nula o negativa"},
        {TipoVI2ELAS, 10, 40, 0, 2.1e6, 0, "perfil P con Iz nula o negativa"},
        {TipoVI3EE, 10, 0, 40, 2.1e6, 0, "perfil P con Iy nula o negativa"},
        {TipoVI3EE, 10, 40, 0, 2.1e6, 1, "perfil P con Iz nula o negativa"},
        {TipoVI2EE, 10, 40, 40, 0, 0, "material M con E nulo o negativo"},
        {TipoVI3EE, 10, 40, 40, -2.1e6, 0, "material M con E nulo o negativo"},
        {TipoBA2, 10, 0, 0, 2.1e6, 0, ""},
        {TipoBA3, 10, 0, 0, 2.1e6, 1, ""},
        {TipoBA2, -10, 40, 40, 2.1e6, 0, "perfil P con Area nula o negativa"},
        {TipoBA3, 10, 40, 40, 0, 0, "material M con E nulo o negativo"},
    };
    for (const Caso& c : casos) {
        const std::string que = std::string(c.Tipo) + " " + c.Falta;
        Estructura E;
        Nudo* a = E.ListaNudos.emplace_back(std::make_unique<Nudo>(1, 0.0, 0.0)).get();
        Nudo* b = E.ListaNudos.emplace_back(std::make_unique<Nudo>(2, 300.0, 0.0)).get();
        PerfilEstruc* p = E.FamiliaEspecial->ListaPerfiles
                              .emplace_back(std::make_unique<PerfilEstruc>("P", c.Area, 1.0, c.Iy, c.Iz, 5.0, 5.0))
                              .get();
        Material* m = E.ListaMateriales.emplace_back(std::make_unique<Material>()).get();
        m->Codigo = "M";
        m->E = c.E;
        std::unique_ptr<Elemento> e = CreaElemento(c.Tipo);
        e->ID = 8;
        e->N1 = a;
        e->N2 = b;
        e->Perfil = p;
        e->Material = m;
        e->OrientacionPerfil = c.Orientacion;
        e->Rigidez = 1.0;
        E.ListaElementos.push_back(std::move(e));

        MessageRecorder mensajes;
        const int sin = E.CompruebaPropiedadesElementos();
        if (*c.Falta == '\0') {
            EXPECT_EQ(sin, 0) << que;
            EXPECT_TRUE(mensajes.Mensajes.empty()) << que;
            continue;
        }
        EXPECT_EQ(sin, 1) << que;
        EXPECT_EQ(mensajes.Textos(),
                  std::vector<std::string>{"Hay 1 elemento(s) sin rigidez: no se puede calcular la estructura\n"
                                           "Elemento 8: " + std::string(c.Falta) +
                                           "\nRevisar los materiales y perfiles de esos elementos"})
            << que;
    }
}

// Point counts that the results of the model could not fit in memory are
// refused before anything is allocated; the counts stay as they are.
TEST(CalculoEstatico, PuntosDeCalculoQueNoCabenEnLaMemoriaSeRechazan)
{
    const int esfu = NumPuntosCalcuEsfu, defor = NumPuntosCalcuDefor;
    Celosia m;
    m.K.H(1);
    m.K.H(2);
    NumPuntosCalcuEsfu = std::numeric_limits<int>::max();
    MessageRecorder mensajes;
    EXPECT_FALSE(m.E.CalculaEstatico());
    NumPuntosCalcuEsfu = esfu;
    NumPuntosCalcuDefor = defor;
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto.rfind("Los resultados no caben en la memoria: 2147483647 puntos", 0), 0u)
        << mensajes.Mensajes[0].Texto;
    EXPECT_TRUE(m.E.ListaHipotesis[0]->ListaEsfuerzos.empty());
    EXPECT_TRUE(m.E.CalculaEstatico());
}
