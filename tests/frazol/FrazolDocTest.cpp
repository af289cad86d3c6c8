// The plane-frame document driven through its real commands: initialisation
// file and libraries, opening and saving model files, undo, analyses, units,
// calculation options, the results report and the active load case.
#include "elements/Carga.h"
#include "entities/Codigos.h"
#include "frazol/EstadoFrazol.h"
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "entities/Globales.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "entities/Nudo.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/PropertySheet.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"
#include "frazol/MainFrame.h"
#include "model/FamiliaPerfilEstruc.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"

#include <QComboBox>
#include <QLocale>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Lee(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream os;
    os << f.rdbuf();
    return os.str();
}

void Escribe(const std::string& ruta, const std::string& texto)
{
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
}

// A folder of the sources: from the environment, or where the build found them.
std::string Fuente(const char* variable, const char* carpeta)
{
    const char* valor = std::getenv(variable);
    return valor ? std::string(valor) : std::string(FRAZOL_FUENTES) + "/" + carpeta;
}

std::string Datos(const char* archivo)
{
    return Fuente("FRAZOL_DATA", "data") + "/" + archivo;
}

std::string Ejemplo(const char* archivo)
{
    return Fuente("FRAZOL_EXAMPLES", "examples") + "/" + archivo;
}

std::string Cabecera(const std::string& opciones = "UnidadesL=\"cm\" UnidadesF=\"kg\"")
{
    (void)opciones;
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<FRAZOL Version=\"7 3 0\">\n";
}

// A bar of 200 cm between a pin and a roller, pulled by 1000 kg at the
// roller; E = 2e6 kg/cm2 and the library's IPE 100 (A = 10.32 cm2):
// elongation FL/EA = 1000 x 200 / (2e6 x 10.32) = 9.689922e-3 cm.
std::string Tirante(const std::string& opciones)
{
    return Cabecera() +
           " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n"
           " <Nudo ID=\"2\" X=\"200\" Y=\"0\" Z=\"0\"/>\n"
           " <Material Codigo=\"M1\" Nombre=\"Material 1\" E=\"2000000\" G=\"800000\" Alfa=\"0\" "
           "PesoEspecifico=\"0\" LimiteElastico=\"2600\" GammaM0=\"1\" TipoMaterialCT=\"-1\"/>\n"
           " <Elemento Tipo=\"BA2\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"IPE100\" Material=\"M1\"/>\n"
           " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\"/>\n"
           " <Ligadura Nudo=\"2\" DYFIJO=\"\"/>\n"
           " <Hipotesis ID=\"1\" Nombre=\"Tiro\">\n  <FuerzaNudo Nudo=\"2\" FX=\"1000\"/>\n </Hipotesis>\n"
           " <Opciones UnidadesL=\"cm\" UnidadesF=\"kg\" " + opciones + "/>\n</FRAZOL>\n";
}

// Keeps the process-wide settings that a test may change.
struct Globales {
    int Estados = MAX_ESTADOS, Esfu = NumPuntosCalcuEsfu, Defor = NumPuntosCalcuDefor;
    ~Globales()
    {
        MAX_ESTADOS = Estados;
        NumPuntosCalcuEsfu = Esfu;
        NumPuntosCalcuDefor = Defor;
    }
};

[[noreturn]] void SalidaQueLanza(int codigo)
{
    throw FatalExit("salida " + std::to_string(codigo));
}

// Ends the test process if reading a pipe ever turns into a wait for a writer.
struct SinEsperas {
    SinEsperas() { alarm(20); }
    ~SinEsperas() { alarm(0); }
};

const std::string NoEsFicheroNormal = "\nNo es un fichero normal (carpeta, tubería o dispositivo)";

// A document on its own (no main frame), built in a folder of the test's with
// copies of the libraries and the given initialisation file.
class Documento : public testing::Test {
protected:
    void SetUp() override
    {
        Carpeta = Dir.path().toStdString() + "/";
        fs::copy_file(Datos("materiales.xml"), Carpeta + "materiales.xml");
        fs::copy_file(Datos("perfiles.xml"), Carpeta + "perfiles.xml");
        SetCarpetaPrograma(Carpeta);
        SetRecursos(&RecursosFrazol());
    }
    void TearDown() override
    {
        SetRecursos(nullptr);
        SetCarpetaPrograma("");
        EXPECT_TRUE(Mensajes.Inesperados.empty());
    }

    std::unique_ptr<CFrazolDoc> Crea(const std::string* ini = nullptr)
    {
        if (ini)
            Escribe(Carpeta + "frazol_ini.xml", *ini);
        auto doc = std::make_unique<CFrazolDoc>();
        doc->OnNewDocument();
        return doc;
    }

    QTemporaryDir Dir;
    std::string Carpeta;
    Globales Guardados;
    MessageRecorder Mensajes;
};

}  // namespace

// ---------------------------------------------------------------------------
// Initialisation file and libraries

TEST_F(Documento, InitialisationFileSetsUnitsGridAndSettings)
{
    const std::string iniLargo = "<FRAZOL_INI UnidadesFuerza=\"" + std::string(100000, 'k') + "\"/>";
    const std::string mensajeLargo = "\nUnidades de fuerza " + std::string(200, 'k') + "... incorrectas";
    struct Caso {
        const char* Nombre;
        const char* Ini;   // null: no file
        int UnidadesL, UnidadesF;
        float Malla;
        int Estados, Esfu;
        const char* Mensaje;   // the start of the one message expected, or null
    } casos[] = {
        {"sin archivo", nullptr, 1, 1, 100.0f, 50, 11, nullptr},
        {"m sin malla", "<FRAZOL_INI UnidadesLongitud=\"m\" UnidadesFuerza=\"N\"/>", 2, 0, 1.0f, 50, 11, nullptr},
        {"m con malla", "<FRAZOL_INI UnidadesLongitud=\"m\" SizeMalla=\"0.5\"/>", 2, 1, 0.5f, 50, 11, nullptr},
        {"mm", "<FRAZOL_INI UnidadesLongitud=\"mm\" MAX_ESTADOS=\"7\" NumPuntosCalcuEsfu=\"21\"/>", 0, 1,
         1000.0f, 7, 21, nullptr},
        {"M mayuscula", "<FRAZOL_INI UnidadesLongitud=\"M\"/>", 1, 1, 100.0f, 50, 11,
         "Unidades de longitud M incorrectas"},
        {"fuerza mala", "<FRAZOL_INI UnidadesFuerza=\"kN\"/>", 1, 1, 100.0f, 50, 11,
         "Unidades de fuerza kN incorrectas"},
        // A long text is quoted cut.
        {"unidad larga", iniLargo.c_str(), 1, 1, 100.0f, 50, 11, mensajeLargo.c_str()},
        {"valores bajos", "<FRAZOL_INI MAX_ESTADOS=\"0\" NumPuntosCalcuEsfu=\"0\"/>", 1, 1, 100.0f, 50, 11, nullptr},
        // Any count of points from 1 up: the analysis refuses those whose
        // results would not fit in memory.
        {"valores altos", "<FRAZOL_INI NumPuntosCalcuEsfu=\"2147483647\"/>", 1, 1, 100.0f, 50, 2147483647,
         nullptr},
        {"1002", "<FRAZOL_INI NumPuntosCalcuEsfu=\"1002\"/>", 1, 1, 100.0f, 50, 1002, nullptr},
        {"un punto", "<FRAZOL_INI NumPuntosCalcuEsfu=\"1\"/>", 1, 1, 100.0f, 50, 1, nullptr},
        {"otra raiz", "<DREMIX_INI UnidadesLongitud=\"m\"/>", 1, 1, 100.0f, 50, 11,
         "No contiene ningún nodo con nombre FRAZOL_INI"},
        {"xml roto", "<FRAZOL_INI UnidadesLongitud=\"m\"", 1, 1, 100.0f, 50, 11, "Error en archivo "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        Globales g;
        Mensajes.Limpia();
        fs::remove(Carpeta + "frazol_ini.xml");
        std::string ini = c.Ini ? std::string(c.Ini) : std::string();
        auto doc = Crea(c.Ini ? &ini : nullptr);
        EXPECT_EQ(doc->Estructura->UnidadesL, c.UnidadesL);
        EXPECT_EQ(doc->Estructura->UnidadesF, c.UnidadesF);
        EXPECT_EQ(doc->Malla, c.Malla);
        EXPECT_EQ(MAX_ESTADOS, c.Estados);
        EXPECT_EQ(NumPuntosCalcuEsfu, c.Esfu);
        // The library follows the model's units and gives the bar defaults.
        EXPECT_EQ(doc->Biblioteca->UnidadesL, c.UnidadesL);
        EXPECT_NE(doc->Estructura->PerfilDefecto, nullptr);
        EXPECT_NE(doc->Estructura->MaterialDefecto, nullptr);
        if (c.Mensaje) {
            ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
            EXPECT_NE(Mensajes.Mensajes[0].Texto.find(c.Mensaje), std::string::npos) << Mensajes.Mensajes[0].Texto;
        } else {
            EXPECT_TRUE(Mensajes.Mensajes.empty());
        }
    }
}

TEST_F(Documento, LibraryNamedByTheInitialisationFileIsReadFromTheProgramFolder)
{
    fs::rename(Carpeta + "materiales.xml", Carpeta + "otros.xml");
    std::string ini = "<FRAZOL_INI ArchivoMateriales=\"otros.xml\"/>";
    auto doc = Crea(&ini);
    EXPECT_EQ(doc->RutaMateriales, Carpeta + "otros.xml");
    EXPECT_FALSE(doc->Biblioteca->ListaMateriales.empty());
}

// A library that cannot be read ends the program once its reader has said
// why; a pipe named as one is refused at once, not waited on. A pipe in the
// place of the initialisation file is passed over like a missing file.
TEST_F(Documento, LibraryThatCannotBeLoadedEndsTheProgram)
{
    SinEsperas guardia;
    ASSERT_EQ(mkfifo((Carpeta + "tuberia").c_str(), 0644), 0);
    struct Caso { const char* Ini; std::string Mensaje; };
    const Caso casos[] = {
        {"<FRAZOL_INI ArchivoPerfiles=\"no_existe.xml\"/>",
         "Error al cargar información de perfiles\nNo se puede abrir el archivo\n" + Carpeta + "no_existe.xml"},
        {"<FRAZOL_INI ArchivoPerfiles=\"tuberia\"/>",
         "Error al cargar información de perfiles\nNo se puede abrir el archivo\n" + Carpeta + "tuberia" + NoEsFicheroNormal},
        {"<FRAZOL_INI ArchivoMateriales=\"tuberia\"/>",
         "Error al cargar información de materiales\nNo sepuede abrir el archivo\n" + Carpeta + "tuberia" + NoEsFicheroNormal},
    };
    auto anterior = CFrazolDoc::SalidaFatal;
    CFrazolDoc::SalidaFatal = &SalidaQueLanza;
    for (const Caso& c : casos) {
        Mensajes.Limpia();
        const std::string ini = c.Ini;
        try {
            Crea(&ini);
            ADD_FAILURE() << "the document was built without its library: " << c.Ini;
        } catch (const FatalExit& e) {
            EXPECT_STREQ(e.what(), "salida -1");
        }
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{c.Mensaje});
    }
    CFrazolDoc::SalidaFatal = anterior;

    Mensajes.Limpia();
    fs::remove(Carpeta + "frazol_ini.xml");
    ASSERT_EQ(mkfifo((Carpeta + "frazol_ini.xml").c_str(), 0644), 0);
    auto doc = Crea();
    EXPECT_FALSE(doc->Biblioteca->ListaMateriales.empty());
    EXPECT_TRUE(Mensajes.Textos().empty());
}

// ---------------------------------------------------------------------------
// Opening and saving

TEST_F(Documento, OpenWarnsOfUnknownChildrenSkipsBadEntitiesAndSetsCounters)
{
    auto doc = Crea();
    const std::string ruta = Carpeta + "mal.xml";
    Escribe(ruta, Cabecera() +
                      " <Nudo ID=\"17\" X=\"0\" Y=\"0\" Z=\"0\"/>\n"
                      " <Nudo ID=\"3\" X=\"100\" Y=\"0\" Z=\"0\"/>\n"
                      " <Raro/>\n"
                      " <Elemento Tipo=\"BA2\" ID=\"4\" N1=\"17\" N2=\"99\" Perfil=\"IPE100\" Material=\"S275\"/>\n"
                      " <Hipotesis ID=\"2\" Nombre=\"H\"/>\n"
                      " <nudo/>\n"
                      " <Opciones UnidadesL=\"cm\" UnidadesF=\"kg\" CalculoEstatico=\"2\" CalculoEstabilidad=\"x\"/>\n"
                      "</FRAZOL>\n");
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    const auto textos = Mensajes.Textos();
    ASSERT_EQ(textos.size(), 2u);   // and the element without its second node
    EXPECT_EQ(textos[0], "Nudos desconocidos en archivo: mal.xml\nNudos que se ignoran: \"Raro\", \"nudo\"");
    EXPECT_EQ(doc->Estructura->ListaNudos.size(), 2u);
    EXPECT_TRUE(doc->Estructura->ListaElementos.empty());
    EXPECT_EQ(doc->SiguienteNudo, 18);
    EXPECT_EQ(doc->SiguienteElemento, 1);
    EXPECT_EQ(doc->SiguienteHipotesis, 3);
    EXPECT_EQ(doc->HipotesisActiva, doc->Estructura->ListaHipotesis.front().get());
    // Flags other than 0 or 1 count as not done; no grid in the file: the unit's.
    EXPECT_EQ(doc->CalculoEstatico, 0);
    EXPECT_EQ(doc->CalculoEstabilidad, 0);
    EXPECT_EQ(doc->Malla, 100.0f);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(fs::current_path(), fs::path(Dir.path().toStdString()));
}

const std::string OpcionesUnidades = " <Opciones UnidadesL=\"cm\" UnidadesF=\"kg\"/>\n";

// A file of thousands of unknown children opens with one message: one name
// alone keeps the message's own words; many names are listed, the first
// twenty and the count of the rest.
TEST_F(Documento, ManyUnknownChildrenGiveOneMessage)
{
    auto doc = Crea();
    std::string repetidos;
    for (int k = 0; k < 10000; ++k)
        repetidos += " <x/>\n";
    std::string variados = repetidos;
    for (int k = 1; k <= 24; ++k)
        variados += " <y" + std::to_string(k) + "/>\n";
    struct Caso {
        std::string Hijos, Mensaje;
    };
    const Caso casos[] = {
        {repetidos, "Nudo desconocido en archivo: x.xml\nNudo \"x\" se ignora"},
        {variados, "Nudos desconocidos en archivo: x.xml\nNudos que se ignoran: \"x\", \"y1\", \"y2\", \"y3\", "
                   "\"y4\", \"y5\", \"y6\", \"y7\", \"y8\", \"y9\", \"y10\", \"y11\", \"y12\", \"y13\", \"y14\", "
                   "\"y15\", \"y16\", \"y17\", \"y18\", \"y19\" y 5 más"},
    };
    for (const Caso& c : casos) {
        Mensajes.Limpia();
        const std::string ruta = Carpeta + "x.xml";
        Escribe(ruta, Cabecera() + " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n" + c.Hijos + OpcionesUnidades + "</FRAZOL>\n");
        ASSERT_TRUE(doc->OnOpenDocument(ruta));
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{c.Mensaje});
        EXPECT_EQ(doc->Estructura->ListaNudos.size(), 1u);
    }
}

// Numbers at the int limit (the reader clamps a larger one to it) leave no
// number for a new object: the counter says so and nothing new is made.
TEST_F(Documento, NumbersAtTheIntLimitLeaveNoNewNumbers)
{
    auto doc = Crea();
    const std::string ruta = Carpeta + "limite.xml";
    Escribe(ruta, Cabecera() + " <Nudo ID=\"2147483647\" X=\"0\" Y=\"0\" Z=\"0\"/>\n"
                               " <Nudo ID=\"1\" X=\"100\" Y=\"0\" Z=\"0\"/>\n"
                               " <Hipotesis ID=\"99999999999\" Nombre=\"H\"/>\n" + OpcionesUnidades + "</FRAZOL>\n");
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    EXPECT_EQ(doc->SiguienteNudo, 0);
    EXPECT_EQ(doc->SiguienteElemento, 1);
    EXPECT_EQ(doc->SiguienteHipotesis, 0);
    EXPECT_EQ(Mensajes.Textos(),
              (std::vector<std::string>{
                  "La numeración de nudos ha llegado al límite (2147483647)\nNo se podrán crear más nudos",
                  "La numeración de hipótesis ha llegado al límite (2147483647)\nNo se podrán crear más "
                  "hipótesis"}));
    Mensajes.Limpia();
    doc->CreaNudo(50.0, 50.0);
    EXPECT_EQ(doc->Estructura->ListaNudos.size(), 2u);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"No quedan números libres de nudos: la numeración "
                                                          "llega al límite (2147483647)"});
    // A counter raised to the limit stops there instead of wrapping.
    int contador = 2147483646;
    CDocumentoEstructura::Avanza(contador);
    EXPECT_EQ(contador, 2147483647);
    CDocumentoEstructura::Avanza(contador);
    EXPECT_EQ(contador, 0);
    CDocumentoEstructura::Avanza(contador);
    EXPECT_EQ(contador, 0);
}

TEST_F(Documento, OpenRefusesWhatIsNotAFrazolModel)
{
    auto doc = Crea();
    struct Caso {
        const char* Contenido;   // null: no file
        const char* Mensaje;
    } casos[] = {
        {nullptr, "Error: imposible abrir en modo lectura el archivo\n"},
        {"<FRAZOL><Nudo", "Error de formato XML en archivo:\n"},
        {"<DREMIX/>", "No contiene informacion de frazol (El nodo raiz debe ser FRAZOL)"},
    };
    for (const Caso& c : casos) {
        Mensajes.Limpia();
        const std::string ruta = Carpeta + "x.xml";
        fs::remove(ruta);
        if (c.Contenido)
            Escribe(ruta, c.Contenido);
        EXPECT_FALSE(doc->OnOpenDocument(ruta));
        ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
        EXPECT_NE(Mensajes.Mensajes[0].Texto.find(c.Mensaje), std::string::npos) << Mensajes.Mensajes[0].Texto;
    }
}

// A pipe, a link to one or a folder given as the model is refused at once
// with the reason, as saving refuses it, and the open model stays.
TEST_F(Documento, OpenRefusesWhatIsNotAFileWithoutWaiting)
{
    SinEsperas guardia;
    auto doc = Crea();
    ASSERT_TRUE(doc->OnOpenDocument(Ejemplo("portico.xml")));
    ASSERT_EQ(mkfifo((Carpeta + "tuberia.xml").c_str(), 0644), 0);
    fs::create_symlink("tuberia.xml", Carpeta + "enlace.xml");
    fs::create_directory(Carpeta + "carpeta.xml");
    for (const std::string& ruta : {Carpeta + "tuberia.xml", Carpeta + "enlace.xml", Carpeta + "carpeta.xml"}) {
        Mensajes.Limpia();
        EXPECT_FALSE(doc->OnOpenDocument(ruta));
        EXPECT_EQ(Mensajes.Textos(),
                  std::vector<std::string>{"Error: imposible abrir en modo lectura el archivo\n" + ruta + NoEsFicheroNormal});
        EXPECT_EQ(doc->Estructura->ListaNudos.size(), 4u);
        EXPECT_FALSE(doc->IsModified());
    }
    EXPECT_TRUE(fs::is_fifo(Carpeta + "tuberia.xml"));
}

TEST_F(Documento, SaveThenOpenGivesTheSameModel)
{
    auto doc = Crea();
    ASSERT_TRUE(doc->OnOpenDocument(Ejemplo("portico.xml")));
    doc->OnCalcularEstatico();
    doc->Malla = 0.25f;
    const std::string a = Carpeta + "a.xml", b = Carpeta + "b.xml";
    ASSERT_TRUE(doc->OnSaveDocument(a));
    auto otro = Crea();
    ASSERT_TRUE(otro->OnOpenDocument(a));
    EXPECT_EQ(otro->CalculoEstatico, 1);   // re-run on opening
    EXPECT_EQ(otro->Malla, 0.25f);
    ASSERT_TRUE(otro->OnSaveDocument(b));
    // The same file but for the date of saving.
    const std::regex fecha(" Fecha=\"[^\"]*\"");
    EXPECT_EQ(std::regex_replace(Lee(a), fecha, ""), std::regex_replace(Lee(b), fecha, ""));
    EXPECT_NE(Lee(a).find("<Opciones "), std::string::npos);
    EXPECT_NE(Lee(a).find("SizeMalla=\"0.25\" CalculoEstatico=\"1\" CalculoEstabilidad=\"0\""), std::string::npos);
    const auto& n = otro->Estructura->ListaNudos;
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[2]->X, 8.0);
    EXPECT_EQ(n[2]->Y, 5.0);
    ASSERT_EQ(otro->Estructura->ListaHipotesis.size(), 2u);
    EXPECT_EQ(otro->Estructura->ListaHipotesis[1]->Nombre, "Viento");
}

TEST_F(Documento, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    auto doc = Crea();
    ASSERT_TRUE(doc->OnOpenDocument(Ejemplo("portico.xml")));
    doc->SetModifiedFlag(true);

    // A write that fails half-way (the file size limit) leaves the old file
    // whole, and a new file is not created at all.
    const std::string ruta = Carpeta + "viejo.xml";
    const std::string nuevo = Carpeta + "nuevo.xml";
    Escribe(ruta, "contenido anterior");
    rlimit anterior{};
    getrlimit(RLIMIT_FSIZE, &anterior);
    rlimit limite = anterior;
    limite.rlim_cur = 300;
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limite);
    const bool guardado = doc->OnSaveDocument(ruta);
    const bool creado = doc->OnSaveDocument(nuevo);
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(creado);
    EXPECT_EQ(Lee(ruta), "contenido anterior");
    EXPECT_TRUE(doc->IsModified());
    // Without a view the file has no graphic options, and says so first.
    const std::string aviso = "No se puede almacenar información de la view";
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     aviso, "Error: imposible escribir el fichero\n" + ruta +
                                                "\nEl archivo anterior no se ha modificado",
                                     aviso, "Error: imposible escribir el fichero\n" + nuevo +
                                                "\nEl archivo anterior no se ha modificado"}));
    std::vector<std::string> ficheros;   // nothing new, no temporary file left behind
    for (const auto& f : fs::directory_iterator(Carpeta))
        ficheros.push_back(f.path().filename().string());
    std::sort(ficheros.begin(), ficheros.end());
    EXPECT_EQ(ficheros, (std::vector<std::string>{"materiales.xml", "perfiles.xml", "viejo.xml"}));

    fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(doc->OnSaveDocument(ruta));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(fs::status(ruta).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_NE(Lee(ruta).find("<FRAZOL Version="), std::string::npos);
}

// A link is saved through to its file and stays a link; what is not a regular
// file (a folder, a pipe, a device) is refused at once, a pipe without
// waiting for a reader; a name near the length limit saves.
TEST_F(Documento, SaveWritesThroughLinksAndRefusesWhatIsNotAFile)
{
    auto doc = Crea();
    ASSERT_TRUE(doc->OnOpenDocument(Ejemplo("portico.xml")));
    fs::create_directory(Carpeta + "modelos");
    const std::string real = Carpeta + "modelos/real.xml";
    Escribe(real, "contenido anterior");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("modelos/real.xml", Carpeta + "enlace.xml");
    ASSERT_TRUE(doc->OnSaveDocument(Carpeta + "enlace.xml"));
    EXPECT_TRUE(fs::is_symlink(Carpeta + "enlace.xml"));
    EXPECT_EQ(Lee(real).rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<FRAZOL Version=", 0), 0u);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(Carpeta + "modelos"), fs::directory_iterator()), 1);

    const std::string tuberia = Carpeta + "tuberia";
    ASSERT_EQ(mkfifo(tuberia.c_str(), 0644), 0);
    fs::create_symlink("tuberia", Carpeta + "a_tuberia.xml");
    for (const std::string& ruta : {tuberia, Carpeta + "a_tuberia.xml", Carpeta + "modelos", std::string("/dev/null")}) {
        Mensajes.Limpia();
        doc->SetModifiedFlag(true);
        EXPECT_FALSE(doc->OnSaveDocument(ruta)) << ruta;
        EXPECT_TRUE(doc->IsModified()) << ruta;
        EXPECT_EQ(Mensajes.Textos().back(), "Error: imposible abrir en modo escritura el fichero\n" + ruta +
                                                "\nNo es un fichero normal (carpeta, tubería o dispositivo)");
    }
    EXPECT_TRUE(fs::is_fifo(tuberia));

    // 250 characters and the extension: the longest names a folder holds.
    Mensajes.Limpia();
    const std::string largo = Carpeta + std::string(250, 'p') + ".xml";
    ASSERT_TRUE(doc->OnSaveDocument(largo));
    auto otro = Crea();
    ASSERT_TRUE(otro->OnOpenDocument(largo));
    EXPECT_EQ(otro->Estructura->ListaNudos.size(), 4u);
}

// The date of saving is written with the C library's English names and
// format whatever language the user runs, so the file stays ISO-8859-1.
TEST_F(Documento, DateOfSavingIsInEnglishWhateverTheLocale)
{
    auto doc = Crea();
    const std::string ruta = Carpeta + "fecha.xml";
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    const QLocale localeQt;
    // A Spanish user where the system has the locale; the format is checked either way.
    for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "es_ES"})
        if (std::setlocale(LC_ALL, nombre))
            break;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const std::time_t antes = std::time(nullptr);
    const bool guardado = doc->OnSaveDocument(ruta);
    const std::time_t despues = std::time(nullptr);
    QLocale::setDefault(localeQt);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(guardado);

    std::smatch m;
    const std::string texto = Lee(ruta);
    ASSERT_TRUE(std::regex_search(texto, m, std::regex("<FRAZOL Version=\"[^\"]*\" Fecha=\"([^\"]*)\"")));
    std::vector<std::string> validas;
    for (std::time_t t = antes; t <= despues; ++t) {
        char c[128];
        std::strftime(c, sizeof c, "%A %d %B, %Y, %H:%M:%S", std::localtime(&t));
        validas.push_back(c);
    }
    std::setlocale(LC_ALL, anterior.c_str());
    EXPECT_NE(std::find(validas.begin(), validas.end(), m[1].str()), validas.end()) << m[1].str();
    EXPECT_TRUE(std::regex_match(m[1].str(), std::regex("[A-Z][a-z]+day [0-3][0-9] [A-Z][a-z]+, [0-9]{4}, "
                                                        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
        << m[1].str();
}

// ---------------------------------------------------------------------------
// Analyses and results report

TEST_F(Documento, FileThatMarksItsAnalysesDoneReRunsThemOnOpening)
{
    auto doc = Crea();
    const std::string ruta = Carpeta + "t.xml";
    Escribe(ruta, Tirante("CalculoEstatico=\"1\" CalculoEstabilidad=\"1\""));
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_EQ(doc->CalculoEstabilidad, 1);
    const Hipotesis& h = *doc->Estructura->ListaHipotesis[0];
    ASSERT_EQ(h.Desp.Terminos, 4);
    EXPECT_NEAR(h.Desp[2], 1000.0 * 200.0 / (2e6 * 10.32), 1e-12);

    // A model whose static analysis fails can have no stability results;
    // the static failure is told once, then why the stability did not run.
    Escribe(ruta, Cabecera() + " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n <Nudo ID=\"2\" X=\"200\" Y=\"0\" Z=\"0\"/>\n"
                               " <Elemento Tipo=\"BA2\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"IPE100\" Material=\"S275\"/>\n"
                               " <Hipotesis ID=\"1\" Nombre=\"H\"/>\n"
                               " <Opciones UnidadesL=\"cm\" UnidadesF=\"kg\" CalculoEstatico=\"1\" CalculoEstabilidad=\"1\"/>\n"
                               "</FRAZOL>\n");
    Mensajes.Limpia();
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    EXPECT_EQ(doc->CalculoEstatico, 0);
    EXPECT_EQ(doc->CalculoEstabilidad, 0);
    // A pinned bar along X with no support: both DY have no stiffness.
    const auto t = Mensajes.Textos();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].rfind("La estructura tiene 2 grados de libertad con rigidez nula", 0), 0u) << t[0];
    EXPECT_EQ(t[1], "Imposible efectuar calculo de estabilidad\npor fallo en el calculo estatico previo");
}

TEST_F(Documento, ResultsThatAreNotNumbersLeaveBothAnalysesUndone)
{
    auto doc = Crea();
    ASSERT_TRUE(doc->OnOpenDocument(Ejemplo("portico.xml")));
    doc->OnCalcularEstabilidad();
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_EQ(doc->CalculoEstabilidad, 1);
    Mensajes.Limpia();

    // The wind raised to 1e308 (an edit clears both flags): the static run
    // refuses its results, so the stability run does not start.
    doc->Estructura->ListaHipotesis[1]->ListaFuerzasNodales[0]->Valor[DX] = 1e308;
    doc->CalculoEstatico = doc->CalculoEstabilidad = 0;
    doc->OnCalcularEstabilidad();
    EXPECT_EQ(doc->CalculoEstatico, 0);
    EXPECT_EQ(doc->CalculoEstabilidad, 0);
    const std::vector<std::string> textos = Mensajes.Textos();
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].rfind("Resultados no válidos: ", 0), 0u) << textos[0];
    EXPECT_NE(textos[0].find("Hipótesis de cargas: Viento\n"), std::string::npos) << textos[0];
    EXPECT_EQ(textos[1], "Imposible efectuar calculo de estabilidad\npor fallo en el calculo estatico previo");
    doc->OnCalcularEstatico();
    EXPECT_EQ(doc->CalculoEstatico, 0);
}

TEST_F(Documento, ResultsReportOfASmallModel)
{
    auto doc = Crea();
    const std::string ruta = Carpeta + "t.xml";
    Escribe(ruta, Tirante("CalculoEstatico=\"1\""));
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    doc->SetTitle("t.xml");
    ASSERT_TRUE(doc->EscribeInforme(Carpeta + "t.txt"));
    const std::string r = Lee(Carpeta + "t.txt");
    EXPECT_EQ(r.rfind("Frazol " + TextoVersion() + "  - Cálculo de estructuras planas de barras\r\n"
                      "---------------------------------------------------------\r\n\r\n"
                      "Documento: t.xml\r\n", 0), 0u);
    // Values worked by hand: elongation FL/EA, reaction -F at the pin, N = F.
    EXPECT_NE(r.find("Nudo:     2\tDX :   9.689922e-03  DY :   0.000000e+00  \r\n"), std::string::npos);
    EXPECT_NE(r.find("Nudo:     1\tFX :  -1.000000e+03"), std::string::npos);
    EXPECT_NE(r.find("X=  100.00\tN=          1000\tQy=             0\tMz=             0\r\n"), std::string::npos);
    const std::string fin = "\r\nNo se ha efectuado el cálculo de estabilidad\r\n";
    EXPECT_EQ(r.substr(r.size() - fin.size()), fin);
    EXPECT_EQ(r.find("No se ha efectuado el cálculo estático"), std::string::npos);
    for (std::size_t i = r.find('\n'); i != std::string::npos; i = r.find('\n', i + 1))
        ASSERT_TRUE(i > 0 && r[i - 1] == '\r') << "bare line end at " << i;

    // Without analyses the report ends with both notes, each after an empty line.
    auto vacio = Crea();
    ASSERT_TRUE(vacio->EscribeInforme(Carpeta + "v.txt"));
    const std::string v = Lee(Carpeta + "v.txt");
    const std::string notas = "\r\n\r\nNo se ha efectuado el cálculo estático\r\n\r\nNo se ha efectuado el cálculo de estabilidad\r\n";
    EXPECT_EQ(v.substr(v.size() - notas.size()), notas);

    // The command asks for the file; Cancel writes nothing.
    GuionDialogos guion;
    guion.RespondeArchivo("");
    doc->OnGuardarResultados();
    guion.RespondeArchivo(Carpeta + "elegido.txt");
    doc->OnGuardarResultados();
    EXPECT_EQ(Lee(Carpeta + "elegido.txt"), r);
    ASSERT_EQ(guion.PeticionesArchivo.size(), 2u);
    EXPECT_FALSE(guion.PeticionesArchivo[0].Abrir);
    EXPECT_EQ(guion.PeticionesArchivo[0].Nombre, "frazol.txt");
    EXPECT_TRUE(guion.Inesperados.empty());

    // A report that cannot be written is reported.
    Mensajes.Limpia();
    EXPECT_FALSE(doc->EscribeInforme(Carpeta));
    EXPECT_EQ(Mensajes.Mensajes.size(), 1u);
}

// ---------------------------------------------------------------------------
// Undo

TEST_F(Documento, UndoKeepsAtMostMaxEstadosAndRestoresModelCountersAndCase)
{
    MAX_ESTADOS = 3;
    auto doc = Crea();
    ::Estructura& m0 = *doc->Estructura;
    (void)m0;
    for (int i = 1; i <= 4; ++i) {
        doc->AlmacenaEstado("crear nudo ", i);
        doc->Estructura->ListaNudos.push_back(std::make_unique<Nudo>(i, 100.0 * i, 0.0));
        doc->SiguienteNudo = i + 1;
    }
    ASSERT_EQ(doc->ListaEstados.size(), 3u);
    CCmdUI ui(ID_DESHACER);
    doc->OnUpdateDeshacer(&ui);
    EXPECT_TRUE(ui.Habilitado);
    EXPECT_EQ(*ui.Texto, "&Deshacer crear nudo 4\tCtrl+Z");

    doc->NudoSeleccionado = doc->Estructura->ListaNudos.back().get();
    for (int i = 0; i < 3; ++i)
        doc->OnDeshacer();
    // Back to the state after the first creation.
    ASSERT_EQ(doc->Estructura->ListaNudos.size(), 1u);
    EXPECT_EQ(doc->Estructura->ListaNudos[0]->ID, 1);
    EXPECT_EQ(doc->SiguienteNudo, 2);
    EXPECT_EQ(doc->NudoSeleccionado, nullptr);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Estructura->Biblioteca, doc->Biblioteca.get());
    CCmdUI vacio(ID_DESHACER);
    doc->OnUpdateDeshacer(&vacio);
    EXPECT_FALSE(vacio.Habilitado);
    EXPECT_EQ(*vacio.Texto, "No se puede deshacer");
    doc->OnDeshacer();   // nothing left: nothing happens
    EXPECT_EQ(doc->Estructura->ListaNudos.size(), 1u);
}

TEST_F(Documento, UndoRestoresTheActiveCaseAndRecomputesTheResults)
{
    auto doc = Crea();
    const std::string ruta = Carpeta + "t.xml";
    Escribe(ruta, Tirante("CalculoEstatico=\"1\""));
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    doc->Estructura->ListaHipotesis.push_back(std::make_unique<Hipotesis>(5, "Otra"));
    doc->HipotesisActiva = doc->Estructura->ListaHipotesis[1].get();
    doc->AlmacenaEstado("editar nudo ", 2);
    doc->Estructura->ListaNudos[1]->X = 400.0;   // the edit clears the results
    doc->CalculoEstatico = 0;
    doc->HipotesisActiva = nullptr;
    doc->OnDeshacer();
    ASSERT_EQ(doc->Estructura->ListaHipotesis.size(), 2u);
    EXPECT_EQ(doc->HipotesisActiva, doc->Estructura->ListaHipotesis[1].get());
    EXPECT_EQ(doc->Estructura->ListaNudos[1]->X, 200.0);
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_NEAR(doc->Estructura->ListaHipotesis[0]->Desp[2], 1000.0 * 200.0 / (2e6 * 10.32), 1e-12);
}

// ---------------------------------------------------------------------------
// Units and calculation options

TEST_F(Documento, UnitsCommandConvertsLibraryAndUndoBringsItBack)
{
    auto doc = Crea();
    const double area = doc->Estructura->PerfilDefecto->Area;   // cm2
    CCmdUI ui(ID_UNIDADES);
    doc->OnUpdateUnidades(&ui);
    EXPECT_TRUE(ui.Habilitado);

    doc->AlmacenaEstado("editar propiedades por defecto");
    GuionDialogos guion;
    guion.Registra(IDD_UNIDADES, [](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_UNIDAD_LONGITUD), "cm");
        EXPECT_EQ(d.Lee(IDC_UNIDAD_FUERZA), "kg");
        d.EligeTexto(IDC_UNIDAD_LONGITUD, "m");
        d.EligeTexto(IDC_UNIDAD_FUERZA, "N");
        d.Acepta();
    });
    doc->OnUnidades();
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(doc->Estructura->UnidadesL, 2);
    EXPECT_EQ(doc->Estructura->UnidadesF, 0);
    EXPECT_EQ(doc->Malla, 1.0f);
    EXPECT_NEAR(doc->Biblioteca->ListaFamilias[0]->ListaPerfiles[0]->Area, area * 1e-4, area * 1e-12);

    doc->OnDeshacer();
    EXPECT_EQ(doc->Estructura->UnidadesL, 1);
    EXPECT_EQ(doc->Biblioteca->UnidadesL, 1);
    EXPECT_NEAR(doc->Estructura->PerfilDefecto->Area, area, area * 1e-12);

    doc->Estructura->ListaNudos.push_back(std::make_unique<Nudo>(1, 0.0, 0.0));
    CCmdUI lleno(ID_UNIDADES);
    doc->OnUpdateUnidades(&lleno);
    EXPECT_FALSE(lleno.Habilitado);
}

TEST_F(Documento, CalculationOptionsClearOnlyTheFlagsTheyAffect)
{
    Globales g;
    auto doc = Crea();
    const std::string ruta = Carpeta + "t.xml";
    Escribe(ruta, Tirante("CalculoEstatico=\"1\" CalculoEstabilidad=\"1\" TolerPivot=\"0.5\" TolerEstabilidad=\"0.25\""));
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    ASSERT_EQ(doc->CalculoEstabilidad, 1);

    // Buckling options only: results kept, model modified.
    GuionDialogos guion;
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        EXPECT_EQ(h.Pagina().Lee(IDC_PUNTOS_ESFUERZOS), "11");
        ASSERT_TRUE(h.ActivaPagina(1));
        EXPECT_FALSE(h.Pagina().Habilitado(IDC_BETA_XY));
        h.Pagina().Marca(IDC_PANDEO_XY_BETA);
        EXPECT_TRUE(h.Pagina().Habilitado(IDC_BETA_XY));
        h.Pagina().Escribe(IDC_BETA_XY, "0.7");
        h.Pagina().Marca(IDC_PANDEO_XZ_NO_TRASLACIONAL);
        h.Acepta();
    });
    doc->OnOpcionesCalculo();
    EXPECT_EQ(doc->Estructura->CodPandeoXY, 3);
    EXPECT_EQ(doc->Estructura->BetaXY, 0.7);
    EXPECT_EQ(doc->Estructura->CodPandeoXZ, 2);
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_EQ(doc->CalculoEstabilidad, 1);
    EXPECT_TRUE(doc->IsModified());

    // The deflection points clear both analyses.
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_PUNTOS_DEFORMADA, "21");
        h.Acepta();
    });
    doc->OnOpcionesCalculo();
    EXPECT_EQ(NumPuntosCalcuDefor, 21);
    EXPECT_EQ(doc->CalculoEstatico, 0);
    EXPECT_EQ(doc->CalculoEstabilidad, 0);

    // Running stability on a model without static results runs both.
    doc->OnCalcularEstabilidad();
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_EQ(doc->CalculoEstabilidad, 1);

    // Cancel changes nothing.
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_PUNTOS_DEFORMADA, "5");
        h.Cancela();
    });
    doc->OnOpcionesCalculo();
    EXPECT_EQ(NumPuntosCalcuDefor, 21);
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// ---------------------------------------------------------------------------
// With the application's main frame: commands, combo box, active load case

namespace {

class DocumentoEnMarco : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        App = std::make_unique<CFrazolApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        Doc = dynamic_cast<CFrazolDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
    }
    void TearDown() override
    {
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        SetCarpetaPrograma("");
        EXPECT_TRUE(Mensajes.Inesperados.empty());
    }
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        CMFCToolBarComboBoxButton* b = CMainFrame::GetComboBoxListaHipotesis();
        for (int i = 0; i < b->GetCount(); ++i)
            items.push_back(b->GetItem(i));
        return items;
    }

    QTemporaryDir Ajustes;
    Globales Guardados;
    MessageRecorder Mensajes;
    std::unique_ptr<CFrazolApp> App;
    CMainFrame* Marco = nullptr;
    CFrazolDoc* Doc = nullptr;
};

}  // namespace

TEST_F(DocumentoEnMarco, ComboBoxFollowsOpenSelectionDialogAndUndo)
{
    CMFCToolBarComboBoxButton* b = CMainFrame::GetComboBoxListaHipotesis();
    EXPECT_EQ(b->GetCount(), 0);
    ASSERT_NE(App->OpenDocumentFile(Ejemplo("portico.xml")), nullptr);
    b = CMainFrame::GetComboBoxListaHipotesis();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Peso propio y sobrecarga", "Viento"}));
    EXPECT_EQ(b->GetCurSel(), 0);
    Hipotesis* viento = Doc->Estructura->ListaHipotesis[1].get();

    // A choice in the combo box: not an edit.
    b->SelectItem(1);
    EXPECT_TRUE(Marco->EjecutaComando(ID_LIST_HIPO_MAIN, CBN_SELENDOK));
    EXPECT_EQ(Doc->HipotesisActiva, viento);
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_TRUE(Doc->ListaEstados.empty());

    // The dialog starts on the active case; Cancel changes nothing.
    GuionDialogos guion;
    guion.Registra(IDD_SELEC_HIPO, [](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_LISTA_HIPOTESIS), "Viento");
        d.Elige(IDC_LISTA_HIPOTESIS, 0);
        d.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_HIPOTESIS_ACTIVA));
    EXPECT_EQ(Doc->HipotesisActiva, viento);
    // Without an active case the combo box shows no case, and in the dialog
    // nothing is chosen: OK is refused until one is.
    Doc->HipotesisActiva = nullptr;
    Doc->UpdateComboBoxHipo();
    EXPECT_EQ(b->GetCount(), 2);
    EXPECT_EQ(b->GetCurSel(), -1);
    EXPECT_EQ(b->Combo()->currentText(), QString());
    guion.Registra(IDD_SELEC_HIPO, [](DialogoGuion& d) {
        d.Acepta();
        EXPECT_TRUE(d.Abierto());
        d.Elige(IDC_LISTA_HIPOTESIS, 0);
        d.Acepta();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_HIPOTESIS_ACTIVA));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Seleccione una hipótesis de carga"});
    EXPECT_EQ(Doc->HipotesisActiva, Doc->Estructura->ListaHipotesis[0].get());
    EXPECT_EQ(b->GetCurSel(), 0);

    // Undo puts back the snapshot's case, and the combo box shows it.
    Doc->HipotesisActiva = viento;
    Doc->AlmacenaEstado("crear hipotesis ");
    Doc->Estructura->ListaHipotesis.push_back(std::make_unique<Hipotesis>(3, "Nieve"));
    Doc->HipotesisActiva = Doc->Estructura->ListaHipotesis.back().get();
    Doc->UpdateComboBoxHipo();
    EXPECT_EQ(b->GetCount(), 3);
    EXPECT_EQ(b->GetCurSel(), 2);
    EXPECT_TRUE(Marco->EjecutaComando(ID_DESHACER));
    EXPECT_EQ(Items(), (std::vector<std::string>{"Peso propio y sobrecarga", "Viento"}));
    EXPECT_EQ(b->GetCurSel(), 1);
    EXPECT_EQ(Doc->HipotesisActiva->Nombre, "Viento");
}

TEST_F(DocumentoEnMarco, AnalysisCommandsAreEnabledByTheModelAndRunTheAnalyses)
{
    Marco->ActualizaInterfaz();
    EXPECT_FALSE(Marco->EstadoComando(ID_CALCULAR_ESTATICO).Habilitado);
    EXPECT_FALSE(Marco->EstadoComando(ID_CALCULAR_ESTABILIDAD).Habilitado);
    EXPECT_FALSE(Marco->EstadoComando(ID_HIPOTESIS_ACTIVA).Habilitado);
    EXPECT_TRUE(Marco->EstadoComando(ID_UNIDADES).Habilitado);

    ASSERT_NE(App->OpenDocumentFile(Ejemplo("portico.xml")), nullptr);
    EXPECT_TRUE(Marco->EstadoComando(ID_CALCULAR_ESTATICO).Habilitado);
    EXPECT_FALSE(Marco->EstadoComando(ID_UNIDADES).Habilitado);
    EXPECT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTATICO));
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);
    EXPECT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTABILIDAD));
    EXPECT_EQ(Doc->CalculoEstabilidad, 1);
    // Horizontal load only on the left column: the columns sway to +X.
    const Hipotesis& viento = *Doc->Estructura->ListaHipotesis[1];
    const Nudo& cabeza = *Doc->Estructura->ListaNudos[1];
    EXPECT_GT(viento.Desp[cabeza.GetIndice(0, 0)], 0.0);
    for (const auto& h : Doc->Estructura->ListaHipotesis)
        EXPECT_GT(h->CargaCritica, 0.0) << h->Nombre;

    // A file that is not a plane model leaves the open model and its results.
    const std::string ruta = Ajustes.path().toStdString() + "/d.xml";
    Escribe(ruta, "<DREMIX/>");
    Mensajes.Responde(IDNO);
    EXPECT_EQ(App->OpenDocumentFile(ruta), nullptr);
    EXPECT_EQ(Doc->Estructura->ListaNudos.size(), 4u);
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis()->GetCount(), 2);
    EXPECT_EQ(Doc->CalculoEstabilidad, 1);
}

// Whatever the user answered about the changes, a file that cannot be read,
// or is not a plane model, leaves the open model, its name and its changes as
// they were; "Guardar" then writes to the model's own file.
TEST_F(DocumentoEnMarco, FailedOpenLeavesTheModelWhateverWasAnswered)
{
    const std::string carpeta = Ajustes.path().toStdString() + "/";
    const std::string modelo = carpeta + "portico.xml", roto = carpeta + "roto.xml", malo = carpeta + "malo.xml";
    fs::copy_file(Ejemplo("portico.xml"), modelo);
    const std::string original = Lee(modelo);
    Escribe(roto, "<DREMIX/>");
    Escribe(malo, "<FRAZOL><Nudo");
    int pedidos = 0;
    CWinAppEx::SetGuionNombreFichero([&](std::string&, bool) {
        ++pedidos;
        return false;
    });

    for (int respuesta : {IDNO, IDYES}) {
        ASSERT_NE(App->OpenDocumentFile(modelo), nullptr);
        Doc->SetModifiedFlag(true);
        Mensajes.Limpia();
        Mensajes.Responde(IDNO);
        EXPECT_EQ(App->OpenDocumentFile(carpeta + "falta.xml"), nullptr);
        EXPECT_EQ(Doc->GetPathName(), modelo);
        EXPECT_TRUE(Doc->IsModified());
        EXPECT_EQ(Doc->Estructura->ListaNudos.size(), 4u);

        for (const std::string& archivo : {roto, malo}) {
            SCOPED_TRACE(archivo);
            Mensajes.Limpia();
            Mensajes.Responde(respuesta);
            EXPECT_EQ(App->OpenDocumentFile(archivo), nullptr) << respuesta;
            ASSERT_EQ(Mensajes.Textos().size(), 2u);
            EXPECT_EQ(Mensajes.Textos()[0], "¿Desea guardar los cambios en portico.xml?");
            if (archivo == roto) {
                EXPECT_EQ(Mensajes.Textos()[1], "Error en archivo:\n" + roto +
                                                    "\nNo contiene informacion de frazol (El nodo raiz debe ser FRAZOL)");
            }
            EXPECT_EQ(Doc->GetPathName(), modelo) << respuesta;
            EXPECT_EQ(Doc->IsModified(), respuesta == IDNO);
            EXPECT_EQ(Doc->Estructura->ListaNudos.size(), 4u);
            EXPECT_EQ(Marco->Ventana()->windowTitle().left(11), QString::fromUtf16(u"portico.xml"));
            if (respuesta == IDYES)
                break;   // saved once: nothing is asked any more
        }

        // "Yes" saved the model before the open; "No" left the file as it was.
        const std::string guardado = Lee(modelo);
        EXPECT_EQ(guardado == original, respuesta == IDNO);
        pedidos = 0;
        Doc->SetModifiedFlag(true);
        EXPECT_TRUE(Marco->EjecutaComando(ID_FILE_SAVE));
        EXPECT_EQ(pedidos, 0);
        EXPECT_NE(Lee(modelo).find("<Nudo "), std::string::npos);
    }
    CWinAppEx::SetGuionNombreFichero(nullptr);
}

// "Guardar como..." and "Guardar resultados..." ask about the name that will
// be written, with the extension the dialog adds; No writes nothing.
TEST_F(DocumentoEnMarco, SaveAsAndReportAskBeforeReplacingTheNameWithItsExtension)
{
    const std::string carpeta = Ajustes.path().toStdString() + "/";
    Escribe(carpeta + "viejo.xml", "modelo anterior");
    Escribe(carpeta + "informe.txt", "informe anterior");
    CWinAppEx::SetGuionNombreFichero([&](std::string& nombre, bool) {
        nombre = carpeta + "viejo";
        return true;
    });
    Mensajes.Responde(IDNO);
    EXPECT_TRUE(Marco->EjecutaComando(ID_FILE_SAVE_AS));
    ASSERT_EQ(Mensajes.Textos(), std::vector<std::string>{"viejo.xml ya existe.\n¿Desea reemplazarlo?"});
    EXPECT_EQ(Mensajes.Mensajes[0].Tipo & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(Lee(carpeta + "viejo.xml"), "modelo anterior");
    EXPECT_EQ(Doc->GetPathName(), "");

    Mensajes.Limpia();
    Mensajes.Responde(IDYES);
    EXPECT_TRUE(Marco->EjecutaComando(ID_FILE_SAVE_AS));
    EXPECT_EQ(Doc->GetPathName(), carpeta + "viejo.xml");
    EXPECT_NE(Lee(carpeta + "viejo.xml").find("<FRAZOL "), std::string::npos);
    CWinAppEx::SetGuionNombreFichero(nullptr);

    // No brings the dialog back; here it is cancelled.
    GuionDialogos guion;
    guion.RespondeArchivo(carpeta + "informe");
    guion.RespondeArchivo("");
    Mensajes.Limpia();
    Mensajes.Responde(IDNO);
    EXPECT_TRUE(Marco->EjecutaComando(ID_GUARDAR_RESULTADOS));
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"informe.txt ya existe.\n¿Desea reemplazarlo?"});
    EXPECT_EQ(Lee(carpeta + "informe.txt"), "informe anterior");
    EXPECT_EQ(guion.PeticionesArchivo.size(), 2u);

    guion.RespondeArchivo(carpeta + "informe");
    Mensajes.Limpia();
    Mensajes.Responde(IDYES);
    EXPECT_TRUE(Marco->EjecutaComando(ID_GUARDAR_RESULTADOS));
    EXPECT_EQ(Lee(carpeta + "informe.txt").rfind("Frazol ", 0), 0u);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// ---------------------------------------------------------------------------
// Default bar properties

TEST_F(Documento, DefaultPropertiesDialogListsLibraryAndOwnObjects)
{
    auto doc = Crea();
    ::Estructura& m = *doc->Estructura;
    // The material text: three decimals below 10, none from there on.
    ::Material propio;
    propio.Nombre = "Propio";
    propio.LimiteElastico = 2.35;
    EXPECT_EQ(CDialogPropiedadesPorDefecto::TextoMaterial(propio), "Propio  - Límite elástico: 2.350");
    propio.LimiteElastico = 235.0;
    EXPECT_EQ(CDialogPropiedadesPorDefecto::TextoMaterial(propio), "Propio  - Límite elástico: 235");

    FamiliaPerfilEstruc* ipe = doc->Biblioteca->ListaFamilias[0].get();
    FamiliaPerfilEstruc* segunda = doc->Biblioteca->ListaFamilias[1].get();
    CDialogPropiedadesPorDefecto d;
    d.Estructura = &m;
    d.Material = m.MaterialDefecto;
    d.Perfil = ipe->ListaPerfiles[1].get();   // family left null: found from the profile
    GuionDialogos guion;
    guion.Registra(IDD_PROPIEDADES_POR_DEFECTO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_PD_FAMILIA), ipe->Nombre);   // no "Especial" without own profiles
        EXPECT_EQ(g.Lee(IDC_PD_PERFIL), ipe->ListaPerfiles[1]->GetTexto(true));
        EXPECT_EQ(g.Lee(IDC_PD_MATERIAL), CDialogPropiedadesPorDefecto::TextoMaterial(*m.MaterialDefecto));
        g.EligeTexto(IDC_PD_FAMILIA, segunda->Nombre);   // the profile is not there: its first one
        EXPECT_EQ(g.Lee(IDC_PD_PERFIL), segunda->ListaPerfiles[0]->GetTexto(true));
        g.Marca(IDC_PD_ORIENTACION_GIRADA);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.FamiliaPerfil, segunda);
    EXPECT_EQ(d.Perfil, segunda->ListaPerfiles[0].get());
    EXPECT_EQ(d.Material, m.MaterialDefecto);
    EXPECT_EQ(d.Orientacion, 1);

    // With a profile of its own, the model's family heads the list.
    auto perfil = std::make_unique<PerfilEstruc>();
    perfil->Nombre = "Mio";
    m.FamiliaEspecial->ListaPerfiles.push_back(std::move(perfil));
    CDialogPropiedadesPorDefecto e;
    e.Estructura = &m;
    e.Perfil = m.PerfilDefecto;
    e.FamiliaPerfil = m.FamiliaPerfilDefecto;
    guion.Registra(IDD_PROPIEDADES_POR_DEFECTO, [&](DialogoGuion& g) {
        g.Elige(IDC_PD_FAMILIA, 0);
        EXPECT_EQ(g.Lee(IDC_PD_FAMILIA), m.FamiliaEspecial->Nombre);
        EXPECT_EQ(g.Lee(IDC_PD_PERFIL), m.FamiliaEspecial->ListaPerfiles[0]->GetTexto(true));
        g.Cancela();
    });
    EXPECT_EQ(e.DoModal(), IDCANCEL);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// ---------------------------------------------------------------------------
// Calculation option pages

TEST_F(Documento, CalculationPagesSpinsAndBetaEdits)
{
    Globales g;
    auto doc = Crea();
    doc->Estructura->CodPandeoXY = 3;
    doc->Estructura->BetaXY = 2.0;
    GuionDialogos guion;
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        // The arrows stop at the spin limits; typed values may go further.
        p.Escribe(IDC_PUNTOS_ESFUERZOS, "998");
        p.Gira(IDC_SPIN_PUNTOS_ESFUERZOS, 1);
        p.Gira(IDC_SPIN_PUNTOS_ESFUERZOS, 1);
        EXPECT_EQ(p.Lee(IDC_PUNTOS_ESFUERZOS), "999");
        p.Escribe(IDC_MAX_ITERACIONES, "2");
        p.Gira(IDC_SPIN_MAX_ITERACIONES, -1);
        p.Gira(IDC_SPIN_MAX_ITERACIONES, -1);
        EXPECT_EQ(p.Lee(IDC_MAX_ITERACIONES), "1");
        p.Escribe(IDC_PUNTOS_ESFUERZOS, "1000");
        p.Escribe(IDC_PUNTOS_DEFORMADA, "1");   // one point: the values at end 1
        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion q = h.Pagina();
        EXPECT_TRUE(q.Habilitado(IDC_BETA_XY));
        EXPECT_FALSE(q.Habilitado(IDC_BETA_XZ));
        q.Escribe(IDC_BETA_XY, "0.5");
        q.Marca(IDC_PANDEO_XY_TRASLACIONAL);
        EXPECT_FALSE(q.Habilitado(IDC_BETA_XY));
        h.Acepta();
    });
    doc->OnOpcionesCalculo();
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(NumPuntosCalcuEsfu, 1000);
    EXPECT_EQ(NumPuntosCalcuDefor, 1);
    EXPECT_EQ(doc->Estructura->MaxIterEstabilidad, 1);
    EXPECT_EQ(doc->Estructura->CodPandeoXY, 1);
    EXPECT_EQ(doc->Estructura->BetaXY, 0.5);   // kept although its edit was disabled
    // A tolerance left alone is the model's own, not the float it was shown as.
    EXPECT_EQ(doc->Estructura->TolerPivot, 1e-5);
}

TEST_F(Documento, CalculationSheetRefusesExactlyWhatTheModelCannotHold)
{
    const std::string puntos = "Introduzca un número entero entre 1 y 2147483647.";
    const std::string numero = "Introduzca un número.";
    struct Caso {
        int Control;
        const char* Texto;
        const std::string* Rechazo;   // null: accepted
    } casos[] = {
        {IDC_PUNTOS_ESFUERZOS, "0", &puntos},        {IDC_PUNTOS_ESFUERZOS, "1", nullptr},
        {IDC_PUNTOS_ESFUERZOS, "1001", nullptr},     {IDC_PUNTOS_ESFUERZOS, "2000", nullptr},
        {IDC_PUNTOS_ESFUERZOS, "100000", nullptr},   {IDC_PUNTOS_ESFUERZOS, "200000", nullptr},
        {IDC_PUNTOS_DEFORMADA, "-3", &puntos},       {IDC_PUNTOS_DEFORMADA, "1", nullptr},
        {IDC_PUNTOS_DEFORMADA, "1002", nullptr},     {IDC_TOLER_PIVOT, "0", nullptr},
        {IDC_TOLER_PIVOT, "-1e-5", nullptr},         {IDC_TOLER_PIVOT, "1e-30", nullptr},
        {IDC_TOLER_PIVOT, "1e-31", nullptr},         {IDC_TOLER_PIVOT, "1e30", nullptr},
        {IDC_TOLER_PIVOT, "1e39", &numero},          {IDC_TOLER_ESTABILIDAD, "-1", nullptr},
        {IDC_TOLER_ESTABILIDAD, "0.001", nullptr},   {IDC_TOLER_ESTABILIDAD, "2e30", nullptr},
        {IDC_TOLER_ESTABILIDAD, "abc", &numero},     {IDC_MAX_ITERACIONES, "0", nullptr},
        {IDC_MAX_ITERACIONES, "-5", nullptr},        {IDC_MAX_ITERACIONES, "1", nullptr},
    };
    auto doc = Crea();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.Control) + " " + c.Texto);
        Globales g;
        Mensajes.Limpia();
        GuionDialogos guion;
        guion.RegistraHoja("Opciones de cálculo", [&c](HojaGuion& h) {
            h.Pagina().Escribe(c.Control, c.Texto);
            h.Acepta();
            EXPECT_EQ(h.Abierto(), c.Rechazo != nullptr);
            if (h.Abierto()) {
                EXPECT_EQ(h.Pagina().IdFoco(), c.Control);   // the refused field takes the focus
                h.Cancela();
            }
        });
        doc->OnOpcionesCalculo();
        EXPECT_TRUE(guion.Inesperados.empty());
        if (c.Rechazo) {
            EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{*c.Rechazo});
        } else {
            EXPECT_TRUE(Mensajes.Mensajes.empty());
        }
    }
    // What the sheet accepted is what the model holds and writes back.
    Globales g;
    GuionDialogos guion;
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_PUNTOS_ESFUERZOS, "1");
        h.Pagina().Escribe(IDC_TOLER_PIVOT, "1e-30");
        h.Pagina().Escribe(IDC_TOLER_ESTABILIDAD, "0.1");
        h.Acepta();
    });
    doc->OnOpcionesCalculo();
    EXPECT_EQ(NumPuntosCalcuEsfu, 1);
    EXPECT_EQ(doc->Estructura->TolerPivot, 1e-30);
    EXPECT_EQ(doc->Estructura->TolerEstabilidad, 0.1);   // not the float nearest 0.1
    const std::string ruta = Carpeta + "limites.xml";
    ASSERT_TRUE(doc->OnSaveDocument(ruta));
    NumPuntosCalcuEsfu = 11;
    auto otro = Crea();
    Mensajes.Limpia();   // a document without a view says so when saved
    ASSERT_TRUE(otro->OnOpenDocument(ruta));
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    EXPECT_EQ(NumPuntosCalcuEsfu, 1);
    EXPECT_EQ(otro->Estructura->TolerPivot, 1e-30);

    // Counts above a thousand and an iteration limit of 0 (one pass that
    // reports no convergence) reach the model; so does a buckling code no
    // radio stands for, left alone on the "Pandeo" page.
    otro->Estructura->CodPandeoXZ = 7;
    GuionDialogos mas;
    mas.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_PUNTOS_ESFUERZOS, "2000");
        h.Pagina().Escribe(IDC_PUNTOS_DEFORMADA, "200000");
        h.Pagina().Escribe(IDC_MAX_ITERACIONES, "0");
        ASSERT_TRUE(h.ActivaPagina(1));
        h.Acepta();
    });
    otro->OnOpcionesCalculo();
    EXPECT_EQ(NumPuntosCalcuEsfu, 2000);
    EXPECT_EQ(NumPuntosCalcuDefor, 200000);
    EXPECT_EQ(otro->Estructura->MaxIterEstabilidad, 0);
    EXPECT_EQ(otro->Estructura->CodPandeoXZ, 7);
}

TEST_F(Documento, UnchangedCalculationSheetKeepsResultsAndTheModifiedFlag)
{
    Globales g;
    auto doc = Crea();
    const std::string ruta = Carpeta + "t.xml";
    // Tolerances and a beta that no float holds exactly.
    Escribe(ruta, Tirante("CalculoEstatico=\"1\" CalculoEstabilidad=\"1\" TolerPivot=\"3e-07\" "
                          "TolerEstabilidad=\"0.0001\" BetaXY=\"0.7\" CodPandeoXY=\"3\""));
    ASSERT_TRUE(doc->OnOpenDocument(ruta));
    ASSERT_EQ(doc->CalculoEstatico, 1);
    ASSERT_EQ(doc->CalculoEstabilidad, 1);
    ASSERT_FALSE(doc->IsModified());
    GuionDialogos guion;
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        ASSERT_TRUE(h.ActivaPagina(1));
        h.Acepta();
    });
    doc->OnOpcionesCalculo();
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_EQ(doc->CalculoEstabilidad, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->Estructura->TolerPivot, 3e-7);
    EXPECT_EQ(doc->Estructura->TolerEstabilidad, 1e-4);
    EXPECT_EQ(doc->Estructura->BetaXY, 0.7);

    // Typing the value already shown changes nothing either.
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_TOLER_PIVOT, h.Pagina().Lee(IDC_TOLER_PIVOT));
        h.Acepta();
    });
    doc->OnOpcionesCalculo();
    EXPECT_EQ(doc->CalculoEstatico, 1);
    EXPECT_FALSE(doc->IsModified());
}

// ---------------------------------------------------------------------------
// Grid spacing of a model file

TEST_F(Documento, GridSpacingMissingFromAFileIsTheDefaultOfTheUnitsRead)
{
    struct Caso {
        const char* Opciones;
        float Malla;
    } casos[] = {
        {"UnidadesL=\"mm\" UnidadesF=\"N\"", 1000.0f},
        {"UnidadesL=\"cm\" UnidadesF=\"kg\"", 100.0f},
        {"UnidadesL=\"m\" UnidadesF=\"kg\"", 1.0f},
        {"UnidadesL=\"m\" UnidadesF=\"kg\" SizeMalla=\"0\"", 0.0f},   // no grid at all, as the file says
        {"UnidadesL=\"m\" UnidadesF=\"kg\" SizeMalla=\"1e40\"", 1.0f},   // beyond a float: not kept
        {"UnidadesL=\"m\" UnidadesF=\"kg\" SizeMalla=\"-0.5\"", -0.5f},
    };
    auto doc = Crea();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Opciones);
        doc->Malla = 7.0f;   // what the model shown before had
        const std::string ruta = Carpeta + "malla.xml";
        Escribe(ruta, Cabecera() + " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n <Opciones " + c.Opciones +
                          "/>\n</FRAZOL>\n");
        ASSERT_TRUE(doc->OnOpenDocument(ruta));
        EXPECT_EQ(doc->Malla, c.Malla);
    }
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

TEST_F(Documento, NegativeAndZeroGridSpacingsSurviveSavingAndOpening)
{
    // As typed in the drawing sheet: a negative spacing turns the general
    // axes round, a spacing of 0 is no grid.
    for (const auto& [malla, texto] : {std::pair{-0.25f, "SizeMalla=\"-0.25\""}, std::pair{0.0f, "SizeMalla=\"0\""}}) {
        SCOPED_TRACE(texto);
        auto doc = Crea();
        ASSERT_TRUE(doc->OnOpenDocument(Ejemplo("portico.xml")));
        doc->Malla = malla;
        const std::string ruta = Carpeta + "malla_guardada.xml";
        ASSERT_TRUE(doc->OnSaveDocument(ruta));
        EXPECT_NE(Lee(ruta).find(texto), std::string::npos);
        auto otro = Crea();
        ASSERT_TRUE(otro->OnOpenDocument(ruta));
        EXPECT_EQ(otro->Malla, malla);
    }
}
