// The space-frame program's main window: the plane program's frame with two
// more dockable strips for the viewpoint (azimuth and tilt at the bottom,
// elevation on the left), the space tree panes and a status bar of three
// panes besides the message pane.
#pragma once

#include "dremix/DremixView.h"
#include "dremix/PanesDremix.h"
#include "dremix/PanesPuntoVista.h"
#include "comun/ui/MarcoEstructura.h"

class CMainFrame3D : public CMarcoEstructura, public CMarcoVistaEspacial {
public:
    CMainFrame3D();
    ~CMainFrame3D() override;

    int OnCreate() override;

    // What the space view asks of its frame.
    void MuestraPuntoVista(int acimut, int elevacion, int inclinacion) override;
    void SeleccionaNudoEnArbol(Nudo* n) override;
    void SeleccionaElementoEnArbol(Elemento* e) override;

    CPaneDialogAcimut PaneAcimut;
    CPaneDialogAltura PaneAltura;
    CPaneNudos3D PaneNudos;
    CPaneElementos3D PaneElementos;
    CPaneLigaduras3D PaneLigaduras;
    CPaneCargas3D PaneCargas;

private:
    bool CreaPanelesPuntoVista();
    bool CreaPaneles();
    int Ancho = 1000;
    int Alto = 600;
};
