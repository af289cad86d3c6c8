// Rotational springs about X, Y and Z: one implementation for the three axes.
#include "elements/ResorteGiro.h"

#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"

#include <ostream>

namespace {

// Text put in front of the description, by DireccionGDL.
const char* Prefijo(int giro)
{
    // Any value other than GX and GY gets the Z prefix.
    switch (giro) {
    case GX: return "Resorte GX: ";
    case GY: return "Resorte GY: ";
    default: return "Resorte GZ: ";
    }
}

}   // namespace

template <int Giro>
ResorteGiro<Giro>::ResorteGiro() = default;

ResorteGX::ResorteGX()
{
    // Each leaf class sets its own Tipo, so code keyed on Tipo can tell the three axes apart.
    Tipo = TipoREGX;
}

ResorteGY::ResorteGY()
{
    Tipo = TipoREGY;
}

ResorteGZ::ResorteGZ()
{
    Tipo = TipoREGZ;
}

template <int Giro>
int ResorteGiro<Giro>::GetNumPuntosEsfu() const
{
    return 1;
}

template <int Giro>
int ResorteGiro<Giro>::GetNumPuntosDefor() const
{
    return 1;
}

template <int Giro>
Vec<int> ResorteGiro<Giro>::GetComponentes() const
{
    // The single result component is Giro + 1, the component that belongs to this axis.
    return Vec<int>(1, Giro + 1);
}

template <int Giro>
Vec<int> ResorteGiro<Giro>::GetGDLNudo(const Nudo* nudo) const
{
    // Both rotations belong to N1, so both entries carry the same direction. A null or other node
    // gives no degrees of freedom.
    if (nudo && nudo == N1)
        return Vec<int>(2, Giro);
    return Vec<int>();
}

template <int Giro>
Mat<double> ResorteGiro<Giro>::CalculaRigidez(int) const
{
    const double k = Rigidez;
    Mat<double> K(2, 2);
    // Each row sums to zero, so turning both rotations by the same angle gives no moment. For
    // example, k=1000, theta1=0 and theta2=0.01 give nodal moments (-10, 10).
    K[0][0] = k;
    K[0][1] = -k;
    K[1][0] = -k;
    K[1][1] = k;
    return K;
}

template <int Giro>
Mat<double> ResorteGiro<Giro>::CalculaRigidezGeometrica(int, double) const
{
    // The axial force does not enter the spring, so the geometric stiffness is all zeros.
    return Mat<double>(2, 2, 0.0);
}

template <int Giro>
Mat<double> ResorteGiro<Giro>::CalculaGiroNudo(int, const Nudo* nudo) const
{
    if (!nudo || nudo != N1)
        return Mat<double>();
    Mat<double> R(2, 2, 0.0);
    // Local and global axes coincide, so the transformation at N1 is the identity.
    R[0][0] = 1.0;
    R[1][1] = 1.0;
    return R;
}

template <int Giro>
Vec<double> ResorteGiro<Giro>::CalculaVectorCarga(const Carga* carga, int) const
{
    Vec<double> f(2, 0.0);
    const double P0 = carga->GetParam(0);
    const double P1 = carga->GetParam(1);
    switch (carga->Tipo) {
    case ERR:   // f = -K e
        // Worked case with k=1000, e0=0 and e1=0.01: f = (10, -10).
        f[0] = Rigidez * (P1 - P0);
        f[1] = Rigidez * (P0 - P1);
        break;
    case PRET:
        f[0] = P0;
        f[1] = P1;
        break;
    default: break;
    }
    return f;
}

template <int Giro>
void ResorteGiro<Giro>::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    // Valor[Giro] holds component Giro + 1, because entries are indexed by c - 1. A diagram
    // without that point is left alone.
    Vec<double>& M = esf->Valor[Giro];
    if (M.Terminos < 1)
        return;
    switch (carga->Tipo) {
    // For example, k=1000, P0=0 and P1=0.01 add -10.
    case ERR: M[0] += Rigidez * (carga->GetParam(0) - carga->GetParam(1)); break;
    case PRET: M[0] += -carga->GetParam(0); break;
    default: break;
    }
}

template <int Giro>
void ResorteGiro<Giro>::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    Vec<double>& M = esf->Valor[Giro];
    if (M.Terminos < 1)
        return;
    // Negating the end force at rotation 1 gives the sign of M = k (theta2 - theta1).
    M[0] += -CalculaFuerzasLocales(D)[0];
}

// A spring has one point and no span, so loads add no shape of their own.
template <int Giro>
void ResorteGiro<Giro>::CalculaDeformadaCarga(const Carga*, Deformada*) const
{
}

template <int Giro>
void ResorteGiro<Giro>::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*,
                                                  Deformada* def) const
{
    Vec<double>& G = def->Valor[Giro];
    if (G.Terminos < 1)
        return;
    // The shape is rotation 1, the first local deformation.
    G[0] += CalculaDeformacionesLocales(D)[0];
}

template <int Giro>
void ResorteGiro<Giro>::CalculaDeformadaExtremos(const Vec<double>&, Deformada*) const
{
}

template <int Giro>
void ResorteGiro<Giro>::CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const
{
    if (Rigidez <= 0.0)   // no stiffness, no energy (and no division by zero)
        return;
    // For example, M=10 and k=1000 store 0.5 * 100 / 1000 = 0.05.
    const double M = esf->NumPuntos >= 1 ? esf->GetValor(Giro + 1, 0) : 0.0;
    energia->Valor[Giro] += 0.5 * M * M / Rigidez;
}

template <int Giro>
void ResorteGiro<Giro>::CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                                             EnergiaElem* energia) const
{
    const double M0 = esf->GetValor(Giro + 1, 0);
    switch (carga->Tipo) {
    case ERR: energia->Valor[Giro] += M0 * (carga->GetParam(1) - carga->GetParam(0)); break;
    case PRET:
        // The prestress rotation -P0/k exists only with a positive stiffness.
        if (Rigidez > 0.0)
            energia->Valor[Giro] += M0 * (-carga->GetParam(0) / Rigidez);
        break;
    default: break;
    }
}

template <int Giro>
void ResorteGiro<Giro>::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    os << "  Rigidez:" << Rigidez << "\r\n";
}

template <int Giro>
std::string ResorteGiro<Giro>::GetDescripcion() const
{
    // The text is the ID, the axis prefix, the base description, then the order numbers of the two
    // rotations.
    return Formatea("%d  ", ID) + Prefijo(Giro) + Elemento::GetDescripcion() +
           Formatea("  Giros: %d,%d", OrdenGDL1[0], OrdenGDL1[1]);
}

// These explicit instantiations match the extern declarations, so the member definitions are
// compiled here only.
template class ResorteGiro<3>;
template class ResorteGiro<4>;
template class ResorteGiro<5>;
