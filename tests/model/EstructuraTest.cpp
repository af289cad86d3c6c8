// The model: numbering, references and removals, lookups by key, the nearest
// node, the weight, deleting the whole model and the deep copy.
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "model/Biblioteca.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

// Element 1 asks for DX, DY and GZ order 0 at nodes 1 and 3. Element 2 adds GZ order 1 at node 1
// and GZ order 2 at node 3. That gives node 1 four equations and node 3 five, nine in all. Node 2
// is touched by no element, so it gets none.
TEST(Estructura, Numeracion)
{
    // Node 1: DX, DY, GZ order 0 and 1 (equations 0 to 3); node 2 unused;
    // node 3: DX, DY, GZ orders 0 and 2 (4 to 8, order 1 a free number).
    Estructura E;
    Nudo* n1 = E.ListaNudos.emplace_back(std::make_unique<Nudo>(1, 0.0, 0.0)).get();
    Nudo* n2 = E.ListaNudos.emplace_back(std::make_unique<Nudo>(2, 1.0, 0.0)).get();
    Nudo* n3 = E.ListaNudos.emplace_back(std::make_unique<Nudo>(3, 2.0, 0.0)).get();
    E.ListaElementos.emplace_back(
        new ElementoGDL(1, n1, n3, {{DX, 0}, {DY, 0}, {GZ, 0}}, {{DX, 0}, {DY, 0}, {GZ, 0}}));
    E.ListaElementos.emplace_back(new ElementoGDL(2, n1, n3, {{GZ, 1}}, {{GZ, 2}}));
    // DefineGDL fills the per-direction counts (NumGDL) and NumeraGDL turns them into consecutive
    // equation numbers; both are checked after the pair runs.
    E.DefineGDL();
    E.NumeraGDL();
    EXPECT_EQ(E.NumEcuaciones, 9);
    // Position 5 of Indice holds the GZ number, and -1 marks a direction with no equation. Only
    // the first equation of a rotation is stored: node 1's GZ starts at 2 and its order 1 takes 3,
    // so node 3 starts at 4.
    const int indices1[6] = {0, 1, -1, -1, -1, 2};
    const int indices3[6] = {4, 5, -1, -1, -1, 6};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(n1->Indice[d], indices1[d]) << d;
        EXPECT_EQ(n2->Indice[d], -1) << d;
        EXPECT_EQ(n3->Indice[d], indices3[d]) << d;
    }
    EXPECT_EQ(n1->NumGDL[GZ], 2);
    // Node 3 reaches order 2, so orders 0, 1 and 2 are all counted, giving 3.
    EXPECT_EQ(n3->NumGDL[GZ], 3);
    EXPECT_EQ(n2->NumGDL[DX], 0);

    // BorraResultados undoes the numbering as well as the results: the count, the NumGDL values
    // and the indices go back to 0, 0 and -1.
    E.BorraResultados();
    EXPECT_EQ(E.NumEcuaciones, 0);
    EXPECT_EQ(n1->NumGDL[GZ], 0);
    EXPECT_EQ(n3->Indice[DX], -1);
}

TEST(Estructura, ReferenciasYBorrado)
{
    Celosia m;
    Hipotesis* h1 = m.K.H(1);
    Hipotesis* h2 = m.K.H(2);
    m.K.F(h1, m.B, 1.0, 0.0);
    m.K.F(h2, m.B, 0.0, 1.0);
    m.K.D(h1, m.LB, DY, 0.1);
    m.K.D(h2, m.LB, DY, 0.2);
    m.K.C(h1, m.AB, UNI, YG, 1.0);
    m.K.C(h2, m.AB, UNI, YG, 1.0);
    m.K.C(h2, m.AC, UNI, YG, 1.0);
    // B: two bars, one support, two forces, two imposed displacements.
    EXPECT_EQ(m.E.CuentaReferenciasNudo(m.B), 7);
    // Each count sums references from bars, supports and loads.
    EXPECT_EQ(m.E.CuentaReferenciasNudo(m.C), 2);
    EXPECT_EQ(m.E.CuentaReferenciasElemento(m.AB), 2);
    EXPECT_EQ(m.E.CuentaReferenciasElemento(m.BC), 0);
    EXPECT_EQ(m.E.CuentaReferenciasLigadura(m.LB), 2);
    EXPECT_EQ(m.E.CuentaReferenciasLigadura(m.LA), 0);

    // Removing BC keeps the order of the rest, so AC moves up to index 1.
    m.E.BorraElemento(m.BC);
    ASSERT_EQ(m.E.ListaElementos.size(), 2u);
    EXPECT_EQ(m.E.ListaElementos[1].get(), m.AC);
    m.E.BorraLigadura(m.LA);
    EXPECT_EQ(m.E.ListaLigaduras.front().get(), m.LB);
    Nudo ajeno(9, 0.0, 0.0);
    m.E.BorraNudo(&ajeno);   // not in the list: nothing happens
    EXPECT_EQ(m.E.ListaNudos.size(), 3u);
    // After A is removed, B is first in the list.
    m.E.BorraNudo(m.A);
    ASSERT_EQ(m.E.ListaNudos.size(), 2u);
    EXPECT_EQ(m.E.ListaNudos[0].get(), m.B);

    // The load case removers take the object's pointer and remove it from their own list.
    h1->BorraCarga(h1->ListaCargas[0].get());
    EXPECT_TRUE(h1->ListaCargas.empty());
    h2->BorraDeforImp(h2->ListaDeforImp[0].get());
    h2->BorraFuerzaNodal(h2->ListaFuerzasNodales[0].get());
    EXPECT_TRUE(h2->ListaDeforImp.empty());
    EXPECT_TRUE(h2->ListaFuerzasNodales.empty());
}

namespace {

// A library with one family ("IPE": IPE100, IPE200) and one material "S275".
struct ConBiblioteca {
    Biblioteca B;
    PerfilEstruc* IPE100;
    PerfilEstruc* IPE200;
    Material* S275;

    // Builds one family with two profiles and one material, then hands their ownership to the
    // library.
    ConBiblioteca()
    {
        auto f = std::make_unique<FamiliaPerfilEstruc>("IPE");
        f->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("IPE100", 10.3, 1.2, 15.9, 171.0, 5.0, 5.0));
        f->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("IPE200", 28.5, 7.0, 142.0, 1940.0, 14.0, 14.0));
        // The raw pointers are taken before the family is moved into the library. Moving a
        // unique_ptr leaves its object where it is, so IPE100 and IPE200 stay valid.
        IPE100 = f->ListaPerfiles[0].get();
        IPE200 = f->ListaPerfiles[1].get();
        B.ListaFamilias.push_back(std::move(f));
        auto m = std::make_unique<Material>();
        // Name and code are the same string, so a lookup by either finds it.
        m->Nombre = m->Codigo = "S275";
        m->E = 2.1e6;
        m->PesoEspecifico = 0.00785;
        S275 = m.get();
        B.ListaMateriales.push_back(std::move(m));
    }
};

}   // namespace

TEST(Estructura, Busquedas)
{
    ConBiblioteca lib;
    Celosia m;
    // The model only points at the library. Because lib is declared before m, it is destroyed
    // after the model.
    m.E.Biblioteca = &lib.B;
    // An own profile coded like a library one, named like another.
    auto propio = std::make_unique<PerfilEstruc>("IPE200", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    // Name and code are set apart on purpose. The code lookup then clashes with the library's
    // IPE100 and the name lookup with the library's IPE200, and the two asserts below show which
    // side wins in each.
    propio->SetCodigo("IPE100");
    PerfilEstruc* especial = propio.get();
    m.E.FamiliaEspecial->ListaPerfiles.push_back(std::move(propio));

    EXPECT_EQ(m.E.BuscaPerfil("IPE100"), lib.IPE100);         // library first
    EXPECT_EQ(m.E.BuscaPerfilNombre("IPE200"), especial);     // "Especial" first
    // The code is in neither the library nor the clash, so the model's own profile from the
    // Celosia fixture is returned.
    EXPECT_EQ(m.E.BuscaPerfil("Tubo"), m.K.Perfil);
    EXPECT_EQ(m.E.BuscaPerfil("ipe100"), nullptr);            // exact, case-sensitive
    // BuscaFamiliaPerfil finds the family that holds the given profile pointer, whether it is the
    // model's own or the library's.
    EXPECT_EQ(m.E.BuscaFamiliaPerfil(especial), m.E.FamiliaEspecial.get());
    EXPECT_EQ(m.E.BuscaFamiliaPerfil(lib.IPE200), lib.B.ListaFamilias[0].get());
    EXPECT_EQ(m.E.BuscaMaterial("S275"), lib.S275);
    EXPECT_EQ(m.E.BuscaMaterial("Acero"), m.K.Acero);
    EXPECT_EQ(m.E.BuscaMaterial("S355"), nullptr);

    // Supports: only a fixed direction counts; the earlier of two wins.
    Ligadura* segunda = m.K.L(m.A, Fijo, Libre);
    EXPECT_EQ(m.E.BuscaLigadura(m.A, DX), m.LA);
    EXPECT_EQ(m.E.BuscaLigadura(m.B, DX), nullptr);
    // An elastic direction is not fixed, so B still has no support found in DX.
    m.LB->Tipo[DX] = Elastico;
    EXPECT_EQ(m.E.BuscaLigadura(m.B, DX), nullptr);
    // Direction 6 is past the six directions and gives nullptr.
    EXPECT_EQ(m.E.BuscaLigadura(m.A, 6), nullptr);
    // Once LA frees DX, the later support at A is the first one that fixes it.
    m.LA->Tipo[DX] = Libre;
    EXPECT_EQ(m.E.BuscaLigadura(m.A, DX), segunda);

    EXPECT_EQ(m.E.BuscaNudo(3), m.C);
    EXPECT_EQ(m.E.BuscaNudo(7), nullptr);
    // Element ID 2 is AC, not BC.
    EXPECT_EQ(m.E.BuscaElemento(2), m.AC);
}

TEST(Estructura, NudoCercanoEsElPrimeroDentroDeLaTolerancia)
{
    Estructura E;
    Constructor k(E);
    Nudo* lejos = k.N(1, 1.0, 0.0);
    Nudo* cerca = k.N(2, 0.1, 0.0);
    // Both nodes lie within 1.5. Lejos is at distance 1.0 and cerca at 0.1, yet lejos is returned:
    // the scan stops at the first node in list order, not the closest.
    EXPECT_EQ(E.BuscaNudoCercano(0.0, 0.0, 1.5), lejos);
    EXPECT_EQ(E.BuscaNudoCercano(0.0, 0.0, 0.5), cerca);
    EXPECT_EQ(E.BuscaNudoCercano(0.0, 0.0, 0.1), nullptr);   // strictly below
    EXPECT_EQ(E.BuscaNudoCercano(0.0, 0.0, 1.0), cerca);     // distance 1.0 is not below 1.0
    // Cerca is at sqrt(0.25 + 0.64) = 0.943, also below 1.01, but lejos comes first in the list.
    EXPECT_EQ(E.BuscaNudoCercano(0.6, 0.8, 1.01), lejos);    // distance sqrt(0.16 + 0.64) = 0.894
}

TEST(Estructura, BorraTodoDevuelveLosDefectosALaBiblioteca)
{
    ConBiblioteca lib;
    Celosia m;
    m.E.Biblioteca = &lib.B;
    // A load case is added so that emptying ListaHipotesis is really tested.
    m.K.H(1);
    m.E.PerfilDefecto = m.K.Perfil;
    m.E.FamiliaPerfilDefecto = m.E.FamiliaEspecial.get();
    m.E.MaterialDefecto = m.K.Acero;
    m.E.OrientacionDefecto = 1;
    // BorraTodo empties every model list but keeps the Especial family object, now empty. Defaults
    // that pointed at the model's own objects are reset. The library pointer and the orientation
    // are kept.
    m.E.BorraTodo();
    EXPECT_TRUE(m.E.ListaNudos.empty());
    EXPECT_TRUE(m.E.ListaElementos.empty());
    EXPECT_TRUE(m.E.ListaLigaduras.empty());
    EXPECT_TRUE(m.E.ListaHipotesis.empty());
    EXPECT_TRUE(m.E.ListaMateriales.empty());
    EXPECT_TRUE(m.E.FamiliaEspecial->ListaPerfiles.empty());
    EXPECT_EQ(m.E.FamiliaEspecial->Nombre, "Especial");
    // A family or profile default that pointed at the model's own objects is replaced by the
    // library's first family and its first profile.
    EXPECT_EQ(m.E.FamiliaPerfilDefecto, lib.B.ListaFamilias[0].get());
    EXPECT_EQ(m.E.PerfilDefecto, lib.IPE100);
    EXPECT_EQ(m.E.MaterialDefecto, nullptr);   // it was the model's own, now deleted
    EXPECT_EQ(m.E.OrientacionDefecto, 1);
    EXPECT_EQ(m.E.Biblioteca, &lib.B);

    // A second model whose defaults already come from the library checks that BorraTodo leaves
    // such defaults alone.
    Celosia otro;
    otro.E.Biblioteca = &lib.B;
    otro.E.MaterialDefecto = lib.S275;
    otro.E.PerfilDefecto = lib.IPE200;
    otro.E.FamiliaPerfilDefecto = lib.B.ListaFamilias[0].get();
    otro.E.BorraTodo();
    EXPECT_EQ(otro.E.MaterialDefecto, lib.S275);   // library defaults stay
    EXPECT_EQ(otro.E.PerfilDefecto, lib.IPE200);
}

namespace {

// A model that uses the library and its own objects, with every kind of load.
struct ModeloCompleto {
    // lib comes first so the model, destroyed first, never outlives the library it points to.
    ConBiblioteca lib;
    Celosia m;
    PerfilEstruc* Impostor;    // own profile coded like IPE100
    Material* MaterialImpostor;   // own material coded like S275

    ModeloCompleto()
    {
        m.E.Biblioteca = &lib.B;
        auto p = std::make_unique<PerfilEstruc>("Mio", 12.0, 1.0, 1.0, 30.0, 1.0, 1.0);
        p->SetCodigo("IPE100");
        Impostor = p.get();
        // The profile goes after Celosia's own profile in Especial, so the copy finds it at index
        // 1.
        m.E.FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
        auto mat = std::make_unique<Material>();
        mat->Nombre = mat->Codigo = "S275";
        mat->E = 1.0e6;
        mat->PesoEspecifico = 0.005;
        MaterialImpostor = mat.get();
        // The material goes after Celosia's Acero, so it sits at index 1 of ListaMateriales.
        m.E.ListaMateriales.push_back(std::move(mat));
        m.AB->Perfil = Impostor;
        m.AB->Material = MaterialImpostor;
        m.AC->Perfil = lib.IPE200;
        m.AC->Material = lib.S275;
        m.E.MaterialDefecto = MaterialImpostor;
        m.E.PerfilDefecto = Impostor;
        m.E.FamiliaPerfilDefecto = m.E.FamiliaEspecial.get();
        // Each setting below gets a distinct value that is checked one by one after Copia.
        m.E.TolerPivot = 1e-7;
        m.E.UnidadesL = 2;
        m.E.UnidadesF = 0;
        m.E.BetaXY = 0.7;
        m.E.CodPandeoXZ = 3;
        m.E.DebugEstabilidad = 2;
        Hipotesis* h1 = m.K.H(1);
        h1->Nombre = "Cargas";
        h1->EnEvolvente = 0;
        m.K.F(h1, m.C, 2.0, -10.0);
        m.K.C(h1, m.AB, UNI, YG, -0.5);
        Hipotesis* h2 = m.K.H(2);
        h2->AnadirPesoPropio = -2;
        m.K.D(h2, m.LB, DY, -0.01);
        // An imposed displacement whose support does not fix its direction
        // (an old file can hold one): it keeps its own support through a copy.
        m.K.D(h2, m.LA, GZ, 0.5);
    }
};

// Compares displacements and reactions per equation, and the six energy totals per case, with
// exact equality. The ASSERTs return from this helper before any indexing would run past the
// shorter list.
void EsperaMismosResultados(const Estructura& a, const Estructura& b)
{
    ASSERT_EQ(a.ListaHipotesis.size(), b.ListaHipotesis.size());
    ASSERT_EQ(a.NumEcuaciones, b.NumEcuaciones);
    for (size_t k = 0; k < a.ListaHipotesis.size(); ++k) {
        const Hipotesis& ha = *a.ListaHipotesis[k];
        const Hipotesis& hb = *b.ListaHipotesis[k];
        for (int i = 0; i < a.NumEcuaciones; ++i) {
            EXPECT_EQ(ha.Desp[i], hb.Desp[i]);
            EXPECT_EQ(ha.Reac[i], hb.Reac[i]);
        }
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(ha.EnergiaTotal[c], hb.EnergiaTotal[c]);
    }
}

}   // namespace

TEST(Estructura, CopiaProfunda)
{
    ModeloCompleto o;
    Estructura& A = o.m.E;
    // A is analysed first, so it holds a numbering and results that the copy must not carry over.
    ASSERT_TRUE(A.CalculaEstatico());
    Estructura B;
    B.Biblioteca = &o.lib.B;
    B.Copia(A);

    // Nothing of the model is shared; the library is.
    ASSERT_EQ(B.ListaNudos.size(), 3u);
    ASSERT_EQ(B.ListaElementos.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(B.ListaNudos[i].get(), A.ListaNudos[i].get());
        EXPECT_EQ(B.ListaNudos[i]->ID, A.ListaNudos[i]->ID);
        EXPECT_EQ(B.ListaNudos[i]->NumGDL[DX], 0);   // no numbering
        EXPECT_NE(B.ListaElementos[i].get(), A.ListaElementos[i].get());
        // Each copied element's first node is the copy's node with the same ID.
        EXPECT_EQ(B.ListaElementos[i]->N1, B.BuscaNudo(A.ListaElementos[i]->N1->ID));
        EXPECT_EQ(B.ListaElementos[i]->GetTipo(), "BA2");
    }
    const Elemento* bAB = B.ListaElementos[0].get();
    const Elemento* bAC = B.ListaElementos[1].get();
    // Own objects copied and relinked by identity, even when a library object
    // has the same code; library objects shared.
    EXPECT_EQ(bAB->Perfil, B.FamiliaEspecial->ListaPerfiles[1].get());
    EXPECT_EQ(bAB->Perfil->Nombre, "Mio");
    EXPECT_NE(bAB->Perfil, o.Impostor);
    EXPECT_EQ(bAB->Material, B.ListaMateriales[1].get());
    EXPECT_EQ(bAB->Material->E, 1.0e6);
    EXPECT_EQ(bAC->Perfil, o.lib.IPE200);
    EXPECT_EQ(bAC->Material, o.lib.S275);
    EXPECT_EQ(B.MaterialDefecto, B.ListaMateriales[1].get());
    EXPECT_EQ(B.PerfilDefecto, bAB->Perfil);
    EXPECT_EQ(B.FamiliaPerfilDefecto, B.FamiliaEspecial.get());

    ASSERT_EQ(B.ListaLigaduras.size(), 2u);
    // Index 1 is LB, fixed in DY at the second node, B.
    EXPECT_EQ(B.ListaLigaduras[1]->Nudo, B.ListaNudos[1].get());
    EXPECT_EQ(B.ListaLigaduras[1]->Tipo[DY], Fijo);
    const Hipotesis& h1 = *B.ListaHipotesis[0];
    const Hipotesis& h2 = *B.ListaHipotesis[1];
    EXPECT_EQ(h1.Nombre, "Cargas");
    EXPECT_EQ(h1.EnEvolvente, 0);
    EXPECT_EQ(h2.AnadirPesoPropio, -2);
    EXPECT_EQ(h1.ListaCargas[0]->Elemento, bAB);
    EXPECT_EQ(h1.ListaCargas[0]->Param[0], -0.5);
    EXPECT_EQ(h1.ListaFuerzasNodales[0]->Nudo, B.ListaNudos[2].get());
    EXPECT_EQ(h1.ListaFuerzasNodales[0]->Valor[DX], 2.0);
    EXPECT_EQ(h2.ListaDeforImp[0]->Ligadura, B.ListaLigaduras[1].get());
    // The second imposed displacement stays on LA, the support it was built on, although LA does
    // not fix GZ.
    EXPECT_EQ(h2.ListaDeforImp[1]->Ligadura, B.ListaLigaduras[0].get());
    EXPECT_TRUE(h1.ListaEsfuerzos.empty());
    EXPECT_EQ(h1.Desp.Terminos, 0);

    EXPECT_EQ(B.TolerPivot, 1e-7);
    EXPECT_EQ(B.UnidadesL, 2);
    EXPECT_EQ(B.UnidadesF, 0);
    EXPECT_EQ(B.BetaXY, 0.7);
    EXPECT_EQ(B.CodPandeoXZ, 3);
    EXPECT_EQ(B.DebugEstabilidad, 2);   // an undo keeps the trace level
    EXPECT_EQ(B.NumEcuaciones, 0);
    EXPECT_EQ(B.Rigidez.Filas, 0);

    // The copy analyses to the same results, and goes on living alone.
    ASSERT_TRUE(B.CalculaEstatico());
    EsperaMismosResultados(A, B);
    // Emptying A must leave B able to analyse on its own.
    A.BorraTodo();
    ASSERT_TRUE(B.CalculaEstatico());
    // The imposed -0.01 at LB in DY comes back as B's displacement in case 2.
    EXPECT_NEAR(B.ListaHipotesis[1]->Desp[B.ListaNudos[1]->Indice[DY]], -0.01, 1e-11);
}

TEST(Estructura, CopiaDeUnTipoDesconocidoEsErrorInterno)
{
    Estructura A;
    Nudo* n = A.ListaNudos.emplace_back(std::make_unique<Nudo>(1, 0.0, 0.0)).get();
    // The second node is null and only DX is asked for. Copia cannot copy this element type, and
    // FatalThrows turns the fatal exit into a FatalExit exception.
    A.ListaElementos.emplace_back(new ElementoGDL(1, n, nullptr, {{DX, 0}}));
    Estructura B;
    FatalThrows fatal;
    MessageRecorder mensajes;
    EXPECT_THROW(B.Copia(A), FatalExit);
}
