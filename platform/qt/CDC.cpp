/*
 * Wraps a painter, a recording or a bare widget as a device context, taking sizes and resolutions
 * from whichever is given, and sets single pixels on the painter and in the recording. On a
 * painter, inverted rubber-band figures are drawn at once. On a widget-only context they are
 * toggled in a list owned by the widget; the widget's update then lets its paint code call
 * PintaFigurasXor to invert them over the fresh picture.
 */
#include "platform/qt/CDC.h"

#include "platform/qt/Grabacion.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

CDC::CDC(QPainter* pintor, bool imprimiendo) : pintor(pintor), imprimiendo(imprimiendo)
{
    if (pintor && pintor->device()) {
        const QPaintDevice* d = pintor->device();
        ancho = d->width();
        alto = d->height();
        pppX = d->logicalDpiX();
        pppY = d->logicalDpiY();
        anchoMM = d->widthMM();
        altoMM = d->heightMM();
    }
}

CDC::CDC(Grabacion* grabacion, int ancho, int alto, int ppp)
    : grabacion(grabacion), ancho(ancho), alto(alto), pppX(ppp), pppY(ppp)
{
    // Millimetres are pixels divided by pixels per inch: 960 pixels at 96 ppp are 10 inches, or
    // 254 mm. A ppp of zero or less leaves both at 0.
    if (ppp > 0) {
        anchoMM = static_cast<int>(std::lround(ancho * 25.4 / ppp));
        altoMM = static_cast<int>(std::lround(alto * 25.4 / ppp));
    }
}

CDC::CDC(QWidget* ventana) : ventana(ventana)
{
    if (ventana) {
        ancho = ventana->width();
        alto = ventana->height();
        pppX = ventana->logicalDpiX();
        pppY = ventana->logicalDpiY();
        anchoMM = ventana->widthMM();
        altoMM = ventana->heightMM();
    }
}

int CDC::GetDeviceCaps(int indice) const
{
    switch (indice) {
    case HORZSIZE: return anchoMM;
    case VERTSIZE: return altoMM;
    case HORZRES: return ancho;
    case VERTRES: return alto;
    case LOGPIXELSX: return pppX;
    case LOGPIXELSY: return pppY;
    default: return 0;
    }
}

void CDC::SetPixel(int x, int y, Gdiplus::ARGB color)
{
    if (grabacion) {
        Primitiva p;
        p.tipo = Primitiva::Pixel;
        p.puntos = {Gdiplus::PointF(x, y)};
        // The recorded pixel uses the same point for world and device coordinates, since x and y
        // are already device pixels.
        p.puntosDispositivo = p.puntos;
        p.conBrocha = true;
        p.colorBrocha = color;
        grabacion->Anade(std::move(p));
    }
    if (pintor) {
        // Resetting the transform puts x and y on device pixels, and save/restore gives the
        // caller's transform back.
        pintor->save();
        pintor->resetTransform();
        pintor->fillRect(QRect(x, y, 1, 1), QColor::fromRgba(color));
        pintor->restore();
    }
}

namespace {

// The inverted figures of one window, kept as a child object of its widget.
class ListaXor : public QObject {
public:
    // Making the list a child of the widget means Qt deletes it with the widget, and BuscaLista
    // can find it among the children.
    explicit ListaXor(QWidget* ventana) : QObject(ventana) {}
    std::vector<FiguraXor> Figuras;
};

ListaXor* BuscaLista(const QWidget* ventana)
{
    for (QObject* hijo : ventana->children())
        if (auto* lista = dynamic_cast<ListaXor*>(hijo))
            return lista;
    return nullptr;
}

// Inverts every pixel of the figure exactly once (a corner shared by two
// sides of a rectangle too, or it would come back).
void Invierte(QPainter& p, const FiguraXor& f)
{
    p.save();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    if (!f.Rectangulo) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // A line whose two ends are the same point is inverted as one pixel.
        if (f.X1 == f.X2 && f.Y1 == f.Y2)
            p.fillRect(QRect(f.X1, f.Y1, 1, 1), Qt::black);
        else
            p.drawLine(f.X1, f.Y1, f.X2, f.Y2);
    } else {
        // The outline is four strips that never overlap: full-width top and bottom rows, plus side
        // columns that cover only the rows between them. For corners (2,2) and (4,5), the top is
        // y=2, the bottom y=5, and the sides are x=2 and x=4 over y=3..4. A flat or thin rectangle
        // skips the strips that would repeat.
        const int x0 = std::min(f.X1, f.X2), x1 = std::max(f.X1, f.X2);
        const int y0 = std::min(f.Y1, f.Y2), y1 = std::max(f.Y1, f.Y2);
        const int ancho = x1 - x0 + 1;
        p.fillRect(QRect(x0, y0, ancho, 1), Qt::black);
        if (y1 > y0)
            p.fillRect(QRect(x0, y1, ancho, 1), Qt::black);
        if (y1 - y0 > 1) {
            p.fillRect(QRect(x0, y0 + 1, 1, y1 - y0 - 1), Qt::black);
            if (x1 > x0)
                p.fillRect(QRect(x1, y0 + 1, 1, y1 - y0 - 1), Qt::black);
        }
    }
    p.restore();
}

void DibujaXor(CDC* dc, const FiguraXor& f)
{
    if (!dc)
        return;
    if (QPainter* p = dc->Pintor()) {
        Invierte(*p, f);
        return;
    }
    QWidget* ventana = dc->Ventana();
    if (!ventana)
        return;
    ListaXor* lista = BuscaLista(ventana);
    if (!lista)
        lista = new ListaXor(ventana);
    auto& figuras = lista->Figuras;
    // The same figure again erases it: it leaves the list.
    auto igual = std::find(figuras.begin(), figuras.end(), f);
    // Figures are compared corner by corner in order, so the line (5,5,1,1) drawn after (1,1,5,5)
    // is added, not removed.
    if (igual != figuras.end())
        figuras.erase(igual);
    else
        figuras.push_back(f);
    ventana->update();
}

}  // namespace

void DibujaLineaXor(CDC* dc, int x1, int y1, int x2, int y2)
{
    DibujaXor(dc, FiguraXor{false, x1, y1, x2, y2});
}

void DibujaRectanguloXor(CDC* dc, int x1, int y1, int x2, int y2)
{
    DibujaXor(dc, FiguraXor{true, x1, y1, x2, y2});
}

std::vector<FiguraXor> FigurasXor(const QWidget* ventana)
{
    const ListaXor* lista = ventana ? BuscaLista(ventana) : nullptr;
    return lista ? lista->Figuras : std::vector<FiguraXor>{};
}

void PintaFigurasXor(const QWidget* ventana, QPainter& pintor)
{
    if (const ListaXor* lista = ventana ? BuscaLista(ventana) : nullptr)
        for (const FiguraXor& f : lista->Figuras)
            Invierte(pintor, f);
}
