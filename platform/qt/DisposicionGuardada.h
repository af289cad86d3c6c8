// The main window's layout kept in the settings between runs: the toolkit's
// own blobs of the window's geometry and of its bars and panes. Each blob is
// stored with a signature over its bytes, the program, its version and what
// the blob places, so that a blob the program did not write itself, whole and
// for this layout (a damaged file, a hand edit, another version or program),
// is never handed to the toolkit. A restored geometry is brought within the
// screen.
#pragma once

#include <QByteArray>
#include <QString>

class QMainWindow;
class QSettings;
class QWidget;

// What a window's state blob belongs to: the program, its version, and the
// names of the window's toolbars and dock widgets.
QString ContextoEstado(const QMainWindow& ventana, const QString& programa);
// What a geometry blob belongs to: the program and its version.
QString ContextoGeometria(const QString& programa);

// Writes the blob under clave and its signature beside it.
void GuardaBloqueFirmado(QSettings& ajustes, const QString& clave, const QByteArray& bloque,
                         const QString& contexto);
// The blob under clave when its signature is the one the program would have
// written for it in that context; empty otherwise.
QByteArray LeeBloqueFirmado(const QSettings& ajustes, const QString& clave, const QString& contexto);

// Brings a top-level window within the available area of its screen: at most
// that area, at least a usable minimum (or the whole area when smaller), and
// all of it on the screen. A maximised or full-screen window is left alone.
void AcotaAPantalla(QWidget& ventana);
