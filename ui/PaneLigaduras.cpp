#include "ui/PaneLigaduras.h"

#include "resources/frazol/Ids.h"

CPaneLigaduras::CPaneLigaduras() : CPaneArbol(IDC_ARBOL_LIGADURAS) {}
