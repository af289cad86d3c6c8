/*
 * Stores the toolkit's layout blobs in the settings, each beside a hex SHA-256 digest over the
 * settings key, a context text and the blob's bytes, and reads a blob back only when that digest
 * still matches. The geometry context is the program name and version text; the state context adds
 * the sorted names of the main window's direct toolbars and dock widgets, so a blob saved with
 * another set of bars or panes reads back empty. AcotaAPantalla, run on a shown window, clamps its
 * size and position to the available area of its screen.
 */
#include "platform/qt/DisposicionGuardada.h"

#include "platform/core/Programa.h"

#include <QCryptographicHash>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QToolBar>

#include <algorithm>

namespace {

// A window smaller than this is not usable; a screen smaller still gives its size.
constexpr int AnchoMinimo = 640;
constexpr int AltoMinimo = 480;

// The digest goes under the blob's own key with a suffix, so each blob has its own digest.
QString ClaveFirma(const QString& clave)
{
    return clave + QStringLiteral("Firma");
}

QByteArray Firma(const QString& clave, const QByteArray& bloque, const QString& contexto)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(clave.toUtf8());
    // The newlines keep the fields apart: key "ab" with context "c" hashes differently from key
    // "a" with context "bc".
    h.addData(QByteArrayView("\n", 1));
    h.addData(contexto.toUtf8());
    h.addData(QByteArrayView("\n", 1));
    h.addData(bloque);
    return h.result().toHex();
}

}

QString ContextoGeometria(const QString& programa)
{
    return programa + QLatin1Char(' ') + QString::fromLatin1(TextoVersion());
}

QString ContextoEstado(const QMainWindow& ventana, const QString& programa)
{
    QStringList nombres;
    for (const QToolBar* b : ventana.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        nombres << b->objectName();
    for (const QDockWidget* d : ventana.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        nombres << d->objectName();
    // Sorting makes the context independent of the order in which bars and panes were created.
    nombres.sort();
    return ContextoGeometria(programa) + QLatin1Char(' ') + nombres.join(QLatin1Char(','));
}

void GuardaBloqueFirmado(QSettings& ajustes, const QString& clave, const QByteArray& bloque,
                         const QString& contexto)
{
    ajustes.setValue(clave, bloque);
    ajustes.setValue(ClaveFirma(clave), QString::fromLatin1(Firma(clave, bloque, contexto)));
}

QByteArray LeeBloqueFirmado(const QSettings& ajustes, const QString& clave, const QString& contexto)
{
    const QVariant valor = ajustes.value(clave);
    const QVariant firma = ajustes.value(ClaveFirma(clave));
    // A value of another type is refused rather than converted.
    if (valor.typeId() != QMetaType::QByteArray || firma.typeId() != QMetaType::QString)
        return {};
    const QByteArray bloque = valor.toByteArray();
    // An empty blob is refused even when its digest matches.
    if (bloque.isEmpty() || firma.toString().toLatin1() != Firma(clave, bloque, contexto))
        return {};
    return bloque;
}

void AcotaAPantalla(QWidget& ventana)
{
    if (ventana.isMaximized() || ventana.isFullScreen())
        return;
    QScreen* pantalla = ventana.screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect zona = pantalla->availableGeometry();
    if (zona.isEmpty())
        return;
    // The frame's margins, known once the window has been shown.
    const QRect marco = ventana.frameGeometry();
    const QRect cliente = ventana.geometry();
    const QSize margenes(std::max(0, marco.width() - cliente.width()), std::max(0, marco.height() - cliente.height()));
    // When the margins exceed the area, the floor of 1x1 keeps the maximum positive.
    const QSize maximo = (zona.size() - margenes).expandedTo(QSize(1, 1));
    // Area 1920x1040 with margins 16x39 gives maximum 1904x1001 and minimum 640x480; on an area of
    // 600x400 the minimum shrinks to the maximum, 584x361.
    const QSize minimo = QSize(AnchoMinimo, AltoMinimo).boundedTo(maximo);
    const QSize tamano = cliente.size().boundedTo(maximo).expandedTo(minimo);
    const QPoint desplazamiento = cliente.topLeft() - marco.topLeft();
    // The frame's top left corner within the area, as far as its size lets it.
    auto dentro = [](int valor, int desde, int hueco) { return std::max(desde, std::min(valor, desde + hueco)); };
    const int x = dentro(marco.left(), zona.left(), zona.width() - tamano.width() - margenes.width());
    const int y = dentro(marco.top(), zona.top(), zona.height() - tamano.height() - margenes.height());
    // The client rectangle sits at the clamped frame corner plus the frame's offset to its client
    // area.
    const QRect acotada(QPoint(x, y) + desplazamiento, tamano);
    // Geometry is set only when it changed, so a window that fits is not moved.
    if (acotada != cliente)
        ventana.setGeometry(acotada);
}
