// Device context: what a view draws on (a widget's painter, a printer page,
// an image, an SVG file, the clipboard picture or a recording). Graphics
// objects are made on it; it also answers the device capabilities the views
// ask for (pixels, millimetres, pixels per inch) and sets single pixels.
// Rubber bands (a zoom box, a bar being drawn) are inverted figures: drawing
// the same figure twice gives the picture back.
#pragma once

#include "platform/qt/GdiplusBase.h"

#include <vector>

class QPainter;
class QWidget;
class Grabacion;

// Indexes of GetDeviceCaps.
enum {
    HORZSIZE = 4,     // width in millimetres
    VERTSIZE = 6,     // height in millimetres
    HORZRES = 8,      // width in pixels
    VERTRES = 10,     // height in pixels
    LOGPIXELSX = 88,  // pixels per inch
    LOGPIXELSY = 90
};

class CDC {
public:
    // On an open painter; size and resolution are those of its device.
    explicit CDC(QPainter* pintor, bool imprimiendo = false);
    // A device of ancho x alto pixels at ppp pixels per inch that only records.
    CDC(Grabacion* grabacion, int ancho, int alto, int ppp = 96);
    // A window's client area with nothing to paint on: for converting between
    // device and world points outside painting (mouse handlers) and for
    // reading the screen's sizes.
    explicit CDC(QWidget* ventana);

    QPainter* Pintor() const { return pintor; }
    Grabacion* GetGrabacion() const { return grabacion; }
    void SetGrabacion(Grabacion* g) { grabacion = g; }   // record while painting too
    QWidget* Ventana() const { return ventana; }
    bool IsPrinting() const { return imprimiendo; }
    int GetDeviceCaps(int indice) const;

    // One pixel at device coordinates, whatever transform a graphics has.
    void SetPixel(int x, int y, Gdiplus::ARGB color);

private:
    QPainter* pintor = nullptr;
    QWidget* ventana = nullptr;
    Grabacion* grabacion = nullptr;
    bool imprimiendo = false;
    int ancho = 0, alto = 0, pppX = 96, pppY = 96, anchoMM = 0, altoMM = 0;
};

// An inverted figure between two device points: a line, or the outline of
// the rectangle they are opposite corners of.
struct FiguraXor {
    bool Rectangulo = false;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const FiguraXor&) const = default;
};

// Draw a line or a rectangle's outline by inverting the pixels under it, so
// that the same call again erases it. On a window's device context the figure
// joins (or, drawn a second time, leaves) the window's list of inverted
// figures, which is painted over the picture at every repaint; on a painter
// the pixels are inverted at once.
void DibujaLineaXor(CDC* dc, int x1, int y1, int x2, int y2);
void DibujaRectanguloXor(CDC* dc, int x1, int y1, int x2, int y2);
// The inverted figures a window shows, in the order they were drawn.
std::vector<FiguraXor> FigurasXor(const QWidget* ventana);
// Inverts the window's figures on a painter of that window (after the picture).
void PintaFigurasXor(const QWidget* ventana, QPainter& pintor);
