// The dockable pane that lists the load cases with their loads as a tree.
#pragma once

#include "ui/PaneArbol.h"

class CPaneCargas : public CPaneArbol {
public:
    CPaneCargas();
};
