// The dockable pane that lists the nodes as a tree.
#pragma once

#include "ui/PaneArbol.h"

class CPaneNudos : public CPaneArbol {
public:
    CPaneNudos();
};
