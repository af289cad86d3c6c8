// What the plane-frame and the space-frame views share: as the document sees
// them, the graphic options that travel with the model file and the
// initialisation defaults, fitting the picture to the window and the status
// panes of the main frame; the world window the picture shows, its zoom
// history and the world transform onto the drawing area; and the view font,
// its string formats and the text routine.
#pragma once

#include "platform/qt/Gdiplus.h"
#include "platform/qt/View.h"

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFrameWndEx;
namespace XMLUTIL { class NodeRef; }

// One saved world window of the zoom history.
struct ZOOMW {
    float XMin, XMax, YMin, YMax;
};

class CVistaEstructura : public CView {
public:
    // The six string formats and the view font (Arial, 60 world units).
    CVistaEstructura();
    ~CVistaEstructura() override;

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
    // Colours named by attributes of nodo, each "%d %d %d" (red, green,
    // blue; components without a number keep their value), read as opaque.
    static void LeeColoresNodo(XMLUTIL::NodeRef nodo,
                               const std::vector<std::pair<const char*, Gdiplus::ARGB*>>& colores);
    // The visual style named by the attribute "AppLook", when it is one of the
    // framework's (any case), becomes the look of every window.
    void LeeAppLook(XMLUTIL::NodeRef nodo);
    // The numbers at the start of a text, separated by blanks, up to the first
    // word that is not a number ("inf", "nan" and hexadecimal are not numbers).
    static std::vector<std::string> NumerosIniciales(const std::string& texto);
    // Writes a status pane of the main frame (nothing without one).
    void SetPanel(int indice, const std::string& texto);

    // Page scale and world transform that fit the world window into the
    // drawing area, same scale in x and y, y upwards.
    void AjustaTransformacion(Gdiplus::Graphics* g) const;
    // Zoom history: the window pushed, and the last one back (false, nothing
    // changed, when the history is empty); the command also clears pane 3.
    void AlmacenaZoom();
    bool RecuperaZoom();
    void OnDeshacerZoom();
    // Zoom in (divide the window by FactorZoom) or out (multiply) about (cx, cy).
    void ZoomAlrededor(float cx, float cy, bool amplia);
    // The picture prints on one page, whatever the size of the structure.
    bool OnPreparePrinting(CPrintInfo* info) override;

    // One text at a world point, upright, turned by angulo degrees; with
    // caja, on a box of ColorFondoTexto. Default brush ColorTexto, default
    // format FormatoCentro.
    void DibujaTexto(Gdiplus::Graphics* g, const std::string& texto, float x, float y,
                     const Gdiplus::StringFormat* formato = nullptr,
                     const Gdiplus::Brush* brocha = nullptr, float angulo = 0.0f, bool caja = false);
    // The view font with the same face and another size (world units).
    void CambiaTamanoLetra(float tamano);
    float GetTamanoLetra() const { return FuenteTexto->GetSize(); }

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

    // Colours of the texts and of the boxes under them, ARGB.
    Gdiplus::ARGB ColorTexto = 0xFF000000;
    Gdiplus::ARGB ColorFondoTexto = 0xFFFFFFFF;
    // Text objects, owned for the view's whole life.
    std::unique_ptr<Gdiplus::Font> FuenteTexto;
    std::unique_ptr<Gdiplus::StringFormat> FormatoCentro, FormatoArriba, FormatoArribaDerecha,
        FormatoArribaIzquierda, FormatoAbajoDerecha, FormatoAbajoIzquierda;
    // The visual style the last AppLook chose ("" none).
    std::string AppLook;
    // Face asked for the view font (the installed fallback draws when it is missing).
    std::string FamiliaFuente = "Arial";
};
