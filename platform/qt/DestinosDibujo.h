// Where a drawing goes besides the window: PNG and SVG files, the printer
// (one page; PDF files through it), print preview and the clipboard picture
// (SVG and PNG: the Windows metafile cannot be built here). A drawing is a
// function that draws on the device context it is given, such as a view's
// OnDraw. File names are bytes as the system gives them.
#pragma once

#include "platform/qt/CDC.h"

#include <functional>
#include <memory>
#include <string>

class QImage;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

using Dibujo = std::function<void(CDC& dc)>;

// ancho x alto pixels on a white background. False when the file cannot be
// written or the size is not positive.
bool GuardaPng(const std::string& ruta, int ancho, int alto, const Dibujo& dibuja);
bool GuardaSvg(const std::string& ruta, int ancho, int alto, const Dibujo& dibuja, const std::string& titulo);

// One page on an open-ready printer; the device context says it is printing.
bool ImprimePagina(QPrinter& impresora, const Dibujo& dibuja);
// The same page written as a PDF file through a printer.
bool GuardaPdf(const std::string& ruta, const Dibujo& dibuja);

// The page the program's printer would print (its paper, orientation and
// margins), drawn as a printer page into an image of ppp pixels per inch,
// and written as a PNG file: a printout to look at or to measure.
QImage PaginaImpresa(const Dibujo& dibuja, int ppp = 150);
bool GuardaPaginaPng(const std::string& ruta, const Dibujo& dibuja, int ppp = 150);

// The program's printer: its settings last from one print to the next.
QPrinter& ImpresoraPrograma();
// Print command: the print dialog (one page) unless conDialogo is false.
bool Imprime(QWidget* padre, const Dibujo& dibuja, bool conDialogo = true);
// Printer setup command: paper and orientation of the program's printer.
bool ConfiguraImpresora(QWidget* padre);
// Print preview of the program's printer, modal; CreaPresentacionPreliminar
// gives the dialog without running it.
void PresentacionPreliminar(QWidget* padre, const Dibujo& dibuja);
std::unique_ptr<QPrintPreviewDialog> CreaPresentacionPreliminar(QWidget* padre, const Dibujo& dibuja);

// Copy picture: the drawing of a client area of ancho x alto pixels, drawn
// once, put on the clipboard as SVG ("image/svg+xml", with descripcion as
// its title) and as an image. False, silently, when there is no clipboard.
bool CopiaAlPortapapeles(int ancho, int alto, const Dibujo& dibuja, const std::string& descripcion);
