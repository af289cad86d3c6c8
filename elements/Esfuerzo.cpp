// Internal-force and deflection diagrams: building, reading at points and
// abscissas, extremes and text; the strain energy of a two-node element.
#include "elements/Esfuerzo.h"

#include "elements/Elemento.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/FormasPrograma.h"

#include <cmath>
#include <iomanip>
#include <ostream>

namespace {

// Limpia treats magnitudes strictly below this as rounding residue and turns them into zero, in
// reads and extremes.
constexpr double Despreciable = 1e-10;

// For example, 3e-12 becomes 0.0, while -1e-10 is not below the threshold and is kept.
double Limpia(double v)
{
    return std::fabs(v) < Despreciable ? 0.0 : v;
}

// Both label tables are indexed by component minus 1. The leading tab puts each value on the same
// line as its abscissa.
const char* const EtiquetasEsfuerzo[6] = {"\tN=", "\tQy=", "\tQz=", "\tMx=", "\tMy=", "\tMz="};
const char* const EtiquetasDeformada[6] = {"\tDx=", "\tDy=", "\tDz=", "\tGx=", "\tGy=", "\tGz="};

}   // namespace

std::string GetNombreEsfuerzo(int componente)
{
    // A table of forms filled before the names joined it keeps the plane names.
    const FormasPrograma& formas = GetFormasPrograma();
    return formas.NombreEsfuerzo ? formas.NombreEsfuerzo(componente) : FormasPlano().NombreEsfuerzo(componente);
}

// A negative point count is clamped to 0. Dx stays 0 for zero or one point; otherwise it is
// L/(n-1). For example, L=6 and n=4 give Dx=2 and points at 0, 2, 4 and 6.
DiagramaElemento::DiagramaElemento(::Elemento* elemento, int puntos, double inicial)
    : Elemento(elemento), Dx(0.0), NumPuntos(puntos < 0 ? 0 : puntos)
{
    if (NumPuntos > 1)
        Dx = elemento->GetLongitud() / (NumPuntos - 1);
    const Vec<int> componentes = elemento->GetComponentes();
    for (int k = 0; k < componentes.Terminos; ++k) {
        const int c = componentes[k];
        // Only the components the element reports get arrays; the rest stay empty, so reads of
        // them return 0.
        if (c >= 1 && c <= 6)
            Valor[c - 1].Dimensiona(NumPuntos, inicial);
    }
}

double DiagramaElemento::GetValor(int c, int i) const
{
    if (c < 1 || c > 6)
        return 0.0;
    const Vec<double>& v = Valor[c - 1];
    if (i < 0 || i >= v.Terminos)
        return 0.0;
    // Only the returned copy is cleaned; the stored value is left as it is.
    return Limpia(v[i]);
}

double DiagramaElemento::GetValorEnX(int c, double x) const
{
    const int n = NumPuntos;
    if (n == 0)
        return 0.0;
    // One point, or points that coincide (an element of zero length): the
    // diagram has no extent to interpolate along.
    if (n == 1 || !(Dx > 0.0))
        return GetValor(c, 0);
    // Segments are open at their start and closed at their end; the last match wins.
    int k = 0;
    // Worked case with n=4, Dx=2 and x=3: only s=1 matches (2 < 3 <= 4), so k=1. An x at or below
    // 0 matches nothing, k stays 0, and the first segment is extended backwards.
    for (int s = 0; s <= n - 2; ++s)
        if (s * Dx < x && x <= (s + 1) * Dx)
            k = s;
    // Past the last point, the last segment is extended. For example, x=7 with n=4 and Dx=2 gives
    // k=2 and a factor (7-4)/2 = 1.5.
    if (x > (n - 1) * Dx)
        k = n - 2;
    const double a = GetValor(c, k);
    const double b = GetValor(c, k + 1);
    return Limpia(a + (b - a) * (x - k * Dx) / Dx);
}

double DiagramaElemento::GetMaximoAbsoluto(int c) const
{
    if (c < 1 || c > 6)
        return 0.0;
    // Starting from 0 makes an empty component give 0, and the result is never negative.
    double maximo = 0.0;
    const Vec<double>& v = Valor[c - 1];
    for (int i = 0; i < v.Terminos; ++i)
        maximo = std::fmax(maximo, std::fabs(v[i]));
    return Limpia(maximo);
}

void DiagramaElemento::EscribePuntos(std::ostream& os, const char* const etiquetas[6]) const
{
    // The components come from the element at write time. A component whose array is shorter than
    // NumPuntos prints 0 at the missing points.
    const Vec<int> componentes = Elemento->GetComponentes();
    for (int i = 0; i < NumPuntos; ++i) {
        os << "X=" << std::fixed << std::setprecision(2) << std::setw(8) << i * Dx;
        // The abscissa is fixed-point with two decimals. Clearing floatfield lets the values print
        // in default notation with 8 significant digits.
        os.unsetf(std::ios::floatfield);
        os << std::setprecision(8);
        for (int k = 0; k < componentes.Terminos; ++k) {
            const int c = componentes[k];
            if (c < 1 || c > 6)
                continue;
            const Vec<double>& v = Valor[c - 1];
            os << etiquetas[c - 1] << std::setw(14) << (i < v.Terminos ? v[i] : 0.0);
        }
        // Every line ends with CR LF, whatever the platform.
        os << "\r\n";
    }
}

Esfuerzo::Esfuerzo(::Elemento* elemento, double inicial)
    : DiagramaElemento(elemento, elemento->GetNumPuntosEsfu(), inicial)
{
}

double Esfuerzo::GetMaximo(int c) const
{
    // Any stored value replaces the -1e60 start. Limpia leaves the start value unchanged, so an
    // empty component returns it as it is.
    double maximo = -1e60;
    if (c >= 1 && c <= 6) {
        const Vec<double>& v = Valor[c - 1];
        for (int i = 0; i < v.Terminos; ++i)
            maximo = std::fmax(maximo, v[i]);
    }
    return Limpia(maximo);
}

double Esfuerzo::GetMinimo(int c) const
{
    double minimo = 1e60;
    if (c >= 1 && c <= 6) {
        const Vec<double>& v = Valor[c - 1];
        for (int i = 0; i < v.Terminos; ++i)
            minimo = std::fmin(minimo, v[i]);
    }
    return Limpia(minimo);
}

void Esfuerzo::Escribe(std::ostream& os) const
{
    EscribePuntos(os, EtiquetasEsfuerzo);
}

Deformada::Deformada(::Elemento* elemento, double inicial)
    : DiagramaElemento(elemento, elemento->GetNumPuntosDefor(), inicial)
{
}

void Deformada::Escribe(std::ostream& os) const
{
    EscribePuntos(os, EtiquetasDeformada);
}

EnergiaElem::EnergiaElem(::Elemento* elemento) : Elemento(elemento), Valor{}
{
}

// Each segment of length h uses the average of its two end values: h/2 * N^2/(EA) equals h *
// N^2/(2EA). For example, N=10, EA=100, L=2 and three points give two segments of 0.5 each, a
// total of 1 = N^2 L/(2EA).
void Elemento::CalculaEnergiaBarra(const Esfuerzo* esf, EnergiaElem* energia) const
{
    const double E = Material->E;
    const double G = Material->G;
    const double A = Perfil->Area;
    // An orientation of 0 picks Iz and AcortY; any other value picks Iy and AcortZ.
    const double I = OrientacionPerfil == 0 ? Perfil->Iz : Perfil->Iy;
    const double As = OrientacionPerfil == 0 ? Perfil->AcortY : Perfil->AcortZ;
    const double h = esf->Dx;
    // A pin-jointed bar may have a section without inertia: it stores no
    // bending energy (a beam always has one, its reader sees to that).
    const bool conFlexion = E * I > 0.0;
    double axil = 0.0, cortante = 0.0, flector = 0.0;
    // With fewer than two points there is no segment, and nothing is added.
    for (int k = 0; k + 1 < esf->NumPuntos; ++k) {
        const double N = (esf->GetValor(CompAxil, k) + esf->GetValor(CompAxil, k + 1)) / 2;
        const double V = (esf->GetValor(CompCortanteY, k) + esf->GetValor(CompCortanteY, k + 1)) / 2;
        const double M = (esf->GetValor(CompFlectorZ, k) + esf->GetValor(CompFlectorZ, k + 1)) / 2;
        axil += h / 2 * N * N / (E * A);
        if (conFlexion)
            flector += h / 2 * M * M / (E * I);
        if (EnergiaCortante)
            cortante += h / 2 * V * V / (As * G);
    }
    // The energies are added to what energia already holds, so several calls accumulate. Only the
    // three in-plane components are touched.
    energia->Valor[CompAxil - 1] += axil;
    energia->Valor[CompCortanteY - 1] += cortante;
    energia->Valor[CompFlectorZ - 1] += flector;
}
