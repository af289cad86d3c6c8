/*
 * Implements the CWnd façade over QWidget. Each wrapper holds a QPointer to its widget. Two
 * process-wide maps tie each widget to the wrapper FromWidget answers with, and to the wrappers
 * made on demand that live until the widget dies. Attach registers a wrapper and hooks the
 * widget's destroyed signal once, and Detach hands the answer back to another adopted wrapper.
 * Controls are found by an integer property, and text goes through per-class getters and setters
 * converted with DesdeLatin1 and ALatin1.
 */
#include "platform/qt/Wnd.h"

#include "platform/core/Mensajes.h"
#include "platform/qt/Latin1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// AsignaId stores a control's id under this property name and IdDe reads it back. A widget without
// the property gives an invalid QVariant, whose toInt is 0.
const char* const PropiedadId = "frazolId";

// Which wrapper answers for a widget, and the wrappers that live as long as
// their widget. Both are cleared when the widget is destroyed. They are never
// destroyed themselves: widgets and wrappers alive when the program ends
// (an exit from within a command, the statics' destructors) still reach them.
std::unordered_map<const QWidget*, CWnd*>& Envoltorios()
{
    static auto* mapa = new std::unordered_map<const QWidget*, CWnd*>;
    return *mapa;
}

// Each widget's vector owns the wrappers made by FromWidget or handed to Adopta, so erasing the
// entry deletes them.
std::unordered_map<const QWidget*, std::vector<std::unique_ptr<CWnd>>>& Adoptados()
{
    static auto* mapa = new std::unordered_map<const QWidget*, std::vector<std::unique_ptr<CWnd>>>;
    return *mapa;
}

void VigilaDestruccion(QWidget* widget)
{
    // The property marks a widget that is already watched, so repeated Attach and Adopta calls
    // connect only one destroyed handler.
    if (widget->property("frazolVigilado").toBool())
        return;
    widget->setProperty("frazolVigilado", true);
    QObject::connect(widget, &QObject::destroyed, [widget]() {
        Envoltorios().erase(widget);
        auto it = Adoptados().find(widget);
        if (it != Adoptados().end()) {
            // The wrappers are moved out before the erase, so none of their destructors runs while
            // the map entry is still being removed. They die when this local goes out of scope.
            auto envoltorios = std::move(it->second);
            Adoptados().erase(it);
        }
    });
}

} // namespace

CWnd::~CWnd()
{
    Detach();
}

void CWnd::Attach(QWidget* widget)
{
    // Detaching first releases the wrapper's old widget, handing that widget's entry to another
    // adopted wrapper if there is one.
    Detach();
    Ventana = widget;
    if (widget) {
        VigilaDestruccion(widget);
        // Overwrites any earlier wrapper for this widget, so the last Attach wins.
        Envoltorios()[widget] = this;
    }
}

QWidget* CWnd::Detach()
{
    QWidget* widget = Ventana.data();
    if (widget) {
        auto it = Envoltorios().find(widget);
        // Only the wrapper that currently answers clears the entry. A wrapper displaced by a later
        // Attach leaves the newer one in place.
        if (it != Envoltorios().end() && it->second == this) {
            // The wrapper the layer made for the widget answers again.
            Envoltorios().erase(it);
            auto adoptados = Adoptados().find(widget);
            // Every other adopted wrapper is assigned in turn, so the last one in the list
            // answers. With none, the widget has no entry, and the next FromWidget adopts a fresh
            // CWnd.
            if (adoptados != Adoptados().end())
                for (auto& otro : adoptados->second)
                    if (otro.get() != this)
                        Envoltorios()[widget] = otro.get();
        }
    }
    Ventana = nullptr;
    return widget;
}

CWnd* CWnd::FromWidget(QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto it = Envoltorios().find(widget);
    if (it != Envoltorios().end())
        return it->second;
    // For example, the first call for an unwrapped button creates and adopts a plain CWnd. A
    // second call finds it in Envoltorios and returns the same pointer.
    return Adopta(widget, new CWnd);
}

CWnd* CWnd::Adopta(QWidget* widget, CWnd* envoltorio)
{
    VigilaDestruccion(widget);
    // The vector's unique_ptr takes ownership of the raw pointer.
    Adoptados()[widget].emplace_back(envoltorio);
    envoltorio->Attach(widget);
    return envoltorio;
}

void CWnd::AsignaId(QWidget* widget, int id)
{
    widget->setProperty(PropiedadId, id);
}

int CWnd::IdDe(const QWidget* widget)
{
    return widget ? widget->property(PropiedadId).toInt() : 0;
}

QWidget* CWnd::BuscaControl(int id) const
{
    if (!Widget())
        return nullptr;
    // findChildren searches all descendants, and the first match in Qt's order wins when two
    // controls share an id.
    const auto hijos = Widget()->findChildren<QWidget*>();
    for (QWidget* hijo : hijos)
        if (IdDe(hijo) == id)
            return hijo;
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromWidget(BuscaControl(id));
}

bool CWnd::EnableWindow(bool habilitar)
{
    if (!Widget())
        return false;
    // The previous disabled state is returned: enabling a disabled control returns true.
    const bool estabaDeshabilitado = !Widget()->isEnabled();
    Widget()->setEnabled(habilitar);
    return estabaDeshabilitado;
}

bool CWnd::IsWindowEnabled() const
{
    return Widget() && Widget()->isEnabled();
}

bool CWnd::ShowWindow(int mostrar)
{
    if (!Widget())
        return false;
    const bool eraVisible = Widget()->isVisible();
    switch (mostrar) {
    case SW_HIDE: Widget()->hide(); break;
    case SW_SHOWMAXIMIZED: Widget()->showMaximized(); break;
    case SW_MINIMIZE: Widget()->showMinimized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: Widget()->showNormal(); break;
    // SW_SHOW and any unlisted command simply show the widget.
    default: Widget()->show(); break;
    }
    return eraVisible;
}

bool CWnd::IsWindowVisible() const
{
    // A control counts as visible when it is not hidden itself, even before
    // its dialog appears on screen.
    return Widget() && !Widget()->isHidden();
}

void CWnd::PonTexto(QWidget* widget, const std::string& texto)
{
    if (!widget)
        return;
    const QString q = DesdeLatin1(texto);
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        // Shown from its start, as a new text is: a number wider than the
        // edit keeps its leading digits in view.
        e->setText(q);
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget))
        p->setPlainText(q);
    else if (auto* t = qobject_cast<QTextEdit*>(widget))
        t->setPlainText(q);
    else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        // A non-editable combo selects the item with exactly this text. A text not in the list
        // gives index -1, which leaves no item selected.
        if (c->isEditable())
            c->setEditText(q);
        else
            c->setCurrentIndex(c->findText(q, Qt::MatchExactly));
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget))
        b->setText(q);
    else if (auto* l = qobject_cast<QLabel*>(widget))
        l->setText(q);
    else if (auto* g = qobject_cast<QGroupBox*>(widget))
        g->setTitle(q);
    else
        widget->setWindowTitle(q);
}

std::string CWnd::LeeTexto(const QWidget* widget)
{
    if (!widget)
        return {};
    QString q;
    if (auto* e = qobject_cast<const QLineEdit*>(widget))
        q = e->text();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(widget))
        q = p->toPlainText();
    else if (auto* t = qobject_cast<const QTextEdit*>(widget))
        q = t->toPlainText();
    else if (auto* c = qobject_cast<const QComboBox*>(widget))
        q = c->currentText();
    else if (auto* b = qobject_cast<const QAbstractButton*>(widget))
        q = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(widget))
        q = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(widget))
        q = g->title();
    else
        q = widget->windowTitle();
    return ALatin1(q);
}

void CWnd::SetWindowText(const std::string& texto)
{
    PonTexto(Widget(), texto);
}

std::string CWnd::GetWindowText() const
{
    return LeeTexto(Widget());
}

void CWnd::Invalidate(bool)
{
    if (Widget())
        Widget()->update();
}

void CWnd::UpdateWindow()
{
    if (Widget())
        Widget()->repaint();
}

CWnd* CWnd::SetFocus()
{
    // The previous focus is read before moving it. It is null when no widget has focus, and
    // otherwise may be a newly adopted wrapper.
    CWnd* anterior = FromWidget(QApplication::focusWidget());
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
    return anterior;
}

CWnd* CWnd::GetParent() const
{
    return Widget() ? FromWidget(Widget()->parentWidget()) : nullptr;
}

void CWnd::SetDlgItemText(int id, const std::string& texto)
{
    PonTexto(BuscaControl(id), texto);
}

std::string CWnd::GetDlgItemText(int id) const
{
    return LeeTexto(BuscaControl(id));
}

void CWnd::SetDlgItemInt(int id, int valor)
{
    SetDlgItemText(id, std::to_string(valor));
}

int CWnd::GetDlgItemInt(int id, bool* correcto) const
{
    // Trimming lets " 42 " read as 42. A text such as "4x", or an empty one, returns 0 and sets
    // *correcto to false.
    const QString texto = DesdeLatin1(GetDlgItemText(id)).trimmed();
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (correcto)
        *correcto = ok;
    return ok ? valor : 0;
}

void CWnd::CheckDlgButton(int id, int estado)
{
    // Ids with no button are ignored, and any nonzero estado checks the button.
    if (auto* b = qobject_cast<QAbstractButton*>(BuscaControl(id)))
        b->setChecked(estado != 0);
}

int CWnd::IsDlgButtonChecked(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(BuscaControl(id));
    return b && b->isChecked() ? 1 : 0;
}

void CWnd::CheckRadioButton(int primero, int ultimo, int marcado)
{
    // The chosen one first: an exclusive group will not clear its last check.
    if (auto* b = qobject_cast<QAbstractButton*>(BuscaControl(marcado)))
        b->setChecked(true);
    // Example: CheckRadioButton(10, 12, 11) checks 11, then clears 10 and 12. Ids without a button
    // are skipped, and marcado is checked even outside the range.
    for (int id = primero; id <= ultimo; ++id)
        if (id != marcado)
            if (auto* b = qobject_cast<QAbstractButton*>(BuscaControl(id)))
                b->setChecked(false);
}

int CWnd::GetCheckedRadioButton(int primero, int ultimo) const
{
    // Scans upward, so the lowest checked id in the range is returned.
    for (int id = primero; id <= ultimo; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

int CWnd::MessageBox(const std::string& texto, const std::string&, unsigned tipo)
{
    // The title is not passed on. Only the text and type reach AfxMessageBox.
    return AfxMessageBox(texto, tipo);
}
