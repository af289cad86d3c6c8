// Material: the model file's "Material" element.
#include "entities/Material.h"

#include "entities/Globales.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

void Material::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("Codigo", Codigo);
    nodo->AddAttribute("Nombre", Nombre);
    nodo->AddAttribute("E", E);
    nodo->AddAttribute("G", G);
    nodo->AddAttribute("Alfa", Alfa);
    nodo->AddAttribute("PesoEspecifico", PesoEspecifico);
    nodo->AddAttribute("LimiteElastico", LimiteElastico);
    nodo->AddAttribute("GammaM0", GammaM0);
    nodo->AddAttribute("TipoMaterialCT", TipoMaterialCT);
}

void Material::LeeXML(XMLUTIL::NodeRef nodo)
{
    // The texts first: the name identifies the material in later reports.
    auto texto = [&](const char* nombre) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
        if (!a)
            throw ExcepObjetoMalDefinido(TagMaterial, "", "Atributo", nombre, "no definido");
        return a->GetValue();
    };
    std::string codigo = texto("Codigo");
    std::string nombre = texto("Nombre");
    auto numero = [&](const char* atributo) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(atributo);
        if (!a)
            throw ExcepObjetoMalDefinido(TagMaterial, nombre, "Propiedad", atributo, "no definida");
        return a->GetValue();
    };
    double e = LeeReal(numero("E"));
    double g = LeeReal(numero("G"));
    double alfa = LeeReal(numero("Alfa"));
    double peso = LeeReal(numero("PesoEspecifico"));
    double limite = LeeReal(numero("LimiteElastico"));
    int tipo = LeeEntero(numero("TipoMaterialCT"));
    double gamma = LeeReal(numero("GammaM0"));

    Codigo = codigo;
    Nombre = nombre;
    E = e;
    G = g;
    Alfa = alfa;
    PesoEspecifico = peso;
    LimiteElastico = limite;
    TipoMaterialCT = tipo;
    GammaM0 = gamma;
}
