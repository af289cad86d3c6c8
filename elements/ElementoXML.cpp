// Elemento: the model file's "Elemento" element. One reader and one writer
// serve every class; the type code decides which optional attributes exist.
#include "elements/Elemento.h"

#include "elements/Viga2Elas.h"
#include "model/Estructura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool EsResorte(const std::string& tipo)
{
    return tipo == TipoREGX || tipo == TipoREGY || tipo == TipoREGZ;
}

bool EsEspacial(const std::string& tipo)
{
    return tipo == TipoBA3 || tipo == TipoVI3EE;
}

// "%d %d %d %d %d %d" of six order numbers.
std::string TextoOrdenes(const int* orden)
{
    return Formatea("%d %d %d %d %d %d", orden[0], orden[1], orden[2], orden[3], orden[4], orden[5]);
}

bool AlgunoNoNulo(const int* orden)
{
    for (int i = 0; i < 6; ++i)
        if (orden[i] != 0)
            return true;
    return false;
}

// Up to six integers from the start of the text, separated by white space;
// reading stops at the first text that is not an integer. Entries not read
// are 0.
void LeeOrdenes(const std::string& texto, int* orden)
{
    for (int i = 0; i < 6; ++i)
        orden[i] = 0;
    const char* p = texto.c_str();
    for (int i = 0; i < 6; ++i) {
        char* fin = nullptr;
        errno = 0;
        long valor = std::strtol(p, &fin, 10);
        if (fin == p)
            break;
        if (errno == ERANGE || valor > INT_MAX || valor < INT_MIN)
            valor = valor < 0 ? INT_MIN : INT_MAX;
        orden[i] = static_cast<int>(valor);
        p = fin;
    }
}

// The node numbered k (the last of that number).
Nudo* NudoNumero(const Estructura* modelo, int k)
{
    return modelo->BuscaNudo(k);
}

}  // namespace

void Elemento::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    const std::string tipo = GetTipo();
    nodo->AddAttribute("Tipo", Tipo);
    nodo->AddAttribute("ID", ID);
    if (N1)
        nodo->AddAttribute("N1", N1->ID);
    if (N2)
        nodo->AddAttribute("N2", N2->ID);
    if (Perfil)
        nodo->AddAttribute("Perfil", Perfil->Codigo);
    if (Material)
        nodo->AddAttribute("Material", Material->Codigo);
    if (OrientacionPerfil != 0)
        nodo->AddAttribute("OrientacionPerfil", OrientacionPerfil);
    if (EnergiaCortante != 0)
        nodo->AddAttribute("EnergiaCortante", EnergiaCortante);
    if (tipo == TipoVI2ELAS)
        nodo->AddAttribute("Balasto", Rigidez);
    if (EsResorte(tipo))
        nodo->AddAttribute("Rigidez", Rigidez);
    if (AlgunoNoNulo(OrdenGDL1))
        nodo->AddAttribute("OrdenGDL1", TextoOrdenes(OrdenGDL1));
    if (AlgunoNoNulo(OrdenGDL2))
        nodo->AddAttribute("OrdenGDL2", TextoOrdenes(OrdenGDL2));
    if (EsEspacial(tipo)) {
        nodo->AddAttribute("ModoSistemaLocal", ModoSistemaLocal);
        if (ModoSistemaLocal == 0) {
            nodo->AddAttribute("AnguloFi", AnguloFi);
        } else if (ModoSistemaLocal == 1) {
            nodo->AddAttribute("Xaux", Xaux);
            nodo->AddAttribute("Yaux", Yaux);
            nodo->AddAttribute("Zaux", Zaux);
        }
    }
    if (BetaPropio != 0) {
        nodo->AddAttribute("BetaPropio", BetaPropio);
        nodo->AddAttribute("BetaXY", BetaXY);
        nodo->AddAttribute("BetaXZ", BetaXZ);
    }
}

double Elemento::LeeValor(XMLUTIL::NodeRef nodo, const char* nombre, int numero)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
    if (!a)
        throw ExcepObjetoMalDefinido(TagElemento, numero, "Atributo", nombre, "no definido");
    const double valor = LeeReal(a->GetValue());
    if (!std::isfinite(valor))
        throw ExcepObjetoMalDefinido(TagElemento, numero, "Atributo", nombre, "incorrecto");
    return valor;
}

void Elemento::LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute("ID");
    if (!a)
        throw ExcepObjetoMalDefinido(TagElemento, "", "Atributo", "ID", "no existe");
    ID = LeeEntero(a->GetValue());
    const int n = ID;
    if (modelo->BuscaElementoNumero(n))
        throw ExcepObjetoMalDefinido(TagElemento, n, "Elemento", "repetido", "");

    a = nodo->GetAttribute("N1");
    if (!a)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Atributo", "N1", "no existe");
    int k = LeeEntero(a->GetValue());
    N1 = NudoNumero(modelo, k);
    if (!N1)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Nudo", k, "no existe");

    N2 = nullptr;
    a = nodo->GetAttribute("N2");
    if (a && (k = LeeEntero(a->GetValue())) > 0) {
        N2 = NudoNumero(modelo, k);
        if (!N2)
            throw ExcepObjetoMalDefinido(TagElemento, n, "Nudo", k, "no existe");
    }

    Perfil = nullptr;
    a = nodo->GetAttribute("Perfil");
    if (a) {
        Perfil = modelo->BuscaPerfil(a->GetValue());
        if (!Perfil)
            throw ExcepObjetoMalDefinido(TagElemento, n, "Perfil", a->GetValue(), "no existe");
    }
    Material = nullptr;
    a = nodo->GetAttribute("Material");
    if (a) {
        Material = modelo->BuscaMaterial(a->GetValue());
        if (!Material)
            throw ExcepObjetoMalDefinido(TagElemento, n, "Material", a->GetValue(), "no existe");
    }

    if ((a = nodo->GetAttribute("OrientacionPerfil")))
        OrientacionPerfil = LeeEntero(a->GetValue());
    if (nodo->GetAttribute("Rigidez"))
        Rigidez = LeeValor(nodo, "Rigidez", n);
    if (nodo->GetAttribute("Balasto"))
        Rigidez = LeeValor(nodo, "Balasto", n);
    if ((a = nodo->GetAttribute("EnergiaCortante")))
        EnergiaCortante = LeeEntero(a->GetValue());
    LeeOrdenes((a = nodo->GetAttribute("OrdenGDL1")) ? a->GetValue() : std::string(), OrdenGDL1);
    LeeOrdenes((a = nodo->GetAttribute("OrdenGDL2")) ? a->GetValue() : std::string(), OrdenGDL2);
    // An order counts up from the node's first degree of freedom of its
    // direction: a negative one would name an equation of another node.
    for (int i = 0; i < 6; ++i) {
        if (OrdenGDL1[i] < 0)
            throw ExcepObjetoMalDefinido(TagElemento, n, "OrdenGDL1", OrdenGDL1[i], "incorrecto");
        if (OrdenGDL2[i] < 0)
            throw ExcepObjetoMalDefinido(TagElemento, n, "OrdenGDL2", OrdenGDL2[i], "incorrecto");
    }

    const std::string tipo = GetTipo();
    if (EsEspacial(tipo) && (a = nodo->GetAttribute("ModoSistemaLocal"))) {
        ModoSistemaLocal = LeeEntero(a->GetValue());
        if (ModoSistemaLocal == 0) {
            AnguloFi = LeeValor(nodo, "AnguloFi", n);
        } else if (ModoSistemaLocal == 1) {
            Xaux = LeeValor(nodo, "Xaux", n);
            Yaux = LeeValor(nodo, "Yaux", n);
            Zaux = LeeValor(nodo, "Zaux", n);
        }
    }

    if ((a = nodo->GetAttribute("BetaPropio"))) {
        BetaPropio = LeeEntero(a->GetValue());
        if (BetaPropio > 0) {
            BetaXY = LeeValor(nodo, "BetaXY", n);
            BetaXZ = LeeValor(nodo, "BetaXZ", n);
        }
    }

    // What the stiffness of a two-node element divides by: two distinct
    // nodes at a distance, and for bars and beams a profile and a material.
    // Their values are the analysis's to check (a zero stiffness is a model
    // that cannot be analysed, not one that cannot be kept).
    if (tipo == TipoVI2ELAS)
        Viga2Elas::CompruebaBalasto(Rigidez, n);
    if (EsResorte(tipo)) {
        // A spring joins two rotations of N1: its end N1 twice would give it
        // more equations than its matrix has.
        if (N2 == N1)
            throw ExcepObjetoMalDefinido(TagElemento, n, "Nudo", N1->ID, "repetido");
        return;
    }
    if (!N2)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Atributo", "N2", "no existe");
    if (N2 == N1)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Nudo", N2->ID, "repetido");
    if (GetLongitud() == 0.0)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Longitud", "0", "incorrecta");
    if (!Perfil)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Atributo", "Perfil", "no existe");
    if (!Material)
        throw ExcepObjetoMalDefinido(TagElemento, n, "Atributo", "Material", "no existe");
}
