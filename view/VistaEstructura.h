// What the plane-frame and the space-frame views share: as the document sees
// them, the graphic options that travel with the model file and the
// initialisation defaults, fitting the picture to the window and the status
// panes of the main frame; and the world window the picture shows, its zoom
// history and the world transform onto the drawing area.
#pragma once

#include "platform/qt/Gdiplus.h"
#include "platform/qt/View.h"

#include <list>
#include <memory>
#include <string>

class CFrameWndEx;
namespace XMLUTIL { class NodeRef; }

// One saved world window of the zoom history.
struct ZOOMW {
    float XMin, XMax, YMin, YMax;
};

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

    // Page scale and world transform that fit the world window into the
    // drawing area, same scale in x and y, y upwards.
    void AjustaTransformacion(Gdiplus::Graphics* g) const;
    // Zoom history: the window pushed, and the last one back.
    void AlmacenaZoom();
    void OnDeshacerZoom();
    // Zoom in (divide the window by FactorZoom) or out (multiply) about (cx, cy).
    void ZoomAlrededor(float cx, float cy, bool amplia);
    // The picture prints on one page, whatever the size of the structure.
    bool OnPreparePrinting(CPrintInfo* info) override;

    CFrameWndEx* MainFrame = nullptr;
    // World window (model length units) and zoom step.
    float XMin = -100.0f, YMin = -100.0f, XMax = 1100.0f, YMax = 1100.0f;
    float FactorZoom = 1.5f;
    std::list<std::unique_ptr<ZOOMW>> ListaZoom;   // newest first

    // Drawing area: the window's client size, or the printer's page.
    int Imprimiendo = 0;
    int AnchoImpresora = 0, AltoImpresora = 0;
    int AnchoCliente = 0, AltoCliente = 0;
    float EscalaImpresora = 1.0f;
};
