// A group of load cases that never act together, with the partial factors of
// the group: GamaDesfResist where a member's effect is unfavourable,
// GamaFavoResist where it is favourable. A combination takes exactly one case
// from every active group that has members. The members belong to the model's
// ListaHipotesis; the group only points to them.
#pragma once

#include <string>
#include <vector>

class Hipotesis;
class Estructura;
namespace XMLUTIL { class NodeRef; }

class GrupoHipotesis {
public:
    std::string Nombre;
    double GamaDesfResist = 1.0;
    double GamaFavoResist = 1.0;
    int Activo = 1;                        // nonzero: takes part in the combinations
    std::vector<Hipotesis*> ListaHipotesis;   // members in the order added; not owned

    GrupoHipotesis() = default;
    GrupoHipotesis(const GrupoHipotesis&) = delete;
    GrupoHipotesis& operator=(const GrupoHipotesis&) = delete;

    // Name, factors and flag of otro; its members are appended to ours.
    void Copia(const GrupoHipotesis& otro);

    // The model file's "GrupoHipotesis" element with one "HipoComponente"
    // child per member holding the case's ID.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Reads the element; members are looked up in estructura's load cases.
    // Throws ExcepObjetoMalDefinido, also for a factor that is not finite.
    void LeeXML(XMLUTIL::NodeRef nodo, const Estructura* estructura);
};
