// PuntoTensiones: the model file's "PuntoTension" element.
#include "entities/PuntoTensiones.h"

#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <cmath>

// Y, AnchoZ and EstatZ are always written, so a point read back always has the three attributes
// that LeeXML requires.
void PuntoTensiones::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("Y", Y);
    nodo->AddAttribute("AnchoZ", AnchoZ);
    nodo->AddAttribute("EstatZ", EstatZ);
    // The values for shear in Z only when the point has them.
    if (Z != 0.0)
        nodo->AddAttribute("Z", Z);
    if (AnchoY != 0.0)
        nodo->AddAttribute("AnchoY", AnchoY);
    if (EstatY != 0.0)
        nodo->AddAttribute("EstatY", EstatY);
}

// Each attribute is parsed with LeeReal and must be finite. A missing required attribute, or a
// value that is not finite, throws ExcepObjetoMalDefinido naming that attribute.
void PuntoTensiones::LeeXML(XMLUTIL::NodeRef nodo)
{
    auto finito = [](const char* nombre, double valor) {
        if (!std::isfinite(valor))
            throw ExcepObjetoMalDefinido("PuntoTension", "", "Propiedad", nombre, "incorrecta");
        return valor;
    };
    auto requerido = [&](const char* nombre) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
        if (!a)
            throw ExcepObjetoMalDefinido("PuntoTension", "", "Propiedad", nombre, "no definida");
        return finito(nombre, LeeReal(a->GetValue()));
    };
    auto opcional = [&](const char* nombre) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
        return a ? finito(nombre, LeeReal(a->GetValue())) : 0.0;
    };
    // The three required values go into locals first, so a throw on any of them leaves Y, AnchoZ
    // and EstatZ as they were.
    double y = requerido("Y");
    double anchoZ = requerido("AnchoZ");
    double estatZ = requerido("EstatZ");
    Y = y;
    AnchoZ = anchoZ;
    EstatZ = estatZ;
    // An absent optional attribute reads as 0, which matches EscribeXML leaving out Z, AnchoY and
    // EstatY when they are 0.
    Z = opcional("Z");
    AnchoY = opcional("AnchoY");
    EstatY = opcional("EstatY");
}
