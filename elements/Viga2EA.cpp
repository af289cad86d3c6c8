// Plane beam fixed at N1 and pinned at N2: stiffness, geometric stiffness,
// fixed-end forces, internal forces, deflected shape, energy terms and texts.
#include "elements/Viga2EA.h"

#include "elements/Carga.h"
#include "elements/Elastica.h"
#include "elements/Esfuerzo.h"
#include "elements/VigaPlana.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"

#include <ostream>

namespace {

// Rotation of the pinned end with zero end moment.
double GiroElastico(double w1, double theta1, double w2, double L)
{
    // Rotation of the pinned end of a span fixed at the other end, given w1, theta1 and w2 and
    // taking the end moment as zero; for example, w1 = theta1 = 0, w2 = 0.04 and L = 2 give
    // 3·0.04/4 = 0.03.
    return 3 * (w2 - w1) / (2 * L) - theta1 / 2;
}

}   // namespace

Viga2EA::Viga2EA()
{
    // Both constructors set the same type code and Beta values, so a change to one must be made in
    // the other.
    Tipo = TipoVI2EA;
    BetaXY = 0.7;
    BetaXZ = 0.5;
}

Viga2EA::Viga2EA(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : Elemento(id, n1, n2, perfil, material)
{
    Tipo = TipoVI2EA;
    BetaXY = 0.7;
    BetaXZ = 0.5;
}

Vec<int> Viga2EA::GetComponentes() const
{
    Vec<int> c(3);
    c[0] = CompAxil;
    c[1] = CompCortanteY;
    c[2] = CompFlectorZ;
    return c;
}

Vec<int> Viga2EA::GetGDLNudo(const Nudo* nudo) const
{
    // The null test keeps a null pointer from matching an unset N1 or N2; N1's three entries and
    // N2's two follow the local order (u1, w1, theta1, u2, w2).
    if (nudo && nudo == N1) {
        Vec<int> gdl(3);
        gdl[0] = DX;
        gdl[1] = DY;
        gdl[2] = GZ;
        return gdl;
    }
    if (nudo && nudo == N2) {
        Vec<int> gdl(2);
        gdl[0] = DX;
        gdl[1] = DY;
        return gdl;
    }
    return Vec<int>();
}

Mat<double> Viga2EA::CalculaRigidez(int global) const
{
    const double L = GetLongitud();
    const double L2 = L * L;
    const double L3 = L2 * L;
    const double phi = ParametroCortanteViga(this);
    const double R = 12 * Material->E * InerciaViga(this) / (4 + phi);   // 3 E I without shear
    const double ka = Material->E * Perfil->Area / L;
    // With c = 1 and s = 0 the formulas below give the local matrix; for global == 1 the rotation
    // is built into each entry, so no transformation is applied afterwards.
    double c = 1.0, s = 0.0;
    if (global == 1)
        DireccionViga(this, &c, &s);

    // Only the upper triangle is written here; for c = 1, s = 0 the bending terms are 3EI/L³,
    // 3EI/L² and 3EI/L, and Simetriza completes the matrix.
    Mat<double> K(5, 5, 0.0);
    K[0][0] = ka * c * c + R * s * s / L3;
    K[0][1] = (ka - R / L3) * c * s;
    K[0][2] = -R * s / L2;
    K[0][3] = -K[0][0];
    K[0][4] = -K[0][1];
    K[1][1] = ka * s * s + R * c * c / L3;
    K[1][2] = R * c / L2;
    K[1][3] = -K[0][1];
    K[1][4] = -K[1][1];
    K[2][2] = R / L;
    K[2][3] = R * s / L2;
    K[2][4] = -K[1][2];
    K[3][3] = K[0][0];
    K[3][4] = K[0][1];
    K[4][4] = K[1][1];
    K.Simetriza();
    return K;
}

Mat<double> Viga2EA::CalculaRigidezGeometrica(int global, double N) const
{
    const double L = GetLongitud();
    Mat<double> KG(5, 5, 0.0);
    // Local geometric terms are proportional to N and carry no axial rows or columns; for N = 8
    // and L = 2, KG[1][1] = 4.5, KG[1][2] = 1 and KG[2][2] = 2.
    KG[1][1] = KG[4][4] = 9 * N / (8 * L);
    KG[1][2] = N / 8;
    KG[1][4] = -9 * N / (8 * L);
    KG[2][2] = N * L / 8;
    KG[2][4] = -N / 8;
    KG.Simetriza();
    if (global != 1)
        return KG;
    // The local matrix is rotated as T·KG·Tᵀ, the same order as in the load vector.
    const Mat<double> T = CalculaTransformacion(0);
    return T * KG * T.Traspone();
}

Mat<double> Viga2EA::CalculaGiroNudo(int modo, const Nudo* nudo) const
{
    // A null node or one that is not an end gives an empty matrix; 3 and 2 are the sizes of the N1
    // and N2 blocks.
    if (!nudo || (nudo != N1 && nudo != N2))
        return Mat<double>();
    double c, s;
    DireccionViga(this, &c, &s);
    return GiroNudoViga(modo, c, s, nudo == N1 ? 3 : 2);
}

Vec<double> Viga2EA::CalculaVectorCarga(const Carga* carga, int global) const
{
    const double L = GetLongitud();
    const double L2 = L * L;
    const double L3 = L2 * L;
    double c, s;
    DireccionViga(this, &c, &s);
    Vec<double> f(5, 0.0);
    // f holds the negated end reactions of the fixed-pinned span in local order; a load kind that
    // is not listed leaves it at zero.
    switch (carga->Tipo) {
    case PUN: {
        double p, t;
        // When the direction cannot be split into an axial part p and a transverse part t, the
        // point load adds nothing.
        if (!PartesCargaViga(carga->Dir, carga->GetParam(0), c, s, &p, &t))
            break;
        const double a = carga->GetParam(1);
        const double b = L - a;
        f[0] = -p * b / L;
        // At midspan (a = b = L/2) these give -11t/16, -3tL/16 and -5t/16, whose shears sum to -t.
        f[1] = -t * b * (3 * L2 - b * b) / (2 * L3);
        f[2] = -t * b * (L2 - b * b) / (2 * L2);
        f[3] = -p * a / L;
        f[4] = -t * a * a * (2 * a + 3 * b) / (2 * L3);
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, p1, t1, p2, t2;
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!PartesCargaViga(carga->Dir, q1, c, s, &p1, &t1) ||
            !PartesCargaViga(carga->Dir, q2, c, s, &p2, &t2))
            break;
        // For a uniform load (t1 = t2 = q) these reduce to -5qL/8, -qL²/8 and -3qL/8, and the
        // axial terms to -pL/2 at each end.
        f[0] = -(2 * p1 + p2) * L / 6;
        f[1] = -(48 * t1 + 27 * t2) * L / 120;
        f[2] = -(8 * t1 + 7 * t2) * L2 / 120;
        f[3] = -(p1 + 2 * p2) * L / 6;
        f[4] = -(12 * t1 + 33 * t2) * L / 120;
        break;
    }
    case TER: {
        const double alfa = Material->Alfa;
        const double axil = Material->E * Perfil->Area * alfa * carga->GetParam(0);
        // The end moment at N1 is 3/2 of E·I·alfa times the second parameter; the shear pair
        // ±momento/L balances it.
        const double momento = 3 * Material->E * InerciaViga(this) * alfa * carga->GetParam(1) / 2;
        f[0] = axil;
        f[1] = -momento / L;
        f[2] = -momento;
        f[3] = -axil;
        f[4] = momento / L;
        break;
    }
    case ERR: {
        // The five parameters are end displacements in local order, so the local stiffness is
        // used; any rotation happens at the end.
        Vec<double> e(5);
        for (int i = 0; i < 5; ++i)
            e[i] = carga->GetParam(i);
        f = -CalculaRigidez(0) * e;
        break;
    }
    case PRET:
        for (int i = 0; i < 5; ++i)
            f[i] = carga->GetParam(i);
        break;
    case MOM: {
        const double M = carga->GetParam(0);
        const double b = L - carga->GetParam(1);
        // b is measured from N2; at midspan f[1] = 9M/(8L) and f[2] = M/8, and f[4] = -f[1] keeps
        // the shears in balance.
        f[1] = 3 * M * (L2 - b * b) / (2 * L3);
        f[4] = -f[1];
        f[2] = M * (L2 - 3 * b * b) / (2 * L2);
        break;
    }
    default: break;
    }
    if (global == 1)
        return CalculaTransformacion(0) * f;
    return f;
}

void Viga2EA::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    double c, s;
    DireccionViga(this, &c, &s);
    // The span's internal forces start from the local load vector, whatever frame the caller uses
    // elsewhere.
    EsfuerzosVanoViga(carga, c, s, GetLongitud(), CalculaVectorCarga(carga, 0), esf);
}

void Viga2EA::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    EsfuerzosExtremosViga(CalculaFuerzasLocales(D), esf);
}

void Viga2EA::ValoresError(const Carga* carga, double e[6]) const
{
    for (int i = 0; i < 5; ++i)
        e[i] = carga->GetParam(i);
    // e[5] holds the derived theta2: parameters (0, 0, 0, 0, 0.01) with L = 2 give 0.0075.
    e[5] = GiroElastico(e[1], e[2], e[4], GetLongitud());
}

bool Viga2EA::DesplazamientosPrecarga(const Carga* carga, double d[6]) const
{
    // On failure d is not completed and callers draw or count nothing for the load.
    if (!DesplazamientosPrecargaViga(this, carga, d))
        return false;
    // The pinned end's rotation of the straining itself (the negated d).
    d[5] = -GiroElastico(-d[1], -d[2], -d[4], GetLongitud());
    return true;
}

void Viga2EA::CalculaDeformadaCarga(const Carga* carga, Deformada* def) const
{
    // Loads other than ERR and PRET have no imposed end values, so e stays all zero.
    double e[6] = {};
    if (carga->Tipo == ERR)
        ValoresError(carga, e);
    else if (carga->Tipo == PRET && !DesplazamientosPrecarga(carga, e))
        return;   // reported; the load strains nothing
    double c, s;
    DireccionViga(this, &c, &s);
    DeformadaCargaViga(carga, c, s, GetLongitud(), Material->E * Perfil->Area,
                       Material->E * InerciaViga(this), FlexibilidadCortanteViga(this),
                       Material->Alfa, e, ApoyosViga::ArticuladaN2, def);
}

void Viga2EA::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*, Deformada* def) const
{
    DeformadaExtremosExactaViga(CalculaDeformacionesLocales(D), GetLongitud(),
                                Material->E * Perfil->Area, Material->E * InerciaViga(this),
                                FlexibilidadCortanteViga(this), true, def);
}

void Viga2EA::CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const
{
    const Vec<double> d = CalculaDeformacionesLocales(D);
    const double L = GetLongitud();
    // This is the rotation the geometric stiffness condenses to, half the elastic one when only w2
    // moves: w2 = 0.01 and L = 2 give 0.00375.
    const double theta2 = 3 * (d[4] - d[1]) / (4 * L) + d[2] / 4;   // condensed rotation
    DeformadaExtremosViga(d[0], d[1], d[2], d[3], d[4], theta2, L, def);
}

void Viga2EA::CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const
{
    CalculaEnergiaBarra(esf, energia);
}

void Viga2EA::CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                                   EnergiaElem* energia) const
{
    // Each branch that reads e fills it first; a failed PRET adds no energy.
    double e[6];
    switch (carga->Tipo) {
    case TER:
        EnergiaTermicaViga(Material->Alfa, carga->GetParam(0), carga->GetParam(1), esf, energia);
        break;
    case ERR:
        ValoresError(carga, e);
        EnergiaErrorViga(e, GetLongitud(), esf, energia);
        break;
    case PRET:
        if (DesplazamientosPrecarga(carga, e))
            EnergiaErrorViga(e, GetLongitud(), esf, energia);
        break;
    default: break;
    }
}

void Viga2EA::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    EscribePerfilMaterialViga(this, os);
}

std::string Viga2EA::GetDescripcion() const
{
    return Formatea("%d  ", ID) + "Viga plana E-A " + Elemento::GetDescripcion();
}

double Viga2EA::GetAxil(const Esfuerzo* esf) const
{
    // The axial force is read at point 0 of the axial component.
    return esf->GetValor(CompAxil, 0);
}
