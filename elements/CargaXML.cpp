// Readers of the load case's "CargaBarra" and "FuerzaNudo" elements.
#include "elements/Carga.h"

#include "elements/Elemento.h"
#include "model/Estructura.h"
#include "entities/Nudo.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <cctype>
#include <cmath>

namespace {

// The file codes of the seven kinds, in TipoCarga order from 1.
const char* const CodigosTipo[7] = {"PUN", "UNI", "TRA", "TER", "ERR", "PRET", "MOM"};
// The direction texts, in DireccionCarga order from 1.
const char* const CodigosDireccion[6] = {"XL", "YL", "ZL", "XG", "YG", "ZG"};

// Reads loads from file nodes, resolving the element or node number in the model before anything
// else. Later exceptions can then name that number. Kind codes must match exactly, while direction
// texts are compared after being upper-cased by Mayusculas. Required values go through LeeValor,
// which rejects an absent attribute or a non-finite number. A direction text that matches no code
// leaves Dir 0 without an error.
std::string Mayusculas(std::string texto)
{
    for (char& c : texto)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texto;
}

}  // namespace

double Carga::LeeValor(XMLUTIL::NodeRef nodo, const char* nombre) const
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
    // An absent attribute throws "no definido"; a value that parses to infinity or NaN throws
    // "incorrecto".
    if (!a)
        throw ExcepObjetoMalDefinido(TagCargaBarra, Elemento ? Elemento->GetNumero() : 0, "Atributo", nombre,
                                     "no definido");
    const double valor = LeeReal(a->GetValue());
    if (!std::isfinite(valor))
        throw ExcepObjetoMalDefinido(TagCargaBarra, Elemento ? Elemento->GetNumero() : 0, "Atributo", nombre,
                                     "incorrecto");
    return valor;
}

void Carga::LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo)
{
    // The element is resolved first, so every later exception can carry its number n.
    XMLUTIL::AttributeRef a = nodo->GetAttribute("Elemento");
    if (!a)
        throw ExcepObjetoMalDefinido(TagCargaBarra, "", "Elemento", "", "no definido");
    const int n = LeeEntero(a->GetValue());
    ::Elemento* encontrado = modelo->BuscaElementoNumero(n);
    if (!encontrado)
        throw ExcepObjetoMalDefinido(TagCargaBarra, "", "Elemento", n, "no existe");
    Elemento = encontrado;

    a = nodo->GetAttribute("Tipo");
    if (!a)
        throw ExcepObjetoMalDefinido(TagCargaBarra, n, "Tipo de carga", "", "no definido");
    // 0 marks "not found". The match is exact and case-sensitive, unlike the direction.
    Tipo = 0;
    for (int t = 0; t < 7; ++t)
        if (a->GetValue() == CodigosTipo[t])
            Tipo = t + 1;
    if (Tipo == 0)
        throw ExcepObjetoMalDefinido(TagCargaBarra, n, "Tipo de carga", a->GetValue(), "incorrecto");

    // Only point, uniform and trapezoidal loads have a direction, which matches the writer.
    if (Tipo >= 1 && Tipo <= 3) {
        a = nodo->GetAttribute("Dir");
        if (!a)
            throw ExcepObjetoMalDefinido(TagCargaBarra, n, "Atributo", "Dir", "no definido");
        const std::string dir = Mayusculas(a->GetValue());
        // An unknown text leaves Dir 0. Barra3 then ignores the load, since ComponentesLocales
        // returns false for it.
        Dir = 0;
        for (int d = 0; d < 6; ++d)
            if (dir == CodigosDireccion[d])
                Dir = d + 1;
    }

    switch (Tipo) {
    case 1:
        Param[0] = LeeValor(nodo, "F");
        Param[1] = LeeValor(nodo, "D");
        break;
    case 2: Param[0] = LeeValor(nodo, "q"); break;
    case 3:
        Param[0] = LeeValor(nodo, "q1");
        Param[1] = LeeValor(nodo, "q2");
        break;
    case 4:
        Param[0] = LeeValor(nodo, "Tm");
        Param[1] = LeeValor(nodo, "Tgy");
        // Tgz is optional and becomes 0 when absent, matching the writer, which drops it when
        // zero.
        Param[2] = nodo->GetAttribute("Tgz") ? LeeValor(nodo, "Tgz") : 0.0;
        // A BA3 bar keeps only Tm; the gradients are reported once and then set to 0.
        if (Elemento->GetTipo() == TipoBA3 && (Param[1] != 0.0 || Param[2] != 0.0)) {
            AfxMessageBoxObjeto(Formatea("Elemento %d es de tipo barra articulada 3D\n"
                                         "No soporta gradientes térmicos - Se ignoran",
                                         n),
                                "Barras articuladas 3D: no soportan gradientes térmicos - Se ignoran\n"
                                "Elementos:",
                                Formatea("%d", n), MB_OK);
            Param[1] = 0.0;
            Param[2] = 0.0;
        }
        break;
    case 5:
    case 6:
        // Only the P attributes present are read. The others keep the value Param already holds.
        for (int i = 0; i < 12; ++i)
            if (nodo->GetAttribute(AtributosParam[i]))
                Param[i] = LeeValor(nodo, AtributosParam[i]);
        break;
    case 7:
        Param[0] = LeeValor(nodo, "M");
        Param[1] = LeeValor(nodo, "D");
        break;
    default: break;
    }
}

void FuerzaNodal::LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute("Nudo");
    if (!a)
        throw ExcepObjetoMalDefinido(TagFuerzaNudo, "", "Atributo", "Nudo", "no definido");
    const int k = LeeEntero(a->GetValue());
    ::Nudo* encontrado = modelo->BuscaNudo(k);
    if (!encontrado)
        throw ExcepObjetoMalDefinido(TagFuerzaNudo, "", "Nudo", k, "no existe");
    Nudo = encontrado;
    // Every component is reset before the lookup, so an absent attribute always means 0.
    for (int d = 0; d < 6; ++d) {
        Valor[d] = 0.0;
        Orden[d] = 0;
        if ((a = nodo->GetAttribute(AtributosFuerza[d]))) {
            Valor[d] = LeeReal(a->GetValue());
            // A non-finite value is rejected. Its order is read only when the component itself is
            // present.
            if (!std::isfinite(Valor[d]))
                throw ExcepObjetoMalDefinido(TagFuerzaNudo, k, "Atributo", AtributosFuerza[d], "incorrecto");
            if ((a = nodo->GetAttribute(AtributosOrdenFuerza[d])))
                Orden[d] = LeeEntero(a->GetValue());
        }
    }
}
