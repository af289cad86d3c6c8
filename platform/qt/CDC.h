// Device context: what a view draws on (a widget's painter, a printer page,
// an image, an SVG file, the clipboard picture or a recording). Graphics
// objects are made on it; it also answers the device capabilities the views
// ask for (pixels, millimetres, pixels per inch) and sets single pixels.
#pragma once

#include "platform/qt/GdiplusBase.h"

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
    explicit CDC(const QWidget* ventana);

    QPainter* Pintor() const { return pintor; }
    Grabacion* GetGrabacion() const { return grabacion; }
    void SetGrabacion(Grabacion* g) { grabacion = g; }   // record while painting too
    bool IsPrinting() const { return imprimiendo; }
    int GetDeviceCaps(int indice) const;

    // One pixel at device coordinates, whatever transform a graphics has.
    void SetPixel(int x, int y, Gdiplus::ARGB color);

private:
    QPainter* pintor = nullptr;
    Grabacion* grabacion = nullptr;
    bool imprimiendo = false;
    int ancho = 0, alto = 0, pppX = 96, pppY = 96, anchoMM = 0, altoMM = 0;
};
