// What the plane-frame and the space-frame views share as the document sees
// them: the graphic options that travel with the model file and the
// initialisation defaults, fitting the picture to the window, and the status
// panes of the main frame.
#pragma once

#include "platform/qt/View.h"

#include <string>

class CFrameWndEx;
namespace XMLUTIL { class NodeRef; }

class CVistaEstructura : public CView {
public:
    // Graphic options: the defaults of a length and force unit, and the
    // model file's OpcionesGraficas.
    virtual void SetValoresPorDefecto(int unidadLongitud, int unidadFuerza) = 0;
    virtual void EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz) = 0;
    virtual void LeeOpcionesGraficas(XMLUTIL::NodeRef raiz) = 0;
    // Fits the whole model into the window.
    virtual void Centra() = 0;
    // Status panes: the model's units and the default profile.
    virtual void UpdatePanelUnidades() = 0;
    virtual void UpdatePanelPerfil() = 0;
    // Writes a status pane of the main frame (nothing without one).
    void SetPanel(int indice, const std::string& texto);

    CFrameWndEx* MainFrame = nullptr;
};
