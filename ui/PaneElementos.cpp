#include "ui/PaneElementos.h"

#include "resources/frazol/Ids.h"

CPaneElementos::CPaneElementos() : CPaneArbol(IDC_ARBOL_ELEMENTOS) {}

// TEMPORARY placeholder until the tree is filled from the model.
void CPaneElementos::UpdateListaBarras(Estructura*) {}
