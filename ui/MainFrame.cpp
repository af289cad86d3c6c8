/*
 * Builds the plane-frame program's main window on the shared frame. The constructor hands the
 * frame its resources, the "Resultados" toolbar id, the combo command and the combo error text,
 * and registers the pictures. OnCreate lays out the menu, both toolbars, the status bar and the
 * tree panes, and returns -1 at the first step that fails. ActualizaPaneles and ActualizaPanel
 * refill panes from a document's model and store that document in each pane they touch, while
 * VaciaPaneles empties all four trees.
 */
#include "ui/MainFrame.h"

#include "app/DocumentoEstructura.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/WinAppEx.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

#include <QDockWidget>
#include <QMainWindow>

// The pictures live in a static library: their registration must be pulled in.
static void RegistraIconos()
{
    // Runs from the constructor, so the pictures are registered before OnCreate looks up the
    // window icon and the pane icons.
    Q_INIT_RESOURCE(frazol);
}

CMainFrame::CMainFrame()
    : CMarcoEstructura(RecursosFrazol(), IDR_RESULTADOS, ID_LIST_HIPO_MAIN,
                       RecursosFrazol().Cadena(IDS_ERROR_COMBO_HIPOTESIS))
{
    RegistraIconos();
}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate()
{
    QMainWindow* ventana = Ventana();
    ventana->resize(Ancho, Alto);
    ventana->setWindowIcon(IconoRecurso(IconosFrazol().at(IDI_FRAZOL)));

    if (!CreaMenuPrincipal(IDR_MAINFRAME))
        return -1;

    if (!ToolBarEstandar.Create(this, IDR_MAINFRAME) || !ToolBarEstandar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    ToolBarEstandar.SetWindowText("Estándar");
    ventana->addToolBarBreak();   // "Resultados" with its wide combo box on a row of its own
    if (!ToolBarResultados.Create(this, IDR_RESULTADOS) || !ToolBarResultados.LoadToolBar(IDR_RESULTADOS))
        return -1;
    ToolBarResultados.SetWindowText("Resultados");

    AgregaImagenes(ColeccionesImagenesFrazol());

    if (!StatusBar.Create(this, AFX_IDW_STATUS_BAR) || !StatusBar.SetIndicators(5))
        return -1;
    // Room for the coordinates of the mouse, a pick text, a profile name, the units.
    const int anchos[] = {0, 170, 300, 110, 70};
    // The loop starts at 1, so pane 0 keeps the width the status bar gives it and the 0 in anchos
    // is never applied.
    for (int i = 1; i < 5; ++i)
        StatusBar.SetPaneWidth(i, anchos[i]);

    if (!CreaPaneles())
        return -1;
    return 0;
}

bool CMainFrame::CreaPaneles()
{
    struct Panel {
        CPaneArbol* Pane;
        int IdTitulo, Id, Icono, IdError;
    };
    const Panel paneles[] = {
        {&PaneNudos, IDS_PANE_NUDOS, ID_PANE_NUDOS, IDI_PANE_NUDOS, IDS_ERROR_PANE_NUDOS},
        {&PaneLigaduras, IDS_PANE_LIGADURAS, ID_PANE_LIGADURAS, IDI_PANE_LIGADURAS, IDS_ERROR_PANE_LIGADURAS},
        {&PaneElementos, IDS_PANE_ELEMENTOS, ID_PANE_ELEMENTOS, IDI_PANE_ELEMENTOS, IDS_ERROR_PANE_ELEMENTOS},
        {&PaneCargas, IDS_PANE_CARGAS, ID_PANE_CARGAS, IDI_PANE_CARGAS, IDS_ERROR_PANE_CARGAS},
    };
    const Recursos& r = GetRecursos();
    // A pane that fails to create shows its own error text and ends the loop, and the panes
    // created before it stay docked.
    for (const Panel& p : paneles) {
        if (!p.Pane->Create(r.Cadena(p.IdTitulo), this, p.Id)) {
            AfxMessageBox(r.Cadena(p.IdError), MB_OK);
            return false;
        }
        p.Pane->Dock()->resize(200, 400);
        DockPane(p.Pane);
        p.Pane->SetIcon(IconoRecurso(IconosFrazol().at(p.Icono)));
    }
    // One tab group on the left: Ligaduras, Cargas, Barras, Nudos; Nudos in front.
    AttachToTab(&PaneLigaduras, &PaneCargas);
    AttachToTab(&PaneLigaduras, &PaneElementos);
    AttachToTab(&PaneLigaduras, &PaneNudos);
    // Only the Nudos dock is resized across, to 280; the 200 x 400 above is each pane's starting
    // size.
    Ventana()->resizeDocks({PaneNudos.Dock()}, {280}, Qt::Horizontal);
    return true;
}

void CMainFrame::VaciaPaneles()
{
    PaneNudos.Arbol.DeleteAllItems();
    PaneElementos.Arbol.DeleteAllItems();
    PaneCargas.Arbol.DeleteAllItems();
    PaneLigaduras.Arbol.DeleteAllItems();
}

// Nodes and elements are always refreshed first; the flag only decides whether the load pane comes
// before or after the support pane. Each pane gets Doc right after its own rebuild.
void CMainFrame::ActualizaPaneles(CDocumentoEstructura* doc, bool cargasAntesQueLigaduras)
{
    ::Estructura* modelo = doc->Estructura.get();
    PaneNudos.UpdateListaNudos(modelo);
    PaneNudos.Doc = doc;
    PaneElementos.UpdateListaBarras(modelo);
    PaneElementos.Doc = doc;
    auto cargas = [&] {
        PaneCargas.UpdateListaCargas(modelo);
        PaneCargas.Doc = doc;
    };
    if (cargasAntesQueLigaduras)
        cargas();
    PaneLigaduras.UpdateListaLigaduras(modelo);
    PaneLigaduras.Doc = doc;
    if (!cargasAntesQueLigaduras)
        cargas();
}

// Each set bit refreshes one pane and stores doc in it, and with no bits set nothing happens. The
// order is always nodes, elements, supports, loads, whatever the bits.
void CMainFrame::ActualizaPanel(CDocumentoEstructura* doc, unsigned paneles)
{
    ::Estructura* modelo = doc->Estructura.get();
    if (paneles & CDocumentoEstructura::PanelNudos) {
        PaneNudos.UpdateListaNudos(modelo);
        PaneNudos.Doc = doc;
    }
    if (paneles & CDocumentoEstructura::PanelElementos) {
        PaneElementos.UpdateListaBarras(modelo);
        PaneElementos.Doc = doc;
    }
    if (paneles & CDocumentoEstructura::PanelLigaduras) {
        PaneLigaduras.UpdateListaLigaduras(modelo);
        PaneLigaduras.Doc = doc;
    }
    if (paneles & CDocumentoEstructura::PanelCargas) {
        PaneCargas.UpdateListaCargas(modelo);
        PaneCargas.Doc = doc;
    }
}
