// Readers of the "CargaBarra" and "FuerzaNudo" entities.
#include "platform/core/Mensajes.h"
#include "tests/model/ModeloDePrueba.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Atributos = std::vector<std::pair<std::string, std::string>>;

// Builds an element with the given tag and adds the attributes in list order; the readers under
// test are fed these nodes.
XMLUTIL::NodeRef Nodo(const char* tag, const Atributos& atributos)
{
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(tag);
    for (const auto& [nombre, valor] : atributos)
        nodo->AddAttribute(nombre.c_str(), valor);
    return nodo;
}

// Nodes 1 and 2, bar 5 between them.
struct Modelo {
    // K is built from E, and members are initialised in declaration order, so E must stay declared
    // before K.
    Estructura E;
    Constructor K{E};
    Nudo *A, *B;
    Barra2* Barra;
    Modelo()
    {
        A = K.N(1, 0, 0);
        B = K.N(2, 100, 0);
        Barra = K.B(5, A, B);
    }
};

}  // namespace

// Each kind reads its own attributes into Param in order. Dir is matched without regard to case
// ("xl" gives XL), while Tipo is not (see "pun" below). An unknown Dir text gives 0, and every
// parameter from index 3 on stays zero.
TEST(CargaXML, CadaTipoSeLeeConSusValores)
{
    Modelo m;
    struct Caso { Atributos Nodo; int Tipo, Dir; double P0, P1, P2; };
    const std::vector<Caso> casos = {
        {{{"Elemento", "5"}, {"Tipo", "PUN"}, {"Dir", "xl"}, {"F", "10"}, {"D", "2.5"}}, PUN, XL, 10, 2.5, 0},
        {{{"Elemento", "5"}, {"Tipo", "UNI"}, {"Dir", "YG"}, {"q", "-3"}}, UNI, YG, -3, 0, 0},
        {{{"Elemento", "5"}, {"Tipo", "TRA"}, {"Dir", "ZL"}, {"q1", "1"}, {"q2", "4"}}, TRA, ZL, 1, 4, 0},
        {{{"Elemento", "5"}, {"Tipo", "TER"}, {"Tm", "20"}, {"Tgy", "5"}}, TER, 0, 20, 5, 0},
        {{{"Elemento", "5"}, {"Tipo", "TER"}, {"Tm", "20"}, {"Tgy", "5"}, {"Tgz", "6"}}, TER, 0, 20, 5, 6},
        {{{"Elemento", "5"}, {"Tipo", "ERR"}, {"P03", "0.5"}}, ERR, 0, 0, 0, 0.5},
        {{{"Elemento", "5"}, {"Tipo", "PRET"}, {"P01", "7"}, {"P02", "8"}}, PRET, 0, 7, 8, 0},
        {{{"Elemento", "5"}, {"Tipo", "MOM"}, {"M", "9"}, {"D", "1"}}, MOM, 0, 9, 1, 0},
        // An unknown direction text is no error: no direction.
        {{{"Elemento", "5"}, {"Tipo", "PUN"}, {"Dir", "XX"}, {"F", "1"}, {"D", "0"}}, PUN, 0, 1, 0, 0},
    };
    for (const Caso& c : casos) {
        Carga carga;
        carga.LeeXML(Nodo(TagCargaBarra, c.Nodo), &m.E);
        EXPECT_EQ(carga.Elemento, m.Barra);
        EXPECT_EQ(carga.Tipo, c.Tipo);
        EXPECT_EQ(carga.Dir, c.Dir) << c.Tipo;
        EXPECT_DOUBLE_EQ(carga.Param[0], c.P0) << c.Tipo;
        EXPECT_DOUBLE_EQ(carga.Param[1], c.P1) << c.Tipo;
        EXPECT_DOUBLE_EQ(carga.Param[2], c.P2) << c.Tipo;
        for (int i = 3; i < 12; ++i)
            EXPECT_EQ(carga.Param[i], 0.0);
    }
}

// Every fault throws ExcepObjetoMalDefinido for "CargaBarra". Id holds the element number only
// after the element has been found, so it is empty both when Elemento is missing and when bar 6
// does not exist. Checks run in order: element, then type, then that kind's attributes.
TEST(CargaXML, CadaDefectoSeRechazaConSuMotivo)
{
    Modelo m;
    struct Caso { Atributos Nodo; std::string Id, Motivo1, Motivo2, Motivo3; };
    const std::vector<Caso> casos = {
        {{{"Tipo", "UNI"}}, "", "Elemento", "", "no definido"},
        {{{"Elemento", "6"}, {"Tipo", "UNI"}}, "", "Elemento", "6", "no existe"},
        {{{"Elemento", "5"}}, "5", "Tipo de carga", "", "no definido"},
        {{{"Elemento", "5"}, {"Tipo", "pun"}}, "5", "Tipo de carga", "pun", "incorrecto"},
        {{{"Elemento", "5"}, {"Tipo", "UNI"}, {"q", "1"}}, "5", "Atributo", "Dir", "no definido"},
        {{{"Elemento", "5"}, {"Tipo", "PUN"}, {"Dir", "YL"}, {"F", "1"}}, "5", "Atributo", "D", "no definido"},
        {{{"Elemento", "5"}, {"Tipo", "TER"}, {"Tm", "1"}}, "5", "Atributo", "Tgy", "no definido"},
        {{{"Elemento", "5"}, {"Tipo", "MOM"}, {"D", "1"}}, "5", "Atributo", "M", "no definido"},
    };
    for (const Caso& c : casos) {
        Carga carga;
        try {
            carga.LeeXML(Nodo(TagCargaBarra, c.Nodo), &m.E);
            // Reached only when LeeXML accepts the node without throwing.
            ADD_FAILURE() << c.Motivo2 << ": accepted";
        } catch (const ExcepObjetoMalDefinido& e) {
            EXPECT_EQ(e.Entidad, "CargaBarra");
            EXPECT_EQ(e.Id, c.Id);
            EXPECT_EQ(e.Motivo1, c.Motivo1);
            EXPECT_EQ(e.Motivo2, c.Motivo2);
            EXPECT_EQ(e.Motivo3, c.Motivo3);
        }
    }
}

// On a BA3 element a thermal load with zero gradient is read silently. Nonzero Tgy or Tgz give one
// warning and are set to zero, while Tm keeps its value of 20.
TEST(CargaXML, GradienteTermicoEnBarraEspacialSeDescartaConAviso)
{
    Modelo m;
    m.Barra->Tipo = TipoBA3;
    MessageRecorder mensajes;
    Carga sinGradiente;
    sinGradiente.LeeXML(Nodo(TagCargaBarra, {{"Elemento", "5"}, {"Tipo", "TER"}, {"Tm", "20"}, {"Tgy", "0"}}), &m.E);
    EXPECT_TRUE(mensajes.Mensajes.empty());

    Carga carga;
    carga.LeeXML(Nodo(TagCargaBarra, {{"Elemento", "5"}, {"Tipo", "TER"}, {"Tm", "20"}, {"Tgy", "3"}, {"Tgz", "4"}}),
                 &m.E);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Elemento 5 es de tipo barra articulada 3D\n"
                                                          "No soporta gradientes térmicos - Se ignoran"});
    EXPECT_DOUBLE_EQ(carga.Param[0], 20.0);
    EXPECT_EQ(carga.Param[1], 0.0);
    EXPECT_EQ(carga.Param[2], 0.0);
}

// OrdenFY is present but FY is not, so the order is not read, and the expected orders below show
// it as 0.
TEST(CargaXML, FuerzaNodal)
{
    Modelo m;
    FuerzaNodal f;
    f.LeeXML(Nodo(TagFuerzaNudo, {{"Nudo", "2"}, {"FX", "10"}, {"MZ", "5"}, {"OrdenMZ", "1"}, {"OrdenFY", "3"}}),
             &m.E);
    EXPECT_EQ(f.Nudo, m.B);
    const double valores[6] = {10, 0, 0, 0, 0, 5};
    const int ordenes[6] = {0, 0, 0, 0, 0, 1};   // an order without its value is not read
    for (int d = 0; d < 6; ++d) {
        EXPECT_DOUBLE_EQ(f.Valor[d], valores[d]);
        EXPECT_EQ(f.Orden[d], ordenes[d]);
    }

    // Writing drops the zero components; reading it back gives the same force.
    XMLUTIL::NodeRef escrito = XMLUTIL::Node::Create(TagFuerzaNudo);
    // Writing leaves out the zero components, so reading the node back must give the same six
    // values and orders.
    f.EscribeXML(escrito);
    FuerzaNodal otra;
    otra.LeeXML(escrito, &m.E);
    for (int d = 0; d < 6; ++d) {
        EXPECT_DOUBLE_EQ(otra.Valor[d], valores[d]);
        EXPECT_EQ(otra.Orden[d], ordenes[d]);
    }

    // A missing Nudo and an unknown node number are told apart by the three reasons; in both cases
    // Id stays empty.
    struct Caso { Atributos Nodo; std::string Motivo1, Motivo2, Motivo3; };
    for (const Caso& c : {Caso{{{"FX", "1"}}, "Atributo", "Nudo", "no definido"},
                          Caso{{{"Nudo", "12"}, {"FX", "1"}}, "Nudo", "12", "no existe"}}) {
        FuerzaNodal mala;
        try {
            mala.LeeXML(Nodo(TagFuerzaNudo, c.Nodo), &m.E);
            ADD_FAILURE() << c.Motivo2;
        } catch (const ExcepObjetoMalDefinido& e) {
            EXPECT_EQ(e.Entidad, "FuerzaNudo");
            EXPECT_EQ(e.Id, "");
            EXPECT_EQ(e.Motivo1, c.Motivo1);
            EXPECT_EQ(e.Motivo2, c.Motivo2);
            EXPECT_EQ(e.Motivo3, c.Motivo3);
        }
    }
}
