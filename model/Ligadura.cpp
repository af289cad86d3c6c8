// Supports: conditions, texts and the "Ligadura" element of the model file.
#include "model/Ligadura.h"

#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <cmath>

// The three arrays are indexed by direction DX, DY, DZ, GX, GY, GZ. EscribeXML writes these names
// and LeeXML reads them.
const char* const AtributosFijo[6] = {"DXFIJO", "DYFIJO", "DZFIJO", "GXFIJO", "GYFIJO", "GZFIJO"};
const char* const AtributosElas[6] = {"DXELAS", "DYELAS", "DZELAS", "GXELAS", "GYELAS", "GZELAS"};
const char* const AtributosOrden[6] = {"DXORDEN", "DYORDEN", "DZORDEN", "GXORDEN", "GYORDEN", "GZORDEN"};

std::string TextoCondicionGDL(int condicion)
{
    switch (condicion) {
    case Libre: return "Libre";
    case Fijo: return "Fijo";
    case Elastico: return "Elastico";
    default: return "";
    }
}

bool Ligadura::OrdenValido(int d) const
{
    // Valid orders run from 0 to NumGDL[d]-1; a node with two dofs of kind d accepts 0 and 1.
    return Nudo && Orden[d] >= 0 && Orden[d] < Nudo->NumGDL[d];
}

int Ligadura::Ecuacion(int d) const
{
    // Returns -1 for a null node, a direction outside 0..5, a kind the node lacks or an order out
    // of range, and AplicaRigidez skips these.
    if (!Nudo || d < 0 || d > 5 || Nudo->NumGDL[d] < 1 || !OrdenValido(d))
        return -1;
    // The node's equations of one kind are consecutive from Indice[d]: Indice 10 with Orden 1
    // gives equation 11.
    return Nudo->Indice[d] + Orden[d];
}

void Ligadura::AplicaRigidez(MatrizBanda& rigidez) const
{
    for (int d = 0; d < 6; ++d) {
        const int i = Ecuacion(d);
        if (i < 0)
            continue;
        // A fixed direction scales the diagonal by 1e10, so a term of 2e5 becomes 2e15. A zero
        // diagonal would stay zero when scaled, so it gets 1e10 itself.
        if (Tipo[d] == Fijo)
            rigidez(i, i) = rigidez(i, i) == 0.0 ? Penalizacion : rigidez(i, i) * Penalizacion;
        else if (Tipo[d] == Elastico)
            rigidez(i, i) += K[d];
    }
}

namespace {

// Plane description from DX, DY and GZ; empty when all three are free.
std::string DescripcionPlana(const Ligadura& l)
{
    // Only DX, DY and GZ are read here. Orden[GZ] is named in the text only when the node has more
    // than one rotation about Z.
    const int x = l.Tipo[DX], y = l.Tipo[DY], g = l.Tipo[GZ];
    const bool unGiro = l.Nudo->NumGDL[GZ] == 1;
    const int orden = l.Orden[GZ];
    if (x == Fijo && y == Fijo && g == Libre)
        return "Apoyo articulado XY";
    if (x == Fijo && y == Libre && g == Libre)
        return "Deslizadera Y";
    if (x == Libre && y == Fijo && g == Libre)
        return "Deslizadera X";
    if (x == Fijo && y == Fijo && g == Fijo)
        return unGiro ? "Empotramiento XY" : Formatea("Empotramiento XY (Giro Z #%d)", orden);
    if (x == Fijo && y == Libre && g == Fijo)
        return unGiro ? "Empotramiento deslizante Y" : Formatea("Empotramiento deslizante Y (Giro #%d)", orden);
    if (x == Libre && y == Fijo && g == Fijo)
        return unGiro ? "Empotramiento deslizante X" : Formatea("Empotramiento deslizante X (Giro #%d)", orden);
    if (x == Libre && y == Libre && g == Fijo)
        return unGiro ? "Giro Z fijo" : Formatea("Giro Z (#%d) fijo", orden);
    // With no elastic direction, this is reached only when all three are free or a condition holds
    // a value outside the enum. The other seven fixed/free combinations are named above.
    if (x != Elastico && y != Elastico && g != Elastico)
        return "";
    // Any elastic direction makes the support elastic, even when another direction is fixed. Only
    // nonzero constants are listed; for example, DY elastic with K 500 gives "Apoyo elástico XY
    // Ky=  500.00".
    std::string texto = "Apoyo elástico XY";
    if (l.K[DX] != 0.0)
        texto += Formatea(" Kx=%8.2f", l.K[DX]);
    if (l.K[DY] != 0.0)
        texto += Formatea(" Ky=%8.2f", l.K[DY]);
    if (l.K[GZ] != 0.0)
        texto += unGiro ? Formatea(" Kgz=%8.2f", l.K[GZ]) : Formatea(" Kgz=%8.2f (Giro #%d)", l.K[GZ], orden);
    return texto;
}

// Space description: the named kinds, or the six directions listed.
std::string DescripcionEspacial(const Ligadura& l)
{
    const int* t = l.Tipo;
    auto es = [t](int a, int b, int c, int d, int e, int f) {
        return t[DX] == a && t[DY] == b && t[DZ] == c && t[GX] == d && t[GY] == e && t[GZ] == f;
    };
    const int F = Fijo, L = Libre;
    // Full fixity names the order numbers of the three rotations unless each rotation kind has
    // exactly one dof.
    if (es(F, F, F, F, F, F)) {
        const int* n = l.Nudo->NumGDL;
        if (n[GX] == 1 && n[GY] == 1 && n[GZ] == 1)
            return "Empotramiento XYZ";
        return Formatea("Empotramiento XYZ (Giros #%d #%d #%d)", l.Orden[GX], l.Orden[GY], l.Orden[GZ]);
    }
    if (es(F, F, F, L, F, F))
        return "Articulación eje X";
    if (es(F, F, F, F, L, F))
        return "Articulación eje Y";
    if (es(F, F, F, F, F, L))
        return "Articulación eje Z";
    if (es(F, F, F, L, L, L))
        return "Rótula XYZ";
    // Any unnamed combination lists all six directions as "name:condition". A nonzero K is added
    // only for elastic directions, and each entry is followed by two spaces.
    std::string texto;
    for (int d = 0; d < 6; ++d) {
        texto += Formatea("%s:%s", TextoGDL(d, 0).c_str(), TextoCondicionGDL(t[d]).c_str());
        if (t[d] == Elastico && l.K[d] != 0.0)
            texto += Formatea(" K: %f", l.K[d]);
        texto += "  ";
    }
    return texto;
}

}   // namespace

std::string Ligadura::GetTexto(bool corto) const
{
    const int id = Nudo ? Nudo->ID : 0;
    std::string texto = Formatea(corto ? "Nudo: %d  " : "Ligadura en nudo: %d  ", id);
    // A support without a node gives only the prefix with node 0.
    if (!Nudo)
        return texto;
    // The plane texts look at DX, DY and GZ only: they describe a support
    // that holds nothing else, on a node with no other degree of freedom.
    const bool plano = Nudo->NumGDL[DZ] == 0 && Nudo->NumGDL[GX] == 0 && Nudo->NumGDL[GY] == 0 &&
                       Tipo[DZ] == Libre && Tipo[GX] == Libre && Tipo[GY] == Libre;
    return texto + (plano ? DescripcionPlana(*this) : DescripcionEspacial(*this));
}

void Ligadura::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    // Nudo is dereferenced here, so the support must have its node.
    nodo->AddAttribute("Nudo", Nudo->ID);
    for (int d = 0; d < 6; ++d) {
        // A fixed direction is marked by the attribute's presence with an empty value, which is
        // all LeeXML checks. A free direction writes nothing, and an order of 0 is left out
        // because reading defaults to 0.
        if (Tipo[d] == Fijo)
            nodo->AddAttribute(AtributosFijo[d], "");
        else if (Tipo[d] == Elastico)
            nodo->AddAttribute(AtributosElas[d], K[d]);
        if (Orden[d] != 0)
            nodo->AddAttribute(AtributosOrden[d], Orden[d]);
    }
}

void Ligadura::LeeXML(XMLUTIL::NodeRef nodo, Estructura* estructura)
{
    if (XMLUTIL::AttributeRef a = nodo->GetAttribute("ID"))
        ID = LeeEntero(a->GetValue());
    XMLUTIL::AttributeRef atrNudo = nodo->GetAttribute("Nudo");
    if (!atrNudo)
        throw ExcepObjetoMalDefinido("Ligadura", "", "Atributo", "Nudo", "no definido");
    const int id = LeeEntero(atrNudo->GetValue());
    ::Nudo* nudo = estructura->BuscaNudo(id);
    if (!nudo)
        throw ExcepObjetoMalDefinido("Ligadura", "", "Nudo", id, "no existe");
    Nudo = nudo;
    // Each direction is reset before reading, so any direction the element does not mention
    // becomes free with order 0. When both attributes are present, elastic wins because it is
    // checked last.
    for (int d = 0; d < 6; ++d) {
        Tipo[d] = Libre;
        K[d] = 0.0;
        Orden[d] = 0;
        if (nodo->GetAttribute(AtributosFijo[d]))
            Tipo[d] = Fijo;
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute(AtributosElas[d])) {
            K[d] = LeeReal(a->GetValue());
            // Infinite or NaN constants are rejected; any finite value, zero or negative included,
            // is accepted.
            if (!std::isfinite(K[d]))
                throw ExcepObjetoMalDefinido("Ligadura", id, "Atributo", AtributosElas[d], "incorrecto");
            Tipo[d] = Elastico;
        }
        // The order is not checked against the node here; Ecuacion ignores an order outside its
        // dofs.
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute(AtributosOrden[d]))
            Orden[d] = LeeEntero(a->GetValue());
    }
}
