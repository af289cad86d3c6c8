#include "ui/PaneArbol.h"

#include <QTreeWidget>

int CPaneArbol::OnCreate()
{
    ElArbol = new QTreeWidget;
    ElArbol->setHeaderHidden(true);
    ElArbol->setRootIsDecorated(true);   // buttons and lines at the root
    ElArbol->setIconSize(QSize(16, 16));
    AsignaId(ElArbol, IdArbol);
    SetControl(ElArbol);
    return 0;
}
