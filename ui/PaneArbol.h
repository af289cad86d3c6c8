// What the four tree panes of the main frame share: a tree control that fills
// the pane, with its control id, and the document that last filled it.
#pragma once

#include "platform/qt/DockablePane.h"

class CFrazolDoc;
class QTreeWidget;

class CPaneArbol : public CDockablePane {
public:
    explicit CPaneArbol(int idArbol) : IdArbol(idArbol) {}

    int OnCreate() override;
    QTreeWidget* Arbol() const { return ElArbol; }

    // Written by the document right after each rebuild it asks for.
    CFrazolDoc* Doc = nullptr;

private:
    int IdArbol;
    QTreeWidget* ElArbol = nullptr;
};
