// Plane pin-jointed bar: stiffness, loads, internal forces, deflected shape,
// energies and texts.
#include "elements/Barra2.h"

#include "elements/Carga.h"
#include "elements/Elastica.h"
#include "elements/Esfuerzo.h"
#include "elements/VigaPlana.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"

#include <limits>
#include <ostream>

Barra2::Barra2()
{
    // Both constructors tag the element as TipoBA2, which the type tests elsewhere rely on.
    Tipo = TipoBA2;
}

Barra2::Barra2(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : Elemento(id, n1, n2, perfil, material)
{
    Tipo = TipoBA2;
}

Vec<int> Barra2::GetComponentes() const
{
    // Results are reported as axial force, shear Y and bending moment Z, even though the stiffness
    // is axial only.
    Vec<int> c(3);
    c[0] = CompAxil;
    c[1] = CompCortanteY;
    c[2] = CompFlectorZ;
    return c;
}

Vec<int> Barra2::GetGDLNudo(const Nudo*) const
{
    // Each node has two freedoms, DX and DY, so the element's vectors and matrices are 4 long. The
    // node argument is ignored.
    Vec<int> gdl(2);
    gdl[0] = DX;
    gdl[1] = DY;
    return gdl;
}

Mat<double> Barra2::CalculaRigidez(int global) const
{
    // With global other than 1 the axis is local x (c = 1, s = 0), so only the two axial entries
    // stay non-zero.
    double c = 1.0, s = 0.0;
    if (global == 1)
        DireccionViga(this, &c, &s);
    const double k = Material->E * Perfil->Area / GetLongitud();
    const double d[2] = {c, s};   // the axis in the chosen components
    Mat<double> K(4, 4);
    // Builds k·[ddᵀ −ddᵀ; −ddᵀ ddᵀ] with d the axis. Example: at 45°, c = s ≈ 0.707, so every
    // entry of each block has magnitude k/2.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double v = k * d[i] * d[j];
            K[i][j] = v;
            K[i + 2][j + 2] = v;
            K[i][j + 2] = -v;
            K[i + 2][j] = -v;
        }
    return K;
}

Mat<double> Barra2::CalculaRigidezGeometrica(int global, double N) const
{
    // N/L goes on both local directions of each node, with opposite signs between the nodes. For
    // global 1 it is rotated as T·KG·Tᵀ.
    const double k = N / GetLongitud();
    Mat<double> KG(4, 4, 0.0);
    for (int i = 0; i < 2; ++i) {
        KG[i][i] = k;
        KG[i + 2][i + 2] = k;
        KG[i][i + 2] = -k;
        KG[i + 2][i] = -k;
    }
    if (global != 1)
        return KG;
    const Mat<double> T = CalculaTransformacion(0);
    return T * KG * T.Traspone();
}

Mat<double> Barra2::CalculaGiroNudo(int modo, const Nudo*) const
{
    double c, s;
    DireccionViga(this, &c, &s);
    // For modo 1 the matrix is [c s; −s c]; any other modo flips s and so gives its transpose.
    if (modo != 1)
        s = -s;   // local to global: the transpose
    Mat<double> R(2, 2);
    R[0][0] = c;
    R[0][1] = s;
    R[1][0] = -s;
    R[1][1] = c;
    return R;
}

Vec<double> Barra2::CalculaVectorCarga(const Carga* carga, int global) const
{
    const double L = GetLongitud();
    double c, s;
    DireccionViga(this, &c, &s);
    Vec<double> f(4, 0.0);
    switch (carga->Tipo) {
    case PUN: {
        double px, py;
        // If PartesCargaViga refuses the direction, the load adds nothing and the zero vector is
        // returned.
        if (!PartesCargaViga(carga->Dir, carga->GetParam(0), c, s, &px, &py))
            break;
        const double D = carga->GetParam(1);
        // A point load at D from node 1 is split by the lever rule. Example: L = 4, D = 1, py = 10
        // gives f[1] = −7.5 and f[3] = −2.5.
        f[0] = -px * (L - D) / L;
        f[1] = -py * (L - D) / L;
        f[2] = -px * D / L;
        f[3] = -py * D / L;
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, px1, py1, px2, py2;
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!PartesCargaViga(carga->Dir, q1, c, s, &px1, &py1) ||
            !PartesCargaViga(carga->Dir, q2, c, s, &px2, &py2))
            break;
        // For a linear load from q1 to q2, node 1 takes (2q1 + q2)L/6. Example: uniform q = 6 and
        // L = 2 give 6 at each end, 12 in total.
        f[0] = -(2 * px1 + px2) * L / 6;
        f[1] = -(2 * py1 + py2) * L / 6;
        f[2] = -(px1 + 2 * px2) * L / 6;
        f[3] = -(py1 + 2 * py2) * L / 6;
        break;
    }
    case TER: {
        // Thermal load: EA·α·ΔT pushes the two nodes in opposite directions along the axis.
        const double EAaT = Material->E * Perfil->Area * Material->Alfa * carga->GetParam(0);
        f[0] = EAaT;
        f[2] = -EAaT;
        break;
    }
    case ERR: {
        Vec<double> e(4);
        for (int i = 0; i < 4; ++i)
            e[i] = carga->GetParam(i);
        // Imposed end errors become forces equal to minus the local stiffness times the error
        // vector.
        f = -CalculaRigidez(0) * e;
        break;
    }
    case PRET:
        // The four prestress parameters are taken as local end forces as they stand.
        for (int i = 0; i < 4; ++i)
            f[i] = carga->GetParam(i);
        break;
    case MOM: {
        const double M = carga->GetParam(0);
        // A concentrated moment is carried as a pair of transverse end forces M/L.
        f[1] = M / L;
        f[3] = -M / L;
        break;
    }
    default: break;
    }
    // Every case is built in local axes and then rotated only when global is 1.
    if (global == 1)
        return CalculaTransformacion(0) * f;
    return f;
}

// Adds the load's diagrams to the values already in esf, at n points spaced Dx from node 1.
void Barra2::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    const double L = GetLongitud();
    double c, s;
    DireccionViga(this, &c, &s);
    const int n = esf->NumPuntos;
    const double h = esf->Dx;
    Vec<double>& N = esf->Valor[CompAxil - 1];
    Vec<double>& V = esf->Valor[CompCortanteY - 1];
    Vec<double>& M = esf->Valor[CompFlectorZ - 1];
    switch (carga->Tipo) {
    case PUN: {
        double px, py;
        if (!PartesCargaViga(carga->Dir, carga->GetParam(0), c, s, &px, &py))
            break;
        const double D = carga->GetParam(1);
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            // Node 1 reaction is py(L−D)/L. Beyond D the term py(x−D) is added, so M returns to 0
            // at x = L.
            M[i] += -py * (L - D) * x / L;
            if (x < D) {
                N[i] += px * (L - D) / L;
                V[i] += py * (L - D) / L;
            } else {
                N[i] += -px * D / L;
                V[i] += -py * D / L;
                M[i] += py * (x - D);
            }
        }
        break;
    }
    case UNI:
    case TRA: {
        double q1, q2, px1, py1, px2, py2;
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!PartesCargaViga(carga->Dir, q1, c, s, &px1, &py1) ||
            !PartesCargaViga(carga->Dir, q2, c, s, &px2, &py2))
            break;
        const double R1x = (2 * px1 + px2) * L / 6;
        const double R1y = (2 * py1 + py2) * L / 6;
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            // These are closed forms of the linear load. At x = L, V equals −(2py2 + py1)L/6,
            // which is minus node 2's share.
            N[i] += R1x - px1 * x - (px2 - px1) * x * x / (2 * L);
            V[i] += R1y - py1 * x - (py2 - py1) * x * x / (2 * L);
            M[i] += -R1y * x + py1 * x * x / 2 + (py2 - py1) * x * x * x / (6 * L);
        }
        break;
    }
    case TER:
    case ERR:
    case PRET: {
        // Temperature, error and prestress give a constant axial force along the whole bar.
        const double axil = AxilCargaBarra(this, carga, 2);
        for (int i = 0; i < n; ++i)
            N[i] += axil;
        break;
    }
    case MOM: {
        const double Mc = carga->GetParam(0);
        const double D = carga->GetParam(1);
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            V[i] += -Mc / L;
            // The moment jumps by Mc where x passes D.
            M[i] += Mc * x / L - (x < D ? 0.0 : Mc);
        }
        break;
    }
    default: break;
    }
}

void Barra2::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    // Only the axial force is added from the end displacements; shear and moment stay as the loads
    // left them.
    const Vec<double> f = CalculaFuerzasLocales(D);
    Vec<double>& N = esf->Valor[CompAxil - 1];
    for (int i = 0; i < N.Terminos; ++i)
        N[i] += -f[0];
}

Vec<double> Barra2::DesplazamientosPrecarga(const Carga* carga) const
{
    // Stiffness with N1 held by penalties (and the free transverse directions
    // fixed), so that the prestress forces strain the bar from N1.
    Mat<double> K = CalculaRigidez(0);
    K[0][0] *= 1e10;
    K[1][1] = 1e10;
    K[3][3] = 1e10;
    Vec<double> d(4);
    for (int i = 0; i < 4; ++i)
        d[i] = carga->GetParam(i);
    // An empty result tells callers such as CalculaEnergiaCargas to skip the load.
    if (!ResuelvePrecargaViga(this, K, d))
        return Vec<double>();   // reported; the load strains nothing
    return d;
}

void Barra2::CalculaDeformadaCarga(const Carga* carga, Deformada* def) const
{
    // The load on the span pinned at both ends: the loads across it and a
    // thermal gradient bend it; along its axis, held at both ends, nothing
    // is left of a load's straining.
    double c, s;
    DireccionViga(this, &c, &s);
    // A section without inertia takes no part in the bending (the bar needs
    // only A): an infinite EI leaves the chord.
    const double I = InerciaViga(this);
    const double EI = I > 0.0 ? Material->E * I : std::numeric_limits<double>::infinity();
    DeformadaCargaViga(carga, c, s, GetLongitud(), Material->E * Perfil->Area, EI, FlexibilidadCortanteViga(this),
                       Material->Alfa, nullptr, ApoyosViga::Articulada, def);
}

void Barra2::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*, Deformada* def) const
{
    // The shape is drawn from the local end displacements alone.
    DeformadaBarraViga(CalculaDeformacionesLocales(D), GetLongitud(), def);
}

void Barra2::CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const
{
    const Vec<double> u = CalculaDeformacionesLocales(D);
    const double L = GetLongitud();
    Vec<double>& Ux = def->Valor[CompAxil - 1];
    Vec<double>& Uy = def->Valor[CompCortanteY - 1];
    for (int i = 0; i < def->NumPuntos; ++i) {
        // t runs from 0 at node 1 to 1 at node 2; at mid-span each component is the average of the
        // end values.
        const double t = i * def->Dx / L;
        Ux[i] += u[0] + (u[2] - u[0]) * t;
        Uy[i] += u[1] + (u[3] - u[1]) * t;
    }
}

void Barra2::CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const
{
    // The pin-jointed bar uses the shared bar energy routine.
    CalculaEnergiaBarra(esf, energia);
}

void Barra2::CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                                  EnergiaElem* energia) const
{
    const double L = GetLongitud();
    const double hE = esf->Dx;
    // Integrals of N and of M along the bar, each linear between points.
    double integralN = 0.0, integralM = 0.0;
    // Trapezoid rule over NumPuntos − 1 intervals; with fewer than two points both integrals stay
    // 0.
    for (int k = 0; k + 1 < esf->NumPuntos; ++k) {
        integralN += (esf->GetValor(CompAxil, k) + esf->GetValor(CompAxil, k + 1)) / 2 * hE;
        integralM += (esf->GetValor(CompFlectorZ, k) + esf->GetValor(CompFlectorZ, k + 1)) / 2 * hE;
    }
    double& axil = energia->Valor[CompAxil - 1];
    double& flector = energia->Valor[CompFlectorZ - 1];
    switch (carga->Tipo) {
    case TER:
        // Uniform temperature (parameter 0) works against N. Parameter 1 works against M with the
        // opposite sign.
        axil += integralN * Material->Alfa * carga->GetParam(0);
        flector -= integralM * Material->Alfa * carga->GetParam(1);
        break;
    case ERR:
        // An imposed error strains the bar by (parameter 2 − parameter 0)/L.
        axil += integralN * (carga->GetParam(2) - carga->GetParam(0)) / L;
        break;
    case PRET: {
        const Vec<double> d = DesplazamientosPrecarga(carga);
        if (d.Terminos == 0)
            break;
        // Prestress strains the bar by the difference of the solved axial end displacements,
        // divided by L.
        axil += integralN * (d[0] - d[2]) / L;
        break;
    }
    default: break;
    }
}

void Barra2::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    EscribePerfilMaterialViga(this, os);
}

std::string Barra2::GetDescripcion() const
{
    // For ID 7 the text begins "7  Barra 2D A-A ", followed by the base description.
    return Formatea("%d  ", ID) + "Barra 2D A-A " + Elemento::GetDescripcion();
}

double Barra2::GetAxil(const Esfuerzo* esf) const
{
    // Reads the axial force at the first point, at node 1.
    return esf->GetValor(CompAxil, 0);
}
