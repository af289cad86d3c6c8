// A support: ties one node to the ground direction by direction. Each of the
// six DireccionGDL kinds is free, fixed (a penalty on the diagonal of the
// stiffness matrix) or elastic (a spring K added to it), and acts on the
// degree of freedom of that kind whose order number is Orden.
#pragma once

#include "numerics/MatrizBanda.h"
#include "xml/XmlUtil.h"

#include <string>

class Nudo;
class Estructura;

// Condition of one direction of a support (stored as int).
enum CondicionGDL {
    Libre = 0,
    Fijo = 1,
    Elastico = 2,
};

// Factor of the diagonal of a fixed degree of freedom (the value itself on a
// zero diagonal).
inline constexpr double Penalizacion = 1e10;

// "Libre", "Fijo", "Elastico"; empty for another value.
std::string TextoCondicionGDL(int condicion);

// Attribute names of the file's "Ligadura" element, by DireccionGDL.
extern const char* const AtributosFijo[6];    // "DXFIJO" .. "GZFIJO"
extern const char* const AtributosElas[6];    // "DXELAS" .. "GZELAS"
extern const char* const AtributosOrden[6];   // "DXORDEN" .. "GZORDEN"

class Ligadura {
public:
    int ID = 0;                 // kept only to read the obsolete form of "Deformacion"
    ::Nudo* Nudo = nullptr;     // the supported node, not owned
    int Tipo[6] = {};           // CondicionGDL by DireccionGDL
    double K[6] = {};           // spring constant of an elastic direction (force/length, moment/radian)
    int Orden[6] = {};          // order number, at the node, of the degree of freedom it acts on

    // True when Orden[d] addresses one of the node's degrees of freedom of kind d.
    bool OrdenValido(int d) const;
    // The equation that direction d acts on; -1 when it is not applied (no
    // degree of freedom of kind d at the node, or an order outside them).
    int Ecuacion(int d) const;

    // Into the stiffness matrix, for each direction with an equation: fixed
    // multiplies the diagonal by 1e10 (sets 1e10 when it is exactly 0),
    // elastic adds K, free does nothing.
    void AplicaRigidez(MatrizBanda& rigidez) const;

    // One line: "Nudo: %d  " (corto) or "Ligadura en nudo: %d  ", then the kind
    // of support; plane or space descriptions by the node's degrees of freedom.
    std::string GetTexto(bool corto) const;

    // Fills a "Ligadura" element created by the caller: "Nudo", then per
    // direction the fixed or elastic attribute and the order when not 0.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Fills the support from a "Ligadura" element; throws ExcepObjetoMalDefinido.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* estructura);
};
