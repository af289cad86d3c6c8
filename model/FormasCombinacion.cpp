// The plane-frame forms of the combination routines and of the profile
// design, the helpers both programs' forms share, and the table of the forms
// in use.
#include "model/FormasCombinacion.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "entities/Material.h"
#include "model/NuevoPerfilBarra.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"

#include <cmath>
#include <fstream>

namespace Combinacion {

void ActualizaPar(Extremo& maximo, Extremo& minimo, const Extremo& p, const Extremo& q)
{
    if (p.Valor > maximo.Valor)
        maximo = p;
    if (p.Valor < minimo.Valor)
        minimo = p;
    if (q.Valor > maximo.Valor)
        maximo = q;
    if (q.Valor < minimo.Valor)
        minimo = q;
}

void Sube(Extremo& maximo, Extremo& minimo, const Extremo& maxInterior, const Extremo& minInterior)
{
    if (maxInterior.Valor > maximo.Valor)
        maximo = maxInterior;
    if (minInterior.Valor < minimo.Valor)
        minimo = minInterior;
}

const Extremo& Pesimo(const Extremo& maximo, const Extremo& minimo)
{
    return std::fabs(minimo.Valor) > std::fabs(maximo.Valor) ? minimo : maximo;
}

std::vector<std::pair<int, const CombinacionHipotesis*>> Seleccion(const Estructura& estructura,
                                                                   const CombinacionHipotesis* comb)
{
    std::vector<std::pair<int, const CombinacionHipotesis*>> lista;
    if (comb) {
        lista.emplace_back(estructura.IndiceCombinacion(comb), comb);
        return lista;
    }
    for (std::size_t c = 0; c < estructura.ListaCombinaciones.size(); ++c)
        lista.emplace_back(static_cast<int>(c), estructura.ListaCombinaciones[c].get());
    return lista;
}

namespace {

template <class D, class Busca>
std::vector<std::vector<const D*>> Miembros(const std::vector<std::pair<int, const CombinacionHipotesis*>>& combinaciones,
                                            Busca busca)
{
    std::vector<std::vector<const D*>> diagramas;
    diagramas.reserve(combinaciones.size());
    for (const auto& par : combinaciones) {
        diagramas.emplace_back();
        for (const Hipotesis* h : par.second->ListaHipotesis)
            diagramas.back().push_back(busca(*h));
    }
    return diagramas;
}

}   // namespace

std::vector<std::vector<const Esfuerzo*>>
EsfuerzosMiembros(const std::vector<std::pair<int, const CombinacionHipotesis*>>& combinaciones,
                  const Elemento* elemento)
{
    return Miembros<Esfuerzo>(combinaciones, [elemento](const Hipotesis& h) { return h.BuscaEsfuerzo(elemento); });
}

std::vector<std::vector<const Deformada*>>
DeformadasMiembros(const std::vector<std::pair<int, const CombinacionHipotesis*>>& combinaciones,
                   const Elemento* elemento)
{
    return Miembros<Deformada>(combinaciones, [elemento](const Hipotesis& h) { return h.BuscaDeformada(elemento); });
}

void Factores(const Estructura& estructura, const GrupoHipotesis* grupo, bool regla01, double& desf,
              double& favo)
{
    desf = grupo->GamaDesfResist;
    favo = grupo->GamaFavoResist;
    if (regla01 && estructura.UsaCoeficientesGrupo == 0) {
        desf = desf != 0.0 ? 1.0 : 0.0;
        favo = favo != 0.0 ? 1.0 : 0.0;
    }
}

bool SumaCombinacion(const Estructura& estructura, const CombinacionHipotesis& cb, bool regla01,
                     const char* etiqueta, std::ofstream& listado, Extremo& P, Extremo& Q,
                     const std::function<ValorMiembro(int m, double& v, double a[2])>& valores)
{
    const bool lista = listado.is_open();
    for (int m = 0; m < cb.NumHipotesis; ++m) {
        double v = 0.0, a[2] = {0.0, 0.0};
        const ValorMiembro r = valores(m, v, a);
        if (r == PuntoSinValor)
            return false;
        if (r == MiembroSinResultados)
            continue;
        double d, f;
        Factores(estructura, cb.ListaGrupos[static_cast<std::size_t>(m)], regla01, d, f);
        const double fp = Factor(v, 1, d, f), fq = Factor(v, -1, d, f);
        P.Valor += v * fp;
        Q.Valor += v * fq;
        for (int j = 0; j < 2; ++j) {
            P.Acomp[j] += a[j] * fp;
            Q.Acomp[j] += a[j] * fq;
        }
        if (lista)
            listado << "    " << cb.ListaHipotesis[static_cast<std::size_t>(m)]->Nombre << etiqueta << v << "  ("
                    << d << "  " << f << ")" << FinLinea;
    }
    if (lista)
        listado << "    Positivos desf: " << P.Valor << "    Negativos desf: " << Q.Valor << FinLinea;
    return true;
}

PerfilRestaurado::PerfilRestaurado(Elemento& elemento) : Elem(elemento), Original(elemento.Perfil) {}

PerfilRestaurado::~PerfilRestaurado()
{
    Elem.Perfil = Original;
}

}   // namespace Combinacion

using namespace Combinacion;

namespace {

FormasCombinacion& Instaladas()
{
    static FormasCombinacion formas = FormasCombinacionPlano();
    return formas;
}

}   // namespace

FormasCombinacion FormasCombinacionPlano()
{
    return {TensionPesimaPlano, DeformacionPesimaLateralPlano, DeformacionPesimaLocalY, DimensionaPerfilPlano};
}

const FormasCombinacion& GetFormasCombinacion()
{
    return Instaladas();
}

FormasCombinacion SetFormasCombinacion(const FormasCombinacion& formas)
{
    const FormasCombinacion anteriores = Instaladas();
    Instaladas() = formas;
    return anteriores;
}

int NumPuntosTensionPlano(const Elemento& elemento)
{
    const PerfilEstruc* perfil = elemento.Perfil;
    if (!perfil)
        return 0;
    const int orientacion = elemento.OrientacionPerfil;
    switch (perfil->TipoSeccion) {
    case PerfilEstruc::SeccionPuntos:
        return static_cast<int>(perfil->ListaPuntos.size());
    case PerfilEstruc::SeccionDobleT:
    case PerfilEstruc::SeccionU:
        return orientacion == 0 ? 3 : orientacion == 1 ? 4 : 0;
    case PerfilEstruc::SeccionTuboRect:
        return orientacion == 0 || orientacion == 1 ? 3 : 0;
    case PerfilEstruc::SeccionTuboCircular:
    case PerfilEstruc::SeccionRectangular:
        return 3;
    default:
        return 0;
    }
}

void TensionPesimaPlano(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                        std::ofstream& listado, double& sigma, double& tauY, double& tauZ, int& i, int& k,
                        int& c, int& modo)
{
    const bool lista = listado.is_open();
    if (lista)
        listado << "Tensiones combinadas - Elemento: " << elemento->ID << FinLinea;

    double chi = 1.0, lambda = 0.0;
    elemento->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
    const int numPuntos = NumPuntosTensionPlano(*elemento);
    const auto combinaciones = Seleccion(estructura, comb);
    const auto esfuerzos = EsfuerzosMiembros(combinaciones, elemento);

    Extremo maxElem(InicioMaximo), minElem(InicioMinimo);
    for (int s = 0; s < elemento->GetNumPuntosEsfu(); ++s) {
        Extremo maxSec(InicioMaximo), minSec(InicioMinimo);
        for (int p = 0; p < numPuntos; ++p) {
            Extremo maxPto(InicioMaximo), minPto(InicioMinimo);
            if (lista)
                listado << FinLinea << "Sección: " << s << "   Punto: " << p << FinLinea;
            for (std::size_t n = 0; n < combinaciones.size(); ++n) {
                const auto& [indice, cb] = combinaciones[n];
                if (lista)
                    listado << "Combinacion: " << indice << FinLinea;
                Extremo P(0.0), Q(0.0);
                SumaCombinacion(estructura, *cb, false, "  s: ", listado, P, Q, [&](int m, double& sk, double a[2]) {
                    // no stress at a point the profile lacks
                    elemento->CalculaTensionesPunto(esfuerzos[n][static_cast<std::size_t>(m)], s, p, &sk, &a[0],
                                                    chi);
                    return MiembroConValor;
                });
                P.Punto = Q.Punto = s;
                P.PuntoTension = Q.PuntoTension = p;
                P.Indice = Q.Indice = indice;
                P.Modo = 1;
                Q.Modo = -1;
                ActualizaPar(maxPto, minPto, P, Q);
            }
            if (lista)
                listado << "Valores extremos en el punto " << p << " : " << minPto.Valor
                        << "  (Combinacion: " << minPto.Indice << "," << minPto.Modo << ")   " << maxPto.Valor
                        << "  (Combinacion: " << maxPto.Indice << "," << maxPto.Modo << ")" << FinLinea;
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
                << " Combinacion: " << minElem.Indice << " Modo: " << minElem.Modo << FinLinea;
        listado << "Valor maximo en el elemento " << elemento->ID << " :  " << maxElem.Valor
                << " Seccion: " << maxElem.Punto << " Punto: " << maxElem.PuntoTension
                << " Combinacion: " << maxElem.Indice << " Modo: " << maxElem.Modo << FinLinea;
        listado.close();
    }

    const Extremo& r = Pesimo(maxElem, minElem);
    sigma = r.Valor;
    tauY = r.Acomp[0];
    tauZ = 0.0;
    if (Encontrado(r)) {
        i = r.Punto;
        k = r.PuntoTension;
        c = r.Indice;
        modo = r.Modo;
    }
}

void DeformacionPesimaLateralPlano(Estructura& estructura, Elemento* elemento, int, bool,
                                   const CombinacionHipotesis* comb, std::ofstream& listado, double& valor,
                                   double& dx, double& dotra, int& i, int& c, int& modo)
{
    const bool lista = listado.is_open();
    if (lista)
        listado << "Deformaciones combinadas - Elemento: " << elemento->ID << FinLinea;
    const auto combinaciones = Seleccion(estructura, comb);
    const auto deformadas = DeformadasMiembros(combinaciones, elemento);

    Extremo maxElem(InicioMaximo), minElem(InicioMinimo);
    for (int s = 0; s < elemento->GetNumPuntosDefor(); ++s) {
        Extremo maxSec(InicioMaximo), minSec(InicioMinimo);
        if (lista)
            listado << FinLinea << "Sección: " << s << FinLinea;
        for (std::size_t n = 0; n < combinaciones.size(); ++n) {
            const auto& [indice, cb] = combinaciones[n];
            if (lista)
                listado << "Combinacion: " << indice << FinLinea;
            Extremo P(0.0), Q(0.0);
            SumaCombinacion(estructura, *cb, true, "  Dy: ", listado, P, Q, [&](int m, double& dy, double a[2]) {
                const Deformada* def = deformadas[n][static_cast<std::size_t>(m)];
                dy = def ? def->GetValor(CompCortanteY, s) : 0.0;
                a[0] = def ? def->GetValor(CompAxil, s) : 0.0;
                return MiembroConValor;
            });
            P.Punto = Q.Punto = s;
            P.Indice = Q.Indice = indice;
            P.Modo = 1;
            Q.Modo = -1;
            ActualizaPar(maxSec, minSec, P, Q);
        }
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

    const Extremo& r = Pesimo(maxElem, minElem);
    valor = r.Valor;
    dx = r.Acomp[0];
    dotra = 0.0;
    if (Encontrado(r)) {
        i = r.Punto;
        c = r.Indice;
        modo = r.Modo;
    }
}

void DeformacionPesimaLocalY(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                             std::ofstream& listado, double& dy, double& dx, int& i, int& c, int& modo)
{
    double otra = 0.0;
    GetFormasCombinacion().DeformacionPesimaLateral(estructura, elemento, CompCortanteY, false, comb, listado, dy,
                                                     dx, otra, i, c, modo);
}

void DimensionaPerfilPlano(Estructura& estructura, NuevoPerfilBarra& registro, bool tension, bool deformacion,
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
    auto inerciaPlano = [barra](const PerfilEstruc* p) { return barra->OrientacionPerfil == 0 ? p->Iz : p->Iy; };
    const double inercia0 = inerciaPlano(actual);
    const FamiliaPerfilEstruc* familia = estructura.BuscaFamiliaPerfil(actual);

    const double fyd = barra->Material->LimiteElastico / barra->Material->GammaM0;
    const double L = barra->GetLongitud();
    const double flechaAdmisible = L / relacionLuz;
    const double alfa = std::atan2(std::fabs(barra->N2->Y - barra->N1->Y), std::fabs(barra->N2->X - barra->N1->X));
    registro.EsViga = anguloVigas * 3.14159265359 / 180.0 > alfa ? 1 : 0;
    const bool comprimida = estructura.EsBarraComprimida(barra);

    // The stored deflections are the same for every profile tried.
    std::ofstream sinListado;
    double dy = 0.0, dx = 0.0;
    int punto = -1, comb = -1, modo = 0;
    estructura.CalculaDeformacionPesima(barra, nullptr, sinListado, dy, dx, punto, comb, modo);

    // The comparison stress where the combined normal stress is pessimal for
    // the profile the bar has now; false when its profile has no stress point
    // (the criterion cannot be shown to pass; the stress is then the one of
    // the extremes' start values).
    auto vonMises = [&](double& s) {
        double sigma = 0.0, tau = 0.0;
        int i = -1, k = -1, c = -1, m = 0;
        estructura.CalculaTensionPesima(barra, nullptr, sinListado, sigma, tau, i, k, c, m);
        s = std::sqrt(sigma * sigma + 3.0 * tau * tau);
        return k >= 0;
    };
    auto esbeltezReducida = [&]() {
        double chi = 1.0, lambda = 0.0;
        barra->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
        return lambda;
    };

    // The current profile.
    double s = 0.0;
    const bool hayPunto = vonMises(s);
    registro.TensionVonMises = s;
    registro.CumpleTension = !tension || (hayPunto && !(s > fyd));
    registro.DeformacionLateral = dy;
    registro.CumpleDeformacion = !(deformacion && registro.EsViga == 1 && std::fabs(dy) > flechaAdmisible);
    registro.Esbeltez = -1.0;
    registro.CumpleEsbeltez = true;
    if (esbeltez && comprimida) {
        registro.Esbeltez = esbeltezReducida();
        registro.CumpleEsbeltez = registro.Esbeltez <= EsbeltezMaximaDiseno;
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
        const bool conPunto = vonMises(sc);
        registro.NuevoCumpleTension = !tension || (conPunto && !(sc > fyd));
        const double dyEscalada = dy * inercia0 / inerciaPlano(candidato);
        registro.NuevoCumpleDeformacion =
            !(deformacion && registro.EsViga == 1 && std::fabs(dyEscalada) > flechaAdmisible);
        registro.NuevoCumpleEsbeltez = !(esbeltez && comprimida && esbeltezReducida() > EsbeltezMaximaDiseno);
        registro.NuevoPerfil = candidato;
        if (registro.NuevoCumpleTension && registro.NuevoCumpleDeformacion && registro.NuevoCumpleEsbeltez)
            break;
    }
}
