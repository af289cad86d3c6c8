// The model file's body: writing, reading back, the refusal of ill-defined
// entities; the calculation options; the results report.
#include "elements/Esfuerzo.h"
#include "elements/Barra3.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "elements/Viga3.h"
#include "model/Biblioteca.h"
#include "model/GrupoHipotesis.h"
#include "entities/PuntoTensiones.h"
#include "platform/core/Mensajes.h"
#include "tests/model/ModeloDePrueba.h"
#include "tests/xml/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The point counts are program-wide: every test leaves them as it found them.
class ArchivoModelo : public ::testing::Test {
protected:
    void TearDown() override
    {
        NumPuntosCalcuEsfu = PuntosEsfu;
        NumPuntosCalcuDefor = PuntosDefor;
    }
    const int PuntosEsfu = NumPuntosCalcuEsfu;
    const int PuntosDefor = NumPuntosCalcuDefor;
    CarpetaTemporal Carpeta;

    // Writes the model's body under a root "FRAZOL" to a file; its bytes.
    std::string Escribe(const Estructura& e, const std::string& nombre)
    {
        XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
        e.EscribeXML(raiz);
        EXPECT_TRUE(XMLUTIL::WriteFile(Carpeta.Archivo(nombre), raiz));
        return CarpetaTemporal::Lee(Carpeta.Archivo(nombre));
    }
    // Reads a file's body into e.
    void Lee(Estructura& e, const std::string& ruta, const std::string& nombre)
    {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        e.LeeXML(parser.GetRoot(), nombre);
    }
};

// A model with every kind of entity the body holds.
struct ModeloCompleto {
    Estructura E;
    Constructor K{E};
    ModeloCompleto()
    {
        auto punto = std::make_unique<PuntoTensiones>();
        punto->Y = 2.5;
        punto->AnchoZ = 0.5;
        punto->EstatZ = 3.25;
        K.Perfil->ListaPuntos.push_back(std::move(punto));

        Nudo* a = K.N(1, 0, 0);
        Nudo* b = K.N(2, 400, 0);
        Nudo* c = K.N(3, 400, 300);
        Nudo* d = K.N(5, 0.123456789, 300);
        d->Z = 7;
        Barra2* barra = K.B(1, a, c);
        auto viga = std::make_unique<Viga2>();
        viga->ID = 2;
        viga->N1 = d;
        viga->N2 = c;
        viga->Perfil = K.Perfil;
        viga->Material = K.Acero;
        viga->OrdenGDL2[2] = 1;
        viga->EnergiaCortante = 1;
        Elemento* pviga = viga.get();
        E.ListaElementos.push_back(std::move(viga));
        auto articulada = std::make_unique<Viga2EA>();
        articulada->ID = 3;
        articulada->N1 = b;
        articulada->N2 = c;
        articulada->Perfil = K.Perfil;
        articulada->Material = K.Acero;
        articulada->OrientacionPerfil = 1;
        articulada->BetaPropio = 1;
        articulada->BetaXY = 2;
        articulada->BetaXZ = 0.25;
        E.ListaElementos.push_back(std::move(articulada));
        auto resorte = std::make_unique<ResorteGZ>();
        resorte->ID = 4;
        resorte->N1 = c;
        resorte->Rigidez = 5000;
        resorte->OrdenGDL1[0] = 1;
        E.ListaElementos.push_back(std::move(resorte));
        auto añade = [&](std::unique_ptr<Elemento> e, int id, Nudo* n1, Nudo* n2) {
            e->ID = id;
            e->N1 = n1;
            e->N2 = n2;
            e->Perfil = K.Perfil;
            e->Material = K.Acero;
            E.ListaElementos.push_back(std::move(e));
            return E.ListaElementos.back().get();
        };
        Elemento* viga3 = añade(std::make_unique<Viga3>(), 6, d, c);
        viga3->ModoSistemaLocal = 1;
        viga3->Xaux = 1;
        viga3->Yaux = 2;
        viga3->Zaux = 3;
        añade(std::make_unique<Barra3>(), 7, a, b)->AnguloFi = 15;
        añade(std::make_unique<Viga2Elas>(), 8, a, b)->Rigidez = 3.5;

        Ligadura* la = K.L(a, Fijo, Fijo, Fijo);
        Ligadura* lb = K.L(b, Libre, Elastico);
        lb->K[DY] = 1.5e4;
        lb->Orden[GZ] = 1;
        K.L(d, Fijo, Fijo);

        Hipotesis* h1 = K.H(1);
        h1->Nombre = "Peso y sobrecarga";
        h1->AnadirPesoPropio = -2;
        FuerzaNodal* f = K.F(h1, c, 10, 0);
        f->Valor[GZ] = 5;
        f->Orden[GZ] = 1;
        K.C(h1, barra, PUN, YL, -100, 50);
        K.C(h1, pviga, UNI, YG, -2.5);
        K.C(h1, pviga, TRA, XL, 1, 2);
        K.C(h1, pviga, TER, 0, 20, 5);
        Carga* error = K.C(h1, pviga, ERR, 0, 0);
        error->Param[2] = 0.01;
        Carga* precarga = K.C(h1, barra, PRET, 0, 100, 0);
        precarga->Param[3] = -100;
        K.C(h1, pviga, MOM, 0, 300, 100);
        K.D(h1, la, DY, -0.5);
        Hipotesis* h2 = K.H(2);
        h2->Nombre = "Viento";
        h2->EnEvolvente = 0;
        K.F(h2, c, 250, 0);
        auto grupo = std::make_unique<GrupoHipotesis>();
        grupo->Nombre = "Variables";
        grupo->GamaDesfResist = 1.5;
        grupo->GamaFavoResist = 0;
        grupo->ListaHipotesis = {h2, h1};
        E.ListaGrupos.push_back(std::move(grupo));

        E.PerfilDefecto = K.Perfil;
        E.FamiliaPerfilDefecto = E.FamiliaEspecial.get();
        E.MaterialDefecto = K.Acero;
        E.OrientacionDefecto = 1;
        E.TolerPivot = 1e-7;
        E.TolerEstabilidad = 2e-4;
        E.MaxIterEstabilidad = 50;
        E.DebugEstabilidad = 1;
        E.UnidadesL = 2;
        E.UnidadesF = 0;
        E.CodPandeoXY = 3;
        E.BetaXY = 0.8;
        E.CodPandeoXZ = 2;
        E.BetaXZ = 0.9;
    }
};

}  // namespace

TEST_F(ArchivoModelo, EscribirLeerEscribirDaLosMismosBytes)
{
    NumPuntosCalcuEsfu = 21;
    NumPuntosCalcuDefor = 15;
    MessageRecorder mensajes;
    ModeloCompleto m;
    const std::string primero = Escribe(m.E, "primero.xml");

    Estructura leida;
    Lee(leida, Carpeta.Archivo("primero.xml"), "primero.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty()) << mensajes.Mensajes.front().Texto;
    EXPECT_EQ(Escribe(leida, "segundo.xml"), primero);

    // Some of what came back, beyond the bytes: the lists and their links.
    ASSERT_EQ(leida.ListaNudos.size(), 4u);
    EXPECT_DOUBLE_EQ(leida.ListaNudos[3]->X, 0.123457);   // six significant digits
    EXPECT_DOUBLE_EQ(leida.ListaNudos[3]->Z, 7.0);
    ASSERT_EQ(leida.ListaElementos.size(), 7u);
    EXPECT_DOUBLE_EQ(leida.ListaElementos[4]->Zaux, 3.0);
    EXPECT_DOUBLE_EQ(leida.ListaElementos[6]->Rigidez, 3.5);
    EXPECT_EQ(leida.ListaElementos[2]->GetTipo(), TipoVI2EA);
    EXPECT_EQ(leida.ListaElementos[1]->Perfil, leida.FamiliaEspecial->ListaPerfiles[0].get());
    EXPECT_EQ(leida.ListaElementos[1]->Material, leida.ListaMateriales[0].get());
    ASSERT_EQ(leida.ListaHipotesis.size(), 2u);
    EXPECT_EQ(leida.ListaHipotesis[0]->ListaCargas.size(), 7u);
    EXPECT_EQ(leida.ListaHipotesis[0]->ListaDeforImp[0]->Ligadura, leida.ListaLigaduras[0].get());
    EXPECT_EQ(leida.ListaHipotesis[1]->EnEvolvente, 0);
    ASSERT_EQ(leida.ListaGrupos.size(), 1u);
    EXPECT_EQ(leida.ListaGrupos[0]->ListaHipotesis,
              (std::vector<Hipotesis*>{leida.ListaHipotesis[1].get(), leida.ListaHipotesis[0].get()}));
    EXPECT_EQ(leida.PerfilDefecto, leida.FamiliaEspecial->ListaPerfiles[0].get());
    EXPECT_EQ(leida.FamiliaPerfilDefecto, leida.FamiliaEspecial.get());
    EXPECT_DOUBLE_EQ(leida.TolerPivot, 1e-7);
    EXPECT_EQ(leida.UnidadesL, 2);
    EXPECT_EQ(leida.UnidadesF, 0);
}

TEST_F(ArchivoModelo, ElModeloLeidoDaLosMismosResultados)
{
    // The hand-worked triangle truss under a load of 1000 down at its apex:
    // each diagonal carries 1000 / (2 sin a) = 833.33 in compression (sin a = 3/5),
    // the tie 833.33 x 4/5 = 666.67 in tension; each support takes 500.
    Celosia c;
    Hipotesis* h = c.K.H(1);
    c.K.F(h, c.C, 0, -1000);
    c.E.PerfilDefecto = c.K.Perfil;
    c.E.MaterialDefecto = c.K.Acero;
    ASSERT_TRUE(c.E.CalculaEstatico());
    Escribe(c.E, "celosia.xml");

    MessageRecorder mensajes;
    Estructura leida;
    Lee(leida, Carpeta.Archivo("celosia.xml"), "celosia.xml");
    ASSERT_TRUE(leida.CalculaEstatico());
    const Hipotesis& a = *c.E.ListaHipotesis[0];
    const Hipotesis& b = *leida.ListaHipotesis[0];
    ASSERT_EQ(a.Desp.Terminos, b.Desp.Terminos);
    for (int i = 0; i < a.Desp.Terminos; ++i) {
        EXPECT_DOUBLE_EQ(b.Desp[i], a.Desp[i]);
        EXPECT_DOUBLE_EQ(b.Reac[i], a.Reac[i]);
    }
    EXPECT_NEAR(b.ListaEsfuerzos[0]->GetValor(CompAxil, 0), 666.6667, 1e-3);
    EXPECT_NEAR(b.ListaEsfuerzos[1]->GetValor(CompAxil, 0), -833.3333, 1e-3);
    EXPECT_NEAR(b.GetReac(leida.ListaNudos[1]->GetIndice(DY, 0)), 500.0, 1e-6);
}

TEST_F(ArchivoModelo, LasEntidadesMalDefinidasSeAvisanYElRestoSeLee)
{
    const std::string texto =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
        "<FRAZOL>\n"
        " <Nudo ID=\"1\" X=\"0\" Y=\"0\"/>\n"
        " <Nudo ID=\"1\" X=\"5\" Y=\"0\"/>\n"
        " <Nudo ID=\"2\" X=\"400\"/>\n"
        " <Nudo ID=\"3\" X=\"400\" Y=\"0\"/>\n"
        " <Material Codigo=\"S1\" Nombre=\"Acero propio\" E=\"2.1e6\" G=\"8.1e5\" Alfa=\"1.2e-5\""
        " PesoEspecifico=\"0.00785\" LimiteElastico=\"2600\" GammaM0=\"1.05\" TipoMaterialCT=\"235\"/>\n"
        " <Perfil Codigo=\"P1\" Nombre=\"Propio\" Area=\"10\" Ix=\"1\" Iy=\"1\" Iz=\"100\" AcortY=\"5\""
        " AcortZ=\"5\" TipoSeccion=\"0\" TipoSeccionPandeoCT=\"0\"/>\n"
        " <Elemento Tipo=\"BA2\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"BA2\" ID=\"2\" N1=\"1\" N2=\"3\" Perfil=\"IPE 999\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"ba2\" ID=\"3\" N1=\"1\" N2=\"3\" Perfil=\"P1\" Material=\"S1\"/>\n"
        " <Elemento ID=\"4\" N1=\"1\" N2=\"3\" Perfil=\"P1\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"VI2EA\" ID=\"5\" N1=\"1\" N2=\"3\" Perfil=\"P1\" Material=\"S1\"/>\n"
        " <Ligadura DXFIJO=\"\"/>\n"
        " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n"
        " <CargaBarra Elemento=\"5\" Tipo=\"UNI\" Dir=\"YG\" q=\"1\"/>\n"
        " <Hipotesis ID=\"1\" Nombre=\"A\">\n"
        "  <CargaBarra Elemento=\"9\" Tipo=\"UNI\" Dir=\"YG\" q=\"1\"/>\n"
        "  <CargaBarra Elemento=\"5\" Tipo=\"UNI\" Dir=\"YG\" q=\"2\"/>\n"
        "  <FuerzaNudo Nudo=\"12\" FX=\"1\"/>\n"
        " </Hipotesis>\n"
        " <Hipotesis ID=\"2\" Nombre=\"B\">\n"
        "  <FuerzaNudo Nudo=\"3\" FX=\"1\"/>\n"
        "  <Carga Elemento=\"5\"/>\n"
        " </Hipotesis>\n"
        " <Hipotesis Nombre=\"C\"/>\n"
        " <Hipotesis ID=\"1\" Nombre=\"D\"/>\n"
        " <Otro/>\n"
        "</FRAZOL>\n";
    MessageRecorder mensajes;
    Estructura e;
    Lee(e, Carpeta.Escribe("malo.xml", texto), "malo.xml");

    auto entidad = [](const char* ent, const char* id, const char* motivo) {
        return std::string("Error en archivo malo.xml\nEntidad errónea: \"") + ent + " " + id +
               "\".  Se ignora.\nMotivo: " + motivo;
    };
    const std::vector<std::string> esperados = {
        entidad("Nudo", "1", "Nudo repetido "),
        entidad("Nudo", "2", "Coordenada Y no definida"),
        entidad("Elemento", "1", "Nudo 2 no existe"),
        entidad("Elemento", "2", "Perfil IPE 999 no existe"),
        "Error en archivo malo.xml\nTipo de elemento desconocido: ba2",
        "Error en archivo malo.xml\nEntidad Elemento Atributo Tipo no definido",
        entidad("Ligadura", "", "Atributo Nudo no definido"),
        "Error: entidad CargaBarra situada de forma incorrecta\nDebe estar bajo Hipotesis. Se ignora",
        entidad("CargaBarra", "", "Elemento 9 no existe"),
        entidad("FuerzaNudo", "", "Nudo 12 no existe"),
        entidad("Hipotesis", "2", "Nodo Carga desconocido"),
        entidad("Hipotesis", "", "Atributo ID no definido"),
        // Without an "Opciones" element nothing is said about units.
    };
    EXPECT_EQ(mensajes.Textos(), esperados);

    ASSERT_EQ(e.ListaNudos.size(), 2u);
    EXPECT_EQ(e.ListaNudos[1]->ID, 3);
    ASSERT_EQ(e.ListaElementos.size(), 1u);
    EXPECT_EQ(e.ListaElementos[0]->ID, 5);
    EXPECT_DOUBLE_EQ(e.ListaElementos[0]->BetaXY, 0.7);   // the class's own factors
    EXPECT_DOUBLE_EQ(e.ListaElementos[0]->BetaXZ, 0.5);
    EXPECT_EQ(e.ListaLigaduras.size(), 1u);
    // Case A keeps its good load; B is dropped whole; two cases may share an ID.
    ASSERT_EQ(e.ListaHipotesis.size(), 2u);
    EXPECT_EQ(e.ListaHipotesis[0]->Nombre, "A");
    ASSERT_EQ(e.ListaHipotesis[0]->ListaCargas.size(), 1u);
    EXPECT_DOUBLE_EQ(e.ListaHipotesis[0]->ListaCargas[0]->Param[0], 2.0);
    EXPECT_TRUE(e.ListaHipotesis[0]->ListaFuerzasNodales.empty());
    EXPECT_EQ(e.ListaHipotesis[1]->Nombre, "D");
    EXPECT_EQ(e.ListaHipotesis[1]->EnEvolvente, 1);
    EXPECT_EQ(e.ListaHipotesis[1]->AnadirPesoPropio, 0);
}

TEST_F(ArchivoModelo, LosMensajesCitanLosValoresLargosCortados)
{
    // Values of a million characters where the reader quotes them: a
    // profile that does not exist, an element type, an option, a unit.
    const std::string largo(1000000, 'z');
    const std::string cita = std::string(200, 'z') + "...";
    const std::string texto = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<FRAZOL>\n"
                              " <Nudo ID=\"1\" X=\"0\" Y=\"0\"/>\n <Nudo ID=\"2\" X=\"400\" Y=\"0\"/>\n"
                              " <Elemento Tipo=\"BA2\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"" + largo + "\"/>\n"
                              " <Elemento Tipo=\"" + largo + "\" ID=\"2\" N1=\"1\" N2=\"2\"/>\n"
                              " <Opciones MaterialDefecto=\"" + largo + "\" UnidadesL=\"" + largo +
                              "\" UnidadesF=\"kg\"/>\n</FRAZOL>\n";
    MessageRecorder mensajes;
    Estructura e;
    Lee(e, Carpeta.Escribe("largo.xml", texto), "largo.xml");
    EXPECT_EQ(mensajes.Textos(),
              (std::vector<std::string>{
                  "Error en archivo largo.xml\nEntidad errónea: \"Elemento 1\".  Se ignora.\nMotivo: Perfil " + cita +
                      " no existe",
                  "Error en archivo largo.xml\nTipo de elemento desconocido: " + cita,
                  "Atributo Opciones::MaterialDefecto " + cita + " incorrecto",
                  "Unidades de longitud incorrectas: " + cita, "Archivo sin unidades de longitud\nSe suponen cm"}));
}

TEST_F(ArchivoModelo, UnNumeroQueDesbordaHaceMalDefinidaSuEntidad)
{
    // 1e400 is beyond a double: read as infinity it would move a node to
    // infinity, or, written back and read again, to 0. Every entity that holds
    // one is reported and left out; its good neighbours are read.
    const std::string texto =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
        "<FRAZOL>\n"
        " <Nudo ID=\"1\" X=\"0\" Y=\"0\"/>\n"
        " <Nudo ID=\"2\" X=\"400\" Y=\"0\"/>\n"
        " <Nudo ID=\"3\" X=\"1e400\" Y=\"0\"/>\n"
        " <Nudo ID=\"4\" X=\"0\" Y=\"0\" Z=\"-1e400\"/>\n"
        " <Material Codigo=\"S1\" Nombre=\"Acero\" E=\"2.1e6\" G=\"8.1e5\" Alfa=\"1.2e-5\""
        " PesoEspecifico=\"0.00785\" LimiteElastico=\"2600\" GammaM0=\"1.05\" TipoMaterialCT=\"235\"/>\n"
        " <Material Codigo=\"S2\" Nombre=\"Rigido\" E=\"1e400\" G=\"8.1e5\" Alfa=\"1.2e-5\""
        " PesoEspecifico=\"0.00785\" LimiteElastico=\"2600\" GammaM0=\"1.05\" TipoMaterialCT=\"235\"/>\n"
        " <Perfil Codigo=\"P1\" Nombre=\"Propio\" Area=\"10\" Ix=\"1\" Iy=\"1\" Iz=\"100\" AcortY=\"5\""
        " AcortZ=\"5\" TipoSeccion=\"0\" TipoSeccionPandeoCT=\"0\">\n"
        "  <PuntoTension Y=\"2\" AnchoZ=\"1\" EstatZ=\"1e999\"/>\n"
        "  <PuntoTension Y=\"5\" AnchoZ=\"1\" EstatZ=\"0\"/>\n"
        " </Perfil>\n"
        " <Perfil Codigo=\"P2\" Nombre=\"Enorme\" Area=\"10\" Ix=\"1\" Iy=\"1\" Iz=\"1e400\" AcortY=\"5\""
        " AcortZ=\"5\" TipoSeccion=\"0\" TipoSeccionPandeoCT=\"0\"/>\n"
        " <Elemento Tipo=\"VI2EE\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"VI2ELAS\" ID=\"2\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\" Balasto=\"1e400\"/>\n"
        " <Elemento Tipo=\"VI2EA\" ID=\"3\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\" BetaPropio=\"1\""
        " BetaXY=\"1\" BetaXZ=\"1e400\"/>\n"
        " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n"
        " <Ligadura Nudo=\"2\" DYELAS=\"1e400\"/>\n"
        " <Hipotesis ID=\"1\" Nombre=\"A\">\n"
        "  <FuerzaNudo Nudo=\"2\" FY=\"-1e400\"/>\n"
        "  <FuerzaNudo Nudo=\"2\" FX=\"3\"/>\n"
        "  <CargaBarra Elemento=\"1\" Tipo=\"UNI\" Dir=\"YG\" q=\"1e400\"/>\n"
        "  <CargaBarra Elemento=\"1\" Tipo=\"PUN\" Dir=\"YG\" F=\"1\" D=\"1e400\"/>\n"
        "  <CargaBarra Elemento=\"1\" Tipo=\"TER\" Tm=\"1\" Tgy=\"0\" Tgz=\"1e400\"/>\n"
        "  <CargaBarra Elemento=\"1\" Tipo=\"ERR\" P01=\"1e400\"/>\n"
        "  <CargaBarra Elemento=\"1\" Tipo=\"UNI\" Dir=\"YG\" q=\"-2\"/>\n"
        "  <Deformacion Nudo=\"1\" GDL=\"DY\" Valor=\"1e400\"/>\n"
        " </Hipotesis>\n"
        " <GrupoHipotesis Nombre=\"G\" GamaDesfResist=\"1e400\" GamaFavoResist=\"0\">\n"
        "  <HipoComponente>1</HipoComponente>\n"
        " </GrupoHipotesis>\n"
        "</FRAZOL>\n";
    MessageRecorder mensajes;
    Estructura e;
    Lee(e, Carpeta.Escribe("infinito.xml", texto), "infinito.xml");

    auto entidad = [](const char* ent, const char* id, const char* motivo) {
        return std::string("Error en archivo infinito.xml\nEntidad errónea: \"") + ent + " " + id +
               "\".  Se ignora.\nMotivo: " + motivo;
    };
    const std::vector<std::string> esperados = {
        entidad("Nudo", "3", "Coordenada X incorrecta"),
        entidad("Nudo", "4", "Coordenada Z incorrecta"),
        entidad("Material", "Rigido", "Propiedad E incorrecta"),
        // A stress point is reported without the file's name.
        "Error en archivo\nEntidad errónea: \"PuntoTension \".  Se ignora.\nMotivo: Propiedad EstatZ incorrecta",
        entidad("Perfil", "Enorme", "Propiedad Iz incorrecta"),
        entidad("Elemento", "2", "Atributo Balasto incorrecto"),
        entidad("Elemento", "3", "Atributo BetaXZ incorrecto"),
        entidad("Ligadura", "2", "Atributo DYELAS incorrecto"),
        entidad("FuerzaNudo", "2", "Atributo FY incorrecto"),
        entidad("CargaBarra", "1", "Atributo q incorrecto"),
        entidad("CargaBarra", "1", "Atributo D incorrecto"),
        entidad("CargaBarra", "1", "Atributo Tgz incorrecto"),
        entidad("CargaBarra", "1", "Atributo P01 incorrecto"),
        entidad("Deformacion en nudo", "1", "Atributo Valor incorrecto"),
        entidad("GrupoHipotesis", "G", "Atributo GamaDesfResist incorrecto"),
    };
    EXPECT_EQ(mensajes.Textos(), esperados);

    ASSERT_EQ(e.ListaNudos.size(), 2u);
    EXPECT_EQ(e.ListaNudos[1]->ID, 2);
    ASSERT_EQ(e.ListaMateriales.size(), 1u);
    ASSERT_EQ(e.FamiliaEspecial->ListaPerfiles.size(), 1u);
    EXPECT_EQ(e.FamiliaEspecial->ListaPerfiles[0]->ListaPuntos.size(), 1u);
    ASSERT_EQ(e.ListaElementos.size(), 1u);
    EXPECT_EQ(e.ListaLigaduras.size(), 1u);
    ASSERT_EQ(e.ListaHipotesis.size(), 1u);
    const Hipotesis& h = *e.ListaHipotesis[0];
    ASSERT_EQ(h.ListaFuerzasNodales.size(), 1u);
    EXPECT_DOUBLE_EQ(h.ListaFuerzasNodales[0]->Valor[DX], 3.0);
    ASSERT_EQ(h.ListaCargas.size(), 1u);
    EXPECT_DOUBLE_EQ(h.ListaCargas[0]->Param[0], -2.0);
    EXPECT_TRUE(h.ListaDeforImp.empty());
    EXPECT_TRUE(e.ListaGrupos.empty());
}

TEST_F(ArchivoModelo, ValoresConSentidoSeLeenYSeConservan)
{
    // Values a model may hold, each in its own entity: read without a word,
    // kept as they are, and written back to the same file. Own buckling
    // factors of 0 and below, a space beam's axis mode other than 0 and 1, a
    // negative width at a stress point, group factors of 0 and below, a beam
    // whose profile has no inertia and a bar whose material has no E, and
    // options outside what the dialogs offer.
    const std::string texto =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
        "<FRAZOL>\n"
        " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n"
        " <Nudo ID=\"2\" X=\"400\" Y=\"0\" Z=\"0\"/>\n"
        " <Material Codigo=\"S1\" Nombre=\"Acero\" E=\"2.1e+06\" G=\"810000\" Alfa=\"1.2e-05\""
        " PesoEspecifico=\"0.00785\" LimiteElastico=\"2600\" GammaM0=\"1.05\" TipoMaterialCT=\"235\"/>\n"
        " <Material Codigo=\"M0\" Nombre=\"Sin E\" E=\"0\" G=\"-1\" Alfa=\"0\""
        " PesoEspecifico=\"0\" LimiteElastico=\"0\" GammaM0=\"1\" TipoMaterialCT=\"-1\"/>\n"
        " <Perfil Codigo=\"P1\" Nombre=\"Propio\" Area=\"10\" Ix=\"-1\" Iy=\"0\" Iz=\"0\" AcortY=\"5\""
        " AcortZ=\"5\" TipoSeccion=\"0\" TipoSeccionPandeoCT=\"0\">\n"
        "  <PuntoTension Y=\"2\" AnchoZ=\"-1\" EstatZ=\"3\"/>\n"
        "  <PuntoTension Y=\"2\" AnchoZ=\"1\" EstatZ=\"3\" Z=\"1\" AnchoY=\"-0.5\"/>\n"
        " </Perfil>\n"
        " <Elemento Tipo=\"VI2EE\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"VI2EA\" ID=\"2\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\" BetaPropio=\"1\""
        " BetaXY=\"0\" BetaXZ=\"0\"/>\n"
        " <Elemento Tipo=\"BA2\" ID=\"3\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"M0\" BetaPropio=\"1\""
        " BetaXY=\"0.7\" BetaXZ=\"-2\"/>\n"
        " <Elemento Tipo=\"VI3EE\" ID=\"4\" N1=\"1\" N2=\"2\" Perfil=\"P1\" Material=\"S1\""
        " ModoSistemaLocal=\"2\"/>\n"
        " <Hipotesis ID=\"1\" Nombre=\"\" EnEvolvente=\"1\"/>\n"
        " <GrupoHipotesis Nombre=\"G1\" GamaDesfResist=\"-1.35\" GamaFavoResist=\"0\" Activo=\"1\">\n"
        "  <HipoComponente>1</HipoComponente>\n"
        " </GrupoHipotesis>\n"
        " <GrupoHipotesis Nombre=\"G2\" GamaDesfResist=\"0\" GamaFavoResist=\"-1\" Activo=\"1\"/>\n"
        " <Opciones PerfilDefecto=\"P1\" MaterialDefecto=\"S1\" OrientacionDefecto=\"0\""
        " NumPuntosCalcuEsfu=\"2001\" NumPuntosCalcuDefor=\"1002\" TolerPivot=\"1e-05\" TolerEstabilidad=\"1e-05\""
        " MaxIterEstabilidad=\"0\" DebugEstabilidad=\"-1\" UnidadesL=\"cm\" UnidadesF=\"kg\" CodPandeoXY=\"7\""
        " BetaXY=\"1\" CodPandeoXZ=\"-1\" BetaXZ=\"1\"/>\n"
        "</FRAZOL>\n";
    MessageRecorder mensajes;
    Estructura e;
    Lee(e, Carpeta.Escribe("valores.xml", texto), "valores.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty()) << mensajes.Mensajes.front().Texto;

    ASSERT_EQ(e.ListaMateriales.size(), 2u);
    EXPECT_EQ(e.ListaMateriales[1]->G, -1.0);
    ASSERT_EQ(e.FamiliaEspecial->ListaPerfiles.size(), 1u);
    const PerfilEstruc& perfil = *e.FamiliaEspecial->ListaPerfiles[0];
    EXPECT_EQ(perfil.Ix, -1.0);
    ASSERT_EQ(perfil.ListaPuntos.size(), 2u);
    EXPECT_EQ(perfil.ListaPuntos[0]->AnchoZ, -1.0);
    EXPECT_EQ(perfil.ListaPuntos[1]->AnchoY, -0.5);
    ASSERT_EQ(e.ListaElementos.size(), 4u);
    EXPECT_EQ(e.ListaElementos[1]->BetaXY, 0.0);
    EXPECT_EQ(e.ListaElementos[1]->BetaXZ, 0.0);
    EXPECT_EQ(e.ListaElementos[2]->BetaXZ, -2.0);
    EXPECT_EQ(e.ListaElementos[2]->Material, e.ListaMateriales[1].get());
    EXPECT_EQ(e.ListaElementos[3]->ModoSistemaLocal, 2);
    ASSERT_EQ(e.ListaHipotesis.size(), 1u);
    EXPECT_EQ(e.ListaHipotesis[0]->Nombre, "");
    ASSERT_EQ(e.ListaGrupos.size(), 2u);
    EXPECT_EQ(e.ListaGrupos[0]->GamaDesfResist, -1.35);
    EXPECT_EQ(e.ListaGrupos[0]->ListaHipotesis.size(), 1u);
    EXPECT_EQ(e.ListaGrupos[1]->GamaDesfResist, 0.0);
    EXPECT_EQ(e.ListaGrupos[1]->GamaFavoResist, -1.0);
    EXPECT_EQ(NumPuntosCalcuEsfu, 2001);
    EXPECT_EQ(NumPuntosCalcuDefor, 1002);
    EXPECT_EQ(e.MaxIterEstabilidad, 0);
    EXPECT_EQ(e.DebugEstabilidad, -1);
    EXPECT_EQ(e.CodPandeoXY, 7);
    EXPECT_EQ(e.CodPandeoXZ, -1);

    // Saved and opened again: the same file.
    const std::string escrito = Escribe(e, "escrito.xml");
    Estructura otra;
    Lee(otra, Carpeta.Archivo("escrito.xml"), "escrito.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty()) << mensajes.Mensajes.front().Texto;
    EXPECT_EQ(Escribe(otra, "otra.xml"), escrito);
}

TEST_F(ArchivoModelo, LaCopiaDeUnModeloEscribeElMismoArchivo)
{
    // What an undo keeps: every member the file holds, options included.
    ModeloCompleto m;
    m.E.DebugEstabilidad = 2;
    m.E.MaxIterEstabilidad = 0;
    m.E.CodPandeoXZ = 5;
    m.E.ListaElementos[5]->ModoSistemaLocal = 2;
    Estructura copia;
    copia.Copia(m.E);
    EXPECT_EQ(Escribe(copia, "copia.xml"), Escribe(m.E, "modelo.xml"));
}

TEST_F(ArchivoModelo, ElEscritorNoDejaNuncaInfNiNan)
{
    // A value that is not finite should never reach a model; if one does, the
    // file still holds numbers that read back without a message.
    MessageRecorder mensajes;
    ModeloCompleto m;
    m.E.ListaNudos[3]->X = HUGE_VAL;
    m.E.ListaNudos[3]->Y = -HUGE_VAL;
    m.E.ListaNudos[3]->Z = std::nan("");
    m.E.ListaHipotesis[1]->ListaFuerzasNodales[0]->Valor[DY] = std::nan("");
    const std::string bytes = Escribe(m.E, "noFinito.xml");
    EXPECT_EQ(bytes.find("inf"), std::string::npos);
    EXPECT_EQ(bytes.find("nan"), std::string::npos);

    Estructura leida;
    Lee(leida, Carpeta.Archivo("noFinito.xml"), "noFinito.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty()) << mensajes.Mensajes.front().Texto;
    ASSERT_EQ(leida.ListaNudos.size(), m.E.ListaNudos.size());
    EXPECT_EQ(leida.ListaNudos[3]->X, 0.0);
    EXPECT_EQ(leida.ListaNudos[3]->Y, 0.0);
    EXPECT_EQ(leida.ListaNudos[3]->Z, 0.0);
    EXPECT_EQ(leida.ListaHipotesis[1]->ListaFuerzasNodales[0]->Valor[DY], 0.0);
}

TEST_F(ArchivoModelo, UnaRaizVaciaDaUnModeloVacioSinMensajes)
{
    MessageRecorder mensajes;
    Estructura e;
    e.LeeXML(XMLUTIL::Node::Create("FRAZOL"), "vacio.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_TRUE(e.ListaNudos.empty());
}

// ---- Calculation options ----

namespace {

// A library in cm and kg: one steel, one family with one profile.
struct ConBiblioteca {
    ::Biblioteca B;
    Estructura E;
    ConBiblioteca()
    {
        auto m = std::make_unique<Material>();
        m->Codigo = "S275";
        m->Nombre = "Acero";
        m->E = 2.1e6;
        B.ListaMateriales.push_back(std::move(m));
        auto f = std::make_unique<FamiliaPerfilEstruc>("IPE");
        auto p = std::make_unique<PerfilEstruc>("IPE 100", 10.0, 1.0, 15.0, 171.0, 5.0, 6.0);
        p->SetCodigo("IPE100");
        f->ListaPerfiles.push_back(std::move(p));
        B.ListaFamilias.push_back(std::move(f));
        E.Biblioteca = &B;
        E.PerfilDefecto = B.ListaFamilias[0]->ListaPerfiles[0].get();
        E.FamiliaPerfilDefecto = B.ListaFamilias[0].get();
        E.MaterialDefecto = B.ListaMateriales[0].get();
    }
    void Lee(const std::vector<std::pair<std::string, std::string>>& atributos)
    {
        XMLUTIL::NodeRef opciones = XMLUTIL::Node::Create(TagOpciones);
        for (const auto& [nombre, valor] : atributos)
            opciones->AddAttribute(nombre.c_str(), valor);
        E.LeeOpciones(opciones);
    }
};

}  // namespace

TEST_F(ArchivoModelo, LasUnidadesLeidasConviertenLaBiblioteca)
{
    MessageRecorder mensajes;
    ConBiblioteca c;
    c.Lee({{"UnidadesL", "m"}, {"UnidadesF", "N"}});
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_EQ(c.E.UnidadesL, 2);
    EXPECT_EQ(c.E.UnidadesF, 0);
    // 2.1e6 kg/cm2 x 10 N/kg x 1e4 cm2/m2; 10 cm2 = 1e-3 m2.
    EXPECT_NEAR(c.B.ListaMateriales[0]->E, 2.1e11, 1.0);
    EXPECT_NEAR(c.B.ListaFamilias[0]->ListaPerfiles[0]->Area, 1e-3, 1e-15);
}

TEST_F(ArchivoModelo, UnidadesMalEscritasOAusentesSeAvisan)
{
    MessageRecorder mensajes;
    ConBiblioteca c;
    c.Lee({{"UnidadesL", "M"}});
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Unidades de longitud incorrectas: M",
                                                           "Archivo sin unidades de longitud\nSe suponen cm",
                                                           "Archivo sin unidades de fuerza\nSe suponen kg"}));
    EXPECT_EQ(c.E.UnidadesL, 1);
    EXPECT_DOUBLE_EQ(c.B.ListaMateriales[0]->E, 2.1e6);
}

TEST_F(ArchivoModelo, PerfilYMaterialPorDefecto)
{
    MessageRecorder mensajes;
    ConBiblioteca c;
    PerfilEstruc* biblioteca = c.E.PerfilDefecto;
    // A code of the model's own profiles: found in "Especial".
    c.E.FamiliaEspecial->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("Propio", 1, 1, 1, 1, 1, 1));
    c.Lee({{"PerfilDefecto", "Propio"}, {"UnidadesL", "cm"}, {"UnidadesF", "kg"}});
    EXPECT_EQ(c.E.PerfilDefecto, c.E.FamiliaEspecial->ListaPerfiles[0].get());
    EXPECT_EQ(c.E.FamiliaPerfilDefecto, c.E.FamiliaEspecial.get());
    // The library's profile comes first when both have the code.
    c.E.FamiliaEspecial->ListaPerfiles[0]->SetCodigo("IPE100");
    c.Lee({{"PerfilDefecto", "IPE100"}, {"UnidadesL", "cm"}, {"UnidadesF", "kg"}});
    EXPECT_EQ(c.E.PerfilDefecto, biblioteca);
    // Unknown codes: a message each, the defaults stay.
    c.Lee({{"PerfilDefecto", "HEB 900"}, {"MaterialDefecto", "Oro"}, {"UnidadesL", "cm"}, {"UnidadesF", "kg"}});
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Atributo Opciones::PerfilDefecto HEB 900 incorrecto",
                                                           "Atributo Opciones::MaterialDefecto Oro incorrecto"}));
    EXPECT_EQ(c.E.PerfilDefecto, biblioteca);
    EXPECT_EQ(c.E.MaterialDefecto, c.B.ListaMateriales[0].get());
}

TEST_F(ArchivoModelo, OpcionesQueNoCabenSeRechazanYQuedaElAnterior)
{
    // A diagram without a point, numbers beyond a double.
    ConBiblioteca c;
    const std::vector<std::pair<std::string, std::string>> malos = {
        {"NumPuntosCalcuEsfu", "0"}, {"NumPuntosCalcuDefor", "-5"},  {"TolerEstabilidad", "1e400"},
        {"TolerPivot", "-1e400"},    {"BetaXY", "1e400"},            {"BetaXZ", "-1e400"},
    };
    for (const auto& [nombre, valor] : malos) {
        MessageRecorder mensajes;
        c.Lee({{nombre, valor}, {"UnidadesL", "cm"}, {"UnidadesF", "kg"}});
        EXPECT_EQ(mensajes.Textos(),
                  std::vector<std::string>{"Atributo Opciones::" + nombre + " " + valor + " incorrecto"});
    }
    EXPECT_EQ(NumPuntosCalcuEsfu, PuntosEsfu);
    EXPECT_EQ(NumPuntosCalcuDefor, PuntosDefor);
    EXPECT_DOUBLE_EQ(c.E.TolerPivot, 1e-5);
    EXPECT_DOUBLE_EQ(c.E.TolerEstabilidad, 1e-5);
    EXPECT_EQ(c.E.BetaXY, Estructura().BetaXY);
    EXPECT_EQ(c.E.BetaXZ, Estructura().BetaXZ);

    // Whatever the analyses can work with is kept: one point a diagram or
    // a million, any finite tolerance (text that is no number reads 0), any
    // iteration limit and trace level, any buckling code (those the lengths
    // do not know take factor 1).
    for (const auto& [texto, valor] : {std::pair{"0", 0.0}, std::pair{"-1e-5", -1e-5}, std::pair{"abc", 0.0},
                                       std::pair{"1e-300", 1e-300}, std::pair{"1e300", 1e300}}) {
        MessageRecorder mensajes;
        c.Lee({{"TolerPivot", texto}, {"TolerEstabilidad", texto}, {"UnidadesL", "cm"}, {"UnidadesF", "kg"}});
        EXPECT_TRUE(mensajes.Mensajes.empty()) << texto;
        EXPECT_EQ(c.E.TolerPivot, valor) << texto;
        EXPECT_EQ(c.E.TolerEstabilidad, valor) << texto;
    }
    MessageRecorder mensajes;
    c.Lee({{"NumPuntosCalcuEsfu", "1"}, {"NumPuntosCalcuDefor", "1000000"}, {"DebugEstabilidad", "-3"},
           {"TolerPivot", "1e-30"}, {"TolerEstabilidad", "1e30"}, {"MaxIterEstabilidad", "0"},
           {"CodPandeoXY", "4"}, {"CodPandeoXZ", "-1"}, {"UnidadesL", "cm"}, {"UnidadesF", "kg"}});
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_EQ(NumPuntosCalcuEsfu, 1);
    EXPECT_EQ(NumPuntosCalcuDefor, 1000000);
    EXPECT_EQ(c.E.DebugEstabilidad, -3);
    EXPECT_DOUBLE_EQ(c.E.TolerPivot, 1e-30);
    EXPECT_DOUBLE_EQ(c.E.TolerEstabilidad, 1e30);
    EXPECT_EQ(c.E.MaxIterEstabilidad, 0);
    EXPECT_EQ(c.E.CodPandeoXY, 4);
    EXPECT_EQ(c.E.CodPandeoXZ, -1);
}

TEST_F(ArchivoModelo, SinOpcionesNadaCambia)
{
    MessageRecorder mensajes;
    ConBiblioteca c;
    c.E.TolerPivot = 3e-6;
    c.E.LeeXML(XMLUTIL::Node::Create("FRAZOL"), "x.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_DOUBLE_EQ(c.E.TolerPivot, 3e-6);
}

// ---- Results report ----

TEST_F(ArchivoModelo, InformeDeUnaMenslaCompruebaCadaByte)
{
    // A cantilever of 200 (fixed at node 1) with 1000 down at its tip; EI =
    // 2.1e6 x 40 = 8.4e7. Tip deflection PL^3/3EI = 31.746032, rotation
    // PL^2/2EI = 0.23809524; the support takes 1000 up and 200000 of moment.
    // Stability results: the Euler load pi^2 EI/(4 L^2) over 1000 is 5.18154,
    // mode DY 1 and GZ pi/(2L) = 7.853982e-03 at the tip.
    NumPuntosCalcuEsfu = 2;
    NumPuntosCalcuDefor = 2;
    Estructura e;
    Constructor k(e);
    Nudo* a = k.N(1, 0, 0);
    Nudo* b = k.N(2, 200, 0);
    auto viga = std::make_unique<Viga2>();
    viga->ID = 1;
    viga->N1 = a;
    viga->N2 = b;
    viga->Perfil = k.Perfil;
    viga->Material = k.Acero;
    Elemento* pviga = viga.get();
    e.ListaElementos.push_back(std::move(viga));
    k.L(a, Fijo, Fijo, Fijo);
    Hipotesis* h = k.H(1);
    h->Nombre = "Punta";
    k.F(h, b, 0, -1000);

    e.DefineGDL();
    e.NumeraGDL();
    ASSERT_EQ(e.NumEcuaciones, 6);
    const double EI = 2.1e6 * 40.0, L = 200.0, P = -1000.0;
    h->Desp = Vec<double>(6, 0.0);
    h->Desp[4] = P * L * L * L / (3 * EI);
    h->Desp[5] = P * L * L / (2 * EI);
    h->Reac = Vec<double>(6, 0.0);
    h->Reac[1] = 1000.0;
    h->Reac[2] = 200000.0;
    auto esf = std::make_unique<Esfuerzo>(pviga, 0.0);
    esf->Valor[CompCortanteY - 1][0] = esf->Valor[CompCortanteY - 1][1] = -1000.0;
    esf->Valor[CompFlectorZ - 1][0] = -200000.0;
    h->ListaEsfuerzos.push_back(std::move(esf));
    auto def = std::make_unique<Deformada>(pviga, 0.0);
    def->Valor[CompCortanteY - 1][1] = h->Desp[4];
    def->Valor[CompFlectorZ - 1][1] = h->Desp[5];
    h->ListaDeformadas.push_back(std::move(def));
    h->CargaCritica = std::acos(-1.0) * std::acos(-1.0) * EI / (4 * L * L) / 1000.0;
    h->ModoPandeo = Vec<double>(6, 0.0);
    h->ModoPandeo[4] = 1.0;
    h->ModoPandeo[5] = std::acos(-1.0) / (2 * L);

    const std::string ruta = Carpeta.Archivo("informe.txt");
    {
        std::ofstream os(ruta, std::ios::binary);
        e.EscribeDatos(os);
        e.EscribeResultados(os);
        e.EscribeEstabilidad(os);
    }
    const std::string esperado =
        "\r\nNudos\r\n-----\r\n"
        "Nudo: 1 - X=      0.00    Y=      0.00    Z=      0.00   GDL: 1 1 0 0 0 1 \r\n"
        "Nudo: 2 - X=    200.00    Y=      0.00    Z=      0.00   GDL: 1 1 0 0 0 1 \r\n"
        "\r\nElementos\r\n---------\r\n"
        "Elemento: 1  VI2EE Nudos: 1, 2 Perfil: Tubo - A: 10.0  Iz: 40.0  -  Material: Acero"
        "  -  E:2.10e+06  G:8.10e+05 Lim elas: 2600\r\n"
        "\r\nCondiciones de ligadura\r\n-----------------------\r\n"
        "Ligadura en nudo: 1  Empotramiento XY\r\n"
        "\r\n\r\nHipotesis de carga   0\r\n----------------------\r\n"
        "Titulo: Punta\r\n"
        "\r\nCargas nodales\r\n"
        "Fuerza en nudo: 2   Fx:   0.000   Fy:-1000.000   Fz:   0.000   Mx:   0.000   My:   0.000   Mz:   0.000\r\n"
        "\r\nCargas en las barras\r\nNo hay cargas en barras\r\n"
        "\r\nDeformaciones impuestas en los apoyos\r\nNo hay deformaciones impuestas\r\n"
        "\r\n\r\nResultados del cálculo para la hipotesis   0\r\n"
        "--------------------------------------------\r\n"
        "\r\n\r\nDeformaciones de los nudos\r\n"
        "Nudo:     1\tDX :   0.000000e+00  DY :   0.000000e+00  GZ :   0.000000e+00  \r\n"
        "Nudo:     2\tDX :   0.000000e+00  DY :  -3.174603e+01  GZ :  -2.380952e-01  \r\n"
        "\r\n\r\nReacciones en los apoyos\r\n"
        "Nudo:     1\tFX :   0.000000e+00  FY :   1.000000e+03  MZ :   2.000000e+05  \r\n"
        "\r\n\r\nEsfuerzos en el elemento 1\r\n"
        "X=    0.00\tN=             0\tQy=         -1000\tMz=       -200000\r\n"
        "X=  200.00\tN=             0\tQy=         -1000\tMz=             0\r\n"
        "\r\n\r\nDeformaciones en el elemento 1\r\n"
        "X=    0.00\tDx=             0\tDy=             0\tGz=             0\r\n"
        "X=  200.00\tDx=             0\tDy=    -31.746032\tGz=   -0.23809524\r\n"
        "\r\n\r\nResultados del cálculo de estabilidad para la hipotesis   0\r\n"
        "-----------------------------------------------------------\r\n"
        "\r\nCarga crítica de estabilidad elástica  5.18154\r\n"
        "(Relacion entre la carga critica de estabilidad y las cargas reales aplicadas)\r\n"
        "\r\nModo de colapso por estabilidad\r\n"
        "Nudo: 1\r\n"
        "DX :   0.000000e+00  DY :   0.000000e+00  GZ :   0.000000e+00  \r\n"
        "Nudo: 2\r\n"
        "DX :   0.000000e+00  DY :   1.000000e+00  GZ :   7.853982e-03  \r\n";
    EXPECT_EQ(CarpetaTemporal::Lee(ruta), esperado);
}

TEST_F(ArchivoModelo, InformeConVariosGirosYCuartaHipotesis)
{
    // Two rotations about Z at a node: the fourth item goes alone to a second
    // line; the fourth case is numbered 3 whatever its ID.
    Estructura e;
    Constructor k(e);
    Nudo* a = k.N(12, 0, 0);
    Nudo* b = k.N(13, 100, 0);
    e.ListaElementos.push_back(std::make_unique<ElementoGDL>(
        1, a, b, std::vector<ElementoGDL::GDL>{{DX, 0}, {DY, 0}, {GZ, 0}, {GZ, 1}}));
    e.DefineGDL();
    e.NumeraGDL();
    std::ostringstream os;
    a->EscribeResultados(os, Vec<double>(4, 1.5), 0);
    EXPECT_EQ(os.str(), "DX :   1.500000e+00  DY :   1.500000e+00  GZ0:   1.500000e+00  \r\n"
                        "GZ1:   1.500000e+00  \r\n");
    for (int id : {7, 8, 9, 40})
        k.H(id);
    std::ostringstream datos;
    e.EscribeDatos(datos);
    EXPECT_NE(datos.str().find("\r\n\r\nHipotesis de carga   3\r\n"), std::string::npos);
    EXPECT_EQ(datos.str().find("Hipotesis de carga  40"), std::string::npos);
}

TEST_F(ArchivoModelo, InformeSinResultadosEscribeCerosSinLeerFueraDelVector)
{
    // Degrees of freedom numbered but no results stored (an analysis not run
    // or discarded): every value reads as 0.
    Estructura e;
    Constructor k(e);
    Nudo* a = k.N(1, 0, 0);
    Nudo* b = k.N(2, 100, 0);
    k.B(1, a, b);
    k.L(a, Fijo, Fijo);
    k.H(1);
    e.DefineGDL();
    e.NumeraGDL();
    std::ostringstream os;
    e.EscribeResultados(os);
    e.EscribeEstabilidad(os);
    const std::string ceros = "DX :   0.000000e+00  DY :   0.000000e+00  \r\n";
    EXPECT_NE(os.str().find("Nudo:     2\t" + ceros), std::string::npos);
    EXPECT_NE(os.str().find("\r\nNudo: 2\r\n" + ceros), std::string::npos);
}

TEST_F(ArchivoModelo, UnaVigaSinInerciaSeLeeYElCalculoLaRechazaPorSuNombre)
{
    // A profile without inertia serves a pin-jointed bar but not a beam; a
    // material without E serves neither. The file opens whole; the analysis
    // names what each element lacks and runs on nothing.
    const std::string texto =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
        "<FRAZOL>\n"
        " <Nudo ID=\"1\" X=\"0\" Y=\"0\"/>\n"
        " <Nudo ID=\"2\" X=\"400\" Y=\"0\"/>\n"
        " <Material Codigo=\"S1\" Nombre=\"Acero\" E=\"2.1e6\" G=\"8.1e5\" Alfa=\"1.2e-5\""
        " PesoEspecifico=\"0.00785\" LimiteElastico=\"2600\" GammaM0=\"1.05\" TipoMaterialCT=\"235\"/>\n"
        " <Material Codigo=\"M0\" Nombre=\"Sin E\" E=\"0\" G=\"8.1e5\" Alfa=\"1.2e-5\""
        " PesoEspecifico=\"0.00785\" LimiteElastico=\"2600\" GammaM0=\"1.05\" TipoMaterialCT=\"235\"/>\n"
        " <Perfil Codigo=\"Tirante\" Nombre=\"Tirante\" Area=\"10\" Ix=\"0\" Iy=\"0\" Iz=\"0\" AcortY=\"0\""
        " AcortZ=\"0\" TipoSeccion=\"0\" TipoSeccionPandeoCT=\"0\"/>\n"
        " <Elemento Tipo=\"BA2\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"Tirante\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"VI2EE\" ID=\"2\" N1=\"1\" N2=\"2\" Perfil=\"Tirante\" Material=\"S1\"/>\n"
        " <Elemento Tipo=\"BA2\" ID=\"3\" N1=\"1\" N2=\"2\" Perfil=\"Tirante\" Material=\"M0\"/>\n"
        " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n"
        " <Ligadura Nudo=\"2\" DYFIJO=\"\"/>\n"
        " <Hipotesis ID=\"1\" Nombre=\"A\">\n"
        "  <FuerzaNudo Nudo=\"2\" FX=\"100\"/>\n"
        " </Hipotesis>\n"
        "</FRAZOL>\n";
    MessageRecorder mensajes;
    Estructura e;
    Lee(e, Carpeta.Escribe("nulo.xml", texto), "nulo.xml");
    EXPECT_TRUE(mensajes.Mensajes.empty()) << mensajes.Mensajes.front().Texto;
    ASSERT_EQ(e.ListaElementos.size(), 3u);

    EXPECT_FALSE(e.CalculaEstatico());
    EXPECT_EQ(mensajes.Textos(),
              (std::vector<std::string>{"Hay 2 elemento(s) sin rigidez: no se puede calcular la estructura\n"
                                        "Elemento 2: perfil Tirante con Iz nula o negativa\n"
                                        "Elemento 3: material M0 con E nulo o negativo\n"
                                        "Revisar los materiales y perfiles de esos elementos"}));
    EXPECT_EQ(e.ListaElementos.size(), 3u);
    EXPECT_EQ(e.NumEcuaciones, 0);
    EXPECT_TRUE(e.ListaHipotesis[0]->ListaEsfuerzos.empty());
}
