// Plane beam on a Winkler foundation: exact stiffness, fixed-end forces of a
// uniform load, internal forces, deflected shape and texts.
#include "elements/Viga2Elas.h"

#include "elements/Carga.h"
#include "elements/Elastica.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>

namespace {

// Below this λ·L the foundation changes the stiffness by less than a part in
// 1e13 (its terms grow as (λ·L)⁴): the element is then the ordinary beam, and
// a modulus of 0 never reaches the closed forms, which are 0/0 there.
constexpr double LambdaLMinimo = 1e-3;

// Sum of the series Σ (signo^m) · fm · t^(p + 4m) / (p + 4m)!, m = 0, 1, ...,
// with fm = razon^m; for t below 2 it converges in a few terms.
double Serie(double t, int p, double signo, double razon)
{
    double termino = 1.0;
    for (int i = 2; i <= p; ++i)
        termino *= t / i;
    termino *= t;   // t^p / p!
    double suma = 0.0;
    for (int m = 0; m < 40; ++m) {
        suma += termino;
        const int n = p + 4 * m;
        termino *= signo * razon * t * t * t * t / ((n + 1.0) * (n + 2.0) * (n + 3.0) * (n + 4.0));
        if (std::fabs(termino) <= 1e-18 * std::fabs(suma))
            break;
    }
    return suma;
}

// Above this λ·L the closed forms along the beam would take differences of
// numbers of the size of cosh(λ·x) to find values that decay away from the
// ends: the internal forces then come from a basis that decays from each end.
constexpr double LambdaLLargo = 10.0;

// The combinations of circular and hyperbolic functions of a = λ·L that the
// closed forms use. Those that are differences of nearly equal numbers when a
// is small come from their series, so no digits are lost as a tends to 0.
// For a long beam all four functions are scaled by 2·e^(−a), which leaves
// every ratio of the closed forms (all of the same degree above and below)
// unchanged and keeps sinh and cosh finite.
struct Funciones {
    double s, c, sh, ch;
    double shMenosS;     // sh − s
    double chMenosC;     // ch − c
    double D;            // sh² − s²
    double chshMenosCs;  // ch·sh − c·s
    double chsMenosShc;  // ch·s − sh·c

    explicit Funciones(double a)
        : s(std::sin(a)), c(std::cos(a)), sh(0.0), ch(0.0)
    {
        if (a > LambdaLLargo) {
            const double e = std::exp(-a);
            s *= 2 * e;
            c *= 2 * e;
            sh = 1 - e * e;
            ch = 1 + e * e;
        } else {
            sh = std::sinh(a);
            ch = std::cosh(a);
        }
        if (a < 1.0) {
            shMenosS = 2.0 * Serie(a, 3, 1.0, 1.0);
            chMenosC = 2.0 * Serie(a, 2, 1.0, 1.0);
            chshMenosCs = Serie(2.0 * a, 3, 1.0, 1.0);   // (sinh 2a − sin 2a)/2
            chsMenosShc = 4.0 * Serie(a, 3, -1.0, 4.0);
        } else {
            shMenosS = sh - s;
            chMenosC = ch - c;
            chshMenosCs = ch * sh - c * s;
            chsMenosShc = ch * s - sh * c;
        }
        D = shMenosS * (sh + s);
    }
};

// The homogeneous solution of a long beam through v1, θ1 at x = 0 and v2, θ2
// at x = L, in the basis e^(−ξ)·cos ξ, e^(−ξ)·sin ξ, e^(−η)·cos η,
// e^(−η)·sin η (ξ = λ·x, η = λ·(L − x)), whose terms decay away from their
// end: well conditioned however long the beam.
class SolucionLarga {
public:
    SolucionLarga(double lambda, double L, double v1, double t1, double v2, double t2)
        : lambda(lambda), L(L)
    {
        const double a = lambda * L;
        const double e = std::exp(-a), ec = e * std::cos(a), es = e * std::sin(a);
        // Rows: v(0), v'(0)/λ, v(L), v'(L)/λ.
        double M[4][5] = {{1, 0, ec, es, v1},
                          {-1, 1, ec + es, es - ec, t1 / lambda},
                          {ec, es, 1, 0, v2},
                          {-(ec + es), ec - es, 1, -1, t2 / lambda}};
        for (int k = 0; k < 4; ++k) {   // Gauss elimination with partial pivoting
            int p = k;
            for (int i = k + 1; i < 4; ++i)
                if (std::fabs(M[i][k]) > std::fabs(M[p][k]))
                    p = i;
            for (int j = 0; j < 5; ++j)
                std::swap(M[k][j], M[p][j]);
            for (int i = k + 1; i < 4; ++i) {
                const double f = M[i][k] / M[k][k];
                for (int j = k; j < 5; ++j)
                    M[i][j] -= f * M[k][j];
            }
        }
        for (int i = 3; i >= 0; --i) {
            double r = M[i][4];
            for (int j = i + 1; j < 4; ++j)
                r -= M[i][j] * B[j];
            B[i] = r / M[i][i];
        }
    }
    // v''(x).
    double Curvatura(double x) const
    {
        const double xi = lambda * x, eta = lambda * (L - x);
        const double e1 = std::exp(-xi), e2 = std::exp(-eta);
        return 2 * lambda * lambda *
               (e1 * (B[0] * std::sin(xi) - B[1] * std::cos(xi)) +
                e2 * (B[2] * std::sin(eta) - B[3] * std::cos(eta)));
    }
    // v(x) and v'(x).
    double Desplazamiento(double x) const
    {
        const double xi = lambda * x, eta = lambda * (L - x);
        return std::exp(-xi) * (B[0] * std::cos(xi) + B[1] * std::sin(xi)) +
               std::exp(-eta) * (B[2] * std::cos(eta) + B[3] * std::sin(eta));
    }
    double Pendiente(double x) const
    {
        const double xi = lambda * x, eta = lambda * (L - x);
        const double s1 = std::sin(xi), c1 = std::cos(xi), s2 = std::sin(eta), c2 = std::cos(eta);
        return lambda * (std::exp(-xi) * (B[1] * (c1 - s1) - B[0] * (c1 + s1)) +
                         std::exp(-eta) * (B[2] * (c2 + s2) + B[3] * (s2 - c2)));
    }
    // −v'''(x).
    double Cortante(double x) const
    {
        const double xi = lambda * x, eta = lambda * (L - x);
        const double e1 = std::exp(-xi), e2 = std::exp(-eta);
        const double s1 = std::sin(xi), c1 = std::cos(xi), s2 = std::sin(eta), c2 = std::cos(eta);
        return -2 * lambda * lambda * lambda *
               (e1 * (B[0] * (c1 - s1) + B[1] * (c1 + s1)) - e2 * (B[2] * (c2 - s2) + B[3] * (c2 + s2)));
    }

private:
    double lambda, L;
    double B[4] = {};
};

// What every operation reads, computed afresh on each call.
struct Datos {
    double L, cx, cy;
    double EA, EI;
    double k;        // foundation modulus; a negative one counts as 0
    double lambda;   // (k / (4·E·I))^(1/4)
    double a;        // λ·L
    bool ordinaria;  // λ·L below LambdaLMinimo: the ordinary beam

    explicit Datos(const Elemento& e)
    {
        L = e.GetLongitud();
        cx = (e.N2->X - e.N1->X) / L;
        cy = (e.N2->Y - e.N1->Y) / L;
        const double I = e.OrientacionPerfil == 0 ? e.Perfil->Iz : e.Perfil->Iy;
        EA = e.Material->E * e.Perfil->Area;
        EI = e.Material->E * I;
        k = e.Rigidez > 0.0 ? e.Rigidez : 0.0;
        lambda = std::pow(k / (4.0 * EI), 0.25);
        a = lambda * L;
        ordinaria = !(a >= LambdaLMinimo);
    }
};

// The functions F_p(t) = Σ (−4)^m · t^(p + 4m) / (p + 4m)!, p = 0 to 4: F0 to
// F3 are the solutions of v'''' + 4·v = 0 (derivatives in t) that start with
// one of v, v', v'', v''' equal to 1 and the others 0, and F4 solves
// v'''' + 4·v = 1 from rest. F_p' = F_(p−1), F0' = −4·F3. The series keep
// every digit for the small t where closed forms cancel, and lose no more
// than two up to t = 10.
void FuncionesKrylov(double t, double F[5])
{
    const double t4 = t * t * t * t;
    double inicial = 1.0;   // t^p / p!
    for (int p = 0; p < 5; ++p) {
        if (p > 0)
            inicial *= t / p;
        double termino = inicial, suma = 0.0;
        for (int m = 0; m < 60; ++m) {
            suma += termino;
            const double n = p + 4.0 * m;
            termino *= -4.0 * t4 / ((n + 1) * (n + 2) * (n + 3) * (n + 4));
            if (std::fabs(termino) <= 1e-17 * std::fabs(suma))
                break;
        }
        F[p] = suma;
    }
}

// The exact deflection v and slope v' of the beam between its end values
// (v1, θ1) and (v2, θ2), under a uniform transverse load qy (with the axial
// load qx along it): the solution of E·I·v'''' + k·v = qy that meets both
// ends. The ordinary beam's curve when the foundation does not count; the
// basis decaying from each end for a long beam; the functions F_p otherwise.
class CurvaFundacion {
public:
    CurvaFundacion(const Datos& d, double qx, double qy, double u1, double v1, double t1,
                   double u2, double v2, double t2)
        : d(d), qx(qx), u1(u1), u2(u2)
    {
        if (d.ordinaria) {
            AccionesViga acc;
            acc.Q.Anade(qy, 0.0, 1);
            acc.Mq.Anade(qy / 2, 0.0, 2);
            ordinaria.emplace(acc, d.L, d.EA, d.EI, 0.0, ApoyosViga::Empotrada, 0.0, v1, t1, 0.0, v2, t2);
        } else if (d.a > LambdaLLargo) {
            // qy/k plus the homogeneous solution through the end values less qy/k.
            constante = qy / d.k;
            larga.emplace(d.lambda, d.L, v1 - constante, t1, v2 - constante, t2);
        } else {
            // v = v1·F0 + (θ1/λ)·F1 + C2·F2 + C3·F3 + qy/(E·I·λ⁴)·F4 at t = λ·x;
            // C2 and C3 bring v and v' to the end values of N2.
            const double l = d.lambda;
            c0 = v1;
            c1 = t1 / l;
            c4 = qy / (d.EI * l * l * l * l);
            double F[5];
            FuncionesKrylov(d.a, F);
            const double r1 = v2 - c0 * F[0] - c1 * F[1] - c4 * F[4];
            const double r2 = t2 / l + 4 * c0 * F[3] - c1 * F[0] - c4 * F[3];
            const double det = F[2] * F[2] - F[1] * F[3];
            c2 = (r1 * F[2] - F[3] * r2) / det;
            c3 = (F[2] * r2 - F[1] * r1) / det;
        }
    }

    // Axial: linear between the ends plus the span of qx, x·(L − x)·qx/(2·E·A).
    double U(double x) const
    {
        return u1 + (u2 - u1) * x / d.L + qx * x * (d.L - x) / (2 * d.EA);
    }
    double V(double x) const
    {
        if (ordinaria)
            return ordinaria->W(x);
        if (larga)
            return constante + larga->Desplazamiento(x);
        double F[5];
        FuncionesKrylov(d.lambda * x, F);
        return c0 * F[0] + c1 * F[1] + c2 * F[2] + c3 * F[3] + c4 * F[4];
    }
    double Giro(double x) const
    {
        if (ordinaria)
            return ordinaria->Giro(x);
        if (larga)
            return larga->Pendiente(x);
        double F[5];
        FuncionesKrylov(d.lambda * x, F);
        return d.lambda * (-4 * c0 * F[3] + c1 * F[0] + c2 * F[1] + c3 * F[2] + c4 * F[3]);
    }

private:
    const Datos& d;
    double qx, u1, u2;
    std::optional<CurvaElastica> ordinaria;
    std::optional<SolucionLarga> larga;
    double constante = 0.0;
    double c0 = 0.0, c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0;
};

// Adds a curve to the shape's points.
void AnadeCurva(const CurvaFundacion& curva, Deformada* def)
{
    Vec<double>& Ux = def->Valor[CompAxil - 1];
    Vec<double>& Uy = def->Valor[CompCortanteY - 1];
    Vec<double>& Gz = def->Valor[CompFlectorZ - 1];
    for (int i = 0; i < def->NumPuntos; ++i) {
        const double x = i * def->Dx;
        Ux[i] += curva.U(x);
        Uy[i] += curva.V(x);
        Gz[i] += curva.Giro(x);
    }
}

// Axial and transverse parts of a uniform load q; false for a direction that
// has no meaning in the plane of the beam (local or global Z, none).
bool Componentes(int dir, double q, const Datos& d, double* qx, double* qy)
{
    switch (dir) {
    case XL: *qx = q; *qy = 0.0; return true;
    case YL: *qx = 0.0; *qy = q; return true;
    case XG: *qx = q * d.cx; *qy = -q * d.cy; return true;
    case YG: *qx = q * d.cy; *qy = q * d.cx; return true;
    default: return false;
    }
}

// The parts of an accepted load; any other kind is reported and gives false.
bool CargaAdmitida(const Carga* carga, const Datos& d, double* qx, double* qy)
{
    if (carga->Tipo != UNI) {
        AfxMessageBox(Formatea("Carga %s no admitida en elementos en fundacion elastica",
                               TextoTipoCarga(carga->Tipo, 1).c_str()),
                      MB_OK);
        return false;
    }
    return Componentes(carga->Dir, carga->GetParam(0), d, qx, qy);
}

}   // namespace

Viga2Elas::Viga2Elas()
{
    Tipo = TipoVI2ELAS;
    BetaXY = BetaXZ = 0.5;
}

Viga2Elas::Viga2Elas(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : Elemento(id, n1, n2, perfil, material)
{
    Tipo = TipoVI2ELAS;
    BetaXY = BetaXZ = 0.5;
}

bool Viga2Elas::BalastoValido(double k)
{
    return std::isfinite(k) && k >= 0.0;
}

void Viga2Elas::CompruebaBalasto(double k, int id)
{
    if (!BalastoValido(k))
        throw ExcepObjetoMalDefinido("Elemento", id, "Atributo", "Balasto", "incorrecto");
}

Vec<int> Viga2Elas::GetComponentes() const
{
    Vec<int> c(3);
    c[0] = CompAxil;
    c[1] = CompCortanteY;
    c[2] = CompFlectorZ;
    return c;
}

Vec<int> Viga2Elas::GetGDLNudo(const Nudo*) const
{
    Vec<int> gdl(3);
    gdl[0] = DX;
    gdl[1] = DY;
    gdl[2] = GZ;
    return gdl;
}

Mat<double> Viga2Elas::CalculaRigidez(int global) const
{
    if (!BalastoValido(Rigidez))
        AfxMessageBoxObjeto(Formatea("Error en el elemento %d\nCoeficiente de balasto negativo. Se toma 0.", ID),
                            "Coeficiente de balasto negativo. Se toma 0.\nError en los elementos:",
                            Formatea("%d", ID), MB_OK);
    const Datos d(*this);
    const double L = d.L;
    double kvv, kvt, kvv2, kvt2, ktt, ktt2;   // (v1,v1) (v1,θ1) (v1,v2) (v1,θ2) (θ1,θ1) (θ1,θ2)
    if (d.ordinaria) {
        kvv = 12 * d.EI / (L * L * L);
        kvt = 6 * d.EI / (L * L);
        kvv2 = -kvv;
        kvt2 = kvt;
        ktt = 4 * d.EI / L;
        ktt2 = 2 * d.EI / L;
    } else {
        const Funciones f(d.a);
        const double Q = d.EI / f.D;
        const double l = d.lambda;
        kvv = 4 * Q * l * l * l * (f.s * f.c + f.sh * f.ch);
        kvt = 2 * Q * l * l * (f.s * f.s + f.sh * f.sh);
        kvv2 = -4 * Q * l * l * l * (f.ch * f.s + f.sh * f.c);
        kvt2 = 4 * Q * l * l * f.sh * f.s;
        ktt = 2 * Q * l * f.chshMenosCs;
        ktt2 = 2 * Q * l * f.chsMenosShc;
    }
    Mat<double> K(6, 6, 0.0);
    K[0][0] = K[3][3] = d.EA / L;
    K[0][3] = -d.EA / L;
    K[1][1] = K[4][4] = kvv;
    K[1][2] = kvt;
    K[4][5] = -kvt;
    K[1][4] = kvv2;
    K[1][5] = kvt2;
    K[2][4] = -kvt2;
    K[2][2] = K[5][5] = ktt;
    K[2][5] = ktt2;
    K.Simetriza();
    if (global != 1)
        return K;
    const Mat<double> T = CalculaTransformacion(0);
    return T * K * T.Traspone();
}

Mat<double> Viga2Elas::CalculaRigidezGeometrica(int, double) const
{
    return Mat<double>(6, 6, 0.0);
}

Mat<double> Viga2Elas::CalculaGiroNudo(int modo, const Nudo*) const
{
    const double L = GetLongitud();
    const double c = (N2->X - N1->X) / L;
    const double s = (modo == 1 ? 1.0 : -1.0) * (N2->Y - N1->Y) / L;   // mode 0: the transpose
    Mat<double> R(3, 3, 0.0);
    R[0][0] = c;
    R[0][1] = s;
    R[1][0] = -s;
    R[1][1] = c;
    R[2][2] = 1.0;
    return R;
}

Vec<double> Viga2Elas::CalculaVectorCarga(const Carga* carga, int global) const
{
    const Datos d(*this);
    const double L = d.L;
    Vec<double> f(6, 0.0);
    double qx, qy;
    if (CargaAdmitida(carga, d, &qx, &qy)) {
        f[0] = f[3] = -qx * L / 2;
        if (d.ordinaria) {
            f[1] = f[4] = -qy * L / 2;
            f[2] = -qy * L * L / 12;
        } else {
            const Funciones fn(d.a);
            const double l = d.lambda;
            f[1] = f[4] = -qy * fn.chMenosC / (l * (fn.sh + fn.s));
            f[2] = -qy * fn.shMenosS / (2 * l * l * (fn.sh + fn.s));
        }
        f[5] = -f[2];
    }
    if (global == 1)
        return CalculaTransformacion(0) * f;
    return f;
}

double Viga2Elas::CalculaCurvatura(double x, double lambda, double A1, double A2, double A3,
                                   double A4)
{
    const double t = lambda * x;
    const double s = std::sin(t), c = std::cos(t), sh = std::sinh(t), ch = std::cosh(t);
    return 2 * lambda * lambda * (A1 * c * ch + A2 * c * sh - A3 * s * ch - A4 * s * sh);
}

double Viga2Elas::CalculaCortante(double x, double lambda, double A1, double A2, double A3,
                                  double A4)
{
    const double t = lambda * x;
    const double s = std::sin(t), c = std::cos(t), sh = std::sinh(t), ch = std::cosh(t);
    return 2 * lambda * lambda * lambda *
           (A1 * (s * ch - c * sh) + A2 * (s * sh - c * ch) + A3 * (c * ch + s * sh) +
            A4 * (c * sh + s * ch));
}

void Viga2Elas::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    const Datos d(*this);
    double qx, qy;
    if (!CargaAdmitida(carga, d, &qx, &qy))
        return;
    const double L = d.L;
    Vec<double>& N = esf->Valor[CompAxil - 1];
    Vec<double>& V = esf->Valor[CompCortanteY - 1];
    Vec<double>& M = esf->Valor[CompFlectorZ - 1];
    if (d.ordinaria) {
        for (int i = 0; i < esf->NumPuntos; ++i) {
            const double x = i * esf->Dx;
            N[i] += qx * (L / 2 - x);
            V[i] += qy * (L / 2 - x);
            M[i] += qy * (L * L / 12 - L * x / 2 + x * x / 2);
        }
        return;
    }
    if (d.a > LambdaLLargo) {
        // qy/k plus the homogeneous solution that brings v and v' to 0 at both ends.
        const double v0 = -qy / d.k;
        const SolucionLarga h(d.lambda, L, v0, 0.0, v0, 0.0);
        for (int i = 0; i < esf->NumPuntos; ++i) {
            const double x = i * esf->Dx;
            N[i] += qx * (L / 2 - x);
            V[i] += d.EI * h.Cortante(x);
            M[i] += d.EI * h.Curvatura(x);
        }
        return;
    }
    // Span shape with both ends held: v0 = (qy/k)·(1 − cos t·cosh t
    // + C·(cos t·sinh t − sin t·cosh t) + C'·sin t·sinh t).
    const Funciones fn(d.a);
    const double C = fn.chMenosC / (fn.sh + fn.s);
    const double Cp = fn.shMenosS / (fn.sh + fn.s);
    const double q = qy / d.k;
    const double A1 = q * Cp, A2 = -q * C, A3 = q * C, A4 = -q;
    for (int i = 0; i < esf->NumPuntos; ++i) {
        const double x = i * esf->Dx;
        N[i] += qx * (L / 2 - x);
        V[i] += d.EI * CalculaCortante(x, d.lambda, A1, A2, A3, A4);
        M[i] += d.EI * CalculaCurvatura(x, d.lambda, A1, A2, A3, A4);
    }
}

void Viga2Elas::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    const Datos d(*this);
    const Vec<double> u = CalculaDeformacionesLocales(D);
    const double L = d.L;
    const double v1 = u[1], t1 = u[2], v2 = u[4], t2 = u[5];
    const double axil = d.EA * (u[3] - u[0]) / L;
    Vec<double>& N = esf->Valor[CompAxil - 1];
    Vec<double>& V = esf->Valor[CompCortanteY - 1];
    Vec<double>& M = esf->Valor[CompFlectorZ - 1];
    if (d.ordinaria) {
        // The cubic through the end values: v'' and v''' of the Hermite shape.
        const double v3 = 12 * (v1 - v2) / (L * L * L) + 6 * (t1 + t2) / (L * L);
        for (int i = 0; i < esf->NumPuntos; ++i) {
            const double xi = i * esf->Dx / L;
            const double v2x = ((12 * xi - 6) * (v1 - v2) / L + (6 * xi - 4) * t1 + (6 * xi - 2) * t2) / L;
            N[i] += axil;
            V[i] += -d.EI * v3;
            M[i] += d.EI * v2x;
        }
        return;
    }
    if (d.a > LambdaLLargo) {
        const SolucionLarga h(d.lambda, L, v1, t1, v2, t2);
        for (int i = 0; i < esf->NumPuntos; ++i) {
            const double x = i * esf->Dx;
            N[i] += axil;
            V[i] += d.EI * h.Cortante(x);
            M[i] += d.EI * h.Curvatura(x);
        }
        return;
    }
    // The homogeneous solution through v1, θ1 at x = 0 and v2, θ2 at x = L.
    const Funciones f(d.a);
    const double l = d.lambda;
    const double den = l * f.D;
    const double scMasChsh = f.s * f.c + f.sh * f.ch;
    const double chsMasShc = f.ch * f.s + f.sh * f.c;
    const double A4 = v1;
    const double A3 = (-f.s * f.s * t1 - f.sh * f.s * t2 - scMasChsh * l * v1 + chsMasShc * l * v2) / den;
    const double A2 = (f.sh * f.sh * t1 + f.sh * f.s * t2 + scMasChsh * l * v1 - chsMasShc * l * v2) / den;
    const double A1 = (-f.chshMenosCs * t1 - f.chsMenosShc * t2 - (f.s * f.s + f.sh * f.sh) * l * v1 +
                       2 * l * f.s * f.sh * v2) /
                      den;
    for (int i = 0; i < esf->NumPuntos; ++i) {
        const double x = i * esf->Dx;
        N[i] += axil;
        V[i] += d.EI * CalculaCortante(x, l, A1, A2, A3, A4);
        M[i] += d.EI * CalculaCurvatura(x, l, A1, A2, A3, A4);
    }
}

void Viga2Elas::CalculaDeformadaCarga(const Carga* carga, Deformada* def) const
{
    // An unaccepted load has been reported by the load vector and the
    // internal forces already.
    const Datos d(*this);
    double qx, qy;
    if (carga->Tipo != UNI || !Componentes(carga->Dir, carga->GetParam(0), d, &qx, &qy))
        return;
    AnadeCurva(CurvaFundacion(d, qx, qy, 0, 0, 0, 0, 0, 0), def);
}

void Viga2Elas::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*, Deformada* def) const
{
    const Datos d(*this);
    const Vec<double> e = CalculaDeformacionesLocales(D);
    AnadeCurva(CurvaFundacion(d, 0.0, 0.0, e[0], e[1], e[2], e[3], e[4], e[5]), def);
}

void Viga2Elas::CalculaDeformadaExtremos(const Vec<double>&, Deformada*) const
{
}

void Viga2Elas::CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const
{
    CalculaEnergiaBarra(esf, energia);
}

void Viga2Elas::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    os << " Perfil: " << Perfil->GetTexto(true);
    os << "  -  Material: " << Material->Nombre
       << Formatea("  -  E:%.2e  G:%.2e Lim elas: %.0f", Material->E, Material->G,
                   Material->LimiteElastico);
    os << " Coef. balasto:" << Rigidez << "\r\n";
}

std::string Viga2Elas::GetDescripcion() const
{
    return Formatea("%d  ", ID) + "Viga fund. elast. " + Elemento::GetDescripcion();
}

double Viga2Elas::GetAxil(const Esfuerzo* esf) const
{
    return esf->GetValor(CompAxil, 0);
}
