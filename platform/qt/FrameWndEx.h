// CFrameWndEx: the main window of a single-document program. It builds the
// menu bar and accelerators from the program's resources, holds the toolbars,
// the status bar and the dockable panes, routes every command (active view,
// its document, the frame, the application) and runs the update handlers
// before a menu opens and while the program is idle. A command that nobody
// handles is disabled. The user customises the toolbars (the customise
// dialog, user-defined toolbars, buttons dragged between bars); window,
// toolbar and pane layout, user toolbars and changed buttons are kept in the
// settings.
#pragma once

#include "platform/qt/CmdTarget.h"
#include "platform/qt/Wnd.h"
#include "resources/Recursos.h"

#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDocument;
class CDockablePane;
class CMFCStatusBar;
class CMFCToolBar;
class CMFCToolBarButton;
class CMFCToolBarComboBoxButton;
class CMFCToolBarsCustomizeDialog;
class CView;
class QAction;
class QDialog;
class QIcon;
class QSettings;
class QMainWindow;
class QMenu;
class QMenuBar;
#include <QTimer>

// The picture a resource names (an embedded file of the program's icons).
QIcon IconoRecurso(const std::string& nombre);
// The command of an action that a frame made (0 for any other action).
int IdAccion(const QAction* accion);

class CVentanaAyuda;
class ModoAyuda;

class CFrameWndEx : public CCmdTarget, public CWnd {
public:
    explicit CFrameWndEx(const Recursos& recursos);
    ~CFrameWndEx() override;

    // Creates the window, runs OnCreate, puts the view in the middle and
    // restores the saved layout. False when OnCreate fails.
    virtual bool LoadFrame(std::unique_ptr<CView> vista);
    // Builds bars and panes; 0 on success, -1 on failure. The base does nothing.
    virtual int OnCreate() { return 0; }
    // A toolbar was loaded or reset to its resource (the registered message
    // of the framework); the base leaves it alone.
    virtual void OnResetToolBar(int idBarra);
    // The "Personalizar" command (126): the customise dialog, modeless.
    virtual void OnPersonalizar();
    // The customise dialog asks for a new user-defined toolbar: made with the
    // first free id (59432 to 59441) and shown; null when all ten exist or
    // user toolbars are not enabled.
    virtual CMFCToolBar* OnCrearBarraHerramientas(const std::string& nombre);
    // The window is closing: false keeps it open (the user cancelled).
    virtual bool OnClose();
    // Whether a button dragged off the toolbars may go; the base lets every
    // button go.
    virtual bool PuedeQuitarBoton(const CMFCToolBarButton& boton) const;
    // The toolbars' buttons changed all at once (a bar reset or deleted, the
    // saved layout restored); the base does nothing.
    virtual void OnCambioBarras() {}

    // The framework's help handlers: the help window at its first topic
    // (help finder, F1), and help mode (Shift+F1), after which a click on a
    // menu item or a toolbar button opens that command's help.
    void OnHelpFinder();
    void OnContextHelp();
    bool EnModoAyuda() const;
    // The help window (made the first time it is asked for).
    CVentanaAyuda* GetVentanaAyuda();

    // The menu bar from a menu resource, with the accelerator table.
    bool CreaMenuPrincipal(int idMenu);
    void ActualizaTitulo(const std::string& titulo);

    CView* GetActiveView() const { return Vista.get(); }
    CDocument* GetActiveDocument() const;
    const Recursos& GetRecursos() const { return Fuente; }
    QMainWindow* Ventana() const;
    QMenuBar* BarraMenus() const;
    CMFCStatusBar* GetStatusBar() const { return BarraEstado; }
    const std::vector<CMFCToolBar*>& GetToolBars() const { return Barras; }
    const std::vector<CDockablePane*>& GetPanes() const { return Paneles; }

    // Routing: the active view (and its document), the frame, the application.
    bool OnCmdMsg(int id, int codigo, CCmdUI* ui) override;
    // Runs a command when its update handlers allow it; false when disabled.
    bool EjecutaComando(int id, int codigo = CN_COMMAND);
    // What the update handlers say of a command (the owner of a context menu
    // is asked first); a command nobody handles comes back disabled.
    CCmdUI EstadoComando(int id, CCmdTarget* primero = nullptr);
    // Runs every update handler and applies the result to menus and toolbars.
    void ActualizaInterfaz();

    // The one action of a command id, shared by menus, toolbars and keys.
    QAction* Accion(int id);
    // The menu-bar action of a command (null when no menu holds it).
    QAction* AccionMenu(int id) const;
    // Every button with that command, in toolbar order.
    std::vector<CMFCToolBarButton*> GetCommandButtons(int id) const;
    // Those of them that are combo boxes, in the same order.
    std::vector<CMFCToolBarComboBoxButton*> GetComboButtons(int id) const;
    const BarraHerramientas* BuscaBarra(int id) const;
    // Toolbars that are never shown but lend their pictures to the commands.
    void AgregaImagenes(const std::vector<BarraHerramientas>& colecciones);
    // The menu resource the menu bar was built from (0 before).
    int GetMenuId() const { return IdMenu; }

    // User-defined toolbars: allowed or not, made (with its window id, null
    // when the id is taken or out of range), listed, deleted.
    void EnableUserDefinedToolbars(bool habilitar = true) { BarrasUsuarioHabilitadas = habilitar; }
    bool UserDefinedToolbarsEnabled() const { return BarrasUsuarioHabilitadas; }
    CMFCToolBar* CreaBarraUsuario(int id, const std::string& nombre);
    std::vector<CMFCToolBar*> GetUserToolBars() const;
    bool DeleteToolBar(CMFCToolBar* barra);
    CMFCToolBar* BuscaBarraVentana(int id) const;

    // The customise dialog while it is open (null otherwise); while it is,
    // buttons are dragged without Alt.
    CMFCToolBarsCustomizeDialog* GetCustomizeDialog() const;
    void PonDialogoPersonalizar(CMFCToolBarsCustomizeDialog* dialogo);
    bool EnPersonalizacion() const { return GetCustomizeDialog() != nullptr; }
    // The button a command dropped from the customise dialog becomes.
    std::unique_ptr<CMFCToolBarButton> CreaBotonComando(int id) const;
    // How pop-up menus open (AnimacionNinguna, AnimacionDeslizar, AnimacionFundido).
    enum AnimacionMenus { AnimacionNinguna, AnimacionDeslizar, AnimacionFundido };
    void SetMenuAnimation(int animacion);
    int GetMenuAnimation() const { return Animacion; }

    // Panes: docked on a side; tabbed with another pane.
    void DockPane(CDockablePane* panel);
    void AttachToTab(CDockablePane* destino, CDockablePane* panel);
    void ResetToolBar(CMFCToolBar* barra);

    // Used by the bars and panes when they are created.
    void AgregaBarra(CMFCToolBar* barra);
    void QuitaBarra(CMFCToolBar* barra);
    void AgregaPanel(CDockablePane* panel);
    void PonBarraEstado(CMFCStatusBar* barra) { BarraEstado = barra; }

    // Saved layout (window, toolbars, panes) under the application's key.
    // What is read back is bounded: a bar takes at most MaxBotonesGuardados
    // buttons, a combo box a width within its limits; the window's geometry
    // and state come back only as this program wrote them for this layout
    // (DisposicionGuardada.h), and the window within the screen.
    void GuardaEstado() const;
    void RestauraEstado();
    static constexpr int MaxBotonesGuardados = 200;

private:
    void ConstruyeMenu(QMenu* menu, const std::vector<ElementoMenu>& elementos);
    void LlenaRecientes(QMenu* menu);
    void LlenaBarras(QMenu* menu);
    void AplicaEstado(QAction* accion, int id);
    void ActualizaMenu(QMenu* menu);
    void GuardaBarras(QSettings& ajustes) const;
    void RestauraBarras(QSettings& ajustes);

    const Recursos& Fuente;
    std::unique_ptr<QMainWindow> LaVentana;
    std::unique_ptr<CView> Vista;
    std::map<int, QAction*> Acciones;
    std::map<int, QAction*> EnMenus;
    std::map<int, std::string> Iconos;
    std::vector<CMFCToolBar*> Barras;
    std::vector<CDockablePane*> Paneles;
    CMFCStatusBar* BarraEstado = nullptr;
    QPointer<QTimer> Reposo;
    int IdMenu = 0;
    std::unique_ptr<CVentanaAyuda> Ayuda;
    std::unique_ptr<ModoAyuda> Modo;
    bool BarrasUsuarioHabilitadas = false;
    std::vector<std::unique_ptr<CMFCToolBar>> BarrasUsuario;
    QPointer<QDialog> DialogoPersonalizar;
    int Animacion = AnimacionNinguna;
};
