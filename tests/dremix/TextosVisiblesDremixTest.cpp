// What a person reads in the space-frame program is shown whole: every
// result and list dialog and the viewpoint dialog, opened on the analysed
// examples and on a space frame with long load-case names and large values
// (in N and mm, and in kg and m, whose stresses run to millions of kg/m²),
// shows no label, button, combo drop-down item, list cell or header cut,
// whatever item of its combo boxes is chosen, and no list wider than its
// window; so does every page of every property sheet; the tree panes show
// every line whole.
#include "tests/support/TextosCortados.h"

#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

// An L-shaped canopy of 10668 mm by 9144 mm on two columns of 12192 mm
// (HEB 200 and IPE 300 of S275), in N and mm; f scales forces and l lengths
// into the model's units (kg and m: f = 0.1, l = 0.001).
std::string Marquesina(const char* unidadL, const char* unidadF, double f, double l)
{
    const auto v = [](double x) { return Formatea("%g", x); };
    const auto nudo = [&](int id, double x, double y, double z) {
        return Formatea(" <Nudo ID=\"%d\" X=\"", id) + v(x * l) + "\" Y=\"" + v(y * l) + "\" Z=\"" + v(z * l) +
               "\"/>\n";
    };
    const auto barra = [](int id, int n1, int n2, const char* perfil) {
        return Formatea(" <Elemento Tipo=\"VI3EE\" ID=\"%d\" N1=\"%d\" N2=\"%d\" Perfil=\"%s\" Material=\"S275\" "
                        "ModoSistemaLocal=\"0\" AnguloFi=\"0\"/>\n",
                        id, n1, n2, perfil);
    };
    std::string s = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
                    "<DREMIX Version=\"7 3 0\" Fecha=\"Monday 14 December, 2026, 09:00:00\">\n";
    s += nudo(1, 0, 0, 0) + nudo(2, 0, 12192, 0) + nudo(3, 10668, 12192, 0) + nudo(4, 10668, 12192, 9144) +
         nudo(5, 10668, 0, 9144);
    s += barra(1, 1, 2, "HEB200") + barra(2, 2, 3, "IPE300") + barra(3, 3, 4, "IPE300") + barra(4, 5, 4, "HEB200");
    for (int n : {1, 5})
        s += Formatea(" <Ligadura Nudo=\"%d\" DXFIJO=\"\" DYFIJO=\"\" DZFIJO=\"\" GXFIJO=\"\" GYFIJO=\"\" "
                      "GZFIJO=\"\"/>\n",
                      n);
    s += " <Hipotesis ID=\"1\" Nombre=\"Peso propio, solado, tabiquería y sobrecarga de uso\" EnEvolvente=\"1\" "
         "AnadirPesoPropio=\"-2\">\n";
    for (int b : {2, 3})
        s += Formatea("  <CargaBarra Elemento=\"%d\" Tipo=\"UNI\" Dir=\"YG\" q=\"", b) + v(-60 * f / l) + "\"/>\n";
    s += "  <CargaBarra Elemento=\"2\" Tipo=\"PUN\" Dir=\"YG\" F=\"" + v(-50000 * f) + "\" D=\"" + v(3000 * l) +
         "\"/>\n";
    s += " </Hipotesis>\n";
    s += " <Hipotesis ID=\"2\" Nombre=\"Viento transversal con presión interior de succión\" EnEvolvente=\"1\">\n";
    s += "  <FuerzaNudo Nudo=\"4\" FX=\"" + v(150000 * f) + "\" FZ=\"" + v(-120000 * f) + "\" MY=\"" +
         v(-3.5e7 * f * l) + "\"/>\n";
    s += " </Hipotesis>\n";
    s += " <Hipotesis ID=\"3\" Nombre=\"Nieve acumulada en cubierta (altitud mayor de 1000 m)\" EnEvolvente=\"1\">\n";
    s += "  <CargaBarra Elemento=\"3\" Tipo=\"TRA\" Dir=\"YG\" q1=\"" + v(-20 * f / l) + "\" q2=\"" +
         v(-45 * f / l) + "\"/>\n";
    s += " </Hipotesis>\n";
    s += " <GrupoHipotesis Nombre=\"Cargas permanentes de la estructura\" GamaDesfResist=\"1.35\" "
         "GamaFavoResist=\"0.8\" Activo=\"1\">\n  <HipoComponente>1</HipoComponente>\n </GrupoHipotesis>\n";
    s += " <GrupoHipotesis Nombre=\"Acciones variables climáticas\" GamaDesfResist=\"1.5\" GamaFavoResist=\"0\" "
         "Activo=\"1\">\n  <HipoComponente>2</HipoComponente>\n  <HipoComponente>3</HipoComponente>\n"
         " </GrupoHipotesis>\n";
    s += std::string(" <Opciones PerfilDefecto=\"IPE300\" MaterialDefecto=\"S275\" OrientacionDefecto=\"0\" "
                     "NumPuntosCalcuEsfu=\"11\" NumPuntosCalcuDefor=\"11\" UnidadesL=\"") +
         unidadL + "\" UnidadesF=\"" + unidadF + "\" CalculoEstatico=\"0\" CalculoEstabilidad=\"0\"/>\n</DREMIX>\n";
    return s;
}

class TextosVisiblesDremix : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        V = dynamic_cast<CDremixView*>(Marco->GetActiveView());
        ASSERT_NE(V, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);   // opening a model moves into its folder
    }

    // Opens a model kept in the temporary folder (the combined-stress dialog
    // writes tensiones.txt in the current folder) and analyses it.
    void Abre(const std::string& nombre, const std::string& contenido)
    {
        const std::string ruta = Carpeta.filePath(QString::fromStdString(nombre)).toStdString();
        std::ofstream(ruta, std::ios::binary) << contenido;
        Revisor.Modelo = nombre;
        ASSERT_TRUE(Doc->OnOpenDocument(ruta));
        Comando(ID_CALCULAR_ESTATICO);
        Comando(ID_CALCULAR_ESTABILIDAD);
        ASSERT_TRUE(Doc->CalculoEstatico);
        if (!Doc->HipotesisActiva)
            Doc->HipotesisActiva = Doc->Estructura->ListaHipotesis.front().get();
    }
    void AbreEjemplo(const char* archivo)
    {
        QFile f(QString(FRAZOL_FUENTES "/examples/") + archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Abre(archivo, f.readAll().toStdString());
    }
    void Comando(int id) { ASSERT_TRUE(Doc->OnCmdMsg(id, CN_COMMAND, nullptr)); }

    void RevisaTodo()
    {
        Revisor.Revisa(ID_DEFORMACIONES_NUDO, IDD_DEFOR_NUDO);
        Revisor.Revisa(ID_REACCIONES, IDD_REAC_NUDO);
        Revisor.Revisa(ID_ESFUERZOS_BARRA, IDD_ESFU_ELEM);
        Revisor.Revisa(ID_DEFORMACIONES_BARRA, IDD_DEFOR_ELEM_ESPACIO);
        Revisor.Revisa(ID_TENSIONES_BARRA, IDD_TENSIONES_ESPACIO, {{IDC_TE_VER_PUNTOS, IDD_PUNTOS_TENSIONES_ESPACIO}});
        Revisor.Revisa(ID_ENVOLVENTES, IDD_ENVOLVENTE_ESPACIO,
                       {{IDC_ENV_HIPOTESIS, IDD_HIPOTESIS_EN_ENVOLVENTE_ESPACIO}});
        Revisor.Revisa(ID_CARGA_PANDEO, IDD_CARGA_PANDEO);
        if (!Doc->Estructura->ListaGrupos.empty()) {
            Revisor.Revisa(ID_VER_COMBINACIONES, IDD_VER_COMBINACIONES);
            // The listing's file is asked for once, at the first opening.
            if (!ListadoElegido)
                Guion.RespondeArchivo(Carpeta.filePath("tensiones.txt").toStdString());
            ListadoElegido = true;
            Revisor.Revisa(ID_TENSIONES_COMBINADAS, IDD_TENSIONES_COMBINADAS);
            Revisor.Revisa(ID_DEFORMACIONES_COMBINADAS_BARRA, IDD_DEFORMACIONES_COMBINADAS);
            Revisor.Revisa(ID_DEFORMACIONES_COMBINADAS_NUDO, IDD_DEFORMACIONES_MIN_MAX);
            Revisor.Revisa(ID_DIMENSIONAR_PERFILES, IDD_DIMENSIONAR);
        }
        // The editing dialogs that list the load cases.
        Revisor.Revisa(ID_EDITAR_HIPOTESIS, IDD_EDITAR_HIPOTESIS);
        Revisor.Revisa(ID_CREAR_SUMA_HIPOTESIS, IDD_CREAR_SUMA_HIPOTESIS);
        Revisor.Revisa(ID_CREAR_GRUPOS_HIPOTESIS, IDD_CREAR_GRUPO_HIPOTESIS);
        Guion.Registra(IDD_PUNTO_VISTA, [this](DialogoGuion& g) {
            Revisor.RevisaDialogo(g);
            g.Cancela();
        });
        V->OnPuntoVista();
        for (QTreeWidget* arbol : Marco->Ventana()->findChildren<QTreeWidget*>()) {
            arbol->expandAll();
            Revisor.Anota("tree pane " + arbol->parentWidget()->windowTitle().toStdString(), arbol);
        }
    }

    // Every property sheet, page by page; the profile page's own dialog for a
    // library profile and its sheet for a special profile of the model, in
    // the model's units (an HEB 200 in mm: A = 7808 mm^2, Iz = 5.696e7 mm^4).
    void RevisaHojas()
    {
        const auto orden = [this](int id) { return [this, id] { Comando(id); }; };
        Revisor.RevisaHoja("Crear viga empotrada", orden(ID_CREAR_VIGA_EMPOTRADA));
        Revisor.RevisaHoja("Crear barra articulada", orden(ID_CREAR_BARRA_ARTICULADA));
        Doc->ElementoSeleccionado = Doc->Estructura->ListaElementos[1].get();
        Revisor.RevisaHoja("Editar barra", orden(ID_EDITAR_BARRA_SELECCIONADA));
        Doc->ElementoSeleccionado = nullptr;
        Revisor.RevisaHoja("Editar perfiles", orden(ID_EDITAR_PERFILES));
        Revisor.RevisaHoja("Editar materiales", orden(ID_EDITAR_MATERIALES));
        Revisor.RevisaHoja("Opciones de cálculo", orden(ID_OPCIONES_CALCULO));
        Revisor.RevisaHoja("Opciones de dibujo",
                           [this] { ASSERT_TRUE(V->OnCmdMsg(ID_OPCIONES_DIBUJO, CN_COMMAND, nullptr)); });
        Revisor.RevisaHoja("Crear perfil especial", orden(ID_CREAR_PERFIL));

        ::Estructura& e = *Doc->Estructura;
        const double l = e.UnidadesL == 0 ? 10.0 : 0.01;   // cm to the model's length unit (mm or m)
        PerfilEstruc* propio = e.FamiliaEspecial->ListaPerfiles
                                   .emplace_back(std::make_unique<PerfilEstruc>(
                                       "HEB 200 propio", 78.08 * l * l, 59.28 * std::pow(l, 4), 2003 * std::pow(l, 4),
                                       5696 * std::pow(l, 4), 24.83 * l * l, 60 * l * l))
                                   .get();
        PerfilEstruc* antes = e.PerfilDefecto;
        FamiliaPerfilEstruc* familiaAntes = e.FamiliaPerfilDefecto;
        // A library profile shows its properties' dialog, a special one its sheet.
        for (bool especial : {false, true}) {
            e.PerfilDefecto = especial ? propio : antes;
            e.FamiliaPerfilDefecto = especial ? e.FamiliaEspecial.get() : familiaAntes;
            Guion.RegistraHoja("Editar perfiles", [this, especial](HojaGuion& h) {
                if (especial)
                    Guion.RegistraHoja("Modificar perfil", [this](HojaGuion& m) {
                        Revisor.RevisaHoja(m);
                        m.Cancela();
                    });
                else
                    Guion.Registra(IDD_PROPIEDADES_PERFIL_STD, [this](DialogoGuion& g) {
                        Revisor.RevisaDialogo(g);
                        g.Cancela();
                    });
                h.Pagina().Pulsa(IDC_PP_PROPIEDADES);
                h.Cancela();
            });
            Comando(ID_EDITAR_PERFILES);
        }
        for (const std::string& p : Guion.Pendientes())
            Revisor.Cortados.push_back(Revisor.Modelo + ", profile page: " + p + " never opened");
        e.PerfilDefecto = antes;
        e.FamiliaPerfilDefecto = familiaAntes;
        e.FamiliaEspecial->ListaPerfiles.pop_back();
    }

    // The widths the program gives the columns of a dialog's list are the
    // least each column gets.
    void RevisaAnchos(int comando, int plantilla, const std::vector<int>& minimos)
    {
        Guion.Registra(plantilla, [&](DialogoGuion& g) {
            const auto* lista = g.Dialogo.Widget()->findChild<QTreeWidget*>();
            ASSERT_NE(lista, nullptr);
            ASSERT_EQ(lista->columnCount(), static_cast<int>(minimos.size())) << plantilla;
            for (size_t c = 0; c < minimos.size(); ++c)
                EXPECT_GE(lista->columnWidth(static_cast<int>(c)), minimos[c]) << plantilla << " column " << c;
            g.Cancela();
        });
        Comando(comando);
    }

    QTemporaryDir Ajustes;
    QTemporaryDir Carpeta;
    bool ListadoElegido = false;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixView* V = nullptr;
    CDremixDoc* Doc = nullptr;
    GuionDialogos Guion;
    RevisorTextos Revisor{Guion, [this](int id) { Comando(id); }};
};

}  // namespace

TEST_F(TextosVisiblesDremix, EjemplosAnalizados)
{
    for (const char* ejemplo : {"espacial.xml", "espacial2.xml"}) {
        AbreEjemplo(ejemplo);
        RevisaTodo();
    }
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}

TEST_F(TextosVisiblesDremix, NombresLargosYValoresGrandes)
{
    Abre("marquesina_N_mm.xml", Marquesina("mm", "N", 1.0, 1.0));
    RevisaTodo();
    Abre("marquesina_kg_m.xml", Marquesina("m", "kg", 0.1, 0.001));
    RevisaTodo();
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}

// Every property sheet on the canopy in N and mm and in kg and m; each page
// of each sheet with every item of its combo boxes chosen in turn.
TEST_F(TextosVisiblesDremix, HojasDePropiedades)
{
    Abre("marquesina_N_mm.xml", Marquesina("mm", "N", 1.0, 1.0));
    RevisaHojas();
    Abre("marquesina_kg_m.xml", Marquesina("m", "kg", 0.1, 0.001));
    RevisaHojas();
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}

// The columns of the lists of stresses and profile design keep at least
// their own widths, whatever the texts they hold.
TEST_F(TextosVisiblesDremix, AnchosDeColumnas)
{
    Abre("marquesina_N_mm.xml", Marquesina("mm", "N", 1.0, 1.0));
    RevisaAnchos(ID_TENSIONES_BARRA, IDD_TENSIONES_ESPACIO, {145, 70, 70, 70, 60});
    Guion.RespondeArchivo(Carpeta.filePath("tensiones.txt").toStdString());
    RevisaAnchos(ID_TENSIONES_COMBINADAS, IDD_TENSIONES_COMBINADAS, {120, 70, 65, 65, 90});
    RevisaAnchos(ID_DIMENSIONAR_PERFILES, IDD_DIMENSIONAR, {170, 150, 60, 60, 70, 60, 150, 100});
}

// The status bar keeps the widths of its three panes until a text needs
// more.
TEST_F(TextosVisiblesDremix, PanelesDeLaBarraDeEstado)
{
    const int anchos[] = {0, 120, 200, 80};
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Marco->StatusBar.GetPaneWidth(i), anchos[i]) << i;
    Marco->StatusBar.SetPaneText(2, "Nudo 4 - X=10668.00 Y=12192.00 Z=9144.00");
    Revisor.Anota("status bar", Marco->StatusBar.Barra());
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}
