// The dockable pane that lists the elements (bars, beams and springs) as a tree.
#pragma once

#include "ui/PaneArbol.h"

class Estructura;

class CPaneElementos : public CPaneArbol {
public:
    CPaneElementos();
    // Rebuilds the tree from the model.
    void UpdateListaBarras(Estructura* estructura);
};
