// The plane-frame program's main window: menu bar, the toolbars "Estándar" and
// "Resultados" (with the load-case combo box), the status bar with its four
// panes, and the four tree panes tabbed together on the left.
#pragma once

#include "comun/ui/MarcoEstructura.h"
#include "comun/ui/PaneCargas.h"
#include "comun/ui/PaneElementos.h"
#include "comun/ui/PaneLigaduras.h"
#include "comun/ui/PaneNudos.h"

class CMainFrame : public CMarcoEstructura {
public:
    CMainFrame();
    ~CMainFrame() override;

    int OnCreate() override;
    bool CreaPaneles();

    CPaneNudos PaneNudos;
    CPaneElementos PaneElementos;
    CPaneLigaduras PaneLigaduras;
    CPaneCargas PaneCargas;

private:
    int Ancho = 1000;
    int Alto = 600;
};
