// Loads of a load case: Carga, a load on one element, and FuerzaNodal, a force
// and moment at one node. Values are in the model's units.
//
// Param of a Carga by TipoCarga: 1 Puntual [0] F, [1] D (distance from N1);
// 2 Uniforme [0] q; 3 Trapecial [0] q1 (at N1), [1] q2 (at N2); 4 Termica
// [0] Tm, [1] Tgy, [2] Tgz; 5 Error and 6 Precarga [0..11] the end-1 values,
// then the end-2 values, in the element's degree-of-freedom order;
// 7 Momento [0] M, [1] D.
#pragma once

#include "xml/XmlUtil.h"

#include <string>

class Elemento;
class Nudo;
class Estructura;

// Attribute names of the file's load elements.
extern const char* const AtributosFuerza[6];        // "FX" .. "MZ"
extern const char* const AtributosOrdenFuerza[6];   // "OrdenFX" .. "OrdenMZ"
extern const char* const AtributosParam[12];        // "P01" .. "P12"

class Carga {
public:
    ::Elemento* Elemento = nullptr;   // not owned
    int Tipo = 1;                     // TipoCarga 1..7
    int Dir = 0;                      // DireccionCarga 0..6 (kinds 1 to 3)
    double Param[12] = {};

    // Param[i]; an index outside 0..11 is an internal error that ends the program.
    double GetParam(int i) const;
    // One line: kind, element, direction and values.
    std::string GetDescripcion() const;
    // Adds the load's attributes to a "CargaBarra" node.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Fills the load from a "CargaBarra" node; the element is looked up in
    // the model. Throws ExcepObjetoMalDefinido at the first defect.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo);
    // The real value of a required attribute; throws "no definido" when absent.
    double LeeValor(XMLUTIL::NodeRef nodo, const char* nombre) const;
};

class FuerzaNodal {
public:
    double Valor[6] = {};      // FX, FY, FZ, MX, MY, MZ by DireccionGDL
    int Orden[6] = {};         // order of the node's degree of freedom that takes each
    ::Nudo* Nudo = nullptr;    // not owned

    // One line: "Fuerza Nudo: n" and the nonzero components; espacial 0 looks
    // only at FX, FY and MZ.
    std::string GetDescripcion(int espacial) const;
    // Adds the force's attributes to a "FuerzaNudo" node: the node number, then
    // each nonzero component followed by its order when that is not 0.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Fills the force from a "FuerzaNudo" node; throws ExcepObjetoMalDefinido.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo);
};
