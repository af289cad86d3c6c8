// A load case: its nodal forces, element loads, imposed displacements and
// self-weight switch, and every result the analyses store for it (load vector,
// displacements and reactions by equation index, per element the internal
// forces, deflected shape and strain energy, the buckling results).
#pragma once

#include "numerics/Vec.h"

#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Carga;
class FuerzaNodal;
class DeforImp;
class Esfuerzo;
class Deformada;
class EnergiaElem;
class Elemento;
class Estructura;
namespace XMLUTIL { class NodeRef; }

// Fatal report of exhausted memory: "Error fatal: memoria agotada para %s\n
// Se terminará la aplicación" in an OK box, then the program ends (code 1).
[[noreturn]] void MuestraErrorMemoria(const std::string& texto);

// CargaCritica of a case whose axial forces are all zero: the structure does
// not buckle under its loads, however large. Shown as "inf" by the report;
// TieneCargaCritica tells it from a computed factor.
inline constexpr double SinCargaCritica = std::numeric_limits<double>::infinity();
inline bool TieneCargaCritica(double carga) { return carga != SinCargaCritica; }

class Hipotesis {
public:
    int ID = 0;
    std::vector<std::unique_ptr<Carga>> ListaCargas;
    std::vector<std::unique_ptr<DeforImp>> ListaDeforImp;
    std::vector<std::unique_ptr<FuerzaNodal>> ListaFuerzasNodales;
    // Static results, one per element in ListaElementos order.
    std::vector<std::unique_ptr<Esfuerzo>> ListaEsfuerzos;
    std::vector<std::unique_ptr<Deformada>> ListaDeformadas;
    // Buckling mode along each element (stability analysis).
    std::vector<std::unique_ptr<Deformada>> ListaDeformadasPandeo;
    std::vector<std::unique_ptr<EnergiaElem>> ListaEnergias;
    Vec<double> Desp;            // displacements by equation index
    Vec<double> Reac;            // reactions by equation index: what the supports exert
    Vec<double> ModoPandeo;      // buckling mode by equation index
    Vec<double> VectorCargas;    // load vector by equation index
    double CargaCritica = 0.0;   // critical load factor
    std::string Nombre = " ";
    int EnEvolvente = 1;         // takes part in envelopes
    double EnergiaTotal[6] = {}; // strain energy of all elements by component 1..6
    int AnadirPesoPropio = 0;    // self weight: 0 none; 1, 2, 3 along +X, +Y, +Z; -1, -2, -3 along -X, -Y, -Z

    Hipotesis();
    Hipotesis(int id, const std::string& nombre);
    ~Hipotesis();
    Hipotesis(const Hipotesis&) = delete;
    Hipotesis& operator=(const Hipotesis&) = delete;

    // Deletes every element load, imposed displacement and nodal force.
    void BorraCargas();
    // Deletes the static results; the buckling results stay.
    void BorraResultados();
    void BorraResultadosPandeo();
    // Remove and delete one load; nothing when it is not in its list.
    void BorraFuerzaNodal(FuerzaNodal* fuerza);
    void BorraCarga(Carga* carga);
    void BorraDeforImp(DeforImp* defor);

    // Desp or Reac at an equation; a bad index shows its message and gives 0.0.
    double GetDesp(int i) const;
    double GetReac(int i) const;

    // VectorCargas of n entries: nodal forces, minus the fixed-end forces of the
    // element loads and of the self weight.
    void EnsamblaCargas(int n, const Estructura* estructura);
    // Per-element results from Desp, appended to their lists; the deflected
    // shape reads the element's stored Esfuerzo, the energy too.
    void AlmacenaEsfuerzos(Elemento* elemento);
    void AlmacenaDeformaciones(Elemento* elemento);
    void AlmacenaEnergia(Elemento* elemento);
    // The case's element loads on each element, in list order; the same
    // three routines given the element's loads from it.
    using CargasElemento = std::unordered_map<const Elemento*, std::vector<const Carga*>>;
    CargasElemento CargasPorElemento() const;
    void AlmacenaEsfuerzos(Elemento* elemento, const CargasElemento& cargas);
    void AlmacenaDeformaciones(Elemento* elemento, const CargasElemento& cargas);
    void AlmacenaEnergia(Elemento* elemento, const CargasElemento& cargas);
    // EnergiaTotal from ListaEnergias.
    void SumaEnergias();

    // Appends copies of the other case's loads scaled by factor.
    void SumaHipotesis(double factor, const Hipotesis& otra);

    // Largest |value| of a component over the deflected shapes (buckling modes).
    double GetMaxDeformada(int componente) const;
    double GetMaxDeformadaPandeo(int componente) const;
    // Largest load magnitude of the case, for the view's load scale.
    double GetMaxCarga(const Estructura* estructura) const;

    // The stored diagram of an element; null when there is none.
    Esfuerzo* BuscaEsfuerzo(const Elemento* elemento) const;
    Deformada* BuscaDeformada(const Elemento* elemento) const;
    EnergiaElem* BuscaEnergia(const Elemento* elemento) const;

    // The self-weight load on an element (uniform, global axis of
    // AnadirPesoPropio, intensity Area x PesoEspecifico); false when the case
    // has none or the element takes none (one node, no profile or material).
    bool CargaPesoPropio(Elemento* elemento, Carga* carga) const;

    // Fills a "Hipotesis" element: its attributes, then a "FuerzaNudo",
    // "CargaBarra" and "Deformacion" child per load.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Fills the case and its loads; a bad load is reported and left out, an
    // unknown child throws ExcepObjetoMalDefinido for the whole case.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo, const std::string& archivo);

    // The report's loads of the case, and its static results.
    void EscribeDatos(std::ostream& os) const;
    void EscribeResultados(std::ostream& os, const Estructura* modelo) const;

private:
    // Position in ListaEsfuerzos of each element's first diagram, for the
    // diagrams AlmacenaEsfuerzos appended (BuscaEsfuerzo scans the list when
    // it holds others).
    std::unordered_map<const Elemento*, std::size_t> IndiceEsfuerzos;
    std::size_t EsfuerzosIndexados = 0;
};
