#include "platform/qt/CDC.h"

#include "platform/qt/Grabacion.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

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
    if (ppp > 0) {
        anchoMM = static_cast<int>(std::lround(ancho * 25.4 / ppp));
        altoMM = static_cast<int>(std::lround(alto * 25.4 / ppp));
    }
}

CDC::CDC(const QWidget* ventana)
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
        p.puntosDispositivo = p.puntos;
        p.conBrocha = true;
        p.colorBrocha = color;
        grabacion->Anade(std::move(p));
    }
    if (pintor) {
        pintor->save();
        pintor->resetTransform();
        pintor->fillRect(QRect(x, y, 1, 1), QColor::fromRgba(color));
        pintor->restore();
    }
}
