// A material of the model or of the library: elastic constants, specific
// weight, yield stress and the class that selects the buckling curves. Values
// are in the model's units of length and force (Alfa per degree, unconverted).
#pragma once

#include <string>

namespace XMLUTIL { class NodeRef; }

class Material {
public:
    Material() = default;
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // Adds the attributes of the model file's "Material" element to nodo.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Fills the material from a "Material" element; all nine attributes are
    // required. Throws ExcepObjetoMalDefinido.
    void LeeXML(XMLUTIL::NodeRef nodo);
    // The design strength LimiteElastico / GammaM0. A factor that is not
    // positive counts as 1: 0 would let any stress pass.
    double ResistenciaCalculo() const;

    std::string Nombre;          // shown to the user; key of the library lookup
    std::string Codigo;          // elements and options refer to it
    double E = 0.0;              // modulus of elasticity, force/length²
    double G = 0.0;              // shear modulus, force/length²
    double Alfa = 0.0;           // thermal expansion, 1/degree
    double PesoEspecifico = 0.0; // specific weight, force/length³
    double LimiteElastico = 0.0; // yield stress, force/length²
    int TipoMaterialCT = -1;     // class for the buckling curves (235, 16, 24, -1...)
    double GammaM0 = 1.0;        // partial safety factor of the resistance
};
