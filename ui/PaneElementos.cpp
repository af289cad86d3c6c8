#include "ui/PaneElementos.h"

#include "resources/frazol/Ids.h"

CPaneElementos::CPaneElementos() : CPaneArbol(IDC_ARBOL_ELEMENTOS) {}
