// What the four tree panes of the main frame share: a tree control that fills
// the pane, with its control id, an image list, the document that last filled
// it, and the right click that selects an item and opens the item's context
// menu. The panes show the model; they never change it.
#pragma once

#include "platform/qt/DockablePane.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/TreeCtrl.h"

#include <string>

class CDocumentoEstructura;
class Estructura;

class CPaneArbol : public CDockablePane {
public:
    explicit CPaneArbol(int idArbol) : IdArbol(idArbol) {}

    // Creates the tree (buttons, lines, lines at the root; no header) and an
    // empty image list of 16 x 16 pictures.
    int OnCreate() override;
    // A click outside the tree goes to the base pane. In the tree the item
    // under the point becomes the selection and OnContextMenuItem opens its
    // menu; the focus then returns to the tree (also over blank space).
    void OnContextMenu(QWidget* ventana, QPoint pantalla) override;
    // Rebuilds the tree from the model; null leaves it as it was.
    virtual void Rellena(Estructura* modelo) = 0;

    // Written by the document right after each rebuild it asks for.
    CDocumentoEstructura* Doc = nullptr;
    // The tree; its window is a QTreeWidget.
    CTreeCtrl Arbol;
    // The pictures of the node and element trees (the others have none).
    CImageList Imagenes;

protected:
    // The item a right click hit, already selected: per pane, the document's
    // selection and the context menu.
    virtual void OnContextMenuItem(HTREEITEM item, QPoint pantalla) = 0;
    // Shows context menu idMenu at a screen point with the pane as owner; when
    // idComando is given, that item of the registered menu reads texto. Without
    // a registered menu the resource is shown unchanged.
    void MuestraMenu(int idMenu, QPoint pantalla, int idComando = 0, const std::string& texto = {});

private:
    int IdArbol;
};
