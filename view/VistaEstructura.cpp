/*
 * Maps the world window onto the drawing area and keeps a history of earlier windows.
 * ZoomAlrededor changes the window about a point without storing the old one, so a caller that
 * wants undo calls AlmacenaZoom first, and OnDeshacerZoom brings the newest stored window back.
 */
#include "view/VistaEstructura.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/StatusBar.h"

#include <algorithm>
#include <cmath>

void CVistaEstructura::SetPanel(int indice, const std::string& texto)
{
    if (MainFrame && MainFrame->GetStatusBar())
        MainFrame->GetStatusBar()->SetPaneText(indice, texto);
}

void CVistaEstructura::AjustaTransformacion(Gdiplus::Graphics* g) const
{
    int w = Imprimiendo ? AnchoImpresora : AnchoCliente;
    int h = Imprimiendo ? AltoImpresora : AltoCliente;
    g->SetPageScale(Imprimiendo ? 1.0f / EscalaImpresora : 1.0f);
    // A size that is not positive becomes 2 pixels, so the scale below has a positive numerator.
    if (w <= 0) w = 2;
    if (h <= 0) h = 2;
    const float ancho = XMax - XMin, alto = YMax - YMin;
    // A window of zero extent (one node, or nodes on one line) takes its
    // scale from the other direction; with none at all, one pixel a unit.
    float s = std::min(ancho > 0 ? w / ancho : INFINITY, alto > 0 ? h / alto : INFINITY);
    if (!std::isfinite(s) || s <= 0)
        s = 1.0f;
    // Example: an 800 x 600 area and a window of 0..1200 both ways give s = min(800/1200,
    // 600/1200) = 0.5. The centre (600, 600) moves to the origin, is scaled with y flipped, and
    // lands at pixel (400, 300).
    g->ResetTransform();
    g->TranslateTransform(-(XMin + XMax) / 2, -(YMin + YMax) / 2);
    g->ScaleTransform(s, -s, Gdiplus::MatrixOrderAppend);
    g->TranslateTransform(w / 2.0f, h / 2.0f, Gdiplus::MatrixOrderAppend);
}

void CVistaEstructura::AlmacenaZoom()
{
    ListaZoom.push_front(std::make_unique<ZOOMW>(ZOOMW{XMin, XMax, YMin, YMax}));
}

void CVistaEstructura::OnDeshacerZoom()
{
    if (ListaZoom.empty())
        return;
    const ZOOMW z = *ListaZoom.front();
    ListaZoom.pop_front();
    XMin = z.XMin;
    XMax = z.XMax;
    YMin = z.YMin;
    YMax = z.YMax;
    Invalidate();
    SetPanel(3, std::string(65, ' '));
}

void CVistaEstructura::ZoomAlrededor(float cx, float cy, bool amplia)
{
    // Half-width and half-height of the new window.
    const float h = amplia ? (XMax - XMin) / FactorZoom * 0.5f : (XMax - XMin) * FactorZoom * 0.5f;
    const float hh = amplia ? (YMax - YMin) / FactorZoom * 0.5f : (YMax - YMin) * FactorZoom * 0.5f;
    // Example: with width 1200 and FactorZoom 1.5, zooming in gives h = 400, an 800-wide window,
    // and zooming out gives h = 900, 1800 wide.
    XMin = cx - h;
    XMax = cx + h;
    YMin = cy - hh;
    YMax = cy + hh;
}

bool CVistaEstructura::OnPreparePrinting(CPrintInfo* info)
{
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
}
