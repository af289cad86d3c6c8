/*
 * Implements the Qt widgets behind the dialog controls and the CWnd façades that drive them. Each
 * façade method casts Widget() to the widget kind it expects and does nothing, or returns 0 or
 * false, when the control is of another kind. BotonesSpin keeps its own range and position; with a
 * QLineEdit buddy it reads the position from the buddy's text and writes each new position back
 * into it. CMFCColorButton::Elige asks a test hook or a PaletaColores popup for a colour; the
 * palette records its answer before closing, and its "other" answer goes on to QColorDialog.
 * CMFCMenuButton keeps its menu as a widget property and stores the chosen action's data in
 * m_nMenuResult.
 */
#include "platform/qt/Controles.h"

#include "platform/qt/Latin1.h"
#include "platform/qt/WidgetsQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// --- Qt widgets ---

void ComboLista::showPopup()
{
    // Widens the list to its widest item so long texts are not cut. The width is the largest row
    // width hint, plus a scrollbar's width when there are more rows than maxVisibleItems, plus the
    // frame on both sides. For example, widest row 120, 20 rows with 10 visible, scrollbar 16 and
    // frame 1 give a minimum width of 138.
    int ancho = 0;
    for (int i = 0; i < count(); ++i)
        ancho = std::max(ancho, view()->sizeHintForIndex(model()->index(i, modelColumn())).width());
    const int barra = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    view()->setMinimumWidth(ancho + barra + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

// Two stacked arrow buttons fill the widget. Autorepeat makes a held arrow keep stepping, and
// NoFocus leaves the keyboard focus in the buddy.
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

// Moves the event filter from the old buddy to the new one, so arrow keys are caught only in the
// current buddy. A null buddy just drops the old filter.
void BotonesSpin::PonBuddy(QWidget* buddy)
{
    if (Buddy)
        Buddy->removeEventFilter(this);
    Buddy = buddy;
    if (buddy)
        buddy->installEventFilter(this);
}

// Up and Down in the buddy step the position exactly as the arrows do. Returning true consumes the
// key, so the buddy never also handles it. Every other event passes on unchanged.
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

// Clamps into the range whichever way round it was given. With Minimo 10 and Maximo 0, 15 becomes
// 10 and -3 becomes 0.
int BotonesSpin::Limita(int posicion) const
{
    return std::clamp(posicion, std::min(Minimo, Maximo), std::max(Minimo, Maximo));
}

// When the buddy is a QLineEdit whose trimmed text parses as an integer, that text wins, clamped,
// so typing in the edit moves the position. For example, " 42 " with range 0..10 reads as 10.
// Otherwise the stored Posicion is returned.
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

// The text is written only when it differs, so setting an unchanged value causes no edit change
// notification.
void BotonesSpin::Pon(int posicion)
{
    Posicion = Limita(posicion);
    if (auto* e = qobject_cast<QLineEdit*>(Buddy.data())) {
        const QString texto = QString::number(Posicion);
        if (e->text() != texto)
            e->setText(texto);
    }
}

// Reads the current value first, so a value typed into the buddy is the base of the step. AlGirar
// then gets the old value and the raw delta before the move. For example, with range 0..10, buddy
// "10" and delta +1, AlGirar(10, 1) is called and Pon(11) clamps to 10.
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
    // Sets colour 0 so the swatch icon exists from construction.
    PonColor(0);
}

namespace {

QColor AQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// A swatch of the colour, outlined so that white and pale ones show.
QIcon Muestra(COLORREF color, QSize tamano)
{
    // The outline runs to width - 1 and height - 1 so the one-pixel rectangle lies inside the
    // pixmap. end() finishes painting before the pixmap becomes an icon.
    QPixmap muestra(tamano);
    muestra.fill(AQColor(color));
    QPainter pintor(&muestra);
    pintor.setPen(QColor(128, 128, 128));
    pintor.drawRect(0, 0, tamano.width() - 1, tamano.height() - 1);
    pintor.end();
    return QIcon(muestra);
}

} // namespace

void BotonColor::PonColor(COLORREF color)
{
    // Color is what GetColor returns and what the palette compares its entries against.
    Color = color;
    setIcon(Muestra(color, QSize(24, 12)));
    setIconSize(QSize(24, 12));
}

// Five rows of ten: greys from black to white, then ten hues from dark to
// pale.
const std::vector<COLORREF>& PaletaColores::ColoresEstandar()
{
    // Built on the first call and shared after that. Each entry's index names its palette cell
    // ("color" plus the index) and sets its place in the grid, so the five-by-ten shape appears
    // only with 10 columns.
    static const std::vector<COLORREF> colores = {
        RGB(0, 0, 0),       RGB(51, 51, 51),    RGB(85, 85, 85),    RGB(119, 119, 119), RGB(128, 128, 128),
        RGB(150, 150, 150), RGB(192, 192, 192), RGB(221, 221, 221), RGB(240, 240, 240), RGB(255, 255, 255),
        RGB(128, 0, 0),     RGB(153, 51, 0),    RGB(128, 128, 0),   RGB(51, 102, 0),    RGB(0, 128, 0),
        RGB(0, 128, 128),   RGB(0, 51, 102),    RGB(0, 0, 128),     RGB(51, 0, 102),    RGB(128, 0, 128),
        RGB(255, 0, 0),     RGB(255, 102, 0),   RGB(255, 204, 0),   RGB(153, 204, 0),   RGB(0, 255, 0),
        RGB(0, 204, 153),   RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(102, 0, 204),   RGB(255, 0, 255),
        RGB(255, 128, 128), RGB(255, 178, 102), RGB(255, 255, 102), RGB(204, 255, 102), RGB(128, 255, 128),
        RGB(102, 255, 204), RGB(153, 255, 255), RGB(128, 128, 255), RGB(178, 128, 255), RGB(255, 128, 255),
        RGB(255, 204, 204), RGB(255, 229, 204), RGB(255, 255, 204), RGB(229, 255, 204), RGB(204, 255, 204),
        RGB(204, 255, 242), RGB(204, 255, 255), RGB(204, 204, 255), RGB(229, 204, 255), RGB(255, 204, 255),
    };
    return colores;
}

// A Qt::Popup dialog owned by the button, with a raised frame holding the optional automatic
// entry, the colour grid and the optional "other" entry, top to bottom. Each entry's click calls
// Responde, which closes the dialog. An entry whose colour equals the button's current colour
// starts checked.
PaletaColores::PaletaColores(BotonColor& boton) : QDialog(&boton, Qt::Popup)
{
    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(marco);
    auto* capa = new QVBoxLayout(marco);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->setSpacing(4);
    if (boton.Automatico) {
        auto* automatico = new QPushButton(Muestra(boton.ColorAutomatico, QSize(16, 16)), boton.TextoAutomatico, this);
        automatico->setObjectName(QStringLiteral("automatico"));
        automatico->setCheckable(true);
        automatico->setChecked(boton.Color == boton.ColorAutomatico);
        // The colour is captured by value, so the entry answers with the automatic colour as it
        // was when the palette was built.
        const COLORREF color = boton.ColorAutomatico;
        QObject::connect(automatico, &QPushButton::clicked, this, [this, color] { Responde(Automatico, color); });
        capa->addWidget(automatico);
    }
    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(2);
    // At least one column keeps the division and remainder below valid. Cell i goes to row i /
    // columnas and column i % columnas; with 10 columns, cell 23 sits at row 2, column 3.
    const int columnas = std::max(1, boton.Columnas);
    const std::vector<COLORREF>& colores = ColoresEstandar();
    for (int i = 0; i < static_cast<int>(colores.size()); ++i) {
        const COLORREF color = colores[i];
        auto* celda = new QToolButton(this);
        celda->setObjectName(QStringLiteral("color%1").arg(i));
        celda->setIcon(Muestra(color, QSize(14, 14)));
        celda->setIconSize(QSize(14, 14));
        celda->setAutoRaise(true);
        celda->setCheckable(true);
        celda->setChecked(color == boton.Color);
        celda->setToolTip(QStringLiteral("%1, %2, %3").arg(GetRValue(color)).arg(GetGValue(color)).arg(GetBValue(color)));
        QObject::connect(celda, &QToolButton::clicked, this, [this, color] { Responde(Color, color); });
        rejilla->addWidget(celda, i / columnas, i % columnas);
    }
    capa->addLayout(rejilla);
    if (boton.Otros) {
        auto* otros = new QPushButton(boton.TextoOtros, this);
        otros->setObjectName(QStringLiteral("otros"));
        QObject::connect(otros, &QPushButton::clicked, this, [this] { Responde(Otros); });
        capa->addWidget(otros);
    }
}

void PaletaColores::Responde(Respuesta respuesta, COLORREF color)
{
    // The answer is stored before accept(), so the caller of exec() reads Elegida and ColorElegido
    // afterwards.
    Elegida = respuesta;
    ColorElegido = color;
    accept();
}

// --- Façades ---

void CEdit::SetReadOnly(bool soloLectura)
{
    // Handles both single-line and multi-line edits; any other widget is left as it is.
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
    // Only single-line edits take a selection. A negative fin means the end of the text: SetSel(2,
    // -1) on "abcdef" selects from 2 with length 4.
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
    // A control that is not a button reads as unchecked.
    auto* b = qobject_cast<QAbstractButton*>(Widget());
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int estado)
{
    // Any state other than BST_UNCHECKED checks the button.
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
    // The stored position is clamped again to the new range, but the buddy's text is not
    // rewritten.
    if (auto* s = Spin(this)) {
        s->Minimo = minimo;
        s->Maximo = maximo;
        s->Posicion = s->Limita(s->Posicion);
    }
}

void CSpinButtonCtrl::GetRange(int& minimo, int& maximo) const
{
    // Both are 0 when the control is not a spin.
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
    // The previous value is read before Pon, and from the buddy when it holds an integer, so it is
    // the value the user saw.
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
    // Passes the buddy's widget; a null buddy removes the current one.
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
        // Signals are blocked because setRange can move the value into the new range, and that
        // change must not look like a user move.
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
        // Signals are blocked so that a position set by the program raises no user-move
        // notification.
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
    // Ignored when the widget is not a BotonColor.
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
    // A function-local static shared by every colour button; while it is set, Elige uses it
    // instead of opening the palette.
    static std::function<bool(COLORREF&)> eleccion;
    return eleccion;
}

void CMFCColorButton::EnableAutomaticButton(const std::string& etiqueta, COLORREF automatico, bool habilitar)
{
    // These options are stored on the BotonColor and take effect when the next palette is built.
    // Labels are converted from Latin-1.
    if (auto* b = dynamic_cast<BotonColor*>(Widget())) {
        b->Automatico = habilitar;
        b->TextoAutomatico = DesdeLatin1(etiqueta);
        b->ColorAutomatico = automatico;
    }
}

void CMFCColorButton::EnableOtherButton(const std::string& etiqueta, bool habilitar)
{
    if (auto* b = dynamic_cast<BotonColor*>(Widget())) {
        b->Otros = habilitar;
        b->TextoOtros = DesdeLatin1(etiqueta);
    }
}

void CMFCColorButton::SetColumnsNumber(int columnas)
{
    if (auto* b = dynamic_cast<BotonColor*>(Widget()))
        b->Columnas = std::max(1, columnas);
}

bool CMFCColorButton::Elige()
{
    // Starts from the current colour, so the hook or the full dialog sees it. The button changes
    // only after a choice; a refusal leaves it as it was.
    COLORREF color = GetColor();
    if (EleccionPrueba()) {
        if (!EleccionPrueba()(color))
            return false;
    } else if (!EligeEnPaleta(color))
        return false;
    SetColor(color);
    return true;
}

// The palette below the button; "other colours" goes on to the full dialog.
bool CMFCColorButton::EligeEnPaleta(COLORREF& color)
{
    auto* boton = dynamic_cast<BotonColor*>(Widget());
    if (!boton)
        return false;
    // The palette's top-left corner goes at the button's bottom-left corner in screen coordinates,
    // and exec() blocks until an answer or a dismissal. Ninguna, which means closed with no
    // answer, returns false. Only Otros falls through to QColorDialog, which starts from the
    // current colour.
    PaletaColores paleta(*boton);
    paleta.move(boton->mapToGlobal(QPoint(0, boton->height())));
    paleta.exec();
    switch (paleta.Elegida) {
    case PaletaColores::Ninguna:
        return false;
    case PaletaColores::Color:
    case PaletaColores::Automatico:
        color = paleta.ColorElegido;
        return true;
    case PaletaColores::Otros:
        break;
    }
    QColorDialog dialogo(AQColor(color), boton);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    const QColor elegido = dialogo.selectedColor();
    // Only the red, green and blue channels go back into the COLORREF.
    color = RGB(elegido.red(), elegido.green(), elegido.blue());
    return true;
}

void CMFCMenuButton::SetMenu(QMenu* menu)
{
    // The menu is kept as a dynamic property holding a QObject pointer, which GetMenu casts back.
    // With no widget, nothing is stored.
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
    // The result is reset first, so a dismissed menu or a missing menu leaves 0. A set hook is
    // called even when the menu is null. An action whose data is not an int yields 0, which counts
    // as no choice.
    m_nMenuResult = 0;
    if (EleccionPrueba()) {
        m_nMenuResult = EleccionPrueba()(menu);
    } else if (menu) {
        if (QAction* accion = menu->exec(Widget()->mapToGlobal(QPoint(0, Widget()->height()))))
            m_nMenuResult = accion->data().toInt();
    }
    return m_nMenuResult != 0;
}
