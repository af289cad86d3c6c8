#include "ui/PaneArbol.h"

#include <QTreeWidget>

int CPaneArbol::OnCreate()
{
    auto* arbol = new QTreeWidget;
    arbol->setHeaderHidden(true);
    arbol->setIconSize(QSize(16, 16));
    AsignaId(arbol, IdArbol);
    Arbol.Attach(arbol);
    Arbol.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    SetControl(arbol);
    return 0;
}
