/*
 * Gives every tree pane its tree control and shows its context menus. A right click on a tree item
 * selects it and hands it to OnContextMenuItem. MuestraMenu shows a registered popup menu, with
 * one command's text optionally replaced in a copy.
 */
#include "ui/PaneArbol.h"

#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/WinAppEx.h"

#include <QTreeWidget>

namespace {

// Gives the item with that command, anywhere in the menu, a new text.
bool CambiaTexto(std::vector<ElementoMenu>& elementos, int idComando, const std::string& texto)
{
    for (ElementoMenu& e : elementos) {
        // Only items without children match; a submenu with that id is searched into, not renamed,
        // and the first match found depth-first ends the search.
        if (e.Hijos.empty() && e.Id == idComando) {
            e.Texto = texto;
            return true;
        }
        if (CambiaTexto(e.Hijos, idComando, texto))
            return true;
    }
    return false;
}

}

int CPaneArbol::OnCreate()
{
    auto* arbol = new QTreeWidget;
    arbol->setHeaderHidden(true);
    arbol->setIconSize(QSize(16, 16));
    AsignaId(arbol, IdArbol);
    Arbol.Attach(arbol);
    Arbol.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    SetControl(arbol);
    // The focus given to the pane goes to its tree.
    if (QWidget* cliente = Cliente())
        cliente->setFocusProxy(arbol);
    Imagenes.Create(16, 16, ILC_COLOR, 4, 4);
    return 0;
}

void CPaneArbol::OnContextMenu(QWidget* ventana, QPoint pantalla)
{
    if (!ventana || ventana != Arbol.Widget()) {
        CDockablePane::OnContextMenu(ventana, pantalla);
        return;
    }
    // A click on empty tree area shows no menu, but the focus still goes back to the tree.
    if (HTREEITEM item = Arbol.HitTest(Arbol.ScreenToClient(pantalla))) {
        Arbol.SelectItem(item);
        OnContextMenuItem(item, pantalla);
    }
    Arbol.SetFocus();
}

void CPaneArbol::MuestraMenu(int idMenu, QPoint pantalla, int idComando, const std::string& texto)
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    CContextMenuManager* menus = app->GetContextMenuManager();
    if (const Menu* registrado = menus->GetMenuById(idMenu)) {
        // The text is changed in a copy, so the registered menu keeps its own text.
        Menu menu = *registrado;
        if (idComando != 0)
            CambiaTexto(menu.Elementos, idComando, texto);
        menus->ShowPopupMenu(menu, pantalla, this);
    } else {
        menus->ShowPopupMenu(idMenu, pantalla, this);
    }
}
