// What the element base implements for every class: numbering of its degrees
// of freedom, local end displacements and forces, texts, local axes, energy of
// a two-node diagram and buckling lengths.
#include "elements/Elemento.h"

#include <climits>

#include "elements/Esfuerzo.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"

#include <cmath>
#include <ostream>

Elemento::Elemento(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : ID(id), N1(n1), N2(n2), Perfil(perfil), Material(material)
{
}

Elemento::~Elemento() = default;

// Both GetEcuacionesNudo and DefineGDLNudos rely on this lookup; a node that is neither end falls
// through to order 0.
int Elemento::GetOrdenGDL(const Nudo* nudo, int i) const
{
    if (nudo == N1)
        return OrdenGDL1[i];
    if (nudo == N2)
        return OrdenGDL2[i];
    return 0;
}

int Elemento::GetNumPuntosEsfu() const
{
    return NumPuntosCalcuEsfu;
}

int Elemento::GetNumPuntosDefor() const
{
    return NumPuntosCalcuDefor;
}

Mat<double> Elemento::CalculaTransformacion(int modo) const
{
    return CreaDiagonalBloques(CalculaGiroNudo(modo, N1), CalculaGiroNudo(modo, N2));
}

// The result lists N1's entries and then N2's, each in GetGDLNudo order, the same order that
// CalculaRigidez(0) uses.
Vec<double> Elemento::CalculaDeformacionesLocales(const Vec<double>& D) const
{
    // Per node: the global displacements of its entries, turned to local axes.
    auto parteNudo = [&](const Nudo* nudo) {
        const Vec<int> e = GetEcuacionesNudo(nudo);
        Vec<double> u(e.Terminos);
        for (int i = 0; i < e.Terminos; ++i)
            u[i] = D[e[i]];
        // A node the element does not use, such as the missing N2 of a spring, contributes
        // nothing, so it is not rotated.
        if (e.Terminos == 0)
            return u;
        // Mode 1 has the local axes as its rows, so the product gives local components of the
        // node's global displacements.
        return CalculaGiroNudo(1, nudo) * u;
    };
    const Vec<double> u1 = parteNudo(N1);
    const Vec<double> u2 = parteNudo(N2);
    Vec<double> d(u1.Terminos + u2.Terminos);
    for (int i = 0; i < u1.Terminos; ++i)
        d[i] = u1[i];
    for (int i = 0; i < u2.Terminos; ++i)
        d[u1.Terminos + i] = u2[i];
    return d;
}

Vec<double> Elemento::CalculaFuerzasLocales(const Vec<double>& D) const
{
    // Both factors are in local axes, so the forces come out local and in the same N1-then-N2
    // order.
    return CalculaRigidez(0) * CalculaDeformacionesLocales(D);
}

void Elemento::CalculaEnergiaDeformacion(const Esfuerzo*, EnergiaElem*) const
{
}

void Elemento::CalculaEnergiaCargas(const Esfuerzo*, const Carga*, EnergiaElem*) const
{
}

std::string Elemento::GetTipo() const
{
    return Tipo;
}

void Elemento::Escribe(std::ostream& os) const
{
    // A missing end is written as node 0.
    os << "Elemento: " << ID << "  " << Tipo << " Nudos:";
    os << " " << (N1 ? N1->ID : 0) << ",";
    os << " " << (N2 ? N2->ID : 0);
}

std::string Elemento::GetDescripcion() const
{
    if (N1 && N2)
        return Formatea("  Nudos: %d,%d", N1->ID, N2->ID);
    if (N1)
        return Formatea("  Nudo: %d", N1->ID);
    if (N2)
        return Formatea("  Nudo: %d", N2->ID);
    return "";
}

double Elemento::GetAxil(const Esfuerzo*) const
{
    return 0.0;
}

void Elemento::SetEnergiaCortante(int flag)
{
    EnergiaCortante = flag;
}

int Elemento::GetEnergiaCortante() const
{
    return EnergiaCortante;
}

// Only N1's rotation is read. The outputs stay zero for a kind outside 1..6, and for the third
// axis when the rotation is 2x2.
void Elemento::GetEjeLocal(int tipo, double* x, double* y, double* z) const
{
    *x = *y = *z = 0.0;
    const Mat<double> R = CalculaGiroNudo(1, N1);
    const bool espacial = R.Filas > 2;
    if (tipo >= 1 && tipo <= 3) {
        const int f = tipo - 1;   // row: local axis in global components
        if (f == 2 && !espacial)
            return;
        *x = R[f][0];
        *y = R[f][1];
        if (espacial)
            *z = R[f][2];
    } else if (tipo >= 4 && tipo <= 6) {
        // For example, kind 5 gives c = 1, so global Y becomes (R[0][1], R[1][1], R[2][1]) in
        // local components.
        const int c = tipo - 4;   // column: global axis in local components
        if (c == 2 && !espacial)
            return;
        *x = R[0][c];
        *y = R[1][c];
        if (espacial)
            *z = R[2][c];
    }
}

double Elemento::GetLongitud() const
{
    if (!N1 || !N2)
        return 0.0;
    const double dx = N2->X - N1->X;
    const double dy = N2->Y - N1->Y;
    const double dz = N2->Z - N1->Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// N1 and N2 must be assigned before the SetOrdenGDL calls, because those calls match the node
// against the new ends and size the copy with this class's GetGDLNudo.
void Elemento::CopiaPropiedades(const Elemento& otro)
{
    ID = otro.ID;
    N1 = otro.N1;
    N2 = otro.N2;
    Perfil = otro.Perfil;
    Material = otro.Material;
    OrientacionPerfil = otro.OrientacionPerfil;
    SetEnergiaCortante(otro.GetEnergiaCortante());
    BetaPropio = otro.BetaPropio;
    BetaXY = otro.BetaXY;
    BetaXZ = otro.BetaXZ;
    ModoSistemaLocal = otro.ModoSistemaLocal;
    AnguloFi = otro.AnguloFi;
    Xaux = otro.Xaux;
    Yaux = otro.Yaux;
    Zaux = otro.Zaux;
    SetOrdenGDL(N1, otro.OrdenGDL1);
    SetOrdenGDL(N2, otro.OrdenGDL2);
}

void Elemento::SetOrdenGDL(const Nudo* nudo, const int* ordenes)
{
    if (!nudo)
        return;
    const Vec<int> gdl = GetGDLNudo(nudo);
    // Only the entries the node uses are copied, capped at the six that the arrays hold; the rest
    // keep their old values.
    for (int i = 0; i < gdl.Terminos && i < 6; ++i) {
        if (nudo == N1)
            OrdenGDL1[i] = ordenes[i];
        else if (nudo == N2)
            OrdenGDL2[i] = ordenes[i];
    }
}

Vec<int> Elemento::GetEcuacionesNudo(const Nudo* nudo) const
{
    if (!nudo)
        return Vec<int>();
    const Vec<int> gdl = GetGDLNudo(nudo);
    Vec<int> e(gdl.Terminos);
    for (int i = 0; i < gdl.Terminos; ++i) {
        const int d = gdl[i];
        // A node's equations for direction d start at Indice[d], and the order counts up from
        // there. For example, Indice[2] = 10 with order 1 gives equation 11.
        e[i] = (d >= 0 && d <= 5) ? nudo->Indice[d] + GetOrdenGDL(nudo, i) : -1;
    }
    return e;
}

Vec<int> Elemento::GetEcuaciones() const
{
    const Vec<int> e1 = GetEcuacionesNudo(N1);
    const Vec<int> e2 = GetEcuacionesNudo(N2);
    Vec<int> e(e1.Terminos + e2.Terminos);
    for (int i = 0; i < e1.Terminos; ++i)
        e[i] = e1[i];
    for (int i = 0; i < e2.Terminos; ++i)
        e[e1.Terminos + i] = e2[i];
    return e;
}

// Every element's orders must be registered before the nodes' equations are numbered from NumGDL.
void Elemento::DefineGDLNudos() const
{
    for (Nudo* nudo : {N1, N2}) {
        if (!nudo)
            continue;
        const Vec<int> gdl = GetGDLNudo(nudo);
        for (int i = 0; i < gdl.Terminos; ++i) {
            const int d = gdl[i];
            if (d < 0 || d > 5)
                continue;
            const int orden = GetOrdenGDL(nudo, i);
            // NumGDL[d] is only ever raised, so after every element has run it holds the largest
            // order plus one. For example, orders 0 and 2 in direction 1 leave NumGDL[1] = 3.
            if (orden >= nudo->NumGDL[d])   // orden < INT_MAX: no overflow in the count
                nudo->NumGDL[d] = orden < INT_MAX ? orden + 1 : INT_MAX;
        }
    }
}

double Elemento::LongitudPandeo(int codigo, double betaModelo, double betaPropio) const
{
    double beta;
    // When the element has its own factor, the model's code is ignored.
    if (BetaPropio) {
        beta = betaPropio;
    } else {
        // A fixed-pinned beam takes the longer factor in both sway and non-sway. For example, L =
        // 4 with code 2 gives 4 × 0.7 = 2.8, against 2.0 for other types.
        const bool empotradaArticulada = Tipo == TipoVI2EA;
        switch (codigo) {
        // A zero length means no buckling in that plane: Esbeltez then returns slenderness 0.
        case 0: beta = 0.0; break;                                // not considered
        case 1: beta = empotradaArticulada ? 2.0 : 1.0; break;    // sway
        case 2: beta = empotradaArticulada ? 0.7 : 0.5; break;    // non-sway
        case 3: beta = betaModelo; break;                         // the user's factor
        // An unknown code takes the full length.
        default: beta = 1.0; break;
        }
    }
    return GetLongitud() * beta;
}
