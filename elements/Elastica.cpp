// The exact elastic curve of a straight beam, from Macaulay terms.
#include "elements/Elastica.h"

namespace {

double Potencia(double x, int n)
{
    double r = 1.0;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

}   // namespace

void FuncionTramos::Anade(double c, double a, int n)
{
    if (c != 0.0)
        terminos.push_back({c, a, n});
}

double FuncionTramos::Valor(double x) const
{
    double suma = 0.0;
    for (const Termino& t : terminos)
        if (x >= t.a)
            suma += t.c * Potencia(x - t.a, t.n);
    return suma;
}

FuncionTramos FuncionTramos::Integral() const
{
    FuncionTramos r;
    for (const Termino& t : terminos) {
        const double c = t.c / (t.n + 1);
        r.Anade(c, t.a, t.n + 1);
        // A term already acting at x = 0 has a value there to take away.
        if (t.a < 0.0)
            r.Anade(-c * Potencia(-t.a, t.n + 1), 0.0, 0);
    }
    return r;
}

void FuncionTramos::Suma(const FuncionTramos& otra, double k)
{
    for (const Termino& t : otra.terminos)
        Anade(k * t.c, t.a, t.n);
}

CurvaElastica::CurvaElastica(const AccionesViga& acciones, double L, double EA, double EI,
                             double fs, ApoyosViga apoyos, double u1, double w1, double t1,
                             double u2, double w2, double t2)
    : EA(EA), EI(EI), fs(fs)
{
    // The curve with no end forces at N1: u0' = −P/EA + ε0, θ0' = Mq/EI + κ0,
    // w0' = θ0 − fs·Q.
    FuncionTramos deformacion = acciones.eps0;
    deformacion.Suma(acciones.P, -1.0 / EA);
    u0 = deformacion.Integral();
    u0.Anade(u1, 0.0, 0);

    FuncionTramos curvatura = acciones.kappa0;
    curvatura.Suma(acciones.Mq, 1.0 / EI);
    t0 = curvatura.Integral();
    if (apoyos != ApoyosViga::Articulada)
        t0.Anade(t1, 0.0, 0);

    FuncionTramos pendiente = t0;
    pendiente.Suma(acciones.Q, -fs);
    w0 = pendiente.Integral();
    w0.Anade(w1, 0.0, 0);

    if (!(L > 0.0))
        return;   // no length: the end values of N1 are all there is

    // Axial: u(L) = u0(L) − f0·L/EA = u2.
    f0 = (u0.Valor(L) - u2) * EA / L;

    // Bending: the end forces f1, f2 at N1 add θ = f1·x²/(2EI) − f2·x/EI and
    // w = f1·(x³/(6EI) − fs·x) − f2·x²/(2EI); the conditions at N2 fix them.
    const double a21 = L * L * L / (6 * EI) - fs * L, a22 = -L * L / (2 * EI);
    const double b2 = w2 - w0.Valor(L);
    if (apoyos == ApoyosViga::Articulada) {
        // No moment at N1 (f2 = 0) nor at N2 (f1·L + Mq(L) = 0); the rotation
        // of N1 brings w to w2.
        f1 = -acciones.Mq.Valor(L) / L;
        giro1 = (b2 - f1 * a21) / L;
        return;
    }
    double a11, a12, b1;
    if (apoyos == ApoyosViga::ArticuladaN2) {   // M(L) = −f2 + f1·L + Mq(L) = 0
        a11 = L;
        a12 = -1.0;
        b1 = -acciones.Mq.Valor(L);
    } else {   // θ(L) = θ2
        a11 = L * L / (2 * EI);
        a12 = -L / EI;
        b1 = t2 - t0.Valor(L);
    }
    const double det = a11 * a22 - a12 * a21;
    f1 = (b1 * a22 - a12 * b2) / det;
    f2 = (a11 * b2 - a21 * b1) / det;
}

double CurvaElastica::U(double x) const
{
    return u0.Valor(x) - f0 * x / EA;
}

double CurvaElastica::W(double x) const
{
    return w0.Valor(x) + giro1 * x + f1 * (x * x * x / (6 * EI) - fs * x) - f2 * x * x / (2 * EI);
}

double CurvaElastica::Giro(double x) const
{
    return t0.Valor(x) + giro1 + f1 * x * x / (2 * EI) - f2 * x / EI;
}
