// What the main windows of both programs share: the toolbars "Estándar" and
// "Resultados" with the load-case combo box, the status bar, the document that
// fills the combo box, and the four tree panes that the document refills
// (each program has its own panes).
#pragma once

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/ToolBar.h"

#include <string>

class CDocumentoEstructura;
class Estructura;

class CMarcoEstructura : public CFrameWndEx {
public:
    // idResultados: the toolbar that holds the combo box; idCombo: its command.
    CMarcoEstructura(const Recursos& recursos, int idResultados, int idCombo, std::string errorCombo);

    // A fresh load-case combo box whenever "Resultados" is loaded or reset,
    // refilled at once when there is a document.
    void OnResetToolBar(int idBarra) override;

    // The first combo-box button with the combo command on any toolbar; ends
    // the program with a message when there is none.
    static CMFCToolBarComboBoxButton* GetComboBoxListaHipotesis();
    // The last combo button of "Resultados", redrawn; a message when none.
    CMFCToolBarButton* ResetComboBoxListaHipotesis();

    // The tree panes: emptied, or refilled from the document's model (the
    // load pane before or after the support pane) and given the document.
    virtual void VaciaPaneles() = 0;
    virtual void ActualizaPaneles(CDocumentoEstructura* doc, bool cargasAntesQueLigaduras) = 0;
    // Only the panes named by the bits of CDocumentoEstructura::Paneles.
    virtual void ActualizaPanel(CDocumentoEstructura* doc, unsigned paneles) = 0;

    CMFCToolBar ToolBarEstandar;
    CMFCToolBar ToolBarResultados;
    CMFCStatusBar StatusBar;
    CDocumentoEstructura* Doc = nullptr;

private:
    int IdResultados;
    static int IdCombo;
    static std::string ErrorCombo;
};
