// The beam on elastic foundation against values worked independently of the
// element: the exact solution of E·I·v'''' + k·v = q obtained through the
// matrix exponential of the system (v, v', v'', v''') in 30-digit arithmetic
// (λ·L = 1 and 3), the ordinary beam plus the consistent foundation term
// k·∫Ni·Nj as λ·L goes to 0, and a beam that settles uniformly by q/k.
#include "elements/Viga2Elas.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// E 1000, A 3, Iz 2: EA 3000, EI 2000; L 4. λ·L = a gives λ = a/4 and
// k = 4·EI·λ⁴ = 8000·(a/4)⁴: 31.25 for a = 1, 2531.25 for a = 3.
constexpr double EI = 2000.0;
constexpr double EA = 3000.0;
constexpr double L = 4.0;

double BalastoPara(double a)
{
    const double lambda = a / L;
    return 4 * EI * lambda * lambda * lambda * lambda;
}

class Viga2ElasTest : public testing::Test {
protected:
    Material mat;
    PerfilEstruc perfil;
    Nudo a{1, 0, 0};
    Nudo b{2, 4, 0};                                    // horizontal, L 4
    Nudo c{3, 4 * std::sqrt(3.0) / 2, 2};               // from a: 30° above X, L 4
    Viga2Elas viga{7, &a, &b, &perfil, &mat};
    Viga2Elas inclinada{8, &a, &c, &perfil, &mat};

    void SetUp() override
    {
        mat.Nombre = "Acero";
        mat.E = 1000;
        mat.G = 400;
        mat.Alfa = 1e-5;
        perfil.Area = 3;
        perfil.Iz = 2;
        perfil.Iy = 50;
        // Equations: a 0..2, b 3..5, c 6..8 (DX, DY, GZ).
        int e = 0;
        for (Nudo* n : {&a, &b, &c})
            for (int d : {DX, DY, GZ}) {
                n->NumGDL[d] = 1;
                n->Indice[d] = e++;
            }
    }
    void TearDown() override
    {
        NumPuntosCalcuEsfu = 11;
        NumPuntosCalcuDefor = 11;
    }

    static Carga Crea(Elemento& e, int tipo, int dir, double q)
    {
        Carga carga;
        carga.Elemento = &e;
        carga.Tipo = tipo;
        carga.Dir = dir;
        carga.Param[0] = q;
        return carga;
    }
    // Global displacements of the horizontal beam (its local ones).
    static Vec<double> Desplazamientos(std::initializer_list<double> d)
    {
        Vec<double> D(9, 0.0);
        int i = 0;
        for (double v : d)
            D[i++] = v;
        return D;
    }
};

// Bending entries (v1,v1) (v1,θ1) (v1,v2) (v1,θ2) (θ1,θ1) (θ1,θ2) of the
// local matrix, rows and columns 1, 2, 4, 5.
struct Flexion {
    double vv, vt, vv2, vt2, tt, tt2;
};

void ExpectFlexion(const Mat<double>& K, const Flexion& e, double tolRel, const char* caso)
{
    const double escala = 4 * EI / L;
    const double esperado[6][6] = {
        {EA / L, 0, 0, -EA / L, 0, 0},
        {0, e.vv, e.vt, 0, e.vv2, e.vt2},
        {0, e.vt, e.tt, 0, -e.vt2, e.tt2},
        {-EA / L, 0, 0, EA / L, 0, 0},
        {0, e.vv2, -e.vt2, 0, e.vv, -e.vt},
        {0, e.vt2, e.tt2, 0, -e.vt, e.tt},
    };
    ASSERT_EQ(K.Filas, 6);
    ASSERT_EQ(K.Columnas, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(K[i][j], esperado[i][j], tolRel * escala) << caso << " (" << i << "," << j << ")";
}

}   // namespace

TEST_F(Viga2ElasTest, TypeDegreesOfFreedomComponentsAndTexts)
{
    Viga2Elas vacia;
    EXPECT_EQ(vacia.GetTipo(), "VI2ELAS");
    EXPECT_EQ(vacia.BetaXY, 0.5);
    EXPECT_EQ(vacia.BetaXZ, 0.5);
    EXPECT_EQ(viga.BetaXY, 0.5);
    const Vec<int> gdl = viga.GetGDLNudo(&b);
    ASSERT_EQ(gdl.Terminos, 3);
    EXPECT_EQ(gdl[0], DX);
    EXPECT_EQ(gdl[1], DY);
    EXPECT_EQ(gdl[2], GZ);
    const Vec<int> comp = viga.GetComponentes();
    ASSERT_EQ(comp.Terminos, 3);
    EXPECT_EQ(comp[0], 1);
    EXPECT_EQ(comp[1], 2);
    EXPECT_EQ(comp[2], 6);

    EXPECT_EQ(viga.GetDescripcion(), "7  Viga fund. elast.   Nudos: 1,2");
    viga.Rigidez = 2531.25;
    std::ostringstream os;
    viga.Escribe(os);
    const std::string texto = os.str();
    EXPECT_EQ(texto.rfind("Elemento: 7  VI2ELAS Nudos: 1, 2 Perfil: ", 0), 0u) << texto;
    EXPECT_NE(texto.find("  -  Material: Acero  -  E:1.00e+03  G:4.00e+02 Lim elas: 0"), std::string::npos)
        << texto;
    const std::string final = " Coef. balasto:2531.25\r\n";
    ASSERT_GE(texto.size(), final.size());
    EXPECT_EQ(texto.substr(texto.size() - final.size()), final);
}

TEST_F(Viga2ElasTest, StiffnessIsTheExactSolutionAtModerateLambdaL)
{
    const struct {
        double a;
        Flexion K;
    } casos[] = {
        {1.0,
         {421.24751075943702, 776.03842415318258, -359.09199909138619, 734.6670237339872,
          2018.9185346895361, 985.83890829091005}},
        {3.0,
         {3387.7470881184475, 2250.8931505659828, 285.80370591497253, 63.403274874853461,
          3019.6849807099438, 339.00557585574103}},
    };
    for (const auto& caso : casos) {
        viga.Rigidez = BalastoPara(caso.a);
        ExpectFlexion(viga.CalculaRigidez(0), caso.K, 1e-13, caso.a == 1.0 ? "a 1" : "a 3");
        // The horizontal beam's global axes are its local ones.
        ExpectFlexion(viga.CalculaRigidez(1), caso.K, 1e-13, "global");
    }
}

TEST_F(Viga2ElasTest, StiffnessTendsToTheOrdinaryBeamAsLambdaLGoesToZero)
{
    // Ordinary beam plus the consistent foundation term k·L/420·(156, 22L,
    // 54, −13L, 4L², −3L²): exact to a part in 1e11 up to λ·L = 0.1.
    const Flexion viga0 = {12 * EI / (L * L * L), 6 * EI / (L * L), -12 * EI / (L * L * L),
                           6 * EI / (L * L), 4 * EI / L, 2 * EI / L};
    for (double a : {0.0, 1e-8, 1e-5, 9e-4, 1.1e-3, 0.01, 0.1}) {
        const double k = BalastoPara(a);
        viga.Rigidez = k;
        const double m = k * L / 420;
        const Flexion esperado = {viga0.vv + 156 * m,         viga0.vt + 22 * L * m,
                                  viga0.vv2 + 54 * m,         viga0.vt2 - 13 * L * m,
                                  viga0.tt + 4 * L * L * m,   viga0.tt2 - 3 * L * L * m};
        std::ostringstream caso;
        caso << "a " << a;
        ExpectFlexion(viga.CalculaRigidez(0), esperado, 1e-10, caso.str().c_str());
    }
}

TEST_F(Viga2ElasTest, StiffnessOfAnInclinedBeamTurnsWithItsAxis)
{
    inclinada.Rigidez = BalastoPara(3.0);
    const Mat<double> Kl = inclinada.CalculaRigidez(0);
    const Mat<double> Kg = inclinada.CalculaRigidez(1);
    // A displacement along the beam axis at N2 meets only the axial stiffness;
    // one across it, only the transverse (foundation) one.
    const double c = std::sqrt(3.0) / 2, s = 0.5;
    const double axial[3] = {c, s, 0}, transversal[3] = {-s, c, 0};
    for (int i = 0; i < 3; ++i) {
        double fa = 0, ft = 0;
        for (int j = 0; j < 3; ++j) {
            fa += Kg[3 + i][3 + j] * axial[j];
            ft += Kg[3 + i][3 + j] * transversal[j];
        }
        EXPECT_NEAR(fa, Kl[3][3] * axial[i], 1e-9);
        EXPECT_NEAR(ft, Kl[4][4] * transversal[i] + (i == 2 ? Kl[5][4] : 0.0), 1e-9);
    }
}

TEST_F(Viga2ElasTest, FixedEndForcesOfAUniformLoad)
{
    const struct {
        double a, fv, ft;   // f1 = f4 and f2 = −f5 for q = 10 in local Y
    } casos[] = {
        {1.0, -19.889763733776267, -13.238848134142522},
        {3.0, -14.512793260378943, -8.6419353113723629},
        {0.0, -10 * L / 2, -10 * L * L / 12},     // no foundation: the ordinary beam
        {1e-6, -10 * L / 2, -10 * L * L / 12},
    };
    for (const auto& caso : casos) {
        viga.Rigidez = BalastoPara(caso.a);
        Carga q = Crea(viga, UNI, YL, 10);
        const Vec<double> f = viga.CalculaVectorCarga(&q, 0);
        ASSERT_EQ(f.Terminos, 6);
        const double esperado[6] = {0, caso.fv, caso.ft, 0, caso.fv, -caso.ft};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(f[i], esperado[i], 1e-12) << "a " << caso.a << " entry " << i;
    }
    // Along the axis: half the load at each end, whatever the foundation.
    viga.Rigidez = BalastoPara(3.0);
    Carga axial = Crea(viga, UNI, XL, 10);
    const Vec<double> f = viga.CalculaVectorCarga(&axial, 1);
    const double esperado[6] = {-20, 0, 0, -20, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(f[i], esperado[i], 1e-12) << i;
}

TEST_F(Viga2ElasTest, GlobalLoadOnAnInclinedBeamSplitsIntoAxialAndTransverseParts)
{
    inclinada.Rigidez = BalastoPara(3.0);
    Carga q = Crea(inclinada, UNI, YG, 10);   // qx = 5, qy = 8.66
    Carga qy = Crea(inclinada, UNI, YL, 10 * std::sqrt(3.0) / 2);
    const Vec<double> f = inclinada.CalculaVectorCarga(&q, 0);
    const Vec<double> ft = inclinada.CalculaVectorCarga(&qy, 0);
    EXPECT_NEAR(f[0], -5 * L / 2, 1e-12);
    EXPECT_NEAR(f[3], -5 * L / 2, 1e-12);
    for (int i : {1, 2, 4, 5})
        EXPECT_NEAR(f[i], ft[i], 1e-12) << i;

    NumPuntosCalcuEsfu = 5;
    Esfuerzo esf(&inclinada, 0.0);
    inclinada.CalculaEsfuerzosCarga(&q, &esf);
    for (int i = 0; i < 5; ++i)   // qx·(L/2 − x): from 10 down to −10
        EXPECT_NEAR(esf.Valor[0][i], 5 * (L / 2 - i * 1.0), 1e-12) << i;

    // In global axes the end forces are turned by the beam's angle.
    const Vec<double> g = inclinada.CalculaVectorCarga(&q, 1);
    const double c = std::sqrt(3.0) / 2, s = 0.5;
    EXPECT_NEAR(g[0], c * f[0] - s * ft[1], 1e-12);
    EXPECT_NEAR(g[1], s * f[0] + c * ft[1], 1e-12);
    EXPECT_NEAR(g[2], ft[2], 1e-12);
}

TEST_F(Viga2ElasTest, InternalForcesAlongTheBeamMatchTheExactSolution)
{
    // Points every 0.4: x = 0, 1.2, 2 and 4 are points 0, 3, 5 and 10.
    // End displacements (v1, θ1, v2, θ2) = (0.001, 0.002, −0.0005, 0.001) and
    // u2 = 0.001 (N = 0.75); a held beam under q = 10 in local Y.
    const int puntos[4] = {0, 3, 5, 10};
    const struct {
        double a;
        double Mext[4], Vext[4], Mq[4], Vq[4];
    } casos[] = {
        {1.0,
         {-6.1670479136901585, -2.7351105335733203, -0.48553816891824563, 5.1132825870819347},
         {-2.8875373823454825, -2.82890410211636, -2.7986222705711876, -2.8150882260922617},
         {13.238848134142522, -3.4409442281184754, -6.6095845160408265, 13.238848134142522},
         {19.889763733776267, 7.9257255545915009, 0.0, -19.889763733776267}},
        {3.0,
         {-8.6609703252790383, -1.8107864820401978, 0.1940325899161898, 4.8865459825792708},
         {-7.8100348111677804, -3.5148358395670078, -1.7918924939406404, -3.785769538459941},
         {8.6419353113723629, -2.1888537541636394, -3.8427205164741469, 8.6419353113723629},
         {14.512793260378943, 4.3306573515335993, 0.0, -14.512793260378943}},
    };
    const Vec<double> D = Desplazamientos({0, 0.001, 0.002, 0.001, -0.0005, 0.001});
    for (const auto& caso : casos) {
        viga.Rigidez = BalastoPara(caso.a);
        Esfuerzo extremos(&viga, 0.0), carga(&viga, 0.0);
        viga.CalculaEsfuerzosExtremos(D, &extremos);
        Carga q = Crea(viga, UNI, YL, 10);
        viga.CalculaEsfuerzosCarga(&q, &carga);
        for (int k = 0; k < 4; ++k) {
            const int i = puntos[k];
            EXPECT_NEAR(extremos.Valor[0][i], 0.75, 1e-12);
            EXPECT_NEAR(extremos.Valor[5][i], caso.Mext[k], 1e-10) << "a " << caso.a << " point " << i;
            EXPECT_NEAR(extremos.Valor[1][i], caso.Vext[k], 1e-10) << "a " << caso.a << " point " << i;
            EXPECT_NEAR(carga.Valor[0][i], 0.0, 1e-12);
            EXPECT_NEAR(carga.Valor[5][i], caso.Mq[k], 1e-10) << "a " << caso.a << " point " << i;
            EXPECT_NEAR(carga.Valor[1][i], caso.Vq[k], 1e-10) << "a " << caso.a << " point " << i;
        }
        // The diagram starts at minus the end forces at N1 and ends at those at N2.
        const Vec<double> f = viga.CalculaFuerzasLocales(D);
        EXPECT_NEAR(extremos.Valor[1][0], -f[1], 1e-10);
        EXPECT_NEAR(extremos.Valor[5][0], -f[2], 1e-10);
        EXPECT_NEAR(extremos.Valor[1][10], f[4], 1e-10);
        EXPECT_NEAR(extremos.Valor[5][10], f[5], 1e-10);
    }
}

TEST_F(Viga2ElasTest, LongBeamsKeepTheirDigits)
{
    // λ·L = 12, 40 and 800 (k = 6.48e5, 8e7, 1.28e13), the exact solution
    // worked with 60 to 800 digits. As λ·L grows the ends part company: the
    // semi-infinite beam's 4·EI·λ³, 2·EI·λ², 2·EI·λ, fixed-end forces q/λ and
    // q/(2λ²), nothing across. The same end displacements and load as above;
    // points every 0.4 (and every 0.004 for λ·L = 800). Tolerances are a few
    // units of the last digit of the largest value of each kind.
    const struct {
        double a;
        int puntos;
        Flexion K;
        double fv, ft;
        int i[3];
        double Mext[3], Vext[3], Mq[3], Vq[3];
        double tolK, tolM, tolV;
    } casos[] = {
        {12, 11,
         {216000.00001093071, 36000.000003130274, -0.81561598544760173, -0.47474178501706977,
          12000.000002248228, -0.20355926087583811},
         -3.333320746835575, -0.55556288186597672,
         {1, 5, 9},
         {3.5579528794107168, -0.083868099436033274, -1.7793729924720415},
         {-51.642968099658996, -0.95336587053198116, -25.819154941344344},
         {-0.095315349875160039, 0.0034140398382625561, -0.095315349875160039},
         {0.36381700621074758, 0.0, -0.36381700621074758},
         1e-9, 1e-12, 1e-12},
        {40, 11,
         {8000000.0, 400000.0, -5.3138482201583251e-12, 5.0648074655939297e-12, 40000.0,
          4.7991150545860134e-13},
         -1.0, -0.05,
         {1, 5, 9},
         {0.20198376473689941, 1.7447532533493703e-7, -0.10099188236850806},
         {116.44178156195339, -1.3360846116207455e-5, 58.220890780977029},
         {9.4471034624528367e-5, -1.0406005906664588e-10, 9.4471034624528367e-5},
         {-0.011971900521662561, 0.0, 0.011971900521662561},
         1e-9, 1e-12, 1e-12},
        {800, 1001,
         {64000000000.0, 160000000.0, 0.0, 0.0, 800000.0, 0.0},
         -0.05, -0.000125,
         {0, 1, 1000},
         {-161600.0, 983.65762920595021, 80800.0},
         {-64320000.0, -20238553.655720815, -32160000.0},
         {0.000125, -1.1597956528227486e-6, 0.000125},
         {0.05, 0.015652525200224001, -0.05},
         1e-3, 1e-9, 1e-6},
    };
    const Vec<double> D = Desplazamientos({0, 0.001, 0.002, 0, -0.0005, 0.001});
    for (const auto& caso : casos) {
        NumPuntosCalcuEsfu = caso.puntos;
        viga.Rigidez = BalastoPara(caso.a);
        const Mat<double> K = viga.CalculaRigidez(0);
        const double e[6] = {caso.K.vv, caso.K.vt, caso.K.vv2, caso.K.vt2, caso.K.tt, caso.K.tt2};
        const double k[6] = {K[1][1], K[1][2], K[1][4], K[1][5], K[2][2], K[2][5]};
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(k[j], e[j], caso.tolK) << "a " << caso.a << " entry " << j;
        Carga q = Crea(viga, UNI, YL, 10);
        const Vec<double> f = viga.CalculaVectorCarga(&q, 0);
        EXPECT_NEAR(f[1], caso.fv, 1e-14 + 1e-13 * std::fabs(caso.fv)) << caso.a;
        EXPECT_NEAR(f[2], caso.ft, 1e-14 + 1e-13 * std::fabs(caso.ft)) << caso.a;

        Esfuerzo extremos(&viga, 0.0), carga(&viga, 0.0);
        viga.CalculaEsfuerzosExtremos(D, &extremos);
        viga.CalculaEsfuerzosCarga(&q, &carga);
        for (int n = 0; n < 3; ++n) {
            const int i = caso.i[n];
            EXPECT_NEAR(extremos.Valor[5][i], caso.Mext[n], caso.tolM) << "a " << caso.a << " point " << i;
            EXPECT_NEAR(extremos.Valor[1][i], caso.Vext[n], caso.tolV) << "a " << caso.a << " point " << i;
            EXPECT_NEAR(carga.Valor[5][i], caso.Mq[n], caso.tolM) << "a " << caso.a << " point " << i;
            EXPECT_NEAR(carga.Valor[1][i], caso.Vq[n], caso.tolV) << "a " << caso.a << " point " << i;
        }
        EXPECT_TRUE(std::isfinite(K[1][1]) && std::isfinite(K[2][5]));
    }
}

TEST_F(Viga2ElasTest, WithoutFoundationTheInternalForcesAreTheOrdinaryBeams)
{
    // θ1 = 0.002 alone: M = EI·θ1·(6ξ − 4)/L from −4 to 2, V = −6·EI·θ1/L² = −1.5.
    // A held beam under q = 10: M = q·(L²/12 − L·x/2 + x²/2), V = q·(L/2 − x).
    NumPuntosCalcuEsfu = 3;
    const Vec<double> D = Desplazamientos({0, 0, 0.002});
    for (double k : {0.0, BalastoPara(1e-6)}) {
        viga.Rigidez = k;
        Esfuerzo extremos(&viga, 0.0), carga(&viga, 0.0);
        viga.CalculaEsfuerzosExtremos(D, &extremos);
        Carga q = Crea(viga, UNI, YL, 10);
        viga.CalculaEsfuerzosCarga(&q, &carga);
        const double M[3] = {-4, -1, 2}, Mq[3] = {40.0 / 3, -20.0 / 3, 40.0 / 3}, Vq[3] = {20, 0, -20};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(extremos.Valor[5][i], M[i], 1e-9) << "k " << k << " point " << i;
            EXPECT_NEAR(extremos.Valor[1][i], -1.5, 1e-9) << "k " << k << " point " << i;
            EXPECT_NEAR(carga.Valor[5][i], Mq[i], 1e-9) << "k " << k << " point " << i;
            EXPECT_NEAR(carga.Valor[1][i], Vq[i], 1e-9) << "k " << k << " point " << i;
        }
    }
}

TEST_F(Viga2ElasTest, ABeamFreeToSettleSinksByQOverKWithNoMoment)
{
    // Both ends displaced by q/k without rotation: the end forces balance the
    // fixed-end forces, and the internal forces and the rotation vanish.
    for (double a : {1.0, 3.0, 12.0}) {
        const double k = BalastoPara(a);
        viga.Rigidez = k;
        const double asiento = 10 / k;
        const Vec<double> D = Desplazamientos({0, asiento, 0, 0, asiento, 0});
        Carga q = Crea(viga, UNI, YL, 10);
        const Vec<double> fe = viga.CalculaFuerzasLocales(D);
        const Vec<double> f0 = viga.CalculaVectorCarga(&q, 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(fe[i] + f0[i], 0.0, 1e-11) << "a " << a << " entry " << i;

        Esfuerzo esf(&viga, 0.0);
        viga.CalculaEsfuerzosExtremos(D, &esf);
        viga.CalculaEsfuerzosCarga(&q, &esf);
        Deformada def(&viga, 0.0);
        viga.CalculaDeformadaCarga(&q, &def);
        viga.CalculaDeformadaEsfuerzos(D, &esf, &def);
        for (int i = 0; i < 11; ++i) {
            EXPECT_NEAR(esf.Valor[1][i], 0.0, 1e-11) << "a " << a << " point " << i;
            EXPECT_NEAR(esf.Valor[5][i], 0.0, 1e-11) << "a " << a << " point " << i;
            EXPECT_NEAR(def.Valor[1][i], asiento, 1e-12 * asiento) << "a " << a << " point " << i;
            EXPECT_NEAR(def.Valor[5][i], 0.0, 1e-12 * asiento) << "a " << a << " point " << i;
        }
    }
}

TEST_F(Viga2ElasTest, DeflectedShapeIsTheExactCurve)
{
    // Held beam under q = 10 at λ·L = 3: deflection 0.0014364388 at x = 1.2
    // and 0.0020084510 at mid-span (exact solution), with the points of the
    // default diagram; back to 0 at N2. The axial displacement is linear
    // between the ends.
    viga.Rigidez = BalastoPara(3.0);
    const Vec<double> D = Desplazamientos({0, 0, 0, 0.003, 0, 0});
    Carga q = Crea(viga, UNI, YL, 10);
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosExtremos(D, &esf);
    viga.CalculaEsfuerzosCarga(&q, &esf);
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaCarga(&q, &def);
    viga.CalculaDeformadaEsfuerzos(D, &esf, &def);
    EXPECT_NEAR(def.Valor[1][3], 0.0014364388002152126, 1e-15);
    EXPECT_NEAR(def.Valor[1][5], 0.0020084509628227673, 1e-15);
    EXPECT_NEAR(def.Valor[5][5], 0.0, 1e-15);   // symmetric: no rotation at mid-span
    EXPECT_NEAR(def.Valor[1][10], 0.0, 1e-15);
    EXPECT_NEAR(def.Valor[5][10], 0.0, 1e-15);
    EXPECT_NEAR(def.Valor[0][5], 0.0015, 1e-15);
    EXPECT_NEAR(def.Valor[0][10], 0.003, 1e-15);
}

TEST_F(Viga2ElasTest, LoadsOtherThanUniformAreRefusedWithAMessage)
{
    viga.Rigidez = BalastoPara(1.0);
    const struct {
        int tipo;
        const char* nombre;
    } casos[] = {{PUN, "Puntual"}, {TRA, "Trapecial"}, {TER, "Termica"},
                 {ERR, "Error"},   {PRET, "Precarga"},  {MOM, "Momento"}};
    for (const auto& caso : casos) {
        MessageRecorder mensajes;
        Carga carga = Crea(viga, caso.tipo, YL, 10);
        carga.Param[1] = 2;
        const Vec<double> f = viga.CalculaVectorCarga(&carga, 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f[i], 0.0) << caso.nombre;
        Esfuerzo esf(&viga, 0.0);
        viga.CalculaEsfuerzosCarga(&carga, &esf);
        for (int c : {0, 1, 5})
            for (int i = 0; i < esf.NumPuntos; ++i)
                EXPECT_EQ(esf.Valor[c][i], 0.0) << caso.nombre;
        const std::string texto =
            std::string("Carga ") + caso.nombre + " no admitida en elementos en fundacion elastica";
        ASSERT_EQ(mensajes.Mensajes.size(), 2u) << caso.nombre;
        EXPECT_EQ(mensajes.Mensajes[0].Texto, texto);
        EXPECT_EQ(mensajes.Mensajes[1].Texto, texto);
    }
    // A uniform load in Z has no part in the plane: nothing, silently.
    MessageRecorder mensajes;
    for (int dir : {SIN_DIRECCION, ZL, ZG}) {
        Carga z = Crea(viga, UNI, dir, 10);
        const Vec<double> f = viga.CalculaVectorCarga(&z, 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f[i], 0.0);
    }
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST_F(Viga2ElasTest, NoGeometricStiffnessNoBucklingShape)
{
    viga.Rigidez = BalastoPara(1.0);
    const Mat<double> KG = viga.CalculaRigidezGeometrica(1, -500.0);
    ASSERT_EQ(KG.Filas, 6);
    ASSERT_EQ(KG.Columnas, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(KG[i][j], 0.0);
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaExtremos(Desplazamientos({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}), &def);
    for (int c : {0, 1, 5})
        for (int i = 0; i < def.NumPuntos; ++i)
            EXPECT_EQ(def.Valor[c][i], 0.0);
}

TEST_F(Viga2ElasTest, ANegativeModulusIsRefused)
{
    EXPECT_TRUE(Viga2Elas::BalastoValido(0.0));
    EXPECT_TRUE(Viga2Elas::BalastoValido(2531.25));
    EXPECT_FALSE(Viga2Elas::BalastoValido(-1e-9));
    EXPECT_FALSE(Viga2Elas::BalastoValido(NAN));
    EXPECT_NO_THROW(Viga2Elas::CompruebaBalasto(10.0, 7));
    try {
        Viga2Elas::CompruebaBalasto(-10.0, 7);
        ADD_FAILURE() << "no exception";
    } catch (const ExcepObjetoMalDefinido& e) {
        EXPECT_EQ(e.Entidad, "Elemento");
        EXPECT_EQ(e.Id, "7");
        EXPECT_EQ(e.Motivo1, "Atributo");
        EXPECT_EQ(e.Motivo2, "Balasto");
        EXPECT_EQ(e.Motivo3, "incorrecto");
    }
    // Reaching the analysis all the same: reported, and taken as no foundation.
    MessageRecorder mensajes;
    viga.Rigidez = -50.0;
    const Mat<double> K = viga.CalculaRigidez(0);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 7\nCoeficiente de balasto negativo. Se toma 0.");
    ExpectFlexion(K, {375, 750, -375, 750, 2000, 1000}, 1e-14, "k < 0");
}

TEST_F(Viga2ElasTest, AlmostNoFoundationGivesTheOrdinaryCurves)
{
    // As λ·L goes to 0 the curves become the ordinary beam's, the foundation
    // changing them by about (λ·L)⁴/100: the held beam under q sags to
    // q·x²·(L − x)²/24EI, and N2 lifted by 1 gives the cubic 3ξ² − 2ξ³. On
    // either side of the switch to the ordinary beam (λ·L = 1e-3), and where
    // the closed forms would lose their digits.
    const double q = 10;
    for (double a : {5e-4, 2e-3, 0.05}) {
        viga.Rigidez = BalastoPara(a);
        Carga carga = Crea(viga, UNI, YL, q);
        Esfuerzo esf(&viga, 0.0);
        Deformada sag(&viga, 0.0), alza(&viga, 0.0);
        viga.CalculaDeformadaCarga(&carga, &sag);
        viga.CalculaDeformadaEsfuerzos(Desplazamientos({0, 0, 0, 0, 1, 0}), &esf, &alza);
        const double pico = q * L * L * L * L / (384 * EI);
        for (int i = 0; i < 11; ++i) {
            const double x = i * sag.Dx, xi = x / L;
            EXPECT_NEAR(sag.Valor[1][i], q * x * x * (L - x) * (L - x) / (24 * EI), 1e-6 * pico)
                << "a " << a << " point " << i;
            EXPECT_NEAR(alza.Valor[1][i], 3 * xi * xi - 2 * xi * xi * xi, 1e-6) << "a " << a << " point " << i;
            EXPECT_NEAR(alza.Valor[5][i], 6 * xi * (1 - xi) / L, 1e-6) << "a " << a << " point " << i;
        }
    }
}
