// Imposed displacements: text and the "Deformacion" element in both forms.
#include "model/DeforImp.h"

#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "entities/Nudo.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <cmath>

std::string DeforImp::GetTexto() const
{
    // With no support, or a support without a node, the text still formats, showing node 0.
    const int id = Ligadura && Ligadura->Nudo ? Ligadura->Nudo->ID : 0;
    // The order number is read only for a direction from 0 to 5; any other GDL, or no support,
    // counts as order 0 and gives the plain form.
    const int h = Ligadura && GDL >= 0 && GDL < 6 ? Ligadura->Orden[GDL] : 0;
    const std::string dir = TextoGDL(GDL, 0);
    // Order 0 gives the plain text; order 2 appends "(#2)" after the direction.
    if (h == 0)
        return Formatea("Deformación en nudo: %d - Direccion: %s - Valor: %.4f", id, dir.c_str(), Valor);
    return Formatea("Deformación en nudo: %d - Direccion: %s (#%d) - Valor: %.4f", id, dir.c_str(), h, Valor);
}

void DeforImp::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    // Requires Ligadura and its Nudo to be set. The support itself is not written: LeeXML finds it
    // again from the node and the direction.
    nodo->AddAttribute("Nudo", Ligadura->Nudo->ID);
    nodo->AddAttribute("GDL", TextoGDL(GDL, 0));
    nodo->AddAttribute("Valor", Valor);
}

void DeforImp::LeeXML(XMLUTIL::NodeRef nodo, Estructura* estructura)
{
    // A "Ligadura" attribute marks the old form and takes precedence over every other attribute of
    // the element.
    if (nodo->GetAttribute("Ligadura")) {
        LeeXMLObsoleto(nodo, estructura);
        return;
    }
    XMLUTIL::AttributeRef atrNudo = nodo->GetAttribute("Nudo");
    if (!atrNudo)
        throw ExcepObjetoMalDefinido("Deformacion", "", "Atributo", "Nudo", "no definido");
    const int n = LeeEntero(atrNudo->GetValue());
    const char* const entidad = "Deformacion en nudo";
    Nudo* nudo = estructura->BuscaNudo(n);
    if (!nudo)
        throw ExcepObjetoMalDefinido(entidad, n, "Nudo", n, "no existe");
    XMLUTIL::AttributeRef atrGDL = nodo->GetAttribute("GDL");
    if (!atrGDL)
        throw ExcepObjetoMalDefinido(entidad, n, "Atributo", "GDL", "no definido");
    const std::string& textoGDL = atrGDL->GetValue();
    // LeeGDL gives a negative value for text it does not recognise.
    GDL = LeeGDL(textoGDL);
    if (GDL < 0)
        throw ExcepObjetoMalDefinido(entidad, n, "GDL", textoGDL, "incorrecto");
    // The first support at the node that fixes this direction. A node without one is refused, so a
    // displacement read in this form always acts on a fixed direction.
    Ligadura = estructura->BuscaLigadura(nudo, GDL);
    if (!Ligadura)
        throw ExcepObjetoMalDefinido(entidad, n, "Nudo", n,
                                     Formatea("no tiene fijada la deformación: %s", textoGDL.c_str()));
    XMLUTIL::AttributeRef atrValor = nodo->GetAttribute("Valor");
    if (!atrValor)
        throw ExcepObjetoMalDefinido(entidad, n, "Atributo", "Valor", "no definido");
    Valor = LeeReal(atrValor->GetValue());
    // Infinite and NaN values are refused, as they would spread through the loads.
    if (!std::isfinite(Valor))
        throw ExcepObjetoMalDefinido(entidad, n, "Atributo", "Valor", "incorrecto");
}

void DeforImp::LeeXMLObsoleto(XMLUTIL::NodeRef nodo, Estructura* estructura)
{
    AfxMessageBox("Leyendo deformación impuesta en apoyo en formato obsoleto\n"
                  "Salvar el archivo para actualizar formato",
                  MB_OK);
    const int s = LeeEntero(nodo->GetAttribute("Ligadura")->GetValue());
    // Reset first, so a failed search cannot leave an earlier support in place. The first support
    // with a matching ID is taken.
    Ligadura = nullptr;
    for (const auto& l : estructura->ListaLigaduras)
        if (l->ID == s) {
            Ligadura = l.get();
            break;
        }
    if (!Ligadura)
        throw ExcepObjetoMalDefinido("Deformacion impuesta", s, "Ligadura", s, "no existe");
    const char* const entidad = "Deformacion impuesta en ligadura";
    XMLUTIL::AttributeRef atrGDL = nodo->GetAttribute("GDL");
    if (!atrGDL)
        throw ExcepObjetoMalDefinido(entidad, s, "Atributo", "GDL", "no definido");
    // Unlike the new form, this form does not check that the support fixes the direction it reads.
    GDL = LeeGDL(atrGDL->GetValue());
    if (GDL < 0)
        throw ExcepObjetoMalDefinido(entidad, s, "GDL", atrGDL->GetValue(), "incorrecto");
    XMLUTIL::AttributeRef atrValor = nodo->GetAttribute("Valor");
    if (!atrValor)
        throw ExcepObjetoMalDefinido(entidad, s, "Atributo", "Valor", "no definido");
    Valor = LeeReal(atrValor->GetValue());
    if (!std::isfinite(Valor))
        throw ExcepObjetoMalDefinido(entidad, s, "Atributo", "Valor", "incorrecto");
}
