/*
 * Implements the framework's item-list calls on whichever Qt widget backs the window, a QComboBox
 * or a QListWidget, found by a cast on every call. Each item holds a text passed through
 * DesdeLatin1 and ALatin1, plus a qulonglong as item data: in the combo's data or in the list
 * item's UserRole. Calls that change items or the selection block the widget's signals, and the
 * sorted flag is a dynamic property on the widget.
 */
#include "platform/qt/ComboBox.h"

#include "platform/qt/Latin1.h"

#include <QComboBox>
#include <QListWidget>

namespace {

const char* const PropiedadOrdenado = "frazolOrdenado";

QComboBox* Combo(const CWnd* wnd)
{
    return qobject_cast<QComboBox*>(wnd->Widget());
}

QListWidget* Lista(const CWnd* wnd)
{
    return qobject_cast<QListWidget*>(wnd->Widget());
}

} // namespace

void CListaTextos::PonOrdenado(QWidget* widget, bool ordenado)
{
    widget->setProperty(PropiedadOrdenado, ordenado);
}

bool CListaTextos::EsOrdenado() const
{
    return Widget() && Widget()->property(PropiedadOrdenado).toBool();
}

int CListaTextos::GetCount() const
{
    if (auto* c = Combo(this))
        return c->count();
    if (auto* l = Lista(this))
        return l->count();
    return 0;
}

std::string CListaTextos::GetTextoItem(int indice) const
{
    // This range check also covers a window with neither widget, whose count is 0, so the list
    // lookup below runs only when a list exists.
    if (indice < 0 || indice >= GetCount())
        return {};
    if (auto* c = Combo(this))
        return ALatin1(c->itemText(indice));
    return ALatin1(Lista(this)->item(indice)->text());
}

int CListaTextos::InsertString(int indice, const std::string& texto)
{
    const int n = GetCount();
    // An index outside 0..n appends: with three items, -1 or 7 inserts at 3.
    if (indice < 0 || indice > n)
        indice = n;
    const QString q = DesdeLatin1(texto);
    if (auto* c = Combo(this)) {
        // Qt would select the first item added; the framework selects nothing.
        const QSignalBlocker bloqueo(c);
        const int seleccion = c->currentIndex();
        c->insertItem(indice, q, QVariant::fromValue<qulonglong>(0));
        // The old selection is put back, shifted past the new item: with item 2 selected,
        // inserting at 1 selects 3. No selection stays -1.
        c->setCurrentIndex(seleccion < 0 ? -1 : (seleccion >= indice ? seleccion + 1 : seleccion));
        return indice;
    }
    if (auto* l = Lista(this)) {
        const QSignalBlocker bloqueo(l);
        auto* item = new QListWidgetItem(q);
        item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(0));
        l->insertItem(indice, item);
        return indice;
    }
    return CB_ERR;
}

int CListaTextos::AddString(const std::string& texto)
{
    int indice = GetCount();
    if (EsOrdenado()) {
        // After every item that sorts before or equal to the new text.
        const QString q = DesdeLatin1(texto);
        // A linear, case-insensitive scan: with "a" and "c" present, "b" goes to index 1, and a
        // duplicate lands after its equals.
        indice = 0;
        while (indice < GetCount()
               && DesdeLatin1(GetTextoItem(indice)).compare(q, Qt::CaseInsensitive) <= 0)
            ++indice;
    }
    return InsertString(indice, texto);
}

int CListaTextos::DeleteString(int indice)
{
    if (indice < 0 || indice >= GetCount())
        return CB_ERR;
    if (auto* c = Combo(this)) {
        const QSignalBlocker bloqueo(c);
        const int seleccion = c->currentIndex();
        c->removeItem(indice);
        // Deleting the selected item clears the selection; a selection after it moves down by one.
        c->setCurrentIndex(seleccion == indice ? -1 : (seleccion > indice ? seleccion - 1 : seleccion));
    } else if (auto* l = Lista(this)) {
        const QSignalBlocker bloqueo(l);
        delete l->takeItem(indice);
    }
    return GetCount();
}

void CListaTextos::ResetContent()
{
    if (auto* c = Combo(this)) {
        const QSignalBlocker bloqueo(c);
        c->clear();
    } else if (auto* l = Lista(this)) {
        const QSignalBlocker bloqueo(l);
        l->clear();
    }
}

int CListaTextos::GetCurSel() const
{
    if (auto* c = Combo(this))
        return c->currentIndex();
    if (auto* l = Lista(this)) {
        const auto elegidos = l->selectedItems();
        return elegidos.isEmpty() ? LB_ERR : l->row(elegidos.front());
    }
    return CB_ERR;
}

int CListaTextos::SetCurSel(int indice)
{
    const bool valido = indice >= 0 && indice < GetCount();
    if (auto* c = Combo(this)) {
        const QSignalBlocker bloqueo(c);
        // Any out-of-range index, -1 included, clears the selection, and the call then returns
        // CB_ERR.
        c->setCurrentIndex(valido ? indice : -1);
    } else if (auto* l = Lista(this)) {
        const QSignalBlocker bloqueo(l);
        l->clearSelection();
        if (valido) {
            l->setCurrentRow(indice);
            l->item(indice)->setSelected(true);
        }
    }
    return valido ? indice : CB_ERR;
}

int CListaTextos::SetItemData(int indice, DWORD_PTR dato)
{
    if (indice < 0 || indice >= GetCount())
        return CB_ERR;
    const QVariant valor = QVariant::fromValue<qulonglong>(dato);
    if (auto* c = Combo(this))
        c->setItemData(indice, valor);
    else
        Lista(this)->item(indice)->setData(Qt::UserRole, valor);
    return 0;
}

DWORD_PTR CListaTextos::GetItemData(int indice) const
{
    if (indice < 0 || indice >= GetCount())
        return 0;
    const QVariant valor = Combo(this) ? Combo(this)->itemData(indice)
                                       : Lista(this)->item(indice)->data(Qt::UserRole);
    return static_cast<DWORD_PTR>(valor.toULongLong());
}

int CListaTextos::FindStringExact(int inicio, const std::string& texto) const
{
    const QString q = DesdeLatin1(texto);
    const int n = GetCount();
    // The search starts after inicio and wraps round, as the framework's does.
    for (int k = 1; k <= n; ++k) {
        // Adding n keeps the index non-negative when inicio is -1. For n=4 and inicio=2 the order
        // is 3, 0, 1, 2, and with no items the loop never runs.
        const int i = (inicio + k + n) % n;
        if (DesdeLatin1(GetTextoItem(i)).compare(q, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int inicio, const std::string& texto)
{
    // Selects the first item that begins with the text.
    const QString q = DesdeLatin1(texto);
    const int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        const int i = (inicio + k + n) % n;
        // A case-insensitive prefix match, selected through SetCurSel, so no notification is sent.
        if (DesdeLatin1(GetTextoItem(i)).startsWith(q, Qt::CaseInsensitive))
            return SetCurSel(i);
    }
    return CB_ERR;
}
