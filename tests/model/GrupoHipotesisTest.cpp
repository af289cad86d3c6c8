// Load-case groups: the combinations they generate, the limit on their
// number, the copies, and the model file's GrupoHipotesis element.
#include "ModeloDePrueba.h"

#include "model/CombinacionHipotesis.h"
#include "model/GrupoHipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "tests/xml/CarpetaTemporal.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <gtest/gtest.h>

namespace {

// A model with n load cases (IDs 1..n) and helpers to group them.
struct Casos {
    Estructura E;
    // Case k gets ID k, a name built from "H%d", and position k-1 in ListaHipotesis.
    explicit Casos(int n)
    {
        for (int id = 1; id <= n; ++id)
            E.ListaHipotesis.push_back(std::make_unique<Hipotesis>(id, Formatea("H%d", id)));
    }
    // This lookup only holds while case ID k stays at position k-1. Cases appended later do not
    // move the first ones.
    Hipotesis* H(int id) const { return E.ListaHipotesis[static_cast<std::size_t>(id - 1)].get(); }
    // Unless given, a group is active with both factors 1. The IDs are added in the given order,
    // repeats included.
    GrupoHipotesis* G(const std::string& nombre, std::vector<int> ids, int activo = 1, double d = 1.0, double f = 1.0)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->Activo = activo;
        g->GamaDesfResist = d;
        g->GamaFavoResist = f;
        for (int id : ids)
            g->ListaHipotesis.push_back(H(id));
        // The model owns the group. The returned pointer stays valid because the unique_ptr's
        // object never moves.
        E.ListaGrupos.push_back(std::move(g));
        return E.ListaGrupos.back().get();
    }
    // The IDs of the members of combination c.
    std::vector<int> Miembros(int c) const
    {
        std::vector<int> ids;
        for (const Hipotesis* h : E.ListaCombinaciones[static_cast<std::size_t>(c)]->ListaHipotesis)
            ids.push_back(h->ID);
        return ids;
    }
};

}   // namespace

TEST(GrupoHipotesis, ValoresIniciales)
{
    GrupoHipotesis g;
    EXPECT_EQ(g.Nombre, "");
    EXPECT_EQ(g.GamaDesfResist, 1.0);
    EXPECT_EQ(g.GamaFavoResist, 1.0);
    EXPECT_EQ(g.Activo, 1);
    EXPECT_TRUE(g.ListaHipotesis.empty());
}

// Combination c takes a's member c % 2 and b's member c / 2. For example, c = 3 gives a's second
// case (2) and b's second case (4), so {2, 4}.
TEST(GrupoHipotesis, CombinacionesProductoConElPrimerGrupoMasRapido)
{
    // Groups of 2 and 3 members: 6 combinations, the first group fastest.
    Casos m(5);
    GrupoHipotesis* a = m.G("A", {1, 2});
    GrupoHipotesis* b = m.G("B", {3, 4, 5});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 6);
    ASSERT_EQ(m.E.ListaCombinaciones.size(), 6u);
    const std::vector<std::vector<int>> esperadas = {{1, 3}, {2, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(m.Miembros(c), esperadas[static_cast<std::size_t>(c)]) << c;
        const CombinacionHipotesis& comb = *m.E.ListaCombinaciones[static_cast<std::size_t>(c)];
        EXPECT_EQ(comb.NumHipotesis, 2);
        // Each combination keeps the list of contributing groups in their order.
        EXPECT_EQ(comb.ListaGrupos, (std::vector<GrupoHipotesis*>{a, b}));
    }
    m.E.BorraCombinaciones();
    EXPECT_TRUE(m.E.ListaCombinaciones.empty());
}

TEST(GrupoHipotesis, GruposQueNoCuentan)
{
    // An empty group and an inactive one add no factor: 2, 0 and 3 (inactive) give 2.
    Casos m(5);
    m.G("A", {1, 2});
    m.G("Vacio", {});
    m.G("Inactivo", {3, 4, 5}, 0);
    EXPECT_EQ(m.E.GeneraCombinaciones(), 2);
    EXPECT_EQ(m.Miembros(0), std::vector<int>{1});
    EXPECT_EQ(m.Miembros(1), std::vector<int>{2});
    // NumHipotesis counts only contributing groups, so here it is 1.
    EXPECT_EQ(m.E.ListaCombinaciones[0]->NumHipotesis, 1);

    // No active group with members, or no load case at all: none.
    Casos sinActivos(2);
    sinActivos.G("Inactivo", {1, 2}, 0);
    sinActivos.G("Vacio", {});
    EXPECT_EQ(sinActivos.E.GeneraCombinaciones(), 0);
    Casos sinCasos(0);
    sinCasos.G("Vacio", {});
    EXPECT_EQ(sinCasos.E.GeneraCombinaciones(), 0);
    EXPECT_TRUE(sinCasos.E.ListaCombinaciones.empty());
}

TEST(GrupoHipotesis, DemasiadasCombinacionesSeRechazan)
{
    // 10 groups of 4 cases: 4^10 = 1048576 combinations, over the limit;
    // 8 groups give 65536, within it. A product that would overflow 32 bits
    // (40 groups of 4) is refused as well, without wrapping round.
    MessageRecorder mensajes;
    // Each group holds all four cases.
    Casos m(4);
    for (int g = 0; g < 8; ++g)
        m.G(Formatea("G%d", g), {1, 2, 3, 4});
    EXPECT_EQ(m.E.GeneraCombinaciones(), 65536);
    EXPECT_TRUE(mensajes.Mensajes.empty());
    // The combinations are cleared before more groups are added.
    m.E.BorraCombinaciones();

    for (int g = 8; g < 10; ++g)
        m.G(Formatea("G%d", g), {1, 2, 3, 4});
    // Over the limit, nothing is generated, 0 is returned and exactly one message is recorded.
    EXPECT_EQ(m.E.GeneraCombinaciones(), 0);
    EXPECT_TRUE(m.E.ListaCombinaciones.empty());
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_NE(mensajes.Mensajes[0].Texto.find("100000"), std::string::npos);

    // With 40 groups the product is 4^40 = 2^80.
    for (int g = 10; g < 40; ++g)
        m.G(Formatea("G%d", g), {1, 2, 3, 4});
    EXPECT_EQ(m.E.GeneraCombinaciones(), 0);
    EXPECT_TRUE(m.E.ListaCombinaciones.empty());
}

TEST(GrupoHipotesis, CopiaAnadeMiembros)
{
    Casos m(3);
    GrupoHipotesis* origen = m.G("Viento", {2, 3}, 0, 1.5, 0.0);
    GrupoHipotesis destino;
    destino.ListaHipotesis.push_back(m.H(1));
    // Copia takes the name, factors and active flag, but appends members rather than replacing
    // them, so case 1 stays first.
    destino.Copia(*origen);
    EXPECT_EQ(destino.Nombre, "Viento");
    EXPECT_EQ(destino.GamaDesfResist, 1.5);
    EXPECT_EQ(destino.GamaFavoResist, 0.0);
    EXPECT_EQ(destino.Activo, 0);
    EXPECT_EQ(destino.ListaHipotesis, (std::vector<Hipotesis*>{m.H(1), m.H(2), m.H(3)}));
}

TEST(GrupoHipotesis, CopiaDelModeloYBorrado)
{
    // The deep copy gives groups whose members are the copy's own cases; it
    // has no combinations. Deleting the model deletes groups and combinations.
    Casos m(3);
    m.G("Permanente", {1}, 1, 1.35, 0.8);
    m.G("Variable", {3, 2}, 0, 1.5, 0.0);
    // Only the active group with one member contributes, so there is one combination.
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    Estructura copia;
    copia.Copia(m.E);
    EXPECT_TRUE(copia.ListaCombinaciones.empty());
    ASSERT_EQ(copia.ListaGrupos.size(), 2u);
    const GrupoHipotesis& v = *copia.ListaGrupos[1];
    EXPECT_EQ(v.Nombre, "Variable");
    EXPECT_EQ(v.GamaDesfResist, 1.5);
    EXPECT_EQ(v.GamaFavoResist, 0.0);
    EXPECT_EQ(v.Activo, 0);
    ASSERT_EQ(v.ListaHipotesis.size(), 2u);
    // Member order {3, 2} is kept, each mapped to the copy's case at the same position.
    EXPECT_EQ(v.ListaHipotesis[0], copia.ListaHipotesis[2].get());
    EXPECT_EQ(v.ListaHipotesis[1], copia.ListaHipotesis[1].get());
    EXPECT_EQ(copia.ListaGrupos[0]->ListaHipotesis[0], copia.ListaHipotesis[0].get());

    m.E.BorraTodo();
    EXPECT_TRUE(m.E.ListaGrupos.empty());
    EXPECT_TRUE(m.E.ListaCombinaciones.empty());
}

namespace {

// Writes the text under an ISO-8859-1 declaration to a file in the temporary folder, parses it and
// returns the root.
XMLUTIL::NodeRef Analiza(const CarpetaTemporal& carpeta, const std::string& xml)
{
    XMLUTIL::Parser parser;
    parser.ParseFile(carpeta.Escribe("g.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n" + xml));
    return parser.GetRoot();
}

}   // namespace

TEST(GrupoHipotesis, ArchivoIdaYVuelta)
{
    CarpetaTemporal carpeta;
    Casos m(3);
    // The ñ tests the encoding, and repeating case 3 tests that duplicates and order survive.
    GrupoHipotesis* g = m.G("Sobrecarga ñ", {3, 1, 3}, 0, 1.5, 0.25);

    XMLUTIL::NodeRef nodo = XMLUTIL::Node::Create("GrupoHipotesis");
    g->EscribeXML(nodo);
    ASSERT_TRUE(XMLUTIL::WriteFile(carpeta.Archivo("w.xml"), nodo));
    const std::string texto = CarpetaTemporal::Lee(carpeta.Archivo("w.xml"));
    // The attributes are written in this order, with the factors in shortest form.
    EXPECT_NE(texto.find("Nombre=\"Sobrecarga ñ\" GamaDesfResist=\"1.5\" GamaFavoResist=\"0.25\" Activo=\"0\""),
              std::string::npos)
        << texto;
    // Each member is written as a HipoComponente child holding the case ID.
    EXPECT_NE(texto.find("<HipoComponente>3</HipoComponente>"), std::string::npos) << texto;

    XMLUTIL::Parser parser;
    parser.ParseFile(carpeta.Archivo("w.xml"));
    GrupoHipotesis leido;
    // The member IDs are resolved against the model's cases.
    leido.LeeXML(parser.GetRoot(), &m.E);
    EXPECT_EQ(leido.Nombre, "Sobrecarga ñ");
    EXPECT_EQ(leido.GamaDesfResist, 1.5);
    EXPECT_EQ(leido.GamaFavoResist, 0.25);
    EXPECT_EQ(leido.Activo, 0);
    EXPECT_EQ(leido.ListaHipotesis, (std::vector<Hipotesis*>{m.H(3), m.H(1), m.H(3)}));
}

TEST(GrupoHipotesis, LecturaSinActivoYConIdRepetido)
{
    // Without Activo the group stays active; a member names the last case with its ID.
    CarpetaTemporal carpeta;
    Casos m(2);
    // A third case reuses ID 1. The member "1" resolves to it, at index 2, and not to the first
    // case.
    m.E.ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Otra con ID 1"));
    GrupoHipotesis g;
    g.LeeXML(Analiza(carpeta, "<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1.35\" GamaFavoResist=\"1\">"
                              "<HipoComponente>1</HipoComponente></GrupoHipotesis>"),
             &m.E);
    EXPECT_EQ(g.Activo, 1);
    EXPECT_EQ(g.GamaDesfResist, 1.35);
    EXPECT_EQ(g.ListaHipotesis, std::vector<Hipotesis*>{m.E.ListaHipotesis[2].get()});
}

TEST(GrupoHipotesis, LecturaRechazada)
{
    // Id is the group's name, or empty when Nombre is missing. The three reason strings must match
    // exactly.
    struct Caso {
        const char* xml;
        const char* id;
        const char* motivo1;
        const char* motivo2;
        const char* motivo3;
    };
    const Caso casos[] = {
        {"<GrupoHipotesis GamaDesfResist=\"1\" GamaFavoResist=\"1\"/>", "", "Atributo", "Nombre", "no definido"},
        {"<GrupoHipotesis Nombre=\"G\" GamaFavoResist=\"1\"/>", "G", "Atributo", "GamaDesfResist", "no definido"},
        {"<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1\"/>", "G", "Atributo", "GamaFavoResist", "no definido"},
        // Any finite factor combines; one beyond a double does not.
        {"<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1e400\" GamaFavoResist=\"0\"/>", "G", "Atributo",
         "GamaDesfResist", "incorrecto"},
        {"<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1.35\" GamaFavoResist=\"-1e400\"/>", "G", "Atributo",
         "GamaFavoResist", "incorrecto"},
        {"<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1\" GamaFavoResist=\"1\"><Hipo>1</Hipo></GrupoHipotesis>",
         "G", "Nodo hijo", "Hipo", "no reconocido"},
        {"<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1\" GamaFavoResist=\"1\">"
         "<HipoComponente>1</HipoComponente><HipoComponente>7</HipoComponente></GrupoHipotesis>",
         "G", "Hipotesis componente", "7", "no existe"},
    };
    CarpetaTemporal carpeta;
    Casos m(2);
    // A fresh group is used for each input, and a read that does not throw counts as a failure.
    for (const Caso& c : casos) {
        GrupoHipotesis g;
        try {
            g.LeeXML(Analiza(carpeta, c.xml), &m.E);
            ADD_FAILURE() << "not rejected: " << c.xml;
        } catch (const ExcepObjetoMalDefinido& e) {
            EXPECT_EQ(e.Entidad, "GrupoHipotesis") << c.xml;
            EXPECT_EQ(e.Id, c.id) << c.xml;
            EXPECT_EQ(e.Motivo1, c.motivo1) << c.xml;
            EXPECT_EQ(e.Motivo2, c.motivo2) << c.xml;
            EXPECT_EQ(e.Motivo3, c.motivo3) << c.xml;
        }
    }
    // A favourable factor of 0 is the usual one of a variable action.
    GrupoHipotesis g;
    // A favourable factor of zero is read as is, not rejected.
    g.LeeXML(Analiza(carpeta, "<GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1.5\" GamaFavoResist=\"0\"/>"), &m.E);
    EXPECT_EQ(g.GamaFavoResist, 0.0);
}
