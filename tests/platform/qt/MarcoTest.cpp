// The application shell: commands routed by id through view, document, frame
// and application; update handlers; the document's File commands and the
// "save changes?" question; the recent-file list; toolbars with the combo box;
// status panes; context menus; printing.
#include "platform/core/Mensajes.h"
#include "platform/qt/CDC.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/Cursores.h"
#include "platform/qt/DockablePane.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/ToolBar.h"
#include "platform/qt/View.h"
#include "platform/qt/WinAppEx.h"
#include "resources/IdsMarco.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

constexpr int ID_UNO = 100, ID_DOS = 101, ID_TRES = 102, ID_HUERFANO = 103, ID_MARCO = 104,
              ID_APP = 105, ID_COMPARTIDO = 106, ID_COMBO = 107, ID_BARRA = 300,
              IDR_MAINFRAME_PRUEBA = 1;

const Recursos& RecursosPrueba()
{
    static const Recursos r = [] {
        Recursos r;
        r.Programa = "Prueba";
        r.Menus[1] = {1, "", {
            {0, "&Archivo", {{ID_FILE_NEW, "&Nuevo\tCtrl+N", {}}, {ID_FILE_SAVE, "&Guardar", {}},
                             {0, "", {}}, {ID_FILE_MRU_FILE1, "Archivo reciente", {}}}},
            {0, "&Prueba", {{ID_UNO, "&Uno", {}}, {ID_DOS, "&Dos", {}}, {ID_TRES, "&Tres", {}},
                            {ID_HUERFANO, "&Nadie", {}}, {ID_MARCO, "&Marco", {}},
                            {ID_APP, "&Aplicación", {}}, {ID_COMPARTIDO, "&Compartido", {}}}},
        }};
        r.Menus[2] = {2, "Contexto", {{ID_UNO, "&Uno", {}}, {ID_DOS, "&Dos", {}}}};
        r.Barras = {{ID_BARRA, "Pruebas", {{ID_UNO, "", false, 0}, {0, "", false, 0},
                                           {ID_COMBO, "", true, 120}, {ID_HUERFANO, "", false, 0}}}};
        r.Aceleradores = {{"U", AcelControl, ID_UNO}, {"N", AcelControl, ID_FILE_NEW}};
        r.Cadenas[ID_UNO] = "Hace uno\nUno";
        r.Cadenas[IDR_MAINFRAME_PRUEBA] = "Prueba\n\nPrueba\nPruebas (*.prb)\n.prb";
        return r;
    }();
    return r;
}

// Who ran what, in order.
std::vector<std::string> Registro;

class DocPrueba : public CDocument {
public:
    DocPrueba()
    {
        OnCommand(ID_UNO, [] { Registro.push_back("doc uno"); });
        OnCommand(ID_DOS, [] { Registro.push_back("doc dos"); });
        OnUpdateCommandUI(ID_DOS, [](CCmdUI* ui) {
            ui->Enable(false);
            ui->SetText("&Dos deshabilitado");
        });
        OnCommand(ID_COMPARTIDO, [] { Registro.push_back("doc compartido"); });
        OnNotify(ID_COMBO, CBN_SELENDOK, [] { Registro.push_back("doc combo"); });
    }
    bool OnOpenDocument(const std::string& ruta) override
    {
        Registro.push_back("abre " + ruta);
        if (ruta.find("falla") != std::string::npos)
            return false;
        if (ruta.find("roto") != std::string::npos) {
            // Cleared and marked modified, then the file turns out unreadable.
            SetModifiedFlag();
            return false;
        }
        DeleteContents();
        SetModifiedFlag(false);
        return true;
    }
    bool OnSaveDocument(const std::string& ruta) override
    {
        Registro.push_back("guarda " + ruta);
        return CDocument::OnSaveDocument(ruta);
    }
};

class VistaPrueba : public CView {
public:
    VistaPrueba()
    {
        OnCommand(ID_TRES, [] { Registro.push_back("vista tres"); });
        OnUpdateCommandUI(ID_TRES, [](CCmdUI* ui) { ui->SetCheck(1); });
        OnCommand(ID_COMPARTIDO, [] { Registro.push_back("vista compartido"); });
    }
    void OnDraw(CDC* dc) override
    {
        Dibujos.push_back(dc->IsPrinting());
        if (dc->Pintor())
            dc->Pintor()->drawLine(0, 0, 10, 10);
    }
    bool OnMouseWheel(unsigned flags, int delta, QPoint punto) override
    {
        Eventos.push_back({"rueda", flags, delta, punto});
        return true;
    }
    void OnLButtonDown(unsigned flags, QPoint punto) override { Eventos.push_back({"izq", flags, 0, punto}); }
    void OnMouseMove(unsigned flags, QPoint punto) override { Eventos.push_back({"mueve", flags, 0, punto}); }
    void OnRButtonUp(unsigned flags, QPoint punto) override { Eventos.push_back({"dcha", flags, 0, punto}); }
    void OnContextMenu(QPoint pantalla) override { Eventos.push_back({"menu", 0, 0, pantalla}); }
    struct Evento {
        std::string Tipo;
        unsigned Flags;
        int Delta;
        QPoint Punto;
    };
    std::vector<bool> Dibujos;
    std::vector<Evento> Eventos;
};

class MarcoPrueba : public CFrameWndEx {
public:
    MarcoPrueba() : CFrameWndEx(RecursosPrueba())
    {
        OnCommand(ID_MARCO, [] { Registro.push_back("marco"); });
        OnCommand(ID_APP, [] { Registro.push_back("marco app"); });
    }
    int OnCreate() override
    {
        if (!CreaMenuPrincipal(1) || !Barra.Create(this, ID_BARRA) || !Barra.LoadToolBar(ID_BARRA) ||
            !Estado.Create(this, ID_VIEW_STATUS_BAR) || !Estado.SetIndicators(3))
            return -1;
        return 0;
    }
    void OnResetToolBar(int id) override { Reinicios.push_back(id); }
    CMFCToolBar Barra;
    CMFCStatusBar Estado;
    std::vector<int> Reinicios;
};

class AppPrueba : public CWinAppEx {
public:
    AppPrueba()
    {
        OnCommand(ID_APP, [] { Registro.push_back("app"); });
    }
};

class Marco : public testing::Test {
protected:
    void SetUp() override
    {
        Registro.clear();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        App.SetRegistryKey("Prueba730");
        App.LoadStdProfileSettings(4);
        App.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            RecursosPrueba().Cadena(IDR_MAINFRAME_PRUEBA),
            [] { return std::make_unique<DocPrueba>(); },
            [] { return std::make_unique<MarcoPrueba>(); },
            [] { return std::make_unique<VistaPrueba>(); }));
        ASSERT_TRUE(App.ProcessShellCommand(CCommandLineInfo{}));
        Frame = static_cast<MarcoPrueba*>(App.m_pMainWnd);
        ASSERT_NE(Frame, nullptr);
        Doc = static_cast<DocPrueba*>(Frame->GetActiveDocument());
        Vista = static_cast<VistaPrueba*>(Frame->GetActiveView());
    }
    void TearDown() override { CWinAppEx::SetGuionNombreFichero(nullptr); }

    QTemporaryDir Ajustes;
    AppPrueba App;
    MarcoPrueba* Frame = nullptr;
    DocPrueba* Doc = nullptr;
    VistaPrueba* Vista = nullptr;
};

}

// Each id goes to the first target in the order view, document, frame,
// application; an id nobody handles is disabled and does not run.
TEST_F(Marco, RoutesCommandsThroughViewDocumentFrameAndApplication)
{
    struct Caso {
        int Id;
        bool Corre;
        const char* Quien;
    } casos[] = {
        {ID_UNO, true, "doc uno"},
        {ID_TRES, true, "vista tres"},
        {ID_COMPARTIDO, true, "vista compartido"},   // the view before its document
        {ID_MARCO, true, "marco"},
        {ID_APP, true, "marco app"},                 // the frame before the application
        {ID_DOS, false, ""},                         // disabled by its update handler
        {ID_HUERFANO, false, ""},                    // no handler at all
    };
    for (const Caso& c : casos) {
        Registro.clear();
        EXPECT_EQ(Frame->EjecutaComando(c.Id), c.Corre) << c.Id;
        EXPECT_EQ(Registro, c.Corre ? std::vector<std::string>{c.Quien} : std::vector<std::string>{}) << c.Id;
    }
}

// The update handlers give menu items and buttons their state: enabled,
// checked, and a new text; a command with no handler is greyed.
TEST_F(Marco, UpdateHandlersEnableCheckAndRenameItems)
{
    Frame->ActualizaInterfaz();
    QAction* uno = Frame->AccionMenu(ID_UNO);
    QAction* dos = Frame->AccionMenu(ID_DOS);
    QAction* tres = Frame->AccionMenu(ID_TRES);
    QAction* huerfano = Frame->AccionMenu(ID_HUERFANO);
    ASSERT_TRUE(uno && dos && tres && huerfano);
    EXPECT_TRUE(uno->isEnabled());
    EXPECT_FALSE(uno->isCheckable());
    EXPECT_FALSE(dos->isEnabled());
    EXPECT_EQ(dos->text(), QStringLiteral("&Dos deshabilitado"));
    EXPECT_TRUE(tres->isEnabled());   // a command handler and an update that only checks
    EXPECT_TRUE(tres->isChecked());
    EXPECT_FALSE(huerfano->isEnabled());
    EXPECT_TRUE(Frame->AccionMenu(ID_FILE_NEW)->isEnabled());   // the application's
    EXPECT_TRUE(Frame->AccionMenu(ID_FILE_SAVE)->isEnabled());  // the document's
}

// A menu item, a toolbar button and an accelerator with one id are one
// command: the same action, in the menu and on the bar, with the key.
TEST_F(Marco, MenuItemButtonAndAcceleratorShareOneCommand)
{
    QAction* uno = Frame->AccionMenu(ID_UNO);
    EXPECT_EQ(uno, Frame->Accion(ID_UNO));
    EXPECT_TRUE(Frame->Barra.Barra()->actions().contains(uno));
    EXPECT_EQ(uno->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    EXPECT_EQ(uno->statusTip(), QStringLiteral("Hace uno"));
    EXPECT_EQ(uno->toolTip(), QStringLiteral("Uno"));

    Frame->ActualizaInterfaz();
    uno->trigger();
    EXPECT_EQ(Registro, std::vector<std::string>{"doc uno"});
    // The button of a command nobody handles is greyed like its menu item.
    QAction* huerfano = Frame->Barra.GetButton(Frame->Barra.CommandToIndex(ID_HUERFANO))->Accion();
    EXPECT_FALSE(huerfano->isEnabled());
}

TEST_F(Marco, ComboBoxButtonKeepsItemDataAndNotifiesOnlyUserChoices)
{
    ASSERT_EQ(Frame->Reinicios, std::vector<int>{ID_BARRA});   // loading counts as a reset
    auto botones = Frame->GetCommandButtons(ID_COMBO);
    ASSERT_EQ(botones.size(), 1u);
    auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(botones[0]);
    ASSERT_NE(combo, nullptr);

    int a = 0, b = 0;
    EXPECT_EQ(combo->AddItem("Hipótesis 1", reinterpret_cast<std::uintptr_t>(&a)), 0);
    EXPECT_EQ(combo->AddItem("Viento", reinterpret_cast<std::uintptr_t>(&b)), 1);
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetItem(0), "Hipótesis 1");

    EXPECT_TRUE(combo->SelectItem(1));
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_EQ(combo->GetItemData(), reinterpret_cast<std::uintptr_t>(&b));
    EXPECT_EQ(combo->GetItemData(0), reinterpret_cast<std::uintptr_t>(&a));
    EXPECT_EQ(combo->GetText(), "Viento");
    EXPECT_TRUE(combo->SelectItemData(reinterpret_cast<std::uintptr_t>(&a)));
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_FALSE(combo->SelectItem(2));
    EXPECT_TRUE(Registro.empty());   // choices made by code do not notify

    Frame->ActualizaInterfaz();
    EXPECT_TRUE(combo->Combo()->isEnabled());   // the document handles its selection
    emit combo->Combo()->activated(1);
    EXPECT_EQ(Registro, std::vector<std::string>{"doc combo"});

    combo->RemoveAllItems();
    EXPECT_EQ(combo->GetCount(), 0);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetItemData(), 0u);
    EXPECT_EQ(combo->GetText(), "");

    // A reset rebuilds the bar from its resource and tells the frame.
    Frame->ResetToolBar(&Frame->Barra);
    EXPECT_EQ(Frame->Reinicios, (std::vector<int>{ID_BARRA, ID_BARRA}));
    EXPECT_EQ(Frame->Barra.GetCount(), 4);
    int n = Frame->Barra.ReplaceButton(ID_COMBO, [] { return std::make_unique<CMFCToolBarComboBoxButton>(ID_COMBO, 200); });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Frame->GetCommandButtons(ID_COMBO).size(), 1u);
    EXPECT_EQ(Frame->Barra.CommandToIndex(ID_COMBO), 2);
}

TEST_F(Marco, StatusPanesHoldTheirTexts)
{
    CMFCStatusBar& estado = Frame->Estado;
    EXPECT_EQ(estado.GetCount(), 3);
    EXPECT_EQ(estado.GetPaneText(0), "Preparado");
    EXPECT_TRUE(estado.SetPaneText(2, "X: 1.5  Y: -2.0"));
    EXPECT_EQ(estado.GetPaneText(2), "X: 1.5  Y: -2.0");
    EXPECT_TRUE(estado.SetPaneText(1, "Nudo 3 - Área"));
    EXPECT_EQ(estado.GetPaneText(1), "Nudo 3 - Área");
    EXPECT_FALSE(estado.SetPaneText(3, "fuera"));
    EXPECT_EQ(estado.GetPaneText(3), "");

    // The status bar command shows and hides it, with its check mark.
    EXPECT_TRUE(Frame->EstadoComando(ID_VIEW_STATUS_BAR).Marca);
    Frame->EjecutaComando(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(Frame->EstadoComando(ID_VIEW_STATUS_BAR).Marca);
}

// New asks before dropping changes: No discards, Cancel keeps everything,
// Yes saves first (asking for a name when the document has none).
TEST_F(Marco, NewAsksToSaveAModifiedDocument)
{
    MessageRecorder mensajes;
    EXPECT_EQ(Doc->GetTitle(), "Sin título");
    EXPECT_EQ(Frame->Ventana()->windowTitle(), QString::fromUtf16(u"Sin título - Prueba"));

    Doc->SetModifiedFlag();
    mensajes.Responde(IDCANCEL);
    EXPECT_FALSE(Frame->EjecutaComando(ID_FILE_NEW) && !Doc->IsModified());
    EXPECT_TRUE(Doc->IsModified());
    ASSERT_EQ(mensajes.Textos(), std::vector<std::string>{"¿Desea guardar los cambios en Sin título?"});
    EXPECT_EQ(mensajes.Mensajes[0].Tipo & MB_TYPEMASK, MB_YESNOCANCEL);

    mensajes.Responde(IDNO);
    Frame->EjecutaComando(ID_FILE_NEW);
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_TRUE(Registro.empty());

    std::vector<bool> pedidos;
    CWinAppEx::SetGuionNombreFichero([&](std::string& nombre, bool abrir) {
        pedidos.push_back(abrir);
        nombre = "/tmp/modelo.prb";
        return true;
    });
    Doc->SetModifiedFlag();
    mensajes.Responde(IDYES);
    Frame->EjecutaComando(ID_FILE_NEW);
    EXPECT_EQ(pedidos, std::vector<bool>{false});
    EXPECT_EQ(Registro, std::vector<std::string>{"guarda /tmp/modelo.prb"});
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_EQ(Doc->GetPathName(), "");   // the new document replaced the saved one
    EXPECT_TRUE(mensajes.Inesperados.empty());
}

TEST_F(Marco, OpenSaveAndSaveAsKeepPathTitleAndRecentFiles)
{
    ASSERT_NE(App.OpenDocumentFile("/datos/portico.prb"), nullptr);
    EXPECT_EQ(Doc->GetPathName(), "/datos/portico.prb");
    EXPECT_EQ(Doc->GetTitle(), "portico.prb");
    EXPECT_EQ(Frame->Ventana()->windowTitle(), QStringLiteral("portico.prb - Prueba"));

    Registro.clear();
    CWinAppEx::SetGuionNombreFichero([](std::string&, bool) -> bool {
        ADD_FAILURE() << "Save must not ask for a name";
        return false;
    });
    Frame->EjecutaComando(ID_FILE_SAVE);
    EXPECT_EQ(Registro, std::vector<std::string>{"guarda /datos/portico.prb"});

    Registro.clear();
    CWinAppEx::SetGuionNombreFichero([](std::string& nombre, bool abrir) {
        EXPECT_FALSE(abrir);
        EXPECT_EQ(nombre, "/datos/portico.prb");   // proposed: the current path
        nombre = "/datos/copia.prb";
        return true;
    });
    Frame->EjecutaComando(ID_FILE_SAVE_AS);
    EXPECT_EQ(Registro, std::vector<std::string>{"guarda /datos/copia.prb"});
    EXPECT_EQ(Doc->GetTitle(), "copia.prb");

    CRecentFileList* recientes = App.GetRecentFileList();
    ASSERT_EQ(recientes->GetCount(), 2);
    EXPECT_EQ((*recientes)[0], "/datos/copia.prb");
    EXPECT_EQ((*recientes)[1], "/datos/portico.prb");

    // Cancelling the file dialog saves nothing.
    Registro.clear();
    CWinAppEx::SetGuionNombreFichero([](std::string&, bool) { return false; });
    Frame->EjecutaComando(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Registro.empty());
}

// A new document proposes its title, which is Latin-1 text, as a file name
// in the system's encoding; a chosen name with accents becomes a title that
// reads as the user wrote it.
TEST_F(Marco, SaveAsProposesTheTitleAndTitlesTheChosenNameAsText)
{
    ASSERT_NE(App.OpenDocumentFile(""), nullptr);
    ASSERT_EQ(Doc->GetTitle(), "Sin título");
    QString propuesta;
    CWinAppEx::SetGuionNombreFichero([&](std::string& nombre, bool) {
        propuesta = DesdeRuta(nombre);
        nombre = ARuta(QString::fromUtf16(u"/datos/pórtico.prb"));
        return true;
    });
    Registro.clear();
    Frame->EjecutaComando(ID_FILE_SAVE_AS);
    EXPECT_EQ(propuesta, QString::fromUtf16(u"Sin título"));
    EXPECT_EQ(Doc->GetTitle(), "pórtico.prb");
    EXPECT_EQ(Frame->Ventana()->windowTitle(), QString::fromUtf16(u"pórtico.prb - Prueba"));
}

// Under scripted dialogs the application's file prompts take the script's
// answers; one nobody answered is recorded and cancels, never waits.
TEST_F(Marco, ScriptedDialogsAnswerTheApplicationsFilePrompts)
{
    GuionDialogos guion;
    guion.RespondeArchivo("/datos/copia.prb");
    Registro.clear();
    Frame->EjecutaComando(ID_FILE_SAVE_AS);
    EXPECT_EQ(Registro, std::vector<std::string>{"guarda /datos/copia.prb"});
    ASSERT_EQ(guion.PeticionesArchivo.size(), 1u);
    EXPECT_FALSE(guion.PeticionesArchivo[0].Abrir);
    EXPECT_TRUE(guion.Inesperados.empty());

    Registro.clear();
    Frame->EjecutaComando(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Registro.empty());
    EXPECT_EQ(guion.Inesperados, std::vector<std::string>{"archivo guardar"});
}

// An open that fails before touching the document leaves it as it was; one
// that fails after clearing it leaves a fresh new document, not the old path
// over emptied contents.
TEST_F(Marco, FailedOpenKeepsOrRenewsTheDocument)
{
    ASSERT_NE(App.OpenDocumentFile("/datos/bueno.prb"), nullptr);
    EXPECT_EQ(App.OpenDocumentFile("/datos/falla.prb"), nullptr);
    EXPECT_EQ(Doc->GetPathName(), "/datos/bueno.prb");
    EXPECT_FALSE(Doc->IsModified());

    EXPECT_EQ(App.OpenDocumentFile("/datos/roto.prb"), nullptr);
    EXPECT_EQ(Doc->GetPathName(), "");
    EXPECT_EQ(Doc->GetTitle(), "Sin título");
    EXPECT_FALSE(Doc->IsModified());
    ASSERT_EQ(App.GetRecentFileList()->GetCount(), 1);   // failures do not enter the list
    EXPECT_EQ((*App.GetRecentFileList())[0], "/datos/bueno.prb");
}

TEST(RecentFileList, KeepsTheNewestFirstWithoutRepeatsUpToItsSize)
{
    CRecentFileList lista(3);
    for (const char* r : {"/a.xml", "/b.xml", "/c.xml", "/a.xml", "/d.xml"})
        lista.Add(r);
    ASSERT_EQ(lista.GetCount(), 3);
    EXPECT_EQ(lista[0], "/d.xml");
    EXPECT_EQ(lista[1], "/a.xml");
    EXPECT_EQ(lista[2], "/c.xml");
    lista.Add("");
    EXPECT_EQ(lista.GetCount(), 3);

    CRecentFileList conAmpersand(4);
    conAmpersand.Add("/R&D/pórtico.xml");
    EXPECT_EQ(conAmpersand.GetMenuText(0), "&1 /R&&D/pórtico.xml");

    QTemporaryDir carpeta;
    QSettings ajustes(carpeta.filePath(QStringLiteral("r.ini")), QSettings::IniFormat);
    lista.WriteList(ajustes);
    CRecentFileList leida(3);
    leida.ReadList(ajustes);
    ASSERT_EQ(leida.GetCount(), 3);
    EXPECT_EQ(leida[0], "/d.xml");
    EXPECT_EQ(leida[2], "/c.xml");
    lista.Remove(1);
    lista.WriteList(ajustes);
    leida.ReadList(ajustes);
    EXPECT_EQ(leida.GetCount(), 2);
    EXPECT_EQ(leida[1], "/c.xml");
}

// The recent files survive the program (settings under the key) and appear
// in their submenu; an entry opens its file; a file that is gone leaves the list.
TEST_F(Marco, RecentFilesPersistAndOpenFromTheirMenu)
{
    App.AddToRecentFileList("/datos/falla-perdido.prb");
    App.AddToRecentFileList("/datos/uno.prb");
    CRecentFileList otra(4);
    auto ajustes = App.Ajustes();
    otra.ReadList(*ajustes);
    ASSERT_EQ(otra.GetCount(), 2);
    EXPECT_EQ(otra[0], "/datos/uno.prb");

    QMenu* archivo = Frame->BarraMenus()->actions().at(0)->menu();
    QMenu* recientes = nullptr;
    for (QAction* a : archivo->actions())
        if (a->menu() && a->text() == QStringLiteral("Archivos recientes"))
            recientes = a->menu();
    ASSERT_NE(recientes, nullptr);
    emit recientes->aboutToShow();
    ASSERT_EQ(recientes->actions().size(), 2);
    EXPECT_EQ(recientes->actions().at(0)->text(), QStringLiteral("&1 /datos/uno.prb"));

    Registro.clear();
    recientes->actions().at(0)->trigger();
    EXPECT_EQ(Registro, std::vector<std::string>{"abre /datos/uno.prb"});
    EXPECT_EQ(Doc->GetPathName(), "/datos/uno.prb");

    Registro.clear();
    EXPECT_TRUE(Frame->EjecutaComando(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(Registro, std::vector<std::string>{"abre /datos/falla-perdido.prb"});
    ASSERT_EQ(App.GetRecentFileList()->GetCount(), 1);
    EXPECT_FALSE(Frame->EjecutaComando(ID_FILE_MRU_FILE1 + 1));   // no such entry any more
}

TEST(CommandLine, TheFirstArgumentThatIsNotAnOptionIsTheFileToOpen)
{
    struct Caso {
        std::vector<std::string> Argumentos;
        CCommandLineInfo::Comando Comando;
        std::string Fichero;
    } casos[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{"portico.xml"}, CCommandLineInfo::FileOpen, "portico.xml"},
        {{"--gtest_brief=1", "/m/a b.xml", "otro.xml"}, CCommandLineInfo::FileOpen, "/m/a b.xml"},
    };
    for (const Caso& c : casos) {
        CCommandLineInfo info;
        CWinAppEx::ParseCommandLine(info, c.Argumentos);
        EXPECT_EQ(info.m_nShellCommand, c.Comando);
        EXPECT_EQ(info.m_strFileName, c.Fichero);
    }
}

// A context menu runs the update handlers before it shows, and its command
// goes to its owner first.
TEST_F(Marco, ContextMenusShowTheUpdateStateAndRouteTheChoice)
{
    CContextMenuManager* menus = App.GetContextMenuManager();
    menus->SetRecursos(&RecursosPrueba());
    EXPECT_TRUE(menus->AddMenu("Contexto", 2));
    EXPECT_FALSE(menus->AddMenu("Ninguno", 99));
    ASSERT_NE(menus->GetMenuById(2), nullptr);
    EXPECT_EQ(menus->GetMenuByName("Contexto"), menus->GetMenuById(2));

    CCmdTarget propietario;
    propietario.OnCommand(ID_UNO, [] { Registro.push_back("propietario uno"); });
    std::vector<MenuMostrado> vistos;
    CContextMenuManager::SetGuion([&](const MenuMostrado& m) {
        vistos.push_back(m);
        return ID_UNO;
    });
    Menu copia = *menus->GetMenuById(2);
    copia.Elementos[0].Texto = "Editar nudo 3...";
    EXPECT_EQ(menus->ShowPopupMenu(copia, QPoint(10, 10), &propietario), ID_UNO);
    EXPECT_EQ(Registro, std::vector<std::string>{"propietario uno"});
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].Contenido.Elementos[0].Texto, "Editar nudo 3...");
    EXPECT_EQ(vistos[0].Contenido.Elementos[1].Texto, "&Dos deshabilitado");
    EXPECT_TRUE(vistos[0].Habilitado.at(ID_UNO));
    EXPECT_FALSE(vistos[0].Habilitado.at(ID_DOS));

    // Without the owner the command goes through the frame; a disabled item
    // cannot be chosen.
    Registro.clear();
    EXPECT_EQ(menus->ShowPopupMenu(2, QPoint(), nullptr), ID_UNO);
    EXPECT_EQ(Registro, std::vector<std::string>{"doc uno"});
    Registro.clear();
    CContextMenuManager::SetGuion([](const MenuMostrado&) { return ID_DOS; });
    EXPECT_EQ(menus->ShowPopupMenu(2, QPoint(), nullptr), 0);
    EXPECT_TRUE(Registro.empty());
    CContextMenuManager::SetGuion(nullptr);
}

// A printout is one page drawn by OnDraw while the view knows it is printing.
TEST_F(Marco, PrintsOnePageThroughOnDraw)
{
    QTemporaryDir carpeta;
    QPrinter impresora(QPrinter::ScreenResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(carpeta.filePath(QStringLiteral("salida.pdf")));
    CPrintInfo info;
    info.Directo = true;
    ASSERT_TRUE(Vista->OnPreparePrinting(&info));
    Vista->Dibujos.clear();
    ASSERT_TRUE(Vista->ImprimeEn(impresora, info));
    EXPECT_EQ(Vista->Dibujos, std::vector<bool>{true});
    QFile pdf(carpeta.filePath(QStringLiteral("salida.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// The view receives the mouse with the framework's key flags, in client
// pixels, and its context menu after the right button-up.
TEST_F(Marco, ViewGetsMouseAndWheelWithKeyFlags)
{
    QWidget* w = Vista->Widget();
    ASSERT_NE(w, nullptr);
    QWheelEvent rueda(QPointF(30, 40), w->mapToGlobal(QPointF(30, 40)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &rueda);
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(5, 6), w->mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(w, &pulsa);
    QMouseEvent mueve(QEvent::MouseMove, QPointF(7, 8), w->mapToGlobal(QPointF(7, 8)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &mueve);

    // The context menu comes after the right button is released.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(9, 9), w->mapToGlobal(QPoint(9, 9)));
    QCoreApplication::sendEvent(w, &menu);
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(9, 9), w->mapToGlobal(QPointF(9, 9)), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &suelta);

    ASSERT_EQ(Vista->Eventos.size(), 5u);
    EXPECT_EQ(Vista->Eventos[3].Tipo, "dcha");
    EXPECT_EQ(Vista->Eventos[3].Punto, QPoint(9, 9));
    EXPECT_EQ(Vista->Eventos[4].Tipo, "menu");
    EXPECT_EQ(Vista->Eventos[4].Punto, w->mapToGlobal(QPoint(9, 9)));
    EXPECT_EQ(Vista->Eventos[0].Tipo, "rueda");
    EXPECT_EQ(Vista->Eventos[0].Flags, MK_CONTROL);
    EXPECT_EQ(Vista->Eventos[0].Delta, -120);
    EXPECT_EQ(Vista->Eventos[0].Punto, QPoint(30, 40));
    EXPECT_EQ(Vista->Eventos[1].Flags, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(Vista->Eventos[1].Punto, QPoint(5, 6));
    EXPECT_EQ(Vista->Eventos[2].Flags, MK_LBUTTON);
}

// A right click on a pane's tree reaches the pane with the tree and the
// screen point.
TEST_F(Marco, PaneGetsTheContextMenuOfItsControl)
{
    class Panel : public CDockablePane {
    public:
        int OnCreate() override
        {
            Arbol = new QTreeWidget;
            SetControl(Arbol);
            return 0;
        }
        void OnContextMenu(QWidget* ventana, QPoint pantalla) override
        {
            Ventanas.push_back(ventana);
            Puntos.push_back(pantalla);
        }
        QTreeWidget* Arbol = nullptr;
        std::vector<QWidget*> Ventanas;
        std::vector<QPoint> Puntos;
    } panel;
    ASSERT_TRUE(panel.Create("Nudos", Frame, 315));
    Frame->DockPane(&panel);
    EXPECT_EQ(panel.GetWindowText(), "Nudos");
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
    QCoreApplication::sendEvent(panel.Arbol->viewport(), &clic);
    ASSERT_EQ(panel.Ventanas.size(), 1u);
    EXPECT_EQ(panel.Ventanas[0], panel.Arbol);
    EXPECT_EQ(panel.Puntos[0], QPoint(103, 204));
}

// The clipboard gets the view's picture as SVG and as a bitmap of the client
// area's size.
TEST_F(Marco, CopiesTheViewToTheClipboardAsSvgAndBitmap)
{
    Vista->Widget()->resize(200, 100);
    Vista->Dibujos.clear();
    Vista->CopiaAlPortapapeles("Prueba");
    EXPECT_FALSE(Vista->Dibujos.empty());
    for (bool imprimiendo : Vista->Dibujos)
        EXPECT_FALSE(imprimiendo);
    const QMimeData* datos = QApplication::clipboard()->mimeData();
    ASSERT_NE(datos, nullptr);
    QByteArray svg = datos->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Prueba"));
    QImage imagen = qvariant_cast<QImage>(datos->imageData());
    EXPECT_EQ(imagen.size(), QSize(200, 100));
}

// The base document refuses a file it cannot read.
TEST(Documento, RefusesAFileItCannotRead)
{
    MessageRecorder mensajes;
    CDocument doc;
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnOpenDocument("/no/existe.xml"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No se puede abrir el archivo\n/no/existe.xml"});
}

// Hidden toolbars stay hidden the next time: the layout is kept in the settings.
TEST_F(Marco, KeepsTheWindowLayoutInTheSettings)
{
    QToolBar* barra = Frame->Barra.Barra();
    Frame->Ventana()->show();
    barra->hide();
    Frame->GuardaEstado();
    barra->show();
    Frame->RestauraEstado();
    EXPECT_TRUE(barra->isHidden());
}

TEST(Cursores, StandardShapesZoomGlassAndWaitCursor)
{
    struct Caso {
        int Id;
        Qt::CursorShape Forma;
    } casos[] = {{IDC_ARROW, Qt::ArrowCursor}, {IDC_WAIT, Qt::WaitCursor}, {IDC_CROSS, Qt::CrossCursor},
                 {IDC_HAND, Qt::PointingHandCursor}, {IDC_ZOOM, Qt::BitmapCursor}, {12345, Qt::ArrowCursor}};
    for (const Caso& c : casos)
        EXPECT_EQ(CargaCursor(c.Id).shape(), c.Forma) << c.Id;
    EXPECT_EQ(CargaCursor(IDC_ZOOM).hotSpot(), QPoint(12, 12));   // the centre of the lens
    EXPECT_EQ(CargaCursor(":/no/existe.svg", 0, 0).shape(), Qt::ArrowCursor);

    {
        CWaitCursor espera;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
