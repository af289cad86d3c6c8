// Element loads and nodal forces: parameters, one-line texts and the
// attributes of their file elements.
#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "entities/Nudo.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "tests/elements/ElementosDePrueba.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Atributos = std::vector<std::pair<std::string, std::string>>;

// Collects every attribute of the node as name–value pairs in the order GetAttributes returns
// them, so comparing with an expected list checks the order and catches any extra attribute as
// well as the values.
Atributos Lee(const XMLUTIL::NodeRef& nodo)
{
    Atributos a;
    for (const XMLUTIL::AttributeRef& at : nodo->GetAttributes())
        a.emplace_back(at->GetName(), at->GetValue());
    return a;
}

// Fills Param from index 0 in the order given; entries past the end of p keep the zero that a new
// Carga starts with, as the CargaNueva test shows.
Carga Crea(Elemento* e, int tipo, int dir, std::vector<double> p)
{
    Carga c;
    c.Elemento = e;
    c.Tipo = tipo;
    c.Dir = dir;
    for (size_t i = 0; i < p.size(); ++i)
        c.Param[i] = p[i];
    return c;
}

// Bar 3 runs from node 1 at the origin to node 2 at (4, 0) with no profile or material, and the
// texts and attributes tested here work without either.
class Cargas : public testing::Test {
protected:
    Nudo a{1, 0, 0}, b{2, 4, 0};
    Barra2 barra{3, &a, &b, nullptr, nullptr};
    // Owns every element that De creates, so the raw pointers stored in the loads stay valid until
    // the fixture is destroyed.
    std::vector<std::unique_ptr<VigaDePrueba>> elementos;
    // A new element of the given type code and number 7.
    Elemento* De(const char* tipo)
    {
        // Each call makes a new beam numbered 7 on the same two nodes and then overwrites its type
        // code, so one fixture can show how a load's text changes with the element's type.
        elementos.push_back(std::make_unique<VigaDePrueba>(7, &a, &b));
        elementos.back()->Tipo = tipo;
        return elementos.back().get();
    }
};

}   // namespace

// A fresh load points at no element, has Tipo 1, Dir 0 and all twelve parameters zero; a fresh
// nodal force has no node and six zero values and orders.
TEST(CargaNueva, ReadyForReading)
{
    Carga c;
    EXPECT_EQ(c.Elemento, nullptr);
    EXPECT_EQ(c.Tipo, 1);
    EXPECT_EQ(c.Dir, 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(c.GetParam(i), 0.0);
    FuerzaNodal f;
    EXPECT_EQ(f.Nudo, nullptr);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(f.Valor[d], 0.0);
        EXPECT_EQ(f.Orden[d], 0);
    }
}

// Indices 0 to 11 are valid; 12 and −1 each raise the fatal error, which FatalThrows turns into a
// FatalExit exception so the test can go on, and each call records one message, giving two texts
// in all.
TEST(CargaParametros, IndexOutsideTheTwelveEndsTheProgram)
{
    FatalThrows lanza;
    MessageRecorder mensajes;
    Carga c;
    c.Param[11] = 4.5;
    EXPECT_EQ(c.GetParam(11), 4.5);
    EXPECT_THROW(c.GetParam(12), FatalExit);
    EXPECT_THROW(c.GetParam(-1), FatalExit);
    ASSERT_EQ(mensajes.Textos().size(), 2u);
    EXPECT_EQ(mensajes.Textos()[0], "Error en Carga::GetParam() indice incorrecto");
}

// The text depends on both the load kind and the element type. The thermal load on the plane bar
// shows Tm and Tgy and ignores its third value, 9, while on a BA3 element Tgz appears. Spring
// types print six decimals, and the unknown type "OTRO" lists six unlabelled values followed by
// "...".
TEST_F(Cargas, DescriptionsByKindAndElement)
{
    struct Caso {
        Carga carga;
        const char* texto;
    };
    const Caso casos[] = {
        {Crea(De(TipoVI2EE), UNI, YG, {2.5}), "Carga Uniforme Viga: 7 Direc: YG  q:   2.50"},
        {Crea(&barra, PUN, 0, {10, 1.5}), "Carga Puntual Barra: 3 -   F:  10.00  d:   1.50"},
        {Crea(&barra, TRA, XL, {1, -2}), "Carga Trapecial Barra: 3 Direc: XL  q1:   1.00  q2:  -2.00"},
        {Crea(&barra, TER, 0, {20, 0.5, 9}), "Carga Termica Barra: 3 -  Tm:  20.00  Tgy:   0.50"},
        {Crea(De(TipoBA3), TER, 0, {20, 0.5, 9}),
         "Carga Termica Barra: 7 -  Tm:  20.00  Tgy:   0.50  Tgz:   9.00"},
        {Crea(&barra, ERR, 0, {0.001, 0, 0.002, 0}),
         "Carga Error Barra: 3 -  X1: 0.0010 Y1: 0.0000 X2: 0.0020 Y2: 0.0000"},
        {Crea(De(TipoVI2EA), ERR, 0, {1, 2, 3, 4, 5, 6}),
         "Carga Error Viga: 7 -  X1: 1.0000 Y1: 2.0000 GZ1: 3.0000 X2: 4.0000 Y2: 5.0000"},
        {Crea(De(TipoVI2ELAS), PRET, 0, {1, 2, 3, 4, 5, 6}),
         "Carga Precarga Viga: 7 -  FX1: 1.0000 FY1: 2.0000 MZ1: 3.0000 FX2: 4.0000 FY2: 5.0000 "
         "MZ2: 6.0000"},
        {Crea(De(TipoREGZ), PRET, 0, {1, 2}), "Carga Precarga Muelle: 7 -  MZ1: 1.000000 MZ2: 2.000000"},
        {Crea(De(TipoREGX), ERR, 0, {1, 2}), "Carga Error Muelle: 7 -  GX1: 1.000000 GX2: 2.000000"},
        {Crea(De("OTRO"), ERR, 0, {1, 2, 3, 4, 5, 6}),
         "Carga Error Elem: 7 -    1.0000    2.0000    3.0000    4.0000    5.0000    6.0000  ..."},
        {Crea(&barra, MOM, 0, {8, 1.2}), "Carga Momento Barra: 3 -   M:   8.00  d:   1.20"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.carga.GetDescripcion(), c.texto);
}

// On the space beam an error load labels all twelve values, from X1 to GZ2.
TEST_F(Cargas, SpaceBeamShapeErrorListsTwelveValues)
{
    std::vector<double> p(12);
    for (int i = 0; i < 12; ++i)
        p[i] = i + 1;
    const Carga c = Crea(De(TipoVI3EE), ERR, 0, p);
    EXPECT_EQ(c.GetDescripcion(),
              "Carga Error Viga: 7 -  X1: 1.0000 Y1: 2.0000 Z1: 3.0000 GX1: 4.0000 GY1: 5.0000 "
              "GZ1: 6.0000 X2: 7.0000 Y2: 8.0000 Z2: 9.0000 GX2: 10.0000 GY2: 11.0000 GZ2: 12.0000");
}

// Dir is written for the directional kinds, and a Dir of 0 becomes a single space. ERR and PRET
// write only their nonzero parameters, named by one-based index, so Param[2] = 0.002 becomes P03.
// TER writes Tgz only when it is nonzero.
TEST_F(Cargas, FileAttributesByKind)
{
    struct Caso {
        Carga carga;
        Atributos atributos;
    };
    const Caso casos[] = {
        {Crea(&barra, PUN, YL, {-10, 1.5}),
         {{"Elemento", "3"}, {"Tipo", "PUN"}, {"Dir", "YL"}, {"F", "-10"}, {"D", "1.5"}}},
        {Crea(&barra, UNI, 0, {2.5}), {{"Elemento", "3"}, {"Tipo", "UNI"}, {"Dir", " "}, {"q", "2.5"}}},
        {Crea(&barra, TRA, XG, {1, 2}),
         {{"Elemento", "3"}, {"Tipo", "TRA"}, {"Dir", "XG"}, {"q1", "1"}, {"q2", "2"}}},
        {Crea(&barra, TER, 0, {20, 0}), {{"Elemento", "3"}, {"Tipo", "TER"}, {"Tm", "20"}, {"Tgy", "0"}}},
        {Crea(&barra, TER, 0, {20, 0, 0.25}),
         {{"Elemento", "3"}, {"Tipo", "TER"}, {"Tm", "20"}, {"Tgy", "0"}, {"Tgz", "0.25"}}},
        {Crea(&barra, ERR, 0, {0, 0, 0.002}), {{"Elemento", "3"}, {"Tipo", "ERR"}, {"P03", "0.002"}}},
        {Crea(&barra, PRET, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3}),
         {{"Elemento", "3"}, {"Tipo", "PRET"}, {"P01", "1"}, {"P12", "-3"}}},
        {Crea(&barra, MOM, 0, {8, 1.2}), {{"Elemento", "3"}, {"Tipo", "MOM"}, {"M", "8"}, {"D", "1.2"}}},
    };
    for (const Caso& c : casos) {
        // Each case gets a new node, so attributes from an earlier case cannot appear in a later
        // one.
        XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(TagCargaBarra);
        c.carga.EscribeXML(nodo);
        EXPECT_EQ(Lee(nodo), c.atributos) << c.carga.Tipo;
    }
}

// The plane form (argument 0) skips FZ, so the 7 in Valor[2] shows only in the space form, and the
// rotation order is labelled "Giro" there instead of "GiroZ".
TEST(FuerzaNodalTexto, PlaneAndSpaceForms)
{
    Nudo n3(3, 0, 0), n4(4, 0, 0);
    FuerzaNodal plana;
    plana.Nudo = &n3;
    plana.Valor[0] = 10;
    plana.Valor[2] = 7;   // FZ: not looked at in the plane form
    plana.Valor[5] = 5;
    plana.Orden[5] = 1;
    EXPECT_EQ(plana.GetDescripcion(0), "Fuerza Nudo: 3  Fx:  10.000  Mz:   5.000 Giro: 1");
    EXPECT_EQ(plana.GetDescripcion(1),
              "Fuerza Nudo: 3  Fx:  10.000  Fz:   7.000  Mz:   5.000 GiroZ: 1");

    // Zero components are left out together with their order, so Orden[4] = 5 never appears.
    FuerzaNodal espacial;
    espacial.Nudo = &n4;
    espacial.Valor[1] = -2;
    espacial.Valor[3] = 1;
    espacial.Orden[3] = 2;
    espacial.Valor[4] = 0;
    espacial.Orden[4] = 5;   // a zero component shows no order
    EXPECT_EQ(espacial.GetDescripcion(1), "Fuerza Nudo: 4  Fy:  -2.000  Mx:   1.000 GiroX: 2");

    // When no shown component is nonzero the text reads "Nula", and a force with no node prints
    // node 0.
    FuerzaNodal soloZ;
    soloZ.Nudo = &n4;
    soloZ.Valor[2] = 1;
    EXPECT_EQ(soloZ.GetDescripcion(0), "Fuerza Nudo: 4  Nula");
    EXPECT_EQ(FuerzaNodal().GetDescripcion(1), "Fuerza Nudo: 0  Nula");
}

// Nudo is always written; each nonzero component is written as FX…MZ, and its order attribute only
// when that order is nonzero, so FX's order of 0 is left out.
TEST(FuerzaNodalArchivo, NonzeroComponentsWithTheirOrders)
{
    Nudo n3(3, 0, 0);
    FuerzaNodal f;
    f.Nudo = &n3;
    XMLUTIL::NodeRef nula = XMLUTIL::Node::Create(TagFuerzaNudo);
    f.EscribeXML(nula);
    EXPECT_EQ(Lee(nula), (Atributos{{"Nudo", "3"}}));

    f.Valor[0] = 10;
    f.Orden[0] = 0;
    f.Valor[5] = -2.5;
    f.Orden[5] = 1;
    f.Orden[1] = 4;   // FY is zero: neither value nor order
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(TagFuerzaNudo);
    f.EscribeXML(nodo);
    EXPECT_EQ(Lee(nodo), (Atributos{{"Nudo", "3"}, {"FX", "10"}, {"MZ", "-2.5"}, {"OrdenMZ", "1"}}));
}
