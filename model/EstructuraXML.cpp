// The model file's body: the writer and the reader of every section below
// the root, the "Nudo" and "Hipotesis" elements. A bad entity is reported
// with the file's name and left out; the rest of the file is read.
#include "model/Estructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "model/DeforImp.h"
#include "model/FabricaElementos.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <cmath>

namespace {

// Creates the child with that tag, appends it to padre and returns it.
XMLUTIL::NodeRef NuevoHijo(const XMLUTIL::NodeRef& padre, const char* tag)
{
    XMLUTIL::NodeRef hijo = XMLUTIL::Node::Create(tag);
    padre->AddChild(hijo);
    return hijo;
}

// Reads one object of a list under the entity handler: appended only when
// its reader returns normally, otherwise reported and dropped.
template <class T, class Lector>
void LeeEntidad(std::vector<std::unique_ptr<T>>& lista, std::unique_ptr<T> objeto, Lector lee,
                const std::string& archivo)
{
    // Only ExcepObjetoMalDefinido is caught here. Any other exception from the reader leaves this
    // function, and the object is freed with its unique_ptr.
    try {
        lee(*objeto);
    } catch (const ExcepObjetoMalDefinido& e) {
        // The partly read object is freed when objeto goes out of scope, so the list holds only
        // objects whose reader finished.
        e.MuestraMensajeArchivo(archivo);
        return;
    }
    // The object is appended only after its reader returns. A lookup made while reading, such as
    // BuscaNudo for a duplicate ID, therefore never finds the object itself.
    lista.push_back(std::move(objeto));
}

// The element types in the order they are tried.
const char* const TiposElemento[9] = {TipoBA2, TipoBA3, TipoREGX, TipoREGY, TipoREGZ,
                                      TipoVI2EE, TipoVI2EA, TipoVI3EE, TipoVI2ELAS};

}  // namespace

// ID, X and Y are required and Z defaults to 0.0. A missing attribute, an ID already in the model,
// or a coordinate that is not finite throws ExcepObjetoMalDefinido.
void Nudo::LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute("ID");
    if (!a)
        throw ExcepObjetoMalDefinido(TagNudo, "", "Atributo", "ID", "no existe");
    ID = LeeEntero(a->GetValue());
    // The node is not in the model yet, so this compares only against nodes read earlier. The
    // first node with a given ID is kept and later ones are reported and dropped.
    if (modelo->BuscaNudo(ID))
        throw ExcepObjetoMalDefinido(TagNudo, ID, "Nudo", "repetido", "");
    if (!(a = nodo->GetAttribute("X")))
        throw ExcepObjetoMalDefinido(TagNudo, ID, "Coordenada", "X", "no definida");
    X = LeeReal(a->GetValue());
    if (!(a = nodo->GetAttribute("Y")))
        throw ExcepObjetoMalDefinido(TagNudo, ID, "Coordenada", "Y", "no definida");
    Y = LeeReal(a->GetValue());
    a = nodo->GetAttribute("Z");
    Z = a ? LeeReal(a->GetValue()) : 0.0;
    // The coordinates are checked after all three are read, so a NaN or infinity from LeeReal is
    // rejected. 'X' + i names the failing axis; for example, i = 2 gives "Z".
    const double coordenadas[3] = {X, Y, Z};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(coordenadas[i]))
            throw ExcepObjetoMalDefinido(TagNudo, ID, "Coordenada", std::string(1, static_cast<char>('X' + i)),
                                         "incorrecta");
}

// AnadirPesoPropio is written only when it is nonzero, because LeeXML reads a missing attribute as
// 0. EnEvolvente is always written, because its read default is 1 rather than its usual stored
// value.
void Hipotesis::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("ID", ID);
    nodo->AddAttribute("Nombre", Nombre);
    nodo->AddAttribute("EnEvolvente", EnEvolvente);
    if (AnadirPesoPropio != 0)
        nodo->AddAttribute("AnadirPesoPropio", AnadirPesoPropio);
    // Children are written in the order forces, loads, deformations. LeeXML accepts them in any
    // order.
    for (const auto& fuerza : ListaFuerzasNodales)
        fuerza->EscribeXML(NuevoHijo(nodo, TagFuerzaNudo));
    for (const auto& carga : ListaCargas)
        carga->EscribeXML(NuevoHijo(nodo, TagCargaBarra));
    for (const auto& defor : ListaDeforImp)
        defor->EscribeXML(NuevoHijo(nodo, TagDeformacion));
}

// A bad force, load or deformation is reported and dropped. An unknown child tag throws instead,
// so the caller's LeeEntidad drops the whole hypothesis, including the children it has already
// read.
void Hipotesis::LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo, const std::string& archivo)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute("ID");
    if (!a)
        throw ExcepObjetoMalDefinido(TagHipotesis, "", "Atributo", "ID", "no definido");
    ID = LeeEntero(a->GetValue());
    if (!(a = nodo->GetAttribute("Nombre")))
        throw ExcepObjetoMalDefinido(TagHipotesis, ID, "Atributo", "Nombre", "no definido");
    Nombre = a->GetValue();
    a = nodo->GetAttribute("EnEvolvente");
    // A missing EnEvolvente counts as 1 and a missing AnadirPesoPropio as 0, matching what
    // EscribeXML omits.
    EnEvolvente = a ? LeeEntero(a->GetValue()) : 1;
    a = nodo->GetAttribute("AnadirPesoPropio");
    AnadirPesoPropio = a ? LeeEntero(a->GetValue()) : 0;

    const std::vector<XMLUTIL::NodeRef> hijos = nodo->GetChildren();
    for (const XMLUTIL::NodeRef& hijo : hijos) {
        const std::string& nombre = hijo->GetName();
        if (nombre == TagFuerzaNudo) {
            // The lambda captures hijo and modelo by reference. This holds because LeeEntidad
            // calls it at once, before the loop moves to the next child.
            LeeEntidad(ListaFuerzasNodales, std::make_unique<FuerzaNodal>(),
                       [&](FuerzaNodal& f) { f.LeeXML(hijo, modelo); }, archivo);
        } else if (nombre == TagCargaBarra) {
            LeeEntidad(ListaCargas, std::make_unique<Carga>(),
                       [&](Carga& c) { c.LeeXML(hijo, modelo); }, archivo);
        } else if (nombre == TagDeformacion) {
            LeeEntidad(ListaDeforImp, std::make_unique<DeforImp>(),
                       [&](DeforImp& d) { d.LeeXML(hijo, modelo); }, archivo);
        } else {
            throw ExcepObjetoMalDefinido(TagHipotesis, ID, "Nodo", nombre, "desconocido");
        }
    }
}

// The order matters on reading. LeeXML handles children in document order, so an entity that looks
// up another while it is being read finds only entities already read: nodes, materials and
// profiles come before the elements and hypotheses.
void Estructura::EscribeXML(XMLUTIL::NodeRef raiz) const
{
    // Nodes are written inline here. Z is written even when it is 0, although the reader would
    // default it.
    for (const auto& nudo : ListaNudos) {
        XMLUTIL::NodeRef n = NuevoHijo(raiz, TagNudo);
        n->AddAttribute("ID", nudo->ID);
        n->AddAttribute("X", nudo->X);
        n->AddAttribute("Y", nudo->Y);
        n->AddAttribute("Z", nudo->Z);
    }
    for (const auto& material : ListaMateriales)
        material->EscribeXML(NuevoHijo(raiz, TagMaterial));
    // Only the profiles of FamiliaEspecial are saved with the model.
    for (const auto& perfil : FamiliaEspecial->ListaPerfiles)
        perfil->EscribeXML(NuevoHijo(raiz, TagPerfil));
    for (const auto& elemento : ListaElementos)
        elemento->EscribeXML(NuevoHijo(raiz, TagElemento));
    for (const auto& ligadura : ListaLigaduras)
        ligadura->EscribeXML(NuevoHijo(raiz, TagLigadura));
    for (const auto& hipotesis : ListaHipotesis)
        hipotesis->EscribeXML(NuevoHijo(raiz, TagHipotesis));
    for (const auto& grupo : ListaGrupos)
        grupo->EscribeXML(NuevoHijo(raiz, TagGrupoHipotesis));
    EscribeOpciones(raiz);
}

// Entities are appended to the existing lists; nothing is cleared here. A bad entity is skipped by
// LeeEntidad, and the loop continues with the next child.
void Estructura::LeeXML(XMLUTIL::NodeRef raiz, const std::string& archivo)
{
    // Identifiers looked up through an index while the file is read.
    struct Indexado {
        Estructura* Modelo;
        // The destructor turns the reading index off on every way out of this function, including
        // an exception that LeeEntidad does not catch.
        ~Indexado() { Modelo->IndexaLectura(false); }
    } indexado{this};
    IndexaLectura(true);
    const std::vector<XMLUTIL::NodeRef> hijos = raiz->GetChildren();
    for (const XMLUTIL::NodeRef& hijo : hijos) {
        const std::string& nombre = hijo->GetName();
        if (nombre == TagNudo) {
            LeeEntidad(ListaNudos, std::make_unique<Nudo>(0, 0.0, 0.0),
                       [&](Nudo& n) { n.LeeXML(hijo, this); }, archivo);
        } else if (nombre == TagMaterial) {
            LeeEntidad(ListaMateriales, std::make_unique<::Material>(),
                       [&](::Material& m) { m.LeeXML(hijo); }, archivo);
        } else if (nombre == TagPerfil) {
            LeeEntidad(FamiliaEspecial->ListaPerfiles, std::make_unique<PerfilEstruc>(),
                       [&](PerfilEstruc& p) { p.LeeXML(hijo); }, archivo);
        } else if (nombre == TagElemento) {
            // The Tipo attribute must be known before the element object can exist, so a missing
            // one is reported here and that element is skipped.
            XMLUTIL::AttributeRef tipo = hijo->GetAttribute("Tipo");
            if (!tipo) {
                AfxMessageBox(Formatea("Error en archivo %s\nEntidad %s Atributo Tipo no definido",
                                       archivo.c_str(), TagElemento),
                              MB_OK | MB_ICONERROR);
                continue;
            }
            std::unique_ptr<Elemento> elemento;
            // The value must equal one of TiposElemento exactly. The first match decides which
            // class CreaElemento builds.
            for (const char* codigo : TiposElemento)
                if (tipo->GetValue() == codigo) {
                    elemento = CreaElemento(codigo);
                    break;
                }
            if (!elemento) {
                AfxMessageBox(Formatea("Error en archivo %s\nTipo de elemento desconocido: %s", archivo.c_str(),
                                       TextoCitado(tipo->GetValue()).c_str()),
                              MB_OK | MB_ICONERROR);
                continue;
            }
            LeeEntidad(ListaElementos, std::move(elemento), [&](Elemento& e) { e.LeeXML(hijo, this); },
                       archivo);
        } else if (nombre == TagLigadura) {
            LeeEntidad(ListaLigaduras, std::make_unique<Ligadura>(),
                       [&](Ligadura& l) { l.LeeXML(hijo, this); }, archivo);
        } else if (nombre == TagHipotesis) {
            LeeEntidad(ListaHipotesis, std::make_unique<Hipotesis>(),
                       [&](Hipotesis& h) { h.LeeXML(hijo, this, archivo); }, archivo);
        } else if (nombre == TagGrupoHipotesis) {
            LeeEntidad(ListaGrupos, std::make_unique<GrupoHipotesis>(),
                       [&](GrupoHipotesis& g) { g.LeeXML(hijo, this); }, archivo);
        } else if (nombre == TagOpciones) {
            // The options are read outside LeeEntidad. If LeeOpciones throws, the exception is not
            // caught here, and the children that follow stay unread.
            LeeOpciones(hijo);
        } else if (nombre == TagFuerzaNudo || nombre == TagCargaBarra || nombre == TagDeformacion) {
            // Forces, loads and deformations are valid only inside a hypothesis. At the root they
            // are reported and ignored. Any other unknown tag is skipped without a message.
            AfxMessageBox(Formatea("Error: entidad %s situada de forma incorrecta\nDebe estar bajo %s. Se ignora",
                                   nombre.c_str(), TagHipotesis),
                          MB_OK | MB_ICONERROR);
        }
    }
}
