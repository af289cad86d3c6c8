// A known drawing for the graphics tests: a world window 0..100 x 0..50 with
// y up on a device of 400 x 200 pixels, so world (x, y) lands on device
// (4x, 200 - 4y). It holds a red line 2 units wide from (10, 10) to (90, 10),
// a blue filled triangle (10, 20), (30, 20), (20, 40), a green dashed circle
// of radius 10 about (70, 30), and two texts drawn the way the views draw
// them (own transform between Save and Restore): "Índice" centred on
// (50, 45) and "Vertical" turned 90 degrees at (20, 5), both of size 5.
#pragma once

#include "platform/qt/Gdiplus.h"

#include <algorithm>
#include <string>

namespace prueba {

constexpr int kAncho = 400, kAlto = 200;

inline void AjustaMundo(Gdiplus::Graphics& g, float xmin, float ymin, float xmax, float ymax, int w, int h)
{
    using namespace Gdiplus;
    const float s = std::min(w / (xmax - xmin), h / (ymax - ymin));
    g.ResetTransform();
    g.TranslateTransform(-(xmin + xmax) / 2, -(ymin + ymax) / 2, MatrixOrderAppend);
    g.ScaleTransform(s, -s, MatrixOrderAppend);
    g.TranslateTransform(w / 2.0f, h / 2.0f, MatrixOrderAppend);
}

inline void Texto(Gdiplus::Graphics& g, const std::string& t, float x, float y, float angulo,
                  const Gdiplus::Font& f, const Gdiplus::StringFormat& formato, const Gdiplus::Brush& brocha)
{
    using namespace Gdiplus;
    const GraphicsState estado = g.Save();
    g.TranslateTransform(x, y);
    g.RotateTransform(angulo);
    g.ScaleTransform(1, -1);
    g.DrawString(t, &f, RectF(0, 0, 0, 0), &formato, &brocha);
    g.Restore(estado);
}

inline void Dibuja(CDC& dc)
{
    using namespace Gdiplus;
    Graphics g(&dc);
    AjustaMundo(g, 0, 0, 100, 50, kAncho, kAlto);

    Pen rojo(Color(255, 0, 0), 2.0f);
    g.DrawLine(&rojo, 10, 10, 90, 10);

    SolidBrush azul(Color(0, 0, 255));
    const PointF triangulo[3] = {PointF(10, 20), PointF(30, 20), PointF(20, 40)};
    g.FillPolygon(&azul, triangulo, 3);

    Pen verde(Color(0, 128, 0), 0.5f);
    verde.SetDashStyle(DashStyleDash);
    g.DrawEllipse(&verde, 60, 20, 20, 20);

    Font fuente("Arial", 5, FontStyleRegular, UnitWorld);
    StringFormat centro;
    centro.SetAlignment(StringAlignmentCenter);
    centro.SetLineAlignment(StringAlignmentCenter);
    SolidBrush negro(Color(0, 0, 0));
    Texto(g, "Índice", 50, 45, 0, fuente, centro, negro);
    StringFormat abajoDerecha;
    Texto(g, "Vertical", 20, 5, 90, fuente, abajoDerecha, negro);
}

}  // namespace prueba
