// An imposed displacement: the value of one fixed degree of freedom of a
// support in one load case. It acts on (GDL, Ligadura->Orden[GDL]) at the
// support's node, and only while the support fixes GDL.
#pragma once

#include "xml/XmlUtil.h"

#include <string>

class Ligadura;
class Estructura;

class DeforImp {
public:
    ::Ligadura* Ligadura = nullptr;   // not owned; a support of the same model
    double Valor = 0.0;               // length unit for DX, DY, DZ; radians for GX, GY, GZ
    int GDL = 0;                      // DireccionGDL prescribed

    // "Deformación en nudo: %d - Direccion: %s - Valor: %.4f", with "(#%d)"
    // after the direction when the support's order in it is not 0.
    std::string GetTexto() const;

    // Fills a "Deformacion" element: "Nudo", "GDL", "Valor".
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Reads either form of "Deformacion"; throws ExcepObjetoMalDefinido.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* estructura);

private:
    // The old form that names the support by its ID; shows a notice each time.
    void LeeXMLObsoleto(XMLUTIL::NodeRef nodo, Estructura* estructura);
};
