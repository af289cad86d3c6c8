/*
 * Loads an SVG picture from the application's resources when the dialog opens and records the
 * frame control's rectangle in the dialog's own coordinates. Each paint stretches the picture over
 * that rectangle. Nothing is drawn while the picture is invalid or the rectangle has no size.
 */
#include "comun/ui/DialogSentidosEsfuerzos.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

const char* const CDialogSentidosEsfuerzos::RutaImagen = ":/dremix/sentidos_esfuerzos.svg";

CDialogSentidosEsfuerzos::CDialogSentidosEsfuerzos() : CDialog(IDD_SENTIDOS_ESFUERZOS) {}

CDialogSentidosEsfuerzos::~CDialogSentidosEsfuerzos() = default;

void CDialogSentidosEsfuerzos::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SENTIDOS_MARCO, Marco);
}

bool CDialogSentidosEsfuerzos::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The renderer is built on every open; isValid() in OnPaint tells whether the resource could
    // be read.
    Imagen = std::make_unique<QSvgRenderer>(QString::fromLatin1(RutaImagen));
    // The frame's rectangle, in the coordinates of the dialog it lies in.
    const QWidget* marco = BuscaControl(IDC_SENTIDOS_MARCO);
    // Without the frame or the dialog widget, the size stays 0, which OnPaint takes as nothing to
    // draw.
    if (marco && Widget()) {
        const QPoint origen = marco->mapTo(Widget(), QPoint(0, 0));
        Izquierda = origen.x();
        Arriba = origen.y();
        Ancho = marco->width();
        Alto = marco->height();
    }
    return true;
}

void CDialogSentidosEsfuerzos::OnPaint(QPainter& pintor)
{
    if (!Imagen || !Imagen->isValid() || Ancho <= 0 || Alto <= 0)
        return;
    // The whole picture stretched over the frame, whatever its proportions.
    Imagen->setAspectRatioMode(Qt::IgnoreAspectRatio);
    Imagen->render(&pintor, QRectF(Izquierda, Arriba, Ancho, Alto));
}
