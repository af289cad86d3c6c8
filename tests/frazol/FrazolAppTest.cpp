// The plane-frame program's start-up and main frame: menus, toolbars with the
// load-case combo box, status panes, the four tree panes, context menus,
// commands without a handler, and the about box.
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/ToolBarsCustomizeDialog.h"
#include "tests/support/AjustesDanados.h"
#include "resources/frazol/Ids.h"
#include "resources/IdsDialogos.h"
#include "frazol/MainFrame.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/VentanaAyuda.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class Frazol : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        App = std::make_unique<CFrazolApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
    }
    void TearDown() override
    {
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
    }

    // The menu of the menu bar (or a submenu) with that title.
    static QMenu* Submenu(const QList<QAction*>& acciones, const QString& titulo)
    {
        for (QAction* a : acciones)
            if (a->menu() && a->text() == titulo)
                return a->menu();
        return nullptr;
    }

    // The program closed (its layout saved) and started again.
    void Reinicia()
    {
        Marco->GuardaEstado();
        Arranca();
    }
    // The program ended without saving its layout and started again.
    void Arranca()
    {
        App->ExitInstance();
        App = std::make_unique<CFrazolApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
    }
    CFrazolDoc* AbrePortico()
    {
        EXPECT_NE(App->OpenDocumentFile(std::string(FRAZOL_FUENTES) + "/examples/portico.xml"), nullptr);
        return dynamic_cast<CFrazolDoc*>(Marco->GetActiveDocument());
    }
    // A case chosen with the mouse in that combo box.
    static void Elige(CMFCToolBarComboBoxButton& combo, int indice)
    {
        combo.Combo()->setCurrentIndex(indice);
        emit combo.Combo()->activated(indice);
    }
    std::vector<CMFCToolBarComboBoxButton*> Combos() const
    {
        std::vector<CMFCToolBarComboBoxButton*> combos;
        for (CMFCToolBarButton* b : Marco->GetCommandButtons(ID_LIST_HIPO_MAIN))
            if (auto* c = dynamic_cast<CMFCToolBarComboBoxButton*>(b))
                combos.push_back(c);
        return combos;
    }

    QTemporaryDir Ajustes;
    MessageRecorder Mensajes;
    std::unique_ptr<CFrazolApp> App;
    CMainFrame* Marco = nullptr;
};

// The row of the customise dialog's command list with that text (category
// "Todos los comandos" chosen).
int FilaDeComando(CMFCToolBarsCustomizeDialog& d, const QString& texto)
{
    d.ListaCategorias()->setCurrentRow(d.ListaCategorias()->count() - 1);
    for (int i = 0; i < d.ListaComandos()->count(); ++i)
        if (d.ListaComandos()->item(i)->text() == texto)
            return i;
    ADD_FAILURE() << texto.toStdString();
    return 0;
}

// The command of that row dropped at the end of a bar.
void Arrastra(CMFCToolBarsCustomizeDialog& d, int fila, CMFCToolBar& barra)
{
    std::unique_ptr<QMimeData> datos(d.DatosArrastre(fila));
    EXPECT_TRUE(barra.Suelta(datos.get(), QPoint(barra.Barra()->width(), 0)));
}

int Botones(const CMFCToolBar& barra)
{
    int n = 0;
    for (int i = 0; i < barra.GetCount(); ++i)
        n += !barra.GetButton(i)->IsSeparator();
    return n;
}

}

TEST_F(Frazol, StartsWithAnEmptyNewModelUnderItsSettingsKey)
{
    EXPECT_EQ(App->GetRegistryKey(), "Frazol730");
    EXPECT_EQ(App->GetRecentFileList()->GetSize(), 4);
    EXPECT_EQ(Marco->Ventana()->windowTitle(), QString::fromUtf16(u"Sin título - Frazol"));
    // The requested size, as far as the screen allows with the window's frame.
    const QMainWindow* v = Marco->Ventana();
    const QSize libre = v->screen()->availableGeometry().size() - (v->frameGeometry().size() - v->size());
    EXPECT_EQ(v->size(), QSize(1000, 600).boundedTo(libre));
    EXPECT_NE(Marco->GetActiveView(), nullptr);
    EXPECT_EQ(static_cast<CDocument*>(Marco->Doc), Marco->GetActiveDocument());
    EXPECT_FALSE(CarpetaPrograma().empty());
    EXPECT_EQ(CarpetaPrograma().back(), '/');
}

TEST_F(Frazol, MainFrameHasEveryMenuWithItsItemsAndKeys)
{
    QStringList titulos;
    for (QAction* a : Marco->BarraMenus()->actions())
        titulos << a->text();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Editar"),
                                    QStringLiteral("&Crear"), QStringLiteral("&Borrar"),
                                    QStringLiteral("Ca&lcular"), QStringLiteral("&Dibujar"),
                                    QStringLiteral("&Resultados"), QStringLiteral("&Opciones"),
                                    QStringLiteral("Ay&uda")}));

    struct Caso {
        int Id;
        const char16_t* Texto;
        const char16_t* Tecla;
    } casos[] = {
        {57600, u"&Nuevo\tCtrl+N", u"Ctrl+N"},
        {57601, u"&Abrir...\tCtrl+A", u"Ctrl+A"},
        {57603, u"&Guardar\tCtrl+G", u"Ctrl+G"},
        {57607, u"&Imprimir...\tCtrl+P", u"Ctrl+P"},
        {33025, u"No se puede deshacer", u"Ctrl+Z"},   // an empty undo history
        {57634, u"&Copiar imagen\tCtrl+C", u"Ctrl+C"},
        {57665, u"&Salir", u""},
        {32777, u"Viga bi&empotrada", u""},
        {32969, u"M&omento de pretensión en muelle...", u""},
        {32859, u"Modo de cola&pso por estabilidad", u""},
        {33073, u"Deformaciones combinadas en &nudos...", u""},
        {32938, u"&Deformaciones locales en barras", u""},
        {57664, u"&Acerca de Frazol...", u""},
    };
    Marco->ActualizaInterfaz();
    for (const Caso& c : casos) {
        QAction* a = Marco->AccionMenu(c.Id);
        ASSERT_NE(a, nullptr) << c.Id;
        EXPECT_EQ(a->text(), QString::fromUtf16(c.Texto)) << c.Id;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf16(c.Tecla))) << c.Id;
    }

    const QList<QAction*> barra = Marco->BarraMenus()->actions();
    QMenu* archivo = Submenu(barra, QStringLiteral("&Archivo"));
    ASSERT_NE(archivo, nullptr);
    EXPECT_NE(Submenu(archivo->actions(), QStringLiteral("Archivos recientes")), nullptr);
    QMenu* opciones = Submenu(barra, QStringLiteral("&Opciones"));
    ASSERT_NE(opciones, nullptr);
    EXPECT_NE(Submenu(opciones->actions(), QStringLiteral("Barras de &herramientas")), nullptr);
}

// Commands that nobody handles yet are greyed; the framework's own are not.
TEST_F(Frazol, CommandsWithoutAHandlerAreDisabled)
{
    Marco->ActualizaInterfaz();
    for (int id : {32819, ID_EDIT_CUT})
        EXPECT_FALSE(Marco->Accion(id)->isEnabled()) << id;
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_ABOUT, ID_APP_EXIT,
                   ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_VIEW_STATUS_BAR})
        EXPECT_TRUE(Marco->Accion(id)->isEnabled()) << id;
}

TEST_F(Frazol, ToolbarsHoldTheirButtonsAndTheLoadCaseComboBox)
{
    EXPECT_EQ(Marco->ToolBarEstandar.GetWindowText(), "Estándar");
    EXPECT_EQ(Marco->ToolBarResultados.GetWindowText(), "Resultados");
    EXPECT_EQ(Botones(Marco->ToolBarEstandar), 32);
    EXPECT_EQ(Botones(Marco->ToolBarResultados), 19);

    CMFCToolBarComboBoxButton* combo = CMainFrame::GetComboBoxListaHipotesis();
    EXPECT_EQ(combo, Marco->ToolBarResultados.GetButton(0));
    EXPECT_EQ(combo->m_nID, ID_LIST_HIPO_MAIN);
    EXPECT_EQ(combo->Combo()->width(), 320);
    EXPECT_EQ(Marco->ResetComboBoxListaHipotesis(), combo);

    // Resetting "Resultados" puts a fresh combo box in place; resetting
    // "Estándar" adds none.
    combo->AddItem("Hipotesis 1", 1);
    Marco->ResetToolBar(&Marco->ToolBarResultados);
    CMFCToolBarComboBoxButton* nuevo = CMainFrame::GetComboBoxListaHipotesis();
    EXPECT_EQ(nuevo->GetCount(), 0);
    Marco->ResetToolBar(&Marco->ToolBarEstandar);
    EXPECT_EQ(Marco->GetCommandButtons(ID_LIST_HIPO_MAIN).size(), 1u);

    // A copy on an earlier toolbar is found first.
    Marco->ToolBarEstandar.InsertButton(std::make_unique<CMFCToolBarComboBoxButton>(ID_LIST_HIPO_MAIN, 320));
    EXPECT_NE(CMainFrame::GetComboBoxListaHipotesis(), Marco->ToolBarResultados.GetButton(0));
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis(),
              Marco->ToolBarEstandar.GetButton(Marco->ToolBarEstandar.GetCount() - 1));
}

// With every copy removed, the lookup ends the program with its message.
TEST_F(Frazol, MissingComboBoxEndsTheProgram)
{
    Marco->ToolBarResultados.RemoveButton(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN));
    FatalThrows fatal;
    EXPECT_THROW(CMainFrame::GetComboBoxListaHipotesis(), FatalExit);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{
        "Error en CMainFrame::GetComboBoxListaHipotesis\nNo se encuentra el button ID_LIST_HIPO_MAIN"});

    Mensajes.Limpia();
    EXPECT_EQ(Marco->ResetComboBoxListaHipotesis(), nullptr);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{
        "Error en CMainFrame::ResetComboBoxListaHipotesis\nNo se encuentra el button ID_LIST_HIPO_MAIN"});
}

// Every bar's "Personalizar" button opens the customise dialog, with a
// category per menu; a user toolbar made there gets the button too, and the
// load-case combo box dragged onto it is a combo box 320 pixels wide, found
// once the one of "Resultados" is gone. Resetting "Resultados" from the
// dialog puts a fresh combo box back, filled with the model's cases.
TEST_F(Frazol, CustomiseDialogMakesAUserToolbarAndDragsTheComboBoxOntoIt)
{
    GuionDialogos guion;
    ASSERT_NE(App->OpenDocumentFile(std::string(FRAZOL_FUENTES) + "/examples/portico.xml"), nullptr);
    ASSERT_TRUE(Marco->ToolBarEstandar.HasCustomizeButton());
    ASSERT_TRUE(Marco->ToolBarResultados.HasCustomizeButton());
    Marco->ToolBarResultados.CustomizeAction()->trigger();
    CMFCToolBarsCustomizeDialog* d = Marco->GetCustomizeDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ListaCategorias()->count(), 10);
    EXPECT_EQ(d->ListaCategorias()->item(4)->text(), QStringLiteral("Calcular"));

    guion.Registra(IDD_NOMBRE_BARRA, [](DialogoGuion& n) {
        n.Escribe(IDC_NOMBRE_BARRA, "Mía");
        n.Acepta();
    });
    d->BotonNueva()->click();
    ASSERT_EQ(Marco->GetUserToolBars().size(), 1u);
    CMFCToolBar& mia = *Marco->GetUserToolBars()[0];
    EXPECT_TRUE(mia.HasCustomizeButton());
    Arrastra(*d, FilaDeComando(*d, QString::fromUtf16(u"Lista de hipótesis de carga")), mia);
    Arrastra(*d, FilaDeComando(*d, QStringLiteral("Deformaciones y esfuerzos")), mia);
    ASSERT_EQ(mia.GetCount(), 2);
    auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(mia.GetButton(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Combo()->width(), 320);
    EXPECT_EQ(mia.GetButton(1)->m_nID, ID_CALCULAR_ESTATICO);

    Marco->ToolBarResultados.RemoveButton(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN));
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis(), combo);

    d->ListaBarras()->setCurrentRow(1);
    ASSERT_EQ(d->BarraSeleccionada(), &Marco->ToolBarResultados);
    d->BotonRestablecer()->click();
    CMFCToolBarComboBoxButton* nuevo = CMainFrame::GetComboBoxListaHipotesis();
    EXPECT_EQ(nuevo, Marco->ToolBarResultados.GetButton(0));
    ASSERT_EQ(nuevo->GetCount(), 2);
    EXPECT_EQ(nuevo->GetItem(1), "Viento");
    EXPECT_EQ(nuevo->GetCurSel(), 0);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// A user toolbar holding the combo box is back after a restart, with its
// "Personalizar" button; removing every copy of the combo box then ends the
// program with its message.
TEST_F(Frazol, AUserToolbarComesBackAfterARestart)
{
    CMFCToolBar* mia = Marco->OnCrearBarraHerramientas("Mía");
    ASSERT_NE(mia, nullptr);
    mia->InsertButton(std::make_unique<CMFCToolBarComboBoxButton>(ID_LIST_HIPO_MAIN, 320));
    mia->InsertButton(std::make_unique<CMFCToolBarButton>(ID_CALCULAR_ESTATICO));
    ASSERT_NO_FATAL_FAILURE(Reinicia());

    mia = Marco->BuscaBarraVentana(AFX_IDW_USER_TOOLBAR_FIRST);
    ASSERT_NE(mia, nullptr);
    EXPECT_EQ(mia->GetWindowText(), "Mía");
    EXPECT_TRUE(mia->HasCustomizeButton());
    ASSERT_EQ(mia->GetCount(), 2);
    EXPECT_EQ(mia->GetButton(1)->m_nID, ID_CALCULAR_ESTATICO);
    Marco->ToolBarResultados.RemoveButton(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN));
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis(), mia->GetButton(0));

    mia->RemoveButton(0);
    FatalThrows fatal;
    EXPECT_THROW(CMainFrame::GetComboBoxListaHipotesis(), FatalExit);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{
        "Error en CMainFrame::GetComboBoxListaHipotesis\nNo se encuentra el button ID_LIST_HIPO_MAIN"});
}

// A layout the program saved is back after a restart: the window's place
// and size, a toolbar and a pane moved.
TEST_F(Frazol, ASavedLayoutComesBackAfterARestart)
{
    QMainWindow* v = Marco->Ventana();
    v->setGeometry(QRect(40, 30, 700, 500));
    v->addToolBar(Qt::BottomToolBarArea, Marco->ToolBarEstandar.Barra());
    v->addDockWidget(Qt::RightDockWidgetArea, Marco->PaneCargas.Dock());
    QApplication::processEvents();   // laid out, as a user leaves it
    ASSERT_EQ(FueraDePantalla(*v), "");   // nothing for the start to bound
    Marco->GuardaEstado();
    const QByteArray estado = App->Ajustes()->value(QStringLiteral("Ventana/Estado")).toByteArray();
    ASSERT_NO_FATAL_FAILURE(Arranca());
    v = Marco->Ventana();
    QApplication::processEvents();
    EXPECT_EQ(v->geometry(), QRect(40, 30, 700, 500));
    EXPECT_EQ(v->toolBarArea(Marco->ToolBarEstandar.Barra()), Qt::BottomToolBarArea);
    EXPECT_EQ(v->dockWidgetArea(Marco->PaneCargas.Dock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(v->dockWidgetArea(Marco->PaneNudos.Dock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(v->saveState(), estado);
}

// Whatever the settings file holds, the program starts: a damaged window
// state or geometry is passed over, and the window fits the screen.
TEST_F(Frazol, ADamagedSettingsFileNeverStopsTheProgram)
{
    Marco->Ventana()->addToolBar(Qt::BottomToolBarArea, Marco->ToolBarEstandar.Barra());
    Marco->GuardaEstado();
    ArrancaConAjustesDanados(App->Ajustes()->fileName(), QStringLiteral("Dremix730/Dremix"),
                             Marco->ToolBarEstandar.Barra()->objectName(), [this]() -> QMainWindow* {
                                 Arranca();
                                 if (!Marco || !AbrePortico())
                                     return nullptr;
                                 EXPECT_EQ(Marco->GetActiveDocument()->GetTitle(), "portico.xml");
                                 return Marco->Ventana();
                             });
}

// A geometry the program saved on a larger screen, or placed off this one,
// comes back within the screen.
TEST_F(Frazol, ARestoredWindowFitsTheScreen)
{
    const QRect zona = Marco->Ventana()->screen()->availableGeometry();
    for (const QRect& r : {QRect(0, 0, 40000, 20000), QRect(-30000, 50000, 700, 500), QRect(5, 5, 10, 10)}) {
        Marco->Ventana()->setGeometry(r);
        ASSERT_NO_FATAL_FAILURE(Reinicia());
        EXPECT_EQ(FueraDePantalla(*Marco->Ventana()), "") << r.width() << "x" << r.height();
        EXPECT_GE(Marco->Ventana()->width(), std::min(640, zona.width()));
        EXPECT_GE(Marco->Ventana()->height(), std::min(480, zona.height()));
    }
}

// The last load-case combo box stays on the toolbars: dragged off them it
// goes back, a copy elsewhere lets it go, and a user toolbar reset or
// deleted with the last one on it gives "Resultados" its own buttons back,
// the combo box filled with the model's cases.
TEST_F(Frazol, TheLastComboBoxIsNeverLost)
{
    CFrazolDoc* doc = AbrePortico();
    ASSERT_NE(doc, nullptr);
    CMFCToolBar& resultados = Marco->ToolBarResultados;
    resultados.TerminaArrastre(0, Qt::IgnoreAction);
    ASSERT_EQ(Combos().size(), 1u);
    EXPECT_EQ(Combos()[0], resultados.GetButton(0));
    const int botones = resultados.GetCount();
    resultados.TerminaArrastre(botones - 1, Qt::IgnoreAction);
    EXPECT_EQ(resultados.GetCount(), botones - 1);

    for (bool borrada : {false, true}) {
        CMFCToolBar* mia = Marco->OnCrearBarraHerramientas("Mía");
        ASSERT_NE(mia, nullptr);
        ASSERT_EQ(mia->MoveButton(resultados, resultados.CommandToIndex(ID_LIST_HIPO_MAIN), 0), 0);
        EXPECT_EQ(resultados.CommandToIndex(ID_LIST_HIPO_MAIN), -1);
        mia->TerminaArrastre(0, Qt::IgnoreAction);
        ASSERT_EQ(Combos(), std::vector<CMFCToolBarComboBoxButton*>{
                                dynamic_cast<CMFCToolBarComboBoxButton*>(mia->GetButton(0))});
        if (borrada)
            Marco->DeleteToolBar(mia);
        else
            Marco->ResetToolBar(mia);
        ASSERT_EQ(Combos().size(), 1u) << borrada;
        EXPECT_EQ(Combos()[0], resultados.GetButton(0));
        EXPECT_FALSE(resultados.IsChanged());
        EXPECT_EQ(Combos()[0]->GetCount(), 2);
        EXPECT_EQ(Combos()[0]->GetCurSel(), 0);
    }
}

// A layout saved without the load-case combo box (by an earlier version)
// starts with "Resultados" as it was made, and "Nuevo" and "Abrir" fill it.
TEST_F(Frazol, ALayoutWithoutTheComboBoxGivesResultadosItsButtonsBack)
{
    Marco->ToolBarResultados.RemoveButton(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN));
    Marco->ToolBarResultados.RemoveButton(0);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    FatalThrows fatal;
    EXPECT_FALSE(Marco->ToolBarResultados.IsChanged());
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis(), Marco->ToolBarResultados.GetButton(0));
    EXPECT_TRUE(Marco->EjecutaComando(ID_FILE_NEW));
    ASSERT_NE(AbrePortico(), nullptr);
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis()->GetItem(1), "Viento");
}

// A copy of the combo box dragged from the customise dialog onto another
// bar is the same list: the model's cases and the active one; a case chosen
// in any copy is the active case and every copy shows it; the first copy in
// the bars' order is the one the document asks for. With the original
// dragged away a new case reaches the copy, with no message; and so after a
// restart.
TEST_F(Frazol, ACopyOfTheComboBoxIsLiveOnAnyToolbar)
{
    GuionDialogos guion;
    CFrazolDoc* doc = AbrePortico();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(Marco->EjecutaComando(ID_VIEW_CUSTOMIZE));
    CMFCToolBarsCustomizeDialog* d = Marco->GetCustomizeDialog();
    ASSERT_NE(d, nullptr);
    CMFCToolBar& estandar = Marco->ToolBarEstandar;
    Arrastra(*d, FilaDeComando(*d, QString::fromUtf16(u"Lista de hipótesis de carga")), estandar);
    d->close();
    ASSERT_EQ(Combos().size(), 2u);
    CMFCToolBarComboBoxButton* copia = Combos()[0];
    CMFCToolBarComboBoxButton* original = Combos()[1];
    EXPECT_EQ(copia, estandar.GetButton(estandar.GetCount() - 1));
    EXPECT_EQ(CMainFrame::GetComboBoxListaHipotesis(), copia);
    ASSERT_EQ(copia->GetCount(), 2);
    EXPECT_EQ(copia->GetItem(1), "Viento");
    EXPECT_EQ(copia->GetCurSel(), 0);

    const std::vector<Hipotesis*> casos = {doc->Estructura->ListaHipotesis[0].get(),
                                           doc->Estructura->ListaHipotesis[1].get()};
    Elige(*original, 1);
    EXPECT_EQ(doc->HipotesisActiva, casos[1]);
    EXPECT_EQ(copia->GetCurSel(), 1);
    Elige(*copia, 0);
    EXPECT_EQ(doc->HipotesisActiva, casos[0]);
    EXPECT_EQ(original->GetCurSel(), 0);

    Marco->ToolBarResultados.TerminaArrastre(Marco->ToolBarResultados.CommandToIndex(ID_LIST_HIPO_MAIN),
                                             Qt::IgnoreAction);
    ASSERT_EQ(Combos(), std::vector<CMFCToolBarComboBoxButton*>{copia});
    guion.Registra(IDD_CREAR_HIPO, [](DialogoGuion& g) {
        g.Escribe(IDC_HIPOTESIS_TITULO, "Nieve");
        g.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_CREAR_HIPOTESIS));
    ASSERT_EQ(copia->GetCount(), 3);
    EXPECT_EQ(copia->GetItem(2), "Nieve");
    EXPECT_TRUE(Mensajes.Textos().empty());

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    doc = AbrePortico();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Combos().size(), 1u);
    copia = Combos()[0];
    EXPECT_EQ(copia, Marco->ToolBarEstandar.GetButton(Marco->ToolBarEstandar.GetCount() - 1));
    ASSERT_EQ(copia->GetCount(), 2);
    Elige(*copia, 1);
    EXPECT_EQ(doc->HipotesisActiva, doc->Estructura->ListaHipotesis[1].get());
    EXPECT_TRUE(guion.Inesperados.empty());
}

TEST_F(Frazol, StatusBarHasFivePanesWithTheirWidths)
{
    CMFCStatusBar& estado = Marco->StatusBar;
    ASSERT_EQ(estado.GetCount(), 5);
    EXPECT_EQ(estado.GetPaneText(0), "Preparado");
    const int anchos[] = {0, 100, 300, 70, 70};
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(estado.GetPaneWidth(i), anchos[i]) << i;
    EXPECT_TRUE(estado.SetPaneText(4, "cm kg"));
    EXPECT_EQ(estado.GetPaneText(4), "cm kg");
}

// Four empty panes, each with its tree, tabbed together on the left.
TEST_F(Frazol, FourTreePanesShareOneTabGroupOnTheLeft)
{
    struct Caso {
        CPaneArbol* Pane;
        const char* Titulo;
        int Id, IdArbol;
    } casos[] = {
        {&Marco->PaneNudos, "Nudos", 315, 105},
        {&Marco->PaneElementos, "Barras", 316, 106},
        {&Marco->PaneLigaduras, "Ligaduras", 317, 108},
        {&Marco->PaneCargas, "Cargas", 318, 107},
    };
    for (const Caso& c : casos) {
        QDockWidget* dock = c.Pane->Dock();
        ASSERT_NE(dock, nullptr) << c.Titulo;
        EXPECT_EQ(c.Pane->GetWindowText(), c.Titulo);
        EXPECT_EQ(CWnd::IdDe(dock), c.Id);
        EXPECT_EQ(Marco->Ventana()->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        ASSERT_NE(c.Pane->Arbol.Widget(), nullptr);
        EXPECT_EQ(c.Pane->Arbol.GetDlgCtrlID(), c.IdArbol);
        EXPECT_EQ(c.Pane->Arbol.GetCount(), 0u);
        EXPECT_EQ(c.Pane->Doc, nullptr);
        EXPECT_EQ(Marco->Ventana()->tabifiedDockWidgets(dock).size(), 3) << c.Titulo;
    }
}

TEST_F(Frazol, ContextMenusAreRegisteredByName)
{
    struct Caso {
        const char* Nombre;
        int Id;
    } casos[] = {{"Nudo", 193}, {"Barra", 192}, {"Vista", 190}, {"Ligadura", 194}, {"Carga", 195},
                 {"Unión flexible al giro", 191}};
    for (const Caso& c : casos) {
        const Menu* m = App->GetContextMenuManager()->GetMenuByName(c.Nombre);
        ASSERT_NE(m, nullptr) << c.Nombre;
        EXPECT_EQ(m->Id, c.Id);
    }
}

TEST_F(Frazol, AboutBoxShowsTheVersion)
{
    GuionDialogos guion;
    std::string titulo, version;
    int iconos = 0;
    guion.Registra(IDD_ABOUTBOX, [&](DialogoGuion& d) {
        titulo = d.Dialogo.GetWindowText();
        version = d.Lee(IDC_VERSION);
        for (const QLabel* l : d.Dialogo.Widget()->findChildren<QLabel*>())
            iconos += !l->pixmap().isNull();
        d.Acepta();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_APP_ABOUT));
    EXPECT_EQ(titulo, "Acerca de Frazol");
    EXPECT_EQ(version, "Versión: " + TextoVersion());
    EXPECT_EQ(iconos, 1);   // the program's icon was found and drawn
    EXPECT_TRUE(guion.Inesperados.empty());
}

namespace {

// A click of the left button at a point of a widget.
void Clic(QWidget* w, QPoint p)
{
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

QToolButton* BotonDe(CMFCToolBar& barra, CMainFrame* marco, int id)
{
    return qobject_cast<QToolButton*>(barra.Barra()->widgetForAction(marco->Accion(id)));
}

}

// "Temas de ayuda..." from the menu and F1 open the help window at its first
// topic, with the contents list and the search.
TEST_F(Frazol, HelpOpensFromTheMenuAndF1WithContentsAndSearch)
{
    EXPECT_EQ(Marco->Accion(ID_HELP)->shortcut(), QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(Marco->Accion(ID_CONTEXT_HELP)->shortcut(), QKeySequence(QStringLiteral("Shift+F1")));

    Marco->AccionMenu(ID_HELP_FINDER)->trigger();
    CVentanaAyuda* ayuda = Marco->GetVentanaAyuda();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->Ventana()->isVisible());
    EXPECT_EQ(ayuda->Ventana()->windowTitle(), QStringLiteral("Ayuda de Frazol"));
    EXPECT_EQ(ayuda->PaginaActual(), "indice.html");
    EXPECT_TRUE(ayuda->Navegador()->toPlainText().contains(QStringLiteral("pórticos planos")));
    // The picture of the image collections is the command's: a button made
    // from it is this same action.
    EXPECT_FALSE(Marco->Accion(ID_HELP_FINDER)->icon().isNull());
    ayuda->Ventana()->hide();
    Marco->Accion(ID_HELP)->trigger();
    EXPECT_TRUE(ayuda->Ventana()->isVisible());

    // The contents: every topic opens its page, and every link of a page
    // leads to a page there is.
    ASSERT_EQ(ayuda->Contenido()->topLevelItemCount(), 10);
    const QRegularExpression enlace(QStringLiteral("href=\"([^\"#]*)"));
    for (int i = 0; i < ayuda->Contenido()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ayuda->Contenido()->topLevelItem(i);
        emit ayuda->Contenido()->itemClicked(item, 0);
        const std::string pagina = item->data(0, Qt::UserRole).toString().toStdString();
        EXPECT_EQ(ayuda->PaginaActual(), pagina);
        EXPECT_FALSE(ayuda->Navegador()->toPlainText().isEmpty()) << pagina;
        const QString html = DesdeLatin1(ayuda->Html(pagina));
        for (auto it = enlace.globalMatch(html); it.hasNext();) {
            const std::string destino = it.next().captured(1).toStdString();
            EXPECT_FALSE(ayuda->Html(destino).empty()) << pagina << " -> " << destino;
        }
    }
    EXPECT_EQ(ayuda->Contenido()->topLevelItem(1)->text(0), QStringLiteral("Construir un modelo"));

    // Search: every word, any case, accents ignored; the list shows the titles.
    const std::vector<std::string> hipotesis = ayuda->Busca("HIPOTESIS");
    EXPECT_NE(std::find(hipotesis.begin(), hipotesis.end(), "modelo.html"), hipotesis.end());
    EXPECT_EQ(ayuda->Busca("cholesky"), (std::vector<std::string>{"calculo.html"}));
    EXPECT_EQ(ayuda->Busca("Tonelada"), (std::vector<std::string>{"unidades.html"}));
    EXPECT_TRUE(ayuda->Busca("tonelada cholesky").empty());
    EXPECT_TRUE(ayuda->Busca("   ").empty());
    ayuda->CajaBusqueda()->setText(QStringLiteral("tonelada"));
    ASSERT_EQ(ayuda->Resultados()->count(), 1);
    EXPECT_EQ(ayuda->Resultados()->item(0)->text(), QStringLiteral("Unidades"));
    emit ayuda->Resultados()->itemClicked(ayuda->Resultados()->item(0));
    EXPECT_EQ(ayuda->PaginaActual(), "unidades.html");
}

// The contents list marks the page shown however it was reached (a search
// result, a link, going back, a command's entry); a search that finds
// nothing says so; Escape closes the window, from the search box as from
// the page.
TEST_F(Frazol, HelpContentsFollowThePageSearchSaysWhenNothingIsFoundEscapeCloses)
{
    Marco->AccionMenu(ID_HELP_FINDER)->trigger();
    CVentanaAyuda* ayuda = Marco->GetVentanaAyuda();
    auto marcado = [ayuda] {
        QTreeWidgetItem* item = ayuda->Contenido()->currentItem();
        return item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string("(ninguno)");
    };
    EXPECT_EQ(marcado(), "indice.html");

    ayuda->CajaBusqueda()->setText(QStringLiteral("tonelada"));
    ASSERT_EQ(ayuda->Resultados()->count(), 1);
    EXPECT_TRUE(ayuda->AvisoSinResultados()->isHidden());
    emit ayuda->Resultados()->itemClicked(ayuda->Resultados()->item(0));
    EXPECT_EQ(marcado(), "unidades.html");
    ayuda->Navegador()->setSource(QUrl(QStringLiteral("calculo.html")));   // what a link does
    EXPECT_EQ(marcado(), "calculo.html");
    ayuda->Navegador()->backward();
    EXPECT_EQ(marcado(), "unidades.html");
    ayuda->MuestraComando(ID_CREAR_NUDO);
    EXPECT_EQ(ayuda->PaginaActual(), "ordenes.html#c32772");
    EXPECT_EQ(marcado(), "ordenes.html");

    for (const char* palabras : {"tonelada cholesky", "zzzz"}) {
        ayuda->CajaBusqueda()->setText(QString::fromLatin1(palabras));
        EXPECT_EQ(ayuda->Resultados()->count(), 0) << palabras;
        EXPECT_FALSE(ayuda->AvisoSinResultados()->isHidden()) << palabras;
    }
    EXPECT_EQ(ayuda->AvisoSinResultados()->text(), QStringLiteral("Ningún tema contiene esas palabras."));
    ayuda->CajaBusqueda()->setText(QStringLiteral("  "));   // nothing asked: nothing to say
    EXPECT_TRUE(ayuda->AvisoSinResultados()->isHidden());

    for (QWidget* foco : {static_cast<QWidget*>(ayuda->CajaBusqueda()), static_cast<QWidget*>(ayuda->Navegador())}) {
        Marco->Accion(ID_HELP)->trigger();
        ASSERT_TRUE(ayuda->Ventana()->isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(foco, &escape);
        EXPECT_FALSE(ayuda->Ventana()->isVisible()) << foco->metaObject()->className();
    }
    EXPECT_TRUE(Marco->Ventana()->isVisible());
}

// Every command of the menu bar and the toolbars has its entry in the command
// reference, with its menu path and its prompt.
TEST_F(Frazol, EveryCommandHasItsEntryInTheReference)
{
    CVentanaAyuda* ayuda = Marco->GetVentanaAyuda();
    const Recursos& r = Marco->GetRecursos();
    std::function<void(const std::vector<ElementoMenu>&)> recorre = [&](const std::vector<ElementoMenu>& v) {
        for (const ElementoMenu& e : v) {
            recorre(e.Hijos);
            if (e.Id != 0 && e.Id != ID_VIEW_TOOLBARS_LIST) {
                EXPECT_TRUE(ayuda->TieneEntrada(e.Id)) << e.Id << " " << e.Texto;
            }
        }
    };
    recorre(r.BuscaMenu(IDR_MAINFRAME)->Elementos);
    for (const BarraHerramientas& b : r.Barras)
        for (const BotonBarra& boton : b.Botones)
            if (boton.Id != 0) {
                EXPECT_TRUE(ayuda->TieneEntrada(boton.Id)) << boton.Id;
            }
    const std::string html = ayuda->Html(CVentanaAyuda::PaginaOrdenes);
    EXPECT_NE(html.find("<a name=\"c32772\"></a><b>Crear &gt; Nudo por coordenadas...</b>"), std::string::npos);
    EXPECT_NE(html.find("<b>Archivo &gt; Abrir...</b> (Ctrl+A)"), std::string::npos);
}

// Shift+F1, then a click on a toolbar button or a menu item: that command's
// entry opens and the command does not run; a click elsewhere opens the
// first topic; Escape leaves the mode.
TEST_F(Frazol, ContextHelpOpensTheEntryOfTheCommandClicked)
{
    GuionDialogos guion;   // a command that ran would open its dialog
    Marco->Accion(ID_CONTEXT_HELP)->trigger();
    EXPECT_TRUE(Marco->EnModoAyuda());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QToolButton* boton = BotonDe(Marco->ToolBarEstandar, Marco, ID_CREAR_HIPOTESIS);
    ASSERT_NE(boton, nullptr);
    Clic(boton, boton->rect().center());
    EXPECT_FALSE(Marco->EnModoAyuda());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    CVentanaAyuda* ayuda = Marco->GetVentanaAyuda();
    EXPECT_TRUE(ayuda->Ventana()->isVisible());
    EXPECT_EQ(ayuda->PaginaActual(), "ordenes.html#c32775");
    EXPECT_TRUE(guion.Abiertos.empty());

    // A disabled button answers too.
    Marco->ActualizaInterfaz();
    QToolButton* calculo = BotonDe(Marco->ToolBarEstandar, Marco, ID_CALCULAR_ESTATICO);
    ASSERT_FALSE(calculo->isEnabled());
    Marco->Accion(ID_CONTEXT_HELP)->trigger();
    Clic(calculo, calculo->rect().center());
    EXPECT_EQ(ayuda->PaginaActual(), "ordenes.html#c32819");

    // A menu item, in a menu opened from the menu bar.
    Marco->Accion(ID_CONTEXT_HELP)->trigger();
    QMenu* crear = Submenu(Marco->BarraMenus()->actions(), QStringLiteral("&Crear"));
    ASSERT_NE(crear, nullptr);
    crear->popup(QPoint(100, 100));
    QAction* nudo = Marco->AccionMenu(ID_CREAR_NUDO);
    Clic(crear, crear->actionGeometry(nudo).center());
    EXPECT_FALSE(crear->isVisible());
    EXPECT_EQ(ayuda->PaginaActual(), "ordenes.html#c32772");
    EXPECT_TRUE(guion.Abiertos.empty());

    // Elsewhere: the first topic. Escape: nothing.
    Marco->Accion(ID_CONTEXT_HELP)->trigger();
    QWidget* vista = Marco->Ventana()->centralWidget();
    Clic(vista, vista->rect().center());
    EXPECT_EQ(ayuda->PaginaActual(), "indice.html");
    Marco->Accion(ID_CONTEXT_HELP)->trigger();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Marco->Ventana(), &escape);
    EXPECT_FALSE(Marco->EnModoAyuda());
    EXPECT_EQ(ayuda->PaginaActual(), "indice.html");
    EXPECT_TRUE(guion.Abiertos.empty());
}
