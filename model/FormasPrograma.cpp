// The plane-frame forms of the stress routines and the table that holds the
// forms in use.
#include "model/FormasPrograma.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/PerfilEstruc.h"

#include <cmath>

namespace {

// Plane section: N, Vy and Mz; no shear along Z.
int TensionesPerfilPlano(const PerfilEstruc& perfil, int orientacion, const double fuerzas[6],
                         double chi, std::vector<double>& sigma, std::vector<double>& tauY,
                         std::vector<double>& tauZ)
{
    // The plane CalculaTensiones receives only N, Vy and Mz from the six forces. Each index is the
    // component minus one because the components are numbered from 1. n is the count of check
    // points the section gives.
    const int n = perfil.CalculaTensiones(orientacion, sigma, tauY, fuerzas[CompAxil - 1],
                                          fuerzas[CompCortanteY - 1], fuerzas[CompFlectorZ - 1], chi);
    // tauZ is filled with zeros up to the same count, so callers can index all three vectors by
    // any j below n.
    tauZ.assign(static_cast<std::size_t>(n), 0.0);
    return n;
}

// Space section: the six forces; the orientation does not apply.
int TensionesPerfilEspacio(const PerfilEstruc& perfil, int, const double fuerzas[6], double chi,
                           std::vector<double>& sigma, std::vector<double>& tauY, std::vector<double>& tauZ)
{
    // The space overload receives all six forces, and its return value is passed on as the count.
    return perfil.CalculaTensiones(sigma, tauY, tauZ, fuerzas[CompAxil - 1], fuerzas[CompCortanteY - 1],
                                   fuerzas[CompCortanteZ - 1], fuerzas[CompTorsor - 1],
                                   fuerzas[CompFlectorY - 1], fuerzas[CompFlectorZ - 1], chi);
}

// An out-of-range component returns "?" before the array is touched, so only 1..6 index it, at
// componente - 1. For example, 6 reads nombres[5].
std::string NombreComponente(const char* const nombres[6], int componente)
{
    if (componente < CompAxil || componente > CompFlectorZ)
        return "?";
    return nombres[componente - 1];
}

std::string NombreEsfuerzoPlano(int componente)
{
    // The unused components keep their space names so that each component 1..6 reaches the same
    // slot; only shear Y and bending Z carry plane names.
    static const char* const nombres[6] = {"Axial", "Cortante", "Cortante Z", "Torsor X", "Flector Y",
                                           "M. flector"};
    return NombreComponente(nombres, componente);
}

std::string NombreEsfuerzoEspacio(int componente)
{
    static const char* const nombres[6] = {"Axial", "Cortante Y", "Cortante Z", "Torsor X", "Flector Y",
                                           "Flector Z"};
    return NombreComponente(nombres, componente);
}

// The six forces of the diagram's point i (0.0 where it has none).
void FuerzasPunto(const Esfuerzo& esf, int i, double fuerzas[6])
{
    // Component c is read from the diagram at point i into slot c - 1.
    for (int c = CompAxil; c <= CompFlectorZ; ++c)
        fuerzas[c - 1] = esf.GetValor(c, i);
}

// A function-local static installs the plane forms on first use, before any program calls
// SetFormasPrograma. It is initialised once, however the calls are ordered.
FormasPrograma& Instaladas()
{
    static FormasPrograma formas = FormasPlano();
    return formas;
}

}   // namespace

FormasPrograma FormasPlano()
{
    // Both sets share the element routines. These go through GetFormasPrograma().TensionesPerfil,
    // so they follow whichever section form is installed.
    return {TensionesPerfilPlano, TensionesPuntoElemento, TensionMaximaElemento, NombreEsfuerzoPlano};
}

FormasPrograma FormasEspacio()
{
    return {TensionesPerfilEspacio, TensionesPuntoElemento, TensionMaximaElemento, NombreEsfuerzoEspacio};
}

bool TensionesPuntoElemento(const Elemento& elemento, const Esfuerzo* esf, int i, int j,
                            double* sigma, double* tauY, double* tauZ, double chi)
{
    // A negative j, a missing diagram or an element without a section returns false before any
    // output is written.
    if (j < 0 || !esf || !elemento.Perfil)
        return false;
    double fuerzas[6];
    FuerzasPunto(*esf, i, fuerzas);
    std::vector<double> s, ty, tz;
    // The installed section form is called rather than a fixed one, so a space program's form
    // applies here too.
    const int n = GetFormasPrograma().TensionesPerfil(*elemento.Perfil, elemento.OrientacionPerfil,
                                                      fuerzas, chi, s, ty, tz);
    // A j that is not below the count, or a NaN sigma, returns false with the outputs untouched;
    // only sigma is tested for NaN.
    if (j >= n || std::isnan(s[static_cast<std::size_t>(j)]))
        return false;
    *sigma = s[static_cast<std::size_t>(j)];
    *tauY = ty[static_cast<std::size_t>(j)];
    *tauZ = tz[static_cast<std::size_t>(j)];
    return true;
}

void TensionMaximaElemento(const Elemento& elemento, const Esfuerzo* esf, double* x, int* punto,
                           double* sigma, double* tauY, double* tauZ, int* puntoTension,
                           double chi)
{
    *x = *sigma = *tauY = *tauZ = 0.0;
    *puntoTension = -1;
    // With no diagram or section, the outputs stay at the zeros and -1 set above, and *punto is
    // never written.
    if (!esf || !elemento.Perfil)
        return;
    // Because the maximum starts at 0.0 and the test is >=, a zero stress still records. With all
    // forces zero, the last point's last check point is the one reported.
    double maximo = 0.0;
    // The vectors are reused from point to point; the section form resizes them on each call.
    std::vector<double> s, ty, tz;
    // The diagram's own points: it may have been built with another count
    // than the current setting.
    for (int i = 0; i < esf->NumPuntos; ++i) {
        double fuerzas[6];
        FuerzasPunto(*esf, i, fuerzas);
        const int n = GetFormasPrograma().TensionesPerfil(*elemento.Perfil, elemento.OrientacionPerfil,
                                                          fuerzas, chi, s, ty, tz);
        // x is the point index times the diagram's Dx spacing; for example, point 4 with Dx 0.25
        // gives x = 1.0.
        for (int j = 0; j < n; ++j) {
            const auto k = static_cast<std::size_t>(j);
            // With the plane forms tz is zero, so this becomes sqrt(s² + 3 ty²).
            const double vm = std::sqrt(s[k] * s[k] + 3.0 * ty[k] * ty[k] + 3.0 * tz[k] * tz[k]);
            if (vm >= maximo) {   // at least: the later point wins a tie; never a NaN point
                maximo = vm;
                *sigma = s[k];
                *tauY = ty[k];
                *tauZ = tz[k];
                *x = i * esf->Dx;
                *punto = i;
                *puntoTension = j;
            }
        }
    }
}

const FormasPrograma& GetFormasPrograma()
{
    return Instaladas();
}

// The current table is copied before it is overwritten, so a caller can restore it later by
// passing the returned value back in.
FormasPrograma SetFormasPrograma(const FormasPrograma& formas)
{
    const FormasPrograma anteriores = Instaladas();
    Instaladas() = formas;
    return anteriores;
}
