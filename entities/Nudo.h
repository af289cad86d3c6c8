// A node of the model: its number, coordinates, and its side of the
// registration and numbering of the degrees of freedom. A node has the six
// kinds of DireccionGDL (DX, DY, DZ, GX, GY, GZ); each kind may carry several
// degrees of freedom (rotations where hinged ends or springs meet), addressed
// by an order number 0, 1, ... Its equations are consecutive: kinds in order,
// and within a kind by order number.
#pragma once

#include "entities/ViewGiro.h"
#include "numerics/Vec.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Estructura;
namespace XMLUTIL { class NodeRef; }

class Nudo {
public:
    int NumGDL[6];      // degrees of freedom of each kind; 0 none
    int Indice[6];      // equation of order 0 of each kind; -1 when none
    int ID;             // node number, unique within a model
    double X, Y, Z;     // coordinates in the model's length unit; Z 0 in plane models
    double TamanoSimbolo = 0.0;   // symbol size, written by the view before drawing
    std::vector<std::unique_ptr<ViewGiro>> ListaGiros;   // the view's hinge groups, owned

    Nudo(int id, double x, double y, double z = 0.0);
    Nudo(const Nudo&) = delete;
    Nudo& operator=(const Nudo&) = delete;

    // Numbering cleared: no degree of freedom, no equation, no hinge group.
    void BorraNumeracion();

    // Equation of the degree of freedom (direccion, orden); -1 when the
    // direction is outside 0 to 5. The order is not checked against NumGDL.
    int GetIndice(int direccion, int orden) const;
    // NumGDL of a direction; -1 when it is outside 0 to 5.
    int GetNumGDL(int direccion) const;

    // The space-frame lists' line: "%d - X=%5.2f Y=%5.2f Z=%5.2f", whatever
    // the length unit.
    std::string GetTexto() const;

    // The node's values of v (by equation) for the results report: forma 0
    // names displacements (DX..GZ), 1 forces (FX..MZ); at most three items a
    // line, then "\r\n".
    void EscribeResultados(std::ostream& os, const Vec<double>& v, int forma) const;

    // Fills the node from a "Nudo" element; a missing "ID", "X" or "Y" or a
    // number already in the model throws ExcepObjetoMalDefinido.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo);
};
