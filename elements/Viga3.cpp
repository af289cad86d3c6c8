// Space beam: local axes by angle or auxiliary point, stiffness with shear in
// two planes and torsion, loads, internal forces, deflected shape and texts.
#include "elements/Viga3.h"

#include "elements/Carga.h"
#include "elements/Elastica.h"
#include "elements/Esfuerzo.h"
#include "elements/VigaPlana.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <cmath>
#include <ostream>

namespace {

// A bar whose horizontal projection is below this fraction of its length is
// taken as vertical (as the space bar does): rounding in the coordinates of a
// column must not turn its axes about Y at random.
constexpr double ProyeccionVertical = 1e-9;

// Degrees to radians with the constant the model files have always used.
constexpr double GradosARadianes = 3.1415926535 / 180;

// Hermite cubics of an end vector at ξ = x/ℓ and their derivatives along x.
struct Cubicas {
    // H1 to H4 weight v1, θ1, v2 and θ2, and d1 to d4 are their derivatives along x. At ξ = 0.5,
    // H1 = H3 = 0.5, H2 = l/8 and H4 = −l/8. At ξ = 0 only H1 = 1 and d2 = 1 are non-zero, so each
    // end takes its own values.
    double H1, H2, H3, H4, d1, d2, d3, d4;
    Cubicas(double x, double l)
    {
        const double xi = x / l;
        H1 = 1 - 3 * xi * xi + 2 * xi * xi * xi;
        H2 = l * (xi - 2 * xi * xi + xi * xi * xi);
        H3 = 3 * xi * xi - 2 * xi * xi * xi;
        H4 = l * (xi * xi * xi - xi * xi);
        d1 = (6 * xi * xi - 6 * xi) / l;
        d2 = 1 - 4 * xi + 3 * xi * xi;
        d3 = (6 * xi - 6 * xi * xi) / l;
        d4 = 3 * xi * xi - 2 * xi;
    }
};

}   // namespace

Viga3::Viga3()
{
    Tipo = TipoVI3EE;
    BetaXY = BetaXZ = 0.5;
}

Viga3::Viga3(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : Elemento(id, n1, n2, perfil, material)
{
    Tipo = TipoVI3EE;
    BetaXY = BetaXZ = 0.5;
}

Vec<int> Viga3::GetComponentes() const
{
    Vec<int> c(6);
    for (int i = 0; i < 6; ++i)
        c[i] = i + 1;
    return c;
}

Vec<int> Viga3::GetGDLNudo(const Nudo*) const
{
    Vec<int> gdl(6);
    for (int i = 0; i < 6; ++i)
        gdl[i] = i;   // DX, DY, DZ, GX, GY, GZ
    return gdl;
}

Mat<double> Viga3::CalculaEjes() const
{
    const double L = GetLongitud();
    const double cx = (N2->X - N1->X) / L;
    const double cy = (N2->Y - N1->Y) / L;
    const double cz = (N2->Z - N1->Z) / L;
    // cx, cy and cz form the unit direction, so d is the horizontal projection over the length.
    // For a bar along X, d = 1, and with φ = 0 the rows below give y = (0, 1, 0) and z = (0, 0,
    // 1).
    const double d = std::sqrt(cx * cx + cz * cz);
    const bool punto = ModoSistemaLocal == 1;
    Mat<double> R(3, 3, 0.0);
    R[0][0] = cx;
    R[0][1] = cy;
    R[0][2] = cz;
    // Below the threshold the divisions by d would blow up, so a vertical bar takes the branch
    // after this one.
    if (d > ProyeccionVertical) {
        double fi = AnguloFi * GradosARadianes;
        if (punto) {
            // Angle of the auxiliary direction in the plane normal to the
            // bar, from y0 towards z0; 0 when it is parallel to the bar.
            const double B = d * Yaux - cy * (cx * Xaux + cz * Zaux) / d;
            // B and A are the auxiliary direction's components along y0 = (−cx·cy, d², −cy·cz)/d
            // and z0 = (−cz, 0, cx)/d. For a bar along X and the point (0, 1, 0), B = 1 and A = 0,
            // so φ = 0.
            const double A = (cx * Zaux - cz * Xaux) / d;
            fi = std::atan2(A, B);
        }
        const double c = std::cos(fi), s = std::sin(fi);
        // These rows are y = cos φ·y0 + sin φ·z0 and z = −sin φ·y0 + cos φ·z0, written out, so R
        // stays orthonormal for any φ.
        R[1][0] = (-cx * cy * c - cz * s) / d;
        R[1][1] = c * d;
        R[1][2] = (cx * s - cy * cz * c) / d;
        R[2][0] = (cx * cy * s - cz * c) / d;
        R[2][1] = -s * d;
        R[2][2] = (cy * cz * s + cx * c) / d;
        return R;
    }
    // Along global Y: y0 = (−cy, 0, 0), z0 = global Z.
    const double sy = cy > 0.0 ? 1.0 : -1.0;
    double c = std::cos(AnguloFi * GradosARadianes), s = std::sin(AnguloFi * GradosARadianes);
    if (punto) {
        // Local y along the horizontal part of the auxiliary direction; with
        // none (a direction along Y) the axes of angle 0.
        const double r = std::sqrt(Xaux * Xaux + Zaux * Zaux);
        // This gives y = (Xaux, 0, Zaux)/r. For a bar going up and the point (1, 0, 0), c = −1 and
        // s = 0, so y = (1, 0, 0) and z = (0, 0, −1).
        c = r > 0.0 ? -sy * Xaux / r : 1.0;
        s = r > 0.0 ? Zaux / r : 0.0;
    }
    R[1][0] = -sy * c;
    R[1][2] = s;
    R[2][0] = sy * s;
    R[2][2] = c;
    return R;
}

Mat<double> Viga3::CalculaGiroNudo(int modo, const Nudo*) const
{
    const Mat<double> R = CalculaEjes();
    // Both nodes take the same rotation, so the node is not read. R maps global components to
    // local ones; modo 0 asks for its transpose, which maps local to global.
    return CreaDiagonalDoble(modo == 0 ? R.Traspone() : R);
}

Mat<double> Viga3::CalculaRigidez(int global) const
{
    const double L = GetLongitud();
    const double E = Material->E;
    const double G = Material->G;
    const double A = Perfil->Area;
    const double Ix = Perfil->Ix, Iy = Perfil->Iy, Iz = Perfil->Iz;
    const double Ay = Perfil->AcortY, Az = Perfil->AcortZ;

    // Shear parameters of the two bending planes; a missing shear area (or
    // shear modulus) leaves that plane without shear deformation.
    double fiy = 0.0, fiz = 0.0;
    // Each plane lacking a positive shear area or G shows its own message, so a section missing
    // both reports the element twice.
    if (EnergiaCortante) {
        auto avisa = [this] {
            AfxMessageBoxObjeto(Formatea("Error en el elemento %d\nArea a cortante nula. Se ignora.", ID),
                                "Area a cortante nula. Se ignora.\nError en los elementos:", Formatea("%d", ID),
                                MB_OK);
        };
        if (Ay > 0.0 && G > 0.0)
            fiy = 12 * E * Iz / (G * Ay * L * L);
        else
            avisa();
        if (Az > 0.0 && G > 0.0)
            fiz = 12 * E * Iy / (G * Az * L * L);
        else
            avisa();
    }
    // Shear reduces the bending stiffness by 1 + φ. With φ = 0.2 the near-end rotation term is
    // 4.2·EI/(1.2·L) = 3.5·EI/L and the far-end term is 1.8·EI/(1.2·L) = 1.5·EI/L, against 4 and 2
    // without shear.
    const double a = E * Iz / (1 + fiy);   // plane xy
    const double b = E * Iy / (1 + fiz);   // plane xz
    const double L2 = L * L, L3 = L2 * L;

    Mat<double> K(12, 12, 0.0);
    K[0][0] = K[6][6] = E * A / L;
    K[0][6] = -E * A / L;
    K[1][1] = K[7][7] = 12 * a / L3;
    K[1][7] = -12 * a / L3;
    K[1][5] = K[1][11] = 6 * a / L2;
    K[5][7] = K[7][11] = -6 * a / L2;
    K[5][5] = K[11][11] = (4 + fiy) * a / L;
    K[5][11] = (2 - fiy) * a / L;
    // The couplings of the plane xz carry the opposite signs to those of xy because dw/dx = −θy: a
    // positive θy1 moves the span towards −z.
    K[2][2] = K[8][8] = 12 * b / L3;
    K[2][8] = -12 * b / L3;
    K[2][4] = K[2][10] = -6 * b / L2;
    K[4][8] = K[8][10] = 6 * b / L2;
    K[4][4] = K[10][10] = (4 + fiz) * b / L;
    K[4][10] = (2 - fiz) * b / L;
    K[3][3] = K[9][9] = G * Ix / L;
    K[3][9] = -G * Ix / L;
    // Only the diagonal and the entries above it are written; Simetriza is relied on for the lower
    // half.
    K.Simetriza();
    if (global != 1)
        return K;
    // This is the same T that CalculaVectorCarga applies to the fixed-end forces: on the left
    // here, and transposed on the right.
    const Mat<double> T = CalculaTransformacion(0);
    return T * K * T.Traspone();
}

Mat<double> Viga3::CalculaRigidezGeometrica(int global, double N) const
{
    const double L = GetLongitud();
    // This is the consistent geometric matrix of both bending planes, scaled by N/L. A positive N
    // adds to the bending stiffness, a zero N gives a zero matrix, and the axial and torsion rows
    // stay zero.
    const double P = N / L;
    Mat<double> KG(12, 12, 0.0);
    KG[1][1] = KG[7][7] = KG[2][2] = KG[8][8] = 6 * P / 5;
    KG[1][7] = KG[2][8] = -6 * P / 5;
    KG[1][5] = KG[1][11] = KG[4][8] = KG[8][10] = P * L / 10;
    KG[5][7] = KG[7][11] = KG[2][4] = KG[2][10] = -P * L / 10;
    KG[5][5] = KG[11][11] = KG[4][4] = KG[10][10] = 2 * P * L * L / 15;
    KG[5][11] = KG[4][10] = -P * L * L / 30;
    KG.Simetriza();
    if (global != 1)
        return KG;
    const Mat<double> T = CalculaTransformacion(0);
    return T * KG * T.Traspone();
}

bool Viga3::ComponentesLocales(int dir, double w, double p[3]) const
{
    p[0] = p[1] = p[2] = 0.0;
    // The directions are used as offsets from XL and from XG, so each group of three must be
    // consecutive in that order. Any other direction returns false with p all zero.
    switch (dir) {
    case XL:
    case YL:
    case ZL:
        p[dir - XL] = w;
        return true;
    case XG:
    case YG:
    case ZG: {
        const Mat<double> R = CalculaEjes();
        for (int i = 0; i < 3; ++i)
            p[i] = w * R[i][dir - XG];   // the global axis in local components
        return true;
    }
    default: return false;
    }
}

Vec<double> Viga3::FuerzasEmpotramiento(const Carga* carga) const
{
    const double L = GetLongitud();
    const double L2 = L * L, L3 = L2 * L;
    Vec<double> f(12, 0.0);
    switch (carga->Tipo) {
    case PUN: {
        double P[3];
        if (!ComponentesLocales(carga->Dir, carga->GetParam(0), P))
            break;
        // a is the load's distance from N1. With a = b = L/2 and P along y, f1 = f7 = −P/2, f5 =
        // −P·L/8 and f11 = P·L/8.
        const double a = carga->GetParam(1), b = L - a;
        f[0] = -P[0] * b / L;
        f[6] = -P[0] * a / L;
        f[1] = -P[1] * b * b * (L + 2 * a) / L3;
        f[7] = -P[1] * a * a * (L + 2 * b) / L3;
        f[5] = -P[1] * a * b * b / L2;
        f[11] = P[1] * a * a * b / L2;
        f[2] = -P[2] * b * b * (L + 2 * a) / L3;
        f[8] = -P[2] * a * a * (L + 2 * b) / L3;
        f[4] = P[2] * a * b * b / L2;
        f[10] = -P[2] * a * a * b / L2;
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1[3], p2[3];
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!ComponentesLocales(carga->Dir, q1, p1) || !ComponentesLocales(carga->Dir, q2, p2))
            break;
        // This is the axial share of a load varying linearly from p1 at N1 to p2 at N2; for a
        // uniform p, each end takes −p·L/2.
        f[0] = -(2 * p1[0] + p2[0]) * L / 6;
        f[6] = -(p1[0] + 2 * p2[0]) * L / 6;
        // End moments first; the end shears use them.
        f[5] = -(3 * p1[1] + 2 * p2[1]) * L2 / 60;
        f[11] = (2 * p1[1] + 3 * p2[1]) * L2 / 60;
        // With p1 = 0 and p2 = q: f5 = −q·L²/30 and f11 = q·L²/20, so f1 = q·L/60 − q·L/6 =
        // −3q·L/20 and f7 = −q·L/3 − q·L/60 = −7q·L/20, which add to −q·L/2.
        f[1] = (f[5] + f[11]) / L - (2 * p1[1] + p2[1]) * L / 6;
        f[7] = -(p1[1] + 2 * p2[1]) * L / 6 - (f[5] + f[11]) / L;
        f[4] = (3 * p1[2] + 2 * p2[2]) * L2 / 60;
        f[10] = -(2 * p1[2] + 3 * p2[2]) * L2 / 60;
        f[2] = -(2 * p1[2] + p2[2]) * L / 6 - (f[4] + f[10]) / L;
        f[8] = (f[4] + f[10]) / L - (p1[2] + 2 * p2[2]) * L / 6;
        break;
    }
    case TER: {
        const double Ea = Material->E * Material->Alfa;
        // The parameters are the uniform temperature and the gradients of the planes xy (with Iz)
        // and xz (with Iy). Each pair of end forces is equal and opposite, so the load has no
        // resultant.
        const double Tm = carga->GetParam(0), Tgy = carga->GetParam(1), Tgz = carga->GetParam(2);
        f[0] = Ea * Perfil->Area * Tm;
        f[6] = -f[0];
        f[5] = -Ea * Perfil->Iz * Tgy;
        f[11] = -f[5];
        f[4] = Ea * Perfil->Iy * Tgz;
        f[10] = -f[4];
        break;
    }
    case ERR: {
        Vec<double> p(12);
        for (int i = 0; i < 12; ++i)
            p[i] = carga->GetParam(i);
        // The parameters form a local end vector p, and the fixed-end forces are −K·p in local
        // axes.
        f = -CalculaRigidez(0) * p;
        break;
    }
    case PRET:
        // The 12 parameters are taken as the local end forces themselves.
        for (int i = 0; i < 12; ++i)
            f[i] = carga->GetParam(i);
        break;
    default: break;   // a point moment, silently
    }
    return f;
}

Vec<double> Viga3::CalculaVectorCarga(const Carga* carga, int global) const
{
    const Vec<double> f = FuerzasEmpotramiento(carga);
    if (global == 1)
        return CalculaTransformacion(0) * f;
    return f;
}

void Viga3::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    const double L = GetLongitud();
    const int n = esf->NumPuntos;
    const double h = esf->Dx;
    // Every diagram is added into, not set, so several loads superpose in one Esfuerzo. Point i
    // sits at x = i·Dx from N1.
    Vec<double>* v = esf->Valor;   // v[c - 1]: component c
    Vec<double>& N = v[CompAxil - 1];
    Vec<double>& Vy = v[CompCortanteY - 1];
    Vec<double>& Vz = v[CompCortanteZ - 1];
    Vec<double>& Mx = v[CompTorsor - 1];
    Vec<double>& My = v[CompFlectorY - 1];
    Vec<double>& Mz = v[CompFlectorZ - 1];
    switch (carga->Tipo) {
    case PUN: {
        double P[3];
        if (!ComponentesLocales(carga->Dir, carga->GetParam(0), P))
            break;
        const Vec<double> f = FuerzasEmpotramiento(carga);
        const double a = carga->GetParam(1);
        // For P along y at midspan, f1 = −P/2 and f5 = −P·L/8 give Mz = P·L/8 at N1 and −P·L/8 at
        // L/2. With the term P·(x − a), Mz returns to P·L/8 at N2.
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            N[i] += -f[0];
            Vy[i] += -f[1];
            Vz[i] += -f[2];
            Mz[i] += -f[5] + f[1] * x;
            My[i] += f[4] + f[2] * x;
            if (x >= a) {   // the point at the load already carries it
                N[i] += -P[0];
                Vy[i] += -P[1];
                Vz[i] += -P[2];
                Mz[i] += P[1] * (x - a);
                My[i] += P[2] * (x - a);
            }
        }
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1[3], p2[3];
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!ComponentesLocales(carga->Dir, q1, p1) || !ComponentesLocales(carga->Dir, q2, p2))
            break;
        const Vec<double> f = FuerzasEmpotramiento(carga);
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            // Resultant of the load on [0, x] and its moment about x, per axis.
            double resultante[3], momento[3];
            for (int j = 0; j < 3; ++j) {
                // For the load p1 + (p2 − p1)·ξ/L, these are its integral over [0, x] and the
                // integral of (x − ξ) times it. CalculaDeformadaCarga passes the same polynomials
                // as actions.
                resultante[j] = p1[j] * x + (p2[j] - p1[j]) * x * x / (2 * L);
                momento[j] = p1[j] * x * x / 2 + (p2[j] - p1[j]) * x * x * x / (6 * L);
            }
            N[i] += -f[0] - resultante[0];
            Vy[i] += -f[1] - resultante[1];
            Vz[i] += -f[2] - resultante[2];
            Mz[i] += -f[5] + f[1] * x + momento[1];
            My[i] += f[4] + f[2] * x + momento[2];
        }
        break;
    }
    case TER: {
        const double Ea = Material->E * Material->Alfa;
        // The fixed-end pairs of a temperature load have no shear, so each diagram equals −f0, −f5
        // or f4 all along the beam.
        const double axil = -Ea * Perfil->Area * carga->GetParam(0);
        const double flectorZ = Ea * Perfil->Iz * carga->GetParam(1);
        const double flectorY = Ea * Perfil->Iy * carga->GetParam(2);
        for (int i = 0; i < n; ++i) {
            N[i] += axil;
            Mz[i] += flectorZ;
            My[i] += flectorY;
        }
        break;
    }
    // Only the end forces from FuerzasEmpotramiento act, so the general end-force relations apply,
    // torsion included.
    case ERR:
    case PRET: {
        const Vec<double> f = FuerzasEmpotramiento(carga);
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            N[i] += -f[0];
            Vy[i] += -f[1];
            Vz[i] += -f[2];
            Mx[i] += -f[3];
            My[i] += f[4] + f[2] * x;
            Mz[i] += -f[5] + f[1] * x;
        }
        break;
    }
    default: break;   // a point moment: nothing
    }
}

void Viga3::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    // These are the element's local end forces for the displacements D, turned into diagrams by
    // the same relations as the loads.
    const Vec<double> f = CalculaFuerzasLocales(D);
    Vec<double>* v = esf->Valor;
    for (int i = 0; i < esf->NumPuntos; ++i) {
        const double x = i * esf->Dx;
        v[CompAxil - 1][i] += -f[0];
        v[CompCortanteY - 1][i] += -f[1];
        v[CompCortanteZ - 1][i] += -f[2];
        v[CompTorsor - 1][i] += -f[3];
        v[CompFlectorY - 1][i] += f[4] + f[2] * x;
        v[CompFlectorZ - 1][i] += -f[5] + f[1] * x;
    }
}

void Viga3::FlexibilidadesCortante(double* fsY, double* fsZ) const
{
    // As the stiffness: a plane without shear area (or shear modulus) has no
    // shear deformation. The stiffness has already reported it.
    const double G = Material->G;
    *fsY = (EnergiaCortante && G > 0.0 && Perfil->AcortY > 0.0) ? 1.0 / (G * Perfil->AcortY) : 0.0;
    *fsZ = (EnergiaCortante && G > 0.0 && Perfil->AcortZ > 0.0) ? 1.0 / (G * Perfil->AcortZ) : 0.0;
}

void Viga3::AnadeCurvas(const AccionesViga& planoXY, const AccionesViga& planoXZ,
                        const double e[12], Deformada* def) const
{
    // The plane xz in the plane beam's terms: w along z, rotation −θy, My the
    // moment, Vz the shear (dMy/dx = −Vz, dw/dx = −θy).
    const double L = GetLongitud();
    const double E = Material->E;
    double fsY, fsZ;
    FlexibilidadesCortante(&fsY, &fsZ);
    // The plane xz receives its rotations as −θy. Its axial curve is built as well, but only the
    // plane xy's U is added below.
    const CurvaElastica xy(planoXY, L, E * Perfil->Area, E * Perfil->Iz, fsY, ApoyosViga::Empotrada, e[0], e[1],
                           e[5], e[6], e[7], e[11]);
    const CurvaElastica xz(planoXZ, L, E * Perfil->Area, E * Perfil->Iy, fsZ, ApoyosViga::Empotrada, e[0], e[2],
                           -e[4], e[6], e[8], -e[10]);
    Vec<double>* v = def->Valor;
    for (int i = 0; i < def->NumPuntos; ++i) {
        const double x = i * def->Dx;
        v[CompAxil - 1][i] += xy.U(x);
        v[CompCortanteY - 1][i] += xy.W(x);
        v[CompFlectorZ - 1][i] += xy.Giro(x);
        v[CompCortanteZ - 1][i] += xz.W(x);
        v[CompFlectorY - 1][i] += -xz.Giro(x);
        // No load twists the span: the twist is linear between the ends.
        v[CompTorsor - 1][i] += L > 0.0 ? e[3] + (e[9] - e[3]) * x / L : e[3];
    }
}

void Viga3::CalculaDeformadaCarga(const Carga* carga, Deformada* def) const
{
    const double L = GetLongitud();
    AccionesViga xy, xz;   // the axial part goes with the plane xy
    switch (carga->Tipo) {
    case PUN: {
        double P[3];
        if (!ComponentesLocales(carga->Dir, carga->GetParam(0), P))
            return;
        const double a = carga->GetParam(1);
        // P, Q and Mq take the axial resultant, the transverse resultant and its moment over [0,
        // x]. Each Anade gives a coefficient, a start and a power, so a point load is a step at a
        // in the resultants and a ramp (x − a) in the moment.
        xy.P.Anade(P[0], a, 0);
        xy.Q.Anade(P[1], a, 0);
        xy.Mq.Anade(P[1], a, 1);
        xz.Q.Anade(P[2], a, 0);
        xz.Mq.Anade(P[2], a, 1);
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1[3], p2[3];
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!ComponentesLocales(carga->Dir, q1, p1) || !ComponentesLocales(carga->Dir, q2, p2))
            return;
        // These are terms in x and x² and, for the moments, in x² and x³, matching resultante and
        // momento in CalculaEsfuerzosCarga. The table skips index 0, the axial direction, which
        // went to xy.P above.
        xy.P.Anade(p1[0], 0.0, 1);
        xy.P.Anade((p2[0] - p1[0]) / (2 * L), 0.0, 2);
        AccionesViga* plano[3] = {nullptr, &xy, &xz};
        for (int j = 1; j < 3; ++j) {
            plano[j]->Q.Anade(p1[j], 0.0, 1);
            plano[j]->Q.Anade((p2[j] - p1[j]) / (2 * L), 0.0, 2);
            plano[j]->Mq.Anade(p1[j] / 2, 0.0, 2);
            plano[j]->Mq.Anade((p2[j] - p1[j]) / (6 * L), 0.0, 3);
        }
        break;
    }
    case TER: {
        const double alfa = Material->Alfa;
        // The axial strain goes with the plane xy only, and each plane gets the curvature of its
        // own gradient.
        xy.eps0.Anade(alfa * carga->GetParam(0), 0.0, 0);
        xy.kappa0.Anade(-alfa * carga->GetParam(1), 0.0, 0);
        xz.kappa0.Anade(-alfa * carga->GetParam(2), 0.0, 0);
        break;
    }
    case ERR:
    case PRET: {
        Vec<double> p(12);
        for (int i = 0; i < 12; ++i)
            p[i] = carga->GetParam(i);
        if (carga->Tipo == PRET) {
            // Minus the end displacements that the prestress forces give the
            // beam held at N1 (penalties on its six degrees of freedom).
            Mat<double> K = CalculaRigidez(0);
            // K is a local copy, so the penalties touch nothing else. Multiplying N1's diagonal
            // entries by 1e10 leaves a solvable system whose answer p is the beam's motion
            // relative to an almost fixed N1.
            for (int i = 0; i < 6; ++i)
                K[i][i] *= 1e10;
            if (!ResuelvePrecargaViga(this, K, p))
                return;   // reported; the load strains nothing
            for (int i = 0; i < 12; ++i)
                p[i] = -p[i];
        }
        // The free strain of each plane comes from the end vector in plane-beam terms: (u1, v1,
        // θz1, u2, v2, θz2) and (u1, w1, −θy1, u2, w2, −θy2).
        const double eXY[6] = {p[0], p[1], p[5], p[6], p[7], p[11]};
        const double eXZ[6] = {p[0], p[2], -p[4], p[6], p[8], -p[10]};
        DeformacionLibreViga(eXY, L, &xy);
        DeformacionLibreViga(eXZ, L, &xz);
        xz.eps0 = FuncionTramos();   // the strain is the plane xy's
        break;
    }
    default: return;   // a point moment: nothing
    }
    // The loaded curve is taken with every end value zero; CalculaDeformadaEsfuerzos adds the end
    // displacements.
    const double ceros[12] = {};
    AnadeCurvas(xy, xz, ceros, def);
}

void Viga3::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*, Deformada* def) const
{
    // With no span actions, this gives the exact curves between the local end displacements only,
    // with their shear flexibility.
    const Vec<double> d = CalculaDeformacionesLocales(D);
    double e[12];
    for (int i = 0; i < 12; ++i)
        e[i] = d[i];
    AnadeCurvas(AccionesViga(), AccionesViga(), e, def);
}

void Viga3::CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const
{
    // Unlike CalculaDeformadaEsfuerzos, this is the plain cubic with no shear deformation, and it
    // keeps the rigid motion (relativo 0).
    InterpolaDeformada(CalculaDeformacionesLocales(D), def, 0);
}

void Viga3::InterpolaDeformada(const Vec<double>& e, Deformada* def, int relativo) const
{
    const double l = GetLongitud();
    Vec<double>* v = def->Valor;
    for (int i = 0; i < def->NumPuntos; ++i) {
        const double x = i * def->Dx;
        const Cubicas H(x, l);
        // At x = 0 only H1 and d2 act, so dy = e1 and gz = e5. The θy terms enter negated because
        // dw/dx = −θy, and gy is turned back into θy.
        double dx = e[0] + (e[6] - e[0]) * x / l;
        double dy = e[1] * H.H1 + e[5] * H.H2 + e[7] * H.H3 + e[11] * H.H4;
        double gz = e[1] * H.d1 + e[5] * H.d2 + e[7] * H.d3 + e[11] * H.d4;
        double dz = e[2] * H.H1 - e[4] * H.H2 + e[8] * H.H3 - e[10] * H.H4;
        double gy = -(e[2] * H.d1 - e[4] * H.d2 + e[8] * H.d3 - e[10] * H.d4);
        // The rigid motion of N1 is its translation plus its rotation carried to x: θz1·x along y
        // and −θy1·x along z. The twist is not touched here.
        if (relativo) {
            dx -= e[0];
            dy -= e[1] + e[5] * x;
            gz -= e[5];
            dz -= e[2] - e[4] * x;
            gy -= e[4];
        }
        v[CompAxil - 1][i] += dx;
        v[CompCortanteY - 1][i] += dy;
        v[CompCortanteZ - 1][i] += dz;
        v[CompFlectorY - 1][i] += gy;
        v[CompFlectorZ - 1][i] += gz;
    }
}

void Viga3::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    // Lines end in CR LF. Mode 0 writes the angle, mode 1 the auxiliary point, and any other mode
    // only the line end.
    os << "\r\n";
    os << " Perfil: " << Perfil->GetTexto(false) << "\r\n";
    os << " Material: " << Material->Nombre
       << Formatea("  -  E:%.2e  G:%.2e Lim elas: %.0f", Material->E, Material->G,
                   Material->LimiteElastico)
       << "\r\n";
    if (ModoSistemaLocal == 0)
        os << "  Fi:" << AnguloFi;
    else if (ModoSistemaLocal == 1)
        os << "  Paux:" << Xaux << " , " << Yaux << " , " << Zaux;
    os << "\r\n";
}

std::string Viga3::GetDescripcion() const
{
    return Formatea("%d  ", ID) + "Viga 3D " + Elemento::GetDescripcion();
}

double Viga3::GetAxil(const Esfuerzo* esf) const
{
    // This is the axial force at the first point, N1; a load along x makes it vary along the beam.
    return esf->GetValor(CompAxil, 0);
}
