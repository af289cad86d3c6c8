/*
 * Measures, with each widget's own font and style, whether its text fits the room the widget gives
 * it. It reports lines naming the widget, the text, and the pixels needed against those available.
 * TextosCortados sends every visible widget of a window to a Mide function chosen by kind, while
 * ControlesFuera and ControlesSolapados check placement instead of text. RevisorTextos registers
 * handlers with its Guion and runs a command or opens a sheet. In each dialog or page that opens,
 * it checks the window and then each combo item, gathering lines prefixed with Modelo into
 * Cortados for Informe.
 */
#include "tests/support/TextosCortados.h"

#include "platform/core/Numeros.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/PropertySheet.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/Wnd.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTreeView>

namespace {

// Gives the class name plus the control id, such as "QLineEdit 1001", or the object name when the
// widget has no id.
std::string Nombre(const QWidget* w)
{
    const int id = CWnd::IdDe(w);
    std::string nombre = w->metaObject()->className();
    if (id != 0)
        nombre += " " + std::to_string(id);
    else if (!w->objectName().isEmpty())
        nombre += " " + w->objectName().toStdString();
    return nombre;
}

// Adds a line such as "QLabel 1002 'Área' needs 40 px, has 30", where the numbers are widths or,
// for a label, heights.
void Anota(std::vector<std::string>& cortados, const QWidget* w, const QString& texto, int necesario, int disponible)
{
    cortados.push_back(Nombre(w) + " '" + texto.toStdString() + "' needs " + std::to_string(necesario) +
                       " px, has " + std::to_string(disponible));
}

// A button's text as shown: "&&" is one ampersand, a single "&" marks the
// mnemonic and takes no room.
QString SinMnemonico(QString texto)
{
    // "\x01" holds each doubled ampersand while the single ones are removed: "A&&B &Ok" becomes
    // "A\x01B Ok" and then "A&B Ok".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

void MideEtiqueta(const QLabel* l, std::vector<std::string>& cortados)
{
    const QString texto = l->text();
    // Rich text is laid out by a document, not by these font metrics, so it is skipped.
    if (texto.trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(texto))
        return;
    // The room left inside the frame and the label's own margin on every side.
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // A framed label without an indent of its own keeps half an "x" free on
    // the side it is aligned to.
    const int sangria = l->indent() >= 0 ? l->indent()
                        : l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (l->alignment() & Qt::AlignLeft)
        r.setLeft(r.left() + sangria);
    else if (l->alignment() & Qt::AlignRight)
        r.setRight(r.right() - sangria);
    // Word wrap lets the text grow downward, so such a label can fail on height once its width
    // fits.
    int banderas = static_cast<int>(l->alignment());
    if (l->wordWrap())
        banderas |= Qt::TextWordWrap;
    const QRect ocupa = l->fontMetrics().boundingRect(r, banderas, texto);
    if (ocupa.width() > r.width())
        Anota(cortados, l, texto, ocupa.width(), r.width());
    else if (ocupa.height() > r.height())
        Anota(cortados, l, texto, ocupa.height(), r.height());
}

void MideBoton(const QAbstractButton* b, std::vector<std::string>& cortados)
{
    const QString texto = SinMnemonico(b->text());
    if (texto.trimmed().isEmpty())
        return;
    // For check boxes and radio buttons the size hint already includes the indicator, so the whole
    // hint is compared with the width.
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        // The indicator, its spacing and the text.
        if (b->sizeHint().width() > b->width())
            Anota(cortados, b, texto, b->sizeHint().width(), b->width());
        return;
    }
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    opcion.text = b->text();
    // The style's content rectangle is the room left inside the push button's bevel.
    const QRect contenido = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b);
    const int necesario = b->fontMetrics().horizontalAdvance(texto);
    if (necesario > contenido.width())
        Anota(cortados, b, texto, necesario, contenido.width());
}

void MideGrupo(const QGroupBox* g, std::vector<std::string>& cortados)
{
    if (g->title().trimmed().isEmpty())
        return;
    QStyleOptionGroupBox opcion;
    opcion.initFrom(g);
    opcion.text = g->title();
    opcion.lineWidth = 1;
    opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style turns the title's width into the width the whole group needs with its frame.
    const QSize necesario = g->style()->sizeFromContents(
        QStyle::CT_GroupBox, &opcion, QSize(g->fontMetrics().horizontalAdvance(SinMnemonico(g->title())), 0), g);
    if (necesario.width() > g->width())
        Anota(cortados, g, g->title(), necesario.width(), g->width());
}

void MideEdicion(const QLineEdit* e, std::vector<std::string>& cortados)
{
    const QString texto = e->text();
    // Masked entry shows other characters than the text, so only Normal echo is measured.
    if (texto.trimmed().isEmpty() || e->echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame opcion;
    opcion.initFrom(e);
    opcion.rect = e->rect();
    // The option is built as the line edit builds it for painting, so the style returns the same
    // contents rectangle.
    opcion.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, e) : 0;
    opcion.midLineWidth = 0;
    opcion.state |= QStyle::State_Sunken;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, e);
    const QMargins margenes = e->textMargins();
    // The edit keeps 2 pixels free on each side of its text.
    const int disponible = r.width() - margenes.left() - margenes.right() - 4;
    const int necesario = e->fontMetrics().horizontalAdvance(texto);
    if (necesario > disponible)
        Anota(cortados, e, texto, necesario, disponible);
}

void MideCombo(QComboBox* c, bool medirCampo, std::vector<std::string>& cortados)
{
    if (c->isEditable())
        return;   // its line edit is measured as an edit
    QStyleOptionComboBox opcion;
    opcion.initFrom(c);
    opcion.editable = false;
    opcion.frame = c->hasFrame();
    opcion.currentText = c->currentText();
    opcion.subControls = QStyle::SC_All;
    const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c);
    const int necesario = c->fontMetrics().horizontalAdvance(c->currentText());
    // The closed field gets 2 pixels of slack, and medirCampo false skips it while the drop-down
    // is still measured.
    if (medirCampo && !c->currentText().trimmed().isEmpty() && necesario > campo.width() - 2)
        Anota(cortados, c, c->currentText(), necesario, campo.width() - 2);

    // The drop-down as a person opens it.
    if (c->count() == 0 || !c->isVisible())
        return;
    // The popup is opened so its view has the width it really gets, and closed again before
    // returning.
    c->showPopup();
    QAbstractItemView* vista = c->view();
    const int disponible = vista->viewport()->width();
    for (int i = 0; i < c->count(); ++i) {
        const int ancho = vista->sizeHintForIndex(c->model()->index(i, c->modelColumn())).width();
        if (ancho > disponible)
            Anota(cortados, vista, QStringLiteral("drop-down of %1: ").arg(CWnd::IdDe(c)) + c->itemText(i), ancho,
                  disponible);
    }
    c->hidePopup();
}

// Every row shown (its ancestors expanded), every column.
void MideFilas(QTreeView* v, const QModelIndex& padre, std::vector<std::string>& cortados)
{
    const QAbstractItemModel* modelo = v->model();
    // Hidden columns and blank cells are skipped. Only rows whose column-0 parent is expanded are
    // visited.
    for (int fila = 0; fila < modelo->rowCount(padre); ++fila) {
        for (int columna = 0; columna < modelo->columnCount(padre); ++columna) {
            if (v->isColumnHidden(columna))
                continue;
            const QModelIndex indice = modelo->index(fila, columna, padre);
            const QString texto = indice.data(Qt::DisplayRole).toString();
            if (texto.trimmed().isEmpty())
                continue;
            const int necesario = v->sizeHintForIndex(indice).width();
            const int disponible = v->visualRect(indice).width();
            if (necesario > disponible)
                Anota(cortados, v, texto, necesario, disponible);
        }
        const QModelIndex hijo = modelo->index(fila, 0, padre);
        if (v->isExpanded(hijo))
            MideFilas(v, hijo, cortados);
    }
}

void MideVista(QTreeView* v, std::vector<std::string>& cortados)
{
    // Lays out the items first, so that visual rectangles and section sizes are current.
    v->doItemsLayout();
    QHeaderView* cabecera = v->header();
    if (!cabecera->isHidden()) {
        for (int c = 0; c < cabecera->count(); ++c) {
            const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
            // A section narrower than its title's size hint is reported as a cut header.
            if (!titulo.trimmed().isEmpty() && cabecera->sectionSizeHint(c) > cabecera->sectionSize(c))
                Anota(cortados, v, QStringLiteral("header ") + titulo, cabecera->sectionSizeHint(c),
                      cabecera->sectionSize(c));
        }
        // The columns side by side within the list's window: those past its
        // right edge are seen only after scrolling, apart from the rest;
        // unless the dialog is already as wide as its screen.
        const QWidget* ventana = v->window();
        // A window with no screen never counts as being at the edge.
        const bool enElBorde = ventana->screen() && ventana->frameGeometry().width() >=
                                                        ventana->screen()->availableGeometry().width();
        if (cabecera->length() > v->viewport()->width() && !enElBorde)
            Anota(cortados, v, QStringLiteral("columns"), cabecera->length(), v->viewport()->width());
    }
    MideFilas(v, QModelIndex(), cortados);
}

// A list box: each item within its row.
void MideLista(QListView* v, std::vector<std::string>& cortados)
{
    // Same layout step as for a tree; each item in the model column is compared with the width of
    // its row.
    v->doItemsLayout();
    for (int fila = 0; fila < v->model()->rowCount(); ++fila) {
        const QModelIndex indice = v->model()->index(fila, v->modelColumn());
        const QString texto = indice.data(Qt::DisplayRole).toString();
        const int necesario = v->sizeHintForIndex(indice).width();
        const int disponible = v->visualRect(indice).width();
        if (!texto.trimmed().isEmpty() && necesario > disponible)
            Anota(cortados, v, texto, necesario, disponible);
    }
}

} // namespace

// With campos false, group boxes, edits and a combo's closed field are skipped. Labels, buttons,
// drop-downs and views are always measured.
std::vector<std::string> TextosCortados(QWidget* ventana, bool campos)
{
    std::vector<std::string> cortados;
    if (!ventana)
        return cortados;
    // The window itself (a tree pane's tree, say) and everything in it.
    QList<QWidget*> controles = ventana->findChildren<QWidget*>();
    controles.prepend(ventana);
    for (QWidget* w : controles) {
        // Hidden widgets, and those in another top-level window such as an open popup, are left
        // out.
        if ((w != ventana && !w->isVisibleTo(ventana)) || w->window() != ventana->window())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            MideEtiqueta(l, cortados);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            MideBoton(b, cortados);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (campos)
                MideGrupo(g, cortados);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (campos)
                MideEdicion(e, cortados);
        } else if (auto* c = qobject_cast<QComboBox*>(w))
            MideCombo(c, campos, cortados);
        else if (auto* v = qobject_cast<QTreeView*>(w))
            MideVista(v, cortados);
        else if (auto* lv = qobject_cast<QListView*>(w))
            MideLista(lv, cortados);
    }
    return cortados;
}

// Only widgets with a control id are checked.
std::vector<std::string> ControlesFuera(QWidget* ventana)
{
    std::vector<std::string> fuera;
    if (!ventana)
        return fuera;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (CWnd::IdDe(w) == 0 || !w->isVisibleTo(ventana))
            continue;
        // Each window it lies in, up to the dialog or sheet, clips it.
        QRect r = w->rect();
        // Moves the rectangle up one parent at a time into that parent's coordinates and reports
        // the first parent that does not hold it. For example, an edit at x 190 and 50 wide in a
        // dialog 200 wide ends at 239 and is reported.
        for (QWidget* p = w; p != ventana && p->parentWidget(); p = p->parentWidget()) {
            r.translate(p->pos());
            const QRect dentro = p->parentWidget()->rect();
            if (!dentro.contains(r)) {
                fuera.push_back(Nombre(w) + Formatea(" (%d,%d %dx%d)", r.x(), r.y(), r.width(), r.height()) +
                                " lies outside " + Nombre(p->parentWidget()) +
                                Formatea(" (%dx%d)", dentro.width(), dentro.height()));
                break;
            }
        }
    }
    return fuera;
}

// Runs with campos true, so every kind of widget is measured, and prefixes each line with Modelo
// and donde.
void RevisorTextos::Anota(const std::string& donde, QWidget* ventana)
{
    for (const std::string& t : TextosCortados(ventana, true))
        Cortados.push_back(Modelo + ", " + donde + ": " + t);
}

std::vector<std::string> ControlesSolapados(const CDialog& dialogo)
{
    std::vector<std::string> solapados;
    const PlantillaDialogo* plantilla = dialogo.Plantilla();
    QWidget* ventana = dialogo.Widget();
    if (!plantilla || !ventana)
        return solapados;
    // The template's controls are the window's first children, in order.
    const QList<QWidget*> hijos = ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const size_t n = std::min(plantilla->Controles.size(), static_cast<size_t>(hijos.size()));
    const auto enPlantilla = [&](size_t i) {
        const ControlPlantilla& c = plantilla->Controles[i];
        const bool combo = c.Tipo == TipoControl::Combo || c.Tipo == TipoControl::ComboEditable;
        // Combo heights in the templates, such as 60, include the list, so only 14 are kept.
        return QRect(c.X, c.Y, c.Ancho, combo ? std::min(c.Alto, 14) : c.Alto);   // without the drop-down
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            QWidget* a = hijos[static_cast<qsizetype>(i)];
            QWidget* b = hijos[static_cast<qsizetype>(j)];
            // Pairs that already intersect in the template overlap by design and are skipped, so
            // only overlaps the layout created are reported.
            if (!a->isVisibleTo(ventana) || !b->isVisibleTo(ventana) || enPlantilla(i).intersects(enPlantilla(j)))
                continue;
            const QRect ga = a->geometry(), gb = b->geometry();
            if (ga.intersects(gb))
                solapados.push_back(Nombre(a) + Formatea(" (%d,%d %dx%d)", ga.x(), ga.y(), ga.width(), ga.height()) +
                                    " overlaps " + Nombre(b) +
                                    Formatea(" (%d,%d %dx%d)", gb.x(), gb.y(), gb.width(), gb.height()));
        }
    return solapados;
}

// Checks the window as it opens, then chooses each item of every enabled, visible combo in turn
// and checks again. abierto stops the loop once a choice has closed the window.
void RevisorTextos::RevisaVentana(const std::string& donde, CDialog& dialogo, ControlesGuion& controles,
                                  const std::function<bool()>& abierto)
{
    const auto revisa = [&](const std::string& cuando) {
        for (const std::string& t : ControlesSolapados(dialogo))
            Cortados.push_back(Modelo + ", " + cuando + ": " + t);
        // The top-level window is checked, which for a page is the whole sheet.
        for (const std::string& t : ControlesFuera(dialogo.Widget()->window()))
            Cortados.push_back(Modelo + ", " + cuando + ": " + t);
        Anota(cuando, dialogo.Widget());
    };
    revisa(donde);
    for (QComboBox* c : dialogo.Widget()->findChildren<QComboBox*>()) {
        if (!c->isEnabled() || !c->isVisible())
            continue;
        const int id = CWnd::IdDe(c);
        for (int i = 0; i < c->count() && abierto(); ++i) {
            controles.Elige(id, i);
            revisa(donde + Formatea(" with item %d of %d", i, id));
        }
    }
}

void RevisorTextos::RevisaDialogo(DialogoGuion& g)
{
    RevisaVentana(Formatea("dialog %d", g.Dialogo.IdPlantilla()), g.Dialogo, g, [&g] { return g.Abierto(); });
}

void RevisorTextos::RevisaHoja(HojaGuion& h)
{
    // A page that cannot be activated is reported and passed over, and the loop ends if the sheet
    // closes.
    for (int i = 0; i < h.Hoja.GetPageCount() && h.Abierto(); ++i) {
        if (!h.ActivaPagina(i)) {
            Cortados.push_back(Modelo + ", sheet " + h.Hoja.GetTitle() + Formatea(": page %d refused", i));
            continue;
        }
        ControlesGuion controles = h.Pagina();
        RevisaVentana("sheet " + h.Hoja.GetTitle() + Formatea(", page %d", h.PaginaActiva().IdPlantilla()),
                      h.PaginaActiva(), controles, [&h] { return h.Abierto(); });
    }
}

void RevisorTextos::RevisaHoja(const std::string& titulo, const std::function<void()>& abre)
{
    // Registered before abre runs, so the handler is in place when the sheet opens. It cancels the
    // sheet once every page is checked.
    Guion.RegistraHoja(titulo, [this](HojaGuion& h) {
        RevisaHoja(h);
        h.Cancela();
    });
    abre();
    // Handlers still pending after abre mean the sheet never opened.
    for (const std::string& p : Guion.Pendientes())
        Cortados.push_back(Modelo + ", sheet " + titulo + ": " + p + " never opened");
}

void RevisorTextos::Revisa(int comando, int plantilla, std::vector<std::pair<int, int>> hijos)
{
    // Each child's handler is registered just before its button is pressed. Each child is
    // cancelled after its check, and the parent is cancelled last.
    Guion.Registra(plantilla, [this, hijos](DialogoGuion& g) {
        RevisaDialogo(g);
        for (const auto& [boton, hijo] : hijos) {
            Guion.Registra(hijo, [this](DialogoGuion& h) {
                RevisaDialogo(h);
                h.Cancela();
            });
            g.Pulsa(boton);
        }
        g.Cancela();
    });
    Comando(comando);
    // Any template whose handler was never used is reported under the command's number.
    for (const std::string& p : Guion.Pendientes())
        Cortados.push_back(Modelo + Formatea(", command %d: ", comando) + p + " never opened");
}

// One line per finding, and an empty string when nothing was found.
std::string RevisorTextos::Informe() const
{
    std::string s;
    for (const std::string& t : Cortados)
        s += t + "\n";
    return s;
}
