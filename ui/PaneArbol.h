// What the four tree panes of the main frame share: a tree control that fills
// the pane, with its control id, and the document that last filled it.
#pragma once

#include "platform/qt/DockablePane.h"
#include "platform/qt/TreeCtrl.h"

class CFrazolDoc;

class CPaneArbol : public CDockablePane {
public:
    explicit CPaneArbol(int idArbol) : IdArbol(idArbol) {}

    // Creates the tree (buttons, lines, lines at the root; no header).
    int OnCreate() override;

    // Written by the document right after each rebuild it asks for.
    CFrazolDoc* Doc = nullptr;
    // The tree; its window is a QTreeWidget with 16 x 16 pictures.
    CTreeCtrl Arbol;

private:
    int IdArbol;
};
