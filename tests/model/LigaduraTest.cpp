// Supports and imposed displacements: their texts and their elements in the
// model file, both forms of "Deformacion" included.
#include "ModeloDePrueba.h"

#include "platform/core/Mensajes.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <gtest/gtest.h>

namespace {

// A support at a node with the given degree-of-freedom counts.
struct Apoyo {
    // The ID 3 is what every expected text below opens with, as "Nudo: 3".
    Nudo N{3, 0.0, 0.0};
    Ligadura L;
    // The counts fill NumGDL in order from index 0, so position d is direction d and the sixth
    // entry is the GZ count. For example, {2, 2, 0, 0, 0, 1} is a plane node with one rotation.
    Apoyo(std::initializer_list<int> numGDL)
    {
        int d = 0;
        for (int n : numGDL)
            N.NumGDL[d++] = n;
        // L points at this object's own N, so an Apoyo must stay where it was built. A copy would
        // keep a pointer into the original.
        L.Nudo = &N;
    }
};

// The pairs keep the node's attribute order, so the comparisons below check that order as well as
// the names and values.
std::vector<std::pair<std::string, std::string>> Atributos(XMLUTIL::NodeRef nodo)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& a : nodo->GetAttributes())
        r.emplace_back(a->GetName(), a->GetValue());
    return r;
}

// The attributes are added in the listed order, so a read sees them in that order.
XMLUTIL::NodeRef NodoXML(const char* nombre, std::initializer_list<std::pair<const char*, const char*>> atributos)
{
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(nombre);
    for (const auto& a : atributos)
        nodo->AddAttribute(a.first, a.second);
    return nodo;
}

// The five texts of the exception a read throws; empty when it reads.
template <class F>
std::vector<std::string> Error(F lectura)
{
    // Only ExcepObjetoMalDefinido is caught; any other exception leaves the test.
    try {
        lectura();
    } catch (const ExcepObjetoMalDefinido& e) {
        return {e.Entidad, e.Id, e.Motivo1, e.Motivo2, e.Motivo3};
    }
    return {};
}

}   // namespace

// The GZ count of the node decides the order suffix. With exactly one rotation there is none; with
// 0 or 2 or more, "#n" is the GZ order.
TEST(Ligadura, TextoPlano)
{
    const int F = Fijo, L = Libre, E = Elastico;
    // numGZ is how many rotations the node carries; ordenGZ is the support's GZ order.
    struct Caso { int x, y, g; int numGZ; int ordenGZ; const char* texto; };
    const Caso casos[] = {
        {F, F, L, 1, 0, "Apoyo articulado XY"},
        {F, L, L, 0, 0, "Deslizadera Y"},
        {L, F, L, 1, 0, "Deslizadera X"},
        {F, F, F, 1, 0, "Empotramiento XY"},
        {F, F, F, 0, 0, "Empotramiento XY (Giro Z #0)"},   // pin-jointed bars only
        {F, F, F, 2, 1, "Empotramiento XY (Giro Z #1)"},
        {F, L, F, 1, 0, "Empotramiento deslizante Y"},
        {F, L, F, 2, 1, "Empotramiento deslizante Y (Giro #1)"},
        {L, F, F, 1, 0, "Empotramiento deslizante X"},
        {L, F, F, 3, 2, "Empotramiento deslizante X (Giro #2)"},
        {L, L, F, 1, 0, "Giro Z fijo"},
        {L, L, F, 2, 1, "Giro Z (#1) fijo"},
        {L, E, L, 1, 0, "Apoyo elástico XY Ky= 1500.00"},
        {E, F, E, 1, 0, "Apoyo elástico XY Kx=   10.50 Ky= 1500.00 Kgz=12345.68"},
        {L, L, E, 2, 1, "Apoyo elástico XY Kgz=12345.68 (Giro #1)"},
        {L, L, L, 1, 0, ""},
    };
    for (const Caso& c : casos) {
        // This is a plane node: two DX and two DY entries, none for DZ, GX or GY, and numGZ
        // rotations.
        Apoyo a({2, 2, 0, 0, 0, c.numGZ});
        a.L.Tipo[DX] = c.x;
        a.L.Tipo[DY] = c.y;
        a.L.Tipo[GZ] = c.g;
        a.L.Orden[GZ] = c.ordenGZ;
        // K is set only for elastic directions. 10.5 prints as "   10.50", and 12345.678 prints as
        // "12345.68".
        if (c.x == E)
            a.L.K[DX] = 10.5;
        // K[DY] is also set when only DX is elastic. The E, F, E case expects "Ky= 1500.00" in its
        // text although DY is fixed.
        if (c.y == E || c.x == E)
            a.L.K[DY] = 1500.0;
        if (c.g == E)
            a.L.K[GZ] = 12345.678;
        // true gives the short "Nudo: 3  " prefix, and false gives "Ligadura en nudo: 3  ".
        EXPECT_EQ(a.L.GetTexto(true), std::string("Nudo: 3  ") + c.texto) << c.texto;
        EXPECT_EQ(a.L.GetTexto(false), std::string("Ligadura en nudo: 3  ") + c.texto) << c.texto;
    }
}

TEST(Ligadura, TextoEspacial)
{
    const int F = Fijo, L = Libre, E = Elastico;
    // numG holds the GX, GY and GZ counts of the node. When no name fits the combination, the text
    // lists every direction's condition, adding "K:" for an elastic one.
    struct Caso { int t[6]; int numG[3]; const char* texto; };
    const Caso casos[] = {
        {{F, F, F, F, F, F}, {1, 1, 1}, "Empotramiento XYZ"},
        {{F, F, F, F, F, F}, {1, 2, 1}, "Empotramiento XYZ (Giros #0 #1 #0)"},
        {{F, F, F, L, F, F}, {1, 1, 1}, "Articulación eje X"},
        {{F, F, F, F, L, F}, {1, 1, 1}, "Articulación eje Y"},
        {{F, F, F, F, F, L}, {1, 1, 1}, "Articulación eje Z"},
        {{F, F, F, L, L, L}, {1, 1, 1}, "Rótula XYZ"},
        {{F, F, F, L, L, E}, {1, 1, 1},
         "DX:Fijo  DY:Fijo  DZ:Fijo  GX:Libre  GY:Libre  GZ:Elastico K: 250.000000  "},
        {{L, L, L, L, L, L}, {0, 0, 0}, "DX:Libre  DY:Libre  DZ:Libre  GX:Libre  GY:Libre  GZ:Libre  "},
    };
    for (const Caso& c : casos) {
        // The node has one entry each for DX, DY and DZ, plus the rotation counts of the case.
        Apoyo a({1, 1, 1, c.numG[0], c.numG[1], c.numG[2]});
        for (int d = 0; d < 6; ++d)
            a.L.Tipo[d] = c.t[d];
        // A count of 2 gives GY order 1 and a count of 1 gives 0. So {1, 2, 1} expects "(Giros #0
        // #1 #0)".
        a.L.Orden[GY] = c.numG[1] - 1;
        // The stiffness is set in every case but is printed only where GZ is elastic, as "K:
        // 250.000000".
        a.L.K[GZ] = 250.0;
        EXPECT_EQ(a.L.GetTexto(true), std::string("Nudo: 3  ") + c.texto) << c.texto;
    }
}

// A node that no element reaches has no degree of freedom: a support there
// that holds only DX, DY and GZ reads as a plane one, and one that holds
// more reads as a space support, so the text names what the support holds.
TEST(Ligadura, TextoEnNudoSinElementos)
{
    const int F = Fijo, L = Libre;
    struct Caso { int t[6]; const char* texto; };
    const Caso casos[] = {
        {{F, F, F, F, F, F}, "Empotramiento XYZ (Giros #0 #0 #0)"},
        {{F, F, F, L, L, L}, "Rótula XYZ"},
        {{F, F, F, F, L, F}, "Articulación eje Y"},
        {{F, F, L, L, L, F}, "Empotramiento XY (Giro Z #0)"},
        {{F, F, L, L, L, L}, "Apoyo articulado XY"},
        {{L, L, L, L, L, L}, ""},
    };
    for (const Caso& c : casos) {
        // Every count is 0, so the text depends only on the conditions set.
        Apoyo a({0, 0, 0, 0, 0, 0});
        for (int d = 0; d < 6; ++d)
            a.L.Tipo[d] = c.t[d];
        EXPECT_EQ(a.L.GetTexto(true), std::string("Nudo: 3  ") + c.texto) << c.texto;
    }
}

TEST(Ligadura, EscribeXML)
{
    // Only DX and DY are fixed. Every order is 0 and no order attribute is expected, only "Nudo"
    // with the node ID and a "FIJO" flag with an empty value for each fixed direction.
    Apoyo articulado({2, 2, 0, 0, 0, 0});
    articulado.N.ID = 4;
    articulado.L.Tipo[DX] = articulado.L.Tipo[DY] = Fijo;
    XMLUTIL::NodeRef n1 = XMLUTIL::Node::Create("Ligadura");
    articulado.L.EscribeXML(n1);
    using Par = std::pair<std::string, std::string>;
    EXPECT_EQ(Atributos(n1), (std::vector<Par>{{"Nudo", "4"}, {"DXFIJO", ""}, {"DYFIJO", ""}}));

    // The node carries two rotations, matching GZ order 1.
    Apoyo muelle({2, 2, 0, 0, 0, 2});
    muelle.N.ID = 7;
    muelle.L.Tipo[GZ] = Elastico;
    muelle.L.K[GZ] = 5000.0;
    muelle.L.Orden[GZ] = 1;
    muelle.L.Orden[DY] = 2;   // an order is written whatever the condition
    XMLUTIL::NodeRef n2 = XMLUTIL::Node::Create("Ligadura");
    muelle.L.EscribeXML(n2);
    // An elastic direction writes "ELAS" with its stiffness and no "FIJO". 5000.0 is written as
    // "5000", and a free DX writes nothing.
    EXPECT_EQ(Atributos(n2), (std::vector<Par>{{"Nudo", "7"}, {"DYORDEN", "2"}, {"GZELAS", "5000"}, {"GZORDEN", "1"}}));
}

TEST(Ligadura, LeeXML)
{
    Estructura E;
    Constructor k(E);
    k.N(4, 0, 0);
    Nudo* segundo4 = k.N(4, 1, 0);   // with two nodes of one ID, the last one

    Ligadura l;
    // DXFIJO with value "0" still fixes DX, so the attribute's presence counts, not its value.
    // DYFIJO and DYELAS together give elastic. "Otro" is ignored.
    l.LeeXML(NodoXML("Ligadura", {{"Nudo", "4"}, {"DXFIJO", "0"}, {"DYFIJO", ""}, {"DYELAS", "1500"},
                                   {"GZORDEN", "2"}, {"ID", "12"}, {"Otro", "x"}}),
             &E);
    EXPECT_EQ(l.Nudo, segundo4);
    EXPECT_EQ(l.ID, 12);
    EXPECT_EQ(l.Tipo[DX], Fijo);
    EXPECT_EQ(l.Tipo[DY], Elastico);   // elastic wins over fixed
    EXPECT_EQ(l.K[DY], 1500.0);
    // GZORDEN alone sets the order but leaves GZ free.
    EXPECT_EQ(l.Tipo[GZ], Libre);
    EXPECT_EQ(l.Orden[GZ], 2);
    // A direction with no ELAS attribute keeps a stiffness of 0.
    EXPECT_EQ(l.K[DX], 0.0);

    Ligadura sinNudo;
    // Without "Nudo" no ID is known yet, so the exception's Id text is empty.
    EXPECT_EQ(Error([&] { sinNudo.LeeXML(NodoXML("Ligadura", {{"DXFIJO", ""}}), &E); }),
              (std::vector<std::string>{"Ligadura", "", "Atributo", "Nudo", "no definido"}));
    // The node ID is looked up among the model's nodes, and 9 is not one of them.
    EXPECT_EQ(Error([&] { sinNudo.LeeXML(NodoXML("Ligadura", {{"Nudo", "9"}}), &E); }),
              (std::vector<std::string>{"Ligadura", "", "Nudo", "9", "no existe"}));

    // Written then read: the same support.
    Ligadura original;
    original.Nudo = segundo4;
    original.Tipo[DX] = Fijo;
    original.Tipo[GZ] = Elastico;
    original.K[GZ] = 250.5;
    // The stiffness 250.5 and order 2 have to survive the attribute text, and the loop checks
    // every direction for all three values.
    original.Orden[GZ] = 2;
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create("Ligadura");
    original.EscribeXML(nodo);
    Ligadura leida;
    leida.LeeXML(nodo, &E);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(leida.Tipo[d], original.Tipo[d]) << d;
        EXPECT_EQ(leida.K[d], original.K[d]) << d;
        EXPECT_EQ(leida.Orden[d], original.Orden[d]) << d;
    }
}

TEST(DeforImp, TextoYEscritura)
{
    // The node carries two DY and two GZ entries.
    Apoyo a({2, 2, 0, 0, 0, 2});
    a.L.Tipo[GZ] = Fijo;
    a.L.Orden[GZ] = 1;
    DeforImp d;
    d.Ligadura = &a.L;
    d.GDL = DY;
    d.Valor = -0.01;
    // DY gets no order suffix; the value is printed with four decimals.
    EXPECT_EQ(d.GetTexto(), "Deformación en nudo: 3 - Direccion: DY - Valor: -0.0100");
    d.GDL = GZ;
    d.Valor = 0.002;
    // GZ, with order 1, gets "(#1)".
    EXPECT_EQ(d.GetTexto(), "Deformación en nudo: 3 - Direccion: GZ (#1) - Valor: 0.0020");
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create("Deformacion");
    d.EscribeXML(nodo);
    using Par = std::pair<std::string, std::string>;
    // "Nudo" is the ID of the support's node, and the value 0.002 is written without trailing
    // zeros.
    EXPECT_EQ(Atributos(nodo), (std::vector<Par>{{"Nudo", "3"}, {"GDL", "GZ"}, {"Valor", "0.002"}}));
}

TEST(DeforImp, LeeXML)
{
    Estructura E;
    Constructor k(E);
    Nudo* n2 = k.N(2, 0, 0);
    // The elastic support is listed first, so the match has to skip it. Its pointer is kept only
    // to name it.
    Ligadura* elastica = k.L(n2, Elastico, Libre);
    Ligadura* primera = k.L(n2, Fijo, Fijo);
    k.L(n2, Fijo, Libre);
    (void)elastica;

    DeforImp d;
    d.LeeXML(NodoXML("Deformacion", {{"Nudo", "2"}, {"GDL", "DX"}, {"Valor", "0.5"}}), &E);
    EXPECT_EQ(d.Ligadura, primera);   // the first support that fixes DX
    EXPECT_EQ(d.GDL, DX);
    EXPECT_EQ(d.Valor, 0.5);

    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> atributos;
        std::vector<std::string> error;
    };
    // Checks run in order: Nudo, GDL, a support on that node fixing the direction, then Valor. So
    // a case missing Valor fails there only after the earlier checks pass. Once Nudo is read, the
    // entity becomes "Deformacion en nudo" with the node ID. GDL names are case-sensitive, so "dx"
    // is refused. No support on node 2 fixes GZ.
    const Caso casos[] = {
        {{{"GDL", "DX"}, {"Valor", "1"}}, {"Deformacion", "", "Atributo", "Nudo", "no definido"}},
        {{{"Nudo", "8"}, {"GDL", "DX"}}, {"Deformacion en nudo", "8", "Nudo", "8", "no existe"}},
        {{{"Nudo", "2"}, {"Valor", "1"}}, {"Deformacion en nudo", "2", "Atributo", "GDL", "no definido"}},
        {{{"Nudo", "2"}, {"GDL", "dx"}}, {"Deformacion en nudo", "2", "GDL", "dx", "incorrecto"}},
        {{{"Nudo", "2"}, {"GDL", "GZ"}, {"Valor", "1"}},
         {"Deformacion en nudo", "2", "Nudo", "2", "no tiene fijada la deformación: GZ"}},
        {{{"Nudo", "2"}, {"GDL", "DY"}}, {"Deformacion en nudo", "2", "Atributo", "Valor", "no definido"}},
    };
    for (const Caso& c : casos) {
        DeforImp mala;
        EXPECT_EQ(Error([&] { mala.LeeXML(NodoXML("Deformacion", c.atributos), &E); }), c.error);
    }
}

TEST(DeforImp, FormaObsoleta)
{
    Estructura E;
    Constructor k(E);
    Nudo* n = k.N(2, 0, 0);
    // Support 5 fixes DX and frees DY.
    k.L(n, Fijo, Libre)->ID = 5;
    // Support 6 fixes nothing, yet the old form below accepts it for DY.
    Ligadura* l6 = k.L(n, Libre, Libre);
    l6->ID = 6;
    // This collects the messages the reads emit, so the expected warnings can be compared below.
    MessageRecorder mensajes;

    // The support by its ID, whatever it fixes; "Nudo" is not read.
    DeforImp d;
    // A "Ligadura" attribute selects the old form, where the support is found by its ID.
    d.LeeXML(NodoXML("Deformacion", {{"Ligadura", "6"}, {"Nudo", "99"}, {"GDL", "DY"}, {"Valor", "0.25"}}), &E);
    EXPECT_EQ(d.Ligadura, l6);
    EXPECT_EQ(d.GDL, DY);
    EXPECT_EQ(d.Valor, 0.25);
    DeforImp otra;
    otra.LeeXML(NodoXML("Deformacion", {{"Ligadura", "5"}, {"GDL", "DX"}, {"Valor", "1"}}), &E);
    const std::string aviso = "Leyendo deformación impuesta en apoyo en formato obsoleto\n"
                              "Salvar el archivo para actualizar formato";
    // Each old-form read warns once, so two reads give two identical warnings.
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{aviso, aviso}));

    // Saved again, it takes the current form.
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create("Deformacion");
    d.EscribeXML(nodo);
    // The current form writes the ID of the support's node, here 2.
    EXPECT_EQ(nodo->GetAttribute("Nudo")->GetValue(), "2");
    EXPECT_FALSE(nodo->GetAttribute("Ligadura"));

    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> atributos;
        std::vector<std::string> error;
    };
    // While the support is unknown, the entity is "Deformacion impuesta"; once it is found, it is
    // "Deformacion impuesta en ligadura" with its ID.
    const Caso casos[] = {
        {{{"Ligadura", "9"}, {"GDL", "DX"}, {"Valor", "1"}}, {"Deformacion impuesta", "9", "Ligadura", "9", "no existe"}},
        {{{"Ligadura", "5"}, {"Valor", "1"}},
         {"Deformacion impuesta en ligadura", "5", "Atributo", "GDL", "no definido"}},
        {{{"Ligadura", "5"}, {"GDL", "XX"}}, {"Deformacion impuesta en ligadura", "5", "GDL", "XX", "incorrecto"}},
        {{{"Ligadura", "5"}, {"GDL", "DX"}},
         {"Deformacion impuesta en ligadura", "5", "Atributo", "Valor", "no definido"}},
    };
    for (const Caso& c : casos) {
        DeforImp mala;
        EXPECT_EQ(Error([&] { mala.LeeXML(NodoXML("Deformacion", c.atributos), &E); }), c.error);
    }
}
