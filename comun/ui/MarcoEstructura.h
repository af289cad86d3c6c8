// What the main windows of both programs share: the toolbars "Estándar" and
// "Resultados" with the load-case combo box, up to ten user-defined toolbars,
// each bar with its "Personalizar" button, the customise dialog from which
// the combo box too can be dragged onto any bar, the status bar, the document
// that fills the combo box, and the four tree panes that the document refills
// (each program has its own panes).
#pragma once

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/ToolBar.h"

#include <array>
#include <string>
#include <vector>

class CDocumentoEstructura;
class CPaneArbol;
class Estructura;

class CMarcoEstructura : public CFrameWndEx {
public:
    // idResultados: the toolbar that holds the combo box; idCombo: its command.
    CMarcoEstructura(const Recursos& recursos, int idResultados, int idCombo, std::string errorCombo);

    // The base load; then the user toolbars restored from the settings get
    // the "Personalizar" button.
    bool LoadFrame(std::unique_ptr<CView> vista) override;
    // A fresh load-case combo box whenever "Resultados" is loaded or reset,
    // refilled at once when there is a document.
    void OnResetToolBar(int idBarra) override;
    // The customise dialog with user toolbars, whose command list offers the
    // load-case combo box (width 320) in place of its command.
    void OnPersonalizar() override;
    // A new user toolbar, with the "Personalizar" button.
    CMFCToolBar* OnCrearBarraHerramientas(const std::string& nombre) override;
    // The last load-case combo box on the toolbars does not go: dragged off
    // the bars it goes back.
    bool PuedeQuitarBoton(const CMFCToolBarButton& boton) const override;
    // With no load-case combo box left on any bar (a restored layout, a bar
    // reset or deleted), "Resultados" gets its own buttons back.
    void OnCambioBarras() override;

    // The first combo-box button with the combo command on any toolbar; ends
    // the program with a message when there is none.
    static CMFCToolBarComboBoxButton* GetComboBoxListaHipotesis();
    // Every button of the combo command on the toolbars, redrawn; the last
    // one, or a message when there is none.
    CMFCToolBarButton* ResetComboBoxListaHipotesis();

    // The tree panes: emptied, or refilled from the document's model (the
    // load pane before or after the support pane) and given the document.
    void VaciaPaneles();
    void ActualizaPaneles(CDocumentoEstructura* doc, bool cargasAntesQueLigaduras);
    // Only the panes named by the bits of CDocumentoEstructura::Paneles.
    void ActualizaPanel(CDocumentoEstructura* doc, unsigned paneles);

    CMFCToolBar ToolBarEstandar;
    CMFCToolBar ToolBarResultados;
    CMFCStatusBar StatusBar;
    CDocumentoEstructura* Doc = nullptr;

protected:
    // The window of size (ancho, alto) with its icon, the main menu and the
    // toolbars "Estándar" and "Resultados" (the latter on a row of its own,
    // for its wide combo box), the pictures the image collections lend, and
    // a status bar with the given pane widths (the first is the message
    // pane); false when a part cannot be made.
    bool CreaVentana(int ancho, int alto, const std::string& icono, int idMenu,
                     const std::vector<BarraHerramientas>& colecciones, const std::vector<int>& anchosEstado);
    // One of the program's four tree panes: the pane, its title and error
    // strings, its window id and its picture.
    struct PanelArbol {
        CPaneArbol* Pane;
        int IdTitulo, Id, IdError;
        std::string Icono;
    };
    // Creates the nodes, elements, supports and loads panes (in that order)
    // docked on the left in one tab group, nodes in front, the group ancho
    // pixels wide; false after the pane's error message.
    bool CreaPanelesArbol(const std::array<PanelArbol, 4>& paneles, int ancho = 280);

private:
    std::array<CPaneArbol*, 4> Arboles{};   // nodes, elements, supports, loads
    int IdResultados;
    static int IdCombo;
    static std::string ErrorCombo;
};
