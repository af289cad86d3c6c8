// Plane beams in the model: the cantilever against the textbook formulas, two
// cantilevers joined by a hinge (two rotations at one node) and the support
// texts that depend on the rotations.
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"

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

// "BA2" bars and "VI2EA" beams become "VI2EE" beams in their place, with
// their number, nodes, section and loads, acting on the first rotation of
// each node; the triangle then carries the same load as a frame.
TEST(VigasEnEstructura, ConversionDeBarrasArticuladas)
{
    Celosia m;
    Hipotesis* h = m.K.H(1);
    Carga* uniforme = m.K.C(h, m.AB, UNI, YG, -0.5);
    Carga* otra = m.K.C(h, m.AC, UNI, YG, -0.5);
    m.K.F(h, m.C, 0.0, -10.0);
    auto ea = std::make_unique<Viga2EA>(7, m.B, m.C, m.K.Perfil, m.K.Acero);
    ea->OrdenGDL1[2] = 1;
    Elemento* viejaEA = ea.get();
    m.E.ListaElementos[2] = std::move(ea);   // B-C fixed at B, pinned at C
    m.LA->Tipo[GZ] = Fijo;
    m.E.ListaElementos.push_back(std::make_unique<Viga2>(8, m.A, m.B, m.K.Perfil, m.K.Acero));
    Elemento* yaViga = m.E.ListaElementos.back().get();

    EXPECT_EQ(m.E.ConvierteBarrasArticuladas(), 3);
    ASSERT_EQ(m.E.ListaElementos.size(), 4u);
    const int ids[4] = {1, 2, 7, 8};
    for (int i = 0; i < 4; ++i) {
        const Elemento* e = m.E.ListaElementos[i].get();
        EXPECT_EQ(e->GetTipo(), "VI2EE") << i;
        EXPECT_EQ(e->ID, ids[i]) << i;
        EXPECT_EQ(e->Perfil, m.K.Perfil) << i;
        EXPECT_EQ(e->Material, m.K.Acero) << i;
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(e->OrdenGDL1[j] + e->OrdenGDL2[j], 0) << i;
    }
    EXPECT_EQ(m.E.ListaElementos[0]->N1, m.A);
    EXPECT_EQ(m.E.ListaElementos[2]->N2, m.C);
    EXPECT_EQ(m.E.ListaElementos[3].get(), yaViga);
    EXPECT_NE(m.E.ListaElementos[2].get(), viejaEA);
    EXPECT_EQ(uniforme->Elemento, m.E.ListaElementos[0].get());
    EXPECT_EQ(otra->Elemento, m.E.ListaElementos[1].get());
    EXPECT_EQ(m.E.ConvierteBarrasArticuladas(), 0);

    // Every node now has one rotation; the frame stands and balances the loads
    // (10 at C and 0.5 over the 8 of A-B and the 5 of A-C).
    ASSERT_TRUE(m.E.CalculaEstatico());
    EXPECT_EQ(m.E.NumEcuaciones, 9);
    EXPECT_NEAR(h->GetReac(m.A->Indice[DY]) + h->GetReac(m.B->Indice[DY]), 10.0 + 0.5 * 13.0, 1e-6);
    EXPECT_NEAR(h->GetReac(m.A->Indice[DX]), 0.0, 1e-6);
}

// Every kind of the program comes out of a copy as its own class with its data.
TEST(VigasEnEstructura, CopiaDeVigasYMuelles)
{
    Estructura A;
    Constructor k(A);
    Nudo* n1 = k.N(1, 0, 0);
    Nudo* n2 = k.N(2, L, 0);
    Viga(k, 1, n1, n2)->EnergiaCortante = 1;
    A.ListaElementos.push_back(std::make_unique<Viga2EA>(2, n1, n2, k.Perfil, k.Acero));
    auto muelle = std::make_unique<ResorteGZ>();
    muelle->ID = 3;
    muelle->N1 = n2;
    muelle->Rigidez = 500.0;
    muelle->OrdenGDL1[1] = 1;
    A.ListaElementos.push_back(std::move(muelle));
    Estructura B;
    B.Copia(A);
    ASSERT_EQ(B.ListaElementos.size(), 3u);
    EXPECT_NE(dynamic_cast<Viga2*>(B.ListaElementos[0].get()), nullptr);
    EXPECT_EQ(B.ListaElementos[0]->EnergiaCortante, 1);
    EXPECT_NE(dynamic_cast<Viga2EA*>(B.ListaElementos[1].get()), nullptr);
    const Elemento* m = B.ListaElementos[2].get();
    EXPECT_NE(dynamic_cast<const ResorteGZ*>(m), nullptr);
    EXPECT_EQ(m->Rigidez, 500.0);
    EXPECT_EQ(m->OrdenGDL1[1], 1);
    EXPECT_EQ(m->N1, B.ListaNudos[1].get());
    EXPECT_EQ(m->N2, nullptr);
}
