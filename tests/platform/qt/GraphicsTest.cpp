// The graphics layer on the recording target: geometry in world coordinates,
// transforms between device and world, saved states, string measuring and
// the failure paths that must not stop a drawing.
#include "platform/qt/Gdiplus.h"
#include "platform/qt/Grabacion.h"
#include "tests/platform/qt/DibujoPrueba.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

using namespace Gdiplus;

namespace {

void EsperaPunto(const PointF& p, float x, float y, float tolerancia = 1e-3f)
{
    EXPECT_NEAR(p.X, x, tolerancia);
    EXPECT_NEAR(p.Y, y, tolerancia);
}

}  // namespace

TEST(Graphics, RecordsTheKnownDrawingInWorldCoordinates)
{
    Grabacion grabacion;
    CDC dc(&grabacion, prueba::kAncho, prueba::kAlto);
    prueba::Dibuja(dc);

    const auto& p = grabacion.Primitivas();
    ASSERT_EQ(p.size(), 5u);

    EXPECT_EQ(p[0].tipo, Primitiva::Linea);
    ASSERT_EQ(p[0].puntos.size(), 2u);
    EsperaPunto(p[0].puntos[0], 10, 10);
    EsperaPunto(p[0].puntos[1], 90, 10);
    EsperaPunto(p[0].puntosDispositivo[0], 40, 160);   // (4x, 200 - 4y)
    EsperaPunto(p[0].puntosDispositivo[1], 360, 160);
    EXPECT_TRUE(p[0].conPluma);
    EXPECT_EQ(p[0].colorPluma, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(p[0].anchoPluma, 2.0f);
    EXPECT_EQ(p[0].trazo, DashStyleSolid);
    EXPECT_FALSE(p[0].conBrocha);

    EXPECT_EQ(p[1].tipo, Primitiva::PoligonoRelleno);
    ASSERT_EQ(p[1].puntos.size(), 3u);
    EsperaPunto(p[1].puntos[2], 20, 40);
    EXPECT_TRUE(p[1].conBrocha);
    EXPECT_EQ(p[1].colorBrocha, 0xFF0000FFu);
    EXPECT_FALSE(p[1].conPluma);

    EXPECT_EQ(p[2].tipo, Primitiva::Elipse);
    EXPECT_FLOAT_EQ(p[2].rect.X, 60);
    EXPECT_FLOAT_EQ(p[2].rect.Y, 20);
    EXPECT_FLOAT_EQ(p[2].rect.Width, 20);
    EXPECT_FLOAT_EQ(p[2].rect.Height, 20);
    EXPECT_EQ(p[2].colorPluma, 0xFF008000u);
    EXPECT_FLOAT_EQ(p[2].anchoPluma, 0.5f);
    EXPECT_EQ(p[2].trazo, DashStyleDash);

    // Texts drawn under their own transform land where the caller's world
    // puts them, with the size and angle they have there.
    EXPECT_EQ(p[3].tipo, Primitiva::Texto);
    EXPECT_EQ(p[3].texto, "\xCDndice");
    EsperaPunto(p[3].puntos[0], 50, 45);
    EsperaPunto(p[3].puntosDispositivo[0], 200, 20);
    EXPECT_NEAR(p[3].tamanoLetra, 5, 1e-4);
    EXPECT_NEAR(p[3].anguloTexto, 0, 1e-4);
    EXPECT_EQ(p[3].alineacion, StringAlignmentCenter);
    EXPECT_EQ(p[3].alineacionLinea, StringAlignmentCenter);
    EXPECT_EQ(p[3].colorBrocha, 0xFF000000u);
    EXPECT_FALSE(p[3].familia.empty());
    EXPECT_NEAR(p[3].rect.X + p[3].rect.Width / 2, 50, 1e-3);   // measured box centred on the anchor
    EXPECT_NEAR(p[3].rect.Y + p[3].rect.Height / 2, 45, 1e-3);
    EXPECT_GT(p[3].rect.Height, 5);
    EXPECT_LT(p[3].rect.Height, 7);

    EXPECT_EQ(p[4].texto, "Vertical");
    EsperaPunto(p[4].puntos[0], 20, 5);
    EXPECT_NEAR(p[4].anguloTexto, 90, 1e-3);   // reads upwards along world Y
    EXPECT_EQ(p[4].alineacion, StringAlignmentNear);
}

TEST(Graphics, WorldWindowMapsToTheClientAreaAndBack)
{
    // Window -100..1100 both ways on 800 x 400 pixels: s = 400 / 1200 = 1/3.
    Grabacion grabacion;
    CDC dc(&grabacion, 800, 400);
    Graphics g(&dc);
    prueba::AjustaMundo(g, -100, -100, 1100, 1100, 800, 400);

    PointF aDispositivo[2] = {PointF(500, 500), PointF(-100, -100)};
    ASSERT_EQ(g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, aDispositivo, 2), Ok);
    EsperaPunto(aDispositivo[0], 400, 200);
    EsperaPunto(aDispositivo[1], 200, 400);

    // Device corner (0, 0): x = 500 - 400 * 3, y = 500 + 200 * 3.
    PointF aMundo[2] = {PointF(400, 200), PointF(0, 0)};
    ASSERT_EQ(g.TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, aMundo, 2), Ok);
    EsperaPunto(aMundo[0], 500, 500, 1e-2f);
    EsperaPunto(aMundo[1], -700, 1100, 1e-2f);

    Point enteros[1] = {Point(200, 400)};
    ASSERT_EQ(g.TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, enteros, 1), Ok);
    EXPECT_EQ(enteros[0].X, -100);
    EXPECT_EQ(enteros[0].Y, -100);
}

TEST(Graphics, BoxFilledWithTheMeasuredRectangleCoversTheText)
{
    // A text turned 30 degrees with a background box, as the views draw values.
    Grabacion grabacion;
    CDC dc(&grabacion, prueba::kAncho, prueba::kAlto);
    Graphics g(&dc);
    prueba::AjustaMundo(g, 0, 0, 100, 50, prueba::kAncho, prueba::kAlto);
    const Font f("Arial", 4, FontStyleRegular, UnitWorld);
    StringFormat formato;
    formato.SetLineAlignment(StringAlignmentFar);
    SolidBrush blanco(Color(255, 255, 255)), negro(Color(0, 0, 0));
    const GraphicsState estado = g.Save();
    g.TranslateTransform(30, 20);
    g.RotateTransform(30);
    g.ScaleTransform(1, -1);
    RectF caja;
    ASSERT_EQ(g.MeasureString("12.5", &f, RectF(0, 0, 0, 0), &formato, &caja), Ok);
    g.FillRectangle(&blanco, caja);
    g.DrawString("12.5", &f, RectF(0, 0, 0, 0), &formato, &negro);
    g.Restore(estado);

    const auto& p = grabacion.Primitivas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].tipo, Primitiva::RectanguloRelleno);
    EXPECT_EQ(p[1].tipo, Primitiva::Texto);
    EXPECT_NEAR(p[0].rect.X, p[1].rect.X, 1e-4);
    EXPECT_NEAR(p[0].rect.Y, p[1].rect.Y, 1e-4);
    EXPECT_NEAR(p[0].rect.Width, p[1].rect.Width, 1e-4);
    EXPECT_NEAR(p[0].rect.Height, p[1].rect.Height, 1e-4);
    EXPECT_NEAR(p[1].anguloTexto, 30, 1e-3);
    // Near and far alignment: the text starts at the anchor and stands above
    // it, so the box's corner (x, y + height) in text space is the anchor.
    EsperaPunto(p[0].puntos[3], 30, 20);
    EsperaPunto(p[1].puntos[0], 30, 20);
}

TEST(Graphics, ClientAreaWithoutSurfaceConvertsPoints)
{
    // What a mouse handler uses: the window's size, no painting.
    QWidget ventana;
    ventana.resize(800, 400);
    CDC dc(&ventana);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 800);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 400);
    EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
    Graphics g(&dc);
    prueba::AjustaMundo(g, -100, -100, 1100, 1100, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    PointF p(200, 400);
    ASSERT_EQ(g.TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, &p, 1), Ok);
    EsperaPunto(p, -100, -100, 1e-2f);
    Pen pluma(Color(0, 0, 0));
    EXPECT_EQ(g.DrawLine(&pluma, 0, 0, 1, 1), Ok);
}

TEST(Graphics, PageScaleOfAPrinterPageIsOnePixelPerUnit)
{
    // UnitDisplay on a printer is 1/100 inch; the views set the page scale to
    // 100 / dpi, so one world unit is one printer pixel. On a screen the
    // display unit is the pixel itself.
    Grabacion grabacion;
    CDC pantalla(&grabacion, 100, 100, 96);
    Graphics g(&pantalla);
    EXPECT_EQ(g.GetPageUnit(), UnitDisplay);
    g.SetPageUnit(UnitMillimeter);
    g.SetPageScale(2);
    PointF p(25.4f, 0);   // 2 x 25.4 mm = 2 inches = 192 pixels
    g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
    EXPECT_NEAR(p.X, 192, 1e-3);
    PointF pagina(25.4f, 0);
    g.TransformPoints(CoordinateSpacePage, CoordinateSpaceWorld, &pagina, 1);
    EXPECT_NEAR(pagina.X, 25.4, 1e-4);   // the world transform is identity
}

TEST(Graphics, RestoreBringsBackTheSavedStateAndDropsLaterOnes)
{
    Grabacion grabacion;
    CDC dc(&grabacion, 100, 100);
    Graphics g(&dc);
    const GraphicsState exterior = g.Save();
    g.TranslateTransform(10, 20);
    g.SetPageUnit(UnitPixel);
    g.SetPageScale(2);
    const GraphicsState interior = g.Save();
    g.RotateTransform(30);
    g.SetSmoothingMode(SmoothingModeNone);

    ASSERT_EQ(g.Restore(interior), Ok);
    Matrix m;
    g.GetTransform(&m);
    const Matrix trasladada(1, 0, 0, 1, 10, 20);
    EXPECT_TRUE(m.Equals(&trasladada));
    EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeAntiAlias);

    ASSERT_EQ(g.Restore(exterior), Ok);
    g.GetTransform(&m);
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_EQ(g.GetPageUnit(), UnitDisplay);
    EXPECT_FLOAT_EQ(g.GetPageScale(), 1);

    // The inner state went with the outer one.
    EXPECT_EQ(g.Restore(interior), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), Ok);
}

TEST(Graphics, FailingCallsReportAndDrawingGoesOn)
{
    Grabacion grabacion;
    CDC dc(&grabacion, 100, 100);
    Graphics g(&dc);
    Pen pluma(Color(0, 0, 0));
    SolidBrush brocha(Color(0, 0, 0));
    const PointF uno[1] = {PointF(0, 0)};
    const PointF dos[2] = {PointF(0, 0), PointF(1, 1)};
    const PointF conNan[2] = {PointF(0, 0), PointF(std::nanf(""), 1)};

    struct Caso {
        const char* que;
        Status estado;
    };
    const Caso casos[] = {
        {"line without pen", g.DrawLine(nullptr, 0, 0, 1, 1)},
        {"polyline of one point", g.DrawLines(&pluma, uno, 1)},
        {"filled polygon of two points", g.FillPolygon(&brocha, dos, 2)},
        {"point that is not a number", g.DrawLines(&pluma, conNan, 2)},
        {"ellipse without brush", g.FillEllipse(nullptr, 0, 0, 1, 1)},
        {"string without font", g.DrawString("x", nullptr, PointF(0, 0), nullptr, &brocha)},
        {"page unit world", g.SetPageUnit(UnitWorld)},
        {"page scale zero", g.SetPageScale(0)},
        {"infinite scale", g.ScaleTransform(INFINITY, 1)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.estado, InvalidParameter) << c.que;
    EXPECT_TRUE(grabacion.Primitivas().empty());

    // A refused scale leaves the transform as it was.
    Matrix m;
    g.GetTransform(&m);
    EXPECT_TRUE(m.IsIdentity());

    // A collapsed window (scale 0) cannot map device points back to world.
    g.ScaleTransform(0, 0);
    PointF p(5, 5);
    EXPECT_EQ(g.TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, &p, 1), InvalidParameter);
    EsperaPunto(p, 5, 5);

    EXPECT_EQ(g.DrawLine(&pluma, 0, 0, 1, 1), Ok);
    EXPECT_EQ(grabacion.Primitivas().size(), 1u);
}

TEST(Matrix, OrderOfOperationsAndInverse)
{
    // (1, 0): prepended rotation acts first, (0, 1) + (10, 0); appended acts
    // after the translation, (11, 0) turned to (0, 11).
    Matrix antes(1, 0, 0, 1, 10, 0), despues(1, 0, 0, 1, 10, 0);
    antes.Rotate(90, MatrixOrderPrepend);
    despues.Rotate(90, MatrixOrderAppend);
    PointF a(1, 0), b(1, 0);
    antes.TransformPoints(&a);
    despues.TransformPoints(&b);
    EsperaPunto(a, 10, 1, 1e-5f);
    EsperaPunto(b, 0, 11, 1e-5f);

    Matrix inversa = antes;
    ASSERT_EQ(inversa.Invert(), Ok);
    inversa.TransformPoints(&a);
    EsperaPunto(a, 1, 0, 1e-5f);

    Matrix singular(1, 2, 2, 4, 0, 0);
    EXPECT_EQ(singular.Invert(), InvalidParameter);
    const Matrix original(1, 2, 2, 4, 0, 0);
    EXPECT_TRUE(singular.Equals(&original));
}

TEST(Color, ArgbAndColourReferences)
{
    const Color c(0x80, 0x11, 0x22, 0x33);
    EXPECT_EQ(c.GetValue(), 0x80112233u);
    EXPECT_EQ(c.ToCOLORREF(), 0x332211u);   // red in the low byte, no alpha
    Color d;
    d.SetFromCOLORREF(0x332211u);
    EXPECT_EQ(d.GetValue(), 0xFF112233u);   // read as opaque
}

TEST(Texto, MeasureGrowsWithFontSizeAndIgnoresTheZoom)
{
    Grabacion grabacion;
    CDC dc(&grabacion, 400, 200);
    Graphics g(&dc);
    const Font pequena("Arial", 10, FontStyleRegular, UnitWorld);
    const Font grande("Arial", 20, FontStyleRegular, UnitWorld);
    RectF r10, r20, r10Zoom;
    ASSERT_EQ(g.MeasureString("Prueba 123", &pequena, PointF(0, 0), nullptr, &r10), Ok);
    ASSERT_EQ(g.MeasureString("Prueba 123", &grande, PointF(0, 0), nullptr, &r20), Ok);
    ASSERT_GT(r10.Width, 0);
    ASSERT_GT(r10.Height, 0);
    EXPECT_NEAR(r20.Width / r10.Width, 2.0, 0.02);
    EXPECT_NEAR(r20.Height / r10.Height, 2.0, 0.02);
    // An em of 10 world units is about 10 high (ascent, descent and leading).
    EXPECT_GT(r10.Height, 9);
    EXPECT_LT(r10.Height, 14);

    // Sizes are world units: the world transform does not change them.
    g.ScaleTransform(7, -7);
    ASSERT_EQ(g.MeasureString("Prueba 123", &pequena, PointF(0, 0), nullptr, &r10Zoom), Ok);
    EXPECT_NEAR(r10Zoom.Width, r10.Width, 1e-3);
}

TEST(Texto, AlignmentsPlaceTheMeasuredBoxAboutTheAnchor)
{
    Grabacion grabacion;
    CDC dc(&grabacion, 400, 200);
    Graphics g(&dc);
    const Font f("Arial", 10, FontStyleRegular, UnitWorld);
    RectF base;
    g.MeasureString("Texto", &f, PointF(0, 0), nullptr, &base);
    const float w = base.Width, h = base.Height;

    struct Caso {
        StringAlignment horizontal, linea;
        float x, y;   // expected top-left corner for the anchor (100, 50)
    };
    const Caso casos[] = {
        {StringAlignmentNear, StringAlignmentNear, 100, 50},                 // below right
        {StringAlignmentCenter, StringAlignmentCenter, 100 - w / 2, 50 - h / 2},
        {StringAlignmentFar, StringAlignmentFar, 100 - w, 50 - h},           // above left
        {StringAlignmentCenter, StringAlignmentFar, 100 - w / 2, 50 - h},    // centred above
    };
    for (const Caso& c : casos) {
        StringFormat formato;
        formato.SetAlignment(c.horizontal);
        formato.SetLineAlignment(c.linea);
        RectF r;
        ASSERT_EQ(g.MeasureString("Texto", &f, PointF(100, 50), &formato, &r), Ok);
        EXPECT_NEAR(r.X, c.x, 1e-3) << c.horizontal << c.linea;
        EXPECT_NEAR(r.Y, c.y, 1e-3) << c.horizontal << c.linea;
        EXPECT_NEAR(r.Width, w, 1e-3);
        EXPECT_NEAR(r.Height, h, 1e-3);
    }

    // Inside a layout rectangle, centred both ways.
    StringFormat centro;
    centro.SetAlignment(StringAlignmentCenter);
    centro.SetLineAlignment(StringAlignmentCenter);
    RectF dentro;
    g.MeasureString("Texto", &f, RectF(0, 0, 200, 100), &centro, &dentro);
    EXPECT_NEAR(dentro.X + dentro.Width / 2, 100, 1e-3);
    EXPECT_NEAR(dentro.Y + dentro.Height / 2, 50, 1e-3);

    // Two lines are twice as high; vertical text swaps the box's sides.
    RectF dos, vertical;
    g.MeasureString("Texto\nTexto", &f, PointF(0, 0), nullptr, &dos);
    EXPECT_NEAR(dos.Height, 2 * h, 1e-3);
    EXPECT_NEAR(dos.Width, w, 1e-3);
    StringFormat enVertical(StringFormatFlagsDirectionVertical);
    g.MeasureString("Texto", &f, PointF(0, 0), &enVertical, &vertical);
    EXPECT_NEAR(vertical.Width, h, 1e-3);
    EXPECT_NEAR(vertical.Height, w, 1e-3);
    EXPECT_NEAR(vertical.X, -h, 1e-3);   // near line alignment: lines to the left of the anchor
}

TEST(Texto, UnknownFaceFallsBackToTheGenericSansSerif)
{
    const Font f("Fuente Que No Existe", 10, FontStyleRegular, UnitWorld);
    EXPECT_EQ(f.GetLastStatus(), FontFamilyNotFound);
    std::string generica;
    FontFamily::GenericSansSerif()->GetFamilyName(&generica);
    EXPECT_FALSE(generica.empty());
    EXPECT_EQ(f.NombreFamilia(), generica);

    Grabacion grabacion;
    CDC dc(&grabacion, 100, 100);
    Graphics g(&dc);
    RectF r;
    SolidBrush negro(Color(0, 0, 0));
    EXPECT_EQ(g.MeasureString("abc", &f, PointF(0, 0), nullptr, &r), Ok);
    EXPECT_GT(r.Width, 0);
    EXPECT_EQ(g.DrawString("abc", &f, PointF(0, 0), nullptr, &negro), Ok);

    const Font nula(generica, 0, FontStyleRegular, UnitWorld);
    EXPECT_EQ(g.DrawString("abc", &nula, PointF(0, 0), nullptr, &negro), InvalidParameter);
}
