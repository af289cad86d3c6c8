// Space beams, space bars and the beam on elastic foundation analysed in the
// model against hand values: an L-shaped frame in plan under a vertical load
// (bending of both legs and torsion of the first), a tripod of pin-jointed
// bars, and a free beam on a foundation (Hetényi's closed form for a central
// load; a uniform load that only makes it settle).
#include "ModeloDePrueba.h"

#include "elements/Barra3.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga2Elas.h"
#include "elements/Viga3.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

Nudo* Nodo(Estructura& e, int id, double x, double y, double z)
{
    e.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y, z));
    return e.ListaNudos.back().get();
}

template <class T>
T* Elem(Estructura& e, std::unique_ptr<T> el)
{
    T* p = el.get();
    e.ListaElementos.push_back(std::move(el));
    return p;
}

// A support fixing the given directions.
void Fija(Estructura& e, Nudo* n, std::initializer_list<int> direcciones)
{
    auto l = std::make_unique<Ligadura>();
    l->Nudo = n;
    for (int d : direcciones)
        l->Tipo[d] = Fijo;
    e.ListaLigaduras.push_back(std::move(l));
}

// E 2.1e6, G 8.1e5; A 10, Ix 50, Iy 90, Iz 40.
constexpr double E = 2.1e6, G = 8.1e5, Ix = 50, Iy = 90, Iz = 40;

// Leg 1 from node 1 (clamped at the origin) along X, a = 300, angle 0 (its
// vertical bending uses Iz); leg 2 from node 2 along Z, b = 200, local y
// towards the auxiliary point (1, 0, 0), so that its vertical bending uses
// Iy. P = 10 down at node 3.
struct MarcoL {
    Estructura E;
    Constructor K{E};
    PerfilEstruc perfil{"L", 10, Ix, Iy, Iz, 5, 5};
    Nudo *n1, *n2, *n3;
    Viga3 *tramo1, *tramo2;
    Hipotesis* h;
    static constexpr double a = 300, b = 200, P = 10;

    MarcoL()
    {
        K.Acero->G = G;
        n1 = Nodo(E, 1, 0, 0, 0);
        n2 = Nodo(E, 2, a, 0, 0);
        n3 = Nodo(E, 3, a, 0, b);
        tramo1 = Elem(E, std::make_unique<Viga3>(1, n1, n2, &perfil, K.Acero));
        tramo2 = Elem(E, std::make_unique<Viga3>(2, n2, n3, &perfil, K.Acero));
        tramo2->ModoSistemaLocal = 1;
        tramo2->Xaux = 1;
        Fija(E, n1, {DX, DY, DZ, GX, GY, GZ});
        h = K.H(1);
        K.F(h, n3, 0, -P);
    }
};

}   // namespace

// Tip deflection P·a³/3EIz + P·b³/3EIy + P·a·b²/GIx: leg 1 bends and twists
// under the moment P·b, turning leg 2 about X.
TEST(EspacialesEnEstructura, MarcoEnLConCargaFueraDelPlano)
{
    MarcoL m;
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_EQ(m.E.NumEcuaciones, 18);
    const double P = m.P, a = m.a, b = m.b;
    const double flexion1 = P * a * a * a / (3 * E * Iz);   // 1.0714
    const double flexion2 = P * b * b * b / (3 * E * Iy);   // 0.1411
    const double giro1 = P * a * b / (G * Ix);              // twist of leg 1
    const Vec<double>& D = m.h->Desp;
    EXPECT_NEAR(D[m.n3->Indice[DY]], -(flexion1 + flexion2 + giro1 * b), 1e-8);
    EXPECT_NEAR(D[m.n2->Indice[DY]], -flexion1, 1e-8);
    EXPECT_NEAR(D[m.n2->Indice[GX]], giro1, 1e-10);
    EXPECT_NEAR(D[m.n3->Indice[GX]], giro1 + P * b * b / (2 * E * Iy), 1e-10);
    EXPECT_NEAR(D[m.n3->Indice[GZ]], -P * a * a / (2 * E * Iz), 1e-10);
    EXPECT_NEAR(D[m.n3->Indice[DX]], 0.0, 1e-10);
    EXPECT_NEAR(D[m.n3->Indice[DZ]], 0.0, 1e-10);
    // The clamp takes P up, and the moments −P·b about X and P·a about Z.
    EXPECT_NEAR(m.h->GetReac(m.n1->Indice[DY]), P, 1e-6);
    EXPECT_NEAR(m.h->GetReac(m.n1->Indice[GX]), -P * b, 1e-5);
    EXPECT_NEAR(m.h->GetReac(m.n1->Indice[GZ]), P * a, 1e-5);
    EXPECT_NEAR(m.h->GetReac(m.n1->Indice[GY]), 0.0, 1e-5);

    // Leg 1 (local y = Y): torsion P·b throughout, Mz from −P·a to 0.
    const Esfuerzo* e1 = m.h->BuscaEsfuerzo(m.tramo1);
    for (int i : {0, 5, 10})
        EXPECT_NEAR(e1->GetValor(CompTorsor, i), P * b, 1e-6) << i;
    EXPECT_NEAR(e1->GetValor(CompFlectorZ, 0), -P * a, 1e-6);
    EXPECT_NEAR(e1->GetValor(CompFlectorZ, 10), 0.0, 1e-6);
    EXPECT_NEAR(e1->GetValor(CompCortanteY, 3), -P, 1e-8);
    // Leg 2 (local y = X, z = Y): no torsion, the load in its plane xz.
    const Esfuerzo* e2 = m.h->BuscaEsfuerzo(m.tramo2);
    EXPECT_NEAR(e2->GetValor(CompTorsor, 4), 0.0, 1e-6);
    EXPECT_NEAR(e2->GetValor(CompFlectorY, 0), -P * b, 1e-6);
    EXPECT_NEAR(e2->GetValor(CompFlectorZ, 0), 0.0, 1e-6);
    EXPECT_NEAR(e2->GetValor(CompCortanteZ, 7), -P, 1e-8);
    // Its shape, integrated from node 2, ends at node 3's deflection (local z = Y).
    const Deformada* d2 = m.h->BuscaDeformada(m.tramo2);
    EXPECT_NEAR(d2->GetValor(CompCortanteZ, 10), D[m.n3->Indice[DY]], 1e-8);
    EXPECT_NEAR(d2->GetValor(CompTorsor, 10), -P * a * a / (2 * E * Iz), 1e-10);
}

// Supports the space program may make: a fixed one (with an imposed
// displacement) at a node no bar reaches yet, and one elastic with stiffness
// 0 in every displacement at the loaded tip. Neither acts: leg 1 alone is a
// cantilever, P·a³/3EIz down at node 2, and the clamp takes P; the report
// is written in full.
TEST(EspacialesEnEstructura, ApoyosQueNoActuanNoAlteranElCalculo)
{
    Estructura e;
    Constructor k{e};
    k.Acero->G = G;
    PerfilEstruc perfil{"L", 10, Ix, Iy, Iz, 5, 5};
    Nudo* n1 = Nodo(e, 1, 0, 0, 0);
    Nudo* n2 = Nodo(e, 2, 300, 0, 0);
    Nudo* suelto = Nodo(e, 3, 600, 0, 0);
    Elem(e, std::make_unique<Viga3>(1, n1, n2, &perfil, k.Acero));
    Fija(e, n1, {DX, DY, DZ, GX, GY, GZ});
    Fija(e, suelto, {DX, DY, DZ});
    auto elastico = std::make_unique<Ligadura>();
    elastico->Nudo = n2;
    for (int d : {DX, DY, DZ, GX})
        elastico->Tipo[d] = Elastico;
    e.ListaLigaduras.push_back(std::move(elastico));
    Hipotesis* h = k.H(1);
    k.F(h, n2, 0, -10);
    k.D(h, e.ListaLigaduras[1].get(), DZ, 5.0);

    MessageRecorder mensajes;
    ASSERT_TRUE(e.CalculaEstatico());
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_EQ(e.NumEcuaciones, 12);
    EXPECT_EQ(suelto->NumGDL[DX], 0);
    EXPECT_NEAR(h->Desp[n2->Indice[DY]], -10 * 300.0 * 300 * 300 / (3 * E * Iz), 1e-8);
    EXPECT_NEAR(h->GetReac(n1->Indice[DY]), 10.0, 1e-8);
    EXPECT_NEAR(h->GetReac(n2->Indice[DY]), 0.0, 1e-8);
    std::ostringstream informe;
    e.EscribeDatos(informe);
    e.EscribeResultados(informe);
    EXPECT_NE(informe.str().find("Reacciones en los apoyos"), std::string::npos);
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST(EspacialesEnEstructura, LaCopiaConservaTiposEjesYBalasto)
{
    MarcoL m;
    auto elas = std::make_unique<Viga2Elas>(3, m.n1, m.n3, &m.perfil, m.K.Acero);
    elas->Rigidez = 1.5;
    Elem(m.E, std::move(elas));
    Elem(m.E, std::make_unique<Barra3>(4, m.n1, m.n3, &m.perfil, m.K.Acero));
    Estructura copia;
    copia.Copia(m.E);
    ASSERT_EQ(copia.ListaElementos.size(), 4u);
    const char* tipos[4] = {"VI3EE", "VI3EE", "VI2ELAS", "BA3"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copia.ListaElementos[i]->GetTipo(), tipos[i]);
    EXPECT_EQ(copia.ListaElementos[1]->ModoSistemaLocal, 1);
    EXPECT_EQ(copia.ListaElementos[1]->Xaux, 1.0);
    EXPECT_EQ(copia.ListaElementos[2]->Rigidez, 1.5);
    EXPECT_EQ(copia.ListaElementos[2]->BetaXY, 0.5);
}

// Three bars of length 5 from the apex (0, 4, 0) to supports on a circle of
// radius 3 at 120°: by symmetry each carries −5P/12, and by virtual work the
// apex sinks 3·(5/12)²·5·P/EA = 375·P/(144·EA).
TEST(EspacialesEnEstructura, TripodeDeBarrasArticuladas)
{
    Estructura E;
    Constructor K(E);   // A 10: EA = 2.1e7
    const double P = 1000, EA = 2.1e7;
    Nudo* cima = Nodo(E, 1, 0, 4, 0);
    Barra3* barras[3];
    Nudo* bases[3];
    for (int i = 0; i < 3; ++i) {
        const double t = 2 * std::numbers::pi * i / 3;
        bases[i] = Nodo(E, 2 + i, 3 * std::cos(t), 0, 3 * std::sin(t));
        barras[i] = Elem(E, std::make_unique<Barra3>(1 + i, cima, bases[i], K.Perfil, K.Acero));
        Fija(E, bases[i], {DX, DY, DZ});
    }
    Hipotesis* h = K.H(1);
    K.F(h, cima, 0, -P);
    ASSERT_TRUE(E.CalculaEstatico());
    EXPECT_EQ(E.NumEcuaciones, 12);
    EXPECT_NEAR(h->Desp[cima->Indice[DY]], -375 * P / (144 * EA), 1e-12);
    EXPECT_NEAR(h->Desp[cima->Indice[DX]], 0.0, 1e-12);
    EXPECT_NEAR(h->Desp[cima->Indice[DZ]], 0.0, 1e-12);
    for (int i = 0; i < 3; ++i) {
        const Esfuerzo* esf = h->BuscaEsfuerzo(barras[i]);
        EXPECT_NEAR(esf->GetValor(CompAxil, 0), -5 * P / 12, 1e-6) << i;
        EXPECT_NEAR(barras[i]->GetAxil(esf), -5 * P / 12, 1e-6) << i;
        EXPECT_NEAR(h->GetReac(bases[i]->Indice[DY]), P / 3, 1e-5) << i;
        EXPECT_EQ(h->EnergiaTotal[0], 0.0);   // the space bar adds no energy
    }
    // The compressed bar pushes its support outwards: the reaction is 250 inwards.
    EXPECT_NEAR(h->GetReac(bases[0]->Indice[DX]), -250, 1e-5);
}

// Two foundation beams of 200 from a central node (λ·ℓ = 1.5 each, λ·L = 3
// for the whole free beam); EI = 8.4e7, k = 4·EI·λ⁴ = 1.063125.
// Case 1, P = 1000 down at the centre: Hetényi's closed form
// v = −(P·λ/2k)·(cosh λL + cos λL + 2)/(sinh λL + sin λL) = −3.8463127704
// at the centre; the rest from the exact solution of the half beam (matrix
// exponential, 30 digits): ends −0.2311090783 with slope ±0.0228733364,
// moment 36281.98315 at the centre and 5270.935198 half-way out.
// Case 2, q = 2 down on both: the beam settles by q/k with no moment.
TEST(EspacialesEnEstructura, VigaLibreSobreFundacionElastica)
{
    Estructura E;
    Constructor K(E);   // Iz 40
    const double k = 1.063125;
    Nudo* n1 = K.N(1, -200, 0);
    Nudo* n2 = K.N(2, 0, 0);
    Nudo* n3 = K.N(3, 200, 0);
    Viga2Elas* izquierda = Elem(E, std::make_unique<Viga2Elas>(1, n1, n2, K.Perfil, K.Acero));
    Viga2Elas* derecha = Elem(E, std::make_unique<Viga2Elas>(2, n2, n3, K.Perfil, K.Acero));
    izquierda->Rigidez = derecha->Rigidez = k;
    Fija(E, n2, {DX});
    Hipotesis* puntual = K.H(1);
    K.F(puntual, n2, 0, -1000);
    Hipotesis* uniforme = K.H(2);
    K.C(uniforme, izquierda, UNI, YG, -2);
    K.C(uniforme, derecha, UNI, YG, -2);
    MessageRecorder mensajes;
    ASSERT_TRUE(E.CalculaEstatico());
    EXPECT_TRUE(mensajes.Mensajes.empty());

    const Vec<double>& D = puntual->Desp;
    EXPECT_NEAR(D[n2->Indice[DY]], -3.8463127704043107, 1e-9);
    EXPECT_NEAR(D[n1->Indice[DY]], -0.23110907826897027, 1e-9);
    EXPECT_NEAR(D[n3->Indice[DY]], -0.23110907826897027, 1e-9);
    EXPECT_NEAR(D[n3->Indice[GZ]], 0.022873336407584208, 1e-11);
    EXPECT_NEAR(D[n1->Indice[GZ]], -0.022873336407584208, 1e-11);
    EXPECT_NEAR(D[n2->Indice[GZ]], 0.0, 1e-11);
    const Esfuerzo* ed = puntual->BuscaEsfuerzo(derecha);
    const Esfuerzo* ei = puntual->BuscaEsfuerzo(izquierda);
    EXPECT_NEAR(ed->GetValor(CompFlectorZ, 0), 36281.983150947358, 1e-4);
    EXPECT_NEAR(ed->GetValor(CompFlectorZ, 5), 5270.9351981460838, 1e-4);
    EXPECT_NEAR(ed->GetValor(CompFlectorZ, 10), 0.0, 1e-4);
    EXPECT_NEAR(ed->GetValor(CompCortanteY, 0), 500, 1e-6);
    EXPECT_NEAR(ed->GetValor(CompCortanteY, 10), 0.0, 1e-6);
    EXPECT_NEAR(ei->GetValor(CompFlectorZ, 10), 36281.983150947358, 1e-4);
    EXPECT_NEAR(ei->GetValor(CompCortanteY, 10), -500, 1e-6);
    EXPECT_NEAR(puntual->GetReac(n2->Indice[DX]), 0.0, 1e-6);

    for (Nudo* n : {n1, n2, n3}) {
        EXPECT_NEAR(uniforme->Desp[n->Indice[DY]], -2 / k, 1e-9);
        EXPECT_NEAR(uniforme->Desp[n->Indice[GZ]], 0.0, 1e-11);
    }
    for (Viga2Elas* v : {izquierda, derecha}) {
        const Esfuerzo* esf = uniforme->BuscaEsfuerzo(v);
        const Deformada* def = uniforme->BuscaDeformada(v);
        for (int i = 0; i < 11; ++i) {
            EXPECT_NEAR(esf->GetValor(CompFlectorZ, i), 0.0, 1e-6) << i;
            EXPECT_NEAR(esf->GetValor(CompCortanteY, i), 0.0, 1e-8) << i;
            EXPECT_NEAR(def->GetValor(CompCortanteY, i), -2 / k, 1e-9) << i;
        }
    }
}
