/*
 * Sends a drawing (a function that draws on a CDC) to destinations other than the window: PNG, SVG
 * and PDF files, the printer, print preview, a printed-page image and the clipboard. Each
 * destination is a Qt paint device that Pinta wraps in a QPainter and a CDC, marked as printing or
 * not. The printer, page-setup and preview paths all share one static QPrinter, so paper,
 * orientation and margins chosen in one of them carry over to the others. PaginaImpresa and
 * GuardaPaginaPng also use that printer's margins.
 */
#include "platform/qt/DestinosDibujo.h"

#include "platform/qt/Latin1.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QSvgGenerator>
#include <QSvgRenderer>

static QString NombreArchivo(const std::string& ruta)
{
    // Turns the byte path into a QString through DesdeRuta.
    return DesdeRuta(ruta);
}

static int PppPantalla()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Falls back to 96 when there is no primary screen, for example on a platform without screens.
    return pantalla ? qRound(pantalla->logicalDotsPerInch()) : 96;
}

static bool Pinta(QPaintDevice& dispositivo, const Dibujo& dibuja, bool imprimiendo)
{
    // Opens the painter and builds the CDC; the result is false when begin or end fails, so a
    // device that cannot be painted is reported rather than drawn into.
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return false;
    CDC dc(&pintor, imprimiendo);
    dibuja(dc);
    return pintor.end();
}

bool GuardaPng(const std::string& ruta, int ancho, int alto, const Dibujo& dibuja)
{
    if (ancho <= 0 || alto <= 0)
        return false;
    // A new QImage holds no defined pixels, so the white fill gives the drawing a known
    // background.
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    return Pinta(imagen, dibuja, false) && imagen.save(NombreArchivo(ruta), "PNG");
}

// SVG of ancho x alto pixels at the screen's resolution into an open device.
static bool PintaSvg(QIODevice* salida, int ancho, int alto, const Dibujo& dibuja, const std::string& titulo)
{
    QSvgGenerator svg;
    svg.setOutputDevice(salida);
    svg.setSize(QSize(ancho, alto));
    svg.setViewBox(QRect(0, 0, ancho, alto));
    // The SVG's resolution follows the screen, so a drawing sized in pixels keeps its size on
    // screen.
    svg.setResolution(PppPantalla());
    svg.setTitle(DesdeLatin1(titulo));
    return Pinta(svg, dibuja, false);
}

bool GuardaSvg(const std::string& ruta, int ancho, int alto, const Dibujo& dibuja, const std::string& titulo)
{
    if (ancho <= 0 || alto <= 0)
        return false;
    QFile archivo(NombreArchivo(ruta));
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool bien = PintaSvg(&archivo, ancho, alto, dibuja, titulo);
    // The file is closed before error() is checked, so failures while flushing buffered writes
    // count too.
    archivo.close();
    return bien && archivo.error() == QFileDevice::NoError;
}

bool ImprimePagina(QPrinter& impresora, const Dibujo& dibuja)
{
    return Pinta(impresora, dibuja, true);
}

bool GuardaPdf(const std::string& ruta, const Dibujo& dibuja)
{
    // A printer of its own rather than the program's, so the PDF uses default page settings and
    // leaves the shared printer untouched.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(NombreArchivo(ruta));
    return ImprimePagina(impresora, dibuja);
}

QImage PaginaImpresa(const Dibujo& dibuja, int ppp)
{
    if (ppp <= 0)
        return QImage();
    // The printable area in millimetres; dividing by 25.4 gives inches. At 150 ppp, 190 x 277 mm
    // becomes 1122 x 1636 pixels.
    const QRectF area = ImpresoraPrograma().pageLayout().paintRect(QPageLayout::Millimeter);
    QImage imagen(qRound(area.width() / 25.4 * ppp), qRound(area.height() / 25.4 * ppp),
                  QImage::Format_ARGB32_Premultiplied);
    // A null image, from a zero size or a failed allocation, is returned as it is.
    if (imagen.isNull())
        return imagen;
    // Stores the resolution in dots per metre: 150 ppp / 0.0254 gives 5906 after rounding.
    imagen.setDotsPerMeterX(qRound(ppp / 0.0254));
    imagen.setDotsPerMeterY(qRound(ppp / 0.0254));
    imagen.fill(Qt::white);
    if (!Pinta(imagen, dibuja, true))
        return QImage();
    return imagen;
}

bool GuardaPaginaPng(const std::string& ruta, const Dibujo& dibuja, int ppp)
{
    const QImage imagen = PaginaImpresa(dibuja, ppp);
    return !imagen.isNull() && imagen.save(NombreArchivo(ruta), "PNG");
}

QPrinter& ImpresoraPrograma()
{
    // A function-local static: built on first use and kept until exit, so every command sees the
    // last settings.
    static QPrinter impresora(QPrinter::HighResolution);
    return impresora;
}

bool Imprime(QWidget* padre, const Dibujo& dibuja, bool conDialogo)
{
    QPrinter& impresora = ImpresoraPrograma();
    if (conDialogo) {
        QPrintDialog dialogo(&impresora, padre);
        // Only one page is ever drawn, so the dialog offers neither a page count above one nor a
        // page range.
        dialogo.setMinMax(1, 1);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
    }
    return ImprimePagina(impresora, dibuja);
}

bool ConfiguraImpresora(QWidget* padre)
{
    QPageSetupDialog dialogo(&ImpresoraPrograma(), padre);
    return dialogo.exec() == QDialog::Accepted;
}

std::unique_ptr<QPrintPreviewDialog> CreaPresentacionPreliminar(QWidget* padre, const Dibujo& dibuja)
{
    auto dialogo = std::make_unique<QPrintPreviewDialog>(&ImpresoraPrograma(), padre);
    // The lambda captures its own copy of the Dibujo, so the drawing stays alive as long as the
    // dialog. Qt calls the lambda again whenever the preview needs repainting.
    QObject::connect(dialogo.get(), &QPrintPreviewDialog::paintRequested,
                     [dibuja](QPrinter* impresora) { ImprimePagina(*impresora, dibuja); });
    return dialogo;
}

void PresentacionPreliminar(QWidget* padre, const Dibujo& dibuja)
{
    // The returned unique_ptr deletes the dialog once exec returns.
    CreaPresentacionPreliminar(padre, dibuja)->exec();
}

bool CopiaAlPortapapeles(int ancho, int alto, const Dibujo& dibuja, const std::string& descripcion)
{
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (!portapapeles || ancho <= 0 || alto <= 0)
        return false;
    // Drawn once, as SVG; the image is rendered from it, so a drawing that
    // changes its own state while drawing gives the same picture in both.
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    if (!PintaSvg(&buffer, ancho, alto, dibuja, descripcion))
        return false;
    buffer.close();

    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    QSvgRenderer lector(svg);
    QPainter pintor(&imagen);
    lector.render(&pintor);
    pintor.end();

    auto* datos = new QMimeData;
    datos->setData(QStringLiteral("image/svg+xml"), svg);
    datos->setImageData(imagen);
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    portapapeles->setMimeData(datos);
    return true;
}
