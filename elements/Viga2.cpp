// Plane beam fixed at both ends: stiffness with shear deformation, geometric
// stiffness, fixed-end forces of every load kind, internal forces, deflected
// shape, energy terms and texts.
#include "elements/Viga2.h"

#include "elements/Carga.h"
#include "elements/Elastica.h"
#include "elements/Esfuerzo.h"
#include "elements/VigaPlana.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"

#include <ostream>

Viga2::Viga2()
{
    Tipo = TipoVI2EE;
    BetaXY = 0.5;
    BetaXZ = 0.5;
}

Viga2::Viga2(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : Elemento(id, n1, n2, perfil, material)
{
    Tipo = TipoVI2EE;
    BetaXY = 0.5;
    BetaXZ = 0.5;
}

Vec<int> Viga2::GetComponentes() const
{
    Vec<int> c(3);
    c[0] = CompAxil;
    c[1] = CompCortanteY;
    c[2] = CompFlectorZ;
    return c;
}

Vec<int> Viga2::GetGDLNudo(const Nudo*) const
{
    Vec<int> gdl(3);
    gdl[0] = DX;
    gdl[1] = DY;
    gdl[2] = GZ;
    return gdl;
}

// beta = 1/(1+phi). With phi=0 the terms reduce to 12EI/L^3, 6EI/L^2, 4EI/L and 2EI/L. Unless
// global is 1, c=1 and s=0 leave the matrix in local axes.
Mat<double> Viga2::CalculaRigidez(int global) const
{
    const double L = GetLongitud();
    const double E = Material->E;
    const double I = InerciaViga(this);
    const double phi = ParametroCortanteViga(this);
    const double beta = 1.0 / (1.0 + phi);
    double c = 1.0, s = 0.0;
    if (global == 1)
        DireccionViga(this, &c, &s);

    const double ka = E * Perfil->Area / L;                  // axial
    const double kv = 12 * beta * E * I / (L * L * L);       // transverse
    const double km = 6 * beta * E * I / (L * L);            // transverse-rotation coupling
    const double kt = (4 + phi) * beta * E * I / L;          // rotation, same end
    const double kc = (2 - phi) * beta * E * I / L;          // rotation, across

    Mat<double> K(6, 6, 0.0);
    // For a horizontal beam (c=1, s=0), K[0][0]=ka, K[0][1]=0 and K[1][1]=kv. For a vertical one
    // (c=0, s=1), ka and kv swap places.
    K[0][0] = ka * c * c + kv * s * s;
    K[0][1] = (ka - kv) * c * s;
    K[0][2] = -km * s;
    K[0][3] = -K[0][0];
    K[0][4] = -K[0][1];
    K[0][5] = K[0][2];
    K[1][1] = ka * s * s + kv * c * c;
    K[1][2] = km * c;
    K[1][3] = -K[0][1];
    K[1][4] = -K[1][1];
    K[1][5] = K[1][2];
    K[2][2] = kt;
    K[2][3] = km * s;
    K[2][4] = -K[1][2];
    K[2][5] = kc;
    K[3][3] = K[0][0];
    K[3][4] = K[0][1];
    K[3][5] = -K[0][2];
    K[4][4] = K[1][1];
    K[4][5] = -K[1][2];
    K[5][5] = kt;
    // Only the upper triangle is filled above; the lower half comes from Simetriza.
    K.Simetriza();
    return K;
}

Mat<double> Viga2::CalculaRigidezGeometrica(int global, double N) const
{
    const double L = GetLongitud();
    Mat<double> KG(6, 6, 0.0);
    // The geometric terms are built in local axes from N and L alone; phi does not enter them.
    // They are rotated only when global is 1.
    KG[1][1] = KG[4][4] = 6 * N / (5 * L);
    KG[1][2] = KG[1][5] = N / 10;
    KG[1][4] = -6 * N / (5 * L);
    KG[2][2] = KG[5][5] = 2 * N * L / 15;
    KG[2][4] = KG[4][5] = -N / 10;
    KG[2][5] = -N * L / 30;
    KG.Simetriza();
    if (global != 1)
        return KG;
    const Mat<double> T = CalculaTransformacion(0);
    return T * KG * T.Traspone();
}

Mat<double> Viga2::CalculaGiroNudo(int modo, const Nudo*) const
{
    double c, s;
    DireccionViga(this, &c, &s);
    return GiroNudoViga(modo, c, s, 3);
}

Vec<double> Viga2::CalculaVectorCarga(const Carga* carga, int global) const
{
    const double L = GetLongitud();
    double c, s;
    DireccionViga(this, &c, &s);
    Vec<double> f(6, 0.0);
    switch (carga->Tipo) {
    case PUN: {
        double p, t;
        // PartesCargaViga splits the load into an axial part p and a transverse part t. On false
        // the vector stays zero.
        if (!PartesCargaViga(carga->Dir, carga->GetParam(0), c, s, &p, &t))
            break;
        const double a = carga->GetParam(1);
        const double b = L - a;
        f[0] = -p * b / L;
        // Worked case with L=4, a=1, b=3 and t=8: f[1]=-6.75, f[4]=-1.25 (which sum to -8),
        // f[2]=-4.5 and f[5]=1.5.
        f[1] = -t * b * b * (L + 2 * a) / (L * L * L);
        f[2] = -t * a * b * b / (L * L);
        f[3] = -p * a / L;
        f[4] = -t * a * a * (L + 2 * b) / (L * L * L);
        f[5] = t * a * a * b / (L * L);
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1, t1, p2, t2;
        // UNI and TRA share this branch, with end intensities q1 and q2. If either split fails,
        // the vector stays zero.
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!PartesCargaViga(carga->Dir, q1, c, s, &p1, &t1) ||
            !PartesCargaViga(carga->Dir, q2, c, s, &p2, &t2))
            break;
        f[0] = -(2 * p1 + p2) * L / 6;
        f[3] = -(p1 + 2 * p2) * L / 6;
        f[2] = -(3 * t1 + 2 * t2) * L * L / 60;
        f[5] = (2 * t1 + 3 * t2) * L * L / 60;
        // The shear entries use f[2] and f[5], so they must come after them. For a uniform t=q
        // this gives f[1]=f[4]=-qL/2, f[2]=-qL^2/12 and f[5]=qL^2/12.
        f[1] = (f[2] + f[5]) / L - (2 * t1 + t2) * L / 6;
        f[4] = -(t1 + 2 * t2) * L / 6 - (f[2] + f[5]) / L;
        break;
    }
    case TER: {
        const double alfa = Material->Alfa;
        // Alfa times P0 acts as a free axial strain, and Alfa times P1 as a free curvature; each
        // is multiplied by the matching stiffness.
        const double axil = Material->E * Perfil->Area * alfa * carga->GetParam(0);
        const double momento = Material->E * InerciaViga(this) * alfa * carga->GetParam(1);
        f[0] = axil;
        f[3] = -axil;
        f[2] = -momento;
        f[5] = momento;
        break;
    }
    case ERR: {
        Vec<double> e(6);
        for (int i = 0; i < 6; ++i)
            e[i] = carga->GetParam(i);
        // The six errors follow the local order (u1, w1, theta1, u2, w2, theta2), and f = -K e
        // uses the local stiffness.
        f = -CalculaRigidez(0) * e;
        break;
    }
    case PRET:
        for (int i = 0; i < 6; ++i)
            f[i] = carga->GetParam(i);
        break;
    case MOM: {
        const double M = carga->GetParam(0);
        const double a = carga->GetParam(1);
        const double b = L - a;
        // For example, M at midspan (a = b = L/2) gives f[1] = 1.5M/L and f[2] = f[5] = M/4.
        f[1] = 6 * M * a * b / (L * L * L);
        f[4] = -f[1];
        f[2] = M * b * (2 * L - 3 * b) / (L * L);
        f[5] = M * a * (2 * L - 3 * a) / (L * L);
        break;
    }
    default: break;
    }
    // The vector is always built in local axes and rotated only when global is 1.
    if (global == 1)
        return CalculaTransformacion(0) * f;
    return f;
}

void Viga2::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    double c, s;
    DireccionViga(this, &c, &s);
    // The fixed-end forces passed on are always local, matching the local diagram.
    EsfuerzosVanoViga(carga, c, s, GetLongitud(), CalculaVectorCarga(carga, 0), esf);
}

void Viga2::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    EsfuerzosExtremosViga(CalculaFuerzasLocales(D), esf);
}

void Viga2::CalculaDeformadaCarga(const Carga* carga, Deformada* def) const
{
    // e stays zero except for Error loads, or for Precarga loads once they have been turned into
    // displacements.
    double e[6] = {};
    if (carga->Tipo == ERR) {
        for (int i = 0; i < 6; ++i)
            e[i] = carga->GetParam(i);
    } else if (carga->Tipo == PRET && !DesplazamientosPrecargaViga(this, carga, e)) {
        return;   // reported; the load strains nothing
    }
    double c, s;
    DireccionViga(this, &c, &s);
    DeformadaCargaViga(carga, c, s, GetLongitud(), Material->E * Perfil->Area,
                       Material->E * InerciaViga(this), FlexibilidadCortanteViga(this),
                       Material->Alfa, e, ApoyosViga::Empotrada, def);
}

void Viga2::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*, Deformada* def) const
{
    DeformadaExtremosExactaViga(CalculaDeformacionesLocales(D), GetLongitud(),
                                Material->E * Perfil->Area, Material->E * InerciaViga(this),
                                FlexibilidadCortanteViga(this), false, def);
}

void Viga2::CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const
{
    const Vec<double> d = CalculaDeformacionesLocales(D);
    // Only the six local end values and the length are passed, with no section or material values.
    DeformadaExtremosViga(d[0], d[1], d[2], d[3], d[4], d[5], GetLongitud(), def);
}

void Viga2::CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const
{
    CalculaEnergiaBarra(esf, energia);
}

void Viga2::CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                                 EnergiaElem* energia) const
{
    // e is filled inside the Error and Precarga branches before it is used.
    double e[6];
    switch (carga->Tipo) {
    case TER:
        EnergiaTermicaViga(Material->Alfa, carga->GetParam(0), carga->GetParam(1), esf, energia);
        break;
    case ERR:
        for (int i = 0; i < 6; ++i)
            e[i] = carga->GetParam(i);
        EnergiaErrorViga(e, GetLongitud(), esf, energia);
        break;
    case PRET:
        if (DesplazamientosPrecargaViga(this, carga, e))
            EnergiaErrorViga(e, GetLongitud(), esf, energia);
        break;
    default: break;
    }
}

void Viga2::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    EscribePerfilMaterialViga(this, os);
}

std::string Viga2::GetDescripcion() const
{
    return Formatea("%d  ", ID) + "Viga plana " + Elemento::GetDescripcion();
}

double Viga2::GetAxil(const Esfuerzo* esf) const
{
    // GetValor gives 0 when the diagram has no points or the value is below the cleaning
    // threshold.
    return esf->GetValor(CompAxil, 0);
}
