// Static analysis of every load case at once: numbering, assembly of the
// stiffness matrix over the envelope of the numbering, supports by penalty,
// Cholesky factorisation, solution, the per-element results and the reactions.
//
// Reac at an equation is the force that the supports (and their springs)
// exert on the structure: K D - F with the unsupported matrix and the loads.
#include "model/Estructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/DeforImp.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Nudo.h"
#include "numerics/Cholesky.h"
#include "platform/core/MemoriaGrande.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

namespace {

// Lines a report lists before it ends with "\n...".
constexpr int MaxLineasInforme = 10;

// A diagonal entry without stiffness; the count and the list of the report
// both use this one test.
bool RigidezNula(double diagonal)
{
    return diagonal <= 0.0;
}

// Appends one line to a report while fewer than the limit were written.
void AnadeLinea(std::string& texto, int& lineas, const std::string& linea)
{
    if (lineas < MaxLineasInforme)
        texto += linea;
    ++lineas;
}

// "\n..." once the limit of lines has been written.
void CierraInforme(std::string& texto, int lineas)
{
    if (lineas >= MaxLineasInforme)
        texto += "\n...";
}

bool Finitos(const double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

bool Finitos(const Vec<double>& v)
{
    return Finitos(v.Datos, v.Terminos);
}

bool Finitos(const DiagramaElemento& d)
{
    for (const Vec<double>& componente : d.Valor)
        if (!Finitos(componente))
            return false;
    return true;
}

// What of a case's static results is not a finite number, in the order the
// run stores them; empty when every value is finite. Results not stored yet
// are empty and pass.
std::string ResultadoNoFinito(const Hipotesis& h)
{
    if (!Finitos(h.Desp))
        return "los desplazamientos no son números finitos";
    for (const auto& e : h.ListaEsfuerzos)
        if (!Finitos(*e))
            return Formatea("los esfuerzos del elemento %d no son números finitos", e->Elemento->ID);
    for (const auto& d : h.ListaDeformadas)
        if (!Finitos(*d))
            return Formatea("la deformada del elemento %d no es un número finito", d->Elemento->ID);
    for (const auto& en : h.ListaEnergias)
        if (!Finitos(en->Valor, 6))
            return Formatea("la energía de deformación del elemento %d no es un número finito",
                            en->Elemento->ID);
    if (!Finitos(h.EnergiaTotal, 6))
        return "la energía de deformación total no es un número finito";
    if (!Finitos(h.Reac))
        return "las reacciones no son números finitos";
    return {};
}

// What of its material and profile leaves a bar or beam without stiffness:
// E, the area, and for a beam the inertia of each plane it bends in (Iz, or
// Iy when the profile is turned; both in space), 0 or less. Empty when it
// has them all, and for any other element (a spring has neither). A
// pin-jointed bar carries no moment.
std::string FaltaRigidez(const Elemento& e)
{
    const std::string tipo = e.GetTipo();
    const bool barra = tipo == TipoBA2 || tipo == TipoBA3;
    const bool viga = tipo == TipoVI2EE || tipo == TipoVI2EA || tipo == TipoVI2ELAS || tipo == TipoVI3EE;
    if (!(barra || viga) || !e.Material || !e.Perfil)
        return {};
    if (!(e.Material->E > 0.0))
        return "material " + TextoCitado(e.Material->Codigo) + " con E nulo o negativo";
    auto perfil = [&](const char* propiedad) {
        return "perfil " + TextoCitado(e.Perfil->Codigo) + " con " + propiedad + " nula o negativa";
    };
    const PerfilEstruc& p = *e.Perfil;
    if (!(p.Area > 0.0))
        return perfil("Area");
    if (barra)
        return {};
    const bool enZ = tipo == TipoVI3EE || e.OrientacionPerfil == 0;
    const bool enY = tipo == TipoVI3EE || e.OrientacionPerfil != 0;
    if (enZ && !(p.Iz > 0.0))
        return perfil("Iz");
    if (enY && !(p.Iy > 0.0))
        return perfil("Iy");
    return {};
}

// Every static result of the case goes; the loads stay.
void DescartaResultados(Hipotesis& h)
{
    Vec<double> cargas = std::move(h.VectorCargas);
    h.BorraResultados();
    h.VectorCargas = std::move(cargas);
    std::fill(std::begin(h.EnergiaTotal), std::end(h.EnergiaTotal), 0.0);
}

}   // namespace

bool Estructura::CalculaEstatico()
{
    BorraResultados();
    if (CompruebaPropiedadesElementos() > 0 || !CompruebaTamanoResultados())
        return false;
    if (CompruebaOrdenesElementos() > 0)
        return false;
    DefineGDL();
    NumeraGDL();
    if (CompruebaOrdenesGDL() > 0)
        return false;
    EnsamblaRigidez();
    for (const auto& h : ListaHipotesis)
        h->EnsamblaCargas(NumEcuaciones, this);
    AplicaLigaduras();
    if (CompruebaRigidezNula() > 0)
        return false;
    if (!FactorizaRigidez()) {
        AfxMessageBox("Estructura inestable: la matriz de rigidez no es definida positiva\n"
                      "Revisar las condiciones de ligadura o la conexión entre las barras",
                      MB_OK | MB_ICONERROR);
        return false;
    }
    for (const auto& h : ListaHipotesis) {
        h->Desp = h->VectorCargas;
        ResuelveCholesky(FactorRigidez, h->Desp);
    }
    if (!CompruebaResultadosFinitos())
        return false;
    std::vector<Hipotesis::CargasElemento> cargas;
    for (const auto& h : ListaHipotesis)
        cargas.push_back(h->CargasPorElemento());
    for (std::size_t c = 0; c < ListaHipotesis.size(); ++c)
        for (const auto& e : ListaElementos)
            ListaHipotesis[c]->AlmacenaEsfuerzos(e.get(), cargas[c]);
    for (std::size_t c = 0; c < ListaHipotesis.size(); ++c)
        for (const auto& e : ListaElementos)
            ListaHipotesis[c]->AlmacenaDeformaciones(e.get(), cargas[c]);
    for (std::size_t c = 0; c < ListaHipotesis.size(); ++c) {
        for (const auto& e : ListaElementos)
            ListaHipotesis[c]->AlmacenaEnergia(e.get(), cargas[c]);
        ListaHipotesis[c]->SumaEnergias();
    }
    CalculaReacciones();
    return CompruebaResultadosFinitos();
}

std::vector<int> Estructura::EnvolventeRigidez() const
{
    std::vector<int> ultima(NumEcuaciones);
    for (int i = 0; i < NumEcuaciones; ++i)
        ultima[i] = i;
    for (const auto& e : ListaElementos) {
        const Vec<int> ec = e->GetEcuaciones();
        int mayor = -1;
        for (int j = 0; j < ec.Terminos; ++j)
            mayor = std::max(mayor, ec[j]);
        for (int j = 0; j < ec.Terminos; ++j)
            if (ec[j] >= 0 && ec[j] < NumEcuaciones)
                ultima[ec[j]] = std::max(ultima[ec[j]], std::min(mayor, NumEcuaciones - 1));
    }
    return ultima;
}

void Estructura::EnsamblaRigidez()
{
    FactorRigidez = MatrizBanda();
    RigidezFactorizada = false;
    DiagonalSinLigaduras = Vec<double>();
    // Only the upper part while every element matrix is symmetric.
    Rigidez = MatrizBanda(EnvolventeRigidez(), false);
    for (const auto& e : ListaElementos) {
        const Mat<double> Ke = e->CalculaRigidez(1);
        const Vec<int> ec = e->GetEcuaciones();
        if (!Rigidez.Completa() && !AportaSimetrica(Ke, ec))
            Rigidez.HazCompleta();
        const bool completa = Rigidez.Completa();
        for (int j = 0; j < ec.Terminos; ++j) {
            const int i = ec[j];
            double* derecha = Rigidez.FilaSuperior(i);
            const double* kj = Ke[j];
            for (int k = 0; k < ec.Terminos; ++k) {
                const int c = ec[k];
                if (c >= i)
                    derecha[c - i] += kj[k];
                else if (completa)
                    Rigidez.FilaInferior(i)[c - Rigidez.Primera(i)] += kj[k];
            }
        }
    }
}

void Estructura::AplicaLigaduras()
{
    DiagonalSinLigaduras.Dimensiona(Rigidez.Filas, 0.0);
    for (int i = 0; i < Rigidez.Filas; ++i)
        DiagonalSinLigaduras[i] = Rigidez.FilaSuperior(i)[0];
    for (const auto& l : ListaLigaduras)
        l->AplicaRigidez(Rigidez);
    for (const auto& h : ListaHipotesis)
        for (const auto& d : h->ListaDeforImp) {
            const Ligadura* l = d->Ligadura;
            if (d->GDL < 0 || d->GDL > 5 || l->Tipo[d->GDL] != Fijo)
                continue;   // only a fixed direction takes an imposed value
            const int i = l->Ecuacion(d->GDL);
            if (i >= 0)
                h->VectorCargas[i] = Rigidez(i, i) * d->Valor;
        }
}

int Estructura::CompruebaOrdenesGDL() const
{
    std::string lineas;
    int c = 0;
    for (const auto& l : ListaLigaduras)
        for (int d = 0; d < 6; ++d) {
            const int num = l->Nudo->NumGDL[d];
            if (l->Tipo[d] == Libre || num < 1 || l->OrdenValido(d))
                continue;
            AnadeLinea(lineas, c,
                       Formatea("\nLigadura en nudo %d - Dirección %s (%d): el nudo tiene %d", l->Nudo->ID,
                                TextoGDL(d, 0).c_str(), l->Orden[d], num));
        }
    for (const auto& h : ListaHipotesis)
        for (const auto& f : h->ListaFuerzasNodales)
            for (int d = 0; d < 6; ++d) {
                const int num = f->Nudo->NumGDL[d];
                if (f->Valor[d] == 0.0 || num < 1 || (f->Orden[d] >= 0 && f->Orden[d] < num))
                    continue;
                AnadeLinea(lineas, c,
                           Formatea("\nFuerza en nudo %d (hipótesis %d) - Dirección %s (%d): el nudo tiene %d",
                                    f->Nudo->ID, h->ID, TextoGDL(d, 1).c_str(), f->Orden[d], num));
            }
    CierraInforme(lineas, c);
    if (c > 0)
        AfxMessageBox(Formatea("Hay %d grado(s) de libertad inexistentes en ligaduras o fuerzas nodales", c) +
                          lineas + "\nRevisar los números de giro",
                      MB_OK | MB_ICONERROR);
    return c;
}

int Estructura::CompruebaOrdenesElementos() const
{
    // Each degree of freedom at a node gets its stiffness from an entry of an
    // element or from a support there; an order at or beyond their count
    // leaves one without stiffness, and a large one would size the matrix
    // beyond memory (or overflow the numbering).
    std::unordered_map<const Nudo*, long long> aportes;
    for (const auto& e : ListaElementos)
        for (const Nudo* nudo : {e->N1, e->N2})
            if (nudo)
                aportes[nudo] += e->GetGDLNudo(nudo).Terminos;
    for (const auto& l : ListaLigaduras)
        ++aportes[l->Nudo];
    std::string lineas;
    int c = 0;
    for (const auto& e : ListaElementos)
        for (const Nudo* nudo : {e->N1, e->N2}) {
            if (!nudo)
                continue;
            const int entradas = e->GetGDLNudo(nudo).Terminos;
            for (int i = 0; i < entradas; ++i) {
                const int orden = e->GetOrdenGDL(nudo, i);
                if (orden >= 0 && orden < aportes[nudo])
                    continue;
                AnadeLinea(lineas, c,
                           Formatea("\nElemento %d - Nudo %d: número de giro %d", e->ID, nudo->ID, orden));
            }
        }
    CierraInforme(lineas, c);
    if (c > 0)
        AfxMessageBox(Formatea("Hay %d grado(s) de libertad de elementos con número de orden incorrecto", c) +
                          lineas + "\nRevisar los números de giro",
                      MB_OK | MB_ICONERROR);
    return c;
}

int Estructura::CompruebaPropiedadesElementos() const
{
    std::string lineas;
    int c = 0;
    for (const auto& e : ListaElementos) {
        const std::string falta = FaltaRigidez(*e);
        if (!falta.empty())
            AnadeLinea(lineas, c, Formatea("\nElemento %d: ", e->ID) + falta);
    }
    CierraInforme(lineas, c);
    if (c > 0)
        AfxMessageBox(Formatea("Hay %d elemento(s) sin rigidez: no se puede calcular la estructura", c) + lineas +
                          "\nRevisar los materiales y perfiles de esos elementos",
                      MB_OK | MB_ICONERROR);
    return c;
}

bool Estructura::CompruebaTamanoResultados() const
{
    // Internal forces, deflections and buckling-mode shapes, per element and case.
    double valores = 0.0;
    for (const auto& e : ListaElementos)
        valores += static_cast<double>(e->GetComponentes().Terminos) *
                   (std::max(e->GetNumPuntosEsfu(), 0) + 2.0 * std::max(e->GetNumPuntosDefor(), 0));
    const double bytes = valores * static_cast<double>(ListaHipotesis.size()) * sizeof(double);
    const double memoria = static_cast<double>(MemoriaFisica());
    if (memoria <= 0.0 || bytes <= memoria / 2.0)
        return true;
    AfxMessageBox(Formatea("Los resultados no caben en la memoria: %d puntos de cálculo de esfuerzos y %d de "
                           "deformadas en cada uno de los %d elementos y %d hipótesis\n"
                           "Reducir el número de puntos en las opciones de cálculo",
                           NumPuntosCalcuEsfu, NumPuntosCalcuDefor, static_cast<int>(ListaElementos.size()),
                           static_cast<int>(ListaHipotesis.size())),
                  MB_OK | MB_ICONERROR);
    return false;
}

int Estructura::CompruebaRigidezNula() const
{
    int c = 0;
    for (int i = 0; i < Rigidez.Filas; ++i)
        if (RigidezNula(Rigidez(i, i)))
            ++c;
    if (c == 0)
        return 0;
    std::string texto = c == 1 ? std::string("La estructura tiene 1 grado de libertad con rigidez nula")
                               : Formatea("La estructura tiene %d grados de libertad con rigidez nula", c);
    int lineas = 0;
    for (const auto& nudo : ListaNudos)
        for (int d = 0; d < 6; ++d)
            for (int k = 0; k < nudo->NumGDL[d]; ++k) {
                const int i = nudo->Indice[d] + k;
                if (!RigidezNula(Rigidez(i, i)))
                    continue;
                const std::string dir = TextoGDL(d, 0);
                AnadeLinea(texto, lineas,
                           nudo->NumGDL[d] == 1 ? Formatea("\nNudo %d - Dirección %s", nudo->ID, dir.c_str())
                                                : Formatea("\nNudo %d - Dirección %s (%d)", nudo->ID,
                                                           dir.c_str(), k));
            }
    CierraInforme(texto, lineas);
    AfxMessageBox(texto, MB_OK | MB_ICONERROR);
    return c;
}

void Estructura::MensajeResultadosNoFinitos(const Hipotesis& h, const std::string& que)
{
    AfxMessageBox("Resultados no válidos: " + que + "\n" +
                      Formatea("Hipótesis de cargas: %s\n", TextoCitado(h.Nombre).c_str()) +
                      "Revisar los valores de las cargas y las propiedades de materiales y perfiles",
                  MB_OK | MB_ICONERROR);
}

bool Estructura::CompruebaResultadosFinitos()
{
    for (const auto& h : ListaHipotesis) {
        const std::string que = ResultadoNoFinito(*h);
        if (que.empty())
            continue;
        MensajeResultadosNoFinitos(*h, que);
        for (const auto& otra : ListaHipotesis)
            DescartaResultados(*otra);
        return false;
    }
    return true;
}

bool Estructura::FactorizaRigidez()
{
    FactorRigidez = Rigidez.Superior();
    RigidezFactorizada = FactorizaCholesky(FactorRigidez, TolerPivot);
    return RigidezFactorizada;
}

void Estructura::CalculaReacciones()
{
    if (DiagonalSinLigaduras.Terminos == Rigidez.Filas)
        for (int i = 0; i < Rigidez.Filas; ++i)
            Rigidez.FilaSuperior(i)[0] = DiagonalSinLigaduras[i];
    DiagonalSinLigaduras = Vec<double>();
    for (const auto& h : ListaHipotesis)
        h->EnsamblaCargas(NumEcuaciones, this);
    for (const auto& h : ListaHipotesis)
        h->Reac = Rigidez * h->Desp - h->VectorCargas;
}
