/*
 * Implements the main frame. LoadFrame makes a VentanaMarco, runs the subclass's OnCreate,
 * installs the view, restores the saved layout and starts a 300 ms timer that reapplies command
 * state. Accion creates each command's single QAction on first use, with text from the string
 * table, a picture from the toolbar resources and keys from the accelerators, and menus, toolbars
 * and keys all share it. Triggering an action goes through EjecutaComando: EstadoComando runs the
 * update handlers first, then OnCmdMsg routes the command to the view, then ManejaPropio, then the
 * application. GuardaEstado and RestauraEstado keep signed geometry and state blobs and the
 * toolbar contents in the application's QSettings.
 */
#include "platform/qt/FrameWndEx.h"

#include "platform/qt/DockablePane.h"
#include "platform/qt/DisposicionGuardada.h"
#include "platform/qt/Document.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/ToolBar.h"
#include "platform/qt/ToolBarsCustomizeDialog.h"
#include "platform/qt/VentanaAyuda.h"
#include "platform/qt/View.h"
#include "platform/qt/WinAppEx.h"
#include "resources/IdsMarco.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QStringTokenizer>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

// The property that tags each action the frame makes with its command id; IdAccion, ActualizaMenu
// and the recent-file items read it back.
const char* const PropiedadId = "frazolId";

// The window: closing asks the frame, files dropped on it are opened, and its
// bar menu lists the toolbars and the customise command.
class VentanaMarco : public QMainWindow {
public:
    // Drops must be enabled, or dragEnterEvent and dropEvent are never called.
    explicit VentanaMarco(CFrameWndEx* marco) : Marco(marco) { setAcceptDrops(true); }

protected:
    void showEvent(QShowEvent* e) override
    {
        QMainWindow::showEvent(e);
        // Its frame is known once shown: the whole window on the screen.
        if (!Mostrada) {
            // Mostrada makes this run on the first show only, so a window the user moved later is
            // not pulled back.
            Mostrada = true;
            AcotaAPantalla(*this);
        }
    }
    void closeEvent(QCloseEvent* e) override
    {
        // OnClose may ask to save the document; a refusal ignores the event and the window stays
        // open.
        if (Marco->OnClose())
            e->accept();
        else
            e->ignore();
    }
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        const QList<QUrl> urls = e->mimeData()->urls();
        // Only the first URL is used, and only when it is a local file and an application exists;
        // other drops are left unaccepted.
        if (urls.isEmpty() || !urls.first().isLocalFile() || !AfxGetApp())
            return;
        e->acceptProposedAction();
        AfxGetApp()->OpenDocumentFile(ARuta(urls.first().toLocalFile()));
    }
    QMenu* createPopupMenu() override
    {
        QMenu* menu = QMainWindow::createPopupMenu();
        // QMainWindow returns null when there are no toolbars or docks to list; an empty menu is
        // made then, so the customise command always appears.
        if (!menu)
            menu = new QMenu(this);
        menu->addSeparator();
        menu->addAction(Marco->Accion(ID_VIEW_CUSTOMIZE));
        return menu;
    }

private:
    CFrameWndEx* Marco;
    bool Mostrada = false;
};

// Modifiers are written in a fixed order and the key name follows, for QKeySequence to parse. For
// example, AcelControl|AcelAlt with Tecla "F4" gives "Ctrl+Alt+F4".
QKeySequence Secuencia(const Acelerador& a)
{
    QString texto;
    if (a.Modificadores & AcelControl) texto += QStringLiteral("Ctrl+");
    if (a.Modificadores & AcelMayusculas) texto += QStringLiteral("Shift+");
    if (a.Modificadores & AcelAlt) texto += QStringLiteral("Alt+");
    return QKeySequence(texto + DesdeLatin1(a.Tecla));
}

}

QIcon IconoRecurso(const std::string& nombre)
{
    if (nombre.empty())
        return QIcon();
    QString n = DesdeLatin1(nombre);
    // Tried in this order, the first existing Qt resource path wins: for "abrir", ":/abrir", then
    // ":/iconos/abrir", ":/iconos/abrir.svg" and so on. The bare name counts only if it already
    // starts with ':', so plain disk paths are never loaded.
    const QStringList candidatos = {n, QStringLiteral(":/") + n, QStringLiteral(":/iconos/") + n,
                                    QStringLiteral(":/iconos/") + n + QStringLiteral(".svg"),
                                    QStringLiteral(":/iconos/") + n + QStringLiteral(".png"),
                                    QStringLiteral(":/") + n + QStringLiteral(".svg")};
    for (const QString& c : candidatos)
        if (c.startsWith(QLatin1Char(':')) && QFile::exists(c))
            return QIcon(c);
    return QIcon();
}

int IdAccion(const QAction* accion)
{
    // Actions without the property give 0 through toInt.
    return accion ? accion->property(PropiedadId).toInt() : 0;
}

CFrameWndEx::CFrameWndEx(const Recursos& recursos) : Fuente(recursos)
{
    // The first picture listed for a command id wins; later bars with the same id do not replace
    // it.
    for (const BarraHerramientas& b : Fuente.Barras)
        for (const BotonBarra& boton : b.Botones)
            if (boton.Id != 0 && !boton.Icono.empty() && !Iconos.count(boton.Id))
                Iconos[boton.Id] = boton.Icono;

    OnCommand(ID_VIEW_STATUS_BAR, [this] {
        // setVisible(isHidden()) flips the status bar between shown and hidden.
        if (BarraEstado && BarraEstado->Barra())
            BarraEstado->Barra()->setVisible(BarraEstado->Barra()->isHidden());
    });
    OnUpdateCommandUI(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) {
        ui->Enable(BarraEstado != nullptr);
        ui->SetCheck(BarraEstado && BarraEstado->Barra() && !BarraEstado->Barra()->isHidden());
    });
    OnCommand(ID_VIEW_CUSTOMIZE, [this] { OnPersonalizar(); });
}

CFrameWndEx::~CFrameWndEx()
{
    // Both are QPointers: whatever is still alive is deleted here, and one Qt already destroyed
    // reads as null.
    delete Reposo.data();
    delete DialogoPersonalizar.data();
    // The application stops pointing at this frame once it is destroyed.
    if (CWinAppEx* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    Vista.reset();   // the view's window goes with the main window below
}

QMainWindow* CFrameWndEx::Ventana() const
{
    return LaVentana.get();
}

QMenuBar* CFrameWndEx::BarraMenus() const
{
    return LaVentana ? LaVentana->menuBar() : nullptr;
}

CDocument* CFrameWndEx::GetActiveDocument() const
{
    return Vista ? Vista->GetDocument() : nullptr;
}

bool CFrameWndEx::LoadFrame(std::unique_ptr<CView> vista)
{
    // Order matters. The window exists before OnCreate so bars and panes can attach to it. The
    // view comes after a successful OnCreate. PreLoadState runs before RestauraEstado, and the
    // idle timer starts last.
    LaVentana = std::make_unique<VentanaMarco>(this);
    LaVentana->setObjectName(QStringLiteral("MarcoPrincipal"));
    LaVentana->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                              QMainWindow::AllowNestedDocks);
    Attach(LaVentana.get());
    if (OnCreate() == -1) {
        // On failure the frame is left with no window: Ventana and BarraMenus then return null.
        Detach();
        LaVentana.reset();
        return false;
    }
    Vista = std::move(vista);
    if (Vista) {
        // The view gets its frame before its window is created.
        Vista->Marco = this;
        LaVentana->setCentralWidget(Vista->CreaVentana(LaVentana.get()));
    }
    if (CWinAppEx* app = AfxGetApp())
        app->PreLoadState();
    RestauraEstado();

    // Toolbars follow the update handlers while the program is idle.
    Reposo = new QTimer(LaVentana.get());
    QObject::connect(Reposo.data(), &QTimer::timeout, LaVentana.get(), [this] { ActualizaInterfaz(); });
    Reposo->start(300);
    // Run once now so the actions are right before the first timer tick.
    ActualizaInterfaz();
    return true;
}

void CFrameWndEx::OnResetToolBar(int) {}

bool CFrameWndEx::PuedeQuitarBoton(const CMFCToolBarButton&) const
{
    return true;
}

bool CFrameWndEx::OnClose()
{
    // A document whose SaveModified refuses keeps the window open; the layout is saved only when
    // closing goes ahead.
    if (CDocument* doc = GetActiveDocument(); doc && !doc->SaveModified())
        return false;
    GuardaEstado();
    return true;
}

CVentanaAyuda* CFrameWndEx::GetVentanaAyuda()
{
    // Made once, on first request, and only after the window exists; before that the result is
    // null.
    if (!Ayuda && LaVentana)
        Ayuda = std::make_unique<CVentanaAyuda>(Fuente, IdMenu, LaVentana.get());
    return Ayuda.get();
}

void CFrameWndEx::OnHelpFinder()
{
    if (CVentanaAyuda* ayuda = GetVentanaAyuda())
        ayuda->Muestra();
}

void CFrameWndEx::OnContextHelp()
{
    // Any earlier help mode is replaced. The callback receives the clicked command's id; with 0
    // the help window opens as OnHelpFinder opens it.
    Modo = std::make_unique<ModoAyuda>([this](int id) {
        CVentanaAyuda* ayuda = GetVentanaAyuda();
        if (!ayuda)
            return;
        if (id != 0)
            ayuda->MuestraComando(id);
        else
            ayuda->Muestra();
    });
}

bool CFrameWndEx::EnModoAyuda() const
{
    return Modo && Modo->Activo();
}

void CFrameWndEx::ActualizaTitulo(const std::string& titulo)
{
    if (LaVentana)
        LaVentana->setWindowTitle(DesdeLatin1(titulo));
}

QAction* CFrameWndEx::Accion(int id)
{
    // One action per id, kept in Acciones and parented to the main window.
    if (auto it = Acciones.find(id); it != Acciones.end())
        return it->second;
    if (!LaVentana)
        return nullptr;
    auto* a = new QAction(LaVentana.get());
    a->setProperty(PropiedadId, id);
    // "prompt\ntooltip" from the string table.
    std::string cadena = Fuente.Cadena(id);
    std::string aviso = cadena, consejo;
    // For example, "Abre un archivo\nAbrir" gives the status tip "Abre un archivo" and the
    // tooltip, text and icon text "Abrir". Without a newline the whole string becomes the status
    // tip and the text stays empty until a menu sets it.
    if (auto salto = cadena.find('\n'); salto != std::string::npos) {
        aviso = cadena.substr(0, salto);
        consejo = cadena.substr(salto + 1);
    }
    a->setStatusTip(DesdeLatin1(aviso));
    if (!consejo.empty())
        a->setToolTip(DesdeLatin1(consejo));
    if (!consejo.empty()) {
        a->setText(DesdeLatin1(consejo));
        a->setIconText(DesdeLatin1(consejo));   // what a button shows without a picture
    }
    if (auto it = Iconos.find(id); it != Iconos.end())
        a->setIcon(IconoRecurso(it->second));
    // When several accelerators name the same command, the last one in the table wins, since
    // setShortcut replaces the earlier key.
    for (const Acelerador& acel : Fuente.Aceleradores)
        if (acel.Comando == id)
            a->setShortcut(Secuencia(acel));
    // Window context lets the keys work anywhere in the main window, docked panes included.
    a->setShortcutContext(Qt::WindowShortcut);
    LaVentana->addAction(a);
    // The window is the connection's context, so the connection goes away with the window.
    QObject::connect(a, &QAction::triggered, LaVentana.get(), [this, id] { EjecutaComando(id); });
    Acciones[id] = a;
    // State is applied at once, so a new action never shows as enabled before the update handlers
    // have spoken.
    AplicaEstado(a, id);
    return a;
}

QAction* CFrameWndEx::AccionMenu(int id) const
{
    auto it = EnMenus.find(id);
    return it == EnMenus.end() ? nullptr : it->second;
}

bool CFrameWndEx::CreaMenuPrincipal(int idMenu)
{
    const Menu* menu = Fuente.BuscaMenu(idMenu);
    if (!menu || !LaVentana)
        return false;
    // IdMenu is kept for GetMenuId and for the help window, which is built from this menu.
    IdMenu = idMenu;
    QMenuBar* barra = LaVentana->menuBar();
    // Clearing first lets the bar be rebuilt from another menu resource; the cached actions in
    // Acciones survive.
    barra->clear();
    for (const ElementoMenu& e : menu->Elementos) {
        QMenu* sub = barra->addMenu(DesdeLatin1(e.Texto));
        ConstruyeMenu(sub, e.Hijos);
    }
    // Keys of commands that no menu shows (F1, Shift+F1) still work.
    for (const Acelerador& acel : Fuente.Aceleradores)
        Accion(acel.Comando);
    return true;
}

void CFrameWndEx::ConstruyeMenu(QMenu* menu, const std::vector<ElementoMenu>& elementos)
{
    // Each menu and submenu refreshes its actions' state just before it opens.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { ActualizaMenu(menu); });
    for (const ElementoMenu& e : elementos) {
        // An item with children, or a text without an id, becomes a submenu. When its only child
        // is the toolbar-list placeholder, the submenu is filled with the toolbars each time it
        // opens.
        if (!e.Hijos.empty() || (e.Id == 0 && !e.Texto.empty())) {
            bool soloBarras = e.Hijos.size() == 1 && e.Hijos[0].Id == ID_VIEW_TOOLBARS_LIST;
            QMenu* sub = menu->addMenu(DesdeLatin1(e.Texto));
            if (soloBarras)
                QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub] { LlenaBarras(sub); });
            else
                ConstruyeMenu(sub, e.Hijos);
        } else if (e.Id == 0) {
            // An item with neither id nor text is a separator.
            menu->addSeparator();
        } else if (e.Id == ID_VIEW_TOOLBARS_LIST) {
            QMenu* sub = menu->addMenu(QStringLiteral("Barras de herramientas"));
            QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub] { LlenaBarras(sub); });
        } else if (e.Id == ID_FILE_MRU_FILE1) {
            QMenu* sub = menu->addMenu(QStringLiteral("Archivos recientes"));
            sub->menuAction()->setProperty("recientes", true);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub] { LlenaRecientes(sub); });
        } else {
            QAction* a = Accion(e.Id);
            // The first menu text for a command wins, and EnMenus records the action for
            // AccionMenu. Toolbar buttons keep the icon text set in Accion.
            if (!EnMenus.count(e.Id)) {
                a->setText(DesdeLatin1(e.Texto));
                EnMenus[e.Id] = a;
            }
            menu->addAction(a);
        }
    }
}

void CFrameWndEx::LlenaRecientes(QMenu* menu)
{
    // Rebuilt on every opening. Item i runs ID_FILE_MRU_FILE1 + i through EjecutaComando, so the
    // update handlers still decide whether it runs; its label is in the file system's encoding.
    menu->clear();
    CWinAppEx* app = AfxGetApp();
    CRecentFileList* lista = app ? app->GetRecentFileList() : nullptr;
    if (!lista)
        return;
    for (int i = 0; i < lista->GetCount(); ++i) {
        int id = ID_FILE_MRU_FILE1 + i;
        std::string texto = lista->GetMenuText(i);
        QAction* a = menu->addAction(DesdeRuta(texto));
        a->setProperty(PropiedadId, id);
        QObject::connect(a, &QAction::triggered, menu, [this, id] { EjecutaComando(id); });
    }
}

void CFrameWndEx::LlenaBarras(QMenu* menu)
{
    menu->clear();
    for (CMFCToolBar* b : Barras)
        if (b->Barra())
            menu->addAction(b->Barra()->toggleViewAction());
    menu->addSeparator();
    menu->addAction(Accion(ID_VIEW_CUSTOMIZE));
}

void CFrameWndEx::ActualizaMenu(QMenu* menu)
{
    for (QAction* a : menu->actions()) {
        // The recent-files submenu is enabled only while the list has entries.
        if (a->property("recientes").toBool()) {
            CWinAppEx* app = AfxGetApp();
            CRecentFileList* lista = app ? app->GetRecentFileList() : nullptr;
            a->setEnabled(lista && lista->GetCount() > 0);
            continue;
        }
        QVariant id = a->property(PropiedadId);
        // Only actions tagged with a command id are updated; toolbar toggles and other actions are
        // left alone.
        if (id.isValid())
            AplicaEstado(a, id.toInt());
    }
}

bool CFrameWndEx::OnCmdMsg(int id, int codigo, CCmdUI* ui)
{
    // Routing order: the view (and through it the document), then ManejaPropio, then the
    // application; the first handler that answers true ends the search.
    if (Vista && Vista->OnCmdMsg(id, codigo, ui))
        return true;
    if (ManejaPropio(id, codigo, ui))
        return true;
    CWinAppEx* app = AfxGetApp();
    return app && app->OnCmdMsg(id, codigo, ui);
}

CCmdUI CFrameWndEx::EstadoComando(int id, CCmdTarget* primero)
{
    CCmdUI ui(id);
    // When the owner of a context menu handles the update, the frame's own routing is skipped.
    if (!(primero && primero->OnCmdMsg(id, CN_COMMAND, &ui)))
        OnCmdMsg(id, CN_COMMAND, &ui);
    // Unless some handler set the enabled state, the command comes back disabled, even if a
    // handler set its check.
    if (!ui.HabilitadoCambiado)
        ui.Habilitado = false;   // nobody handles it
    return ui;
}

bool CFrameWndEx::EjecutaComando(int id, int codigo)
{
    // A disabled command never reaches its handler, even from a key. A null CCmdUI marks the
    // routed call as running the command rather than updating it.
    if (!EstadoComando(id).Habilitado)
        return false;
    return OnCmdMsg(id, codigo, nullptr);
}

void CFrameWndEx::AplicaEstado(QAction* accion, int id)
{
    CCmdUI ui = EstadoComando(id);
    accion->setEnabled(ui.Habilitado);
    // An action becomes checkable once a handler says so and is never made uncheckable again.
    if (ui.Marcable) {
        accion->setCheckable(true);
        accion->setChecked(ui.Marca != 0);
    }
    if (ui.Texto)
        accion->setText(DesdeLatin1(*ui.Texto));
}

void CFrameWndEx::ActualizaInterfaz()
{
    // The idle update covers every action made so far, plus the toolbar combo boxes, which have no
    // QAction of their own.
    for (auto& [id, accion] : Acciones)
        AplicaEstado(accion, id);
    for (CMFCToolBar* b : Barras)
        for (int i = 0; i < b->GetCount(); ++i)
            if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(b->GetButton(i)); combo && combo->Combo())
                combo->Combo()->setEnabled(EstadoComando(combo->m_nID).Habilitado);
}

std::vector<CMFCToolBarButton*> CFrameWndEx::GetCommandButtons(int id) const
{
    std::vector<CMFCToolBarButton*> botones;
    for (CMFCToolBar* b : Barras)
        for (int i = 0; i < b->GetCount(); ++i)
            if (b->GetButton(i)->m_nID == id)
                botones.push_back(b->GetButton(i));
    return botones;
}

std::vector<CMFCToolBarComboBoxButton*> CFrameWndEx::GetComboButtons(int id) const
{
    std::vector<CMFCToolBarComboBoxButton*> combos;
    for (CMFCToolBarButton* b : GetCommandButtons(id))
        if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(b))
            combos.push_back(combo);
    return combos;
}

const BarraHerramientas* CFrameWndEx::BuscaBarra(int id) const
{
    for (const BarraHerramientas& b : Fuente.Barras)
        if (b.Id == id)
            return &b;
    return nullptr;
}

void CFrameWndEx::AgregaImagenes(const std::vector<BarraHerramientas>& colecciones)
{
    for (const BarraHerramientas& b : colecciones)
        for (const BotonBarra& boton : b.Botones)
            if (boton.Id != 0 && !boton.Icono.empty() && !Iconos.count(boton.Id)) {
                Iconos[boton.Id] = boton.Icono;
                if (auto it = Acciones.find(boton.Id); it != Acciones.end())
                    it->second->setIcon(IconoRecurso(boton.Icono));
            }
}

void CFrameWndEx::AgregaBarra(CMFCToolBar* barra)
{
    Barras.push_back(barra);
    // New toolbars start in the top area; a restored layout may move them later.
    LaVentana->addToolBar(Qt::TopToolBarArea, barra->Barra());
}

void CFrameWndEx::QuitaBarra(CMFCToolBar* barra)
{
    // Only leaves the list; the toolbar itself is not deleted here.
    Barras.erase(std::remove(Barras.begin(), Barras.end(), barra), Barras.end());
}

void CFrameWndEx::AgregaPanel(CDockablePane* panel)
{
    Paneles.push_back(panel);
}

void CFrameWndEx::DockPane(CDockablePane* panel)
{
    // A pane without a dock widget is ignored, and a pane enters Paneles only once.
    if (!panel->Dock())
        return;
    if (std::find(Paneles.begin(), Paneles.end(), panel) == Paneles.end())
        AgregaPanel(panel);
    LaVentana->addDockWidget(Qt::LeftDockWidgetArea, panel->Dock());
}

void CFrameWndEx::AttachToTab(CDockablePane* destino, CDockablePane* panel)
{
    if (destino->Dock() && panel->Dock()) {
        // After tabbing, show and raise make the added pane the visible tab.
        LaVentana->tabifyDockWidget(destino->Dock(), panel->Dock());
        panel->Dock()->show();
        panel->Dock()->raise();
    }
}

void CFrameWndEx::ResetToolBar(CMFCToolBar* barra)
{
    barra->RestoreOriginalState();
    // Subclasses hear about the reset through OnCambioBarras.
    OnCambioBarras();
}

// The dialog is created on the heap and not stored here; the frame knows it only through
// PonDialogoPersonalizar.
void CFrameWndEx::OnPersonalizar()
{
    (new CMFCToolBarsCustomizeDialog(this))->Create();
}

CMFCToolBar* CFrameWndEx::OnCrearBarraHerramientas(const std::string& nombre)
{
    if (!BarrasUsuarioHabilitadas)
        return nullptr;
    // Takes the first id in the user range that no bar uses; with every id taken, the result is
    // null.
    for (int id = AFX_IDW_USER_TOOLBAR_FIRST; id <= AFX_IDW_USER_TOOLBAR_LAST; ++id)
        if (!BuscaBarraVentana(id))
            return CreaBarraUsuario(id, nombre);
    return nullptr;
}

CMFCToolBar* CFrameWndEx::CreaBarraUsuario(int id, const std::string& nombre)
{
    // Ids out of range or already in use are refused, and so is a frame without a window.
    if (id < AFX_IDW_USER_TOOLBAR_FIRST || id > AFX_IDW_USER_TOOLBAR_LAST || BuscaBarraVentana(id) || !LaVentana)
        return nullptr;
    auto barra = std::make_unique<CMFCToolBar>();
    // If Create fails, the unique_ptr deletes the new bar.
    if (!barra->Create(this, id))
        return nullptr;
    barra->SetWindowText(nombre);
    barra->Barra()->show();   // made after the window was shown, it would stay hidden
    // The frame owns user bars through BarrasUsuario, while Barras holds only plain pointers.
    BarrasUsuario.push_back(std::move(barra));
    return BarrasUsuario.back().get();
}

std::vector<CMFCToolBar*> CFrameWndEx::GetUserToolBars() const
{
    std::vector<CMFCToolBar*> barras;
    for (CMFCToolBar* b : Barras)
        if (b->IsUserDefined())
            barras.push_back(b);
    return barras;
}

bool CFrameWndEx::DeleteToolBar(CMFCToolBar* barra)
{
    // Only bars in BarrasUsuario can be deleted; for any other bar the result is false.
    auto it = std::find_if(BarrasUsuario.begin(), BarrasUsuario.end(),
                           [barra](const std::unique_ptr<CMFCToolBar>& b) { return b.get() == barra; });
    if (it == BarrasUsuario.end())
        return false;
    // The Qt toolbar is kept so that it is deleted only after the CMFCToolBar object is destroyed.
    QToolBar* ventana = barra->Barra();
    LaVentana->removeToolBar(ventana);
    BarrasUsuario.erase(it);   // its buttons leave the bar first, then the bar the frame's list
    delete ventana;
    OnCambioBarras();
    return true;
}

CMFCToolBar* CFrameWndEx::BuscaBarraVentana(int id) const
{
    for (CMFCToolBar* b : Barras)
        if (b->GetWindowId() == id)
            return b;
    return nullptr;
}

CMFCToolBarsCustomizeDialog* CFrameWndEx::GetCustomizeDialog() const
{
    // Closed, it is hidden at once and deleted later.
    if (!DialogoPersonalizar || DialogoPersonalizar->isHidden())
        return nullptr;
    // If the stored dialog is of another type, dynamic_cast gives null.
    return dynamic_cast<CMFCToolBarsCustomizeDialog*>(DialogoPersonalizar.data());
}

void CFrameWndEx::PonDialogoPersonalizar(CMFCToolBarsCustomizeDialog* dialogo)
{
    DialogoPersonalizar = dialogo;
}

std::unique_ptr<CMFCToolBarButton> CFrameWndEx::CreaBotonComando(int id) const
{
    // While the customise dialog is open, it decides what kind of button a command becomes;
    // otherwise the button is a plain command button.
    if (CMFCToolBarsCustomizeDialog* dialogo = GetCustomizeDialog())
        return dialogo->CreaBoton(id);
    return std::make_unique<CMFCToolBarButton>(id);
}

void CFrameWndEx::SetMenuAnimation(int animacion)
{
    Animacion = animacion;
    // AnimacionNinguna turns both effects off, AnimacionDeslizar turns on animation only, and
    // AnimacionFundido turns on animation and fading.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animacion != AnimacionNinguna);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animacion == AnimacionFundido);
}

namespace {

const QString GrupoBarras = QStringLiteral("Barras");
const QString ClaveGeometria = QStringLiteral("Ventana/Geometria");
const QString ClaveEstado = QStringLiteral("Ventana/Estado");

// The program whose settings these are: the file names it.
QString ProgramaDeAjustes(const QSettings& ajustes)
{
    // This string goes into the contexts the geometry and state blobs are signed with.
    return ajustes.organizationName() + QLatin1Char('/') + ajustes.applicationName();
}

// A button in the settings: "0" a separator, "id" a command, "id:width" a combo box.
QString CodigoBoton(const CMFCToolBarButton* b)
{
    // For example, a combo box with id 310 and width 120 gives "310:120", and a plain button with
    // id 57600 gives "57600".
    if (auto* combo = dynamic_cast<const CMFCToolBarComboBoxButton*>(b))
        return QStringLiteral("%1:%2").arg(b->m_nID).arg(combo->GetWidth());
    return QString::number(b->m_nID);
}

std::unique_ptr<CMFCToolBarButton> BotonDeCodigo(const QString& codigo)
{
    // With "310:5000" the width is clamped to AnchoMaximo. A non-numeric id reads as 0, and "0:50"
    // or a code with three parts gives a plain button.
    const QStringList partes = codigo.split(QLatin1Char(':'));
    const int id = partes[0].toInt();
    if (partes.size() == 2 && id != 0)
        return std::make_unique<CMFCToolBarComboBoxButton>(
            id, std::clamp(partes[1].toInt(), CMFCToolBarComboBoxButton::AnchoMinimo,
                           CMFCToolBarComboBoxButton::AnchoMaximo));
    return std::make_unique<CMFCToolBarButton>(id);
}

}

void CFrameWndEx::GuardaBarras(QSettings& ajustes) const
{
    // The whole group is removed first, so bars deleted or reset since the last save leave no
    // stale entries.
    ajustes.remove(GrupoBarras);
    for (CMFCToolBar* b : Barras) {
        // Each bar gets its own group, such as "Barras/59432/".
        const QString grupo = GrupoBarras + QStringLiteral("/%1/").arg(b->GetWindowId());
        if (b->IsUserDefined())
            ajustes.setValue(grupo + QStringLiteral("Titulo"), b->Barra()->windowTitle());
        // Only changed bars store their buttons; unchanged bars keep the ones from the resources.
        if (b->IsChanged()) {
            QStringList botones;
            for (int i = 0; i < b->GetCount(); ++i)
                botones << CodigoBoton(b->GetButton(i));
            ajustes.setValue(grupo + QStringLiteral("Botones"), botones.join(QLatin1Char(' ')));
        }
        // The key is written only when labels are on; reading it back defaults to false.
        if (b->AreTextLabelsEnabled())
            ajustes.setValue(grupo + QStringLiteral("Etiquetas"), true);
    }
    ajustes.setValue(QStringLiteral("Personalizar/AnimacionMenus"), Animacion);
}

void CFrameWndEx::RestauraBarras(QSettings& ajustes)
{
    ajustes.beginGroup(GrupoBarras);
    const QStringList grupos = ajustes.childGroups();
    for (const QString& grupo : grupos) {
        const int id = grupo.toInt();
        CMFCToolBar* barra = BuscaBarraVentana(id);
        // A saved id with no bar is recreated with its saved title; CreaBarraUsuario refuses ids
        // outside the user range, so such entries are skipped.
        if (!barra && BarrasUsuarioHabilitadas)
            barra = CreaBarraUsuario(id, ALatin1(ajustes.value(grupo + QStringLiteral("/Titulo")).toString()));
        if (!barra)
            continue;
        if (ajustes.contains(grupo + QStringLiteral("/Botones"))) {
            barra->RemoveAllButtons();
            const QString botones = ajustes.value(grupo + QStringLiteral("/Botones")).toString();
            int leidos = 0;
            // Reading stops at MaxBotonesGuardados: the 201st token breaks the loop.
            for (QStringView codigo : QStringTokenizer(botones, u' ', Qt::SkipEmptyParts)) {
                if (++leidos > MaxBotonesGuardados)
                    break;
                barra->InsertButton(BotonDeCodigo(codigo.toString()));
            }
        }
        // A bar saved without the key gets its labels turned off.
        barra->EnableTextLabels(ajustes.value(grupo + QStringLiteral("/Etiquetas"), false).toBool());
    }
    ajustes.endGroup();
    SetMenuAnimation(ajustes.value(QStringLiteral("Personalizar/AnimacionMenus"), AnimacionNinguna).toInt());
}

void CFrameWndEx::GuardaEstado() const
{
    CWinAppEx* app = AfxGetApp();
    // Without an application or a window, nothing is saved.
    if (!app || !LaVentana)
        return;
    auto ajustes = app->Ajustes();
    const QString programa = ProgramaDeAjustes(*ajustes);
    GuardaBloqueFirmado(*ajustes, ClaveGeometria, LaVentana->saveGeometry(), ContextoGeometria(programa));
    GuardaBloqueFirmado(*ajustes, ClaveEstado, LaVentana->saveState(), ContextoEstado(*LaVentana, programa));
    GuardaBarras(*ajustes);
}

void CFrameWndEx::RestauraEstado()
{
    CWinAppEx* app = AfxGetApp();
    if (!app || !LaVentana)
        return;
    auto ajustes = app->Ajustes();
    // The user toolbars exist before the layout places them.
    RestauraBarras(*ajustes);
    OnCambioBarras();
    // A blob this program did not write for this layout is passed over: the
    // window keeps the layout it was built with.
    const QString programa = ProgramaDeAjustes(*ajustes);
    // LeeBloqueFirmado gives an empty array for a blob that fails its context, and the window then
    // keeps its size.
    const QByteArray geometria = LeeBloqueFirmado(*ajustes, ClaveGeometria, ContextoGeometria(programa));
    if (!geometria.isEmpty())
        LaVentana->restoreGeometry(geometria);
    // Saved on another screen, or the size the window was built with: the
    // window fits the screen it opens on.
    AcotaAPantalla(*LaVentana);
    // State is restored after the bars exist and after the geometry, so saved toolbar and pane
    // positions find their widgets.
    const QByteArray estado = LeeBloqueFirmado(*ajustes, ClaveEstado, ContextoEstado(*LaVentana, programa));
    if (!estado.isEmpty())
        LaVentana->restoreState(estado);
}
