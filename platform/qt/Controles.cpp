#include "platform/qt/Controles.h"

#include "platform/qt/Latin1.h"
#include "platform/qt/WidgetsQt.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// --- Qt widgets ---

BotonesSpin::BotonesSpin(QWidget* padre) : QWidget(padre)
{
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    auto* arriba = new QToolButton(this);
    auto* abajo = new QToolButton(this);
    arriba->setArrowType(Qt::UpArrow);
    abajo->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {arriba, abajo}) {
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        capa->addWidget(b);
    }
    QObject::connect(arriba, &QToolButton::clicked, this, [this]() { Gira(1); });
    QObject::connect(abajo, &QToolButton::clicked, this, [this]() { Gira(-1); });
}

void BotonesSpin::PonBuddy(QWidget* buddy)
{
    if (Buddy)
        Buddy->removeEventFilter(this);
    Buddy = buddy;
    if (buddy)
        buddy->installEventFilter(this);
}

bool BotonesSpin::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Buddy.data() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            Gira(tecla == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

int BotonesSpin::Limita(int posicion) const
{
    return std::clamp(posicion, std::min(Minimo, Maximo), std::max(Minimo, Maximo));
}

int BotonesSpin::Lee() const
{
    if (auto* e = qobject_cast<QLineEdit*>(Buddy.data())) {
        bool ok = false;
        const int valor = e->text().trimmed().toInt(&ok);
        if (ok)
            return Limita(valor);
    }
    return Posicion;
}

void BotonesSpin::Pon(int posicion)
{
    Posicion = Limita(posicion);
    if (auto* e = qobject_cast<QLineEdit*>(Buddy.data())) {
        const QString texto = QString::number(Posicion);
        if (e->text() != texto)
            e->setText(texto);
    }
}

void BotonesSpin::Gira(int delta)
{
    if (!isEnabled())
        return;
    const int anterior = Lee();
    if (AlGirar)
        AlGirar(anterior, delta);
    // A range given from high to low makes the up arrow decrease.
    Pon(anterior + (Minimo <= Maximo ? delta : -delta));
}

BotonColor::BotonColor(QWidget* padre) : QPushButton(padre)
{
    PonColor(0);
}

void BotonColor::PonColor(COLORREF color)
{
    Color = color;
    QPixmap muestra(24, 12);
    muestra.fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    setIcon(QIcon(muestra));
    setIconSize(muestra.size());
}

// --- Façades ---

void CEdit::SetReadOnly(bool soloLectura)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setReadOnly(soloLectura);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(Widget()))
        p->setReadOnly(soloLectura);
}

bool CEdit::EsSoloLectura() const
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        return e->isReadOnly();
    if (auto* p = qobject_cast<QPlainTextEdit*>(Widget()))
        return p->isReadOnly();
    return false;
}

void CEdit::SetSel(int inicio, int fin)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget())) {
        if (fin < 0)
            fin = static_cast<int>(e->text().size());
        e->setSelection(inicio, fin - inicio);
    }
}

void CStatic::SetBitmap(const QPixmap& imagen)
{
    if (auto* l = qobject_cast<QLabel*>(Widget())) {
        l->setScaledContents(true);
        l->setPixmap(imagen);
    }
}

int CButton::GetCheck() const
{
    auto* b = qobject_cast<QAbstractButton*>(Widget());
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int estado)
{
    if (auto* b = qobject_cast<QAbstractButton*>(Widget()))
        b->setChecked(estado != BST_UNCHECKED);
}

namespace {
BotonesSpin* Spin(const CWnd* wnd)
{
    return dynamic_cast<BotonesSpin*>(wnd->Widget());
}
} // namespace

void CSpinButtonCtrl::SetRange(int minimo, int maximo)
{
    if (auto* s = Spin(this)) {
        s->Minimo = minimo;
        s->Maximo = maximo;
        s->Posicion = s->Limita(s->Posicion);
    }
}

void CSpinButtonCtrl::GetRange(int& minimo, int& maximo) const
{
    minimo = maximo = 0;
    if (auto* s = Spin(this)) {
        minimo = s->Minimo;
        maximo = s->Maximo;
    }
}

int CSpinButtonCtrl::SetPos(int posicion)
{
    auto* s = Spin(this);
    if (!s)
        return 0;
    const int anterior = s->Lee();
    s->Pon(posicion);
    return anterior;
}

int CSpinButtonCtrl::GetPos() const
{
    auto* s = Spin(this);
    return s ? s->Lee() : 0;
}

void CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    if (auto* s = Spin(this))
        s->PonBuddy(buddy ? buddy->Widget() : nullptr);
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    auto* s = Spin(this);
    return s ? FromWidget(s->Buddy.data()) : nullptr;
}

void CSpinButtonCtrl::Gira(int delta)
{
    if (auto* s = Spin(this))
        s->Gira(delta);
}

namespace {
QSlider* Deslizador(const CWnd* wnd)
{
    return qobject_cast<QSlider*>(wnd->Widget());
}
} // namespace

void CSliderCtrl::SetRange(int minimo, int maximo, bool)
{
    if (auto* d = Deslizador(this)) {
        const QSignalBlocker bloqueo(d);
        d->setRange(minimo, maximo);
    }
}

int CSliderCtrl::GetRangeMin() const
{
    return Deslizador(this) ? Deslizador(this)->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    return Deslizador(this) ? Deslizador(this)->maximum() : 0;
}

void CSliderCtrl::SetPos(int posicion)
{
    if (auto* d = Deslizador(this)) {
        const QSignalBlocker bloqueo(d);
        d->setValue(posicion);
    }
}

int CSliderCtrl::GetPos() const
{
    return Deslizador(this) ? Deslizador(this)->value() : 0;
}

void CSliderCtrl::SetTicFreq(int frecuencia)
{
    if (auto* d = Deslizador(this)) {
        d->setTickPosition(QSlider::TicksBelow);
        d->setTickInterval(frecuencia);
    }
}

void CSliderCtrl::SetPageSize(int tamano)
{
    if (auto* d = Deslizador(this))
        d->setPageStep(tamano);
}

void CMFCColorButton::SetColor(COLORREF color)
{
    if (auto* b = dynamic_cast<BotonColor*>(Widget()))
        b->PonColor(color);
}

COLORREF CMFCColorButton::GetColor() const
{
    auto* b = dynamic_cast<BotonColor*>(Widget());
    return b ? b->Color : 0;
}

std::function<bool(COLORREF&)>& CMFCColorButton::EleccionPrueba()
{
    static std::function<bool(COLORREF&)> eleccion;
    return eleccion;
}

bool CMFCColorButton::Elige()
{
    COLORREF color = GetColor();
    if (EleccionPrueba()) {
        if (!EleccionPrueba()(color))
            return false;
    } else {
        const QColor elegido = QColorDialog::getColor(
            QColor(GetRValue(color), GetGValue(color), GetBValue(color)), Widget());
        if (!elegido.isValid())
            return false;
        color = RGB(elegido.red(), elegido.green(), elegido.blue());
    }
    SetColor(color);
    return true;
}

void CMFCMenuButton::SetMenu(QMenu* menu)
{
    if (Widget())
        Widget()->setProperty("frazolMenu", QVariant::fromValue(static_cast<QObject*>(menu)));
}

QMenu* CMFCMenuButton::GetMenu() const
{
    return Widget() ? qobject_cast<QMenu*>(Widget()->property("frazolMenu").value<QObject*>()) : nullptr;
}

std::function<int(QMenu*)>& CMFCMenuButton::EleccionPrueba()
{
    static std::function<int(QMenu*)> eleccion;
    return eleccion;
}

bool CMFCMenuButton::Elige()
{
    QMenu* menu = GetMenu();
    m_nMenuResult = 0;
    if (EleccionPrueba()) {
        m_nMenuResult = EleccionPrueba()(menu);
    } else if (menu) {
        if (QAction* accion = menu->exec(Widget()->mapToGlobal(QPoint(0, Widget()->height()))))
            m_nMenuResult = accion->data().toInt();
    }
    return m_nMenuResult != 0;
}
