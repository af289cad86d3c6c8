// The plane-frame program's main window: menu bar, the toolbars "Estándar" and
// "Resultados" (with the load-case combo box), the status bar with its four
// panes, and the four tree panes tabbed together on the left.
#pragma once

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/ToolBar.h"
#include "ui/PaneCargas.h"
#include "ui/PaneElementos.h"
#include "ui/PaneLigaduras.h"
#include "ui/PaneNudos.h"

class CFrazolDoc;

class CMainFrame : public CFrameWndEx {
public:
    CMainFrame();
    ~CMainFrame() override;

    int OnCreate() override;
    // A fresh load-case combo box whenever "Resultados" is loaded or reset,
    // refilled at once when there is a document.
    void OnResetToolBar(int idBarra) override;
    bool CreaPaneles();

    // The first combo-box button with command 314 on any toolbar; ends the
    // program with a message when there is none.
    static CMFCToolBarComboBoxButton* GetComboBoxListaHipotesis();
    // The last button 314 of "Resultados", redrawn; a message when none.
    CMFCToolBarButton* ResetComboBoxListaHipotesis();

    CMFCToolBar ToolBarEstandar;
    CMFCToolBar ToolBarResultados;
    CMFCStatusBar StatusBar;
    CPaneNudos PaneNudos;
    CPaneElementos PaneElementos;
    CPaneLigaduras PaneLigaduras;
    CPaneCargas PaneCargas;
    CFrazolDoc* Doc = nullptr;

private:
    int Ancho = 1000;
    int Alto = 600;
};
