// The space beam against values worked by hand and textbook matrices: local
// axes by angle and by auxiliary point (vertical bars included), the two
// bending planes, torsion and shear deformation in the stiffness, the
// geometric stiffness, fixed-end forces and span effects, the cantilever's
// deflected shape, and the load straining.
#include "elements/Viga3.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// E 1000, G 400, A 3, Ix 5, Iy 7, Iz 2: EA 3000, GJ 2000, EIy 7000, EIz 2000.
// The beam a-b lies along X with L 4; a-c is a column along Y, L 4.
class Viga3Test : public testing::Test {
protected:
    Material mat;
    PerfilEstruc perfil;
    Nudo a{1, 0, 0, 0};
    Nudo b{2, 4, 0, 0};
    Nudo c{3, 0, 4, 0};
    Viga3 viga{12, &a, &b, &perfil, &mat};
    Viga3 pilar{13, &a, &c, &perfil, &mat};

    void SetUp() override
    {
        mat.Nombre = "S355";
        mat.E = 1000;
        mat.G = 400;
        mat.Alfa = 1e-5;
        mat.LimiteElastico = 355;
        perfil.Nombre = "P";
        perfil.Area = 3;
        perfil.Ix = 5;
        perfil.Iy = 7;
        perfil.Iz = 2;
        perfil.AcortY = 1.5;
        perfil.AcortZ = 1.5;
        // Six equations a node: a 0..5, b 6..11, c 12..17.
        int e = 0;
        for (Nudo* n : {&a, &b, &c})
            for (int d = 0; d < 6; ++d) {
                n->NumGDL[d] = 1;
                n->Indice[d] = e++;
            }
    }
    void TearDown() override { NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 11; }

    static Carga Crea(Elemento& e, int tipo, int dir, std::initializer_list<double> p)
    {
        Carga carga;
        carga.Elemento = &e;
        carga.Tipo = tipo;
        carga.Dir = dir;
        int i = 0;
        for (double v : p)
            carga.Param[i++] = v;
        return carga;
    }
    // Entries listed as {index, value}; the rest 0.
    static void ExpectVec(const Vec<double>& v, std::initializer_list<std::pair<int, double>> esperado,
                          double tol = 1e-12)
    {
        ASSERT_EQ(v.Terminos, 12);
        double e[12] = {};
        for (const auto& [i, valor] : esperado)
            e[i] = valor;
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(v[i], e[i], tol) << "entry " << i;
    }
    // Local displacements of the beam along X (its axes are the global ones).
    static Vec<double> Desplazamientos(std::initializer_list<std::pair<int, double>> d)
    {
        Vec<double> D(18, 0.0);
        for (const auto& [i, valor] : d)
            D[i] = valor;
        return D;
    }
};

// Textbook beam blocks, rows and columns (v1, θ1, v2, θ2): the elastic
// stiffness with shear parameter φ, EI/((1+φ)L³)·[12, 6L, −12, 6L; 6L,
// (4+φ)L², −6L, (2−φ)L²; ...], and the geometric one N/(30L)·[36, 3L, −36,
// 3L; 3L, 4L², −3L, −L²; ...].
void BloqueFlexion(double EI, double fi, double L, double K[4][4])
{
    const double k = EI / ((1 + fi) * L * L * L);
    const double m[4][4] = {{12, 6 * L, -12, 6 * L},
                            {6 * L, (4 + fi) * L * L, -6 * L, (2 - fi) * L * L},
                            {-12, -6 * L, 12, -6 * L},
                            {6 * L, (2 - fi) * L * L, -6 * L, (4 + fi) * L * L}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            K[i][j] = k * m[i][j];
}

void BloqueGeometrico(double N, double L, double K[4][4])
{
    const double k = N / (30 * L);
    const double m[4][4] = {{36, 3 * L, -36, 3 * L},
                            {3 * L, 4 * L * L, -3 * L, -L * L},
                            {-36, -3 * L, 36, -3 * L},
                            {3 * L, -L * L, -3 * L, 4 * L * L}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            K[i][j] = k * m[i][j];
}

// The 12 × 12 matrix of a space beam from its parts: axial k on (0, 6),
// torsion kt on (3, 9), the plane xy block on (1, 5, 7, 11) and the plane xz
// block on (2, 4, 8, 10) with the rotations' sign turned (dw/dx = −θy).
Mat<double> Ensambla(double ka, double kt, const double xy[4][4], const double xz[4][4])
{
    Mat<double> K(12, 12, 0.0);
    K[0][0] = K[6][6] = ka;
    K[0][6] = K[6][0] = -ka;
    K[3][3] = K[9][9] = kt;
    K[3][9] = K[9][3] = -kt;
    const int iy[4] = {1, 5, 7, 11}, iz[4] = {2, 4, 8, 10};
    const double signo[4] = {1, -1, 1, -1};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            K[iy[i]][iy[j]] = xy[i][j];
            K[iz[i]][iz[j]] = signo[i] * signo[j] * xz[i][j];
        }
    return K;
}

void ExpectMat(const Mat<double>& K, const Mat<double>& esperado, double tol, const char* caso)
{
    ASSERT_EQ(K.Filas, esperado.Filas);
    ASSERT_EQ(K.Columnas, esperado.Columnas);
    for (int i = 0; i < K.Filas; ++i)
        for (int j = 0; j < K.Columnas; ++j)
            EXPECT_NEAR(K[i][j], esperado[i][j], tol) << caso << " (" << i << "," << j << ")";
}

}   // namespace

TEST_F(Viga3Test, TypeDegreesOfFreedomComponentsAndTexts)
{
    Viga3 vacia;
    EXPECT_EQ(vacia.GetTipo(), "VI3EE");
    EXPECT_EQ(vacia.BetaXY, 0.5);
    EXPECT_EQ(viga.BetaXZ, 0.5);
    const Vec<int> gdl = viga.GetGDLNudo(&b);
    const Vec<int> comp = viga.GetComponentes();
    ASSERT_EQ(gdl.Terminos, 6);
    ASSERT_EQ(comp.Terminos, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gdl[i], i);
        EXPECT_EQ(comp[i], i + 1);
    }
    EXPECT_EQ(viga.GetDescripcion(), "12  Viga 3D   Nudos: 1,2");

    const std::string cabecera = "Elemento: 12  VI3EE Nudos: 1, 2\r\n Perfil: " + perfil.GetTexto(false) +
                                 "\r\n Material: S355  -  E:1.00e+03  G:4.00e+02 Lim elas: 355\r\n";
    viga.AnguloFi = 30;
    std::ostringstream angulo;
    viga.Escribe(angulo);
    EXPECT_EQ(angulo.str(), cabecera + "  Fi:30\r\n");
    viga.ModoSistemaLocal = 1;
    viga.Xaux = 1;
    viga.Yaux = 2.5;
    viga.Zaux = -3;
    std::ostringstream punto;
    viga.Escribe(punto);
    EXPECT_EQ(punto.str(), cabecera + "  Paux:1 , 2.5 , -3\r\n");
}

TEST_F(Viga3Test, LocalAxesByAngleAndByAuxiliaryPoint)
{
    // Rows: local x, y, z in global components.
    const struct {
        const char* caso;
        double n1[3], n2[3];
        int modo;
        double fi, aux[3];
        double R[3][3];
    } casos[] = {
        {"X, angle 0", {0, 0, 0}, {4, 0, 0}, 0, 0, {}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"X, angle 90", {0, 0, 0}, {4, 0, 0}, 0, 90, {}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
        // A mode other than 0 and 1 turns the axes by the angle too.
        {"X, mode 2, angle 90", {0, 0, 0}, {4, 0, 0}, 2, 90, {5, 5, 5}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
        {"up Y, mode -1, angle 90", {0, 0, 0}, {0, 3, 0}, -1, 90, {1, 5, 0}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {"Z, angle 0", {0, 0, 0}, {0, 0, 3}, 0, 0, {}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
        {"up Y, angle 0", {0, 0, 0}, {0, 3, 0}, 0, 0, {}, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
        {"down Y, angle 0", {0, 3, 0}, {0, 0, 0}, 0, 0, {}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {"up Y, angle 90", {0, 0, 0}, {0, 3, 0}, 0, 90, {}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {"up Y, point (1, 5, 0)", {0, 0, 0}, {0, 3, 0}, 1, 0, {1, 5, 0},
         {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {"up Y, point along Y", {0, 0, 0}, {0, 3, 0}, 1, 0, {0, 5, 0},
         {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
        {"up Y with rounding", {1e-13, 0, 0}, {-1e-13, 3, 1e-13}, 0, 0, {},
         {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
        {"X, point (0, 0, 1)", {0, 0, 0}, {4, 0, 0}, 1, 0, {0, 0, 1},
         {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
        {"X from (0, 0, 5), point (0, 0, 1)", {0, 0, 5}, {4, 0, 5}, 1, 0, {0, 0, 1},
         {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
        {"X, point along X", {0, 0, 0}, {4, 0, 0}, 1, 0, {7, 0, 0},
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const auto& caso : casos) {
        Nudo n1(1, caso.n1[0], caso.n1[1], caso.n1[2]);
        Nudo n2(2, caso.n2[0], caso.n2[1], caso.n2[2]);
        Viga3 v(1, &n1, &n2, &perfil, &mat);
        v.ModoSistemaLocal = caso.modo;
        v.AnguloFi = caso.fi;
        v.Xaux = caso.aux[0];
        v.Yaux = caso.aux[1];
        v.Zaux = caso.aux[2];
        const Mat<double> B = v.CalculaGiroNudo(1, &n1);
        const Mat<double> Bt = v.CalculaGiroNudo(0, &n2);
        ASSERT_EQ(B.Filas, 6);
        ASSERT_EQ(B.Columnas, 6);
        // 90° through 3.1415926535 leaves cos φ at 4.5e-11.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                const double e = (i / 3 == j / 3) ? caso.R[i % 3][j % 3] : 0.0;
                EXPECT_NEAR(B[i][j], e, 1e-10) << caso.caso << " (" << i << "," << j << ")";
                EXPECT_NEAR(Bt[j][i], e, 1e-10) << caso.caso;
            }
        // Kinds 4 to 6: the global axes in local components, columns of R.
        for (int k = 0; k < 3; ++k) {
            double x, y, z;
            v.GetEjeLocal(4 + k, &x, &y, &z);
            EXPECT_NEAR(x, caso.R[0][k], 1e-10) << caso.caso;
            EXPECT_NEAR(y, caso.R[1][k], 1e-10) << caso.caso;
            EXPECT_NEAR(z, caso.R[2][k], 1e-10) << caso.caso;
        }
    }
}

TEST_F(Viga3Test, AuxiliaryPointOfAnInclinedBeamSetsLocalY)
{
    // Beam along (2, 3, 6)/7, point (1, 0, 0): local y along the part of the
    // point normal to the beam, (1, 0, 0) − (2/7)·(2, 3, 6)/7 = (45, −6, −12)/49,
    // of length √(1 − 4/49) = √45/7.
    Nudo n2(2, 2, 3, 6);
    Viga3 v(1, &a, &n2, &perfil, &mat);
    v.ModoSistemaLocal = 1;
    v.Xaux = 1;
    const Mat<double> R = v.CalculaGiroNudo(1, &a);
    const double n = std::sqrt(45.0) / 7;
    const double y[3] = {45 / 49.0 / n, -6 / 49.0 / n, -12 / 49.0 / n};
    const double x[3] = {2 / 7.0, 3 / 7.0, 6 / 7.0};
    const double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(R[0][j], x[j], 1e-12);
        EXPECT_NEAR(R[1][j], y[j], 1e-12);
        EXPECT_NEAR(R[2][j], z[j], 1e-12);
    }
}

TEST_F(Viga3Test, StiffnessHasTwoBendingPlanesAndTorsion)
{
    double xy[4][4], xz[4][4];
    BloqueFlexion(2000, 0, 4, xy);   // 375, 750, 2000, 1000
    BloqueFlexion(7000, 0, 4, xz);   // 1312.5, 2625, 7000, 3500
    ExpectMat(viga.CalculaRigidez(0), Ensambla(750, 500, xy, xz), 1e-10, "local");
    ExpectMat(viga.CalculaRigidez(1), Ensambla(750, 500, xy, xz), 1e-10, "beam along X");

    // The column along Y (local x = Y, y = −X, z = Z): DY axial, DX bends in
    // the plane xy (Iz), DZ in the plane xz (Iy); GY twists.
    const Mat<double> K = pilar.CalculaRigidez(1);
    EXPECT_NEAR(K[DY][DY], 750, 1e-10);
    EXPECT_NEAR(K[DX][DX], 375, 1e-10);
    EXPECT_NEAR(K[DZ][DZ], 1312.5, 1e-10);
    EXPECT_NEAR(K[GY][GY], 500, 1e-10);
    EXPECT_NEAR(K[GZ][GZ], 2000, 1e-10);
    EXPECT_NEAR(K[GX][GX], 7000, 1e-10);
    EXPECT_NEAR(K[DX][GZ], -750, 1e-10);    // v = −DX, θz = GZ
    EXPECT_NEAR(K[DZ][GX], 2625, 1e-10);    // w = DZ, θy = −GX
    EXPECT_NEAR(K[DX][6 + DX], -375, 1e-10);
    EXPECT_NEAR(K[GX][6 + GX], 3500, 1e-10);
    EXPECT_NEAR(K[DX][DZ], 0.0, 1e-10);
    EXPECT_NEAR(K[DY][DX], 0.0, 1e-10);
}

TEST_F(Viga3Test, ShearDeformationInEachPlaneWithItsArea)
{
    // φz = 12·EIy/(G·Az·L²) = 84000/9600 = 8.75; plane xy without shear area.
    MessageRecorder mensajes;
    perfil.AcortY = 0;
    viga.SetEnergiaCortante(1);
    double xy[4][4], xz[4][4];
    BloqueFlexion(2000, 0, 4, xy);
    BloqueFlexion(7000, 8.75, 4, xz);
    ExpectMat(viga.CalculaRigidez(0), Ensambla(750, 500, xy, xz), 1e-10, "Ay 0");
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto, "Error en el elemento 12\nArea a cortante nula. Se ignora.");

    // Both areas: φy = 12·2000/(400·1.5·16) = 2.5.
    mensajes.Limpia();
    perfil.AcortY = 1.5;
    BloqueFlexion(2000, 2.5, 4, xy);
    ExpectMat(viga.CalculaRigidez(0), Ensambla(750, 500, xy, xz), 1e-10, "both");
    EXPECT_TRUE(mensajes.Mensajes.empty());

    // G = 0: no shear deformation in either plane, a message for each, no
    // torsional stiffness, every entry finite.
    mat.G = 0;
    BloqueFlexion(2000, 0, 4, xy);
    BloqueFlexion(7000, 0, 4, xz);
    ExpectMat(viga.CalculaRigidez(0), Ensambla(750, 0, xy, xz), 1e-10, "G 0");
    EXPECT_EQ(mensajes.Mensajes.size(), 2u);
    // Its shape stays finite and meets both ends, the twist linear between them.
    const Vec<double> D = Desplazamientos({{9, 0.01}, {7, 0.002}});
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosExtremos(D, &esf);
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < def.NumPuntos; ++i)
            EXPECT_TRUE(std::isfinite(def.Valor[c][i])) << c << "," << i;
    EXPECT_NEAR(def.Valor[CompTorsor - 1][5], 0.005, 1e-15);
    EXPECT_NEAR(def.Valor[CompTorsor - 1][10], 0.01, 1e-15);
    EXPECT_NEAR(def.Valor[CompCortanteY - 1][10], 0.002, 1e-12);
}

TEST_F(Viga3Test, GeometricStiffnessIsTheTextbookOneInBothPlanes)
{
    double xy[4][4];
    BloqueGeometrico(-60, 4, xy);
    ExpectMat(viga.CalculaRigidezGeometrica(0, -60), Ensambla(0, 0, xy, xy), 1e-12, "local");
    // The column: the same matrix seen from its axes, no entry along Y.
    const Mat<double> KG = pilar.CalculaRigidezGeometrica(1, -60);
    for (int j = 0; j < 12; ++j) {
        EXPECT_NEAR(KG[DY][j], 0.0, 1e-12);
        EXPECT_NEAR(KG[GY][j], 0.0, 1e-12);
    }
    EXPECT_NEAR(KG[DX][DX], -60 * 36 / 120.0, 1e-12);
    EXPECT_NEAR(KG[DZ][DZ], -60 * 36 / 120.0, 1e-12);
}

TEST_F(Viga3Test, PointForceAtMidSpan)
{
    NumPuntosCalcuEsfu = 5;   // x = 0, 1, 2, 3, 4
    Carga py = Crea(viga, PUN, YL, {10, 2});
    ExpectVec(viga.CalculaVectorCarga(&py, 0), {{1, -5}, {7, -5}, {5, -5}, {11, 5}});
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&py, &esf);
    const double Vy[5] = {5, 5, -5, -5, -5}, Mz[5] = {5, 0, -5, 0, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(esf.Valor[CompCortanteY - 1][i], Vy[i], 1e-12) << i;
        EXPECT_NEAR(esf.Valor[CompFlectorZ - 1][i], Mz[i], 1e-12) << i;
        EXPECT_EQ(esf.Valor[CompFlectorY - 1][i], 0.0);
    }
    // Along local z, 3 m from N1 (a 3, b 1): textbook end moments P·a·b²/L²
    // and P·a²·b/L², reactions P·b²·(L + 2a)/L³ and P·a²·(L + 2b)/L³.
    Carga pz = Crea(viga, PUN, ZL, {16, 3});
    ExpectVec(viga.CalculaVectorCarga(&pz, 0), {{2, -2.5}, {8, -13.5}, {4, 3}, {10, -9}});
    Esfuerzo ez(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&pz, &ez);
    const double Vz[5] = {2.5, 2.5, 2.5, -13.5, -13.5}, My[5] = {3, 0.5, -2, -4.5, 9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ez.Valor[CompCortanteZ - 1][i], Vz[i], 1e-12) << i;
        EXPECT_NEAR(ez.Valor[CompFlectorY - 1][i], My[i], 1e-12) << i;
    }
    // Along the axis: N = P·b/L before, −P·a/L after.
    Carga px = Crea(viga, PUN, XL, {8, 1});
    ExpectVec(viga.CalculaVectorCarga(&px, 0), {{0, -6}, {6, -2}});
    Esfuerzo ex(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&px, &ex);
    EXPECT_NEAR(ex.Valor[0][0], 6, 1e-12);
    EXPECT_NEAR(ex.Valor[0][1], -2, 1e-12);
}

TEST_F(Viga3Test, DistributedLoads)
{
    NumPuntosCalcuEsfu = 5;
    // Uniform q = 6 along local z: ∓qL/2, end moments ±qL²/12 = ±8; span My
    // 8 at the ends, −4 at mid-span.
    Carga qz = Crea(viga, UNI, ZL, {6});
    ExpectVec(viga.CalculaVectorCarga(&qz, 0), {{2, -12}, {8, -12}, {4, 8}, {10, -8}});
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&qz, &esf);
    EXPECT_NEAR(esf.Valor[CompFlectorY - 1][0], 8, 1e-12);
    EXPECT_NEAR(esf.Valor[CompFlectorY - 1][2], -4, 1e-12);
    EXPECT_NEAR(esf.Valor[CompFlectorY - 1][4], 8, 1e-12);
    EXPECT_NEAR(esf.Valor[CompCortanteZ - 1][1], 6, 1e-12);
    EXPECT_EQ(esf.Valor[CompFlectorZ - 1][2], 0.0);

    // Trapezoidal 0 to 6 along local y: reactions (7q1 + 3q2)L/20 = 3.6 and
    // (3q1 + 7q2)L/20 = 8.4, end moments (3q1 + 2q2)L²/60 = 3.2 and
    // (2q1 + 3q2)L²/60 = 4.8.
    Carga t = Crea(viga, TRA, YL, {0, 6});
    ExpectVec(viga.CalculaVectorCarga(&t, 0), {{1, -3.6}, {7, -8.4}, {5, -3.2}, {11, 4.8}});
    Esfuerzo et(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&t, &et);
    EXPECT_NEAR(et.Valor[CompFlectorZ - 1][0], 3.2, 1e-12);
    EXPECT_NEAR(et.Valor[CompFlectorZ - 1][4], 4.8, 1e-12);
    EXPECT_NEAR(et.Valor[CompCortanteY - 1][4], -8.4, 1e-12);

    // Gravity (global −Y) on the beam turned 90°: whatever its axes, the held
    // ends take qL/2 downwards and the moments ∓qL²/12 about Z.
    viga.AnguloFi = 90;
    Carga g = Crea(viga, UNI, YG, {-6});
    ExpectVec(viga.CalculaVectorCarga(&g, 1), {{1, 12}, {7, 12}, {5, 8}, {11, -8}}, 1e-8);
    // A point moment does nothing, silently.
    MessageRecorder mensajes;
    Carga m = Crea(viga, MOM, SIN_DIRECCION, {10, 2});
    ExpectVec(viga.CalculaVectorCarga(&m, 1), {});
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST_F(Viga3Test, ThermalLoad)
{
    NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 3;
    // E·α = 0.01: EAαTm = 0.03·Tm, EIzαTgy = 0.02·Tgy, EIyαTgz = 0.07·Tgz.
    Carga t = Crea(viga, TER, SIN_DIRECCION, {100, 50, 20});
    ExpectVec(viga.CalculaVectorCarga(&t, 0), {{0, 3}, {6, -3}, {5, -1}, {11, 1}, {4, 1.4}, {10, -1.4}});
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&t, &esf);
    // Held at both ends the beam stays straight; as a cantilever (N2 where the
    // free straining takes it: α·Tm·L along x, −α·Tgy·L²/2 and −α·Tgz·L²/2
    // across, rotations −α·Tgy·L and α·Tgz·L) it follows the free straining,
    // curvatures −α·Tgy and −α·Tgz.
    Deformada sujeta(&viga, 0.0);
    viga.CalculaDeformadaCarga(&t, &sujeta);
    viga.CalculaDeformadaEsfuerzos(Vec<double>(18, 0.0), &esf, &sujeta);
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(sujeta.Valor[c][i], 0.0, 1e-15) << c << "," << i;
    const Vec<double> libre =
        Desplazamientos({{6, 4e-3}, {7, -4e-3}, {8, -1.6e-3}, {10, 8e-4}, {11, -2e-3}});
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaCarga(&t, &def);
    viga.CalculaDeformadaEsfuerzos(libre, &esf, &def);
    for (int i = 0; i < 3; ++i) {
        const double x = 2.0 * i;
        EXPECT_NEAR(esf.Valor[CompAxil - 1][i], -3, 1e-12);
        EXPECT_NEAR(esf.Valor[CompFlectorZ - 1][i], 1, 1e-12);
        EXPECT_NEAR(esf.Valor[CompFlectorY - 1][i], 1.4, 1e-12);
        EXPECT_EQ(esf.Valor[CompCortanteY - 1][i], 0.0);
        // Free straining: elongation α·Tm, curvatures −α·Tgy and −α·Tgz.
        EXPECT_NEAR(def.Valor[CompAxil - 1][i], 1e-3 * x, 1e-15);
        EXPECT_NEAR(def.Valor[CompCortanteY - 1][i], -5e-4 * x * x / 2, 1e-15);
        EXPECT_NEAR(def.Valor[CompCortanteZ - 1][i], -2e-4 * x * x / 2, 1e-15);
        EXPECT_NEAR(def.Valor[CompFlectorZ - 1][i], -5e-4 * x, 1e-15);
        EXPECT_NEAR(def.Valor[CompFlectorY - 1][i], 2e-4 * x, 1e-15);
    }
}

TEST_F(Viga3Test, ShapeErrorTwistsAndBends)
{
    NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 3;
    // A twist error of 0.01 at N2: f3 = GJ/L·0.01 = 5, f9 = −5, Mx = −5.
    // A lack of fit δ = 0.004 in local y at N2: f = −K·e, Vy = −12EIz·δ/L³ =
    // −1.5, Mz from −6EIz·δ/L² = −3 at N1 to 3 at N2.
    Carga e = Crea(viga, ERR, SIN_DIRECCION, {0, 0, 0, 0, 0, 0, 0, 0.004, 0, 0.01, 0, 0});
    ExpectVec(viga.CalculaVectorCarga(&e, 0), {{3, 5}, {9, -5}, {1, 1.5}, {7, -1.5}, {5, 3}, {11, 3}});
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosCarga(&e, &esf);
    const double Mz[3] = {-3, 0, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(esf.Valor[CompTorsor - 1][i], -5, 1e-12);
        EXPECT_NEAR(esf.Valor[CompCortanteY - 1][i], -1.5, 1e-12);
        EXPECT_NEAR(esf.Valor[CompFlectorZ - 1][i], Mz[i], 1e-12);
    }
    // Held at both ends the beam is forced straight and untwisted. Where N2
    // is let go by the error it fits without force and takes the error's own
    // shape, the cubic 3ξ² − 2ξ³ of δ and a twist linear to 0.01.
    Deformada sujeta(&viga, 0.0);
    viga.CalculaDeformadaCarga(&e, &sujeta);
    viga.CalculaDeformadaEsfuerzos(Vec<double>(18, 0.0), &esf, &sujeta);
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(sujeta.Valor[c][i], 0.0, 1e-15) << c << "," << i;
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaCarga(&e, &def);
    viga.CalculaDeformadaEsfuerzos(Desplazamientos({{7, 0.004}, {9, 0.01}}), &esf, &def);
    const double Dy[3] = {0, 0.002, 0.004}, Gz[3] = {0, 0.0015, 0}, Gx[3] = {0, 0.005, 0.01};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(def.Valor[CompCortanteY - 1][i], Dy[i], 1e-15);
        EXPECT_NEAR(def.Valor[CompFlectorZ - 1][i], Gz[i], 1e-15);
        EXPECT_NEAR(def.Valor[CompTorsor - 1][i], Gx[i], 1e-15);
    }
}

TEST_F(Viga3Test, PrestressStrainingAndItsFailure)
{
    NumPuntosCalcuDefor = 3;
    // Axial prestress pair: held at N1 only, the beam shortens by F·L/EA =
    // 12·4/3000 = 0.016 under minus the pair, with no force left in it; held
    // at both ends it does not move.
    Carga p = Crea(viga, PRET, SIN_DIRECCION, {-12, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0});
    ExpectVec(viga.CalculaVectorCarga(&p, 0), {{0, -12}, {6, 12}});
    Esfuerzo esf(&viga, 0.0);
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaCarga(&p, &def);
    viga.CalculaDeformadaEsfuerzos(Desplazamientos({{6, -0.016}}), &esf, &def);
    EXPECT_NEAR(def.Valor[CompAxil - 1][1], -0.008, 1e-9);
    EXPECT_NEAR(def.Valor[CompAxil - 1][2], -0.016, 1e-9);
    Deformada sujeta(&viga, 0.0);
    viga.CalculaDeformadaCarga(&p, &sujeta);
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(sujeta.Valor[c][i], 0.0, 1e-9) << c << "," << i;

    // No torsion constant: the penalised matrix cannot be factorised. The
    // load adds nothing to the shape and the element is named.
    MessageRecorder mensajes;
    perfil.Ix = 0;
    Deformada vacia(&viga, 0.0);
    viga.CalculaDeformadaCarga(&p, &vacia);
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(vacia.Valor[c][i], 0.0);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error en el elemento 12\nImposible calcular la deformación de la pretensión");
}

TEST_F(Viga3Test, CantileverShapeFromItsInternalForces)
{
    // Clamped at N1; tip loads Py = 3, Pz = 7, torque T = 5 and an axial
    // elongation 0.004 at N2. Tip values (textbook): v = PL³/3EIz = 0.032,
    // θz = PL²/2EIz = 0.012, w = PzL³/3EIy = 0.0213333, θy = −PzL²/2EIy =
    // −0.008, θx = TL/GJ = 0.01. At mid-span: v = 5PL³/48EIz = 0.01,
    // w = 5PzL³/48EIy = 0.0066667, θz = 0.009, θy = −0.006, θx = 0.005.
    NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 5;
    const double w2 = 64.0 / 3000;
    const Vec<double> D = Desplazamientos(
        {{6, 0.004}, {7, 0.032}, {8, w2}, {9, 0.01}, {10, -0.008}, {11, 0.012}});
    Esfuerzo esf(&viga, 0.0);
    viga.CalculaEsfuerzosExtremos(D, &esf);
    // The forces of the cantilever: N = 3, Vy = 3, Vz = 7, Mx = 5,
    // Mz = P·(L − x), My = Pz·(L − x).
    EXPECT_NEAR(esf.Valor[CompAxil - 1][2], 3, 1e-10);
    EXPECT_NEAR(esf.Valor[CompCortanteY - 1][2], 3, 1e-10);
    EXPECT_NEAR(esf.Valor[CompCortanteZ - 1][2], 7, 1e-10);
    EXPECT_NEAR(esf.Valor[CompTorsor - 1][2], 5, 1e-10);
    EXPECT_NEAR(esf.Valor[CompFlectorZ - 1][0], 12, 1e-10);
    EXPECT_NEAR(esf.Valor[CompFlectorY - 1][0], 28, 1e-10);
    EXPECT_NEAR(esf.Valor[CompFlectorY - 1][4], 0, 1e-10);

    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaEsfuerzos(D, &esf, &def);
    const struct {
        int c;
        double mitad, punta;
    } casos[] = {{CompAxil, 0.002, 0.004},   {CompCortanteY, 0.01, 0.032}, {CompCortanteZ, 5 * w2 / 16, w2},
                 {CompTorsor, 0.005, 0.01}, {CompFlectorY, -0.006, -0.008}, {CompFlectorZ, 0.009, 0.012}};
    for (const auto& caso : casos) {
        EXPECT_NEAR(def.Valor[caso.c - 1][0], 0.0, 1e-12) << caso.c;
        EXPECT_NEAR(def.Valor[caso.c - 1][2], caso.mitad, 1e-12) << caso.c;
        EXPECT_NEAR(def.Valor[caso.c - 1][4], caso.punta, 1e-12) << caso.c;
    }
}

TEST_F(Viga3Test, ClampedBeamUnderUniformLoadsSagsByQL4Over384EI)
{
    // Both ends held, q = 6 along local y and along local z: the curve
    // q·x²·(L − x)²/24EI in each plane, mid-span qL⁴/384EIz = 0.002 and
    // qL⁴/384EIy = 5.714e-4, both towards the load, and back to 0 at N2;
    // exact with any number of points.
    Carga qy = Crea(viga, UNI, YL, {6});
    Carga qz = Crea(viga, UNI, ZL, {6});
    for (int puntos : {3, 11}) {
        NumPuntosCalcuEsfu = NumPuntosCalcuDefor = puntos;
        Esfuerzo esf(&viga, 0.0);
        viga.CalculaEsfuerzosCarga(&qy, &esf);
        viga.CalculaEsfuerzosCarga(&qz, &esf);
        Deformada def(&viga, 0.0);
        viga.CalculaDeformadaCarga(&qy, &def);
        viga.CalculaDeformadaCarga(&qz, &def);
        viga.CalculaDeformadaEsfuerzos(Vec<double>(18, 0.0), &esf, &def);
        for (int i = 0; i < puntos; ++i) {
            const double x = i * def.Dx;
            const double curva = 6 * x * x * (4 - x) * (4 - x) / 24;
            const double pendiente = 6 * x * (4 - x) * (4 - 2 * x) / 12;
            EXPECT_NEAR(def.Valor[CompCortanteY - 1][i], curva / 2000, 1e-15) << puntos << "," << i;
            EXPECT_NEAR(def.Valor[CompCortanteZ - 1][i], curva / 7000, 1e-15) << puntos << "," << i;
            EXPECT_NEAR(def.Valor[CompFlectorZ - 1][i], pendiente / 2000, 1e-15) << puntos << "," << i;
            EXPECT_NEAR(def.Valor[CompFlectorY - 1][i], -pendiente / 7000, 1e-15) << puntos << "," << i;
        }
        EXPECT_NEAR(def.Valor[CompCortanteY - 1][puntos / 2], 6 * 256 / (384 * 2000.0), 1e-15);
    }
}

TEST_F(Viga3Test, BucklingShapeIsTheCubicOfTheEndValues)
{
    NumPuntosCalcuDefor = 3;
    // v2 = 1: mid-span 1/2 and slope 3/(2L); w2 = 1: the same in z with
    // θy = −slope; θy1 = 0.8: w = −0.8·L/8 at mid-span.
    const Vec<double> D = Desplazamientos({{7, 1}, {8, 1}, {4, 0.8}, {9, 0.3}});
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaExtremos(D, &def);
    EXPECT_NEAR(def.Valor[CompCortanteY - 1][1], 0.5, 1e-12);
    EXPECT_NEAR(def.Valor[CompFlectorZ - 1][1], 0.375, 1e-12);
    EXPECT_NEAR(def.Valor[CompCortanteZ - 1][1], 0.5 - 0.4, 1e-12);
    EXPECT_NEAR(def.Valor[CompFlectorY - 1][1], -0.375 + 0.8 * -0.25, 1e-12);
    EXPECT_NEAR(def.Valor[CompCortanteZ - 1][2], 1, 1e-12);
    EXPECT_NEAR(def.Valor[CompFlectorY - 1][0], 0.8, 1e-12);
    EXPECT_EQ(def.Valor[CompTorsor - 1][1], 0.0);
}

TEST_F(Viga3Test, CantileverUnderPointLoadsFollowsTheElasticCurveInBothPlanes)
{
    // Clamped at N1, Py = 3 and Pz = 7 at a = 2 from N1 (mid-span), N2 where
    // the loads take it: w = P·x²·(3a − x)/6EI up to a, P·a²·(3x − a)/6EI
    // beyond; slopes P·x·(2a − x)/2EI and P·a²/2EI; θy = −w' in the xz plane.
    const double a = 2;
    auto curva = [a](double P, double EI, double x) {
        return x <= a ? P * x * x * (3 * a - x) / (6 * EI) : P * a * a * (3 * x - a) / (6 * EI);
    };
    auto pendiente = [a](double P, double EI, double x) {
        return x <= a ? P * x * (2 * a - x) / (2 * EI) : P * a * a / (2 * EI);
    };
    Carga py = Crea(viga, PUN, YL, {3, a});
    Carga pz = Crea(viga, PUN, ZL, {7, a});
    const Vec<double> D = Desplazamientos({{7, curva(3, 2000, 4)},
                                           {11, pendiente(3, 2000, 4)},
                                           {8, curva(7, 7000, 4)},
                                           {10, -pendiente(7, 7000, 4)}});
    Esfuerzo esf(&viga, 0.0);
    Deformada def(&viga, 0.0);
    viga.CalculaDeformadaCarga(&py, &def);
    viga.CalculaDeformadaCarga(&pz, &def);
    viga.CalculaDeformadaEsfuerzos(D, &esf, &def);
    for (int i = 0; i < def.NumPuntos; ++i) {
        const double x = i * def.Dx;
        EXPECT_NEAR(def.Valor[CompCortanteY - 1][i], curva(3, 2000, x), 1e-15) << i;
        EXPECT_NEAR(def.Valor[CompFlectorZ - 1][i], pendiente(3, 2000, x), 1e-15) << i;
        EXPECT_NEAR(def.Valor[CompCortanteZ - 1][i], curva(7, 7000, x), 1e-15) << i;
        EXPECT_NEAR(def.Valor[CompFlectorY - 1][i], -pendiente(7, 7000, x), 1e-15) << i;
        EXPECT_NEAR(def.Valor[CompAxil - 1][i], 0.0, 1e-15) << i;
    }
    EXPECT_NEAR(def.Valor[CompCortanteY - 1][10], 0.01, 1e-15);   // 5PL³/48EI
}
