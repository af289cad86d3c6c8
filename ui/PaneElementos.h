// The dockable pane that lists the elements (bars, beams and springs) as a tree.
#pragma once

#include "ui/PaneArbol.h"

class CPaneElementos : public CPaneArbol {
public:
    CPaneElementos();
};
