// The known drawing on the real targets: a widget, PNG, SVG and PDF files
// (the PDF through the printer target), print preview and the clipboard.
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/Gdiplus.h"
#include "tests/platform/qt/DibujoPrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Gdiplus;

namespace {

const QRgb kRojo = qRgb(255, 0, 0);
const QRgb kAzul = qRgb(0, 0, 255);
const QRgb kBlanco = qRgb(255, 255, 255);

// Device pixels of the known drawing: the middle of the red line (world
// (50, 10), 8 pixels wide), inside the blue triangle (world (20, 25)) and
// empty paper (world (97.5, 47.5)).
void EsperaPixelesDelDibujo(const QImage& imagen)
{
    ASSERT_EQ(imagen.width(), prueba::kAncho);
    ASSERT_EQ(imagen.height(), prueba::kAlto);
    EXPECT_EQ(imagen.pixel(200, 160), kRojo);
    EXPECT_EQ(imagen.pixel(200, 158), kRojo);
    EXPECT_EQ(imagen.pixel(80, 100), kAzul);
    EXPECT_EQ(imagen.pixel(390, 10), kBlanco);
}

std::string Ruta(const QTemporaryDir& dir, const char* nombre)
{
    return QFile::encodeName(dir.filePath(QString::fromLatin1(nombre))).toStdString();
}

QByteArray Contenido(const std::string& ruta)
{
    QFile f(QFile::decodeName(ruta.c_str()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VistaPrueba : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pintor(this);
        pintor.fillRect(rect(), Qt::white);
        CDC dc(&pintor);
        prueba::Dibuja(dc);
        // The graphics gave the painter back as it found it.
        transformacionFinal = pintor.transform();
    }

public:
    QTransform transformacionFinal{2, 0, 0, 2, 0, 0};
};

}  // namespace

TEST(DestinosDibujo, WidgetPaintsTheDrawingAndKeepsItsPainter)
{
    VistaPrueba vista;
    vista.resize(prueba::kAncho, prueba::kAlto);
    const QImage imagen = vista.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EsperaPixelesDelDibujo(imagen);
    EXPECT_TRUE(vista.transformacionFinal.isIdentity());
}

TEST(DestinosDibujo, PngSvgAndPdfFilesHoldTheDrawing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const std::string png = Ruta(dir, "dibujo.png");
    ASSERT_TRUE(GuardaPng(png, prueba::kAncho, prueba::kAlto, prueba::Dibuja));
    QImage imagen;
    ASSERT_TRUE(imagen.load(QFile::decodeName(png.c_str())));
    EsperaPixelesDelDibujo(imagen.convertToFormat(QImage::Format_RGB32));

    const std::string svg = Ruta(dir, "dibujo.svg");
    ASSERT_TRUE(GuardaSvg(svg, prueba::kAncho, prueba::kAlto, prueba::Dibuja, "Frazol"));
    const QByteArray textoSvg = Contenido(svg);
    EXPECT_TRUE(textoSvg.contains("<svg"));
    EXPECT_TRUE(textoSvg.contains("<title>Frazol</title>"));
    EXPECT_TRUE(textoSvg.contains("#ff0000"));   // the red pen

    // Through the printer: the device context says it is printing, at the
    // printer's resolution.
    bool imprimiendo = false;
    int ppp = 0;
    const std::string pdf = Ruta(dir, "dibujo.pdf");
    ASSERT_TRUE(GuardaPdf(pdf, [&](CDC& dc) {
        imprimiendo = dc.IsPrinting();
        ppp = dc.GetDeviceCaps(LOGPIXELSX);
        prueba::Dibuja(dc);
    }));
    EXPECT_TRUE(imprimiendo);
    EXPECT_EQ(ppp, 1200);
    EXPECT_TRUE(Contenido(pdf).startsWith("%PDF"));
}

TEST(DestinosDibujo, FilesThatCannotBeWrittenReportFailure)
{
    QTemporaryDir dir;
    const std::string noHay = Ruta(dir, "no/existe/dibujo");
    EXPECT_FALSE(GuardaPng(noHay + ".png", 10, 10, prueba::Dibuja));
    EXPECT_FALSE(GuardaSvg(noHay + ".svg", 10, 10, prueba::Dibuja, "Frazol"));
    EXPECT_FALSE(GuardaPdf(noHay + ".pdf", prueba::Dibuja));
    EXPECT_FALSE(GuardaPng(Ruta(dir, "vacio.png"), 0, 10, prueba::Dibuja));
}

TEST(DestinosDibujo, PrinterPageMapsOneWorldUnitToOnePrinterPixel)
{
    // The views print with page scale 1 / (dpi / 100) in display units.
    QTemporaryDir dir;
    PointF p(100, 50);
    ASSERT_TRUE(GuardaPdf(Ruta(dir, "escala.pdf"), [&](CDC& dc) {
        Graphics g(&dc);
        g.SetPageScale(100.0f / dc.GetDeviceCaps(LOGPIXELSX));
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
    }));
    EXPECT_NEAR(p.X, 100, 1e-3);
    EXPECT_NEAR(p.Y, 50, 1e-3);
}

TEST(DestinosDibujo, ThinPensStillShowOnePixel)
{
    QTemporaryDir dir;
    const std::string png = Ruta(dir, "fina.png");
    ASSERT_TRUE(GuardaPng(png, 100, 100, [](CDC& dc) {
        Graphics g(&dc);
        g.ScaleTransform(0.5f, 0.5f);
        Pen fina(Color(0, 0, 0), 0.01f);   // 0.005 pixels
        g.DrawLine(&fina, 0, 50.5f * 2, 200, 50.5f * 2);   // device row 50.5: pixel row 50
    }));
    QImage imagen(QFile::decodeName(png.c_str()));
    EXPECT_EQ(imagen.pixel(50, 50), qRgb(0, 0, 0));
}

TEST(DestinosDibujo, PrintedLinesAreAQuarterMillimetreWideAtLeast)
{
    // The printer page at 300 pixels per inch: a display unit is 1/100 inch,
    // 3 pixels. A pen of 0.01 units (0.03 pixels) prints 0.25 mm, 2.95
    // pixels, of full red; one of 10 units keeps its 30 pixels.
    constexpr int ppp = 300;
    const QImage pagina = PaginaImpresa(
        [](CDC& dc) {
            ASSERT_TRUE(dc.IsPrinting());
            Graphics g(&dc);
            Pen fina(Color(255, 0, 0), 0.01f);
            Pen ancha(Color(0, 0, 0), 10);
            g.DrawLine(&fina, 10, 100, 300, 100);    // device row 300
            g.DrawLine(&ancha, 10, 200, 300, 200);   // device rows 585 to 615
        },
        ppp);
    ASSERT_FALSE(pagina.isNull());
    const QRectF area = ImpresoraPrograma().pageLayout().paintRect(QPageLayout::Millimeter);
    EXPECT_EQ(pagina.width(), qRound(area.width() / 25.4 * ppp));
    EXPECT_EQ(pagina.height(), qRound(area.height() / 25.4 * ppp));
    EXPECT_EQ(pagina.logicalDpiX(), ppp);
    auto filas = [&](int y0, int y1, QRgb color) {
        double suma = 0, maxima = 0;
        for (int y = y0; y <= y1; ++y) {
            const QRgb p = pagina.pixel(450, y);
            // Share of the colour over white, from the channel the colour lacks.
            const double s = color == kRojo ? 1 - qGreen(p) / 255.0 : 1 - qRed(p) / 255.0;
            suma += s;
            maxima = std::max(maxima, s);
        }
        return std::make_pair(suma, maxima);
    };
    const auto [fina, finaMax] = filas(290, 310, kRojo);
    EXPECT_NEAR(fina, 0.25 / 25.4 * ppp, 0.2);
    EXPECT_GE(finaMax, 0.95);
    EXPECT_EQ(pagina.pixel(450, 300), kRojo);
    const auto [ancha, anchaMax] = filas(570, 630, qRgb(0, 0, 0));
    EXPECT_NEAR(ancha, 30, 0.2);
    EXPECT_GE(anchaMax, 0.99);
}

TEST(DestinosDibujo, PrintPreviewDrawsOnAPrinterPage)
{
    int llamadas = 0;
    bool imprimiendo = false;
    auto dialogo = CreaPresentacionPreliminar(nullptr, [&](CDC& dc) {
        ++llamadas;
        imprimiendo = dc.IsPrinting();
        prueba::Dibuja(dc);
    });
    dialogo->show();
    QApplication::processEvents();
    dialogo->close();
    EXPECT_GE(llamadas, 1);
    EXPECT_TRUE(imprimiendo);
}

TEST(DestinosDibujo, ClipboardGetsSvgAndImageOfOneDrawing)
{
    int llamadas = 0;
    ASSERT_TRUE(CopiaAlPortapapeles(prueba::kAncho, prueba::kAlto, [&](CDC& dc) {
        ++llamadas;
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), prueba::kAncho);
        prueba::Dibuja(dc);
    }, "Frazol"));
    EXPECT_EQ(llamadas, 1);

    const QMimeData* datos = QApplication::clipboard()->mimeData();
    ASSERT_NE(datos, nullptr);
    const QByteArray svg = datos->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Frazol"));
    ASSERT_TRUE(datos->hasImage());
    const QImage imagen = qvariant_cast<QImage>(datos->imageData()).convertToFormat(QImage::Format_RGB32);
    EsperaPixelesDelDibujo(imagen);
}

namespace {

// Dark pixels in one row or one column of the image.
int Oscuros(const QImage& imagen, int fila, int columna)
{
    int n = 0;
    const int cuantos = fila >= 0 ? imagen.width() : imagen.height();
    for (int i = 0; i < cuantos; ++i) {
        const QRgb c = fila >= 0 ? imagen.pixel(i, fila) : imagen.pixel(columna, i);
        n += qGray(c) < 128;
    }
    return n;
}

// Extreme rows (or columns) that hold any dark pixel: the two ends of the glyph.
std::pair<int, int> Extremos(const QImage& imagen, bool filas)
{
    const int cuantos = filas ? imagen.height() : imagen.width();
    int primero = -1, ultimo = -1;
    for (int i = 0; i < cuantos; ++i)
        if ((filas ? Oscuros(imagen, i, -1) : Oscuros(imagen, -1, i)) > 0) {
            if (primero < 0)
                primero = i;
            ultimo = i;
        }
    return {primero, ultimo};
}

QImage LetraT(float angulo)
{
    QTemporaryDir dir;
    const std::string png = Ruta(dir, "t.png");
    EXPECT_TRUE(GuardaPng(png, 200, 200, [angulo](CDC& dc) {
        Graphics g(&dc);
        prueba::AjustaMundo(g, 0, 0, 50, 50, 200, 200);   // y up, 4 pixels per unit
        const Font f("DejaVu Sans", 10, FontStyleRegular, UnitWorld);
        StringFormat centro;
        centro.SetAlignment(StringAlignmentCenter);
        centro.SetLineAlignment(StringAlignmentCenter);
        SolidBrush negro(Color(0, 0, 0));
        prueba::Texto(g, "T", 25, 25, angulo, f, centro, negro);
    }));
    return QImage(QFile::decodeName(png.c_str())).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(DestinosDibujo, TextIsUprightInAWorldWithYUpAndTurnsCounterClockwise)
{
    // The bar of a T is at its top: upright, the first dark row is much wider
    // than the last; turned 90 degrees, the bar is on the left.
    const QImage recta = LetraT(0);
    const auto [arriba, abajo] = Extremos(recta, true);
    ASSERT_GE(arriba, 0);
    EXPECT_GT(Oscuros(recta, arriba, -1), 3 * Oscuros(recta, abajo, -1));
    // About 40 pixels high text, centred on (100, 100).
    EXPECT_NEAR((arriba + abajo) / 2.0, 100, 8);
    EXPECT_GT(abajo - arriba, 20);
    EXPECT_LT(abajo - arriba, 45);

    const QImage girada = LetraT(90);
    const auto [izquierda, derecha] = Extremos(girada, false);
    ASSERT_GE(izquierda, 0);
    EXPECT_GT(Oscuros(girada, -1, izquierda), 3 * Oscuros(girada, -1, derecha));
}

TEST(DestinosDibujo, ArcRunsFromTheXAxisTowardTheYAxis)
{
    // On the device (y down) a sweep of 90 degrees from 0 goes from the
    // right of the circle to its bottom; the top and left stay empty.
    QTemporaryDir dir;
    const std::string png = Ruta(dir, "arco.png");
    ASSERT_TRUE(GuardaPng(png, 100, 100, [](CDC& dc) {
        Graphics g(&dc);
        Pen pluma(Color(0, 0, 0), 4);
        g.DrawArc(&pluma, 10, 10, 80, 80, 0, 90);
    }));
    const QImage imagen = QImage(QFile::decodeName(png.c_str())).convertToFormat(QImage::Format_RGB32);
    const int radio = 40, c = 50;
    const int a45 = static_cast<int>(c + radio * 0.7071);
    EXPECT_LT(qGray(imagen.pixel(a45, a45)), 128);           // 45 degrees, lower right
    EXPECT_EQ(imagen.pixel(c, c - radio), kBlanco);          // top
    EXPECT_EQ(imagen.pixel(c - radio, c), kBlanco);          // left
    EXPECT_EQ(imagen.pixel(c - 28, c + 28), kBlanco);        // lower left
}
