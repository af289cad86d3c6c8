// Load cases: loads, load vector with self weight, stored results, sums of
// cases and the maxima the view scales by.
#include "model/Hipotesis.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/ListaPropia.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>
#include <new>

// The name of the step that failed is formatted into the message handed to ErrorFatal.
void MuestraErrorMemoria(const std::string& texto)
{
    ErrorFatal(Formatea("Error fatal: memoria agotada para %s\nSe terminará la aplicación", texto.c_str()));
}

Hipotesis::Hipotesis() = default;

Hipotesis::Hipotesis(int id, const std::string& nombre) : ID(id), Nombre(nombre) {}

Hipotesis::~Hipotesis()
{
    BorraCargas();
    BorraResultados();
    BorraResultadosPandeo();
}

void Hipotesis::BorraCargas()
{
    ListaCargas.clear();
    ListaDeforImp.clear();
    ListaFuerzasNodales.clear();
}

// The index and its counter are reset together with the list, so indexing starts again in step
// with the next AlmacenaEsfuerzos.
void Hipotesis::BorraResultados()
{
    ListaEsfuerzos.clear();
    IndiceEsfuerzos.clear();
    EsfuerzosIndexados = 0;
    ListaDeformadas.clear();
    ListaEnergias.clear();
    Desp = Vec<double>();
    VectorCargas = Vec<double>();
    Reac = Vec<double>();
}

void Hipotesis::BorraResultadosPandeo()
{
    ListaDeformadasPandeo.clear();
    ModoPandeo = Vec<double>();
}

namespace {

// The search is linear and returns the first entry for the element, or nullptr when there is none.
template <class T>
T* BuscaDe(const std::vector<std::unique_ptr<T>>& lista, const Elemento* elemento)
{
    for (const auto& r : lista)
        if (r->Elemento == elemento)
            return r.get();
    return nullptr;
}

}   // namespace

void Hipotesis::BorraFuerzaNodal(FuerzaNodal* fuerza) { Borra(ListaFuerzasNodales, fuerza); }
void Hipotesis::BorraCarga(Carga* carga) { Borra(ListaCargas, carga); }
void Hipotesis::BorraDeforImp(DeforImp* defor) { Borra(ListaDeforImp, defor); }

// An index outside Desp shows an error box and returns 0.0 instead of reading out of range.
double Hipotesis::GetDesp(int i) const
{
    if (i < 0 || i >= Desp.Terminos) {
        AfxMessageBox("Índice incorrecto en Hipotesis::GetDesp", MB_OK | MB_ICONERROR);
        return 0.0;
    }
    return Desp[i];
}

double Hipotesis::GetReac(int i) const
{
    if (i < 0 || i >= Reac.Terminos) {
        AfxMessageBox("Índice incorrecto en Hipotesis::GetReac", MB_OK | MB_ICONERROR);
        return 0.0;
    }
    return Reac[i];
}

// The code picks both the axis and the sign. For example, -3 gives axis 3, Dir XG + 2 and q =
// -(Area × PesoEspecifico) at both ends of a uniform load. Zero, or an element lacking either
// node, its section or its material, gives false.
bool Hipotesis::CargaPesoPropio(Elemento* elemento, Carga* carga) const
{
    if (AnadirPesoPropio == 0 || !elemento->N1 || !elemento->N2 || !elemento->Perfil || !elemento->Material)
        return false;
    // No direction: only the six codes mean a self weight (checked before the
    // absolute value, which the smallest int has not).
    if (AnadirPesoPropio < -3 || AnadirPesoPropio > 3)
        return false;
    const int eje = std::abs(AnadirPesoPropio);
    double q = elemento->Perfil->Area * elemento->Material->PesoEspecifico;
    if (AnadirPesoPropio < 0)
        q = -q;
    carga->Elemento = elemento;
    carga->Tipo = UNI;
    carga->Dir = XG + eje - 1;
    carga->Param[0] = q;
    carga->Param[1] = q;
    return true;
}

namespace {

// VectorCargas minus the element's fixed-end forces of one load, in global axes.
void RestaVectorCarga(Vec<double>& F, const Elemento& elemento, const Carga& carga)
{
    // The fixed-end forces are mapped to the element's equation numbers, and the loop stops at the
    // shorter of the two vectors.
    const Vec<double> f = elemento.CalculaVectorCarga(&carga, 1);
    const Vec<int> e = elemento.GetEcuaciones();
    for (int j = 0; j < e.Terminos && j < f.Terminos; ++j)
        F[e[j]] -= f[j];
}

}   // namespace

void Hipotesis::EnsamblaCargas(int n, const Estructura* estructura)
{
    // The vector is sized to n with zeros. A nodal force component goes to the node's Indice[d]
    // plus its Orden[d]; for example, Indice 10 and Orden 1 give equation 11.
    VectorCargas.Dimensiona(n, 0.0);
    for (const auto& fuerza : ListaFuerzasNodales) {
        const Nudo* nudo = fuerza->Nudo;
        for (int d = 0; d < 6; ++d) {
            if (nudo->NumGDL[d] <= 0)
                continue;
            // An order outside the node's degrees of freedom would land in
            // another node's equation; the analysis refuses such a force
            // before it gets here (Estructura::CompruebaOrdenesGDL).
            if (fuerza->Orden[d] < 0 || fuerza->Orden[d] >= nudo->NumGDL[d])
                continue;
            // Forces are added, so two forces on the same degree of freedom sum.
            VectorCargas[nudo->Indice[d] + fuerza->Orden[d]] += fuerza->Valor[d];
        }
    }
    // Element loads enter with a minus sign, as the fixed-end forces taken off the load vector.
    for (const auto& carga : ListaCargas)
        RestaVectorCarga(VectorCargas, *carga->Elemento, *carga);
    if (AnadirPesoPropio == 0)
        return;
    // Self weight is built fresh for every element of the structure and is never stored in
    // ListaCargas.
    for (const auto& elemento : estructura->ListaElementos) {
        Carga peso;
        if (CargaPesoPropio(elemento.get(), &peso))
            RestaVectorCarga(VectorCargas, *elemento, peso);
    }
}

// Loads are grouped by element pointer, keeping their list order. The single-argument Almacena*
// methods rebuild this map on each call, while the overloads that take the map let a caller build
// it once for many elements.
Hipotesis::CargasElemento Hipotesis::CargasPorElemento() const
{
    CargasElemento cargas;
    for (const auto& carga : ListaCargas)
        cargas[carga->Elemento].push_back(carga.get());
    return cargas;
}

namespace {

// A static empty vector stands for an element without loads, so the returned reference stays valid
// after the call.
const std::vector<const Carga*>& CargasDe(const Hipotesis::CargasElemento& cargas, const Elemento* elemento)
{
    static const std::vector<const Carga*> ninguna;
    const auto it = cargas.find(elemento);
    return it == cargas.end() ? ninguna : it->second;
}

}   // namespace

void Hipotesis::AlmacenaEsfuerzos(Elemento* elemento)
{
    AlmacenaEsfuerzos(elemento, CargasPorElemento());
}

void Hipotesis::AlmacenaDeformaciones(Elemento* elemento)
{
    AlmacenaDeformaciones(elemento, CargasPorElemento());
}

void Hipotesis::AlmacenaEnergia(Elemento* elemento)
{
    AlmacenaEnergia(elemento, CargasPorElemento());
}

void Hipotesis::AlmacenaEsfuerzos(Elemento* elemento, const CargasElemento& cargas)
{
    std::unique_ptr<Esfuerzo> esf(new (std::nothrow) Esfuerzo(elemento, 0.0));
    if (!esf)
        MuestraErrorMemoria("almacenar esfuerzos");
    // The order is the end forces from Desp first, then each load, then self weight, all added
    // into the same diagram.
    elemento->CalculaEsfuerzosExtremos(Desp, esf.get());
    for (const Carga* carga : CargasDe(cargas, elemento))
        elemento->CalculaEsfuerzosCarga(carga, esf.get());
    Carga peso;
    if (CargaPesoPropio(elemento, &peso))
        elemento->CalculaEsfuerzosCarga(&peso, esf.get());
    ListaEsfuerzos.push_back(std::move(esf));
    // Indexing goes on only while every earlier entry was indexed here, in order. Once the list
    // grows any other way, the counts differ and BuscaEsfuerzo falls back to searching. emplace
    // keeps the first entry for an element stored twice.
    if (EsfuerzosIndexados + 1 == ListaEsfuerzos.size()) {
        IndiceEsfuerzos.emplace(elemento, EsfuerzosIndexados);   // keeps the first
        ++EsfuerzosIndexados;
    }
}

void Hipotesis::AlmacenaDeformaciones(Elemento* elemento, const CargasElemento& cargas)
{
    std::unique_ptr<Deformada> def(new (std::nothrow) Deformada(elemento, 0.0));
    if (!def)
        MuestraErrorMemoria("almacenar deformaciones");
    for (const Carga* carga : CargasDe(cargas, elemento))
        elemento->CalculaDeformadaCarga(carga, def.get());
    // The self weight bends the span like any other load.
    Carga peso;
    if (CargaPesoPropio(elemento, &peso))
        elemento->CalculaDeformadaCarga(&peso, def.get());
    // The end-force diagram is the one AlmacenaEsfuerzos stored for this element, or nullptr when
    // none was stored.
    elemento->CalculaDeformadaEsfuerzos(Desp, BuscaEsfuerzo(elemento), def.get());
    ListaDeformadas.push_back(std::move(def));
}

void Hipotesis::AlmacenaEnergia(Elemento* elemento, const CargasElemento& cargas)
{
    std::unique_ptr<EnergiaElem> energia(new (std::nothrow) EnergiaElem(elemento));
    if (!energia)
        MuestraErrorMemoria("almacenar energia");
    // The energy is taken from the diagram stored for the element, found the same way as in
    // AlmacenaDeformaciones.
    const Esfuerzo* esf = BuscaEsfuerzo(elemento);
    for (const Carga* carga : CargasDe(cargas, elemento))
        elemento->CalculaEnergiaCargas(esf, carga, energia.get());
    elemento->CalculaEnergiaDeformacion(esf, energia.get());
    ListaEnergias.push_back(std::move(energia));
}

// Each of the six totals is summed over all stored element energies, so an empty list gives zeros.
void Hipotesis::SumaEnergias()
{
    for (int k = 0; k < 6; ++k) {
        EnergiaTotal[k] = 0.0;
        for (const auto& energia : ListaEnergias)
            EnergiaTotal[k] += energia->Valor[k];
    }
}

// The map is used only while it covers the whole list; in that case, an element missing from it
// has no diagram. If the indexed entry belongs to another element, a linear search decides.
Esfuerzo* Hipotesis::BuscaEsfuerzo(const Elemento* elemento) const
{
    if (EsfuerzosIndexados != ListaEsfuerzos.size())
        return BuscaDe(ListaEsfuerzos, elemento);
    const auto it = IndiceEsfuerzos.find(elemento);
    if (it == IndiceEsfuerzos.end())
        return nullptr;
    Esfuerzo* esf = ListaEsfuerzos[it->second].get();
    return esf->Elemento == elemento ? esf : BuscaDe(ListaEsfuerzos, elemento);
}
Deformada* Hipotesis::BuscaDeformada(const Elemento* elemento) const { return BuscaDe(ListaDeformadas, elemento); }
EnergiaElem* Hipotesis::BuscaEnergia(const Elemento* elemento) const { return BuscaDe(ListaEnergias, elemento); }

// Copies of otra's loads, nodal forces and imposed deformations are appended, scaled by factor.
// Only the leading value parameters of each load are scaled: with factor 1.5, a TRA load has
// Param[0] and Param[1] multiplied and the rest kept. Types not listed are copied unscaled, and
// otra's self weight flag is not carried over.
void Hipotesis::SumaHipotesis(double factor, const Hipotesis& otra)
{
    for (const auto& carga : otra.ListaCargas) {
        auto copia = std::make_unique<Carga>(*carga);
        int escalados = 0;   // how many leading parameters are values
        switch (carga->Tipo) {
        case PUN: case UNI: case MOM: escalados = 1; break;
        case TRA: escalados = 2; break;
        case TER: escalados = 3; break;
        case ERR: case PRET: escalados = 12; break;
        default: break;
        }
        for (int i = 0; i < escalados; ++i)
            copia->Param[i] *= factor;
        ListaCargas.push_back(std::move(copia));
    }
    for (const auto& fuerza : otra.ListaFuerzasNodales) {
        auto copia = std::make_unique<FuerzaNodal>(*fuerza);
        for (double& v : copia->Valor)
            v *= factor;
        ListaFuerzasNodales.push_back(std::move(copia));
    }
    for (const auto& defor : otra.ListaDeforImp) {
        auto copia = std::make_unique<DeforImp>(*defor);
        copia->Valor *= factor;
        ListaDeforImp.push_back(std::move(copia));
    }
}

// The maximum starts at zero, so an empty list or all-zero deformations give 0.0.
double Hipotesis::GetMaxDeformada(int componente) const
{
    double maximo = 0.0;
    for (const auto& def : ListaDeformadas)
        maximo = std::max(maximo, def->GetMaximoAbsoluto(componente));
    return maximo;
}

double Hipotesis::GetMaxDeformadaPandeo(int componente) const
{
    double maximo = 0.0;
    for (const auto& def : ListaDeformadasPandeo)
        maximo = std::max(maximo, def->GetMaximoAbsoluto(componente));
    return maximo;
}

// Only force components DX..DZ of the nodal loads count. A point load counts by its value, a
// uniform load by value times length, and a TRA load by its mean times length; for example, 2 and
// 4 over L = 3 give |6| × 3 / 2 = 9. Self weight counts as length × weight × area.
double Hipotesis::GetMaxCarga(const Estructura* estructura) const
{
    double maximo = 0.0;
    for (const auto& fuerza : ListaFuerzasNodales)
        for (int d = DX; d <= DZ; ++d)
            maximo = std::max(maximo, std::fabs(fuerza->Valor[d]));
    for (const auto& carga : ListaCargas) {
        const double L = carga->Elemento->GetLongitud();
        double valor = 0.0;
        switch (carga->Tipo) {
        case PUN: valor = std::fabs(carga->Param[0]); break;
        case UNI: valor = std::fabs(carga->Param[0]) * L; break;
        case TRA: valor = std::fabs(carga->Param[0] + carga->Param[1]) * L / 2.0; break;
        default: break;
        }
        maximo = std::max(maximo, valor);
    }
    if (AnadirPesoPropio != 0)
        for (const auto& elemento : estructura->ListaElementos)
            if (elemento->N1 && elemento->N2 && elemento->Perfil && elemento->Material)
                maximo = std::max(maximo, elemento->GetLongitud() * elemento->Material->PesoEspecifico *
                                              elemento->Perfil->Area);
    return maximo;
}
