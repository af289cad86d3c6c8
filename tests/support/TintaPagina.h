// Measuring a printed page: how much of a line's colour the paper carries
// across the line. Each pixel is read as the share a of the colour over the
// white paper (pixel = a colour + (1 - a) white, by least squares, a in
// [0, 1]); the pixels on a short segment across the line give the line's
// darkest share and its width in pixels of full colour.
#pragma once

#include "platform/qt/Grabacion.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

struct TintaLinea {
    double Ancho = 0;    // sum of the shares: width in pixels of full colour
    double Maxima = 0;   // the darkest share on the segment
};

inline double CuotaColor(QRgb pixel, QRgb color)
{
    const double c[3] = {255.0 - qRed(color), 255.0 - qGreen(color), 255.0 - qBlue(color)};
    const double p[3] = {255.0 - qRed(pixel), 255.0 - qGreen(pixel), 255.0 - qBlue(pixel)};
    const double cc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    if (cc == 0)
        return 0;
    return std::clamp((p[0] * c[0] + p[1] * c[1] + p[2] * c[2]) / cc, 0.0, 1.0);
}

// Across the straight segment a-b (device pixels of the image) at its middle,
// alcance pixels to each side.
inline TintaLinea TintaTransversal(const QImage& pagina, Gdiplus::PointF a, Gdiplus::PointF b, QRgb color,
                                   int alcance)
{
    TintaLinea t;
    const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
    if (l == 0)
        return t;
    const double nx = -dy / l, ny = dx / l;
    const double mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
    // Quarter-pixel steps, so that a slanted line's width is not lost
    // between the pixels the samples fall on.
    constexpr int porPixel = 4;
    for (int k = -alcance * porPixel; k <= alcance * porPixel; ++k) {
        const double d = static_cast<double>(k) / porPixel;
        const int x = static_cast<int>(std::floor(mx + d * nx)), y = static_cast<int>(std::floor(my + d * ny));
        if (!pagina.valid(x, y))
            continue;
        const double s = CuotaColor(pagina.pixel(x, y), color);
        t.Ancho += s / porPixel;
        t.Maxima = std::max(t.Maxima, s);
    }
    return t;
}

// The solid straight lines of a recording in one pen colour whose device
// length is at least minimo pixels.
inline std::vector<const Primitiva*> LineasLargas(const Grabacion& rec, Gdiplus::ARGB color, double minimo)
{
    std::vector<const Primitiva*> salida;
    for (const Primitiva* p : rec.DeTipo(Primitiva::Linea)) {
        if (p->colorPluma != color || p->trazo != Gdiplus::DashStyleSolid || p->puntosDispositivo.size() != 2)
            continue;
        const Gdiplus::PointF& a = p->puntosDispositivo[0];
        const Gdiplus::PointF& b = p->puntosDispositivo[1];
        if (std::hypot(b.X - a.X, b.Y - a.Y) >= minimo)
            salida.push_back(p);
    }
    return salida;
}

// Every solid line of that colour, 5 mm long or more, printed at ppp pixels an
// inch: somewhere across it the paper carries the full colour (a share of 0.9
// at least) over a quarter of a millimetre at least.
inline void CompruebaLineasImpresas(const QImage& pagina, const Grabacion& rec, Gdiplus::ARGB color, int ppp)
{
    const double cuartoMM = 0.25 / 25.4 * ppp;
    const int alcance = static_cast<int>(std::ceil(0.4 / 25.4 * ppp));
    const auto lineas = LineasLargas(rec, color, 5.0 / 25.4 * ppp);
    EXPECT_FALSE(lineas.empty()) << std::hex << color;
    for (const Primitiva* p : lineas) {
        const TintaLinea t = TintaTransversal(pagina, p->puntosDispositivo[0], p->puntosDispositivo[1],
                                              QColor::fromRgba(color).rgb(), alcance);
        EXPECT_GE(t.Maxima, 0.9) << std::hex << color << std::dec << " en " << p->puntos[0].X << ","
                                 << p->puntos[0].Y;
        EXPECT_GE(t.Ancho, 0.9 * cuartoMM) << std::hex << color << std::dec << " en el papel "
                                           << p->puntosDispositivo[0].X << "," << p->puntosDispositivo[0].Y
                                           << " a " << p->puntosDispositivo[1].X << ","
                                           << p->puntosDispositivo[1].Y;
    }
}
