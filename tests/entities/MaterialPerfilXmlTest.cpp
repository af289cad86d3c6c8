// The model file's Material, Perfil and PuntoTension elements: writing,
// reading back, and the entities a reader rejects.
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "tests/xml/CarpetaTemporal.h"

#include "platform/core/Mensajes.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <gtest/gtest.h>

namespace {

// Parses a fragment and returns its root element.
XMLUTIL::NodeRef Analiza(const CarpetaTemporal& carpeta, const std::string& xml)
{
    // The fragment is written to disk with an ISO-8859-1 declaration, so the Latin-1 bytes in
    // expected strings match what the parser reads.
    XMLUTIL::Parser parser;
    parser.ParseFile(carpeta.Escribe("f.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n" + xml));
    return parser.GetRoot();
}

// Returns the exception that LeeXML throws. If nothing is thrown, it records a failure and returns
// a blank exception so the caller's checks still run.
template <class T>
ExcepObjetoMalDefinido Rechazo(const XMLUTIL::NodeRef& nodo)
{
    T objeto;
    try {
        objeto.LeeXML(nodo);
    } catch (const ExcepObjetoMalDefinido& e) {
        return e;
    }
    ADD_FAILURE() << "not rejected";
    return ExcepObjetoMalDefinido("", "", "", "", "");
}

// Compares all five fields of the exception, so a change in wording or gender ("definida" versus
// "definido") fails the test.
void EsperaMotivo(const ExcepObjetoMalDefinido& e, const char* entidad, const char* id, const char* m1,
                  const char* m2, const char* m3)
{
    EXPECT_EQ(e.Entidad, entidad);
    EXPECT_EQ(e.Id, id);
    EXPECT_EQ(e.Motivo1, m1);
    EXPECT_EQ(e.Motivo2, m2);
    EXPECT_EQ(e.Motivo3, m3);
}

}  // namespace

TEST(MaterialPerfilXml, IdaYVueltaPorArchivo)
{
    CarpetaTemporal carpeta;
    Material m;
    // The Ñ must reach the file as the single byte 0xD1 checked below.
    m.Codigo = "ACERO-Ñ";
    // The quotes and ampersand test escaping to &quot; and &amp;.
    m.Nombre = "Acero \"especial\" & más";
    m.E = 2.1e6;
    m.G = 810000;
    m.Alfa = 1.2e-5;
    m.PesoEspecifico = 0.00785;
    m.LimiteElastico = 2750;
    m.TipoMaterialCT = 275;
    m.GammaM0 = 1.05;

    // The constructor arguments appear in the written file in this order: Nombre, Area, Ix, Iy,
    // Iz, AcortY, AcortZ.
    PerfilEstruc p("Cajón", 45.5, 1800, 739, 2234, 29.8, 14.9);
    p.SetCodigo("CJ1");
    p.TipoSeccionPandeoCT = 5;
    p.h = 20;  // dimensions are not part of the model file
    for (double y : {10.0, -10.0}) {
        auto punto = std::make_unique<PuntoTensiones>();
        punto->Y = y;
        punto->AnchoZ = 0.8;
        punto->EstatZ = 120.5;
        p.ListaPuntos.push_back(std::move(punto));
    }
    p.ListaPuntos[1]->Z = -2.5;
    p.ListaPuntos[1]->AnchoY = 1.6;
    p.ListaPuntos[1]->EstatY = 33;

    XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
    XMLUTIL::NodeRef nm = XMLUTIL::Node::Create("Material");
    raiz->AddChild(nm);
    m.EscribeXML(nm);
    XMLUTIL::NodeRef np = XMLUTIL::Node::Create("Perfil");
    raiz->AddChild(np);
    p.EscribeXML(np);
    const std::string ruta = carpeta.Archivo("modelo.xml");
    ASSERT_TRUE(XMLUTIL::WriteFile(ruta, raiz));

    // Attribute order, and a point without Z, AnchoY, EstatY written with three.
    const std::string texto = CarpetaTemporal::Lee(ruta);
    // The attribute order is fixed by the writer: GammaM0 comes before TipoMaterialCT whatever
    // order they were set in. Doubles are printed in short form, for example 2.1e6 as "2.1e+06".
    EXPECT_NE(texto.find("<Material Codigo=\"ACERO-\xD1\" Nombre=\"Acero &quot;especial&quot; &amp; m\xE1s\" "
                         "E=\"2.1e+06\" G=\"810000\" Alfa=\"1.2e-05\" PesoEspecifico=\"0.00785\" "
                         "LimiteElastico=\"2750\" GammaM0=\"1.05\" TipoMaterialCT=\"275\"/>"),
              std::string::npos)
        << texto;
    // The Perfil element is not self-closed because it has PuntoTension children. TipoSeccion is
    // written as 0 even though it was never set.
    EXPECT_NE(texto.find("<Perfil Codigo=\"CJ1\" Nombre=\"Caj\xF3n\" Area=\"45.5\" Ix=\"1800\" Iy=\"739\" "
                         "Iz=\"2234\" AcortY=\"29.8\" AcortZ=\"14.9\" TipoSeccion=\"0\" TipoSeccionPandeoCT=\"5\">"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("<PuntoTension Y=\"10\" AnchoZ=\"0.8\" EstatZ=\"120.5\"/>"), std::string::npos);
    EXPECT_NE(texto.find("<PuntoTension Y=\"-10\" AnchoZ=\"0.8\" EstatZ=\"120.5\" Z=\"-2.5\" AnchoY=\"1.6\" "
                         "EstatY=\"33\"/>"),
              std::string::npos);

    XMLUTIL::Parser parser;
    parser.ParseFile(ruta);
    XMLUTIL::NodeRef leida = parser.GetRoot();
    ASSERT_EQ(leida->GetChildren().size(), 2u);
    Material m2;
    // Children come back in the order they were written: Material first, then Perfil.
    m2.LeeXML(leida->GetChildren()[0]);
    EXPECT_EQ(m2.Codigo, m.Codigo);
    EXPECT_EQ(m2.Nombre, m.Nombre);
    // Exact equality on doubles holds only because the printed text reads back to the same value.
    EXPECT_EQ(m2.E, 2.1e6);
    EXPECT_EQ(m2.G, 810000);
    EXPECT_EQ(m2.Alfa, 1.2e-5);
    EXPECT_EQ(m2.PesoEspecifico, 0.00785);
    EXPECT_EQ(m2.LimiteElastico, 2750);
    EXPECT_EQ(m2.TipoMaterialCT, 275);
    EXPECT_EQ(m2.GammaM0, 1.05);

    PerfilEstruc p2;
    p2.LeeXML(leida->GetChildren()[1]);
    EXPECT_EQ(p2.Codigo, "CJ1");
    EXPECT_EQ(p2.Nombre, "Caj\xF3n");
    EXPECT_EQ(p2.Area, 45.5);
    EXPECT_EQ(p2.Ix, 1800);
    EXPECT_EQ(p2.Iy, 739);
    EXPECT_EQ(p2.Iz, 2234);
    EXPECT_EQ(p2.AcortY, 29.8);
    EXPECT_EQ(p2.AcortZ, 14.9);
    EXPECT_EQ(p2.TipoSeccion, 0);
    EXPECT_EQ(p2.TipoSeccionPandeoCT, 5);
    // The h value of 20 was not written, so the reader leaves it at 0.
    EXPECT_EQ(p2.h, 0);
    ASSERT_EQ(p2.ListaPuntos.size(), 2u);
    const PuntoTensiones& a = *p2.ListaPuntos[0];
    EXPECT_EQ(a.Y, 10);
    EXPECT_EQ(a.AnchoZ, 0.8);
    EXPECT_EQ(a.EstatZ, 120.5);
    // Attributes missing from the first point read back as zero.
    EXPECT_EQ(a.Z, 0);
    EXPECT_EQ(a.AnchoY, 0);
    EXPECT_EQ(a.EstatY, 0);
    const PuntoTensiones& b = *p2.ListaPuntos[1];
    EXPECT_EQ(b.Z, -2.5);
    EXPECT_EQ(b.AnchoY, 1.6);
    EXPECT_EQ(b.EstatY, 33);

    // Written again, the file is the same byte for byte.
    XMLUTIL::NodeRef raiz2 = XMLUTIL::Node::Create("FRAZOL");
    XMLUTIL::NodeRef nm2 = XMLUTIL::Node::Create("Material");
    raiz2->AddChild(nm2);
    m2.EscribeXML(nm2);
    XMLUTIL::NodeRef np2 = XMLUTIL::Node::Create("Perfil");
    raiz2->AddChild(np2);
    p2.EscribeXML(np2);
    ASSERT_TRUE(XMLUTIL::WriteFile(carpeta.Archivo("otra.xml"), raiz2));
    // Comparing byte for byte proves that reading and rewriting loses nothing the writer emits.
    EXPECT_EQ(CarpetaTemporal::Lee(carpeta.Archivo("otra.xml")), texto);
}

TEST(MaterialPerfilXml, MaterialIncompletoSeRechaza)
{
    CarpetaTemporal carpeta;
    const std::string completos = "E=\"1\" G=\"1\" Alfa=\"1\" PesoEspecifico=\"1\" LimiteElastico=\"1\" "
                                  "TipoMaterialCT=\"1\"";
    // Only GammaM0 is missing, so the error is a missing property. The Id carries the Nombre value
    // once the attributes have been read.
    EsperaMotivo(Rechazo<Material>(Analiza(carpeta, "<Material Codigo=\"S\" Nombre=\"Acero\" " + completos + "/>")),
                 "Material", "Acero", "Propiedad", "GammaM0", "no definida");
    EsperaMotivo(Rechazo<Material>(Analiza(carpeta, "<Material Codigo=\"S\" E=\"1\"/>")), "Material", "", "Atributo",
                 "Nombre", "no definido");
    // Codigo is checked and rejected before Nombre becomes the Id, so the Id is empty even though
    // Nombre is present.
    EsperaMotivo(Rechazo<Material>(Analiza(carpeta, "<Material Nombre=\"Acero\"/>")), "Material", "", "Atributo",
                 "Codigo", "no definido");
    // With several properties missing, only the first one in reading order is reported: G, right
    // after E.
    EsperaMotivo(Rechazo<Material>(Analiza(carpeta, "<Material Codigo=\"S\" Nombre=\"Acero\" E=\"1\"/>")), "Material",
                 "Acero", "Propiedad", "G", "no definida");
}

TEST(MaterialPerfilXml, PerfilIncompletoOConHijoDesconocidoSeRechaza)
{
    CarpetaTemporal carpeta;
    const std::string base = "<Perfil Codigo=\"P\" Nombre=\"Mio\" Area=\"1\" Ix=\"1\" Iy=\"1\" Iz=\"1\" AcortY=\"1\" "
                             "AcortZ=\"1\" TipoSeccion=\"0\"";
    // TipoSeccionPandeoCT is the only property left out of the base string, so it is the one
    // reported.
    EsperaMotivo(Rechazo<PerfilEstruc>(Analiza(carpeta, base + "/>")), "Perfil", "Mio", "Propiedad",
                 "TipoSeccionPandeoCT", "no definida");
    EsperaMotivo(Rechazo<PerfilEstruc>(Analiza(carpeta, "<Perfil Nombre=\"Mio\"/>")), "Perfil", "", "Atributo",
                 "Codigo", "no definido");
    // An unknown child element rejects the whole profile, even after a valid PuntoTension.
    EsperaMotivo(Rechazo<PerfilEstruc>(Analiza(carpeta, base + " TipoSeccionPandeoCT=\"6\">"
                                                               "<PuntoTension Y=\"1\" AnchoZ=\"1\" EstatZ=\"1\"/>"
                                                               "<Punto Y=\"1\"/></Perfil>")),
                 "Perfil", "Mio", "Nodo", "Punto", "desconocido");
}

TEST(MaterialPerfilXml, PuntoMalDefinidoCuestaSoloElPunto)
{
    CarpetaTemporal carpeta;
    // The recorder must exist before LeeXML runs so that the warning for the dropped point is
    // captured.
    MessageRecorder mensajes;
    XMLUTIL::NodeRef nodo = Analiza(carpeta,
        "<Perfil Codigo=\"P\" Nombre=\"Mio\" Area=\"1\" Ix=\"1\" Iy=\"1\" Iz=\"1\" AcortY=\"1\" AcortZ=\"1\" "
        "TipoSeccion=\"0\" TipoSeccionPandeoCT=\"6\">\n"
        " <PuntoTension Y=\"1\" AnchoZ=\"2\" EstatZ=\"3\"/>\n"
        " <PuntoTension Y=\"4\" AnchoZ=\"5\"/>\n"
        " <PuntoTension Y=\"7\" AnchoZ=\"8\" EstatZ=\"9\"/>\n"
        "</Perfil>");
    PerfilEstruc p;
    // The middle point lacks EstatZ. LeeXML does not throw; it drops that point and keeps the
    // others in order.
    p.LeeXML(nodo);
    ASSERT_EQ(p.ListaPuntos.size(), 2u);
    EXPECT_EQ(p.ListaPuntos[0]->Y, 1);
    EXPECT_EQ(p.ListaPuntos[1]->Y, 7);
    ASSERT_EQ(mensajes.Textos().size(), 1u);
    // The entity text has a trailing space and no id, and the reason repeats the missing-property
    // wording used when a whole entity is rejected.
    EXPECT_EQ(mensajes.Textos()[0],
              "Error en archivo\nEntidad err\xF3nea: \"PuntoTension \".  Se ignora.\nMotivo: Propiedad EstatZ no definida");
}
