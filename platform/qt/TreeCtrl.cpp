/*
 * Puts the framework's tree control on a QTreeWidget, using QTreeWidgetItem pointers as handles.
 * Three sentinel handle values stand for the root, the first place and the last place. Each item
 * keeps its data under Qt::UserRole and its normal and selected picture indexes in the two roles
 * after it. MuestraImagen turns those indexes into an icon from the list given to SetImageList.
 * Methods that need the widget find it with Arbol and return null, false or 0 when the window has
 * no tree widget. EsItem keeps null and the sentinels away from every call that touches an item.
 */
#include "platform/qt/TreeCtrl.h"

#include "platform/qt/ImageList.h"
#include "platform/qt/Latin1.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// Item roles: the data is Qt::UserRole; the picture indexes follow it.
constexpr int RolImagen = Qt::UserRole + 1;
constexpr int RolImagenSeleccionada = Qt::UserRole + 2;

// These are three distinct handle values that are not items; EsItem is what tells them apart from
// real items.
QTreeWidgetItem* const Raiz = reinterpret_cast<QTreeWidgetItem*>(~std::uintptr_t(0) - 0xFFFF);
QTreeWidgetItem* const Primero = reinterpret_cast<QTreeWidgetItem*>(~std::uintptr_t(0) - 0xFFFE);
QTreeWidgetItem* const Ultimo = reinterpret_cast<QTreeWidgetItem*>(~std::uintptr_t(0) - 0xFFFD);

QTreeWidget* Arbol(const CWnd* wnd)
{
    // The result is null when the window's widget is not a QTreeWidget, and callers check for
    // that.
    return qobject_cast<QTreeWidget*>(wnd->Widget());
}

// The tree's one column is as wide as its longest line shown, with a
// horizontal scroll bar when the window is narrower, as the framework's tree
// does; Qt would cut the lines at the window's edge.
void ColumnaSegunContenido(QTreeWidget* a)
{
    QHeaderView* cabecera = a->header();
    // The resize mode is set only once, on the first insertion, and later calls skip it.
    if (cabecera->count() > 0 && cabecera->sectionResizeMode(0) != QHeaderView::ResizeToContents) {
        cabecera->setStretchLastSection(false);
        cabecera->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }
}

bool EsItem(HTREEITEM item)
{
    return item && item != Raiz && item != Primero && item != Ultimo;
}

} // namespace

HTREEITEM TviRaiz() { return Raiz; }
HTREEITEM TviUltimo() { return Ultimo; }
HTREEITEM TviPrimero() { return Primero; }

HTREEITEM CTreeCtrl::InsertItem(const std::string& texto, HTREEITEM padre, HTREEITEM despues)
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return nullptr;
    // Data starts at 0, so GetItemData on a fresh item returns 0.
    auto* item = new QTreeWidgetItem(QStringList{DesdeLatin1(texto)});
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(0));
    QTreeWidgetItem* contenedor = EsItem(padre) ? padre : a->invisibleRootItem();
    // The default is the end, which covers TVI_LAST, null and any handle that is not a sibling.
    int posicion = contenedor->childCount();
    if (despues == Primero)
        posicion = 0;
    else if (EsItem(despues) && despues->parent() == (EsItem(padre) ? padre : nullptr))
        posicion = contenedor->indexOfChild(despues) + 1;
    contenedor->insertChild(posicion, item);
    ColumnaSegunContenido(a);
    return item;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& texto, int imagen, int imagenSeleccionada, HTREEITEM padre,
                                HTREEITEM despues)
{
    HTREEITEM item = InsertItem(texto, padre, despues);
    if (item)
        SetItemImage(item, imagen, imagenSeleccionada);
    return item;
}

bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!EsItem(item))
        return false;
    // Deleting a QTreeWidgetItem takes it out of its tree along with its children.
    delete item;
    return true;
}

bool CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return false;
    // Blocking the signals keeps clear() from reporting a selection change, as the header
    // promises.
    const QSignalBlocker bloqueo(a);
    a->clear();
    return true;
}

unsigned CTreeCtrl::GetCount() const
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return 0;
    unsigned n = 0;
    // The iterator visits every item at every depth, collapsed ones included.
    for (QTreeWidgetItemIterator it(a); *it; ++it)
        ++n;
    return n;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    QTreeWidget* a = Arbol(this);
    return a && a->topLevelItemCount() > 0 ? a->topLevelItem(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (!EsItem(item))
        return GetRootItem();
    return item->childCount() > 0 ? item->child(0) : nullptr;
}

namespace {
HTREEITEM Hermano(QTreeWidget* a, HTREEITEM item, int paso)
{
    // Top-level items have no parent(), so their siblings are the invisible root's children.
    QTreeWidgetItem* contenedor = item->parent() ? item->parent() : a->invisibleRootItem();
    const int i = contenedor->indexOfChild(item) + paso;
    // Example: the first child with paso -1 gives i = -1, so the result is null.
    return i >= 0 && i < contenedor->childCount() ? contenedor->child(i) : nullptr;
}
} // namespace

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    return EsItem(item) && Arbol(this) ? Hermano(Arbol(this), item, 1) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    return EsItem(item) && Arbol(this) ? Hermano(Arbol(this), item, -1) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return EsItem(item) ? item->parent() : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, unsigned relacion) const
{
    switch (relacion) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    // Relations other than those listed give null.
    default: return nullptr;
    }
}

bool CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return EsItem(item) && item->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return nullptr;
    const auto elegidos = a->selectedItems();
    return elegidos.isEmpty() ? nullptr : elegidos.front();
}

bool CTreeCtrl::SelectItem(HTREEITEM item)
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return false;
    if (!EsItem(item)) {
        // The current item is also cleared so that no item keeps the focus mark.
        a->clearSelection();
        a->setCurrentItem(nullptr);
        return true;
    }
    a->setCurrentItem(item);
    item->setSelected(true);
    return true;
}

bool CTreeCtrl::Expand(HTREEITEM item, unsigned accion)
{
    if (!EsItem(item))
        return false;
    // Any other action changes nothing, yet the call still reports success.
    if (accion == TVE_EXPAND)
        item->setExpanded(true);
    else if (accion == TVE_COLLAPSE)
        item->setExpanded(false);
    else if (accion == TVE_TOGGLE)
        item->setExpanded(!item->isExpanded());
    return true;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return EsItem(item) ? ALatin1(item->text(0)) : std::string();
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& texto)
{
    if (!EsItem(item))
        return false;
    item->setText(0, DesdeLatin1(texto));
    return true;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR dato)
{
    if (!EsItem(item))
        return false;
    // The value is stored as qulonglong so that any pointer-size value fits and comes back whole.
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(dato));
    return true;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    return EsItem(item) ? static_cast<DWORD_PTR>(item->data(0, Qt::UserRole).toULongLong()) : 0;
}

bool CTreeCtrl::ModifyStyle(unsigned, unsigned poner)
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return false;
    // quitar is ignored, and only TVS_LINESATROOT has any effect; the other bits do nothing.
    if (poner & TVS_LINESATROOT)
        a->setRootIsDecorated(true);
    return true;
}

void CTreeCtrl::SetImageList(const CImageList* imagenes)
{
    // The list is kept even when there is no widget, so GetImageList still returns it.
    Imagenes = imagenes;
    QTreeWidget* a = Arbol(this);
    if (!a)
        return;
    if (imagenes)
        a->setIconSize(imagenes->GetIconSize());
    // Existing items are redrawn from the new list, or lose their icons when the list is null.
    for (QTreeWidgetItemIterator it(a); *it; ++it)
        MuestraImagen(*it);
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int imagen, int imagenSeleccionada)
{
    if (!EsItem(item))
        return false;
    item->setData(0, RolImagen, imagen);
    item->setData(0, RolImagenSeleccionada, imagenSeleccionada);
    MuestraImagen(item);
    return true;
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& imagen, int& imagenSeleccionada) const
{
    if (!EsItem(item))
        return false;
    const QVariant normal = item->data(0, RolImagen);
    const QVariant seleccionada = item->data(0, RolImagenSeleccionada);
    // A role that was never set reads as -1, as for an item inserted without pictures.
    imagen = normal.isValid() ? normal.toInt() : -1;
    imagenSeleccionada = seleccionada.isValid() ? seleccionada.toInt() : -1;
    return true;
}

// The item's icon: its picture, and the selected one in the selected mode.
void CTreeCtrl::MuestraImagen(HTREEITEM item) const
{
    int imagen = -1, seleccionada = -1;
    GetItemImage(item, imagen, seleccionada);
    if (!Imagenes || imagen < 0) {
        item->setIcon(0, QIcon());
        return;
    }
    QIcon icono = Imagenes->GetIcon(imagen);
    // The selected picture is added only when it differs from the normal one and the list has it;
    // otherwise the normal icon is shown in both states.
    if (seleccionada != imagen && !Imagenes->GetIcon(seleccionada).isNull()) {
        const QSize tamano = Imagenes->GetIconSize();
        icono.addPixmap(Imagenes->GetIcon(seleccionada).pixmap(tamano), QIcon::Selected);
    }
    item->setIcon(0, icono);
}

HTREEITEM CTreeCtrl::HitTest(QPoint punto) const
{
    QTreeWidget* a = Arbol(this);
    // The point is in viewport coordinates, the same ones ScreenToClient returns.
    return a ? a->itemAt(punto) : nullptr;
}

QPoint CTreeCtrl::ScreenToClient(QPoint pantalla) const
{
    QTreeWidget* a = Arbol(this);
    // Without a tree widget the screen point comes back unchanged.
    return a ? a->viewport()->mapFromGlobal(pantalla) : pantalla;
}
