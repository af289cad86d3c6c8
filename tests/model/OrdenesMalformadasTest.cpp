// Order numbers of element ends read from a damaged file: a negative one is
// refused with the element, one beyond what the node can carry stops the
// analysis with a message before the matrix is sized.
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "xml/XmlUtil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

// A cantilever of two beams in m and kg: node 1 fixed, a load at node 3; the
// second beam carries the orders given.
std::string Modelo(const std::string& ordenes)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<FRAZOL>\n"
           " <Nudo ID=\"1\" X=\"0\" Y=\"0\"/>\n <Nudo ID=\"2\" X=\"2\" Y=\"0\"/>\n <Nudo ID=\"3\" X=\"4\" Y=\"0\"/>\n"
           " <Elemento Tipo=\"VI2EE\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"IPE300\" Material=\"S275\"/>\n"
           " <Elemento Tipo=\"VI2EE\" ID=\"2\" N1=\"2\" N2=\"3\" Perfil=\"IPE300\" Material=\"S275\" " +
           ordenes +
           "/>\n"
           " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n"
           " <Hipotesis ID=\"1\" Nombre=\"Carga\"><FuerzaNudo Nudo=\"3\" FY=\"-100\"/></Hipotesis>\n"
           " <Opciones UnidadesL=\"m\" UnidadesF=\"kg\"/>\n</FRAZOL>\n";
}

class OrdenesMalformadas : public ::testing::Test {
protected:
    MessageRecorder Mensajes;
    Biblioteca B;
    Estructura E;

    void Abre(const std::string& texto)
    {
        const std::string datos = std::string(FRAZOL_SOURCE_DIR) + "/data";
        ASSERT_GT(B.LeeArchivoMateriales(datos + "/materiales.xml"), 0);
        ASSERT_GT(B.LeeArchivoPerfiles(datos + "/perfiles.xml"), 0);
        E.Biblioteca = &B;
        E.MaterialDefecto = B.ListaMateriales[0].get();
        E.FamiliaPerfilDefecto = B.ListaFamilias[0].get();
        E.PerfilDefecto = B.ListaFamilias[0]->ListaPerfiles[0].get();
        // One file per test and process: ctest runs the tests side by side.
        const std::string ruta = ::testing::TempDir() + "/ordenes_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(getpid()) + ".xml";
        std::ofstream(ruta, std::ios::binary) << texto;
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        E.LeeXML(parser.GetRoot(), "modelo.xml");
    }
};

}  // namespace

TEST_F(OrdenesMalformadas, UnOrdenNegativoRechazaElElemento)
{
    for (const char* ordenes : {"OrdenGDL1=\"0 0 -1\"", "OrdenGDL2=\"-2147483648\""}) {
        SCOPED_TRACE(ordenes);
        Abre(Modelo(ordenes));
        ASSERT_EQ(E.ListaElementos.size(), 1u);
        ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
        EXPECT_NE(Mensajes.Mensajes[0].Texto.find("Elemento 2"), std::string::npos) << Mensajes.Mensajes[0].Texto;
        EXPECT_NE(Mensajes.Mensajes[0].Texto.find("incorrecto"), std::string::npos) << Mensajes.Mensajes[0].Texto;
        Mensajes.Limpia();
        E.BorraTodo();
        B.ListaFamilias.clear();
        B.ListaMateriales.clear();
    }
}

TEST_F(OrdenesMalformadas, UnOrdenFueraDeLoQueElNudoAdmiteDetieneElCalculo)
{
    // Node 2 holds six entries of elements and no support: order 6 and above
    // can never get stiffness; the largest would overflow the numbering.
    for (const char* ordenes : {"OrdenGDL1=\"0 0 999999\"", "OrdenGDL1=\"2147483647\"", "OrdenGDL1=\"0 0 6\""}) {
        SCOPED_TRACE(ordenes);
        Abre(Modelo(ordenes));
        ASSERT_EQ(E.ListaElementos.size(), 2u);
        ASSERT_TRUE(Mensajes.Mensajes.empty());
        EXPECT_FALSE(E.CalculaEstatico());
        ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
        EXPECT_NE(Mensajes.Mensajes[0].Texto.find("Elemento 2 - Nudo 2"), std::string::npos)
            << Mensajes.Mensajes[0].Texto;
        Mensajes.Limpia();
        E.BorraTodo();
        B.ListaFamilias.clear();
        B.ListaMateriales.clear();
    }
}

TEST_F(OrdenesMalformadas, UnaRotulaConOrdenValidoSeCalcula)
{
    // A hinge at node 2 (beam 2 on rotation 1 there) is a sound numbering:
    // the order check lets it through, and the hinged cantilever is then
    // reported as a mechanism.
    Abre(Modelo("OrdenGDL1=\"0 0 1\""));
    ASSERT_EQ(E.ListaElementos.size(), 2u);
    EXPECT_FALSE(E.CalculaEstatico());
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto.find("número de orden"), std::string::npos) << Mensajes.Mensajes[0].Texto;
}

TEST_F(OrdenesMalformadas, UnResorteConSuNudoRepetidoSeRechaza)
{
    std::string texto = Modelo("");
    texto.replace(texto.find(" <Ligadura"), 0, " <Elemento Tipo=\"REGZ\" ID=\"3\" N1=\"2\" N2=\"2\" Rigidez=\"10\"/>\n");
    Abre(texto);
    ASSERT_EQ(E.ListaElementos.size(), 2u);
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_NE(Mensajes.Mensajes[0].Texto.find("Elemento 3"), std::string::npos) << Mensajes.Mensajes[0].Texto;
    Mensajes.Limpia();
    EXPECT_TRUE(E.CalculaEstatico());
}
