/*
 * Builds Qt windows from dialog templates, either as modal dialogs or as pages inside a tab, and
 * runs them. CreaVentana turns each template control into a Qt widget with a wrapper object,
 * placed in dialog units converted to pixels from the application font. ConectaSenales routes each
 * widget's signals into Notifica, which calls handlers registered with Conecta or falls back to
 * OnOK and OnCancel. Each time the dialog opens, and after each notification outside a data
 * exchange while it is open, AjustaTextos widens controls whose text no longer fits: first into
 * free room beside them, then by growing the window. DoModal enters the event loop only if the
 * dialog has not already ended; EndDialog records the result and leaves the loop.
 */
#include "platform/qt/Dialog.h"

#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/TreeCtrl.h"
#include "platform/qt/WidgetsQt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOption>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QTreeWidget>

namespace {

// The window of a top-level dialog: closing it (Escape, the title bar) is
// the dialog's Cancel.
class VentanaDialogo : public QDialog {
public:
    VentanaDialogo(QWidget* padre, CDialog* dialogo) : QDialog(padre), Dialogo(dialogo) {}
    // Escape and the title bar's close button reach reject; sending them to OnCancel lets a dialog
    // refuse. The window then closes when EndDialog calls done.
    void reject() override { Dialogo->OnCancel(); }

protected:
    // The base class paints first so that the dialog's OnPaint draws over the background; the
    // painter ends when it leaves scope.
    void paintEvent(QPaintEvent* evento) override
    {
        QDialog::paintEvent(evento);
        QPainter pintor(this);
        Dialogo->OnPaint(pintor);
    }

private:
    // Not owned: the CDialog deletes this window in DestruyeVentana, both on recreation and in its
    // destructor.
    CDialog* Dialogo;
};

// The window of a property page inside its tab.
class VentanaPagina : public QWidget {
public:
    VentanaPagina(QWidget* padre, CDialog* dialogo) : QWidget(padre), Dialogo(dialogo) {}

protected:
    // Same order as the top-level window: background first, then the dialog's OnPaint.
    void paintEvent(QPaintEvent* evento) override
    {
        QWidget::paintEvent(evento);
        QPainter pintor(this);
        Dialogo->OnPaint(pintor);
    }

private:
    CDialog* Dialogo;
};

// Dialog base units of the application font, as the framework derives them.
QSize UnidadesBase()
{
    const QFontMetrics m(QApplication::font());
    const QString muestra = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average width of the 52 letters, halved and rounded up: an advance of 364 pixels gives 364 /
    // 26 = 14, then (14 + 1) / 2 = 7.
    const int ancho = (m.horizontalAdvance(muestra) / 26 + 1) / 2;
    return QSize(ancho, m.height());
}

QRect Rectangulo(const ControlPlantilla& c)
{
    // Position and size are converted one by one, each rounded down, so a control's right edge is
    // not always the sum of its converted x and width.
    return QRect(UnidadesAPixelesX(c.X), UnidadesAPixelesY(c.Y),
                 UnidadesAPixelesX(c.Ancho), UnidadesAPixelesY(c.Alto));
}

Qt::Alignment Alineacion(unsigned estilo)
{
    // Right takes precedence over centre when both bits are set; the text is vertically centred in
    // every case.
    if (estilo & EstiloDerecha)
        return Qt::AlignRight | Qt::AlignVCenter;
    if (estilo & EstiloCentro)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Free room for texts. The templates were laid out for a narrower font: a
// combo box, edit, label, check box, radio or group box whose text does not
// fit takes the free room to its right, up to the next control beside it or
// the edge of its group box or window, keeping a gap of two dialog units.
int AnchoNecesario(QWidget* w)
{
    const QFontMetrics m = w->fontMetrics();
    // An editable combo or one showing no text asks for nothing. Otherwise the answer is the text
    // width plus 2, plus whatever the style spends outside the edit field, such as the frame and
    // the arrow.
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() || c->currentText().isEmpty())
            return 0;
        QStyleOptionComboBox opcion;
        opcion.initFrom(c);
        opcion.frame = c->hasFrame();
        opcion.subControls = QStyle::SC_All;
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c);
        return m.horizontalAdvance(c->currentText()) + 2 + (c->width() - campo.width());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Password and no-echo modes show other characters than the text, so their text width is
        // not measured.
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return 0;
        QStyleOptionFrame opcion;
        opcion.initFrom(e);
        opcion.rect = e->rect();
        opcion.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, e) : 0;
        const QRect campo = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, e);
        const QMargins margenes = e->textMargins();
        return m.horizontalAdvance(e->text()) + 4 + margenes.left() + margenes.right() + (e->width() - campo.width());
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label showing a picture, or only blanks, never asks for room.
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return 0;
        const QRect r = l->contentsRect();
        const int banderas = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect ocupa = m.boundingRect(r, banderas, l->text());
        // A label whose text already fits its box, wrapped as it is set, needs nothing more.
        if (ocupa.width() <= r.width() && ocupa.height() <= r.height())
            return 0;
        // On one line.
        return m.boundingRect(l->text()).width() + 1 + (l->width() - r.width());
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return w->sizeHint().width();
    if (auto* t = qobject_cast<QTreeWidget*>(w); t && !t->isHeaderHidden()) {
        // A report list: its columns side by side, and the vertical scroll
        // bar when its rows need it.
        const int marco = 2 * t->frameWidth();
        int ancho = t->header()->length() + marco;
        // Row height is taken from the first row, since rows are uniform; an empty list needs no
        // scroll bar.
        const int filas = t->topLevelItemCount() > 0 ? t->topLevelItemCount() * t->sizeHintForRow(0) : 0;
        // Rows are compared with the space left below the header and inside the frame.
        if (filas > t->height() - marco - t->header()->sizeHint().height())
            ancho += t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t);
        return ancho;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty())
            return 0;
        // The title with the frame's margins around it, as the style draws it.
        QString titulo = g->title();
        // Strips mnemonic ampersands but keeps a doubled one as a literal: "&Save && Load" is
        // measured as "Save & Load".
        titulo.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        titulo.remove(QLatin1Char('&'));
        titulo.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        QStyleOptionGroupBox opcion;
        opcion.initFrom(g);
        opcion.text = g->title();
        opcion.lineWidth = 1;
        opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return g->style()
            ->sizeFromContents(QStyle::CT_GroupBox, &opcion, QSize(m.horizontalAdvance(titulo), 0), g)
            .width();
    }
    // Every other kind of widget is never widened.
    return 0;
}

// The right edge up to which w may grow.
int LimiteDerecho(QWidget* w)
{
    QWidget* padre = w->parentWidget();
    const QRect g = w->geometry();
    const int hueco = UnidadesAPixelesX(2);
    // Without neighbours, the limit is the parent's right edge less the gap; with a base width of
    // 7, two units give 14 / 4 = 3 pixels.
    int limite = padre->width() - hueco;
    const bool grupo = qobject_cast<QGroupBox*>(w) != nullptr;
    for (QWidget* otro : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls and separate windows do not block growth.
        if (otro == w || otro->isHidden() || otro->isWindow())
            continue;
        const QRect o = otro->geometry();
        if (grupo && g.contains(o))
            continue;   // the group's own controls
        // A group box holding w's top-left corner is w's own frame, so w stops short of its right
        // edge.
        if (qobject_cast<QGroupBox*>(otro) && o.contains(g.topLeft())) {
            limite = std::min(limite, o.right() - hueco);   // the group w lies in
            continue;
        }
        // Any control that shares some of w's rows and starts to its right caps the growth.
        if (o.top() <= g.bottom() && o.bottom() >= g.top() && o.left() > g.left())
            limite = std::min(limite, o.left() - hueco);
    }
    return limite;
}

// Inserts a column of the given width into the window after x: every control
// wholly to the right of x moves right by it, every control that spans x
// (a group box, a list, a field in another row) stretches by it, and the
// window widens by it.
void InsertaColumna(QWidget* ventana, int x, int ancho)
{
    for (QWidget* otro : ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (otro->isWindow())
            continue;
        const QRect o = otro->geometry();
        // Only controls that start strictly right of x move; one whose right edge is exactly x
        // neither moves nor stretches, so the caller widens w itself.
        if (o.left() > x)
            otro->move(o.x() + ancho, o.y());
        else if (o.right() > x)
            otro->resize(o.width() + ancho, o.height());
    }
    // Dialog windows have a fixed size, so their growth must go through setFixedSize.
    ventana->setFixedSize(ventana->width() + ancho, ventana->height());
}

} // namespace

int UnidadesAPixelesX(int unidades)
{
    // Four horizontal units per base width: with a base width of 7, 100 units are 175 pixels.
    return unidades * UnidadesBase().width() / 4;
}

int UnidadesAPixelesY(int unidades)
{
    // Eight vertical units per font height: with a height of 16, 100 units are 200 pixels.
    return unidades * UnidadesBase().height() / 8;
}

int AnchoLibreEnPantalla(const QWidget* ventana, int ancho)
{
    const QScreen* pantalla = ventana->screen();
    if (!pantalla)
        return 0;
    // The frame adds the window decorations to the width. With 1920 pixels available, a 16-pixel
    // frame and a width of 600, the result is 1304.
    const int marco = ventana->frameGeometry().width() - ventana->width();
    // Zero when the window already fills the screen or there is no screen.
    return std::max(0, pantalla->availableGeometry().width() - marco - ancho);
}

void MantenEnPantalla(QWidget* ventana)
{
    const QScreen* pantalla = ventana->screen();
    if (!pantalla || !ventana->isVisible())
        return;
    const QRect disponible = pantalla->availableGeometry();
    const QRect marco = ventana->frameGeometry();
    int x = marco.x();
    // Moves only horizontally: first left until the frame's right edge is on screen, then right if
    // that pushed the left edge off screen.
    if (marco.right() > disponible.right())
        x -= marco.right() - disponible.right();
    x = std::max(x, disponible.left());
    if (x != marco.x())
        ventana->move(ventana->pos() + QPoint(x - marco.x(), 0));
}

CDialog::CDialog(int idPlantilla, CWnd* padre) : IdDialogo(idPlantilla), Padre(padre)
{
}

CDialog::~CDialog()
{
    DestruyeVentana();
}

const PlantillaDialogo* CDialog::Plantilla() const
{
    const Recursos* recursos = GetRecursos();
    // Null when there are no resources or none has this dialog id.
    return recursos ? recursos->BuscaDialogo(IdDialogo) : nullptr;
}

void CDialog::CreaVentana(QWidget* padre, bool comoPagina)
{
    // Creating again throws away any earlier window and its radio groups.
    DestruyeVentana();
    const PlantillaDialogo* plantilla = Plantilla();
    // A missing template goes to ErrorFatal instead of building an empty window.
    if (!plantilla)
        ErrorFatal(Formatea("CDialog::CreaVentana\nno existe la plantilla de diálogo %d", IdDialogo));
    QWidget* ventana = comoPagina ? static_cast<QWidget*>(new VentanaPagina(padre, this))
                                  : new VentanaDialogo(padre, this);
    ventana->setFixedSize(UnidadesAPixelesX(plantilla->Ancho), UnidadesAPixelesY(plantilla->Alto));
    // Only a top-level dialog takes the template's title; a page is labelled by its tab.
    if (!comoPagina)
        ventana->setWindowTitle(DesdeLatin1(plantilla->Titulo));
    Attach(ventana);
    // Reset on every creation, so a reused dialog starts unfinished, and closing it without
    // EndDialog reads as Cancel.
    Terminado = false;
    ResultadoModal = IDCANCEL;
    GruposRadio.clear();
    QWidget* anterior = nullptr;
    const ControlPlantilla* controlAnterior = nullptr;
    for (const ControlPlantilla& c : plantilla->Controles) {
        // A radio group starts at a radio marked as first of its group or
        // after any control that is not a radio.
        const bool radio = c.Tipo == TipoControl::Radio;
        if (radio && ((c.Estilo & EstiloGrupo) || !controlAnterior || controlAnterior->Tipo != TipoControl::Radio))
            GruposRadio.emplace_back();
        // The previous widget is passed on so that a spin control can attach to the edit before
        // it.
        anterior = CreaControl(c, anterior);
        controlAnterior = &c;
    }
}

void CDialog::CreaHija(QWidget* padre)
{
    CreaVentana(padre, true);
    // A page is shown and initialized here without a modal loop; the texts that OnInitDialog sets
    // are fitted afterwards.
    Widget()->show();
    OnInitDialog();
    AjustaTextos();
}

void CDialog::AjustaTextos()
{
    QWidget* ventana = Widget();
    if (!ventana)
        return;
    bool crecio = false;
    for (QWidget* w : ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        // Each visible direct child is checked once, in creation order; only controls whose text
        // is wider than the control need work.
        const int necesario = AnchoNecesario(w);
        if (necesario <= w->width())
            continue;
        // Grows into free room first. At x = 10 and width 50, a need of 80 ends at 89; a limit at
        // 69 stops it at width 60, and the remaining 20 must come from the window.
        const int derecha = std::min(w->x() + necesario - 1, LimiteDerecho(w));
        if (derecha > w->geometry().right())
            w->resize(derecha - w->x() + 1, w->height());
        // What the free room could not give, the window gives by growing.
        const int falta = std::min(necesario - w->width(), AnchoParaCrecer());
        if (falta > 0) {
            const int x = w->geometry().right();
            // The column goes right after w, so w itself is not moved and is widened by hand on
            // the next line.
            InsertaColumna(ventana, x, falta);
            w->resize(w->width() + falta, w->height());
            crecio = true;
        }
    }
    // The window is kept on screen once, after all the growth.
    if (crecio)
        HaCrecido();
}

int CDialog::AnchoParaCrecer() const
{
    const QWidget* ventana = Widget();
    // A page is not a window, so it never grows; a dialog can grow only by the screen room left
    // beside it.
    return ventana && ventana->isWindow() ? AnchoLibreEnPantalla(ventana, ventana->width()) : 0;
}

void CDialog::HaCrecido()
{
    if (Widget() && Widget()->isWindow())
        MantenEnPantalla(Widget());
}

void CDialog::DestruyeVentana()
{
    // Deleting the window also deletes every control widget created as its child.
    if (QWidget* ventana = Detach())
        delete ventana;
    // The radio lists hold pointers to those widgets, which are now gone.
    GruposRadio.clear();
}

QWidget* CDialog::CreaControl(const ControlPlantilla& c, QWidget* anterior)
{
    QWidget* ventana = Widget();
    const QString texto = DesdeLatin1(c.Texto);
    QWidget* w = nullptr;
    CWnd* envoltorio = nullptr;
    switch (c.Tipo) {
    case TipoControl::Texto: {
        auto* l = new QLabel(texto, ventana);
        // Wrapping labels keep their text at the top, with horizontal alignment from the style.
        l->setAlignment((Alineacion(c.Estilo) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        l->setWordWrap(true);
        if (c.Estilo & EstiloBorde)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w = l;
        envoltorio = new CStatic;
        break;
    }
    case TipoControl::Imagen: {
        // A named picture (its embedded resource path) drawn to the control's
        // size; without one, an empty frame for the dialog to paint in.
        auto* l = new QLabel(ventana);
        if (c.Texto.empty())
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        else
            l->setPixmap(QIcon(texto).pixmap(Rectangulo(c).size()));
        w = l;
        envoltorio = new CStatic;
        break;
    }
    case TipoControl::Grupo:
        w = new QGroupBox(texto, ventana);
        envoltorio = new CButton;
        break;
    case TipoControl::Edicion:
        if (c.Estilo & EstiloMultilinea) {
            auto* p = new QPlainTextEdit(ventana);
            p->setReadOnly(c.Estilo & EstiloSoloLectura);
            w = p;
        } else {
            auto* e = new QLineEdit(ventana);
            e->setReadOnly(c.Estilo & EstiloSoloLectura);
            e->setAlignment(Alineacion(c.Estilo));
            if (c.Estilo & EstiloNumero)
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            w = e;
        }
        envoltorio = new CEdit;
        break;
    case TipoControl::Boton:
    case TipoControl::BotonDefecto:
    case TipoControl::BotonMenu: {
        auto* b = new QPushButton(texto, ventana);
        // Without auto-default, a focused button does not take Enter; only the button marked
        // default does.
        b->setAutoDefault(false);
        b->setDefault(c.Tipo == TipoControl::BotonDefecto);
        w = b;
        if (c.Tipo == TipoControl::BotonMenu)
            envoltorio = new CMFCMenuButton;
        else
            envoltorio = new CButton;
        break;
    }
    case TipoControl::Casilla:
        w = new QCheckBox(texto, ventana);
        envoltorio = new CButton;
        break;
    case TipoControl::Radio: {
        auto* r = new QRadioButton(texto, ventana);
        // Exclusive within its own group only (Qt would make every radio of
        // the window exclusive with the others).
        auto* grupo = ventana->findChild<QButtonGroup*>(QStringLiteral("grupo%1").arg(GruposRadio.size()),
                                                        Qt::FindDirectChildrenOnly);
        if (!grupo) {
            grupo = new QButtonGroup(ventana);
            grupo->setObjectName(QStringLiteral("grupo%1").arg(GruposRadio.size()));
        }
        grupo->addButton(r);
        // CreaVentana has already opened a group before the first radio, so back() always exists
        // here.
        GruposRadio.back().push_back(r);
        w = r;
        envoltorio = new CButton;
        break;
    }
    case TipoControl::Combo:
    case TipoControl::ComboEditable: {
        auto* cb = new ComboLista(ventana);
        cb->setEditable(c.Tipo == TipoControl::ComboEditable);
        // Ten template units per visible row, at least five: a height of 120 shows 12 items, a
        // height of 30 shows 5.
        cb->setMaxVisibleItems(std::max(5, c.Alto / 10));
        CListaTextos::PonOrdenado(cb, c.Estilo & EstiloOrdenado);
        w = cb;
        envoltorio = new CComboBox;
        break;
    }
    case TipoControl::Lista: {
        auto* l = new QListWidget(ventana);
        l->setSelectionMode(c.Estilo & EstiloSeleccionMultiple ? QAbstractItemView::MultiSelection
                                                                : QAbstractItemView::SingleSelection);
        CListaTextos::PonOrdenado(l, c.Estilo & EstiloOrdenado);
        w = l;
        envoltorio = new CListBox;
        break;
    }
    case TipoControl::ListaInforme: {
        auto* t = new QTreeWidget(ventana);
        t->setRootIsDecorated(false);
        t->setItemsExpandable(false);
        t->setUniformRowHeights(true);
        t->setAllColumnsShowFocus(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->header()->setStretchLastSection(false);
        w = t;
        envoltorio = new CMFCListCtrl;
        break;
    }
    case TipoControl::Arbol: {
        auto* t = new QTreeWidget(ventana);
        t->setHeaderHidden(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        w = t;
        envoltorio = new CTreeCtrl;
        break;
    }
    case TipoControl::Spin: {
        auto* s = new BotonesSpin(ventana);
        if ((c.Estilo & EstiloBuddy) && anterior)
            s->PonBuddy(anterior);
        w = s;
        envoltorio = new CSpinButtonCtrl;
        break;
    }
    case TipoControl::Deslizador: {
        auto* d = new QSlider(c.Alto > c.Ancho ? Qt::Vertical : Qt::Horizontal, ventana);
        w = d;
        envoltorio = new CSliderCtrl;
        break;
    }
    case TipoControl::BotonColor:
        w = new BotonColor(ventana);
        envoltorio = new CMFCColorButton;
        break;
    }
    QRect r = Rectangulo(c);
    if (c.Tipo == TipoControl::Combo || c.Tipo == TipoControl::ComboEditable)
        r.setHeight(std::min(r.height(), w->sizeHint().height()));   // the height includes the drop-down
    // The spin takes at most half of its buddy: a buddy 100 wide beside a spin 20 wide becomes 80
    // wide, and the spin sits in the last 20 pixels at the buddy's height.
    if (c.Tipo == TipoControl::Spin && (c.Estilo & EstiloBuddy) && anterior) {
        // Inside the right end of its buddy, which gives up the room.
        QRect b = anterior->geometry();
        const int ancho = std::min(r.width(), b.width() / 2);
        b.setWidth(b.width() - ancho);
        anterior->setGeometry(b);
        r = QRect(b.right() + 1, b.top(), ancho, b.height());
    }
    w->setGeometry(r);
    // Only positive ids are assigned, so controls without one cannot be found by id.
    if (c.Id > 0)
        AsignaId(w, c.Id);
    if (c.Estilo & EstiloDeshabilitado)
        w->setEnabled(false);
    if (c.Estilo & EstiloOculto)
        w->hide();
    // Adopta is called only after geometry, id and state are set, so the wrapper finds the widget
    // complete.
    Adopta(w, envoltorio);
    ConectaSenales(w, c);
    return w;
}

void CDialog::ConectaSenales(QWidget* w, const ControlPlantilla& c)
{
    const int id = c.Id;
    switch (c.Tipo) {
    case TipoControl::Edicion:
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QObject::connect(e, &QLineEdit::textChanged, w, [this, id]() { Notifica(EN_CHANGE, id); });
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            QObject::connect(p, &QPlainTextEdit::textChanged, w, [this, id]() { Notifica(EN_CHANGE, id); });
        break;
    case TipoControl::BotonMenu:
        QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w, [this, id, w]() {
            // A menu button notifies only when Elige reports that an entry was chosen; a dismissed
            // menu sends nothing.
            auto* boton = dynamic_cast<CMFCMenuButton*>(FromWidget(w));
            if (boton && boton->Elige())
                Notifica(BN_CLICKED, id);
        });
        break;
    case TipoControl::Boton:
    case TipoControl::BotonDefecto:
    case TipoControl::Casilla:
    case TipoControl::Radio:
        QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w,
                         [this, id]() { Notifica(BN_CLICKED, id); });
        break;
    case TipoControl::BotonColor:
        QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w, [this, id, w]() {
            auto* boton = dynamic_cast<CMFCColorButton*>(FromWidget(w));
            if (boton && boton->Elige())
                Notifica(BN_CLICKED, id);
        });
        break;
    case TipoControl::Combo:
    case TipoControl::ComboEditable: {
        auto* cb = static_cast<QComboBox*>(w);
        // activated fires only on a choice by the user, so selections set from code do not notify.
        QObject::connect(cb, &QComboBox::activated, w, [this, id]() { Notifica(CBN_SELCHANGE, id); });
        if (cb->isEditable())
            QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, w, [this, id]() { Notifica(CBN_EDITCHANGE, id); });
        break;
    }
    case TipoControl::Lista: {
        auto* l = static_cast<QListWidget*>(w);
        QObject::connect(l, &QListWidget::itemSelectionChanged, w, [this, id]() { Notifica(LBN_SELCHANGE, id); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, w, [this, id]() { Notifica(LBN_DBLCLK, id); });
        break;
    }
    case TipoControl::ListaInforme: {
        auto* t = static_cast<QTreeWidget*>(w);
        QObject::connect(t, &QTreeWidget::itemSelectionChanged, w, [this, id]() { Notifica(LVN_ITEMCHANGED, id); });
        QObject::connect(t, &QTreeWidget::itemClicked, w, [this, id, t](QTreeWidgetItem* item) {
            // The detail carries the clicked row, counted among top-level items.
            Notifica(NM_CLICK, id, {id, t->indexOfTopLevelItem(item), 0, 0});
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, w, [this, id, t](QTreeWidgetItem* item) {
            Notifica(NM_DBLCLK, id, {id, t->indexOfTopLevelItem(item), 0, 0});
        });
        break;
    }
    case TipoControl::Arbol: {
        auto* t = static_cast<QTreeWidget*>(w);
        QObject::connect(t, &QTreeWidget::itemSelectionChanged, w, [this, id]() { Notifica(TVN_SELCHANGED, id); });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, w, [this, id]() { Notifica(NM_DBLCLK, id); });
        break;
    }
    case TipoControl::Spin:
        // The spin reports through a callback rather than a signal, passing its position and the
        // step.
        static_cast<BotonesSpin*>(w)->AlGirar = [this, id](int posicion, int delta) {
            Notifica(UDN_DELTAPOS, id, {id, -1, posicion, delta});
        };
        break;
    case TipoControl::Deslizador:
        QObject::connect(static_cast<QSlider*>(w), &QSlider::valueChanged, w, [this, id, w](int posicion) {
            const bool vertical = static_cast<QSlider*>(w)->orientation() == Qt::Vertical;
            // The code follows the slider's orientation, and the detail carries the new position.
            Notifica(vertical ? WM_VSCROLL : WM_HSCROLL, id, {id, -1, posicion, 0});
        });
        break;
    default:
        break;
    }
}

void CDialog::Conecta(unsigned codigo, int id, std::function<void()> manejador)
{
    // Notifica finds handlers by the pair of notification code and control id.
    Manejadores.emplace(std::make_pair(codigo, id), std::move(manejador));
}

void CDialog::Notifica(unsigned codigo, int id, Notificacion detalle)
{
    // Controls written by the data exchange do not notify, as with the framework.
    if (EnIntercambio)
        return;
    MensajesAgrupados mensajes;
    // The detail always carries the sender's id, whatever the caller filled in.
    detalle.Id = id;
    // The current notification is kept in Ultima while handlers run and restored afterwards, so a
    // notification raised inside a handler does not overwrite the outer one.
    const Notificacion anterior = Ultima;
    Ultima = detalle;
    const auto [desde, hasta] = Manejadores.equal_range({codigo, id});
    if (desde != hasta) {
        // Copies: a handler may register others.
        std::vector<std::function<void()>> llamar;
        for (auto it = desde; it != hasta; ++it)
            llamar.push_back(it->second);
        for (auto& f : llamar)
            f();
    } else if (codigo == BN_CLICKED && id == IDOK) {
        OnOK();
    } else if (codigo == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
    }
    Ultima = anterior;
    // Handlers may change texts, so controls are refitted after each notification while the window
    // is open.
    if (Abierto())
        AjustaTextos();
}

std::vector<QAbstractButton*> CDialog::GrupoRadio(int id) const
{
    // Returns the group from the button with this id to the group's end: in a group with ids 10,
    // 11 and 12, asking for 11 gives 11 and 12. Returns empty when no button has the id.
    for (const auto& grupo : GruposRadio)
        for (size_t i = 0; i < grupo.size(); ++i)
            if (IdDe(grupo[i]) == id)
                return std::vector<QAbstractButton*>(grupo.begin() + static_cast<long>(i), grupo.end());
    return {};
}

bool CDialog::UpdateData(bool guardar)
{
    CDataExchange dx(this, guardar);
    // The previous flag is restored rather than cleared, so nested exchanges keep notifications
    // off until the outermost one ends.
    const bool anterior = EnIntercambio;
    EnIntercambio = true;
    bool correcto = true;
    try {
        DoDataExchange(&dx);
    } catch (const ExcepcionIntercambio&) {
        // A failed validation ends the exchange at the failing control and reports false.
        correcto = false;
    }
    EnIntercambio = anterior;
    return correcto;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnPaint(QPainter&)
{
}

void CDialog::IniciaDialogo()
{
    MensajesAgrupados mensajes;
    OnInitDialog();
}

bool CDialog::OnInitDialog()
{
    // The default initialization writes the member values into the controls.
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    // When validation fails, the dialog stays open.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int resultado)
{
    ResultadoModal = resultado;
    Terminado = true;
    // done is called only inside exec; if the dialog ends earlier, as in OnInitDialog, DoModal
    // sees Terminado and does not enter the loop.
    if (EnBucle)
        if (auto* d = qobject_cast<QDialog*>(Widget()))
            d->done(resultado);
}

int CDialog::DoModal()
{
    // When a dialog script is active, it runs the dialog and its result is returned; no window is
    // created here.
    if (GuionDialogos* guion = GuionDialogos::Activo())
        return guion->EjecutaDialogo(*this);
    // Without a parent window, the dialog is placed over the active window.
    QWidget* padre = Padre && Padre->Widget() ? Padre->Widget() : QApplication::activeWindow();
    CreaVentana(padre, false);
    IniciaDialogo();
    AjustaTextos();
    // A dialog that ended during initialization returns without ever showing its loop.
    if (!Terminado) {
        EnBucle = true;
        static_cast<QDialog*>(Widget())->exec();
        EnBucle = false;
    }
    const int resultado = ResultadoModal;
    // The result is read before the window is destroyed, and DestruyeVentana leaves ResultadoModal
    // untouched.
    DestruyeVentana();
    return resultado;
}
