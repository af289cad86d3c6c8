// The dockable pane that lists the supports as a tree.
#pragma once

#include "ui/PaneArbol.h"

class CPaneLigaduras : public CPaneArbol {
public:
    CPaneLigaduras();
};
