#include "ui/PaneCargas.h"

#include "resources/frazol/Ids.h"

CPaneCargas::CPaneCargas() : CPaneArbol(IDC_ARBOL_CARGAS) {}
