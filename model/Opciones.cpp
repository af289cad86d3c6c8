// The calculation options of a model: the attributes of the model file's
// "Opciones" element.
#include "model/Estructura.h"
#include "model/Opciones.h"

#include "entities/Globales.h"
#include "elements/Unidades.h"
#include "model/Biblioteca.h"
#include "model/FamiliaPerfilEstruc.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "xml/XmlUtil.h"

#include <cmath>
#include <string>

namespace {

void Incorrecto(const std::string& nombre, const std::string& valor)
{
    AfxMessageBox(Formatea("Atributo Opciones::%s %s incorrecto", nombre.c_str(), TextoCitado(valor).c_str()),
                  MB_OK | MB_ICONWARNING);
}

// The index of a unit name among the three; -1 when none.
int IndiceUnidad(const std::string& texto, std::string (*nombre)(int))
{
    for (int i = 0; i < 3; ++i)
        if (texto == nombre(i))
            return i;
    return -1;
}

}  // namespace

void Estructura::EscribeOpciones(XMLUTIL::NodeRef raiz) const
{
    XMLUTIL::NodeRef opciones;
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren())
        if (hijo->GetName() == TagOpciones)
            opciones = hijo;
    if (!opciones) {
        opciones = XMLUTIL::Node::Create(TagOpciones);
        raiz->AddChild(opciones);
    }
    opciones->AddAttribute("PerfilDefecto", PerfilDefecto ? PerfilDefecto->Codigo : std::string());
    opciones->AddAttribute("MaterialDefecto", MaterialDefecto ? MaterialDefecto->Codigo : std::string());
    opciones->AddAttribute("OrientacionDefecto", OrientacionDefecto);
    opciones->AddAttribute("NumPuntosCalcuEsfu", NumPuntosCalcuEsfu);
    opciones->AddAttribute("NumPuntosCalcuDefor", NumPuntosCalcuDefor);
    opciones->AddAttribute("TolerPivot", TolerPivot);
    opciones->AddAttribute("TolerEstabilidad", TolerEstabilidad);
    opciones->AddAttribute("MaxIterEstabilidad", MaxIterEstabilidad);
    opciones->AddAttribute("DebugEstabilidad", DebugEstabilidad);
    opciones->AddAttribute("UnidadesL", GetNombreUnidadLongitud(UnidadesL));
    opciones->AddAttribute("UnidadesF", GetNombreUnidadFuerza(UnidadesF));
    opciones->AddAttribute("CodPandeoXY", CodPandeoXY);
    opciones->AddAttribute("BetaXY", BetaXY);
    opciones->AddAttribute("CodPandeoXZ", CodPandeoXZ);
    opciones->AddAttribute("BetaXZ", BetaXZ);
}

void Estructura::LeeOpciones(XMLUTIL::NodeRef opciones)
{
    int unidadL = UnidadesL;
    int unidadF = UnidadesF;
    bool leidaL = false;
    bool leidaF = false;

    for (const XMLUTIL::AttributeRef& a : opciones->GetAttributes()) {
        const std::string& nombre = a->GetName();
        const std::string& valor = a->GetValue();
        if (nombre == "PerfilDefecto") {
            if (PerfilEstruc* perfil = BuscaPerfil(valor)) {
                PerfilDefecto = perfil;
                FamiliaPerfilDefecto = BuscaFamiliaPerfil(perfil);
            } else {
                Incorrecto(nombre, valor);
            }
        } else if (nombre == "MaterialDefecto") {
            if (::Material* material = BuscaMaterial(valor))
                MaterialDefecto = material;
            else
                Incorrecto(nombre, valor);
        } else if (nombre == "OrientacionDefecto") {
            OrientacionDefecto = LeeEntero(valor);
        } else if (nombre == "MaxIterEstabilidad") {
            // Any limit: at 0 or below every case stops after its first pass.
            MaxIterEstabilidad = LeeEntero(valor);
        } else if (nombre == "DebugEstabilidad") {
            // Any level: other than 0 writes the trace, 2 and above the vectors.
            DebugEstabilidad = LeeEntero(valor);
        } else if (nombre == "CodPandeoXY") {
            // Any code: those the buckling lengths do not know take factor 1.
            CodPandeoXY = LeeEntero(valor);
        } else if (nombre == "CodPandeoXZ") {
            CodPandeoXZ = LeeEntero(valor);
        } else if (nombre == "NumPuntosCalcuEsfu" || nombre == "NumPuntosCalcuDefor") {
            // A diagram has at least the point at end 1; no upper limit here:
            // the analysis refuses counts whose results would not fit in memory.
            const int puntos = LeeEntero(valor);
            if (puntos < MinPuntosCalculo)
                Incorrecto(nombre, valor);
            else if (nombre == "NumPuntosCalcuEsfu")
                NumPuntosCalcuEsfu = puntos;
            else
                NumPuntosCalcuDefor = puntos;
        } else if (nombre == "TolerPivot" || nombre == "TolerEstabilidad") {
            // Any finite tolerance. A pivot tolerance of 0 or below lets a zero
            // or negative pivot through, and the analysis reports the results
            // that are not finite; a stability tolerance of 0 or below runs the
            // iteration to its limit.
            const double toler = LeeReal(valor);
            if (!std::isfinite(toler))
                Incorrecto(nombre, valor);
            else if (nombre == "TolerPivot")
                TolerPivot = toler;
            else
                TolerEstabilidad = toler;
        } else if (nombre == "BetaXY" || nombre == "BetaXZ") {
            const double beta = LeeReal(valor);
            if (!std::isfinite(beta))
                Incorrecto(nombre, valor);
            else if (nombre == "BetaXY")
                BetaXY = beta;
            else
                BetaXZ = beta;
        } else if (nombre == "UnidadesL") {
            const int i = IndiceUnidad(valor, GetNombreUnidadLongitud);
            leidaL = i >= 0;
            if (leidaL)
                unidadL = i;
            else
                AfxMessageBox(Formatea("Unidades de longitud incorrectas: %s", TextoCitado(valor).c_str()),
                              MB_OK | MB_ICONWARNING);
        } else if (nombre == "UnidadesF") {
            const int i = IndiceUnidad(valor, GetNombreUnidadFuerza);
            leidaF = i >= 0;
            if (leidaF)
                unidadF = i;
            else
                AfxMessageBox(Formatea("Unidades de fuerza incorrectas: %s", TextoCitado(valor).c_str()),
                              MB_OK | MB_ICONWARNING);
        }
    }

    if (!leidaL)
        AfxMessageBox(Formatea("Archivo sin unidades de longitud\nSe suponen %s",
                               GetNombreUnidadLongitud(unidadL).c_str()),
                      MB_OK | MB_ICONWARNING);
    if (!leidaF)
        AfxMessageBox(Formatea("Archivo sin unidades de fuerza\nSe suponen %s",
                               GetNombreUnidadFuerza(unidadF).c_str()),
                      MB_OK | MB_ICONWARNING);
    if (Biblioteca)
        Biblioteca->CambiaUnidades(unidadL, unidadF);
    UnidadesL = unidadL;
    UnidadesF = unidadF;
}
