// The dockable pane that lists the supports as a tree.
#pragma once

#include "ui/PaneArbol.h"

class Estructura;

class CPaneLigaduras : public CPaneArbol {
public:
    CPaneLigaduras();
    // Rebuilds the tree from the model.
    void UpdateListaLigaduras(Estructura* estructura);
};
