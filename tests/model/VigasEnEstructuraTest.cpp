// Plane beams in the model: the cantilever against the textbook formulas, two
// cantilevers joined by a hinge (two rotations at one node) and the support
// texts that depend on the rotations.
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"

#include <gtest/gtest.h>

namespace {

// E 2.1e6, Iz 40: EI = 8.4e7; L = 200; P = 10.
constexpr double EI = 8.4e7;
constexpr double L = 200.0;
constexpr double P = 10.0;

Viga2* Viga(Constructor& k, int id, Nudo* a, Nudo* b)
{
    k.E.ListaElementos.push_back(std::make_unique<Viga2>(id, a, b, k.Perfil, k.Acero));
    return static_cast<Viga2*>(k.E.ListaElementos.back().get());
}

}   // namespace

// Tip load P down: v(L) = -PL^3/3EI, theta(L) = -PL^2/2EI, v(L/2) = -5PL^3/48EI;
// the support gives P up and the moment PL; Mz = EI v'' = -P (L - x).
// Energy P^2 L^3/6EI, less h (dM)^2/24EI per segment for the midpoint rule
// the diagram is integrated with: P^2 L^3/EI (1/6 - 1/2400).
TEST(VigasEnEstructura, Mensula)
{
    Estructura E;
    Constructor k(E);
    Nudo* n1 = k.N(1, 0, 0);
    Nudo* n2 = k.N(2, L, 0);
    Viga2* v = Viga(k, 1, n1, n2);
    k.L(n1, Fijo, Fijo, Fijo);
    Hipotesis* h = k.H(1);
    k.F(h, n2, 0.0, -P);
    ASSERT_TRUE(E.CalculaEstatico());
    EXPECT_EQ(E.NumEcuaciones, 6);
    const double L3 = L * L * L;
    EXPECT_NEAR(h->Desp[n2->Indice[DY]], -P * L3 / (3 * EI), 1e-9);
    EXPECT_NEAR(h->Desp[n2->Indice[GZ]], -P * L * L / (2 * EI), 1e-11);
    EXPECT_NEAR(h->Desp[n2->Indice[DX]], 0.0, 1e-12);
    EXPECT_NEAR(h->GetReac(n1->Indice[DY]), P, 1e-6);
    EXPECT_NEAR(h->GetReac(n1->Indice[GZ]), P * L, 1e-4);
    EXPECT_NEAR(h->GetReac(n1->Indice[DX]), 0.0, 1e-6);

    const Esfuerzo* esf = h->BuscaEsfuerzo(v);
    EXPECT_NEAR(esf->GetValor(6, 0), -P * L, 1e-6);
    EXPECT_NEAR(esf->GetValor(6, 5), -P * L / 2, 1e-6);
    EXPECT_NEAR(esf->GetValor(6, 10), 0.0, 1e-6);
    EXPECT_NEAR(esf->GetValor(2, 3), -P, 1e-9);
    EXPECT_NEAR(esf->GetValor(1, 3), 0.0, 1e-9);
    const Deformada* def = h->BuscaDeformada(v);
    EXPECT_NEAR(def->GetValor(2, 5), -5 * P * L3 / (48 * EI), 1e-9);
    EXPECT_NEAR(def->GetValor(2, 10), -P * L3 / (3 * EI), 1e-9);
    EXPECT_NEAR(h->EnergiaTotal[5], P * P * L3 / EI * (1.0 / 6 - 1.0 / 2400), 1e-9);
    EXPECT_NEAR(h->EnergiaTotal[0], 0.0, 1e-12);
}

// Two cantilevers of length L from nodes 1 and 3 meet at node 2, the second
// on its own rotation there (a hinge): springs 3EI/L^3 in parallel, so node 2
// sinks PL^3/6EI and each support takes P/2 and a moment PL/2.
TEST(VigasEnEstructura, RotulaConDosGiros)
{
    Estructura E;
    Constructor k(E);
    Nudo* n1 = k.N(1, 0, 0);
    Nudo* n2 = k.N(2, L, 0);
    Nudo* n3 = k.N(3, 2 * L, 0);
    Viga(k, 1, n1, n2);
    Viga2* b = Viga(k, 2, n2, n3);
    b->OrdenGDL1[2] = 1;   // GZ at node 2: its second rotation
    k.L(n1, Fijo, Fijo, Fijo);
    Ligadura* l3 = k.L(n3, Fijo, Fijo, Fijo);
    Hipotesis* h = k.H(1);
    k.F(h, n2, 0.0, -P);
    ASSERT_TRUE(E.CalculaEstatico());
    EXPECT_EQ(E.NumEcuaciones, 10);
    EXPECT_EQ(n2->NumGDL[GZ], 2);
    EXPECT_EQ(n2->Indice[GZ], 5);
    EXPECT_EQ(n3->Indice[DX], 7);
    EXPECT_NEAR(h->Desp[n2->Indice[DY]], -P * L * L * L / (6 * EI), 1e-9);
    // The two rotations at the hinge are opposite: -PL^2/4EI and +PL^2/4EI.
    EXPECT_NEAR(h->Desp[n2->GetIndice(GZ, 0)], -P * L * L / (4 * EI), 1e-11);
    EXPECT_NEAR(h->Desp[n2->GetIndice(GZ, 1)], P * L * L / (4 * EI), 1e-11);
    EXPECT_NEAR(h->GetReac(n1->Indice[DY]), P / 2, 1e-6);
    EXPECT_NEAR(h->GetReac(n3->Indice[DY]), P / 2, 1e-6);
    EXPECT_NEAR(h->GetReac(n1->Indice[GZ]), P * L / 2, 1e-4);
    EXPECT_NEAR(h->GetReac(n3->Indice[GZ]), -P * L / 2, 1e-4);

    // A support on the second rotation of node 2 names it in its text.
    Ligadura* giro = k.L(n2, Libre, Libre, Fijo);
    giro->Orden[GZ] = 1;
    EXPECT_EQ(giro->GetTexto(true), "Nudo: 2  Giro Z (#1) fijo");
    EXPECT_EQ(l3->GetTexto(true), "Nudo: 3  Empotramiento XY");
}
