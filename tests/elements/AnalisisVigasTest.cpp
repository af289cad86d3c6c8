// Beams and springs inside the static analysis of a model, against textbook
// values: the cantilever with and without shear deformation, the propped
// cantilever built from either beam, and a semi-rigid joint made by a spring.
#include "elements/Esfuerzo.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "model/FabricaElementos.h"
#include "platform/core/Mensajes.h"
#include "tests/model/ModeloDePrueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The test model's steel and profile: E 2.1e6, G 8.1e5, Iz 40, AcortY 5.
constexpr double EI = 2.1e6 * 40;
constexpr double GAs = 8.1e5 * 5;

template <class T>
T* Anade(Estructura& E, std::unique_ptr<T> elemento)
{
    T* e = elemento.get();
    E.ListaElementos.push_back(std::move(elemento));
    return e;
}

void FuerzaNodo(Hipotesis* h, Nudo* n, double fy, double mz = 0.0)
{
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = n;
    f->Valor[DY] = fy;
    f->Valor[GZ] = mz;
    h->ListaFuerzasNodales.push_back(std::move(f));
}

}   // namespace

// Tip force P down on a cantilever of length L: deflection PL³/3EI (+ PL/GAs
// with shear), rotation PL²/2EI, fixing moment PL; strain energy by the
// diagram's midpoint rule, P²(L³/3 - h²L/12)/2EI, plus P²L/2GAs of shear.
TEST(AnalisisVigas, CantileverTipForce)
{
    const double L = 200, P = 3, h = L / 10;
    for (int cortante : {0, 1}) {
        SCOPED_TRACE(cortante);
        Estructura E;
        Constructor k(E);
        Nudo* A = k.N(1, 0, 0);
        Nudo* B = k.N(2, L, 0);
        Viga2* viga = Anade(E, std::make_unique<Viga2>(1, A, B, k.Perfil, k.Acero));
        viga->SetEnergiaCortante(cortante);
        k.L(A, Fijo, Fijo, Fijo);
        Hipotesis* caso = k.H(1);
        FuerzaNodo(caso, B, -P);
        MessageRecorder mensajes;
        ASSERT_TRUE(E.CalculaEstatico());
        EXPECT_TRUE(mensajes.Mensajes.empty());

        const double flecha = P * L * L * L / (3 * EI) + (cortante ? P * L / GAs : 0.0);
        EXPECT_NEAR(caso->GetDesp(B->Indice[DY]), -flecha, 1e-9 * flecha);
        EXPECT_NEAR(caso->GetDesp(B->Indice[GZ]), -P * L * L / (2 * EI), 1e-12);
        EXPECT_NEAR(caso->GetReac(A->Indice[DY]), P, 1e-6);
        EXPECT_NEAR(caso->GetReac(A->Indice[GZ]), P * L, 1e-6);
        const Esfuerzo* esf = caso->BuscaEsfuerzo(viga);
        EXPECT_NEAR(esf->GetValor(CompFlectorZ, 0), -P * L, 1e-6);
        EXPECT_NEAR(esf->GetValor(CompFlectorZ, 5), -P * L / 2, 1e-6);
        EXPECT_NEAR(esf->GetValor(CompCortanteY, 3), -P, 1e-9);
        const Deformada* def = caso->BuscaDeformada(viga);
        EXPECT_NEAR(def->GetValor(CompCortanteY, 10), -flecha, 1e-9 * flecha);

        const double flector = P * P * (L * L * L / 3 - h * h * L / 12) / (2 * EI);
        EXPECT_NEAR(caso->EnergiaTotal[5], flector, 1e-9 * flector);
        EXPECT_NEAR(caso->EnergiaTotal[1], cortante ? P * P * L / (2 * GAs) : 0.0, 1e-12);
    }
}

// A beam fixed at A and simply supported at B under a uniform load q down:
// reactions 5qL/8 at A and 3qL/8 at B, fixing moment qL²/8, rotation at B
// qL³/48EI. Built as a fixed-pinned beam, and as a fixed-fixed beam whose
// end B turns freely.
TEST(AnalisisVigas, ProppedCantileverUnderUniformLoad)
{
    const double L = 300, q = 0.4;
    for (bool articulada : {true, false}) {
        SCOPED_TRACE(articulada);
        Estructura E;
        Constructor k(E);
        Nudo* A = k.N(1, 0, 0);
        Nudo* B = k.N(2, L, 0);
        Elemento* viga = articulada
                             ? static_cast<Elemento*>(Anade(E, std::make_unique<Viga2EA>(1, A, B, k.Perfil, k.Acero)))
                             : Anade(E, std::make_unique<Viga2>(1, A, B, k.Perfil, k.Acero));
        k.L(A, Fijo, Fijo, Fijo);
        k.L(B, Libre, Fijo);
        Hipotesis* caso = k.H(1);
        k.C(caso, viga, UNI, YG, -q);
        MessageRecorder mensajes;
        ASSERT_TRUE(E.CalculaEstatico());
        EXPECT_TRUE(mensajes.Mensajes.empty());

        EXPECT_NEAR(caso->GetReac(A->Indice[DY]), 5 * q * L / 8, 1e-6);
        EXPECT_NEAR(caso->GetReac(B->Indice[DY]), 3 * q * L / 8, 1e-6);
        EXPECT_NEAR(caso->GetReac(A->Indice[GZ]), q * L * L / 8, 1e-5);
        const Esfuerzo* esf = caso->BuscaEsfuerzo(viga);
        EXPECT_NEAR(esf->GetValor(CompFlectorZ, 0), -q * L * L / 8, 1e-5);
        EXPECT_NEAR(esf->GetValor(CompFlectorZ, 10), 0.0, 1e-5);
        // Largest sagging moment 9qL²/128 at 3L/8; the point at 0.4 L is
        // q L²(5/8 * 0.4 - 1/8 - 0.08) = 0.045 q L².
        EXPECT_NEAR(esf->GetValor(CompFlectorZ, 4), 0.045 * q * L * L, 1e-5);
        // The shape is the elastic curve: end rotation qL³/48EI.
        EXPECT_NEAR(caso->BuscaDeformada(viga)->GetValor(CompFlectorZ, 10),
                    q * L * L * L / (48 * EI), 1e-9 * q * L * L * L / (48 * EI));
        if (!articulada) {
            EXPECT_NEAR(caso->GetDesp(B->Indice[GZ]), q * L * L * L / (48 * EI), 1e-12);
        }
    }
}

// Cantilever A-B-C, fixed at A, with a semi-rigid joint at mid-length B: beam
// A-B ends on rotation 0 of B, beam B-C starts on rotation 1, a spring k joins
// them. A tip force P down bends the spring by PL/2 over k: the tip falls
// PL³/3EI + (L/2)(PL/2k) and turns PL²/2EI + PL/2k more; the spring's moment
// is -PL/2 (rotation 2 turns clockwise against rotation 1).
TEST(AnalisisVigas, SemiRigidJointMadeByASpring)
{
    const double L = 200, P = 3, k = 1e6;
    Estructura E;
    Constructor c(E);
    Nudo* A = c.N(1, 0, 0);
    Nudo* B = c.N(2, L / 2, 0);
    Nudo* C = c.N(3, L, 0);
    Anade(E, std::make_unique<Viga2>(1, A, B, c.Perfil, c.Acero));
    Viga2* BC = Anade(E, std::make_unique<Viga2>(2, B, C, c.Perfil, c.Acero));
    const int giro1[3] = {0, 0, 1};
    BC->SetOrdenGDL(B, giro1);
    auto muelle = std::make_unique<ResorteGZ>();
    muelle->ID = 3;
    muelle->N1 = B;
    muelle->Rigidez = k;
    const int giros[2] = {0, 1};
    muelle->SetOrdenGDL(B, giros);
    ResorteGZ* resorte = Anade(E, std::move(muelle));
    c.L(A, Fijo, Fijo, Fijo);
    Hipotesis* caso = c.H(1);
    FuerzaNodo(caso, C, -P);
    MessageRecorder mensajes;
    ASSERT_TRUE(E.CalculaEstatico());
    EXPECT_TRUE(mensajes.Mensajes.empty());
    ASSERT_EQ(B->NumGDL[GZ], 2);

    const double flecha = P * L * L * L / (3 * EI) + (L / 2) * P * L / (2 * k);
    EXPECT_NEAR(caso->GetDesp(C->Indice[DY]), -flecha, 1e-9 * flecha);
    EXPECT_NEAR(caso->GetDesp(C->Indice[GZ]), -(P * L * L / (2 * EI) + P * L / (2 * k)), 1e-12);
    const double relativo = caso->GetDesp(B->Indice[GZ] + 1) - caso->GetDesp(B->Indice[GZ]);
    EXPECT_NEAR(relativo, -P * L / (2 * k), 1e-12);
    EXPECT_NEAR(caso->BuscaEsfuerzo(resorte)->GetValor(CompFlectorZ, 0), -P * L / 2, 1e-6);
    // The spring's strain energy M²/2k.
    EXPECT_NEAR(caso->BuscaEnergia(resorte)->Valor[5], P * P * L * L / (8 * k), 1e-12);

    // A deep copy of the model holds the same kinds and gives the same answer.
    Estructura copia;
    copia.Copia(E);
    ASSERT_EQ(copia.ListaElementos.size(), 3u);
    EXPECT_EQ(copia.ListaElementos[1]->GetTipo(), "VI2EE");
    EXPECT_EQ(copia.ListaElementos[1]->OrdenGDL1[2], 1);
    EXPECT_EQ(copia.ListaElementos[2]->GetTipo(), "REGZ");
    EXPECT_EQ(copia.ListaElementos[2]->Rigidez, k);
    ASSERT_TRUE(copia.CalculaEstatico());
    EXPECT_NEAR(copia.ListaHipotesis[0]->GetDesp(copia.BuscaNudo(3)->Indice[DY]), -flecha,
                1e-9 * flecha);
}

TEST(AnalisisVigas, ModelMakesEveryBeamAndSpringByItsCode)
{
    for (const char* tipo : {"VI2EE", "VI2EA", "REGX", "REGY", "REGZ"}) {
        const std::unique_ptr<Elemento> e = CreaElemento(tipo);
        ASSERT_TRUE(e) << tipo;
        EXPECT_EQ(e->GetTipo(), tipo);
    }
    EXPECT_EQ(CreaElemento("VI2EE")->BetaXY, 0.5);
    EXPECT_EQ(CreaElemento("VI2EA")->BetaXY, 0.7);
}

// Portal frame with fixed bases A (0, 0) and D (l, 0), tops B (0, h) and
// C (l, h), equal EI, and members stiff enough axially to count as rigid. The
// beam meets column A-B through a spring: the column ends on rotation 0 of B,
// the beam starts on rotation 1. A force H to the right at B sways the frame
// by Delta. Slope-deflection, a = 2EI/h, b = 2EI/l, moments counterclockwise:
// - spring k = 0, a hinge: A-B is a fixed-pinned column, lateral stiffness
//   3EI/h³, base moment 3EI Delta/h²; the beam holds C with 3EI/l, so
//   (2a + 3EI/l) thetaC = -3a Delta/h, and D-C takes a(3 thetaC + 6 Delta/h)/h;
// - a very stiff spring, a rigid corner: thetaB = thetaC = theta with
//   (2a + 3b) theta = -3a Delta/h, and H = 2a(3 theta + 6 Delta/h)/h; the
//   beam's rotation at B balances the beam's end moment M_BC = 3b theta with
//   the spring's, so the spring's moment k(phiB - thetaB) is -3b theta.
TEST(AnalisisVigas, PortalFrameWithAHingeMadeByASpring)
{
    const double h = 300, l = 400, H = 10;
    const double a = 2 * EI / h, b = 2 * EI / l;
    for (double k : {0.0, 1e12}) {
        SCOPED_TRACE(k);
        Estructura E;
        Constructor c(E);
        auto perfil = std::make_unique<PerfilEstruc>("Rigido axial", 1e5, 50.0, 40.0, 40.0, 5.0, 5.0);
        PerfilEstruc* p = perfil.get();
        E.FamiliaEspecial->ListaPerfiles.push_back(std::move(perfil));
        Nudo* A = c.N(1, 0, 0);
        Nudo* B = c.N(2, 0, h);
        Nudo* C = c.N(3, l, h);
        Nudo* D = c.N(4, l, 0);
        Viga2* AB = Anade(E, std::make_unique<Viga2>(1, A, B, p, c.Acero));
        Viga2* BC = Anade(E, std::make_unique<Viga2>(2, B, C, p, c.Acero));
        Anade(E, std::make_unique<Viga2>(3, D, C, p, c.Acero));
        const int giro1[3] = {0, 0, 1};
        BC->SetOrdenGDL(B, giro1);
        auto muelle = std::make_unique<ResorteGZ>();
        muelle->ID = 4;
        muelle->N1 = B;
        muelle->Rigidez = k;
        const int giros[2] = {0, 1};
        muelle->SetOrdenGDL(B, giros);
        ResorteGZ* resorte = Anade(E, std::move(muelle));
        c.L(A, Fijo, Fijo, Fijo);
        c.L(D, Fijo, Fijo, Fijo);
        Hipotesis* caso = c.H(1);
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = B;
        f->Valor[DX] = H;
        caso->ListaFuerzasNodales.push_back(std::move(f));
        MessageRecorder mensajes;
        ASSERT_TRUE(E.CalculaEstatico());
        EXPECT_TRUE(mensajes.Mensajes.empty());

        double delta, thetaC, momentoA, momentoMuelle;
        if (k == 0.0) {
            const double kA = 3 * EI / (h * h * h);
            const double rC = -3 * a / h / (2 * a + 3 * EI / l);   // thetaC per unit Delta
            delta = H / (kA + a * (3 * rC + 6 / h) / h);
            thetaC = rC * delta;
            momentoA = 3 * EI * delta / (h * h);
            momentoMuelle = 0.0;
        } else {
            const double r = -3 * a / h / (2 * a + 3 * b);   // theta per unit Delta
            delta = H / (2 * a * (3 * r + 6 / h) / h);
            thetaC = r * delta;
            momentoA = a * (thetaC + 3 * delta / h);
            momentoMuelle = -3 * b * thetaC;
        }
        const double tol = 1e-6;
        EXPECT_NEAR(caso->GetDesp(B->Indice[DX]), delta, tol * delta);
        EXPECT_NEAR(caso->GetDesp(C->Indice[DX]), delta, tol * delta);
        EXPECT_NEAR(caso->GetDesp(C->Indice[GZ]), thetaC, tol * std::abs(thetaC));
        EXPECT_NEAR(caso->GetReac(A->Indice[GZ]), momentoA, tol * momentoA);
        EXPECT_NEAR(caso->GetReac(A->Indice[DX]) + caso->GetReac(D->Indice[DX]), -H, 1e-6);
        EXPECT_NEAR(caso->BuscaEsfuerzo(resorte)->GetValor(CompFlectorZ, 0), momentoMuelle,
                    1e-4 + tol * std::abs(momentoMuelle));
        // At the hinge the column carries no moment.
        if (k == 0.0) {
            EXPECT_NEAR(caso->BuscaEsfuerzo(AB)->GetValor(CompFlectorZ, 10), 0.0, 1e-4);
        }
    }
}
