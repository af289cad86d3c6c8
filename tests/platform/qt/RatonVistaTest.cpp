// What a view's mouse gestures use: inverted figures (rubber bands) that the
// same call erases, on a window and on a painter, and the mouse capture.
#include "platform/qt/CDC.h"
#include "platform/qt/View.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A view whose picture is a white left half and a dark red right half, so
// that inverted pixels are told from the picture on both.
class VistaLisa : public CView {
public:
    void OnDraw(CDC* dc) override
    {
        if (QPainter* p = dc->Pintor())
            p->fillRect(QRect(50, 0, 50, 80), QColor(128, 0, 0));
    }
};

class Xor : public testing::Test {
protected:
    void SetUp() override
    {
        Ventana.reset(Vista.CreaVentana(nullptr));
        Ventana->resize(100, 80);
        Original = Captura();
    }
    QImage Captura() { return Ventana->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The pixels where the window now differs from its picture.
    int Cambiados(const QImage& imagen) const
    {
        int n = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += imagen.pixel(x, y) != Original.pixel(x, y);
        return n;
    }
    bool Invertido(const QImage& imagen, int x, int y) const
    {
        return imagen.pixel(x, y) == (~Original.pixel(x, y) | 0xFF000000u);
    }

    VistaLisa Vista;
    std::unique_ptr<QWidget> Ventana;
    QImage Original;
};

}  // namespace

TEST_F(Xor, ALineDrawnTwiceOnAWindowIsErased)
{
    CDC dc(Ventana.get());
    DibujaLineaXor(&dc, 10, 20, 90, 20);
    ASSERT_EQ(FigurasXor(Ventana.get()).size(), 1u);
    QImage una = Captura();
    EXPECT_TRUE(Invertido(una, 10, 20));
    EXPECT_TRUE(Invertido(una, 40, 20));   // over the white half
    EXPECT_TRUE(Invertido(una, 70, 20));   // over the red half
    EXPECT_FALSE(Invertido(una, 40, 21));
    EXPECT_GE(Cambiados(una), 80);
    EXPECT_LE(Cambiados(una), 81);

    DibujaLineaXor(&dc, 10, 20, 90, 20);
    EXPECT_TRUE(FigurasXor(Ventana.get()).empty());
    EXPECT_EQ(Cambiados(Captura()), 0);
}

TEST_F(Xor, RectangleOutlineInvertsEachPixelOnceAndOthersStay)
{
    CDC dc(Ventana.get());
    // Corners given the other way round: the same outline.
    DibujaRectanguloXor(&dc, 40, 30, 10, 10);
    QImage marco = Captura();
    EXPECT_EQ(Cambiados(marco), 2 * 31 + 2 * 19);
    for (auto [x, y] : {std::pair{10, 10}, {40, 10}, {10, 30}, {40, 30}, {25, 10}, {10, 20}})
        EXPECT_TRUE(Invertido(marco, x, y)) << x << "," << y;
    EXPECT_FALSE(Invertido(marco, 25, 20));   // the inside is not filled

    // A line across it, then the rectangle again: only the line is left.
    DibujaLineaXor(&dc, 0, 20, 60, 20);
    DibujaRectanguloXor(&dc, 40, 30, 10, 10);
    const std::vector<FiguraXor> quedan = FigurasXor(Ventana.get());
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_FALSE(quedan[0].Rectangulo);
    QImage linea = Captura();
    EXPECT_EQ(Cambiados(linea), 61);
    EXPECT_TRUE(Invertido(linea, 10, 20));   // where the rectangle's side crossed it
    DibujaLineaXor(&dc, 0, 20, 60, 20);
    EXPECT_EQ(Cambiados(Captura()), 0);

    // Degenerate figures: a point, a one-pixel-high rectangle.
    DibujaLineaXor(&dc, 5, 5, 5, 5);
    DibujaRectanguloXor(&dc, 20, 60, 30, 60);
    EXPECT_EQ(Cambiados(Captura()), 1 + 11);
    DibujaLineaXor(&dc, 5, 5, 5, 5);
    DibujaRectanguloXor(&dc, 20, 60, 30, 60);
    EXPECT_EQ(Cambiados(Captura()), 0);
}

TEST_F(Xor, OnAPainterThePixelsAreInvertedAtOnce)
{
    QImage imagen(50, 50, QImage::Format_RGB32);
    imagen.fill(QColor(10, 200, 30));
    const QImage antes = imagen.copy();
    {
        QPainter p(&imagen);
        CDC dc(&p);
        DibujaRectanguloXor(&dc, 5, 5, 20, 20);
        DibujaLineaXor(&dc, 0, 40, 49, 40);
    }
    EXPECT_EQ(imagen.pixel(5, 12), qRgb(245, 55, 225));
    EXPECT_EQ(imagen.pixel(30, 40), qRgb(245, 55, 225));
    EXPECT_EQ(imagen.pixel(12, 12), antes.pixel(12, 12));
    {
        QPainter p(&imagen);
        CDC dc(&p);
        DibujaLineaXor(&dc, 0, 40, 49, 40);
        DibujaRectanguloXor(&dc, 5, 5, 20, 20);
    }
    EXPECT_EQ(imagen, antes);
    // Without a window or a painter there is nothing to draw on.
    DibujaLineaXor(nullptr, 0, 0, 1, 1);
}

TEST(Captura, OneViewHoldsTheMouseUntilItReleasesIt)
{
    EXPECT_EQ(CView::GetCapture(), nullptr);
    auto a = std::make_unique<VistaLisa>();
    VistaLisa b;
    a->SetCapture();
    EXPECT_EQ(CView::GetCapture(), a.get());
    b.ReleaseCapture();   // not its capture
    EXPECT_EQ(CView::GetCapture(), a.get());
    b.SetCapture();
    EXPECT_EQ(CView::GetCapture(), &b);
    b.ReleaseCapture();
    EXPECT_EQ(CView::GetCapture(), nullptr);
    // A view destroyed during its gesture leaves no capture behind.
    a->SetCapture();
    a.reset();
    EXPECT_EQ(CView::GetCapture(), nullptr);
}
