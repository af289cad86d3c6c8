/*
 * Copies a group of load cases, writes it to the model file and reads it back. EscribeXML stores
 * the name, both factors, the flag and one child per member holding that case's ID. LeeXML reads
 * the same attributes and turns each ID back into a pointer by searching estructura's
 * ListaHipotesis, so the load cases must already be in that list when the groups are read.
 */
#include "model/GrupoHipotesis.h"

#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <cmath>

void GrupoHipotesis::Copia(const GrupoHipotesis& otro)
{
    Nombre = otro.Nombre;
    GamaDesfResist = otro.GamaDesfResist;
    GamaFavoResist = otro.GamaFavoResist;
    Activo = otro.Activo;
    // Members are appended rather than replaced, so a group that already has members keeps them,
    // and a case found in both groups appears twice; the pointers refer to the same cases as
    // otro's.
    ListaHipotesis.insert(ListaHipotesis.end(), otro.ListaHipotesis.begin(), otro.ListaHipotesis.end());
}

void GrupoHipotesis::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("Nombre", Nombre);
    nodo->AddAttribute("GamaDesfResist", GamaDesfResist);
    nodo->AddAttribute("GamaFavoResist", GamaFavoResist);
    nodo->AddAttribute("Activo", Activo);
    // IDs are written in member order, and LeeXML pushes them back in the same order.
    for (const Hipotesis* h : ListaHipotesis)
        nodo->AddChild(XMLUTIL::Node::Create("HipoComponente", Formatea("%d", h->ID)));
}

void GrupoHipotesis::LeeXML(XMLUTIL::NodeRef nodo, const Estructura* estructura)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute("Nombre");
    // Nombre is required; the exception carries an empty name because no name is known yet.
    if (!a)
        throw ExcepObjetoMalDefinido("GrupoHipotesis", "", "Atributo", "Nombre", "no definido");
    Nombre = a->GetValue();
    // Any finite factor combines: 0 leaves the case out of its side, a
    // negative one turns it.
    auto factor = [&](const char* nombre) {
        XMLUTIL::AttributeRef f = nodo->GetAttribute(nombre);
        if (!f)
            throw ExcepObjetoMalDefinido("GrupoHipotesis", Nombre, "Atributo", nombre, "no definido");
        // NaN and both infinities are refused here, while zero and negative values pass.
        const double valor = LeeReal(f->GetValue());
        if (!std::isfinite(valor))
            throw ExcepObjetoMalDefinido("GrupoHipotesis", Nombre, "Atributo", nombre, "incorrecto");
        return valor;
    };
    GamaDesfResist = factor("GamaDesfResist");
    GamaFavoResist = factor("GamaFavoResist");
    // Activo is optional; when it is missing the field keeps its current value, which is 1 for a
    // new group.
    a = nodo->GetAttribute("Activo");
    if (a)
        Activo = LeeEntero(a->GetValue());

    // Every child must be a HipoComponente; any other child name throws.
    for (const XMLUTIL::NodeRef& hijo : nodo->GetChildren()) {
        if (hijo->GetName() != "HipoComponente")
            throw ExcepObjetoMalDefinido("GrupoHipotesis", Nombre, "Nodo hijo", hijo->GetName(), "no reconocido");
        const int id = LeeEntero(hijo->GetText());
        // The last case with that ID, as the other readers resolve references.
        Hipotesis* miembro = nullptr;
        // The loop runs through the whole list without breaking. estructura is dereferenced here,
        // so it must not be null.
        for (const auto& h : estructura->ListaHipotesis)
            if (h->ID == id)
                miembro = h.get();
        // An unknown ID throws, and the members read before it stay in ListaHipotesis.
        if (!miembro)
            throw ExcepObjetoMalDefinido("GrupoHipotesis", Nombre, "Hipotesis componente", id, "no existe");
        ListaHipotesis.push_back(miembro);
    }
}
