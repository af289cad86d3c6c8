#include "platform/qt/EstiloLegible.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

namespace {

// The arrows of the base styles take the window text colour; on a view that
// lies on the base colour they take the text colour instead.
void FlechasComoTexto(QPalette& p)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::WindowText, p.color(g, QPalette::Text));
}

// True when the colour is dark enough for dark pictures to be lost on it.
bool EsOscuro(const QColor& fondo)
{
    return fondo.lightness() < 128;
}

// The picture with a light outline one pixel wide around what it draws.
QPixmap ConContorno(const QPixmap& imagen, const QColor& color)
{
    if (imagen.isNull())
        return imagen;
    const QImage original = imagen.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The picture's shape in the outline colour, laid one pixel around it.
    QImage silueta = original;
    {
        QPainter p(&silueta);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(silueta.rect(), color);
    }
    QImage resultado(original.size(), QImage::Format_ARGB32_Premultiplied);
    resultado.fill(Qt::transparent);
    {
        QPainter p(&resultado);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    p.drawImage(dx, dy, silueta);
        p.drawImage(0, 0, original);
    }
    resultado.setDevicePixelRatio(imagen.devicePixelRatio());
    return QPixmap::fromImage(resultado);
}

// The tool button's picture with a light outline, for a dark bar. The
// outlined picture is built once for each icon, size, scale and state, and
// kept in the pixmap cache.
QIcon IconoLegible(const QStyleOptionToolButton& o, qreal escala)
{
    const QIcon::State estado = o.state & QStyle::State_On ? QIcon::On : QIcon::Off;
    const QString clave = QStringLiteral("EstiloLegible:%1:%2x%3:%4:%5")
                              .arg(o.icon.cacheKey())
                              .arg(o.iconSize.width())
                              .arg(o.iconSize.height())
                              .arg(escala, 0, 'g', 17)
                              .arg(int(estado));
    QPixmap contorno;
    if (!QPixmapCache::find(clave, &contorno)) {
        const QPixmap normal = o.icon.pixmap(o.iconSize, escala, QIcon::Normal, estado);
        contorno = ConContorno(normal, QColor(235, 235, 235, 210));
        if (!contorno.isNull())
            QPixmapCache::insert(clave, contorno);
    }
    QIcon icono;
    icono.addPixmap(contorno, QIcon::Normal, estado);
    return icono;
}

}

EstiloLegible::EstiloLegible(QStyle* base) : QProxyStyle(base) {}

void EstiloLegible::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                  const QWidget* widget) const
{
    if (elemento == PE_IndicatorBranch && opcion) {
        QStyleOption o(*opcion);
        FlechasComoTexto(o.palette);
        QProxyStyle::drawPrimitive(elemento, &o, pintor, widget);
        return;
    }
    QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
}

void EstiloLegible::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                                const QWidget* widget) const
{
    if (elemento == CE_MenuItem)
        if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(opcion)) {
            QStyleOptionMenuItem o(*m);
            FlechasComoTexto(o.palette);
            QProxyStyle::drawControl(elemento, &o, pintor, widget);
            return;
        }
    if (elemento == CE_ToolButtonLabel)
        if (const auto* b = qstyleoption_cast<const QStyleOptionToolButton*>(opcion))
            if (!b->icon.isNull() && EsOscuro(b->palette.color(QPalette::Window))) {
                QStyleOptionToolButton o(*b);
                o.icon = IconoLegible(*b, pintor->device()->devicePixelRatio());
                QProxyStyle::drawControl(elemento, &o, pintor, widget);
                return;
            }
    QProxyStyle::drawControl(elemento, opcion, pintor, widget);
}
