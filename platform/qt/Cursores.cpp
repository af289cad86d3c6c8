/*
 * Turns cursor ids into Qt cursors: the standard ids map to Qt shapes, the zoom cursor is painted
 * here, and any other id gives the arrow. A second overload loads a cursor picture from a path.
 * CWaitCursor pushes the application's override cursor on construction and pops it on destruction,
 * so nested instances balance.
 */
#include "platform/qt/Cursores.h"

#include "platform/qt/Latin1.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// A magnifying glass with its hot spot at the centre of the lens.
QCursor CursorZoom()
{
    QPixmap imagen(32, 32);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // Wide white strokes go down first and thin black ones over them, so the glass shows on both
    // dark and light backgrounds. The last two lines draw a plus inside the lens.
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    p.drawLine(QPointF(12, 8), QPointF(12, 16));
    p.end();
    return QCursor(imagen, 12, 12);
}

}

QCursor CargaCursor(int id)
{
    switch (id) {
    case IDC_WAIT: return QCursor(Qt::WaitCursor);
    case IDC_CROSS: return QCursor(Qt::CrossCursor);
    case IDC_HAND: return QCursor(Qt::PointingHandCursor);
    case IDC_ZOOM: return CursorZoom();
    default: return QCursor(Qt::ArrowCursor);
    }
}

QCursor CargaCursor(const std::string& imagen, int x, int y)
{
    QString ruta = DesdeLatin1(imagen);
    // A missing file gives the arrow instead of an empty cursor. An existing picture is scaled to
    // 32 x 32 through QIcon.
    if (!QFile::exists(ruta))
        return QCursor(Qt::ArrowCursor);
    return QCursor(QIcon(ruta).pixmap(32, 32), x, y);
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    // changeOverrideCursor replaces the top of the override stack instead of pushing onto it, so
    // the destructor's single restore still balances.
    QApplication::changeOverrideCursor(Qt::WaitCursor);
}
