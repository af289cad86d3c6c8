// The space example rebuilt from a new document under the real main frame,
// only through the menu commands, their dialogs and the view's mouse tools,
// as a user would: the rebuilt model analyses to the example's report and
// saves to the example's file; then one object of each kind is edited and
// deleted through the commands, and undo steps back through every action to
// the file saved before them.
#include "comun/app/EstadoDocumento.h"
#include "elements/Elemento.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/CDC.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/IdsMarco.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"

#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace Gdiplus;

namespace {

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

class ReconstruyeEspacial : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        Carpeta = Dir.path().toStdString() + "/";
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        Actualiza();
    }
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    void Actualiza()
    {
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        V = dynamic_cast<CDremixView*>(Marco->GetActiveView());
        ASSERT_NE(V, nullptr);
        E = Doc->Estructura.get();
    }

    // A menu command; the document may have been replaced by it.
    void Menu(int id)
    {
        EXPECT_TRUE(Marco->EjecutaComando(id)) << "comando " << id << " no habilitado";
        Actualiza();
    }
    void Dialogo(int id, int plantilla, std::function<void(DialogoGuion&)> guion)
    {
        Guion.Registra(plantilla, std::move(guion));
        Menu(id);
    }
    void Hoja(int id, const std::string& titulo, std::function<void(HojaGuion&)> guion)
    {
        Guion.RegistraHoja(titulo, std::move(guion));
        Menu(id);
    }
    // A command that asks for a file.
    void Archivo(int id, const std::string& ruta)
    {
        Guion.RespondeArchivo(ruta);
        Menu(id);
    }
    std::string Accion() const { return Doc->ListaEstados.empty() ? "" : Doc->ListaEstados.front()->Accion; }
    std::vector<std::string> Vistos()
    {
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }

    // "Deformaciones y esfuerzos" and "Guardar resultados": the report written.
    std::string CalculaEInforma(const std::string& nombre)
    {
        Menu(ID_CALCULAR_ESTATICO);
        EXPECT_EQ(Doc->CalculoEstatico, 1);
        Archivo(ID_GUARDAR_RESULTADOS, Carpeta + nombre);
        return Lee(Carpeta + nombre);
    }
    std::string Guarda(const std::string& nombre)
    {
        Archivo(ID_FILE_SAVE_AS, Carpeta + nombre);
        return Lee(Carpeta + nombre);
    }

    // The example opened by "Abrir", analysed, reported and saved again by
    // the program (so that both files come from the same writer); then a
    // new document in the example's units.
    void Referencia()
    {
        Archivo(ID_FILE_OPEN, std::string(FRAZOL_FUENTES) + "/examples/espacial.xml");
        ASSERT_EQ(E->ListaNudos.size(), 12u);
        InformeEjemplo = CalculaEInforma("ejemplo.txt");
        FicheroEjemplo = Guarda("ejemplo.xml");
        EXPECT_EQ(Vistos(), std::vector<std::string>{});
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
            g.EligeTexto(IDC_PD_PERFIL_ESPACIO, textoPerfil);
            g.Acepta();
        });
        EXPECT_EQ(E->PerfilDefecto, perfil);
        EXPECT_EQ(E->MaterialDefecto, material);
    }

    void CreaNudo(const char* x, const char* y, const char* z)
    {
        Dialogo(ID_CREAR_NUDO, IDD_CREAR_NUDO, [=](DialogoGuion& g) {
            g.Escribe(IDC_NUDO_X, x);
            g.Escribe(IDC_NUDO_Y, y);
            g.Escribe(IDC_NUDO_Z, z);
            g.Acepta();
        });
    }
    // A node (list index) repeated, moved by (dx, dy, dz) each time.
    void RepiteNudo(int nudo, const char* dx, const char* dy, const char* dz, const char* replicas)
    {
        Dialogo(ID_REPETIR_NUDO, IDD_REPETIR_NUDO, [=](DialogoGuion& g) {
            g.Elige(IDC_REPETIR_NUDO, nudo);
            g.Escribe(IDC_REPETIR_X, dx);
            g.Escribe(IDC_REPETIR_Y, dy);
            g.Escribe(IDC_REPETIR_Z, dz);
            g.Escribe(IDC_REPETIR_REPLICAS, replicas);
            g.Acepta();
        });
    }
    // A beam between two nodes (list indices) by "Viga biempotrada", turned
    // by the angle given (none: the page's 0).
    void CreaViga(int n1, int n2, const char* angulo = nullptr)
    {
        Hoja(ID_CREAR_VIGA_EMPOTRADA, "Crear viga empotrada", [=](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            p.Elige(IDC_CB_NUDO1, n1);
            p.Elige(IDC_CB_NUDO2, n2);
            if (angulo)
                p.Escribe(IDC_B3_ANGULO, angulo);
            h.Acepta();
        });
    }

    // The point of a node's projection in the view's window.
    QPoint Cliente(const Nudo* n)
    {
        CDC dc(V->Widget());
        V->Imprimiendo = 0;
        V->AnchoCliente = dc.GetDeviceCaps(HORZRES);
        V->AltoCliente = dc.GetDeviceCaps(VERTRES);
        Graphics g(&dc);
        V->AjustaTransformacion(&g);
        PointF p = V->Proyecta(n);
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    }
    // A beam drawn with the view's tool from one node to another (numbers).
    void VigaConRaton(int n1, int n2)
    {
        Menu(ID_MODO_BARRA_EMPOTRADA);
        const QPoint a = Cliente(E->BuscaNudo(n1)), b = Cliente(E->BuscaNudo(n2));
        const int numero = Doc->SiguienteElemento;
        V->OnLButtonDown(MK_LBUTTON, a);
        V->OnMouseMove(MK_LBUTTON, b);
        V->OnLButtonUp(0, b);
        EXPECT_EQ(Accion(), "crear barra empotrada " + std::to_string(numero));
    }
    // A clamp put on a node (number) with the view's tool.
    void EmpotramientoConRaton(int nudo)
    {
        Menu(ID_MODO_EMPOTRAMIENTO);
        const QPoint p = Cliente(E->BuscaNudo(nudo));
        V->OnLButtonDown(MK_LBUTTON, p);
        V->OnLButtonUp(0, p);
        EXPECT_EQ(Accion(), "crear empotramiento en nudo " + std::to_string(nudo));
    }
    // "Apoyo fijo..." with its six directions fixed at a node (list index).
    void EmpotramientoConDialogo(int nudo)
    {
        Dialogo(ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [=](DialogoGuion& g) {
            g.Elige(IDC_LIGADURA_NUDO, nudo);
            for (int id : {IDC_LIGADURA_X_FIJO, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Z_FIJO, IDC_LIGADURA_GX_FIJO,
                           IDC_LIGADURA_GY_FIJO, IDC_LIGADURA_GIRO_FIJO})
                g.Marca(id);
            g.Acepta();
        });
    }
    void CreaHipotesis(const char* titulo, const char* pesoPropio)
    {
        Dialogo(ID_CREAR_HIPOTESIS, IDD_CREAR_HIPO, [=](DialogoGuion& g) {
            g.Escribe(IDC_HIPOTESIS_TITULO, titulo);
            g.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, pesoPropio);
            g.Acepta();
        });
    }

    // The example built again, step by step.
    void Construye()
    {
        Referencia();
        // Nodes: the base by "Nudo..." and "Repetir nudo...", the heads above them.
        CreaNudo("0", "0", "0");
        RepiteNudo(0, "5", "0", "0", "2");
        CreaNudo("0", "4", "0");
        RepiteNudo(3, "5", "0", "0", "2");
        RepiteNudo(0, "0", "0", "3.5", "1");
        RepiteNudo(6, "5", "0", "0", "2");
        CreaNudo("0", "4", "3.5");
        RepiteNudo(9, "5", "0", "0", "2");
        ASSERT_EQ(E->ListaNudos.size(), 12u);

        // Columns of HEB 200: four by the sheet, two with the mouse.
        PropiedadesPorDefecto("HEB", "HEB200", "S275");
        for (int i = 0; i < 4; ++i)
            CreaViga(i, i + 6);
        VigaConRaton(5, 11);
        VigaConRaton(6, 12);
        // Beams of IPE 300 along X, then along Y, turned by 90 degrees so
        // that their local y is vertical.
        PropiedadesPorDefecto("IPE", "IPE300", "S275");
        for (auto [n1, n2] : {std::pair{6, 7}, {7, 8}, {9, 10}, {10, 11}, {6, 9}, {7, 10}, {8, 11}})
            CreaViga(n1, n2, "90");
        ASSERT_EQ(E->ListaElementos.size(), 13u);

        // Clamps: four by the dialog, two with the mouse.
        for (int i = 0; i < 4; ++i)
            EmpotramientoConDialogo(i);
        EmpotramientoConRaton(5);
        EmpotramientoConRaton(6);
        ASSERT_EQ(E->ListaLigaduras.size(), 6u);
        SinCargas = Guarda("sin_cargas.xml");

        CreaHipotesis("Peso propio y sobrecarga", "  - Z");
        CreaHipotesis("Viento", "No incluir");
        for (int barra = 6; barra < 13; ++barra)
            Dialogo(ID_CREAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, [=](DialogoGuion& g) {
                g.EligeTexto(IDC_CARGA_HIPOTESIS, "Peso propio y sobrecarga");
                g.Elige(IDC_CARGA_BARRA, barra);
                g.Marca(IDC_CARGA_UNIFORME);
                g.Marca(IDC_CARGA_EJE_Z_GENERAL);
                g.Escribe(IDC_CARGA_Q1, "-1500");
                g.Acepta();
            });
        Dialogo(ID_CREAR_FUERZA_NODAL, IDD_CREAR_FUERZA_NODAL, [](DialogoGuion& g) {
            g.EligeTexto(IDC_CARGA_HIPOTESIS, "Viento");
            g.Elige(IDC_CARGA_NUDO, 6);
            g.Escribe(IDC_CARGA_FX, "1000");
            g.Acepta();
        });
        EXPECT_EQ(Vistos(), std::vector<std::string>{});
    }

    // A step of the editing session: the command, then the model saved, so
    // that undo can be checked one step at a time.
    void Paso(const std::string& accion, std::function<void()> comando)
    {
        const std::size_t pasos = Doc->ListaEstados.size();
        comando();
        EXPECT_EQ(Doc->ListaEstados.size(), pasos + 1) << accion;
        EXPECT_EQ(Accion(), accion);
        Guardados.push_back(Guarda("paso" + std::to_string(Guardados.size()) + ".xml"));
    }
    // A delete command whose question is answered Yes.
    void Borra(int comando, int plantilla, std::function<void(DialogoGuion&)> guion)
    {
        Mensajes.Responde(IDYES);
        Dialogo(comando, plantilla, std::move(guion));
        const std::vector<std::string> vistos = Vistos();
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].rfind("Desea borrar ", 0), 0u) << vistos[0];
    }
    // The row of a list box whose text starts with the given one.
    static void EligeFila(DialogoGuion& g, int id, const std::string& inicio)
    {
        auto* lista = qobject_cast<QListWidget*>(g.Control(id));
        ASSERT_NE(lista, nullptr) << id;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().toLatin1().toStdString().rfind(inicio, 0) == 0) {
                g.Elige(id, i);
                return;
            }
        ADD_FAILURE() << "no hay " << inicio << " en " << id;
    }

    // The sum of one force of the reactions (FX, FY or FZ) in the n-th load
    // case of a report.
    static double SumaReacciones(const std::string& informe, int caso, const std::string& fuerza)
    {
        std::size_t i = std::string::npos;
        for (int k = 0; k <= caso; ++k) {
            i = informe.find("Reacciones en los apoyos", i == std::string::npos ? 0 : i + 1);
            if (i == std::string::npos)
                return std::nan("");
        }
        const std::size_t fin = informe.find("Esfuerzos en el elemento", i);
        double suma = 0;
        for (std::size_t j = informe.find(fuerza + " :", i); j < fin; j = informe.find(fuerza + " :", j + 1))
            suma += std::strtod(informe.c_str() + j + fuerza.size() + 2, nullptr);
        return suma;
    }

    // The rebuilt model: its report equal to the example's but for the
    // document's name, its file equal but for the date.
    std::string ComparaConEjemplo(const std::string& nombre)
    {
        const std::string informe = CalculaEInforma(nombre + ".txt");
        EXPECT_EQ(SinCabecera(informe), SinCabecera(InformeEjemplo));
        EXPECT_NE(informe.find("Resultados del c"), std::string::npos);
        EXPECT_EQ(SinFecha(Guarda(nombre + ".xml")), SinFecha(FicheroEjemplo));
        return informe;
    }

    QTemporaryDir Ajustes;
    QTemporaryDir Dir;
    QString CarpetaTrabajo;
    std::string Carpeta;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixView* V = nullptr;
    CDremixDoc* Doc = nullptr;
    ::Estructura* E = nullptr;
    std::string InformeEjemplo, FicheroEjemplo, SinCargas;
    std::vector<std::string> Guardados;
};

}  // namespace

// Two spans of 5 m along X by one of 4 m along Y, columns 3.5 m high (Z up),
// in m and kg: HEB 200 columns clamped at their feet, IPE 300 beams; self
// weight along -Z with 1500 kg/m on every beam, and a wind force of 1000 kg
// along X at the head of the first column.
TEST_F(ReconstruyeEspacial, SpaceFrameExampleFromAnEmptyDocument)
{
    ASSERT_NO_FATAL_FAILURE(Construye());
    const std::string informe = ComparaConEjemplo("reconstruido");
    EXPECT_EQ(Vistos(), std::vector<std::string>{});

    // The supports hold what the loads push. Case 1: 32 m of beams at
    // 1500 kg/m and the self weight at 7850 kg/m3, six columns of 3.5 m of
    // 78.08 cm2 and 32 m of beams of 53.81 cm2: 48000 + 2638.86 kg up, no
    // horizontal force. Case 2: 1000 kg along -X.
    const double peso = 7850 * (6 * 3.5 * 78.08e-4 + 32 * 53.81e-4);
    const struct {
        int caso;
        const char* fuerza;
        double suma;
    } reacciones[] = {{0, "FX", 0}, {0, "FY", 0}, {0, "FZ", 48000 + peso},
                      {1, "FX", -1000}, {1, "FY", 0}, {1, "FZ", 0}};
    for (const auto& r : reacciones)
        EXPECT_NEAR(SumaReacciones(informe, r.caso, r.fuerza), r.suma, 0.05) << r.caso << " " << r.fuerza;

    // Undoing the two load cases, seven beam loads and the force gives back
    // the model saved before them.
    for (int i = 0; i < 10; ++i)
        Menu(ID_DESHACER);
    EXPECT_EQ(SinFecha(Guarda("deshecho.xml")), SinFecha(SinCargas));
}

// On the rebuilt model one object of each kind is made where the example has
// none, edited where a command edits it, and deleted, each by its command;
// then undo steps back through every action, one file at a time.
TEST_F(ReconstruyeEspacial, EveryKindEditedAndDeletedThenUndoneStepByStep)
{
    // The rebuilt model saved and opened again: an undo list of its own.
    ASSERT_NO_FATAL_FAILURE(Construye());
    ComparaConEjemplo("reconstruido");
    Archivo(ID_FILE_OPEN, Carpeta + "reconstruido.xml");
    ASSERT_TRUE(Doc->ListaEstados.empty());
    Guardados.push_back(Guarda("antes.xml"));

    // Node: made, moved, deleted.
    Paso("crear nudo 13", [&] { CreaNudo("5", "7", "2"); });
    Paso("editar nudo 13", [&] {
        Dialogo(ID_EDITAR_NUDOS, IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
            g.EligeTexto(IDC_NUDO_EDITADO, "13");
            g.Escribe(IDC_NUDO_Z, "3");
            g.Acepta();
        });
    });
    EXPECT_EQ(E->BuscaNudo(13)->Z, 3.0);
    Paso("borrar nudo 13", [&] { Borra(ID_BORRAR_NUDO, IDD_BORRAR_NUDO, [](DialogoGuion& g) { g.Acepta(); }); });
    EXPECT_EQ(E->BuscaNudo(13), nullptr);

    // Bar: the last column turned by 90 degrees, then deleted.
    Paso("editar barra 6", [&] {
        Hoja(ID_EDITAR_BARRAS, "Editar barra", [](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            p.Elige(IDC_EB_ELEMENTO, 5);
            p.Escribe(IDC_B3_ANGULO, "90");
            h.Acepta();
        });
    });
    EXPECT_EQ(E->BuscaElemento(6)->AnguloFi, 90.0);
    Paso("borrar elemento 6", [&] {
        Borra(ID_BORRAR_ELEMENTO, IDD_BORRAR_ELEMENTO,
              [](DialogoGuion& g) {
                  EligeFila(g, IDC_BORRAR_ELEMENTO, "6");
                  g.Acepta();
              });
    });
    EXPECT_EQ(E->BuscaElemento(6), nullptr);

    // Spring about X at node 9, its stiffness changed, then deleted.
    Paso("crear resorte en nudo 9", [&] {
        Dialogo(ID_CREAR_RESORTE, IDD_CREAR_MUELLE_GZ, [](DialogoGuion& g) {
            g.Elige(IDC_MUELLE_NUDO_ESPACIO, 8);
            g.Escribe(IDC_RESORTE_GIRO2, "1");
            g.Escribe(IDC_MUELLE_RIGIDEZ_ESPACIO, "5000");
            g.Acepta();
        });
    });
    Paso("editar resorte 14", [&] {
        Dialogo(ID_EDITAR_RESORTES, IDD_EDITAR_RESORTES_GIRO, [](DialogoGuion& g) {
            g.Escribe(IDC_RESORTE_RIGIDEZ, "7000");
            g.Acepta();
        });
    });
    ASSERT_NE(E->BuscaElemento(14), nullptr);
    EXPECT_EQ(E->BuscaElemento(14)->Rigidez, 7000.0);
    Paso("borrar elemento 14", [&] {
        Borra(ID_BORRAR_ELEMENTO, IDD_BORRAR_ELEMENTO,
              [](DialogoGuion& g) {
                  EligeFila(g, IDC_BORRAR_ELEMENTO, "14");
                  g.Acepta();
              });
    });
    EXPECT_EQ(E->BuscaElemento(14), nullptr);

    // Imposed displacement at the clamp of node 1, then deleted.
    Paso("crear deformación en el nudo 1", [&] {
        Dialogo(ID_CREAR_DEFORMACION, IDD_CREAR_DEFORMACION, [](DialogoGuion& g) {
            g.EligeTexto(IDC_CARGA_HIPOTESIS, "Viento");
            g.Marca(IDC_CARGA_DIR_Y);
            g.Escribe(IDC_CARGA_VALOR, "-0.01");
            g.Acepta();
        });
    });
    ASSERT_EQ(E->ListaHipotesis[1]->ListaDeforImp.size(), 1u);
    Paso("borrar deformación en nudo 1", [&] {
        Borra(ID_BORRAR_DEFORMACION, IDD_BORRAR_DEFOR, [](DialogoGuion& g) {
            g.EligeTexto(IDC_BORRAR_HIPO_CARGA, "Viento");
            g.Elige(IDC_BORRAR_DEFOR, 0);
            g.Acepta();
        });
    });
    EXPECT_TRUE(E->ListaHipotesis[1]->ListaDeforImp.empty());

    // Support, load on a bar, nodal force: deleted (no command edits them).
    Paso("borrar ligadura en nudo 6", [&] {
        Borra(ID_BORRAR_LIGADURA, IDD_BORRAR_LIGADURA, [](DialogoGuion& g) {
            EligeFila(g, IDC_BORRAR_LIGADURA, "Nudo: 6");
            g.Acepta();
        });
    });
    EXPECT_EQ(E->ListaLigaduras.size(), 5u);
    Paso("borrar carga en barra 7", [&] {
        Borra(ID_BORRAR_CARGA_BARRA, IDD_BORRAR_CARGA, [](DialogoGuion& g) {
            g.EligeTexto(IDC_BORRAR_HIPO_CARGA, "Peso propio y sobrecarga");
            EligeFila(g, IDC_BORRAR_CARGA, "Carga Uniforme Viga: 7 ");
            g.Acepta();
        });
    });
    EXPECT_EQ(E->ListaHipotesis[0]->ListaCargas.size(), 6u);
    Paso("borrar fuerza en nudo 7", [&] {
        Borra(ID_BORRAR_FUERZA_NODAL, IDD_BORRAR_FUERZA_NODAL, [](DialogoGuion& g) {
            g.EligeTexto(IDC_BORRAR_HIPO_CARGA, "Viento");
            g.Elige(IDC_BORRAR_FUERZA_NODAL, 0);
            g.Acepta();
        });
    });
    EXPECT_TRUE(E->ListaHipotesis[1]->ListaFuerzasNodales.empty());

    // A material of the model's own: made, its modulus changed, deleted.
    Paso("crear material Acero propio", [&] {
        Dialogo(ID_CREAR_MATERIAL, IDD_CREAR_MATERIAL, [](DialogoGuion& g) {
            g.Escribe(IDC_MAT_NOMBRE, "Acero propio");
            g.Escribe(IDC_MAT_E, "2100000");
            g.Escribe(IDC_MAT_G, "810000");
            g.Escribe(IDC_MAT3_PESO_ESPECIFICO, "7850");
            g.Escribe(IDC_MAT3_LIMITE_ELASTICO, "27500000");
            g.Acepta();
        });
    });
    ASSERT_EQ(E->ListaMateriales.size(), 1u);
    const std::string textoPropio = CDialogPropiedadesPorDefecto::TextoMaterial(*E->ListaMateriales[0]);
    Paso("editar material", [&] {
        Guion.Registra(IDD_CREAR_MATERIAL, [](DialogoGuion& g) {
            g.Escribe(IDC_MAT_E, "2000000");
            g.Acepta();
        });
        Hoja(ID_EDITAR_MATERIALES, "Editar materiales", [&](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            p.EligeTexto(IDC_PM_MATERIAL, textoPropio);
            p.Pulsa(IDC_PM_PROPIEDADES);
            h.Acepta();
        });
    });
    EXPECT_EQ(E->ListaMateriales[0]->E, 2000000.0);
    Paso("borrar material Acero propio", [&] {
        Borra(ID_BORRAR_MATERIAL, IDD_BORRAR_MATERIAL, [](DialogoGuion& g) {
            g.Elige(IDC_BORRAR_NO_USADO, 0);
            g.Acepta();
        });
    });
    EXPECT_TRUE(E->ListaMateriales.empty());

    // A special profile: made, its area changed, deleted.
    Paso("crear perfil Perfil 1", [&] {
        Hoja(ID_CREAR_PERFIL, "Crear perfil especial", [](HojaGuion& h) {
            ControlesGuion g = h.Pagina();
            g.Escribe(IDC_PG_AREA, "0.005");
            g.Escribe(IDC_PG_INERCIA_Y, "2e-5");
            g.Escribe(IDC_PG_INERCIA_Z, "8e-5");
            h.Acepta();
        });
    });
    ASSERT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 1u);
    Paso("editar perfil", [&] {
        Guion.RegistraHoja("Modificar perfil", [](HojaGuion& h) {
            h.Pagina().Escribe(IDC_PG_AREA, "0.006");
            h.Acepta();
        });
        Hoja(ID_EDITAR_PERFILES, "Editar perfiles", [](HojaGuion& h) {
            h.Pagina().Pulsa(IDC_PP_PROPIEDADES);
            h.Acepta();
        });
    });
    EXPECT_DOUBLE_EQ(E->FamiliaEspecial->ListaPerfiles[0]->Area, 0.006);
    Paso("borrar perfil Perfil 1", [&] {
        Borra(ID_BORRAR_PERFIL, IDD_BORRAR_PERFIL_ESPECIAL, [](DialogoGuion& g) { g.Acepta(); });
    });
    EXPECT_TRUE(E->FamiliaEspecial->ListaPerfiles.empty());

    // The wind case renamed, then deleted.
    Paso("editar hipótesis Viento", [&] {
        Dialogo(ID_EDITAR_HIPOTESIS, IDD_EDITAR_HIPOTESIS, [](DialogoGuion& g) {
            g.EligeTexto(IDC_LISTA_HIPOTESIS, "Viento");
            g.Escribe(IDC_HIPOTESIS_NUEVO_NOMBRE, "Viento X");
            g.Acepta();
        });
    });
    EXPECT_EQ(E->ListaHipotesis[1]->Nombre, "Viento X");
    Paso("borrar hipótesis Viento X", [&] {
        Borra(ID_BORRAR_HIPOTESIS, IDD_BORRAR_HIPO, [](DialogoGuion& g) {
            g.Elige(IDC_BORRAR_HIPOTESIS, 1);
            g.Acepta();
        });
    });
    EXPECT_EQ(E->ListaHipotesis.size(), 1u);
    EXPECT_EQ(Vistos(), std::vector<std::string>{});

    // Undo, one menu command per step, each back to the file saved before it.
    for (std::size_t i = Guardados.size() - 1; i > 0; --i) {
        Menu(ID_DESHACER);
        EXPECT_EQ(SinFecha(Guarda("deshecho" + std::to_string(i) + ".xml")), SinFecha(Guardados[i - 1]))
            << "deshecho hasta el paso " << i - 1;
    }
    EXPECT_TRUE(Doc->ListaEstados.empty());
    ComparaConEjemplo("deshecho");
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
}
