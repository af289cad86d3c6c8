// The dockable pane that lists the nodes as a tree.
#pragma once

#include "ui/PaneArbol.h"

class Estructura;

class CPaneNudos : public CPaneArbol {
public:
    CPaneNudos();
    // Rebuilds the tree from the model.
    void UpdateListaNudos(Estructura* estructura);
};
