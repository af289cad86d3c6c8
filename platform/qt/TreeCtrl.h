// A tree control with the framework's item handles: items with text,
// pointer-size data and a picture of an image list, walked by parent, child
// and sibling, found by a point of the client area. TVN_SELCHANGED is
// notified whenever the selection changes (by the user or by SelectItem),
// never while the tree is being emptied.
#pragma once

#include "platform/qt/Wnd.h"

#include <QPoint>

#include <cstdint>
#include <string>

class CImageList;
class QTreeWidgetItem;
typedef QTreeWidgetItem* HTREEITEM;
typedef std::uintptr_t DWORD_PTR;

// Where an item goes (InsertItem's last argument) and the root as parent.
HTREEITEM TviRaiz();
HTREEITEM TviUltimo();
HTREEITEM TviPrimero();
#define TVI_ROOT (TviRaiz())
#define TVI_LAST (TviUltimo())
#define TVI_FIRST (TviPrimero())

// GetNextItem relations.
constexpr unsigned TVGN_ROOT = 0x0;
constexpr unsigned TVGN_NEXT = 0x1;
constexpr unsigned TVGN_PREVIOUS = 0x2;
constexpr unsigned TVGN_PARENT = 0x3;
constexpr unsigned TVGN_CHILD = 0x4;
constexpr unsigned TVGN_CARET = 0x9;
// Expand actions.
constexpr unsigned TVE_COLLAPSE = 0x1;
constexpr unsigned TVE_EXPAND = 0x2;
constexpr unsigned TVE_TOGGLE = 0x3;
// Styles.
constexpr unsigned TVS_HASBUTTONS = 0x1;
constexpr unsigned TVS_HASLINES = 0x2;
constexpr unsigned TVS_LINESATROOT = 0x4;

class CTreeCtrl : public CWnd {
public:
    HTREEITEM InsertItem(const std::string& texto, HTREEITEM padre = TVI_ROOT, HTREEITEM despues = TVI_LAST);
    // An item with the pictures of the image list it shows unselected and selected.
    HTREEITEM InsertItem(const std::string& texto, int imagen, int imagenSeleccionada, HTREEITEM padre = TVI_ROOT,
                         HTREEITEM despues = TVI_LAST);
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    unsigned GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, unsigned relacion) const;
    bool ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    bool SelectItem(HTREEITEM item);   // null clears the selection
    bool Expand(HTREEITEM item, unsigned accion);
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& texto);
    bool SetItemData(HTREEITEM item, DWORD_PTR dato);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    // The pictures the items show (not owned; null: none); the items already
    // in the tree take theirs from it at once.
    void SetImageList(const CImageList* imagenes);
    const CImageList* GetImageList() const { return Imagenes; }
    // Indexes into the image list; -1 when an item has none.
    bool SetItemImage(HTREEITEM item, int imagen, int imagenSeleccionada);
    bool GetItemImage(HTREEITEM item, int& imagen, int& imagenSeleccionada) const;
    // The item at a point of the client area (the area the items are drawn
    // in); null over blank space.
    HTREEITEM HitTest(QPoint punto) const;
    // A screen point in the coordinates of that client area.
    QPoint ScreenToClient(QPoint pantalla) const;
    // Only the TVS_ styles above mean anything here.
    bool ModifyStyle(unsigned quitar, unsigned poner);

private:
    void MuestraImagen(HTREEITEM item) const;
    const CImageList* Imagenes = nullptr;
};
