// The material and profile libraries: loading with their unit checks and
// messages, conversion to other units, the lookup by name, and the library
// files that ship with the programs.
#include "model/Biblioteca.h"
#include "tests/xml/CarpetaTemporal.h"

#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// XML declaration put in front of every file text these helpers build, so each written file starts
// with the same ISO-8859-1 header.
const char* const Cabecera = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n";

std::string MaterialXml(const std::string& codigo, const std::string& nombre)
{
    // One material with every attribute the loader checks, in kg and cm: E 2.1e6 kg/cm² and
    // LimiteElastico 2750 kg/cm², which is 275 N/mm². Tests break one attribute by replacing its
    // text.
    return "<Material Codigo=\"" + codigo + "\" Nombre=\"" + nombre +
           "\" E=\"2.1e6\" G=\"8.1e5\" Alfa=\"1.2e-5\" PesoEspecifico=\"0.00785\" LimiteElastico=\"2750\" "
           "GammaM0=\"1.05\" TipoMaterialCT=\"275\"/>\n";
}

// Profile element with all eleven properties set to 10, except the one named by sin, which is left
// out. The name serves as both Nombre and Codigo. For example, PerfilXml("I2", "tf") has no tf
// attribute, and the loader rejects it with "Propiedad tf no definida".
std::string PerfilXml(const std::string& nombre, const std::string& sin = "")
{
    std::string xml = "<Perfil Nombre=\"" + nombre + "\" Codigo=\"" + nombre + "\"";
    for (const char* a : {"Area", "Ix", "Iy", "Iz", "AcortY", "AcortZ", "h", "b", "tw", "tf", "p"})
        if (sin != a)
            xml += std::string(" ") + a + "=\"10\"";
    return xml + "/>\n";
}

// atributos must begin with a space or be empty; an empty one gives a bare <MATERIALES> root with
// no units, the case that reports assumed kg and cm.
std::string Materiales(const std::string& atributos, const std::string& hijos)
{
    return std::string(Cabecera) + "<MATERIALES" + atributos + ">\n" + hijos + "</MATERIALES>\n";
}

std::string Perfiles(const std::string& unidad, const std::string& hijos)
{
    // The length unit is always written, so texts that need a root without units or a wrong root
    // are built by hand in the tests.
    return std::string(Cabecera) + "<PERFILES UnidadesL=\"" + unidad + "\">\n" + hijos + "</PERFILES>\n";
}

std::string Familia(const std::string& atributos, const std::string& perfiles)
{
    // As with Materiales, atributos must start with a space; with none the family has no Nombre
    // and no section types.
    return "<Familia" + atributos + ">\n" + perfiles + "</Familia>\n";
}

// Attributes of a valid family; the loader copies TipoSeccion 1 and TipoSeccionPandeoCT 0 onto
// each of its profiles, as the family test checks.
const std::string FamiliaI = " Nombre=\"I\" TipoSeccion=\"1\" TipoSeccionPandeoCT=\"0\"";

std::string CarpetaDatos()
{
    // The environment variable takes precedence; otherwise FRAZOL_SOURCE_DIR must be a
    // string-literal macro defined for the build, since it is joined to "/data" by literal
    // concatenation.
    const char* ruta = std::getenv("FRAZOL_DATA");
    return ruta ? ruta : FRAZOL_SOURCE_DIR "/data";
}

}  // namespace

// Each test gets a fresh temporary folder, a MessageRecorder whose Textos() returns the messages
// the loaders report, and an empty Biblioteca with the default units.
class BibliotecaArchivos : public testing::Test {
protected:
    // Loads the materials of the given file text; the messages are kept.
    int CargaMateriales(const std::string& texto)
    {
        return biblioteca.LeeArchivoMateriales(carpeta.Escribe("materiales.xml", texto));
    }
    // Always writes to perfiles.xml, so each call overwrites the last profile file, and messages
    // that name the file show this path.
    int CargaPerfiles(const std::string& texto)
    {
        return biblioteca.LeeArchivoPerfiles(carpeta.Escribe("perfiles.xml", texto));
    }
    // Path inside the temporary folder whether or not a file was written there; used both for
    // expected message texts and for files that must not exist.
    std::string Ruta(const char* nombre) const { return carpeta.Archivo(nombre); }

    CarpetaTemporal carpeta;
    MessageRecorder mensajes;
    Biblioteca biblioteca;
};

TEST_F(BibliotecaArchivos, MaterialesConSusUnidades)
{
    // The <Comentario/> element between the two materials is neither counted nor reported, so two
    // materials load.
    EXPECT_EQ(CargaMateriales(Materiales(" UnidadesF=\"N\" UnidadesL=\"mm\"",
                                         MaterialXml("S", "Acero") + "<Comentario/>\n" + MaterialXml("T", "Otro"))),
              2);
    EXPECT_TRUE(mensajes.Textos().empty());
    // N and mm are stored as code 0 for both, the same codes that CambiaUnidades(0, 0) converts to
    // in the unit test below.
    EXPECT_EQ(biblioteca.UnidadesF, 0);
    EXPECT_EQ(biblioteca.UnidadesL, 0);
    ASSERT_EQ(biblioteca.ListaMateriales.size(), 2u);
    const Material& m = *biblioteca.ListaMateriales[0];
    EXPECT_EQ(m.Codigo, "S");
    EXPECT_EQ(m.E, 2.1e6);
    EXPECT_EQ(m.GammaM0, 1.05);
    EXPECT_EQ(m.TipoMaterialCT, 275);
}

TEST_F(BibliotecaArchivos, UnidadesDeMaterialesDesconocidasOAusentes)
{
    // An unknown text keeps the unit silently; a missing one says what is assumed.
    EXPECT_EQ(CargaMateriales(Materiales(" UnidadesF=\"lb\" UnidadesL=\"CM\"", MaterialXml("S", "Acero"))), 1);
    EXPECT_TRUE(mensajes.Textos().empty());
    // "lb" and "CM" are not recognised (the match is case-sensitive), so the codes keep 1, the
    // default of a new Biblioteca: kg and cm.
    EXPECT_EQ(biblioteca.UnidadesF, 1);
    EXPECT_EQ(biblioteca.UnidadesL, 1);

    // A fresh library, so the defaults apply again; one message is expected for each missing unit,
    // both naming the file.
    Biblioteca otra;
    const std::string ruta = carpeta.Escribe("sin.xml", Materiales("", MaterialXml("S", "Acero")));
    EXPECT_EQ(otra.LeeArchivoMateriales(ruta), 1);
    const std::vector<std::string> esperados = {
        "Error en archivo de materiales\n" + ruta + "\nUnidades de fuerza sin definir. Se suponen kg",
        "Error en archivo de materiales\n" + ruta + "\nUnidades de longitud sin definir. Se suponen cm",
    };
    EXPECT_EQ(mensajes.Textos(), esperados);
}

TEST_F(BibliotecaArchivos, MaterialMalDefinidoSeSalta)
{
    const std::string sinGamma = "<Material Codigo=\"X\" Nombre=\"Malo\" E=\"1\" G=\"1\" Alfa=\"1\" "
                                 "PesoEspecifico=\"1\" LimiteElastico=\"1\" TipoMaterialCT=\"1\"/>\n";
    // The material without GammaM0 is dropped with one message, and the next one still loads, so
    // the count is 1.
    EXPECT_EQ(CargaMateriales(Materiales(" UnidadesF=\"kg\" UnidadesL=\"cm\"", sinGamma + MaterialXml("S", "Acero"))),
              1);
    ASSERT_EQ(mensajes.Textos().size(), 1u);
    EXPECT_EQ(mensajes.Textos()[0], "Error en archivo " + Ruta("materiales.xml") +
                                        "\nEntidad err\xF3nea: \"Material Malo\".  Se ignora.\n"
                                        "Motivo: Atributo GammaM0 no definido");
    // The rejected material takes no slot: S is first.
    EXPECT_EQ(biblioteca.ListaMateriales[0]->Codigo, "S");
}

TEST_F(BibliotecaArchivos, UnNumeroQueDesbordaSaltaSuMaterialOSuPerfil)
{
    std::string enorme = MaterialXml("X", "Enorme");
    // Replaces the five characters of "2.1e6"; 1e400 does not fit in a double, so E is reported as
    // incorrect rather than loaded as infinity.
    enorme.replace(enorme.find("2.1e6"), 5, "1e400");
    EXPECT_EQ(CargaMateriales(Materiales(" UnidadesF=\"kg\" UnidadesL=\"cm\"", enorme + MaterialXml("S", "Acero"))),
              1);
    std::string ancho = PerfilXml("I2");
    // Replaces the six characters b="10" with a value that overflows negatively.
    ancho.replace(ancho.find("b=\"10\""), 6, "b=\"-1e400\"");
    EXPECT_EQ(CargaPerfiles(Perfiles("cm", Familia(FamiliaI, PerfilXml("I1") + ancho))), 1);
    EXPECT_EQ(biblioteca.ListaMateriales.size(), 1u);
    EXPECT_EQ(biblioteca.ListaFamilias[0]->ListaPerfiles.size(), 1u);
    // Material messages name the file; profile messages do not.
    const std::vector<std::string> esperados = {
        "Error en archivo " + Ruta("materiales.xml") +
            "\nEntidad err\xF3nea: \"Material Enorme\".  Se ignora.\nMotivo: Atributo E incorrecto",
        "Error en archivo\nEntidad err\xF3nea: \"Perfil I2\".  Se ignora.\nMotivo: Propiedad b incorrecta"};
    EXPECT_EQ(mensajes.Textos(), esperados);
}

TEST_F(BibliotecaArchivos, ArchivoDeMaterialesQueNoSirve)
{
    const std::string ruta = Ruta("no_existe.xml");
    // Each of the four files below fails with -1 and adds exactly one message: a missing file,
    // truncated XML, the wrong root and a root with no Material.
    EXPECT_EQ(biblioteca.LeeArchivoMateriales(ruta), -1);
    EXPECT_EQ(CargaMateriales(std::string(Cabecera) + "<MATERIALES>"), -1);
    EXPECT_EQ(CargaMateriales(std::string(Cabecera) + "<PERFILES UnidadesL=\"cm\"/>"), -1);
    EXPECT_EQ(CargaMateriales(Materiales(" UnidadesF=\"kg\" UnidadesL=\"cm\"", "<Otro/>")), -1);
    const std::string m = Ruta("materiales.xml");
    const std::vector<std::string> textos = mensajes.Textos();
    ASSERT_EQ(textos.size(), 4u);
    EXPECT_EQ(textos[0], "Error al cargar informaci\xF3n de materiales\nNo sepuede abrir el archivo\n" + ruta);
    // rfind(text, 0) == 0 is a prefix test; only the start is compared, because the parser's line
    // and column details follow.
    EXPECT_EQ(textos[1].rfind("Error en archivo de materiales\n" + m + "\nParse error at line ", 0), 0u) << textos[1];
    EXPECT_EQ(textos[2], "Error en archivo de materiales\n" + m + "\nNo contiene un nodo con nombre MATERIALES");
    EXPECT_EQ(textos[3], "Error al cargar materiales de archivo:\n" + m + "\nNo se ha definido ning\xFAn material");
}

TEST_F(BibliotecaArchivos, PerfilesPorFamilias)
{
    const std::string hijos =
        Familia(FamiliaI, PerfilXml("I1") + PerfilXml("I2", "tf") + PerfilXml("I3")) +
        Familia(" Activo=\"0\" Nombre=\"Apagada\" TipoSeccion=\"2\" TipoSeccionPandeoCT=\"6\"", PerfilXml("U1")) +
        Familia(" Activo=\"no\" Nombre=\"Texto\" TipoSeccion=\"2\" TipoSeccionPandeoCT=\"6\"", PerfilXml("U2")) +
        Familia(" TipoSeccion=\"4\" TipoSeccionPandeoCT=\"3\"", PerfilXml("C1"));
    // The return is the number of families kept: Activo "0" and Activo "no" both drop their
    // family, while the family with no Nombre stays.
    EXPECT_EQ(CargaPerfiles(Perfiles("cm", hijos)), 2);
    ASSERT_EQ(biblioteca.ListaFamilias.size(), 2u);
    const FamiliaPerfilEstruc& i = *biblioteca.ListaFamilias[0];
    EXPECT_EQ(i.Nombre, "I");
    ASSERT_EQ(i.ListaPerfiles.size(), 2u);
    // I2 lacks tf and is dropped, so I3 is the second profile kept and carries its family's
    // section types.
    EXPECT_EQ(i.ListaPerfiles[1]->Codigo, "I3");
    EXPECT_EQ(i.ListaPerfiles[1]->TipoSeccion, 1);
    EXPECT_EQ(i.ListaPerfiles[1]->TipoSeccionPandeoCT, 0);
    EXPECT_EQ(i.ListaPerfiles[1]->p, 10);
    const FamiliaPerfilEstruc& c = *biblioteca.ListaFamilias[1];
    EXPECT_EQ(c.Nombre, "");
    EXPECT_EQ(c.ListaPerfiles[0]->TipoSeccion, 4);
    EXPECT_EQ(c.ListaPerfiles[0]->TipoSeccionPandeoCT, 3);
    // The profile without tf is reported without the file's name.
    const std::vector<std::string> esperados = {
        "Error en archivo\nEntidad err\xF3nea: \"Perfil I2\".  Se ignora.\nMotivo: Propiedad tf no definida"};
    EXPECT_EQ(mensajes.Textos(), esperados);
}

TEST_F(BibliotecaArchivos, FamiliaConHijoDesconocidoSeSalta)
{
    const std::string hijos = Familia(FamiliaI, PerfilXml("I1")) +
                              Familia(FamiliaI, PerfilXml("I2") + "<Chapa/>\n") + Familia(FamiliaI, PerfilXml("I3"));
    // One unknown child drops its whole family, including the valid I2, so the second family kept
    // is the third one written.
    EXPECT_EQ(CargaPerfiles(Perfiles("cm", hijos)), 2);
    EXPECT_EQ(biblioteca.ListaFamilias[1]->ListaPerfiles[0]->Codigo, "I3");
    const std::vector<std::string> esperados = {"Error en archivo " + Ruta("perfiles.xml") +
                                                "\nEntidad err\xF3nea: \"Familia Familia\".  Se ignora.\n"
                                                "Motivo: Nodo Chapa desconocido"};
    EXPECT_EQ(mensajes.Textos(), esperados);
}

TEST_F(BibliotecaArchivos, ArchivoDePerfilesQueNoSirve)
{
    const std::string p = Ruta("perfiles.xml");
    // familias is how many families the failed load leaves in the library: the loader does not
    // remove families already read, so two cases leave 1 and 2 behind.
    struct Caso { std::string texto; std::string mensaje; int familias; };
    const Caso casos[] = {
        {Perfiles("m", Familia(FamiliaI, PerfilXml("I1"))),
         "Error en archivo de perfiles\n" + p + "\nUnidad de longitud m no coincide con la anterior cm", 0},
        {Perfiles("CM", Familia(FamiliaI, PerfilXml("I1"))),
         "Error en archivo de perfiles\n" + p + "\nUnidad de longitud ?? no coincide con la anterior cm", 0},
        {std::string(Cabecera) + "<PERFILES/>", "Error en archivo de perfiles\n" + p + "\nUnidades sin definir", 0},
        {std::string(Cabecera) + "<MATERIALES UnidadesL=\"cm\"/>",
         "Error en archivo de perfiles\n" + p + "\nNo tiene un nodo raiz con nombre PERFILES", 0},
        {Perfiles("cm", Familia(FamiliaI, PerfilXml("I1")) + "<Perfil/>\n"),
         "Error al cargar archivo de perfiles\n" + p + "\nFormato incorrecto. Nodo distinto de Familia", 1},
        {Perfiles("cm", Familia(" Nombre=\"HEB\" TipoSeccionPandeoCT=\"0\"", PerfilXml("I1"))),
         "Error al cargar archivo de perfiles\nFamilia HEB\nTipoSeccion no definido", 0},
        {Perfiles("cm", Familia(" Nombre=\"HEB\" TipoSeccion=\"1\"", PerfilXml("I1"))),
         "Error al cargar archivo de perfiles\nFamilia HEB\nTipoSeccionPandeoCT no definido", 0},
        // The first family read must hold profiles, whatever the later ones hold.
        {Perfiles("cm", Familia(FamiliaI, "") + Familia(FamiliaI, PerfilXml("I1"))),
         "Error al cargar archivo de perfiles:\n" + p + "\nNo se ha definido ning\xFAn perfil", 2},
        {std::string(Cabecera) + "<PERFILES UnidadesL=\"cm\">", "", 0},
    };
    for (const Caso& c : casos) {
        Biblioteca b;
        // Cleared for each case so that each case holds exactly its own single message.
        mensajes.Limpia();
        EXPECT_EQ(b.LeeArchivoPerfiles(carpeta.Escribe("perfiles.xml", c.texto)), -1) << c.texto;
        ASSERT_EQ(mensajes.Textos().size(), 1u) << c.texto;
        if (c.mensaje.empty())
            EXPECT_EQ(mensajes.Textos()[0].rfind("Error en archivo de perfiles\n" + p + "\nParse error", 0), 0u);
        else
            EXPECT_EQ(mensajes.Textos()[0], c.mensaje);
        EXPECT_EQ(b.ListaFamilias.size(), static_cast<size_t>(c.familias)) << c.texto;
    }
    mensajes.Limpia();
    EXPECT_EQ(biblioteca.LeeArchivoPerfiles(Ruta("nada.xml")), -1);
    const std::vector<std::string> esperados = {
        "Error al cargar informaci\xF3n de perfiles\nNo se puede abrir el archivo\n" + Ruta("nada.xml")};
    EXPECT_EQ(mensajes.Textos(), esperados);
}

TEST_F(BibliotecaArchivos, UnidadDeLosPerfilesDebeSerLaDeLosMateriales)
{
    // The materials' length unit m becomes the unit that later profile files must match, so a cm
    // profile file fails and an m one loads.
    ASSERT_EQ(CargaMateriales(Materiales(" UnidadesF=\"kg\" UnidadesL=\"m\"", MaterialXml("S", "Acero"))), 1);
    EXPECT_EQ(CargaPerfiles(Perfiles("cm", Familia(FamiliaI, PerfilXml("I1")))), -1);
    ASSERT_EQ(mensajes.Textos().size(), 1u);
    EXPECT_EQ(mensajes.Textos()[0], "Error en archivo de perfiles\n" + Ruta("perfiles.xml") +
                                        "\nUnidad de longitud cm no coincide con la anterior m");
    EXPECT_EQ(CargaPerfiles(Perfiles("m", Familia(FamiliaI, PerfilXml("I1")))), 1);
}

TEST(Biblioteca, CambiaUnidades)
{
    Biblioteca b;  // cm and kg
    auto m = std::make_unique<Material>();
    m->E = 2.1e6;
    m->G = 8.1e5;
    m->LimiteElastico = 2750;
    m->PesoEspecifico = 0.00785;
    m->Alfa = 1.2e-5;
    m->GammaM0 = 1.05;
    m->TipoMaterialCT = 275;
    b.ListaMateriales.push_back(std::move(m));
    auto familia = std::make_unique<FamiliaPerfilEstruc>("F");
    // The checks below read Area as 10, Ix as 5, Iz as 100 and AcortZ as 6; h and p are lengths.
    auto perfil = std::make_unique<PerfilEstruc>("P", 10, 5, 20, 100, 4, 6);
    perfil->h = 20;
    perfil->p = 2;
    auto punto = std::make_unique<PuntoTensiones>();
    punto->Y = 3;
    punto->EstatZ = 7;
    perfil->ListaPuntos.push_back(std::move(punto));
    familia->ListaPerfiles.push_back(std::move(perfil));
    b.ListaFamilias.push_back(std::move(familia));

    b.CambiaUnidades(1, 1);  // same units: nothing changes
    EXPECT_EQ(b.ListaMateriales[0]->E, 2.1e6);

    b.CambiaUnidades(0, 0);  // to mm and N: force/length² times 10/100, force/length³ times 10/1000
    EXPECT_EQ(b.UnidadesL, 0);
    EXPECT_EQ(b.UnidadesF, 0);
    const Material& mat = *b.ListaMateriales[0];
    // From kg/cm² to N/mm²: 2.1e6 × 10 / 100 = 2.1e5. Likewise 2750 becomes 275, and the weight in
    // kg/cm³ becomes 0.00785 × 10 / 1000 = 7.85e-5.
    EXPECT_DOUBLE_EQ(mat.E, 2.1e5);
    EXPECT_DOUBLE_EQ(mat.G, 8.1e4);
    EXPECT_DOUBLE_EQ(mat.LimiteElastico, 275);
    EXPECT_DOUBLE_EQ(mat.PesoEspecifico, 7.85e-5);
    // Alfa, GammaM0 and TipoMaterialCT carry no force or length, so they are not changed.
    EXPECT_EQ(mat.Alfa, 1.2e-5);
    EXPECT_EQ(mat.GammaM0, 1.05);
    EXPECT_EQ(mat.TipoMaterialCT, 275);
    const PerfilEstruc& p = *b.ListaFamilias[0]->ListaPerfiles[0];
    // Areas scale by 100 (10 → 1000), inertias by 1e4 (100 → 1e6), and lengths h and p by 10.
    EXPECT_DOUBLE_EQ(p.Area, 1000);
    EXPECT_DOUBLE_EQ(p.Iz, 1e6);
    EXPECT_DOUBLE_EQ(p.Ix, 5e4);
    EXPECT_DOUBLE_EQ(p.AcortZ, 600);
    EXPECT_DOUBLE_EQ(p.h, 200);
    EXPECT_DOUBLE_EQ(p.p, 20);
    // Stress-point data are converted too: the coordinate Y as a length (3 → 30) and EstatZ as a
    // first moment in cm³ (7 → 7000).
    EXPECT_DOUBLE_EQ(p.ListaPuntos[0]->Y, 30);
    EXPECT_DOUBLE_EQ(p.ListaPuntos[0]->EstatZ, 7000);

    b.CambiaUnidades(2, 2);  // to m and Tm
    // The conversion starts from the current units, whatever they are: in t/m² E is 2.1e6 kg/cm² ×
    // 1e-3 / 1e-4 = 2.1e7, and Iz is 100 cm⁴ = 1e-6 m⁴.
    EXPECT_DOUBLE_EQ(mat.E, 2.1e6 * 1e-3 / 1e-4);
    EXPECT_DOUBLE_EQ(p.Iz, 100 * 1e-8);

    b.CambiaUnidades(1, 1);  // back, up to rounding
    // DOUBLE_EQ absorbs the rounding accumulated over three conversions.
    EXPECT_DOUBLE_EQ(mat.E, 2.1e6);
    EXPECT_DOUBLE_EQ(mat.PesoEspecifico, 0.00785);
    EXPECT_DOUBLE_EQ(p.Area, 10);
    EXPECT_DOUBLE_EQ(p.ListaPuntos[0]->EstatZ, 7);
}

TEST(Biblioteca, BuscaMaterialPorComienzoDelNombre)
{
    Biblioteca b;
    for (const char* n : {"Acero S275", "Acero S355", "Madera"}) {
        b.ListaMateriales.push_back(std::make_unique<Material>());
        b.ListaMateriales.back()->Nombre = n;
    }
    // A material matches when its whole name starts the searched text, so extra words after "Acero
    // S355" still find it.
    EXPECT_EQ(b.BuscaMaterial("Acero S355"), b.ListaMateriales[1].get());
    EXPECT_EQ(b.BuscaMaterial("Acero S355 galvanizado"), b.ListaMateriales[1].get());
    // A text that is only the start of names finds nothing. The comparison is case-sensitive, and
    // an empty text matches no name here.
    EXPECT_EQ(b.BuscaMaterial("Acero S"), nullptr);
    EXPECT_EQ(b.BuscaMaterial("madera"), nullptr);
    EXPECT_EQ(b.BuscaMaterial(""), nullptr);
}

// The libraries that ship beside the programs.
class BibliotecaDistribuida : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running; the shipped files must give
        // exactly 5 materials and at least one family, with no message.
        ASSERT_EQ(biblioteca.LeeArchivoMateriales(CarpetaDatos() + "/materiales.xml"), 5);
        ASSERT_GT(biblioteca.LeeArchivoPerfiles(CarpetaDatos() + "/perfiles.xml"), 0);
        ASSERT_TRUE(mensajes.Textos().empty());
    }
    const PerfilEstruc& Busca(const std::string& codigo) const
    {
        for (const auto& f : biblioteca.ListaFamilias)
            for (const auto& p : f->ListaPerfiles)
                if (p->Codigo == codigo)
                    return *p;
        // Throws instead of returning, so that a code missing from the shipped file fails the test
        // as an exception.
        throw std::runtime_error("perfil " + codigo);
    }

    MessageRecorder mensajes;
    Biblioteca biblioteca;
};

TEST_F(BibliotecaDistribuida, CargaEnCmYKgYPasaAMmYN)
{
    EXPECT_EQ(biblioteca.UnidadesL, 1);
    EXPECT_EQ(biblioteca.UnidadesF, 1);
    EXPECT_EQ(biblioteca.ListaFamilias[0]->Nombre, "IPE");
    const Material* s275 = biblioteca.BuscaMaterial("Acero S275");
    ASSERT_NE(s275, nullptr);
    EXPECT_EQ(s275->E, 2.1e6);
    EXPECT_EQ(s275->LimiteElastico, 2750);  // 275 N/mm²

    // The pointer found before the conversion is still used after it, since the values change in
    // place.
    biblioteca.CambiaUnidades(0, 0);
    EXPECT_DOUBLE_EQ(s275->E, 2.1e5);
    EXPECT_DOUBLE_EQ(s275->G, 8.1e4);
    EXPECT_DOUBLE_EQ(s275->LimiteElastico, 275);
    EXPECT_DOUBLE_EQ(s275->PesoEspecifico, 7.85e-5);  // 78.5 kN/m³ in N/mm³
    // IPE 200 in the published table: A 28.5 cm², Iy 1943 cm⁴, Iz 142 cm⁴, It 6.98 cm⁴.
    const PerfilEstruc& ipe = Busca("IPE200");
    // 28.5 cm² = 2850 mm², and the table's Iy 1943 cm⁴, the strong axis, is this library's Iz, so
    // 1943e4 mm⁴. The table's It is checked against Ix.
    EXPECT_NEAR(ipe.Area, 2850, 5);
    EXPECT_NEAR(ipe.Iz, 1943e4, 1e4);
    EXPECT_NEAR(ipe.Iy, 142e4, 1e4);
    EXPECT_NEAR(ipe.Ix, 6.98e4, 100);
    EXPECT_DOUBLE_EQ(ipe.h, 200);
    EXPECT_DOUBLE_EQ(ipe.tw, 5.6);
}

TEST_F(BibliotecaDistribuida, FamiliasConFormaYCodigosUnicos)
{
    // minimo is the least number of profiles each shipped family must hold.
    struct Esperada { const char* nombre; int tipo; int pandeo; size_t minimo; };
    const Esperada familias[] = {
        {"IPE", 1, 0, 18}, {"HEA", 1, 0, 16}, {"HEB", 1, 0, 16}, {"UPN", 2, 6, 15},
        {"Tubo cuadrado", 3, 3, 12}, {"Tubo rectangular", 3, 3, 12}, {"Tubo circular", 4, 3, 12},
        {"Rectangular macizo", 5, 6, 6},
    };
    // Families must appear in exactly this order and number.
    ASSERT_EQ(biblioteca.ListaFamilias.size(), std::size(familias));
    std::set<std::string> codigos;
    size_t total = 0;
    for (size_t i = 0; i < std::size(familias); ++i) {
        const FamiliaPerfilEstruc& f = *biblioteca.ListaFamilias[i];
        EXPECT_EQ(f.Nombre, familias[i].nombre);
        EXPECT_GE(f.ListaPerfiles.size(), familias[i].minimo) << f.Nombre;
        for (const auto& p : f.ListaPerfiles) {
            codigos.insert(p->Codigo);
            ++total;
            EXPECT_EQ(p->TipoSeccion, familias[i].tipo);
            EXPECT_EQ(p->TipoSeccionPandeoCT, familias[i].pandeo);
            // Strong axis about Z, the depth along Y.
            EXPECT_GE(p->Iz, p->Iy) << p->Codigo;
            EXPECT_GT(p->Area, 0) << p->Codigo;
            EXPECT_GT(p->Ix, 0) << p->Codigo;
            EXPECT_GT(p->AcortY, 0) << p->Codigo;
            EXPECT_GT(p->h, 0) << p->Codigo;
            // Every shape gives its stress points.
            std::vector<double> sigma, tau;
            EXPECT_GE(p->CalculaTensiones(0, sigma, tau, 1, 1, 1, 1), 3) << p->Codigo;
        }
    }
    // The set holds as many codes as profiles read only if no code repeats in any family.
    EXPECT_EQ(codigos.size(), total);
}

// Published sections checked by formula (cm).
TEST_F(BibliotecaDistribuida, PropiedadesSegunFormulas)
{
    const double pi = 3.14159265358979;
    // I-sections: A = 2·b·tf + (h − 2tf)·tw + (4 − π)·r², r from the tables.
    struct SeccionI { const char* codigo; double r; };
    // r is the root fillet radius; the library is read in cm here, with no conversion.
    for (const SeccionI& s : {SeccionI{"IPE80", 0.5}, SeccionI{"IPE200", 1.2}, SeccionI{"IPE600", 2.4},
                              SeccionI{"HEA300", 2.7}, SeccionI{"HEB100", 1.2}, SeccionI{"HEB600", 2.7}}) {
        const PerfilEstruc& p = Busca(s.codigo);
        // Each of the four fillets adds r² − πr²/4. For IPE200, with r 1.2, the fillets add (4 −
        // π) × 1.44 ≈ 1.24 cm², and the area must lie within 0.5%.
        const double A = 2 * p.b * p.tf + (p.h - 2 * p.tf) * p.tw + (4 - pi) * s.r * s.r;
        EXPECT_NEAR(p.Area, A, 0.005 * A) << s.codigo;
        // Flanges and web alone, without the fillets, fall just short of Iz.
        const double I = (p.b * std::pow(p.h, 3) - (p.b - p.tw) * std::pow(p.h - 2 * p.tf, 3)) / 12;
        EXPECT_GT(p.Iz, I) << s.codigo;
        EXPECT_LT(p.Iz, 1.06 * I) << s.codigo;
    }
    // HEB 200 in the published table: A 78.1, Iy 5696, Iz 2003, It 59.3.
    const PerfilEstruc& heb = Busca("HEB200");
    EXPECT_NEAR(heb.Area, 78.1, 0.05);
    // The table's strong-axis Iy of 5696 is Iz here, and its It of 59.3 is Ix.
    EXPECT_NEAR(heb.Iz, 5696, 1);
    EXPECT_NEAR(heb.Iy, 2003, 1);
    EXPECT_NEAR(heb.Ix, 59.3, 0.05);

    // CHS 114.3 × 6: A = π(D² − d²)/4, I = π(D⁴ − d⁴)/64, It = 2I.
    const PerfilEstruc& chs = Busca("CHS114.3x6");
    // D is 114.3 mm in cm, and the 6 mm wall is taken off on both sides: d = 11.43 − 1.2 = 10.23.
    const double D = 11.43, d = 11.43 - 1.2;
    EXPECT_NEAR(chs.Area, pi * (D * D - d * d) / 4, 0.01);
    EXPECT_NEAR(chs.Iz, pi * (std::pow(D, 4) - std::pow(d, 4)) / 64, 0.1);
    EXPECT_NEAR(chs.Ix, 2 * chs.Iz, 0.2);
    // Exact equality: both axes must carry the same value in the file.
    EXPECT_EQ(chs.Iy, chs.Iz);

    // Solid 200 × 100: A 200, Iz = 10·20³/12, Iy = 20·10³/12.
    const PerfilEstruc& r = Busca("R200x100");
    EXPECT_DOUBLE_EQ(r.Area, 200);
    // 20000/3 ≈ 6666.7 and 5000/3 ≈ 1666.7 cm⁴.
    EXPECT_NEAR(r.Iz, 20000.0 / 3, 1);
    EXPECT_NEAR(r.Iy, 5000.0 / 3, 1);

    // Square hollow 100 × 6: between the sharp-cornered value and that less the corners.
    const PerfilEstruc& shs = Busca("SHS100x100x6");
    // 100 mm outer and 6 mm wall give an 8.8 cm inside: 100 − 77.44 = 22.56 cm² with sharp
    // corners.
    const double Aagudo = 10 * 10 - 8.8 * 8.8;
    EXPECT_LT(shs.Area, Aagudo);
    // Rounded outer corners of radius 0.9 cm can remove at most (4 − π) × 0.81 ≈ 0.70 cm².
    EXPECT_GT(shs.Area, Aagudo - (4 - pi) * 0.9 * 0.9);
    EXPECT_LT(shs.Iz, (std::pow(10, 4) - std::pow(8.8, 4)) / 12);
    EXPECT_GT(shs.Iz, 0.95 * (std::pow(10, 4) - std::pow(8.8, 4)) / 12);

    // UPN 200: A 32.2 within 5% of its parts (tapered flanges), centroid 2.01 from the back.
    const PerfilEstruc& upn = Busca("UPN200");
    // Flanges and web taken as rectangles; 5% allows for the tapered flanges.
    EXPECT_NEAR(upn.Area, 2 * upn.b * upn.tf + (upn.h - 2 * upn.tf) * upn.tw, 0.05 * upn.Area);
    // p holds the centroid's distance from the back of the channel, 2.01 cm as in the table.
    EXPECT_DOUBLE_EQ(upn.p, 2.01);
    EXPECT_DOUBLE_EQ(upn.Iz, 1910);
}
