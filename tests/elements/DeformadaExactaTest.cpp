// Deflected shapes of plane beams through the static analysis of a model,
// point by point against the textbook elastic curves: uniform, trapezoidal,
// point and moment loads, thermal gradients, self weight, the fixed-pinned
// beam, and the beam on elastic foundation (Hetényi's long beam, a fixed far
// end).
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Globales.h"
#include "platform/core/Mensajes.h"
#include "tests/model/ModeloDePrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The test model's steel and profile: E 2.1e6, Iz 40.
constexpr double EI = 2.1e6 * 40;
constexpr double L = 300;

template <class T>
T* Anade(Estructura& E, std::unique_ptr<T> elemento)
{
    T* e = elemento.get();
    E.ListaElementos.push_back(std::move(elemento));
    return e;
}

// Every point of the beam's shape against the curve w and its slope, to
// 1e-8 of the curve's size (the analysis holds supports by penalties).
void ExpectCurva(const Deformada* def, const std::function<double(double)>& w,
                 const std::function<double(double)>& pendiente, double escala)
{
    ASSERT_NE(def, nullptr);
    for (int i = 0; i < def->NumPuntos; ++i) {
        const double x = i * def->Dx;
        EXPECT_NEAR(def->Valor[CompCortanteY - 1][i], w(x), 1e-8 * escala) << "point " << i;
        EXPECT_NEAR(def->Valor[CompFlectorZ - 1][i], pendiente(x), 1e-8 * escala / L) << "point " << i;
    }
}

class DeformadaExacta : public testing::Test {
protected:
    Estructura E;
    Constructor k{E};
    Nudo* A = k.N(1, 0, 0);
    Nudo* B = k.N(2, L, 0);
    Hipotesis* caso = k.H(1);
    MessageRecorder mensajes;

    void TearDown() override { NumPuntosCalcuDefor = NumPuntosCalcuEsfu = 11; }
    // A beam simply supported at A and B, or a cantilever fixed at A.
    void Apoya(bool voladizo)
    {
        if (voladizo) {
            k.L(A, Fijo, Fijo, Fijo);
        } else {
            k.L(A, Fijo, Fijo);
            k.L(B, Libre, Fijo);
        }
    }
    void Calcula()
    {
        ASSERT_TRUE(E.CalculaEstatico());
        EXPECT_TRUE(mensajes.Mensajes.empty());
    }
};

}   // namespace

// A simply supported beam under a uniform load q down, given as a load or as
// the self weight (Area × specific weight along −Y): w = −q·x·(L³ − 2Lx² + x³)/24EI,
// 5qL⁴/384EI at mid-span and 0 at both supports, with any number of points.
TEST_F(DeformadaExacta, SimplySupportedBeamUnderAUniformLoad)
{
    Viga2* viga = Anade(E, std::make_unique<Viga2>(1, A, B, k.Perfil, k.Acero));
    Apoya(false);
    for (bool pesoPropio : {false, true}) {
        const double q = pesoPropio ? 10 * 0.0078 : 0.4;
        caso->ListaCargas.clear();
        caso->AnadirPesoPropio = pesoPropio ? -2 : 0;
        if (!pesoPropio)
            k.C(caso, viga, UNI, YG, -q);
        for (int puntos : {2, 3, 11}) {
            SCOPED_TRACE(testing::Message() << "self weight " << pesoPropio << ", points " << puntos);
            NumPuntosCalcuDefor = NumPuntosCalcuEsfu = puntos;
            Calcula();
            const double flecha = 5 * q * L * L * L * L / (384 * EI);
            ExpectCurva(
                caso->BuscaDeformada(viga),
                [&](double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); },
                [&](double x) { return -q * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI); },
                flecha);
            const Deformada* def = caso->BuscaDeformada(viga);
            EXPECT_NEAR(def->GetValor(CompCortanteY, puntos - 1), 0.0, 1e-8 * flecha);
            if (puntos % 2 == 1) {
                EXPECT_NEAR(def->GetValor(CompCortanteY, puntos / 2), -flecha, 1e-8 * flecha);
            }
        }
    }
}

// A cantilever under a force P down at a, at the tip and inside the span
// (between points too): w = −P·x²·(3a − x)/6EI up to a, −P·a²·(3x − a)/6EI
// beyond, PL³/3EI at the tip for a = L. A moment M at a:
// w = M·x²/2EI up to a, M·a·(2x − a)/2EI beyond.
TEST_F(DeformadaExacta, CantileverUnderAPointForceOrAPointMoment)
{
    Viga2* viga = Anade(E, std::make_unique<Viga2>(1, A, B, k.Perfil, k.Acero));
    Apoya(true);
    const double P = 3, M = 200;
    for (double a : {L, L / 2, 0.35 * L}) {
        SCOPED_TRACE(a);
        caso->ListaCargas.clear();
        k.C(caso, viga, PUN, YG, -P, a);
        Calcula();
        ExpectCurva(
            caso->BuscaDeformada(viga),
            [&](double x) { return x <= a ? -P * x * x * (3 * a - x) / (6 * EI) : -P * a * a * (3 * x - a) / (6 * EI); },
            [&](double x) { return x <= a ? -P * x * (2 * a - x) / (2 * EI) : -P * a * a / (2 * EI); },
            P * L * L * L / (3 * EI));
        caso->ListaCargas.clear();
        k.C(caso, viga, MOM, 0, M, a);
        Calcula();
        ExpectCurva(
            caso->BuscaDeformada(viga),
            [&](double x) { return x <= a ? M * x * x / (2 * EI) : M * a * (2 * x - a) / (2 * EI); },
            [&](double x) { return M * std::min(x, a) / EI; }, M * L * L / (2 * EI));
    }
    EXPECT_NEAR(caso->GetDesp(B->Indice[DY]), M * 0.35 * L * (2 * L - 0.35 * L) / (2 * EI), 1e-10);
}

// A simply supported beam under a load rising from 0 at A to q down at B:
// w = −q·x·(7L⁴ − 10L²x² + 3x⁴)/(360·EI·L), 5qL⁴/768EI at mid-span.
TEST_F(DeformadaExacta, SimplySupportedBeamUnderATriangularLoad)
{
    Viga2* viga = Anade(E, std::make_unique<Viga2>(1, A, B, k.Perfil, k.Acero));
    Apoya(false);
    const double q = 0.6;
    k.C(caso, viga, TRA, YL, 0.0, -q);
    Calcula();
    const double L4 = L * L * L * L;
    ExpectCurva(
        caso->BuscaDeformada(viga),
        [&](double x) { return -q * x * (7 * L4 - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * EI * L); },
        [&](double x) { return -q * (7 * L4 - 30 * L * L * x * x + 15 * x * x * x * x) / (360 * EI * L); },
        5 * q * L4 / (768 * EI));
    EXPECT_NEAR(caso->BuscaDeformada(viga)->GetValor(CompCortanteY, 5), -5 * q * L4 / (768 * EI),
                1e-8 * q * L4 / EI);
}

// A temperature gradient Tgy across the depth gives the free curvature
// κ = −α·Tgy: no force in a simply supported beam, which bows to
// w = α·Tgy·x·(L − x)/2; a cantilever curls to w = −α·Tgy·x²/2.
TEST_F(DeformadaExacta, ThermalGradientBendsToItsFreeCurvature)
{
    k.Acero->Alfa = 1.2e-5;
    const double kappa = 1.2e-5 * 0.5;
    for (bool voladizo : {false, true}) {
        SCOPED_TRACE(voladizo);
        Estructura E2;
        Constructor k2(E2);
        k2.Acero->Alfa = 1.2e-5;
        Nudo* a = k2.N(1, 0, 0);
        Nudo* b = k2.N(2, L, 0);
        Viga2* viga = Anade(E2, std::make_unique<Viga2>(1, a, b, k2.Perfil, k2.Acero));
        if (voladizo) {
            k2.L(a, Fijo, Fijo, Fijo);
        } else {
            k2.L(a, Fijo, Fijo);
            k2.L(b, Libre, Fijo);
        }
        Hipotesis* h = k2.H(1);
        k2.C(h, viga, TER, 0, 0.0, 0.5);
        ASSERT_TRUE(E2.CalculaEstatico());
        ExpectCurva(
            h->BuscaDeformada(viga),
            [&](double x) { return voladizo ? -kappa * x * x / 2 : kappa * x * (L - x) / 2; },
            [&](double x) { return voladizo ? -kappa * x : kappa * (L / 2 - x); }, kappa * L * L / 2);
    }
}

// A beam fixed at A and pinned at B under a uniform load q down, built as a
// fixed-pinned beam: w = −q·x²·(L − x)·(3L − 2x)/48EI.
TEST_F(DeformadaExacta, FixedPinnedBeamUnderAUniformLoad)
{
    Viga2EA* viga = Anade(E, std::make_unique<Viga2EA>(1, A, B, k.Perfil, k.Acero));
    k.L(A, Fijo, Fijo, Fijo);
    k.L(B, Libre, Fijo);
    const double q = 0.4;
    k.C(caso, viga, UNI, YG, -q);
    Calcula();
    ExpectCurva(
        caso->BuscaDeformada(viga),
        [&](double x) { return -q * x * x * (L - x) * (3 * L - 2 * x) / (48 * EI); },
        [&](double x) { return -q * x * (6 * L * L - 15 * L * x + 8 * x * x) / (48 * EI); },
        q * L * L * L * L / (185 * EI));
}

// A long beam on an elastic foundation under a force P down at its middle
// (Hetényi): w = −P·λ/(2k)·e^(−λx)·(cos λx + sin λx), x from the load. Each
// half is 16/λ long, one element (λL = 16) or four (λL = 4 each): the far
// ends change the curve by less than 1e-6 of its peak.
TEST_F(DeformadaExacta, LongBeamOnElasticFoundationUnderAPointForce)
{
    const double lambda = 0.01, balasto = 4 * EI * std::pow(lambda, 4), P = 50;
    const double pico = P * lambda / (2 * balasto);
    for (int tramos : {1, 4}) {
        SCOPED_TRACE(tramos);
        Estructura E2;
        Constructor k2(E2);
        const double Lt = 16 / lambda / tramos;
        std::vector<Nudo*> nudos;
        for (int i = 0; i <= 2 * tramos; ++i)
            nudos.push_back(k2.N(i + 1, (i - tramos) * Lt, 0));
        std::vector<Viga2Elas*> vigas;
        for (int i = 0; i < 2 * tramos; ++i) {
            vigas.push_back(Anade(E2, std::make_unique<Viga2Elas>(i + 1, nudos[i], nudos[i + 1], k2.Perfil, k2.Acero)));
            vigas.back()->Rigidez = balasto;
        }
        k2.L(nudos[tramos], Fijo, Libre);
        Hipotesis* h = k2.H(1);
        k2.F(h, nudos[tramos], 0, -P);
        ASSERT_TRUE(E2.CalculaEstatico());
        for (Viga2Elas* v : vigas) {
            const Deformada* def = h->BuscaDeformada(v);
            for (int i = 0; i < def->NumPuntos; ++i) {
                const double x = v->N1->X + i * def->Dx;
                const double t = lambda * std::fabs(x);
                const double signo = x < 0 ? -1.0 : 1.0;
                EXPECT_NEAR(def->Valor[CompCortanteY - 1][i],
                            -pico * std::exp(-t) * (std::cos(t) + std::sin(t)), 1e-6 * pico)
                    << "x " << x;
                EXPECT_NEAR(def->Valor[CompFlectorZ - 1][i],
                            signo * 2 * lambda * pico * std::exp(-t) * std::sin(t), 1e-6 * lambda * pico)
                    << "x " << x;
            }
        }
    }
}

// A beam on elastic foundation at λL ≈ 4.6, fixed at B, pushed down at its
// free end A by a force and loaded along its length: the shape starts at A's
// displacements and ends at B's, 0 with no rotation (to the penalties that
// hold B).
TEST_F(DeformadaExacta, FoundationBeamMeetsItsFixedFarEnd)
{
    const double lambda = 4.6 / L;
    Viga2Elas* viga = Anade(E, std::make_unique<Viga2Elas>(1, A, B, k.Perfil, k.Acero));
    viga->Rigidez = 4 * EI * std::pow(lambda, 4);
    k.L(A, Fijo, Libre);
    k.L(B, Fijo, Fijo, Fijo);
    k.F(caso, A, 0, -50);
    for (bool carga : {false, true}) {
        SCOPED_TRACE(carga);
        if (carga)
            k.C(caso, viga, UNI, YL, -0.4);
        Calcula();
        const Deformada* def = caso->BuscaDeformada(viga);
        const double pico = def->GetMaximoAbsoluto(CompCortanteY);
        ASSERT_GT(pico, 0.0);
        EXPECT_NEAR(def->Valor[CompCortanteY - 1][0], caso->GetDesp(A->Indice[DY]), 1e-12 * pico);
        EXPECT_NEAR(def->Valor[CompFlectorZ - 1][0], caso->GetDesp(A->Indice[GZ]), 1e-12 * pico / L);
        EXPECT_NEAR(def->Valor[CompCortanteY - 1][10], caso->GetDesp(B->Indice[DY]), 1e-12 * pico);
        EXPECT_NEAR(def->Valor[CompFlectorZ - 1][10], caso->GetDesp(B->Indice[GZ]), 1e-12 * pico / L);
        EXPECT_NEAR(def->Valor[CompCortanteY - 1][10], 0.0, 1e-8 * pico);
        EXPECT_NEAR(def->Valor[CompFlectorZ - 1][10], 0.0, 1e-8 * pico / L);
    }
}
