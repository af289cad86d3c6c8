// The dockable pane that lists the load cases with their loads as a tree.
#pragma once

#include "ui/PaneArbol.h"

class Estructura;

class CPaneCargas : public CPaneArbol {
public:
    CPaneCargas();
    // Rebuilds the tree from the model.
    void UpdateListaCargas(Estructura* estructura);
};
