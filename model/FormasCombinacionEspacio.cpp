// The space-frame forms of the combination routines and of the profile
// design: the combined normal stress with both shear stresses over the space
// check points of a section, the combined deflection in either lateral
// direction, and the design by the worse of the two.
#include "model/FormasCombinacion.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/NuevoPerfilBarra.h"
#include "model/ValorNoFinito.h"
#include "platform/core/Mensajes.h"

#include <algorithm>
#include <cmath>
#include <fstream>

using namespace Combinacion;

namespace {

// The extremes' start value and no place, for an element with nothing to
// combine (no check point, no deflection point or no combination).
void SinValor(double& valor, double& a0, double& a1, int& i, int& c, int& modo)
{
    valor = InicioMaximo;
    a0 = a1 = 0.0;
    i = c = -1;
    modo = 0;
}

// Does the magnitude pass a limit? A value that is not a number never does.
bool NoSupera(double valor, double limite)
{
    return std::fabs(valor) <= limite;
}

}   // namespace

FormasCombinacion FormasCombinacionEspacio()
{
    return {TensionPesimaEspacio, DeformacionPesimaLateralEspacio, DeformacionPesimaLocalY,
            DimensionaPerfilEspacio};
}

void TensionPesimaEspacio(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                          std::ofstream& listado, double& sigma, double& tauY, double& tauZ, int& i, int& k,
                          int& c, int& modo)
{
    const bool lista = listado.is_open();
    if (lista)
        listado << "Tensiones combinadas - Elemento: " << elemento->ID << FinLinea;

    double chi = 1.0, lambda = 0.0;
    elemento->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
    const int numPuntos = elemento->Perfil ? elemento->Perfil->GetNumPuntosTensionesEspacio() : 0;
    const auto combinaciones = Seleccion(estructura, comb);
    const Superposicion superposicion(estructura, combinaciones, false);
    std::vector<const Esfuerzo*> esfuerzos;
    for (const auto& m : superposicion.Miembros())
        esfuerzos.push_back(m.Caso->BuscaEsfuerzo(elemento));
    std::vector<ValorPunto> valores(esfuerzos.size());

    Extremo maxElem(InicioMaximo), minElem(InicioMinimo), noFinito(0.0);
    for (int s = 0; s < elemento->GetNumPuntosEsfu(); ++s) {
        Extremo maxSec(InicioMaximo), minSec(InicioMinimo);
        for (int p = 0; p < numPuntos; ++p) {
            Extremo maxPto(InicioMaximo), minPto(InicioMinimo);
            if (lista)
                listado << FinLinea << "Sección: " << s << "   Punto: " << p << FinLinea;
            // A case without the element's forces is left out; a check point
            // the section's data cannot give leaves the combination out.
            for (std::size_t j = 0; j < esfuerzos.size(); ++j) {
                ValorPunto& x = valores[j];
                x = ValorPunto();
                if (!esfuerzos[j])
                    x.Estado = MiembroSinResultados;
                else if (!elemento->CalculaTensionesPunto(esfuerzos[j], s, p, &x.V, &x.A[0], &x.A[1], chi))
                    x.Estado = PuntoSinValor;
            }
            superposicion.Extremos(valores, s, p, "  s: ", listado, maxPto, minPto, noFinito);
            if (lista)
                listado << "Valores extremos en el punto " << p << " : " << minPto.Valor
                        << "  (Combinacion: " << minPto.Indice << "," << TextoModoCombinacion(minPto.Modo) << ")   "
                        << maxPto.Valor << "  (Combinacion: " << maxPto.Indice << ","
                        << TextoModoCombinacion(maxPto.Modo) << ")" << FinLinea;
            Sube(maxSec, minSec, maxPto, minPto);
        }
        if (lista) {
            listado << FinLinea << "Valor minimo en la sección " << s << " : " << minSec.Valor
                    << " Punto: " << minSec.PuntoTension << " Combinacion: " << minSec.Indice
                    << " Modo: " << minSec.Modo << FinLinea;
            listado << "Valor maximo en la sección " << s << " :  " << maxSec.Valor
                    << " Punto: " << maxSec.PuntoTension << " Combinacion: " << maxSec.Indice
                    << " Modo: " << maxSec.Modo << FinLinea;
        }
        Sube(maxElem, minElem, maxSec, minSec);
    }
    if (lista) {
        listado << FinLinea << "Valor minimo en el elemento " << elemento->ID << " : " << minElem.Valor
                << " Seccion: " << minElem.Punto << " Punto: " << minElem.PuntoTension
                << " Combinacion: " << minElem.Indice << " Modo: " << TextoModoCombinacion(minElem.Modo) << FinLinea;
        listado << "Valor maximo en el elemento " << elemento->ID << " :  " << maxElem.Valor
                << " Seccion: " << maxElem.Punto << " Punto: " << maxElem.PuntoTension
                << " Combinacion: " << maxElem.Indice << " Modo: " << TextoModoCombinacion(maxElem.Modo)
                << FinLinea;
        listado.close();
    }

    const Extremo& r = Pesimo(maxElem, minElem, noFinito);
    if (!Encontrado(r)) {
        SinValor(sigma, tauY, tauZ, i, c, modo);
        k = -1;
        return;
    }
    sigma = r.Valor;
    tauY = r.Acomp[0];
    tauZ = r.Acomp[1];
    i = r.Punto;
    k = r.PuntoTension;
    c = r.Indice;
    modo = r.Modo;
}

void DeformacionPesimaLateralEspacio(Estructura& estructura, Elemento* elemento, int dirDeforLat, bool otra,
                                     const CombinacionHipotesis* comb, std::ofstream& listado, double& valor,
                                     double& dx, double& dotra, int& i, int& c, int& modo)
{
    if (dirDeforLat != CompCortanteY && dirDeforLat != CompCortanteZ) {
        AfxMessageBox("Error interno en Estructura::CalculaDeformacionPesimaLateral dirDeforLat mal",
                      MB_OK | MB_ICONERROR);
        SinValor(valor, dx, dotra, i, c, modo);
        if (listado.is_open())
            listado.close();
        return;
    }
    const int dirOtra = dirDeforLat == CompCortanteY ? CompCortanteZ : CompCortanteY;

    const bool lista = listado.is_open();
    if (lista)
        listado << "Deformaciones combinadas - Elemento: " << elemento->ID << FinLinea;
    const auto combinaciones = Seleccion(estructura, comb);
    const Superposicion superposicion(estructura, combinaciones, true);
    std::vector<const Deformada*> deformadas;
    for (const auto& m : superposicion.Miembros())
        deformadas.push_back(m.Caso->BuscaDeformada(elemento));
    std::vector<ValorPunto> valores(deformadas.size());

    Extremo maxElem(InicioMaximo), minElem(InicioMinimo), noFinito(0.0);
    for (int s = 0; s < elemento->GetNumPuntosDefor(); ++s) {
        Extremo maxSec(InicioMaximo), minSec(InicioMinimo);
        if (lista)
            listado << FinLinea << "Sección: " << s << FinLinea;
        // A case without the element's deflections is left out.
        for (std::size_t j = 0; j < deformadas.size(); ++j) {
            const Deformada* def = deformadas[j];
            ValorPunto& x = valores[j];
            x.Estado = def ? MiembroConValor : MiembroSinResultados;
            x.V = def ? def->GetValor(dirDeforLat, s) : 0.0;
            x.A[0] = def ? def->GetValor(CompAxil, s) : 0.0;
            x.A[1] = def && otra ? def->GetValor(dirOtra, s) : 0.0;
        }
        superposicion.Extremos(valores, s, -1, "  Dy: ", listado, maxSec, minSec, noFinito);
        if (lista) {
            listado << FinLinea << "Valor minimo en la sección " << s << " : " << minSec.Valor
                    << " Combinacion: " << minSec.Indice << " Modo: " << TextoModoCombinacion(minSec.Modo) << FinLinea;
            listado << "Valor maximo en la sección " << s << " :  " << maxSec.Valor
                    << " Combinacion: " << maxSec.Indice << " Modo: " << TextoModoCombinacion(maxSec.Modo) << FinLinea;
        }
        Sube(maxElem, minElem, maxSec, minSec);
    }
    if (lista) {
        listado << FinLinea << "Valor minimo en el elemento " << elemento->ID << " : " << minElem.Valor
                << " Seccion: " << minElem.Punto << " Combinacion: " << minElem.Indice
                << " Modo: " << TextoModoCombinacion(minElem.Modo) << FinLinea;
        listado << "Valor maximo en el elemento " << elemento->ID << " :  " << maxElem.Valor
                << " Seccion: " << maxElem.Punto << " Combinacion: " << maxElem.Indice
                << " Modo: " << TextoModoCombinacion(maxElem.Modo) << FinLinea;
        listado.close();
    }

    const Extremo& r = Pesimo(maxElem, minElem, noFinito);
    if (!Encontrado(r)) {
        SinValor(valor, dx, dotra, i, c, modo);
        return;
    }
    valor = r.Valor;
    dx = r.Acomp[0];
    dotra = r.Acomp[1];
    i = r.Punto;
    c = r.Indice;
    modo = r.Modo;
}

void DimensionaPerfilEspacio(Estructura& estructura, NuevoPerfilBarra& registro, bool tension, bool deformacion,
                             bool esbeltez, double relacionLuz, double anguloVigas)
{
    if (!tension && !deformacion && !esbeltez) {
        registro.NuevoPerfil = nullptr;
        return;
    }
    Elemento* barra = registro.ElementoBarra;
    // A bar needs both nodes, a profile and a material to be designed.
    if (!barra || !barra->N1 || !barra->N2 || !barra->Perfil || !barra->Material) {
        registro.NuevoPerfil = nullptr;
        return;
    }

    PerfilEstruc* const actual = barra->Perfil;
    const FamiliaPerfilEstruc* familia = estructura.BuscaFamiliaPerfil(actual);
    const double fyd = barra->Material->ResistenciaCalculo();
    const double flechaAdmisible = barra->GetLongitud() / relacionLuz;

    // A beam lies within the limit angle of the horizontal plane XY (global Z
    // is the vertical, as the view stands it): its inclination is |asin(uz)|
    // of its local x axis.
    double ux, uy, uz;
    barra->GetEjeLocal(1, &ux, &uy, &uz);
    const double inclinacion = std::fabs(std::asin(std::clamp(uz, -1.0, 1.0)));
    registro.EsViga = anguloVigas * 3.14159265359 / 180.0 > inclinacion ? 1 : 0;
    const bool comprimida = estructura.EsBarraComprimida(barra);

    std::ofstream sinListado;
    // The comparison stress sqrt(s² + 3 ty² + 3 tz²) where the combined
    // normal stress is pessimal for the profile the bar has now; false when
    // no check point of its profile has a value, or when the combined stress
    // is not finite (then reported in noFinito when given).
    auto vonMises = [&](double& s, ValorNoFinito* noFinito) {
        double sigma = 0.0, tauY = 0.0, tauZ = 0.0;
        int i = -1, k = -1, c = -1, m = 0;
        estructura.CalculaTensionPesima(barra, nullptr, sinListado, sigma, tauY, tauZ, i, k, c, m);
        if (!TensionComparacion(sigma, tauY, tauZ, s)) {
            if (noFinito)
                *noFinito = TensionNoFinita(barra->ID, c, m);
            return false;
        }
        return k >= 0;
    };
    // The pessimal lateral deflection in the worse direction (2 local Y, 3
    // local Z), with its direction; one that is not finite is reported in
    // noFinito when given.
    auto flecha = [&](int& direccion, ValorNoFinito* noFinito) {
        double vector[3] = {0.0, 0.0, 0.0};
        int i = -1, c = -1, m = 0;
        direccion = CompCortanteY;
        estructura.CalculaDeformacionPesimaLateralMax(barra, nullptr, sinListado, vector, direccion, i, c, m);
        const double delta = direccion == CompCortanteZ ? vector[2] : vector[1];
        if (noFinito && !std::isfinite(delta))
            *noFinito = DeformacionNoFinita(barra->ID, c, m);
        return delta;
    };
    auto esbeltezReducida = [&]() {
        double chi = 1.0, lambda = 0.0;
        barra->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
        return lambda;
    };
    auto inercia = [](const PerfilEstruc* p, int direccion) { return direccion == CompCortanteZ ? p->Iy : p->Iz; };
    // Whether every check point of the bar's profile has a value: a point
    // left out for a zero property may be the pessimal one, so the stress
    // check cannot pass without it.
    auto completa = [&]() {
        double chi = 1.0, lambda = 0.0;
        barra->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
        std::vector<double> s, ty, tz;
        barra->Perfil->CalculaTensiones(s, ty, tz, -1.0, 1.0, 1.0, 1.0, 1.0, 1.0, chi);
        return std::none_of(s.begin(), s.end(), [](double v) { return std::isnan(v); });
    };

    // The current profile.
    registro.NoFinito = ValorNoFinito();
    double s = 0.0;
    const bool hayPunto = vonMises(s, &registro.NoFinito);
    registro.TensionVonMises = s;
    registro.CumpleTension = !tension || (hayPunto && s <= fyd && completa());
    int direccion = CompCortanteY;
    ValorNoFinito flechaNoFinita;
    const double delta = flecha(direccion, &flechaNoFinita);
    registro.DeformacionLateral = delta;
    registro.CumpleDeformacion = !(deformacion && registro.EsViga == 1) || NoSupera(delta, flechaAdmisible);
    if (flechaNoFinita.Hay()) {
        registro.CumpleDeformacion = false;
        if (!registro.NoFinito.Hay())
            registro.NoFinito = flechaNoFinita;
    }
    registro.Esbeltez = -1.0;
    registro.CumpleEsbeltez = true;
    if (esbeltez && comprimida) {
        registro.Esbeltez = esbeltezReducida();
        registro.CumpleEsbeltez = registro.Esbeltez <= EsbeltezMaximaDiseno;
    }
    // Nothing is proposed from a value that is not a number.
    if (registro.NoFinito.Hay()) {
        registro.NuevoPerfil = nullptr;
        return;
    }

    // The candidates, in the family's order; the bar has its own profile back
    // on every way out.
    std::vector<PerfilEstruc*> candidatos;
    if (familia)
        for (const auto& p : familia->ListaPerfiles)
            candidatos.push_back(p.get());
    else
        candidatos.push_back(actual);   // a profile in no family can only keep itself

    PerfilRestaurado restaura(*barra);
    for (PerfilEstruc* candidato : candidatos) {
        barra->Perfil = candidato;
        double sc = 0.0;
        const bool conPunto = vonMises(sc, nullptr);
        registro.NuevoCumpleTension = !tension || (conPunto && sc <= fyd && completa());
        // The stored deflections scaled by the inertias of the direction; a
        // candidate without that inertia cannot be shown to pass.
        int dirCandidato = CompCortanteY;
        const double deltaCandidato = flecha(dirCandidato, nullptr);
        const double iCandidato = inercia(candidato, dirCandidato);
        const bool comprueba = deformacion && registro.EsViga == 1;
        registro.NuevoCumpleDeformacion =
            !comprueba || (iCandidato != 0.0 &&
                           NoSupera(deltaCandidato * inercia(actual, dirCandidato) / iCandidato, flechaAdmisible));
        registro.NuevoCumpleEsbeltez = !(esbeltez && comprimida) || esbeltezReducida() <= EsbeltezMaximaDiseno;
        registro.NuevoPerfil = candidato;
        if (registro.NuevoCumpleTension && registro.NuevoCumpleDeformacion && registro.NuevoCumpleEsbeltez)
            break;
    }
}
