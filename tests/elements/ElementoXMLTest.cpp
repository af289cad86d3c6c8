// The "Elemento" entity of the model file: writer, reader, its refusals.
#include "elements/Barra2.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "model/FabricaElementos.h"
#include "tests/model/ModeloDePrueba.h"
#include "xml/ExcepObjetoMalDefinido.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Atributos = std::vector<std::pair<std::string, std::string>>;

// Builds a hand-made element node whose attributes keep the given order, so each case can feed
// LeeXML with exactly the missing, extra or wrong attributes it needs.
XMLUTIL::NodeRef Nodo(const Atributos& atributos)
{
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(TagElemento);
    for (const auto& [nombre, valor] : atributos)
        nodo->AddAttribute(nombre.c_str(), valor);
    return nodo;
}

// Collects the attributes in the order the node returns them, so comparing two lists checks the
// writer's attribute order as well as the names and values.
Atributos Lista(const XMLUTIL::NodeRef& nodo)
{
    Atributos lista;
    for (const auto& a : nodo->GetAttributes())
        lista.emplace_back(a->GetName(), a->GetValue());
    return lista;
}

// Three nodes (1 at the origin, 2 at (300, 0), 4 at the origin too) and one
// bar 7 already in the model; the "Especial" profile "Tubo" and material "Acero".
struct Modelo {
    Estructura E;
    // E is declared before K, so E already exists when K is built from it; swapping the two
    // members would hand K an object that is not yet constructed.
    Constructor K{E};
    Nudo *N1, *N2, *N4;
    Modelo()
    {
        N1 = K.N(1, 0, 0);
        N2 = K.N(2, 300, 0);
        // N4 sits on N1, so an element from node 1 to node 4 has length 0; the "longitud nula"
        // case relies on this.
        N4 = K.N(4, 0, 0);
        // Bar 7 takes ID 7 in the model; the "ID repetido" case relies on it.
        K.B(7, N1, N2);
    }
};

}  // namespace

TEST(ElementoXML, EscribeCadaAtributoBajoSuCondicion)
{
    Modelo m;
    Barra2 barra(3, m.N1, m.N2, m.K.Perfil, m.K.Acero);
    // Each field below is set away from its default so that its conditional attribute shows up.
    // OrdenGDL1 stays all 0 and is missing from the expected list, while OrdenGDL2 has one
    // non-zero entry and is written as six space-separated integers.
    barra.OrientacionPerfil = 1;
    barra.EnergiaCortante = 1;
    barra.OrdenGDL2[1] = 2;
    // BetaPropio 1 is what makes BetaXY and BetaXZ appear in the expected list.
    barra.BetaPropio = 1;
    barra.BetaXY = 0.7;
    barra.BetaXZ = 2.5;
    // Each write gets a fresh node, so the list holds only what that one call wrote.
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(TagElemento);
    barra.EscribeXML(nodo);
    EXPECT_EQ(Lista(nodo), (Atributos{{"Tipo", "BA2"}, {"ID", "3"}, {"N1", "1"}, {"N2", "2"},
                                      {"Perfil", "Tubo"}, {"Material", "Acero"}, {"OrientacionPerfil", "1"},
                                      {"EnergiaCortante", "1"}, {"OrdenGDL2", "0 2 0 0 0 0"},
                                      {"BetaPropio", "1"}, {"BetaXY", "0.7"}, {"BetaXZ", "2.5"}}));

    // A spring: one node, no profile or material, its stiffness; orders all 0.
    ResorteGZ resorte;
    resorte.ID = 9;
    resorte.N1 = m.N2;
    // The expected text "1.23457e+06" shows that doubles are written to six significant digits.
    resorte.Rigidez = 1234567.0;
    nodo = XMLUTIL::Node::Create(TagElemento);
    resorte.EscribeXML(nodo);
    EXPECT_EQ(Lista(nodo), (Atributos{{"Tipo", "REGZ"}, {"ID", "9"}, {"N1", "2"}, {"Rigidez", "1.23457e+06"}}));

    // Space elements carry their local-axis data: the angle or the auxiliary point.
    Barra2 espacial(5, m.N1, m.N2, nullptr, nullptr);
    // The object is a Barra2, but it is given the BA3 type, and the expected output carries the
    // space attributes. The null profile and material leave out Perfil and Material.
    espacial.Tipo = TipoBA3;
    espacial.AnguloFi = 30.0;
    nodo = XMLUTIL::Node::Create(TagElemento);
    espacial.EscribeXML(nodo);
    EXPECT_EQ(Lista(nodo), (Atributos{{"Tipo", "BA3"}, {"ID", "5"}, {"N1", "1"}, {"N2", "2"},
                                      {"ModoSistemaLocal", "0"}, {"AnguloFi", "30"}}));
    // In mode 1 the auxiliary point replaces AnguloFi in the output. In mode 0 the angle was
    // written and no point.
    espacial.ModoSistemaLocal = 1;
    espacial.Xaux = 1;
    espacial.Yaux = 2;
    espacial.Zaux = 3;
    nodo = XMLUTIL::Node::Create(TagElemento);
    espacial.EscribeXML(nodo);
    EXPECT_EQ(Lista(nodo), (Atributos{{"Tipo", "BA3"}, {"ID", "5"}, {"N1", "1"}, {"N2", "2"},
                                      {"ModoSistemaLocal", "1"}, {"Xaux", "1"}, {"Yaux", "2"}, {"Zaux", "3"}}));
}

TEST(ElementoXML, EscribirYLeerDevuelveCadaDato)
{
    Modelo m;
    Viga2 viga;
    viga.ID = 12;
    // N1 and N2 are swapped against the node IDs, so a reader that mixed up the ends would fail.
    viga.N1 = m.N2;
    viga.N2 = m.N1;
    viga.Perfil = m.K.Perfil;
    viga.Material = m.K.Acero;
    viga.OrientacionPerfil = 1;
    viga.OrdenGDL1[2] = 1;
    viga.BetaPropio = 1;
    // Written as "1.23457", six significant digits, which is why it is compared below with 1.23457
    // and not with the value set here.
    viga.BetaXY = 1.23456789;
    viga.BetaXZ = 3.0;
    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create(TagElemento);
    viga.EscribeXML(nodo);

    std::unique_ptr<Elemento> leida = CreaElemento(TipoVI2EE);
    // Node IDs, the profile name and the material name are looked up in m.E. The checks below
    // compare pointers to the model's own objects.
    leida->LeeXML(nodo, &m.E);
    EXPECT_EQ(leida->ID, 12);
    EXPECT_EQ(leida->N1, m.N2);
    EXPECT_EQ(leida->N2, m.N1);
    EXPECT_EQ(leida->Perfil, m.K.Perfil);
    EXPECT_EQ(leida->Material, m.K.Acero);
    EXPECT_EQ(leida->OrientacionPerfil, 1);
    EXPECT_EQ(leida->OrdenGDL1[2], 1);
    EXPECT_EQ(leida->BetaPropio, 1);
    EXPECT_DOUBLE_EQ(leida->BetaXY, 1.23457);   // six significant digits
    EXPECT_DOUBLE_EQ(leida->BetaXZ, 3.0);
}

TEST(ElementoXML, LecturaLenienteYAtributosQueSeIgnoran)
{
    Modelo m;
    // "N2" 0 on a spring: no second node, no error; its stiffness is read.
    ResorteGZ resorte;
    // N2 "0" leaves N2 null on a spring instead of being refused.
    resorte.LeeXML(Nodo({{"ID", "20"}, {"N1", "2"}, {"N2", "0"}, {"Rigidez", "500"}}), &m.E);
    EXPECT_EQ(resorte.N2, nullptr);
    EXPECT_DOUBLE_EQ(resorte.Rigidez, 500.0);

    // Orders: as many integers as there are, the rest 0; the reading stops at a word.
    Barra2 barra;
    // "0 0 1" fills the first three orders and leaves the rest 0. In "3 x 4" the reading stops at
    // "x", so the 4 after it is never read.
    barra.LeeXML(Nodo({{"ID", "21"}, {"N1", "1"}, {"N2", "2"}, {"Perfil", "Tubo"}, {"Material", "Acero"},
                       {"OrdenGDL1", "0 0 1"}, {"OrdenGDL2", "3 x 4"}, {"ModoSistemaLocal", "1"},
                       {"AnguloFi", "45"}, {"BetaPropio", "-1"}}),
                 &m.E);
    const int esperado1[6] = {0, 0, 1, 0, 0, 0};
    const int esperado2[6] = {3, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(barra.OrdenGDL1[i], esperado1[i]);
        EXPECT_EQ(barra.OrdenGDL2[i], esperado2[i]);
    }
    // A plane bar ignores the space attributes; BetaPropio -1 reads no factors.
    EXPECT_EQ(barra.ModoSistemaLocal, 0);
    EXPECT_DOUBLE_EQ(barra.AnguloFi, 0.0);
    EXPECT_EQ(barra.BetaPropio, -1);
    // With BetaPropio -1, BetaXY keeps the factory default of 1.0 for a bar.
    EXPECT_DOUBLE_EQ(barra.BetaXY, 1.0);

    // "Balasto" prevails over "Rigidez".
    Barra2 otra;
    otra.LeeXML(Nodo({{"ID", "22"}, {"N1", "1"}, {"N2", "2"}, {"Perfil", "Tubo"}, {"Material", "Acero"},
                      {"Balasto", "7"}, {"Rigidez", "5"}}),
                &m.E);
    // Balasto and Rigidez are both given, and Rigidez ends up holding the Balasto value 7.
    EXPECT_DOUBLE_EQ(otra.Rigidez, 7.0);
}

TEST(ElementoXML, LaFabricaDaCadaClaseConSusFactores)
{
    // Default buckling factors each type gets from the factory. Beams start at 0.5, VI2EA at 0.7
    // about XY, and bars and springs at 1.0.
    struct Caso { const char* Tipo; double BetaXY, BetaXZ; };
    for (const Caso& c : {Caso{TipoBA2, 1.0, 1.0}, Caso{TipoREGX, 1.0, 1.0}, Caso{TipoREGY, 1.0, 1.0},
                          Caso{TipoREGZ, 1.0, 1.0}, Caso{TipoVI2EE, 0.5, 0.5}, Caso{TipoVI2EA, 0.7, 0.5},
                          Caso{TipoBA3, 1.0, 1.0}, Caso{TipoVI3EE, 0.5, 0.5}, Caso{TipoVI2ELAS, 0.5, 0.5}}) {
        std::unique_ptr<Elemento> e = CreaElemento(c.Tipo);
        ASSERT_NE(e, nullptr) << c.Tipo;
        EXPECT_EQ(e->GetTipo(), c.Tipo);
        EXPECT_DOUBLE_EQ(e->BetaXY, c.BetaXY) << c.Tipo;
        EXPECT_DOUBLE_EQ(e->BetaXZ, c.BetaXZ) << c.Tipo;
    }
    // Type names are matched case by case: lowercase "ba2" is unknown and gives nullptr.
    EXPECT_EQ(CreaElemento("ba2"), nullptr);
}

TEST(ElementoXML, CadaDefectoSeRechazaConSuMotivo)
{
    struct Caso {
        const char* Que;
        const char* Tipo;
        Atributos Nodo;
        std::string Id, Motivo1, Motivo2, Motivo3;
    };
    // The con helper appends a valid Perfil and Material so that a case fails only on its own
    // defect. Rows without con show which check runs first: "perfil desconocido" has no Material
    // yet is refused on Perfil, and "sin ID" is refused before nodes or profile are looked at.
    const Atributos pm = {{"Perfil", "Tubo"}, {"Material", "Acero"}};
    auto con = [&](Atributos a) {
        a.insert(a.end(), pm.begin(), pm.end());
        return a;
    };
    // Each row holds the description, the type, the attributes, the expected Id text ("" when ID
    // is missing) and the three reason strings. "N2 nulo" on VI2EE with "-3" is reported as a
    // missing N2. "longitud nula" joins nodes 1 and 4, which coincide.
    const std::vector<Caso> casos = {
        {"sin ID", TipoBA2, {{"N1", "1"}, {"N2", "2"}}, "", "Atributo", "ID", "no existe"},
        {"ID repetido", TipoBA2, con({{"ID", "7"}, {"N1", "1"}, {"N2", "2"}}), "7", "Elemento", "repetido", ""},
        {"sin N1", TipoBA2, {{"ID", "8"}, {"N2", "2"}}, "8", "Atributo", "N1", "no existe"},
        {"N1 desconocido", TipoBA2, con({{"ID", "8"}, {"N1", "5"}, {"N2", "2"}}), "8", "Nudo", "5", "no existe"},
        {"N2 desconocido", TipoBA2, con({{"ID", "8"}, {"N1", "1"}, {"N2", "6"}}), "8", "Nudo", "6", "no existe"},
        {"perfil desconocido", TipoBA2, {{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"Perfil", "IPE 999"}}, "8",
         "Perfil", "IPE 999", "no existe"},
        {"material desconocido", TipoBA2, {{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"Material", "Oro"}}, "8",
         "Material", "Oro", "no existe"},
        {"BetaXY ausente", TipoBA2, con({{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"BetaPropio", "1"}}), "8",
         "Atributo", "BetaXY", "no definido"},
        {"BA3 sin Xaux", TipoBA3, con({{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"ModoSistemaLocal", "1"}}), "8",
         "Atributo", "Xaux", "no definido"},
        // What the stiffness of a bar or beam would divide by.
        {"sin N2", TipoBA2, con({{"ID", "8"}, {"N1", "1"}}), "8", "Atributo", "N2", "no existe"},
        {"N2 nulo", TipoVI2EE, con({{"ID", "8"}, {"N1", "1"}, {"N2", "-3"}}), "8", "Atributo", "N2", "no existe"},
        {"N2 igual a N1", TipoBA2, con({{"ID", "8"}, {"N1", "1"}, {"N2", "1"}}), "8", "Nudo", "1", "repetido"},
        {"longitud nula", TipoVI2EA, con({{"ID", "8"}, {"N1", "1"}, {"N2", "4"}}), "8", "Longitud", "0",
         "incorrecta"},
        {"sin perfil", TipoBA2, {{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"Material", "Acero"}}, "8", "Atributo",
         "Perfil", "no existe"},
        {"balasto negativo", TipoVI2ELAS, con({{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"Balasto", "-1"}}), "8",
         "Atributo", "Balasto", "incorrecto"},
        {"sin material", TipoVI2EE, {{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"Perfil", "Tubo"}}, "8", "Atributo",
         "Material", "no existe"},
    };
    // One model is shared by all cases; each case adds its own element read from its own node.
    Modelo m;
    for (const Caso& c : casos) {
        std::unique_ptr<Elemento> e = CreaElemento(c.Tipo);
        try {
            e->LeeXML(Nodo(c.Nodo), &m.E);
            // Reached only when LeeXML did not throw. The loop still goes on to the remaining
            // cases.
            ADD_FAILURE() << c.Que << ": accepted";
        } catch (const ExcepObjetoMalDefinido& ex) {
            // Every refusal names the entity "Elemento" and carries the ID as text.
            EXPECT_EQ(ex.Entidad, "Elemento") << c.Que;
            EXPECT_EQ(ex.Id, c.Id) << c.Que;
            EXPECT_EQ(ex.Motivo1, c.Motivo1) << c.Que;
            EXPECT_EQ(ex.Motivo2, c.Motivo2) << c.Que;
            EXPECT_EQ(ex.Motivo3, c.Motivo3) << c.Que;
        }
    }
}

TEST(ElementoXML, UnResorteNoNecesitaSegundoNudoNiPerfil)
{
    Modelo m;
    for (const char* tipo : {TipoREGX, TipoREGY, TipoREGZ}) {
        std::unique_ptr<Elemento> e = CreaElemento(tipo);
        // No N2, Perfil or Material is given, and all three spring types read the node without
        // throwing.
        EXPECT_NO_THROW(e->LeeXML(Nodo({{"ID", "30"}, {"N1", "1"}, {"Rigidez", "10"}}), &m.E)) << tipo;
    }
}

TEST(ElementoXML, LosValoresQueNoSonDefectosSeLeen)
{
    // Own buckling factors of 0 and below (no buckling length, or its
    // mirror), a space beam's axis mode other than 0 and 1 (nothing more is
    // read), a profile without inertia and a material without E: the
    // analysis decides what it can work with.
    Modelo m;
    // The profile is added to the "Especial" family so the reader finds it by name. The test
    // expects its Iz to be 0.
    m.E.FamiliaEspecial->ListaPerfiles.push_back(
        std::make_unique<PerfilEstruc>("SinIz", 10.0, 0.0, 0.0, 0.0, 5.0, 5.0));
    // A default-constructed material whose E the test expects to be 0. Codigo and Nombre are both
    // set so a lookup by either one finds it.
    auto blando = std::make_unique<Material>();
    blando->Codigo = blando->Nombre = "Blando";
    m.E.ListaMateriales.push_back(std::move(blando));

    std::unique_ptr<Elemento> e = CreaElemento(TipoVI2EA);
    e->LeeXML(Nodo({{"ID", "8"}, {"N1", "1"}, {"N2", "2"}, {"Perfil", "SinIz"}, {"Material", "Blando"},
                    {"BetaPropio", "1"}, {"BetaXY", "0"}, {"BetaXZ", "-0.5"}}),
              &m.E);
    // A factor of 0 and a negative factor are kept exactly as read.
    EXPECT_EQ(e->BetaXY, 0.0);
    EXPECT_EQ(e->BetaXZ, -0.5);
    EXPECT_EQ(e->Perfil->Iz, 0.0);
    EXPECT_EQ(e->Material->E, 0.0);

    // With mode 2 neither AnguloFi nor Xaux is read, even though both are present, and both stay
    // 0.
    e = CreaElemento(TipoVI3EE);
    e->LeeXML(Nodo({{"ID", "9"}, {"N1", "1"}, {"N2", "2"}, {"Perfil", "Tubo"}, {"Material", "Acero"},
                    {"ModoSistemaLocal", "2"}, {"AnguloFi", "30"}, {"Xaux", "1"}}),
              &m.E);
    EXPECT_EQ(e->ModoSistemaLocal, 2);
    EXPECT_EQ(e->AnguloFi, 0.0);
    EXPECT_EQ(e->Xaux, 0.0);
}
