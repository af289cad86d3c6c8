// Results of the static analysis along one element for one load case: the
// internal forces (Esfuerzo) and the deflected shape (Deformada) at equally
// spaced points, and the strain energy by component (EnergiaElem).
//
// Point rule: n points at x = i Dx from end 1, Dx = L/(n - 1) (0 when n is 1).
// Each diagram keeps the number of points it was built with: reads never go
// past what it stored, whatever the global settings say later.
// Values are in the element's local axes and the model's units.
#pragma once

#include "numerics/Vec.h"

#include <iosfwd>
#include <string>

class Elemento;

// Result component, an int 1..6; it indexes internal forces and deflections.
enum ComponenteEsfuerzo : int {
    CompAxil = 1,       // N, or displacement Dx
    CompCortanteY = 2,  // Qy, or Dy
    CompCortanteZ = 3,  // Qz, or Dz
    CompTorsor = 4,     // Mx, or rotation Gx
    CompFlectorY = 5,   // My, or Gy
    CompFlectorZ = 6,   // Mz, or Gz
};

// Name of a component in the program in use (model/FormasPrograma.h): plane
// "Axial", ..., "M. flector", space "Axial", ..., "Flector Z"; "?" outside 1..6.
std::string GetNombreEsfuerzo(int componente);

// What internal-force and deflection diagrams share: their points and reads.
class DiagramaElemento {
public:
    ::Elemento* Elemento;   // not owned
    Vec<double> Valor[6];   // entry c - 1: component c at the points; empty when not carried
    double Dx;              // spacing of the points
    int NumPuntos;          // points the diagram was built with

    // Component c at point i; 0 outside the stored points or components, and
    // for a value below 1e-10 in magnitude.
    double GetValor(int c, int i) const;
    // Component c at abscissa x from end 1: linear between points, straight
    // extrapolation of the first or last segment outside the element.
    double GetValorEnX(int c, double x) const;
    // Largest magnitude of the stored values of c (never negative).
    double GetMaximoAbsoluto(int c) const;

protected:
    DiagramaElemento(::Elemento* elemento, int puntos, double inicial);
    // One line a point: "X=", the abscissa, then label and value of every
    // component of the element, "\r\n".
    void EscribePuntos(std::ostream& os, const char* const etiquetas[6]) const;
};

class Esfuerzo : public DiagramaElemento {
public:
    // GetNumPuntosEsfu points of every component the element carries, set to inicial.
    Esfuerzo(::Elemento* elemento, double inicial);

    double GetMaximo(int c) const;   // -1e60 for a component without entries
    double GetMinimo(int c) const;   // 1e60 for a component without entries
    void Escribe(std::ostream& os) const;
};

class Deformada : public DiagramaElemento {
public:
    // GetNumPuntosDefor points of every component the element carries, set to inicial.
    Deformada(::Elemento* elemento, double inicial);

    void Escribe(std::ostream& os) const;
};

class EnergiaElem {
public:
    ::Elemento* Elemento;   // not owned
    double Valor[6];        // strain energy by component (entry c - 1), force x length

    explicit EnergiaElem(::Elemento* elemento);
};
