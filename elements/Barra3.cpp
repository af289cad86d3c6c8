// Space pin-jointed bar: stiffness, loads across and along it, internal
// forces, deflected shape and texts.
#include "elements/Barra3.h"

#include "elements/Carga.h"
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
// taken as vertical: rounding in the coordinates of a column must not turn its
// axes about Y at random.
constexpr double ProyeccionVertical = 1e-9;

}   // namespace

// Builds the stiffness of a space pin-jointed bar and its geometric stiffness, and turns span
// loads into end forces and simply supported internal force diagrams. A load across the bar is
// first split into local x, y and z parts by ComponentesLocales. CalculaVectorCarga then lumps
// those parts at the ends, and CalculaEsfuerzosCarga integrates them along the span. End
// displacements add only a constant axial force and a straight deflected shape, since
// CalculaDeformadaCarga adds nothing. Global forms use CalculaTransformacion(0), and
// CalculaGiroNudo builds the rotation from the direction cosines.
Barra3::Barra3()
{
    Tipo = TipoBA3;
}

Barra3::Barra3(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material)
    : Elemento(id, n1, n2, perfil, material)
{
    Tipo = TipoBA3;
}

// Unit vector from N1 to N2: the coordinate differences over the length. For example, N1 (0,0,0)
// and N2 (3,0,4) give L = 5 and (0.6, 0, 0.8).
void Barra3::Direccion(double* cx, double* cy, double* cz) const
{
    const double L = GetLongitud();
    *cx = (N2->X - N1->X) / L;
    *cy = (N2->Y - N1->Y) / L;
    *cz = (N2->Z - N1->Z) / L;
}

// The outputs are zeroed first, so a false return leaves (0, 0, 0) behind.
bool Barra3::ComponentesLocales(int dir, double w, double* px, double* py, double* pz) const
{
    *px = *py = *pz = 0.0;
    switch (dir) {
    case XL: *px = w; return true;
    case YL: *py = w; return true;
    case ZL: *pz = w; return true;
    case XG:
    case YG:
    case ZG: {
        double a, b, c;
        GetEjeLocal(dir, &a, &b, &c);   // kinds 4, 5, 6: the global axis in local components
        *px = w * a;
        *py = w * b;
        *pz = w * c;
        return true;
    }
    // Any other code, including Dir 0, returns false, and callers then skip the load.
    default: return false;
    }
}

Vec<int> Barra3::GetComponentes() const
{
    Vec<int> c(5);
    c[0] = CompAxil;
    c[1] = CompCortanteY;
    c[2] = CompCortanteZ;
    c[3] = CompFlectorY;
    c[4] = CompFlectorZ;
    return c;
}

Vec<int> Barra3::GetGDLNudo(const Nudo*) const
{
    Vec<int> gdl(3);
    gdl[0] = DX;
    gdl[1] = DY;
    gdl[2] = DZ;
    return gdl;
}

Mat<double> Barra3::CalculaRigidez(int global) const
{
    double c[3] = {1.0, 0.0, 0.0};
    if (global == 1)
        Direccion(&c[0], &c[1], &c[2]);
    // k = EA/L, the axial spring stiffness of the whole bar.
    const double k = Material->E * Perfil->Area / GetLongitud();
    Mat<double> K(6, 6);
    // Each 3×3 block is ±k·c·cᵀ. In local axes c = (1,0,0), so only K[0][0] = K[3][3] = k and
    // K[0][3] = K[3][0] = −k survive. For c = (0.6, 0, 0.8), K[0][2] = 0.48k.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double v = k * c[i] * c[j];
            K[i][j] = v;
            K[i + 3][j + 3] = v;
            K[i][j + 3] = -v;
            K[i + 3][j] = -v;
        }
    return K;
}

Mat<double> Barra3::CalculaRigidezGeometrica(int global, double N) const
{
    // The axial force N over L gives a string stiffness in each transverse direction. Compression
    // (N < 0) lowers it.
    const double k = N / GetLongitud();
    Mat<double> KG(6, 6, 0.0);
    for (int i = 1; i < 3; ++i) {   // local y and z only
        KG[i][i] = k;
        KG[i + 3][i + 3] = k;
        KG[i][i + 3] = -k;
        KG[i + 3][i] = -k;
    }
    if (global != 1)
        return KG;
    const Mat<double> T = CalculaTransformacion(0);
    // The matrix that CalculaVectorCarga applies to local forces is used here as T·KG·Tᵀ to carry
    // the matrix to global axes.
    return T * KG * T.Traspone();
}

Mat<double> Barra3::CalculaGiroNudo(int modo, const Nudo*) const
{
    double cx, cy, cz;
    Direccion(&cx, &cy, &cz);
    // Each row of R is a local axis in global components. Row y = (−cy·cx/h, h, −cy·cz/h) has
    // length √(cy² + h²) = 1. For a bar along global X, y = (0,1,0) and z = (0,0,1).
    Mat<double> R(3, 3, 0.0);
    R[0][0] = cx;
    R[0][1] = cy;
    R[0][2] = cz;
    const double h = std::sqrt(cx * cx + cz * cz);
    if (h > ProyeccionVertical) {
        R[1][0] = -cy * cx / h;
        R[1][1] = h;
        R[1][2] = -cy * cz / h;
        R[2][0] = -cz / h;
        R[2][2] = cx / h;
    } else {   // along global Y
        R[1][0] = cy > 0.0 ? -1.0 : 1.0;
        R[2][2] = 1.0;
    }
    // Modo 0 gives the transpose, whose columns are the local axes.
    if (modo == 0)
        return R.Traspone();
    return R;
}

Vec<double> Barra3::CalculaVectorCarga(const Carga* carga, int global) const
{
    const double L = GetLongitud();
    Vec<double> f(6, 0.0);
    switch (carga->Tipo) {
    // A point force adds nothing to the vector, after the message.
    case PUN:
        AfxMessageBox(Formatea("Carga %s no admitida en barra 3D\nSe ignora",
                               TextoTipoCarga(PUN, 0).c_str()),
                      MB_OK);
        break;
    case UNI:
    case TRA: {
        double q1, q2, p1[3], p2[3];
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!ComponentesLocales(carga->Dir, q1, &p1[0], &p1[1], &p1[2]) ||
            !ComponentesLocales(carga->Dir, q2, &p2[0], &p2[1], &p2[2]))
            break;
        // These are the forces the held ends put on the bar, so each is opposite to its share of
        // the load. For a uniform q = 6 in YL on L = 2: f[1] = f[4] = −(12 + 6)·2/6 = −6, and the
        // two sum to −qL.
        for (int i = 0; i < 3; ++i) {
            f[i] = -(2 * p1[i] + p2[i]) * L / 6;
            f[i + 3] = -(p1[i] + 2 * p2[i]) * L / 6;
        }
        break;
    }
    case TER: {
        // Only Param[0] (Tm) is used. Heating (positive EA·α·T) gives f[0] > 0 and f[3] < 0, so
        // the ends push the bar into compression.
        const double EAaT = Material->E * Perfil->Area * Material->Alfa * carga->GetParam(0);
        f[0] = EAaT;
        f[3] = -EAaT;
        break;
    }
    case ERR: {
        Vec<double> e(6);
        for (int i = 0; i < 6; ++i)
            e[i] = carga->GetParam(i);
        // The end errors are taken in local axes and held by the local stiffness, with the sign
        // reversed.
        f = -CalculaRigidez(0) * e;
        break;
    }
    case PRET:
        // Prestress values are already local end forces and are copied unchanged.
        for (int i = 0; i < 6; ++i)
            f[i] = carga->GetParam(i);
        break;
    default: break;   // a point moment, silently
    }
    if (global == 1)
        return CalculaTransformacion(0) * f;
    return f;
}

void Barra3::CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const
{
    const double L = GetLongitud();
    const int n = esf->NumPuntos;
    const double h = esf->Dx;
    Vec<double>& N = esf->Valor[CompAxil - 1];
    Vec<double>& Vy = esf->Valor[CompCortanteY - 1];
    Vec<double>& Vz = esf->Valor[CompCortanteZ - 1];
    Vec<double>& My = esf->Valor[CompFlectorY - 1];
    Vec<double>& Mz = esf->Valor[CompFlectorZ - 1];
    // Values are added to what the diagram already holds, so several loads can be summed into one
    // Esfuerzo.
    switch (carga->Tipo) {
    case UNI:
    case TRA: {
        double q1, q2, p1[3], p2[3];
        IntensidadesCargaViga(carga, &q1, &q2);
        if (!ComponentesLocales(carga->Dir, q1, &p1[0], &p1[1], &p1[2]) ||
            !ComponentesLocales(carga->Dir, q2, &p2[0], &p2[1], &p2[2]))
            break;
        // Reactions at N1 of the simply supported span, along x, y, z.
        double R1[3];
        for (int j = 0; j < 3; ++j)
            R1[j] = (2 * p1[j] + p2[j]) * L / 6;
        // Points are spaced esf->Dx apart from N1. Take a uniform p = 6 in y with L = 2 at x = 1:
        // R1 = 6 and carga0x = 6, so Vy = 0 and Mz = −6 + 3 = −3. A positive load gives negative
        // Mz within the span.
        for (int i = 0; i < n; ++i) {
            const double x = i * h;
            // Resultant of the load on [0, x] and its moment about x, per axis.
            double carga0x[3], momento[3];
            for (int j = 0; j < 3; ++j) {
                carga0x[j] = p1[j] * x + (p2[j] - p1[j]) * x * x / (2 * L);
                momento[j] = p1[j] * x * x / 2 + (p2[j] - p1[j]) * x * x * x / (6 * L);
            }
            // An axial load also splits as a simply supported span. For a uniform one, N runs from
            // +half the load at N1 to −half at N2.
            N[i] += R1[0] - carga0x[0];
            Vy[i] += R1[1] - carga0x[1];
            Mz[i] += -R1[1] * x + momento[1];
            Vz[i] += R1[2] - carga0x[2];
            My[i] += -R1[2] * x + momento[2];
        }
        break;
    }
    case TER:
    case ERR:
    case PRET: {
        // AxilCargaBarra supplies a single value, added at every point because these loads give a
        // constant axial force.
        const double axil = AxilCargaBarra(this, carga, 3);
        for (int i = 0; i < n; ++i)
            N[i] += axil;
        break;
    }
    default: break;   // point force and point moment: nothing
    }
}

void Barra3::CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const
{
    const Vec<double> f = CalculaFuerzasLocales(D);
    Vec<double>& N = esf->Valor[CompAxil - 1];
    // f[0] is the force node N1 exerts on the bar along local x. Tension pulls N1 towards −x, so N
    // = −f[0].
    for (int i = 0; i < N.Terminos; ++i)
        N[i] += -f[0];
}

void Barra3::CalculaDeformadaCarga(const Carga*, Deformada*) const
{
}

void Barra3::CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo*, Deformada* def) const
{
    CalculaDeformadaExtremos(D, def);
}

void Barra3::CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const
{
    // Only the first three local components of each end are used: the translations of N1, then
    // those of N2.
    const Vec<double> u = CalculaDeformacionesLocales(D);
    const double L = GetLongitud();
    for (int i = 0; i < def->NumPuntos; ++i) {
        // t runs from 0 at N1 to 1 where i·Dx reaches L. At t = 0.5 each value is the mean of the
        // two ends.
        const double t = i * def->Dx / L;
        for (int j = 0; j < 3; ++j)   // Dx, Dy, Dz
            def->Valor[j][i] += u[j] + (u[j + 3] - u[j]) * t;
    }
}

void Barra3::Escribe(std::ostream& os) const
{
    Elemento::Escribe(os);
    EscribePerfilMaterialViga(this, os);
}

std::string Barra3::GetDescripcion() const
{
    // The element number comes first, then the type text, then the base description.
    return Formatea("%d  ", ID) + "Barra 3D A-A " + Elemento::GetDescripcion();
}

double Barra3::GetAxil(const Esfuerzo* esf) const
{
    // With a load along the bar, N varies, and this returns its value at N1 only.
    return esf->GetValor(CompAxil, 0);
}
