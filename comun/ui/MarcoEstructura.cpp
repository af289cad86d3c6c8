/*
 * Builds and runs the main frame that both programs share. The constructor stores the toolbar and
 * command of the load-case combo box, the command in a static field so the static
 * GetComboBoxListaHipotesis can find it. CreaVentana then makes the window, menu, toolbars and
 * status bar, and CreaPanelesArbol makes the four tree panes. Afterwards the toolbar hooks keep a
 * combo box on the bars, putting a fresh one on "Resultados" when that bar is reset.
 * ActualizaPaneles refills the panes from a document.
 */
#include "comun/ui/MarcoEstructura.h"

#include "comun/app/DocumentoEstructura.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/ToolBarsCustomizeDialog.h"
#include "platform/qt/View.h"
#include "platform/qt/WinAppEx.h"
#include "resources/IdsMarco.h"
#include "comun/ui/PaneArbol.h"

#include <QDockWidget>
#include <QMainWindow>

int CMarcoEstructura::IdCombo = 0;
std::string CMarcoEstructura::ErrorCombo;

namespace {

const char* const TextoPersonalizar = "Personalizar";
constexpr int AnchoCombo = 320;

}

CMarcoEstructura::CMarcoEstructura(const Recursos& recursos, int idResultados, int idCombo,
                                   std::string errorCombo)
    : CFrameWndEx(recursos), IdResultados(idResultados)
{
    // These fields are static, so each new frame overwrites what the previous one set.
    IdCombo = idCombo;
    ErrorCombo = std::move(errorCombo);
    // The framework's help commands: the help window over the embedded
    // pages, and help on a command.
    Q_INIT_RESOURCE(ayuda);
    // All three help commands open the same help window.
    for (int id : {ID_HELP_FINDER, ID_HELP, ID_DEFAULT_HELP})
        OnCommand(id, [this] { OnHelpFinder(); });
    OnCommand(ID_CONTEXT_HELP, [this] { OnContextHelp(); });
}

void CMarcoEstructura::OnResetToolBar(int idBarra)
{
    if (idBarra != IdResultados)
        return;
    // The command is copied into the factory, so the button is built with the id current at this
    // moment.
    const int id = IdCombo;
    ToolBarResultados.ReplaceButton(id, [id] { return std::make_unique<CMFCToolBarComboBoxButton>(id, AnchoCombo); });
    // Without a document, the new combo box stays empty until a document fills it.
    if (Doc)
        Doc->UpdateComboBoxHipo();
}

bool CMarcoEstructura::LoadFrame(std::unique_ptr<CView> vista)
{
    if (!CFrameWndEx::LoadFrame(std::move(vista)))
        return false;
    for (CMFCToolBar* barra : GetUserToolBars())
        barra->EnableCustomizeButton(true, ID_VIEW_CUSTOMIZE, TextoPersonalizar);
    return true;
}

void CMarcoEstructura::OnPersonalizar()
{
    auto* dialogo = new CMFCToolBarsCustomizeDialog(
        this, AFX_CUSTOMIZE_MENU_SHADOWS | AFX_CUSTOMIZE_TEXT_LABELS | AFX_CUSTOMIZE_MENU_ANIMATIONS |
                  AFX_CUSTOMIZE_NOHELP);
    dialogo->EnableUserDefinedToolbars();
    const int id = IdCombo;
    // In the dialog's command list, the combo command is offered as a combo-box button 320 wide,
    // so dragging it onto a bar adds a working combo box.
    dialogo->ReplaceButton(id, [id] { return std::make_unique<CMFCToolBarComboBoxButton>(id, AnchoCombo); });
    dialogo->Create();
}

CMFCToolBar* CMarcoEstructura::OnCrearBarraHerramientas(const std::string& nombre)
{
    CMFCToolBar* barra = CFrameWndEx::OnCrearBarraHerramientas(nombre);
    // When creation fails, null is passed on without adding the button.
    if (barra)
        barra->EnableCustomizeButton(true, ID_VIEW_CUSTOMIZE, TextoPersonalizar);
    return barra;
}

CMFCToolBarComboBoxButton* CMarcoEstructura::GetComboBoxListaHipotesis()
{
    if (CFrameWndEx* marco = AfxGetMainWnd()) {
        // Searches the main window's bars rather than a given frame's, so no instance is needed.
        const std::vector<CMFCToolBarComboBoxButton*> combos = marco->GetComboButtons(IdCombo);
        if (!combos.empty())
            return combos.front();
    }
    ErrorFatal(ErrorCombo);
}

CMFCToolBarButton* CMarcoEstructura::ResetComboBoxListaHipotesis()
{
    // Copies of the combo box may stand on any bar, the first one anywhere.
    const std::vector<CMFCToolBarButton*> botones = GetCommandButtons(IdCombo);
    if (botones.empty()) {
        AfxMessageBox("Error en CMainFrame::ResetComboBoxListaHipotesis\n"
                      "No se encuentra el button ID_LIST_HIPO_MAIN");
        return nullptr;
    }
    for (CMFCToolBarButton* b : botones)
        if (QWidget* w = b->Widget())
            w->update();
    // Every button found is redrawn first, then the last one is returned.
    return botones.back();
}

bool CMarcoEstructura::PuedeQuitarBoton(const CMFCToolBarButton& boton) const
{
    // Only the combo box of the combo command is guarded: any other button can be removed. With
    // two such combo boxes on the bars, one may go (2 > 1), but the last one may not.
    return boton.m_nID != IdCombo || !dynamic_cast<const CMFCToolBarComboBoxButton*>(&boton) ||
           GetComboButtons(IdCombo).size() > 1;
}

void CMarcoEstructura::OnCambioBarras()
{
    // Restoring "Resultados" puts its combo box back on the bars.
    if (GetComboButtons(IdCombo).empty() && ToolBarResultados.Barra())
        ToolBarResultados.RestoreOriginalState();
}

bool CMarcoEstructura::CreaPanelesArbol(const std::array<PanelArbol, 4>& paneles, int ancho)
{
    const Recursos& r = GetRecursos();
    for (std::size_t i = 0; i < paneles.size(); ++i) {
        const PanelArbol& p = paneles[i];
        if (!p.Pane->Create(r.Cadena(p.IdTitulo), this, p.Id)) {
            AfxMessageBox(r.Cadena(p.IdError), MB_OK);
            return false;
        }
        // This is each dock's starting size before it joins the group.
        p.Pane->Dock()->resize(200, 400);
        DockPane(p.Pane);
        p.Pane->SetIcon(IconoRecurso(p.Icono));
        // Arboles keeps the order of paneles, which ActualizaPanel relies on: 0 nodes, 1 elements,
        // 2 supports, 3 loads.
        Arboles[i] = p.Pane;
    }
    // One tab group on the left: supports, loads, elements, nodes; nodes in front.
    CPaneArbol* ligaduras = Arboles[2];
    // The supports pane hosts the group. Loads, elements and nodes join it in that order, nodes
    // last.
    AttachToTab(ligaduras, Arboles[3]);
    AttachToTab(ligaduras, Arboles[1]);
    AttachToTab(ligaduras, Arboles[0]);
    Ventana()->resizeDocks({Arboles[0]->Dock()}, {ancho}, Qt::Horizontal);
    return true;
}

void CMarcoEstructura::VaciaPaneles()
{
    for (CPaneArbol* pane : Arboles)
        if (pane)
            pane->Arbol.DeleteAllItems();
}

void CMarcoEstructura::ActualizaPaneles(CDocumentoEstructura* doc, bool cargasAntesQueLigaduras)
{
    using P = CDocumentoEstructura::Paneles;
    ActualizaPanel(doc, P::PanelNudos);
    ActualizaPanel(doc, P::PanelElementos);
    // Nodes and elements are always refilled first. Loads come before or after supports, as the
    // caller asks.
    if (cargasAntesQueLigaduras)
        ActualizaPanel(doc, P::PanelCargas);
    ActualizaPanel(doc, P::PanelLigaduras);
    if (!cargasAntesQueLigaduras)
        ActualizaPanel(doc, P::PanelCargas);
}

void CMarcoEstructura::ActualizaPanel(CDocumentoEstructura* doc, unsigned paneles)
{
    // In the order the bits name them: nodes, elements, supports, loads.
    const unsigned bits[4] = {CDocumentoEstructura::PanelNudos, CDocumentoEstructura::PanelElementos,
                              CDocumentoEstructura::PanelLigaduras, CDocumentoEstructura::PanelCargas};
    for (int i = 0; i < 4; ++i)
        if ((paneles & bits[i]) && Arboles[i]) {
            Arboles[i]->Rellena(doc->Estructura.get());
            Arboles[i]->Doc = doc;
        }
}

bool CMarcoEstructura::CreaVentana(int ancho, int alto, const std::string& icono, int idMenu,
                                   const std::vector<BarraHerramientas>& colecciones,
                                   const std::vector<int>& anchosEstado)
{
    QMainWindow* ventana = Ventana();
    ventana->resize(ancho, alto);
    ventana->setWindowIcon(IconoRecurso(icono));
    if (!CreaMenuPrincipal(idMenu))
        return false;
    if (!ToolBarEstandar.Create(this, idMenu) || !ToolBarEstandar.LoadToolBar(idMenu))
        return false;
    ToolBarEstandar.SetWindowText("Estándar");
    // The break puts "Resultados" on a row of its own below "Estándar".
    ventana->addToolBarBreak();
    if (!ToolBarResultados.Create(this, IdResultados) || !ToolBarResultados.LoadToolBar(IdResultados))
        return false;
    ToolBarResultados.SetWindowText("Resultados");
    AgregaImagenes(colecciones);
    EnableUserDefinedToolbars();
    for (CMFCToolBar* barra : {&ToolBarEstandar, &ToolBarResultados})
        barra->EnableCustomizeButton(true, ID_VIEW_CUSTOMIZE, TextoPersonalizar);
    const int paneles = static_cast<int>(anchosEstado.size());
    if (!StatusBar.Create(this, AFX_IDW_STATUS_BAR) || !StatusBar.SetIndicators(paneles))
        return false;
    // Pane 0 keeps its default width, and each further pane takes its entry. For {0, 80, 120},
    // three panes are made, and panes 1 and 2 get 80 and 120.
    for (int i = 1; i < paneles; ++i)
        StatusBar.SetPaneWidth(i, anchosEstado[static_cast<std::size_t>(i)]);
    return true;
}
