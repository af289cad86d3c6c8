// Material: the model file's "Material" element.
#include "entities/Material.h"

#include "entities/Globales.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <cmath>

// Writes the same nine attributes that LeeXML requires, so a written material can be read back.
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
    // A missing number is reported as a "Propiedad" under the material's name. A missing Codigo or
    // Nombre is reported with an empty name, because the name is not yet known then.
    auto numero = [&](const char* atributo) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(atributo);
        if (!a)
            throw ExcepObjetoMalDefinido(TagMaterial, nombre, "Propiedad", atributo, "no definida");
        return a->GetValue();
    };
    // Adds the "incorrecta" case for a value that reads as NaN or infinity.
    auto real = [&](const char* atributo) {
        const double valor = LeeReal(numero(atributo));
        if (!std::isfinite(valor))
            throw ExcepObjetoMalDefinido(TagMaterial, nombre, "Propiedad", atributo, "incorrecta");
        return valor;
    };
    // Every value goes into a local first and is assigned only after all nine have been read, so a
    // throw leaves the material unchanged.
    double e = real("E");
    double g = real("G");
    double alfa = real("Alfa");
    double peso = real("PesoEspecifico");
    double limite = real("LimiteElastico");
    int tipo = LeeEntero(numero("TipoMaterialCT"));
    double gamma = real("GammaM0");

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

double Material::ResistenciaCalculo() const
{
    // Example: LimiteElastico 275 with GammaM0 1.05 gives about 261.9, while GammaM0 0 or negative
    // returns 275 unchanged.
    return GammaM0 > 0.0 ? LimiteElastico / GammaM0 : LimiteElastico;
}
