/*
 * Builds the tree pane that the node, element, support and load panes derive from. OnCreate makes
 * a headerless QTreeWidget, wraps it in the CTreeCtrl Arbol, makes it the pane's control and adds
 * a filter that frames it on the client area. A right click on the tree hit-tests the screen
 * point, selects the item and passes it to the derived pane's OnContextMenuItem. That handler
 * usually ends in MuestraMenu, which shows a popup through the application's context menu manager.
 */
#include "comun/ui/PaneArbol.h"

#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/WinAppEx.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTreeWidget>

namespace {

// Draws a 1-pixel frame in the button-shadow colour just outside the tree,
// in the 1-pixel margin the pane's client area keeps around it.
class MarcoArbol : public QObject {
public:
    // The filter's parent is the client, so it is deleted with it. The tree is held by a QPointer,
    // which turns null once the tree is destroyed, and from then on no frame is drawn.
    MarcoArbol(QWidget* cliente, QWidget* arbol) : QObject(cliente), Arbol(arbol) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && Arbol) {
            auto* cliente = static_cast<QWidget*>(objeto);
            QPainter pintor(cliente);
            pintor.setPen(cliente->palette().color(QPalette::Dark));
            // The geometry is in client coordinates. adjusted(-1,-1,0,0) moves the top-left corner
            // one pixel out, and a 1-pixel pen outlines a QRect one pixel wider and taller than
            // its width and height. For a tree at (1,1) sized 100x50, the lines fall on x 0 and
            // 101 and on y 0 and 51, just outside the tree.
            pintor.drawRect(Arbol->geometry().adjusted(-1, -1, 0, 0));
        }
        // Returning false lets the paint event still reach the client itself.
        return false;
    }

private:
    QPointer<QWidget> Arbol;
};

}

int CPaneArbol::OnCreate()
{
    auto* arbol = new QTreeWidget;
    arbol->setHeaderHidden(true);
    arbol->setIconSize(QSize(16, 16));
    AsignaId(arbol, IdArbol);
    // Arbol wraps the widget from here on, so this must come before ModifyStyle, which sets the
    // tree-view style flags through it.
    Arbol.Attach(arbol);
    Arbol.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    SetControl(arbol);
    arbol->setFrameShape(QFrame::NoFrame);
    if (QWidget* cliente = Cliente()) {
        // The focus given to the pane goes to its tree.
        cliente->setFocusProxy(arbol);
        // The client owns the filter, which draws the frame on each of the client's paints.
        cliente->installEventFilter(new MarcoArbol(cliente, arbol));
    }
    // The list holds 16x16 pictures, starts with room for 4 and grows by 4. The node and element
    // panes add their pictures after this returns.
    Imagenes.Create(16, 16, ILC_COLOR, 4, 4);
    return 0;
}

void CPaneArbol::OnContextMenu(QWidget* ventana, QPoint pantalla)
{
    // A menu asked for another window, or for no window, keeps the base pane's behaviour.
    if (!ventana || ventana != Arbol.Widget()) {
        CDockablePane::OnContextMenu(ventana, pantalla);
        return;
    }
    // HitTest takes client coordinates, hence the conversion. A click over blank space gives no
    // item, so nothing is selected and no menu opens.
    if (HTREEITEM item = Arbol.HitTest(Arbol.ScreenToClient(pantalla))) {
        Arbol.SelectItem(item);
        OnContextMenuItem(item, pantalla);
    }
    Arbol.SetFocus();
}

void CPaneArbol::MuestraMenu(int idMenu, QPoint pantalla, int idComando, const std::string& texto)
{
    // Without an application object no menu is shown.
    if (CWinAppEx* app = AfxGetApp())
        app->GetContextMenuManager()->ShowPopupMenu(idMenu, pantalla, this, idComando, texto);
}
