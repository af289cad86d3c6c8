// Computations shared by the plane beams fixed at both ends and fixed-pinned.
#include "elements/VigaPlana.h"

#include "elements/Carga.h"
#include "elements/Elastica.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "numerics/Cholesky.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <ostream>

void DireccionViga(const Elemento* viga, double* c, double* s)
{
    // For N2 − N1 = (3, 4) in X and Y and a length of 5, c = 0.6 and s = 0.8, the cosine and sine
    // that turn global X and Y into the local axes.
    const double L = viga->GetLongitud();
    *c = (viga->N2->X - viga->N1->X) / L;
    *s = (viga->N2->Y - viga->N1->Y) / L;
}

double InerciaViga(const Elemento* viga)
{
    // OrientacionPerfil 0 bends the section with Iz and AcortY; any other value uses Iy and
    // AcortZ. AreaCortanteViga keeps the same choice.
    return viga->OrientacionPerfil == 0 ? viga->Perfil->Iz : viga->Perfil->Iy;
}

double AreaCortanteViga(const Elemento* viga)
{
    return viga->OrientacionPerfil == 0 ? viga->Perfil->AcortY : viga->Perfil->AcortZ;
}

double ParametroCortanteViga(const Elemento* viga)
{
    // φ = 12·E·I/(G·As·L²), and 0 when shear energy is off. A missing G or shear area is reported
    // and also gives 0. With E·I/(G·As·L²) = 0.01, φ = 0.12.
    if (!viga->GetEnergiaCortante())
        return 0.0;
    const double G = viga->Material->G;
    const double As = AreaCortanteViga(viga);
    if (G > 0.0 && As > 0.0) {
        const double L = viga->GetLongitud();
        return 12 * viga->Material->E * InerciaViga(viga) / (G * As * L * L);
    }
    AfxMessageBoxObjeto(Formatea("Error en el elemento %d\nImposible calcular la rigidez a cortante",
                                 viga->GetNumero()),
                        "Imposible calcular la rigidez a cortante\nError en los elementos:",
                        Formatea("%d", viga->GetNumero()), MB_OK | MB_ICONERROR);
    return 0.0;
}

double FlexibilidadCortanteViga(const Elemento* viga)
{
    const double G = viga->Material->G;
    const double As = AreaCortanteViga(viga);
    // The conditions match ParametroCortanteViga but nothing is reported, so shapes and stiffness
    // agree on whether shear deforms the beam.
    return (viga->GetEnergiaCortante() && G > 0.0 && As > 0.0) ? 1.0 / (G * As) : 0.0;
}

bool PartesCargaViga(int dir, double F, double c, double s, double* p, double* t)
{
    // F splits into p along local x = (c, s) and t along local y = (−s, c). F along global X with
    // c = 0.6 and s = 0.8 gives p = 0.6·F and t = −0.8·F. Other directions return false.
    switch (dir) {
    case XL: *p = F; *t = 0.0; return true;
    case YL: *p = 0.0; *t = F; return true;
    case XG: *p = F * c; *t = -F * s; return true;
    case YG: *p = F * s; *t = F * c; return true;
    default: return false;
    }
}

void IntensidadesCargaViga(const Carga* carga, double* q1, double* q2)
{
    *q1 = carga->GetParam(0);
    *q2 = carga->Tipo == UNI ? *q1 : carga->GetParam(1);
}

double AxilCargaBarra(const Elemento* barra, const Carga* carga, int indiceU2)
{
    // This is the constant axial force a load leaves in the bar held at both ends. Heating
    // compresses it. An error gives EA/L·(u1 − u2), with u2 at index indiceU2 of the parameters,
    // so u2 = 0.001 and EA/L = 1e5 give −100.
    const double EA = barra->Material->E * barra->Perfil->Area;
    switch (carga->Tipo) {
    case TER: return -EA * barra->Material->Alfa * carga->GetParam(0);
    case ERR: return EA / barra->GetLongitud() * (carga->GetParam(0) - carga->GetParam(indiceU2));
    case PRET: return -carga->GetParam(0);
    default: return 0.0;
    }
}

Mat<double> GiroNudoViga(int modo, double c, double s, int filas)
{
    // modo 1 builds [[c, s], [−s, c]], global to local; modo 0 builds its transpose; any other
    // modo leaves only the diagonal. With three rows, the third entry passes unchanged.
    Mat<double> R(filas, filas, 0.0);
    R[0][0] = c;
    R[1][1] = c;
    if (filas > 2)
        R[2][2] = 1.0;
    if (modo == 1) {
        R[0][1] = s;
        R[1][0] = -s;
    } else if (modo == 0) {
        R[0][1] = -s;
        R[1][0] = s;
    }
    return R;
}

void FormaCubica(double xi, double L, double w1, double t1, double w2, double t2,
                 double* H, double* Hp)
{
    // This is the Hermite cubic of Cubicas applied to end values. With w1 = w2 = 0, t1 = θ and t2
    // = −θ, it gives H = L·θ/4 at ξ = 0.5.
    const double xi2 = xi * xi;
    const double xi3 = xi2 * xi;
    *H = (1 - 3 * xi2 + 2 * xi3) * w1 + L * (xi - 2 * xi2 + xi3) * t1 +
         (3 * xi2 - 2 * xi3) * w2 + L * (xi3 - xi2) * t2;
    *Hp = (6 * xi2 - 6 * xi) * w1 / L + (1 - 4 * xi + 3 * xi2) * t1 +
          (6 * xi - 6 * xi2) * w2 / L + (3 * xi2 - 2 * xi) * t2;
}

void DeformadaExtremosViga(double u1, double w1, double t1, double u2, double w2, double t2, double L,
                           Deformada* def)
{
    Vec<double>& Ux = def->Valor[CompAxil - 1];
    Vec<double>& Uy = def->Valor[CompCortanteY - 1];
    Vec<double>& Gz = def->Valor[CompFlectorZ - 1];
    for (int i = 0; i < def->NumPuntos; ++i) {
        // ξ runs with the diagram's points. Values are added, and the axial displacement is linear
        // between u1 and u2.
        const double xi = i * def->Dx / L;
        double H, Hp;
        FormaCubica(xi, L, w1, t1, w2, t2, &H, &Hp);
        Ux[i] += u1 + (u2 - u1) * xi;
        Uy[i] += H;
        Gz[i] += Hp;
    }
}

void EsfuerzosExtremosViga(const Vec<double>& f, Esfuerzo* esf)
{
    Vec<double>& N = esf->Valor[CompAxil - 1];
    Vec<double>& V = esf->Valor[CompCortanteY - 1];
    Vec<double>& M = esf->Valor[CompFlectorZ - 1];
    for (int i = 0; i < esf->NumPuntos; ++i) {
        const double x = i * esf->Dx;
        // Only f0 to f2, the end forces at N1, are read. Equilibrium of [0, x] gives N = −f0, V =
        // −f1 and M = f1·x − f2.
        N[i] += -f[0];
        V[i] += -f[1];
        M[i] += f[1] * x - f[2];
    }
}

void EsfuerzosVanoViga(const Carga* carga, double c, double s, double L, const Vec<double>& f,
                       Esfuerzo* esf)
{
    const int n = esf->NumPuntos;
    const double h = esf->Dx;
    Vec<double>& N = esf->Valor[CompAxil - 1];
    Vec<double>& V = esf->Valor[CompCortanteY - 1];
    Vec<double>& M = esf->Valor[CompFlectorZ - 1];
    switch (carga->Tipo) {
    case PUN: {
        double p, t;
        // An unusable direction returns before the end forces are added, so such a load leaves the
        // diagrams unchanged.
        if (!PartesCargaViga(carga->Dir, carga->GetParam(0), c, s, &p, &t))
            return;
        const double a = carga->GetParam(1);
        EsfuerzosExtremosViga(f, esf);
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            // As in the space beam, a point exactly at a already carries the load.
            if (x >= a) {
                N[i] -= p;
                V[i] -= t;
                M[i] += t * (x - a);
            }
        }
        return;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1, t1, p2, t2;
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!PartesCargaViga(carga->Dir, q1, c, s, &p1, &t1) ||
            !PartesCargaViga(carga->Dir, q2, c, s, &p2, &t2))
            return;
        EsfuerzosExtremosViga(f, esf);
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            N[i] -= p1 * x + (p2 - p1) * x * x / (2 * L);
            V[i] -= t1 * x + (t2 - t1) * x * x / (2 * L);
            M[i] += t1 * x * x / 2 + (t2 - t1) * x * x * x / (6 * L);
        }
        return;
    }
    case TER:
    case ERR:
    case PRET:
        // The ends held are all there is: the fixed-end forces act alone.
        EsfuerzosExtremosViga(f, esf);
        return;
    case MOM: {
        // A point moment Mc at a lowers M by Mc from there on, the same step that
        // DeformadaCargaViga puts in Mq.
        const double Mc = carga->GetParam(0);
        const double a = carga->GetParam(1);
        EsfuerzosExtremosViga(f, esf);
        for (int i = 0; i < n; ++i)
            if (i * h >= a)
                M[i] -= Mc;
        return;
    }
    default: return;
    }
}

namespace {

// Integral of a component along the beam, linear between the diagram's points.
double IntegralComponente(const Esfuerzo* esf, int c)
{
    double suma = 0.0;
    // This applies the trapezoid rule. Fewer than two points give 0; values 2 and 4 with Dx = 1
    // give 3.
    for (int j = 0; j + 1 < esf->NumPuntos; ++j)
        suma += (esf->GetValor(c, j) + esf->GetValor(c, j + 1)) / 2 * esf->Dx;
    return suma;
}

// Curvature of the cubic shape of an error at xi = x/L.
double CurvaturaError(const double e[6], double L, double xi)
{
    // This is the second x-derivative of the Hermite cubic through (e1, e2) at N1 and (e4, e5) at
    // N2; e0 and e3 are not read. The result is linear in ξ.
    return ((12 * xi - 6) * e[1] + (6 * xi - 4) * L * e[2] + (6 - 12 * xi) * e[4] +
            (6 * xi - 2) * L * e[5]) /
           (L * L);
}

}   // namespace

namespace {

// Adds a curve to Dx, Dy and Gz at the shape's points.
void AnadeCurva(const CurvaElastica& curva, Deformada* def)
{
    Vec<double>& Ux = def->Valor[CompAxil - 1];
    Vec<double>& Uy = def->Valor[CompCortanteY - 1];
    Vec<double>& Gz = def->Valor[CompFlectorZ - 1];
    for (int i = 0; i < def->NumPuntos; ++i) {
        const double x = i * def->Dx;
        Ux[i] += curva.U(x);
        Uy[i] += curva.W(x);
        Gz[i] += curva.Giro(x);
    }
}

}   // namespace

void DeformacionLibreViga(const double e[6], double L, AccionesViga* acc)
{
    // The axial strain is uniform and the curvature linear, so the end values define them exactly.
    // For example, e3 − e0 = 0.002 on L = 2 gives eps0 = 0.001.
    acc->eps0.Anade((e[3] - e[0]) / L, 0.0, 0);
    const double k0 = CurvaturaError(e, L, 0.0);
    acc->kappa0.Anade(k0, 0.0, 0);
    acc->kappa0.Anade((CurvaturaError(e, L, 1.0) - k0) / L, 0.0, 1);
}

void DeformadaExtremosExactaViga(const Vec<double>& d, double L, double EA, double EI, double fs,
                                 bool articulada, Deformada* def)
{
    // With articulada, N2's rotation is not imposed: d[5] is not read and the supports free that
    // end.
    const double t2 = articulada ? 0.0 : d[5];
    AnadeCurva(CurvaElastica(AccionesViga(), L, EA, EI, fs,
                             articulada ? ApoyosViga::ArticuladaN2 : ApoyosViga::Empotrada, d[0], d[1],
                             d[2], d[3], d[4], t2),
               def);
}

void DeformadaBarraViga(const Vec<double>& d, double L, Deformada* def)
{
    // d holds (u1, w1, u2, w2). With no actions, unit stiffnesses and no end rotations, only the
    // end values shape the curve.
    AnadeCurva(CurvaElastica(AccionesViga(), L, 1.0, 1.0, 0.0, ApoyosViga::Articulada, d[0], d[1], 0.0,
                             d[2], d[3], 0.0),
               def);
}

void DeformadaCargaViga(const Carga* carga, double c, double s, double L, double EA, double EI,
                        double fs, double alfa, const double e[6], ApoyosViga apoyos,
                        Deformada* def)
{
    AccionesViga acc;
    switch (carga->Tipo) {
    case PUN: {
        double p, t;
        if (!PartesCargaViga(carga->Dir, carga->GetParam(0), c, s, &p, &t))
            return;
        const double a = carga->GetParam(1);
        acc.P.Anade(p, a, 0);
        acc.Q.Anade(t, a, 0);
        acc.Mq.Anade(t, a, 1);
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1, t1, p2, t2;
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!PartesCargaViga(carga->Dir, q1, c, s, &p1, &t1) ||
            !PartesCargaViga(carga->Dir, q2, c, s, &p2, &t2))
            return;
        acc.P.Anade(p1, 0.0, 1);
        acc.P.Anade((p2 - p1) / (2 * L), 0.0, 2);
        acc.Q.Anade(t1, 0.0, 1);
        acc.Q.Anade((t2 - t1) / (2 * L), 0.0, 2);
        acc.Mq.Anade(t1 / 2, 0.0, 2);
        acc.Mq.Anade((t2 - t1) / (6 * L), 0.0, 3);
        break;
    }
    case TER:
        acc.eps0.Anade(alfa * carga->GetParam(0), 0.0, 0);
        acc.kappa0.Anade(-alfa * carga->GetParam(1), 0.0, 0);
        break;
    case ERR:
    case PRET:
        if (!e)
            return;   // held at both ends, nothing is left of its straining
        DeformacionLibreViga(e, L, &acc);
        break;
    case MOM:
        // A point moment enters with the sign that EsfuerzosVanoViga gives it in M.
        acc.Mq.Anade(-carga->GetParam(0), carga->GetParam(1), 0);
        break;
    default: return;
    }
    // This is the load's curve with every end value zero under the given supports; end
    // displacements are added separately.
    AnadeCurva(CurvaElastica(acc, L, EA, EI, fs, apoyos, 0, 0, 0, 0, 0, 0), def);
}

void EnergiaTermicaViga(double alfa, double Tm, double Tgy, const Esfuerzo* esf,
                        EnergiaElem* energia)
{
    // Each internal force is multiplied by its free thermal strain, α·Tm axially and −α·Tgy as
    // curvature. The product is integrated by trapezoids and added to its component.
    energia->Valor[CompAxil - 1] += IntegralComponente(esf, CompAxil) * alfa * Tm;
    energia->Valor[CompFlectorZ - 1] -= IntegralComponente(esf, CompFlectorZ) * alfa * Tgy;
}

void EnergiaErrorViga(const double e[6], double L, const Esfuerzo* esf, EnergiaElem* energia)
{
    const double h = esf->Dx;
    energia->Valor[CompAxil - 1] += IntegralComponente(esf, CompAxil) * (e[3] - e[0]) / L;
    double flector = 0.0;
    // On each interval, the mean moment is multiplied by the mean of the end curvatures. For a
    // linear curvature, that mean is its value at the interval's middle.
    for (int j = 0; j + 1 < esf->NumPuntos; ++j) {
        const double Mmedio = (esf->GetValor(CompFlectorZ, j) + esf->GetValor(CompFlectorZ, j + 1)) / 2;
        const double kappa = (CurvaturaError(e, L, j * h / L) + CurvaturaError(e, L, (j + 1) * h / L)) / 2;
        flector += Mmedio * h * kappa;
    }
    energia->Valor[CompFlectorZ - 1] += flector;
}

bool ResuelvePrecargaViga(const Elemento* elemento, Mat<double>& K, Vec<double>& d)
{
    // K is factorized in place with pivot tolerance 1e-6, and d is replaced by the solution. On
    // failure the element is reported, and both shown callers give up.
    if (FactorizaCholesky(K, 1e-6) && ResuelveCholesky(K, d))
        return true;
    AfxMessageBoxObjeto(Formatea("Error en el elemento %d\nImposible calcular la deformación de la "
                                 "pretensión",
                                 elemento->GetNumero()),
                        "Imposible calcular la deformación de la pretensión\nError en los elementos:",
                        Formatea("%d", elemento->GetNumero()), MB_OK | MB_ICONERROR);
    return false;
}

bool DesplazamientosPrecargaViga(const Elemento* viga, const Carga* carga, double d[6])
{
    // Stiffness with N1 held by penalties, so the forces strain the beam from N1.
    Mat<double> K = viga->CalculaRigidez(0);
    // Only N1's three entries get the penalty. Scaling the existing diagonal keeps each entry's
    // unit, and the solution is the motion relative to an almost fixed N1.
    for (int i = 0; i < 3; ++i)
        K[i][i] *= 1e10;
    // As many parameters are read, and entries of d filled, as K has rows.
    const int n = K.Filas;
    Vec<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = carga->GetParam(i);
    if (!ResuelvePrecargaViga(viga, K, x))
        return false;
    for (int i = 0; i < n; ++i)
        d[i] = -x[i];
    return true;
}

void EscribePerfilMaterialViga(const Elemento* elemento, std::ostream& os)
{
    // The profile text uses GetTexto(true) and shares one line with the material, where the space
    // beam uses two lines and GetTexto(false).
    os << " Perfil: " << elemento->Perfil->GetTexto(true);
    os << "  -  Material: " << elemento->Material->Nombre
       << Formatea("  -  E:%.2e  G:%.2e Lim elas: %.0f", elemento->Material->E,
                   elemento->Material->G, elemento->Material->LimiteElastico)
       << "\r\n";
}
