// The model's load-case groups and combinations: generation of the
// combinations, pessimal node displacements, the compression test of a bar,
// and the routines each program does in its own way, which go to the
// installed forms (model/FormasCombinacion.h).
#include "model/Estructura.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "model/CombinacionHipotesis.h"
#include "model/FormasCombinacion.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/ValorNoFinito.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <cmath>
#include <fstream>

// Shows one error box naming what is not finite (Que), the combination number with the text of its
// mode, and what to check.
void ValorNoFinito::Avisa() const
{
    AfxMessageBox("Resultados combinados no válidos: " + Que + "\n" +
                      Formatea("Combinación de hipótesis %d (%s)\n", Combinacion, TextoModoCombinacion(Modo).c_str()) +
                      "Revisar los valores de las cargas y los coeficientes de los grupos de hipótesis",
                  MB_OK | MB_ICONERROR);
}

void Estructura::BorraGrupos()
{
    ListaGrupos.clear();
}

// The list owns its combinations, so clearing it destroys them, and any pointer or index taken
// from it before then no longer refers to anything.
void Estructura::BorraCombinaciones()
{
    ListaCombinaciones.clear();
}

// Appends copies of otra's groups to this model's list without clearing it first. Each copy points
// at this model's own cases, never at otra's.
void Estructura::CopiaGrupos(const Estructura& otra)
{
    // The case of this model in the place of otra's case; by ID when the
    // lists do not match.
    auto caso = [&](const Hipotesis* h) -> Hipotesis* {
        for (std::size_t j = 0; j < otra.ListaHipotesis.size() && j < ListaHipotesis.size(); ++j)
            if (otra.ListaHipotesis[j].get() == h && ListaHipotesis[j]->ID == h->ID)
                return ListaHipotesis[j].get();
        for (const auto& propio : ListaHipotesis)
            if (propio->ID == h->ID)
                return propio.get();
        return nullptr;
    };
    // Name, both coefficients and the active flag are copied. A case with no counterpart here is
    // left out, so a copied group can end up smaller than otra's or empty; GeneraCombinaciones
    // skips empty groups.
    for (const auto& g : otra.ListaGrupos) {
        auto nuevo = std::make_unique<GrupoHipotesis>();
        nuevo->Nombre = g->Nombre;
        nuevo->GamaDesfResist = g->GamaDesfResist;
        nuevo->GamaFavoResist = g->GamaFavoResist;
        nuevo->Activo = g->Activo;
        for (const Hipotesis* h : g->ListaHipotesis)
            if (Hipotesis* propio = caso(h))
                nuevo->ListaHipotesis.push_back(propio);
        ListaGrupos.push_back(std::move(nuevo));
    }
}

// Appends one combination for each way of taking one case from every active group that has
// members, and returns how many were added. It returns 0, adding nothing, when there are no cases,
// no such group, or too many combinations; combinations made earlier stay in the list.
int Estructura::GeneraCombinaciones()
{
    if (ListaHipotesis.empty())
        return 0;
    std::vector<GrupoHipotesis*> grupos;
    for (const auto& g : ListaGrupos)
        if (g->Activo != 0 && !g->ListaHipotesis.empty())
            grupos.push_back(g.get());
    if (grupos.empty())
        return 0;

    // The count is the product of the group sizes: refuse it, before it
    // overflows or exhausts memory, once it passes the limit.
    long long total = 1;
    for (const GrupoHipotesis* g : grupos) {
        const auto m = static_cast<long long>(g->ListaHipotesis.size());
        // Empty groups were filtered out, so m is at least 1 and the division is defined. The test
        // is the integer form of total * m > MaxCombinaciones, made before multiplying so the
        // product cannot overflow; for example, sizes 3 and 4 give a total of 12.
        if (total > MaxCombinaciones / m) {
            AfxMessageBox(Formatea("Demasiadas combinaciones de hipótesis: los grupos activos darían más "
                                   "de %lld combinaciones.\nReduzca el número de hipótesis de los grupos "
                                   "o desactive alguno.",
                                   MaxCombinaciones),
                          MB_OK | MB_ICONWARNING);
            return 0;
        }
        total *= m;
    }

    const int n = static_cast<int>(grupos.size());
    ListaCombinaciones.reserve(ListaCombinaciones.size() + static_cast<std::size_t>(total));
    // Decodes c in mixed radix over the group sizes. With sizes 2 and 3, c = 4 gives index 4 % 2 =
    // 0 in the first group, then resto = 2 and index 2 % 3 = 2 in the second; c from 0 to 5 yields
    // each pair exactly once.
    for (long long c = 0; c < total; ++c) {
        auto comb = std::make_unique<CombinacionHipotesis>();
        comb->NumHipotesis = n;
        long long resto = c;   // the first group varies fastest
        for (GrupoHipotesis* g : grupos) {
            const auto m = static_cast<long long>(g->ListaHipotesis.size());
            comb->ListaHipotesis.push_back(g->ListaHipotesis[static_cast<std::size_t>(resto % m)]);
            comb->ListaGrupos.push_back(g);
            resto /= m;
        }
        ListaCombinaciones.push_back(std::move(comb));
    }
    return static_cast<int>(total);
}

// Linear search by address; -1 when the combination is not in the list.
int Estructura::IndiceCombinacion(const CombinacionHipotesis* comb) const
{
    for (std::size_t c = 0; c < ListaCombinaciones.size(); ++c)
        if (ListaCombinaciones[c].get() == comb)
            return static_cast<int>(c);
    return -1;
}

// Every selected combination is superposed, and each member's displacement at the node is passed
// to Extremos. With no combinations the function returns at once and the output arguments keep the
// values the caller gave them.
void Estructura::CalculaDesplazamientoPesimo(const Nudo* nudo, int direccion, double& maximo, int& combMax,
                                             int& modoMax, double& minimo, int& combMin, int& modoMin) const
{
    if (ListaCombinaciones.empty())
        return;
    using namespace Combinacion;
    const auto combinaciones = Seleccion(*this, nullptr);
    const Superposicion superposicion(*this, combinaciones, true);
    // Only the first degree of freedom in that direction (order 0) is examined.
    const int indice = nudo->GetIndice(direccion, 0);
    std::vector<ValorPunto> valores(superposicion.Miembros().size());
    for (std::size_t j = 0; j < valores.size(); ++j)
        valores[j].V = superposicion.Miembros()[j].Caso->GetDesp(indice);
    Extremo max(InicioMaximo), min(InicioMinimo), noFinito(0.0);
    // Extremos needs a listing stream; this one is never opened.
    std::ofstream sinListado;
    superposicion.Extremos(valores, -1, -1, "", sinListado, max, min, noFinito);
    if (Encontrado(noFinito))
        max = min = noFinito;   // both extremes report it
    maximo = max.Valor;
    combMax = max.Indice;
    modoMax = max.Modo;
    minimo = min.Valor;
    combMin = min.Indice;
    modoMin = min.Modo;
}

// Tracks the extremes of the combined axial force over every stress point of the bar together. A
// member with no stored result for the element contributes 0. Either extreme below zero counts as
// compression.
bool Estructura::EsBarraComprimida(const Elemento* elemento) const
{
    using namespace Combinacion;
    const auto combinaciones = Seleccion(*this, nullptr);
    const Superposicion superposicion(*this, combinaciones, false);
    std::vector<const Esfuerzo*> esfuerzos;
    for (const auto& m : superposicion.Miembros())
        esfuerzos.push_back(m.Caso->BuscaEsfuerzo(elemento));
    std::vector<ValorPunto> valores(esfuerzos.size());
    Extremo maximo(InicioMaximo), minimo(InicioMinimo), noFinito(0.0);
    std::ofstream sinListado;
    for (int s = 0; s < elemento->GetNumPuntosEsfu(); ++s) {
        for (std::size_t j = 0; j < esfuerzos.size(); ++j)
            valores[j].V = esfuerzos[j] ? esfuerzos[j]->GetValor(CompAxil, s) : 0.0;   // GetValor drops |N| < 1e-10
        superposicion.Extremos(valores, s, -1, "", sinListado, maximo, minimo, noFinito);
    }
    // A combined axial force that is not finite may be a compression: the
    // bar counts as compressed, so its slenderness is still checked.
    return minimo.Valor < 0.0 || maximo.Valor < 0.0 || Encontrado(noFinito);
}

// The plane form passes a local tauZ that the forms fill in and this overload then discards.
void Estructura::CalculaTensionPesima(Elemento* elemento, const CombinacionHipotesis* comb, std::ofstream& listado,
                                      double& sigma, double& tau, int& i, int& k, int& c, int& modo)
{
    double tauZ = 0.0;
    GetFormasCombinacion().TensionPesima(*this, elemento, comb, listado, sigma, tau, tauZ, i, k, c, modo);
}

void Estructura::CalculaTensionPesima(Elemento* elemento, const CombinacionHipotesis* comb, std::ofstream& listado,
                                      double& sigma, double& tauY, double& tauZ, int& i, int& k, int& c,
                                      int& modo)
{
    GetFormasCombinacion().TensionPesima(*this, elemento, comb, listado, sigma, tauY, tauZ, i, k, c, modo);
}

void Estructura::CalculaDeformacionPesimaLateral(Elemento* elemento, int dirDeforLat, bool otra,
                                                 const CombinacionHipotesis* comb, std::ofstream& listado,
                                                 double& valor, double& dx, double& dotra, int& i, int& c,
                                                 int& modo)
{
    GetFormasCombinacion().DeformacionPesimaLateral(*this, elemento, dirDeforLat, otra, comb, listado, valor, dx,
                                                     dotra, i, c, modo);
}

// Runs the lateral search once for each local direction, Y and Z, and keeps the one with the
// larger magnitude. For example, y = -3 and z = 2 give Y. On a tie Z is kept.
void Estructura::CalculaDeformacionPesimaLateralMax(Elemento* elemento, const CombinacionHipotesis* comb,
                                                    std::ofstream& listado, double vector[3], int& dir, int& i,
                                                    int& c, int& modo)
{
    // Each direction has its own outputs, so the second call cannot overwrite the first.
    double y = 0.0, xY = 0.0, zY = 0.0, z = 0.0, xZ = 0.0, yZ = 0.0;
    int iY = -1, cY = -1, mY = 0, iZ = -1, cZ = -1, mZ = 0;
    CalculaDeformacionPesimaLateral(elemento, CompCortanteY, true, comb, listado, y, xY, zY, iY, cY, mY);
    CalculaDeformacionPesimaLateral(elemento, CompCortanteZ, true, comb, listado, z, xZ, yZ, iZ, cZ, mZ);
    // A value that is not finite is the result, local Y first, so that it is
    // reported.
    const bool tomaY = std::isfinite(y) && std::isfinite(z) ? std::fabs(y) > std::fabs(z) : !std::isfinite(y);
    if (tomaY) {
        // The vector is ordered as the position along the bar, then the local Y deflection and the
        // local Z deflection; the direction not chosen comes from the same call's other value.
        vector[0] = xY;
        vector[1] = y;
        vector[2] = zY;
        dir = CompCortanteY;
        i = iY;
        c = cY;
        modo = mY;
    } else {
        vector[0] = xZ;
        vector[1] = yZ;
        vector[2] = z;
        dir = CompCortanteZ;
        i = iZ;
        c = cZ;
        modo = mZ;
    }
}

void Estructura::CalculaDeformacionPesima(Elemento* elemento, const CombinacionHipotesis* comb,
                                          std::ofstream& listado, double& dy, double& dx, int& i, int& c,
                                          int& modo)
{
    GetFormasCombinacion().DeformacionPesima(*this, elemento, comb, listado, dy, dx, i, c, modo);
}

// The same search as the overload above, with no combination given: nullptr goes to the forms.
void Estructura::CalculaDeformacionPesima(Elemento* elemento, std::ofstream& listado, double& dy, double& dx,
                                          int& i, int& c, int& modo)
{
    GetFormasCombinacion().DeformacionPesima(*this, elemento, nullptr, listado, dy, dx, i, c, modo);
}

// registro is dereferenced without a check, so it must not be null.
void Estructura::DimensionaPerfil(NuevoPerfilBarra* registro, bool tension, bool deformacion, bool esbeltez,
                                  double relacionLuz, double anguloVigas)
{
    GetFormasCombinacion().DimensionaPerfil(*this, *registro, tension, deformacion, esbeltez, relacionLuz,
                                            anguloVigas);
}
