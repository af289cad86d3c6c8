// The plane-frame program's start-up and main frame: menus, toolbars with the
// load-case combo box, status panes, the four tree panes, context menus,
// commands without a handler, and the about box.
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/Ids.h"
#include "frazol/MainFrame.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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

    QTemporaryDir Ajustes;
    MessageRecorder Mensajes;
    std::unique_ptr<CFrazolApp> App;
    CMainFrame* Marco = nullptr;
};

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
    EXPECT_EQ(Marco->Ventana()->size(), QSize(1000, 600));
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
    for (int id : {ID_HELP_FINDER, 32819, ID_EDIT_CUT})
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
