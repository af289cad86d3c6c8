// The space-frame program as a user meets it: start-up, the main frame with
// its viewpoint strips and tree panes, opening, analysing, saving, undoing
// and the results report of a space model, and the document's own words.
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "model/Ligadura.h"
#include "platform/qt/CDC.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/ToolBarsCustomizeDialog.h"
#include "resources/dremix/Ids.h"
#include "tests/support/AjustesDanados.h"
#include "resources/dremix/RecursosDremix.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QMainWindow>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace Gdiplus;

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

std::string Ejemplo(const char* archivo)
{
    return std::string(FRAZOL_FUENTES) + "/examples/" + archivo;
}

class Dremix : public testing::Test {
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
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        CMFCMenuButton::EleccionPrueba() = nullptr;
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    // The program ended without saving its layout and started again; false
    // when it did not start.
    bool Inicia()
    {
        App->ExitInstance();
        App = std::make_unique<CDremixApp>();
        if (!App->InitInstance())
            return false;
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        return Marco != nullptr;
    }
    // The same, and the example space frame opened; its main window.
    QMainWindow* Arranca()
    {
        if (!Inicia() || !App->OpenDocumentFile(Ejemplo("espacial.xml")))
            return nullptr;
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        V = dynamic_cast<CDremixView*>(Marco->GetActiveView());
        EXPECT_EQ(Doc->GetTitle(), "espacial.xml");
        return Marco->Ventana();
    }
    // The same with the layout saved first.
    QMainWindow* Reinicia()
    {
        Marco->GuardaEstado();
        return Arranca();
    }

    // The texts of a tree pane's top-level items.
    static std::vector<std::string> Items(CPaneArbol& pane)
    {
        std::vector<std::string> textos;
        for (HTREEITEM i = pane.Arbol.GetRootItem(); i; i = pane.Arbol.GetNextSiblingItem(i))
            textos.push_back(pane.Arbol.GetItemText(i));
        return textos;
    }
    std::string Texto(CPaneDialog& pane, int id) { return pane.GetDlgItemText(id); }

    QTemporaryDir Ajustes;
    QTemporaryDir Trabajo;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixView* V = nullptr;
    CDremixDoc* Doc = nullptr;
};

}  // namespace

TEST_F(Dremix, StartsWithAnEmptyModelAndTheViewpointStrips)
{
    EXPECT_EQ(App->GetRegistryKey(), "Dremix730");
    EXPECT_EQ(Marco->Ventana()->windowTitle(), QString::fromUtf16(u"Sin título - Dremix"));
    EXPECT_EQ(static_cast<CDocument*>(Marco->Doc), Marco->GetActiveDocument());
    EXPECT_EQ(Marco->StatusBar.GetCount(), 4);
    // The strips show the view's own angles after its first update.
    EXPECT_EQ(Texto(Marco->PaneAcimut, IDC_TEXTO_ACIMUT), "-30º");
    EXPECT_EQ(Texto(Marco->PaneAcimut, IDC_TEXTO_INCLINACION), "  0º");
    EXPECT_EQ(Texto(Marco->PaneAltura, IDC_TEXTO_ELEVACION), " 30º");
    EXPECT_EQ(Marco->PaneAcimut.SliderAcimut.GetRangeMin(), -180);
    EXPECT_EQ(Marco->PaneAltura.SliderElevacion.GetRangeMax(), 90);
    EXPECT_TRUE(Marco->PaneNudos.Arbol.GetRootItem() == nullptr);

    // Every picture the program names is embedded.
    for (const auto& [id, imagen] : IconosDremix())
        EXPECT_TRUE(QFile::exists(QString::fromStdString(imagen))) << id << " " << imagen;
    for (const auto& [id, cursor] : CursoresDremix())
        EXPECT_TRUE(QFile::exists(QString::fromStdString(cursor.Imagen))) << id << " " << cursor.Imagen;
    for (const BarraHerramientas& barra : RecursosDremix().Barras)
        for (const BotonBarra& boton : barra.Botones)
            if (boton.Id != 0) {
                EXPECT_TRUE(QFile::exists(QString::fromStdString(boton.Icono))) << boton.Id << " " << boton.Icono;
            }
}

// The space program customises its toolbars as the plane one does: a user
// toolbar made in the dialog of command 126, the load-case combo box dragged
// onto it, kept across a restart, where the copy holds the model's cases and
// a case chosen in it is the active case, shown by "Resultados" too.
TEST_F(Dremix, AUserToolbarWithTheComboBoxIsMadeAndKept)
{
    GuionDialogos guion;
    ASSERT_TRUE(Marco->EjecutaComando(ID_VIEW_CUSTOMIZE));
    CMFCToolBarsCustomizeDialog* d = Marco->GetCustomizeDialog();
    ASSERT_NE(d, nullptr);
    guion.Registra(IDD_NOMBRE_BARRA, [](DialogoGuion& n) { n.Acepta(); });
    d->BotonNueva()->click();
    ASSERT_EQ(Marco->GetUserToolBars().size(), 1u);
    CMFCToolBar& mia = *Marco->GetUserToolBars()[0];
    EXPECT_EQ(mia.GetWindowText(), "Personalizada 1");
    d->ListaCategorias()->setCurrentRow(d->ListaCategorias()->count() - 1);
    QList<QListWidgetItem*> combo =
        d->ListaComandos()->findItems(QString::fromUtf16(u"Lista de hipótesis de carga"), Qt::MatchExactly);
    ASSERT_EQ(combo.size(), 1);
    std::unique_ptr<QMimeData> datos(d->DatosArrastre(d->ListaComandos()->row(combo[0])));
    ASSERT_TRUE(mia.Suelta(datos.get(), QPoint()));
    d->close();
    Marco->GuardaEstado();

    ASSERT_TRUE(Inicia());
    CMFCToolBar* vuelta = Marco->BuscaBarraVentana(AFX_IDW_USER_TOOLBAR_FIRST);
    ASSERT_NE(vuelta, nullptr);
    EXPECT_TRUE(vuelta->HasCustomizeButton());
    ASSERT_NE(App->OpenDocumentFile(Ejemplo("espacial2.xml")), nullptr);
    Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
    auto* copia = dynamic_cast<CMFCToolBarComboBoxButton*>(vuelta->GetButton(0));
    ASSERT_NE(copia, nullptr);
    ASSERT_EQ(copia->GetCount(), 3);
    copia->Combo()->setCurrentIndex(2);
    emit copia->Combo()->activated(2);
    EXPECT_EQ(Doc->HipotesisActiva, Doc->Estructura->ListaHipotesis[2].get());
    EXPECT_EQ(CMarcoEstructura::GetComboBoxListaHipotesis(), Marco->ToolBarResultados.GetButton(0));
    EXPECT_EQ(CMarcoEstructura::GetComboBoxListaHipotesis()->GetText(), "Viento");
    Marco->ToolBarResultados.RemoveButton(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN));
    EXPECT_EQ(CMarcoEstructura::GetComboBoxListaHipotesis(), vuelta->GetButton(0));
    EXPECT_TRUE(guion.Inesperados.empty());
}

// A layout the program saved is back after a restart: the window's place
// and size, a toolbar, a viewpoint strip and a tree pane moved.
TEST_F(Dremix, ASavedLayoutComesBackAfterARestart)
{
    QMainWindow* v = Marco->Ventana();
    v->setGeometry(QRect(25, 40, 760, 560));
    v->addToolBar(Qt::BottomToolBarArea, Marco->ToolBarResultados.Barra());
    v->addDockWidget(Qt::RightDockWidgetArea, Marco->PaneAltura.Dock());
    v->addDockWidget(Qt::BottomDockWidgetArea, Marco->PaneLigaduras.Dock());
    QApplication::processEvents();   // laid out, as a user leaves it
    const QRect geometria = v->geometry();
    ASSERT_EQ(FueraDePantalla(*v), "");   // nothing for the start to bound
    Marco->GuardaEstado();
    const QByteArray estado = App->Ajustes()->value(QStringLiteral("Ventana/Estado")).toByteArray();
    v = Arranca();
    ASSERT_NE(v, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(v->geometry(), geometria);
    EXPECT_EQ(v->toolBarArea(Marco->ToolBarResultados.Barra()), Qt::BottomToolBarArea);
    EXPECT_EQ(v->dockWidgetArea(Marco->PaneAltura.Dock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(v->dockWidgetArea(Marco->PaneLigaduras.Dock()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(v->dockWidgetArea(Marco->PaneNudos.Dock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(v->saveState(), estado);
}

// Whatever the settings file holds, the program starts on its example: a
// damaged window state or geometry is passed over, the window fits the screen.
TEST_F(Dremix, ADamagedSettingsFileNeverStopsTheProgram)
{
    Marco->Ventana()->addToolBar(Qt::BottomToolBarArea, Marco->ToolBarEstandar.Barra());
    Marco->GuardaEstado();
    ArrancaConAjustesDanados(App->Ajustes()->fileName(), QStringLiteral("Frazol730/Frazol"),
                             Marco->ToolBarEstandar.Barra()->objectName(), [this] { return Arranca(); });
}

// A geometry saved on a larger screen, or placed off this one, comes back
// within the screen.
TEST_F(Dremix, ARestoredWindowFitsTheScreen)
{
    for (const QRect& r : {QRect(0, 0, 40000, 20000), QRect(-30000, 50000, 700, 500)}) {
        Marco->Ventana()->setGeometry(r);
        ASSERT_NE(Reinicia(), nullptr);
        EXPECT_EQ(FueraDePantalla(*Marco->Ventana()), "") << r.width() << "x" << r.height();
    }
}

// The load-case combo box dragged off the bars goes back; a layout saved
// without it starts with "Resultados" as it was made, filled on opening.
TEST_F(Dremix, TheComboBoxIsNeverLost)
{
    CMFCToolBar& resultados = Marco->ToolBarResultados;
    resultados.TerminaArrastre(resultados.CommandToIndex(ID_LIST_HIPO_MAIN), Qt::IgnoreAction);
    ASSERT_EQ(resultados.CommandToIndex(ID_LIST_HIPO_MAIN), 0);
    resultados.RemoveButton(0);
    Marco->GuardaEstado();
    ASSERT_TRUE(Inicia());
    EXPECT_FALSE(Marco->ToolBarResultados.IsChanged());
    FatalThrows fatal;
    ASSERT_NE(App->OpenDocumentFile(Ejemplo("espacial2.xml")), nullptr);
    CMFCToolBarComboBoxButton* combo = CMarcoEstructura::GetComboBoxListaHipotesis();
    EXPECT_EQ(combo, Marco->ToolBarResultados.GetButton(0));
    EXPECT_EQ(combo->GetCount(), 3);
}

// A fatal error with the main window open and a model loaded ends the
// program with status 1 at once: nothing of the live program is torn down.
TEST_F(Dremix, AFatalErrorWithTheWindowOpenEndsWithStatusOne)
{
    ASSERT_NE(App->OpenDocumentFile(Ejemplo("espacial2.xml")), nullptr);
    Marco->ToolBarResultados.RemoveButton(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN));
    EXPECT_EXIT(CMarcoEstructura::GetComboBoxListaHipotesis(), testing::ExitedWithCode(1), "");
}

TEST_F(Dremix, TheStripsTurnTheViewAndShowItsAngles)
{
    // Tilt slider moved by the user: the view turns about the line of sight.
    auto* inclinacion = qobject_cast<QSlider*>(Marco->PaneAcimut.SliderInclinacion.Widget());
    ASSERT_NE(inclinacion, nullptr);
    inclinacion->setValue(30);
    EXPECT_EQ(V->Tilt, 30.0f);
    EXPECT_EQ(Texto(Marco->PaneAcimut, IDC_TEXTO_INCLINACION), " 30º");
    auto* elevacion = qobject_cast<QSlider*>(Marco->PaneAltura.SliderElevacion.Widget());
    elevacion->setValue(-60);
    EXPECT_EQ(V->Elevacion, -60.0f);
    EXPECT_EQ(Texto(Marco->PaneAltura, IDC_TEXTO_ELEVACION), "-60º");
    // An elevation past the pole (a drag goes on over it) stays the view's:
    // the slider stops at its end and its text tells the angle.
    V->SetPuntoVista(V->Acimut, 120, V->Tilt);
    EXPECT_EQ(V->Elevacion, 120.0f);
    EXPECT_EQ(elevacion->value(), 90);
    EXPECT_EQ(Texto(Marco->PaneAltura, IDC_TEXTO_ELEVACION), "120º");

    // "Ver desde..." > "Eje +Z": the model seen from above.
    CMFCMenuButton::EleccionPrueba() = [](QMenu*) { return ID_VISTA_EJE_Z_POS; };
    auto* boton = qobject_cast<QAbstractButton*>(Marco->PaneAcimut.BotonVistas.Widget());
    ASSERT_NE(boton, nullptr);
    boton->click();
    EXPECT_EQ(V->Acimut, 90.0f);
    EXPECT_EQ(V->Elevacion, 90.0f);
    EXPECT_EQ(Texto(Marco->PaneAltura, IDC_TEXTO_ELEVACION), " 90º");
    // A dismissed menu changes nothing.
    CMFCMenuButton::EleccionPrueba() = [](QMenu*) { return 0; };
    boton->click();
    EXPECT_EQ(V->Acimut, 90.0f);
}

TEST_F(Dremix, OpensAnalysesSavesReopensAndUndoesASpaceModel)
{
    const std::string copia = Trabajo.path().toStdString() + "/espacial.xml";
    fs::copy_file(Ejemplo("espacial.xml"), copia);
    ASSERT_TRUE(Doc->OnOpenDocument(copia));
    const ::Estructura& e = *Doc->Estructura;
    ASSERT_EQ(e.ListaNudos.size(), 12u);
    // The node pane shows the third coordinate, in metres.
    EXPECT_EQ(Items(Marco->PaneNudos).at(3), "4 - X= 0.0000 Y= 4.0000 Z= 0.0000");
    EXPECT_EQ(Items(Marco->PaneElementos).size(), e.ListaElementos.size());
    EXPECT_EQ(Doc->HipotesisActiva, e.ListaHipotesis.front().get());

    // Weight: six HEB 200 columns of 3.5 m (61.3 kg/m) and 32 m of IPE 300
    // beams (42.2 kg/m): 1287.3 + 1350.4 = 2637.7 kg.
    Mensajes.Limpia();
    EXPECT_TRUE(Marco->EjecutaComando(ID_PESO_ESTRUCTURA));
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    const std::string peso = Mensajes.Mensajes[0].Texto;
    ASSERT_EQ(peso.rfind("Peso de la estructura: ", 0), 0u);
    EXPECT_EQ(peso.substr(peso.size() - 3), " kg");
    EXPECT_NEAR(std::stod(peso.substr(23)), 2637.7, 2637.7 * 0.01);
    Mensajes.Limpia();

    EXPECT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTATICO));
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTABILIDAD));
    EXPECT_EQ(Doc->CalculoEstabilidad, 1);

    // The report: the program's header with 61 hyphens, data and both results.
    const std::string informe = Trabajo.path().toStdString() + "/dremix.txt";
    ASSERT_TRUE(Doc->EscribeInforme(informe));
    const std::string texto = Lee(informe);
    EXPECT_EQ(texto.rfind("Dremix ", 0), 0u);
    EXPECT_NE(texto.find("\r\n" + std::string(61, '-') + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(texto.find(std::string(62, '-')), std::string::npos);
    EXPECT_EQ(texto.find("No se ha efectuado"), std::string::npos);

    // Saved with both flags; reopening runs both analyses again.
    const std::string guardado = Trabajo.path().toStdString() + "/guardado.xml";
    ASSERT_TRUE(Doc->OnSaveDocument(guardado));
    const std::string xml = Lee(guardado);
    EXPECT_NE(xml.find("<DREMIX "), std::string::npos);
    EXPECT_NE(xml.find("CalculoEstatico=\"1\""), std::string::npos);
    EXPECT_EQ(xml.find("SizeMalla"), std::string::npos);
    ASSERT_TRUE(Doc->OnOpenDocument(guardado));
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_EQ(Doc->CalculoEstabilidad, 1);

    // Units change: no snapshot, the units pane follows.
    EXPECT_TRUE(Doc->ListaEstados.empty());
}

TEST_F(Dremix, RefusesAPlaneModelAndReportsAnUnreadModel)
{
    const std::string plano = Trabajo.path().toStdString() + "/plano.xml";
    fs::copy_file(Ejemplo("portico.xml"), plano);
    EXPECT_FALSE(Doc->OnOpenDocument(plano));
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_NE(Mensajes.Mensajes[0].Texto.find("No contiene informacion de dremix (El nodo raiz debe ser DREMIX)"),
              std::string::npos);

    // The report of a model never analysed ends with both "not done" lines.
    const std::string informe = Trabajo.path().toStdString() + "/vacio.txt";
    ASSERT_TRUE(Doc->EscribeInforme(informe));
    const std::string texto = Lee(informe);
    EXPECT_NE(texto.find("\r\nNo se ha efectuado el cálculo estático\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\nNo se ha efectuado el cálculo de estabilidad\r\n"), std::string::npos);
}

TEST_F(Dremix, StabilityWithoutAStaticSolutionSaysWhy)
{
    // A pinned bar held at one end only: nothing resists a sideways move of
    // the other, so the static analysis stops.
    const std::string modelo = Trabajo.path().toStdString() + "/suelta.xml";
    Escribe(modelo, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<DREMIX Version=\"7 3 0\">\n"
                    " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n <Nudo ID=\"2\" X=\"1\" Y=\"0\" Z=\"0\"/>\n"
                    " <Elemento Tipo=\"BA3\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"IPE100\" Material=\"S275\"/>\n"
                    " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" DZFIJO=\"\"/>\n"
                    " <Hipotesis ID=\"1\" Nombre=\"H\">\n  <FuerzaNudo Nudo=\"2\" FX=\"1\"/>\n </Hipotesis>\n"
                    "</DREMIX>\n");
    ASSERT_TRUE(Doc->OnOpenDocument(modelo));
    Mensajes.Limpia();
    Doc->OnCalcularEstabilidad();
    ASSERT_FALSE(Mensajes.Mensajes.empty());
    EXPECT_EQ(Mensajes.Mensajes.back().Texto,
              "Imposible efectuar calculo a pandeo\npor fallo en el calculo estatico previo");
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);

    // A file that marks both analyses done: the open runs the static one,
    // which fails and says why once; the stability one only says it could
    // not run.
    const std::vector<std::string> porComando = Mensajes.Textos();
    std::string texto = Lee(modelo);
    texto.insert(texto.find("</DREMIX>"),
                 " <Opciones UnidadesL=\"cm\" UnidadesF=\"kg\" CalculoEstatico=\"1\" CalculoEstabilidad=\"1\"/>\n");
    Escribe(modelo, texto);
    Mensajes.Limpia();
    ASSERT_TRUE(Doc->OnOpenDocument(modelo));
    EXPECT_EQ(Mensajes.Textos(), porComando);
    ASSERT_EQ(porComando.size(), 2u);
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);
}

// The supports pane describes a support by what it holds: a fixed support
// put by the mouse on a node that no bar reaches yet reads as the six
// directions it fixes, and a bar drawn to that node later brings the text
// of its rotations; each text right after the tool equals the text of the
// pane rebuilt from the model.
TEST_F(Dremix, SupportsPaneDescribesTheSupportTheMouseToolStored)
{
    Estructura& e = *Doc->Estructura;
    e.ListaNudos.push_back(std::make_unique<Nudo>(1, 0.0, 0.0, 0.0));
    e.ListaNudos.push_back(std::make_unique<Nudo>(2, 100.0, 0.0, 0.0));
    // Looking down Z, a node's projection is its X and Y.
    V->SetPuntoVista(90, 90, 0);
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 200;
    QWidget* ventana = V->Widget();
    auto dispositivo = [&](float x, float y) {
        CDC dc(ventana);
        Graphics g(&dc);
        V->AnchoCliente = ventana->width();
        V->AltoCliente = ventana->height();
        V->Imprimiendo = 0;
        V->AjustaTransformacion(&g);
        PointF p(x, y);
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    };
    auto reconstruido = [&] {
        const std::vector<std::string> tras = Items(Marco->PaneLigaduras);
        Marco->ActualizaPaneles(Doc, true);
        EXPECT_EQ(Items(Marco->PaneLigaduras), tras);
        return tras;
    };

    V->OnModo(MODO_EMPOTRAMIENTO);
    V->OnLButtonUp(0, dispositivo(0, 0));
    ASSERT_EQ(e.ListaLigaduras.size(), 1u);
    EXPECT_EQ(reconstruido(), std::vector<std::string>{"Nudo: 1  Empotramiento XYZ (Giros #0 #0 #0)"});

    V->OnModo(MODO_BARRA_EMPOTRADA);
    V->OnLButtonDown(MK_LBUTTON, dispositivo(0, 0));
    V->OnMouseMove(MK_LBUTTON, dispositivo(100, 0));
    V->OnLButtonUp(0, dispositivo(100, 0));
    ASSERT_EQ(e.ListaElementos.size(), 1u);
    EXPECT_EQ(reconstruido(), std::vector<std::string>{"Nudo: 1  Empotramiento XYZ"});

    V->OnModo(MODO_APOYO);
    V->OnLButtonUp(0, dispositivo(100, 0));
    EXPECT_EQ(reconstruido(), (std::vector<std::string>{"Nudo: 1  Empotramiento XYZ", "Nudo: 2  Rótula XYZ"}));
}

// ---------------------------------------------------------------------------
// Tree panes

TEST(PanesDremix, NodeTextsAndPicturesOfTheSpaceModel)
{
    Nudo n(4, 100.0, 0.0, 300.0);
    EXPECT_EQ(CPaneNudos3D::TextoNudo(&n, 1), "4 - X=100.00 Y= 0.00 Z=300.00");
    EXPECT_EQ(CPaneNudos3D::TextoNudo(&n, 0), "4 - X=100.0 Y= 0.0 Z=300.0");

    struct Caso {
        int Dx, Gx, Gy, Gz, Imagen;
    } casos[] = {
        {0, 0, 0, 0, 0},   // no element reaches it
        {1, 0, 0, 0, 1},   // only pinned bars
        {1, 1, 1, 1, 2},   // a space beam
        {1, 1, 1, 2, 3},   // a spring adds a second rotation about Z
        {1, 0, 0, 1, 3},
    };
    for (const Caso& c : casos) {
        Nudo m(1, 0, 0, 0);
        m.NumGDL[DX] = c.Dx;
        m.NumGDL[GX] = c.Gx;
        m.NumGDL[GY] = c.Gy;
        m.NumGDL[GZ] = c.Gz;
        EXPECT_EQ(CPaneNudos3D::ImagenNudo(&m), c.Imagen);
    }
}
