// The example models rebuilt from a new document under the real main frame,
// only through the menu commands and their dialogs, as a user would: the
// rebuilt model analyses to the example's report and saves to the example's
// file, and undoing its last steps gives back the file saved before them.
#include "tests/frazol/ProgramaDePrueba.h"

#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace {

std::string Ejemplo(const std::string& nombre)
{
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    return (ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples") + "/" + nombre;
}

std::string Lee(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream os;
    os << f.rdbuf();
    return os.str();
}

// A report from the line after the document's name on.
std::string SinCabecera(const std::string& informe)
{
    const std::size_t documento = informe.find("Documento: ");
    if (documento == std::string::npos)
        return "(sin cabecera) " + informe;
    const std::size_t fin = informe.find('\n', documento);
    return fin == std::string::npos ? std::string() : informe.substr(fin + 1);
}

// A saved model without the time it was saved.
std::string SinFecha(const std::string& fichero)
{
    return std::regex_replace(fichero, std::regex(" Fecha=\"[^\"]*\""), "");
}

// The axial force of an element at its first section, read from a report.
double Axil(const std::string& informe, int elemento)
{
    const std::string titulo = "Esfuerzos en el elemento " + std::to_string(elemento) + "\r\n";
    const std::size_t i = informe.find(titulo);
    if (i == std::string::npos)
        return std::nan("");
    const std::size_t n = informe.find("N=", i + titulo.size());
    return n == std::string::npos ? std::nan("") : std::strtod(informe.c_str() + n + 2, nullptr);
}

class Reconstruye : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        Carpeta = Dir.path().toStdString() + "/";
    }
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        ProgramaDePrueba::TearDown();
    }

    // A menu command; the document may have been replaced by it.
    void Menu(int id)
    {
        EXPECT_TRUE(Marco->EjecutaComando(id)) << "comando " << id << " no habilitado";
        Doc = dynamic_cast<CFrazolDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
    }
    void Dialogo(int id, int plantilla, std::function<void(DialogoGuion&)> guion)
    {
        Guion.Registra(plantilla, std::move(guion));
        Menu(id);
    }
    // A command that asks for a file.
    void Archivo(int id, const std::string& ruta)
    {
        Guion.RespondeArchivo(ruta);
        Menu(id);
    }
    std::vector<std::string> Vistos()
    {
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }

    // "Calcular estático" and "Guardar resultados": the report written.
    std::string CalculaEInforma(const std::string& nombre)
    {
        Menu(ID_CALCULAR_ESTATICO);
        EXPECT_EQ(Doc->CalculoEstatico, 1);
        Archivo(ID_GUARDAR_RESULTADOS, Carpeta + nombre);
        return Lee(Carpeta + nombre);
    }

    // The example opened by "Abrir", analysed, reported and saved again by
    // the program (so that both files come from the same writer).
    void Referencia(const std::string& ejemplo)
    {
        Archivo(ID_FILE_OPEN, Ejemplo(ejemplo));
        ASSERT_FALSE(E->ListaNudos.empty());
        InformeEjemplo = CalculaEInforma("ejemplo.txt");
        Archivo(ID_FILE_SAVE_AS, Carpeta + "ejemplo.xml");
        FicheroEjemplo = Lee(Carpeta + "ejemplo.xml");
        EXPECT_EQ(Vistos(), std::vector<std::string>{});
        // A new document, in the units of the example.
        Menu(ID_FILE_NEW);
        ASSERT_TRUE(E->ListaNudos.empty());
        Dialogo(ID_UNIDADES, IDD_UNIDADES, [](DialogoGuion& g) {
            g.EligeTexto(IDC_UNIDAD_LONGITUD, "m");
            g.EligeTexto(IDC_UNIDAD_FUERZA, "kg");
            g.Acepta();
        });
        EXPECT_EQ(E->UnidadesL, 2);
        EXPECT_EQ(E->UnidadesF, 1);
    }

    // "Propiedades por defecto...": the family, profile and material of the
    // bars to come.
    void PropiedadesPorDefecto(const char* familia, const char* codigoPerfil, const char* codigoMaterial)
    {
        const PerfilEstruc* perfil = E->BuscaPerfil(codigoPerfil);
        const Material* material = E->BuscaMaterial(codigoMaterial);
        ASSERT_NE(perfil, nullptr);
        ASSERT_NE(material, nullptr);
        const std::string textoPerfil = perfil->GetTexto(true);
        const std::string textoMaterial = CDialogPropiedadesPorDefecto::TextoMaterial(*material);
        Dialogo(ID_PROPIEDADES_POR_DEFECTO, IDD_PROPIEDADES_POR_DEFECTO, [=](DialogoGuion& g) {
            g.EligeTexto(IDC_PD_MATERIAL, textoMaterial);
            g.EligeTexto(IDC_PD_FAMILIA, familia);
            g.EligeTexto(IDC_PD_PERFIL, textoPerfil);
            g.Acepta();
        });
        EXPECT_EQ(E->PerfilDefecto, perfil);
        EXPECT_EQ(E->MaterialDefecto, material);
    }

    void CreaNudo(const char* x, const char* y)
    {
        Dialogo(ID_CREAR_NUDO, IDD_CREAR_NUDO, [=](DialogoGuion& g) {
            g.Escribe(IDC_NUDO_X, x);
            g.Escribe(IDC_NUDO_Y, y);
            g.Acepta();
        });
    }
    // A node (list index) repeated, moved by (dx, dy) each time.
    void RepiteNudo(int nudo, const char* dx, const char* dy, const char* replicas)
    {
        Dialogo(ID_REPETIR_NUDO, IDD_REPETIR_NUDO, [=](DialogoGuion& g) {
            g.Elige(IDC_REPETIR_NUDO, nudo);
            g.Escribe(IDC_REPETIR_X, dx);
            g.Escribe(IDC_REPETIR_Y, dy);
            g.Escribe(IDC_REPETIR_REPLICAS, replicas);
            g.Acepta();
        });
    }
    // A bar between two nodes (list indices) in the sheet of the command;
    // extra changes the general page before OK.
    void CreaBarra(int comando, int n1, int n2, std::function<void(ControlesGuion&)> extra = {})
    {
        Guion.RegistraHoja("Crear barra", [=](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            p.Elige(IDC_CB_NUDO1, n1);
            p.Elige(IDC_CB_NUDO2, n2);
            if (extra)
                extra(p);
            h.Acepta();
        });
        Menu(comando);
    }
    void RepiteBarra(int barra, const char* dx, const char* replicas)
    {
        Dialogo(ID_REPETIR_BARRA, IDD_REPETIR_BARRA, [=](DialogoGuion& g) {
            g.Elige(IDC_REPETIR_BARRA, barra);
            g.Escribe(IDC_REPETIR_X1, dx);
            g.Escribe(IDC_REPETIR_REPLICAS, replicas);
            g.Acepta();
        });
    }
    void CreaApoyo(int nudo, bool fijoX)
    {
        Dialogo(ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [=](DialogoGuion& g) {
            g.Elige(IDC_LIGADURA_NUDO, nudo);
            if (fijoX)
                g.Marca(IDC_LIGADURA_X_FIJO);
            g.Marca(IDC_LIGADURA_Y_FIJO);
            g.Acepta();
        });
    }
    void CreaHipotesis(const char* titulo)
    {
        Dialogo(ID_CREAR_HIPOTESIS, IDD_CREAR_HIPO, [=](DialogoGuion& g) {
            g.Escribe(IDC_HIPOTESIS_TITULO, titulo);
            g.Acepta();
        });
    }

    // The rebuilt model: its report equal to the example's but for the
    // document's name, its file equal but for the date.
    std::string ComparaConEjemplo()
    {
        const std::string informe = CalculaEInforma("reconstruido.txt");
        EXPECT_EQ(SinCabecera(informe), SinCabecera(InformeEjemplo));
        EXPECT_NE(informe.find("Resultados del c"), std::string::npos);
        Archivo(ID_FILE_SAVE_AS, Carpeta + "reconstruido.xml");
        EXPECT_EQ(SinFecha(Lee(Carpeta + "reconstruido.xml")), SinFecha(FicheroEjemplo));
        return informe;
    }

    // Undo, one menu command per step, back to the file saved before.
    void DeshaceHasta(const std::string& antes, std::size_t pasos)
    {
        for (std::size_t i = 0; i < pasos; ++i)
            Menu(ID_DESHACER);
        Archivo(ID_FILE_SAVE_AS, Carpeta + "deshecho.xml");
        EXPECT_EQ(SinFecha(Lee(Carpeta + "deshecho.xml")), SinFecha(antes));
    }
    std::string GuardaIntermedio()
    {
        Archivo(ID_FILE_SAVE_AS, Carpeta + "intermedio.xml");
        return Lee(Carpeta + "intermedio.xml");
    }

    QTemporaryDir Dir;
    std::string Carpeta;
    GuionDialogos Guion;
    std::string InformeEjemplo, FicheroEjemplo;
};

}  // namespace

// Two spans of 6 m, the second on an elastic foundation, under a uniform
// load in global Y.
TEST_F(Reconstruye, ContinuousBeamOnFoundation)
{
    Referencia("viga_continua.xml");
    PropiedadesPorDefecto("IPE", "IPE300", "S275");
    for (const char* x : {"0", "6", "12"})
        CreaNudo(x, "0");
    CreaBarra(ID_CREAR_VIGA_EMPOTRADA, 0, 1);
    CreaBarra(ID_CREAR_VIGA_EMPOTRADA, 1, 2, [](ControlesGuion& p) {
        p.Marca(IDC_CB_FUNDACION);
        p.Escribe(IDC_CB_COEF_BALASTO, "1e6");
    });
    CreaApoyo(0, true);
    CreaApoyo(1, false);
    CreaApoyo(2, false);
    const std::string sinCargas = GuardaIntermedio();

    CreaHipotesis("Carga uniforme");
    for (int barra : {0, 1})
        Dialogo(ID_CREAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, [=](DialogoGuion& g) {
            g.Elige(IDC_CARGA_BARRA, barra);
            g.Marca(IDC_CARGA_EJE_Y_GENERAL);
            g.Escribe(IDC_CARGA_Q1, "-2000");
            g.Acepta();
        });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    ComparaConEjemplo();
    DeshaceHasta(sinCargas, 3);
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
}

// A Pratt truss of pin-jointed bars loaded at the nodes of its lower chord;
// the chords made by repeating a node and a bar.
TEST_F(Reconstruye, PinJointedTruss)
{
    Referencia("celosia.xml");
    PropiedadesPorDefecto("Tubo cuadrado", "SHS80x80x6", "S275");
    CreaNudo("0", "0");
    RepiteNudo(0, "3", "0", "4");
    CreaNudo("3", "3");
    RepiteNudo(5, "3", "0", "2");
    CreaBarra(ID_CREAR_BARRA_ARTICULADA, 0, 1);
    RepiteBarra(0, "3", "3");
    CreaBarra(ID_CREAR_BARRA_ARTICULADA, 5, 6);
    RepiteBarra(4, "3", "1");
    for (auto [n1, n2] : {std::pair{0, 5}, {4, 7}, {1, 5}, {2, 6}, {3, 7}, {5, 2}, {7, 2}})
        CreaBarra(ID_CREAR_BARRA_ARTICULADA, n1, n2);
    CreaApoyo(0, true);
    CreaApoyo(4, false);
    const std::string sinCargas = GuardaIntermedio();

    CreaHipotesis("Cargas en los nudos");
    for (int nudo : {1, 2, 3})
        Dialogo(ID_CREAR_FUERZA_NODAL, IDD_CREAR_FUERZA_NODAL, [=](DialogoGuion& g) {
            g.Elige(IDC_CARGA_NUDO, nudo);
            g.Escribe(IDC_CARGA_FY, "-1000");
            g.Acepta();
        });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    const std::string informe = ComparaConEjemplo();
    // By the method of joints, 1500 kg at each support: chords +1500 below
    // and -2000 above, end diagonals -1500 x sqrt 2, inner diagonals
    // +500 x sqrt 2, outer verticals +1000, the middle one unloaded.
    const double axiles[13] = {1500, 1500, 1500, 1500, -2000, -2000, -1500 * std::sqrt(2.0),
                               -1500 * std::sqrt(2.0), 1000, 0, 1000, 500 * std::sqrt(2.0), 500 * std::sqrt(2.0)};
    for (int i = 0; i < 13; ++i)
        EXPECT_NEAR(Axil(informe, i + 1), axiles[i], 1e-3) << "barra " << i + 1;
    DeshaceHasta(sinCargas, 4);
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
}
