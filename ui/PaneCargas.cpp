#include "ui/PaneCargas.h"

#include "resources/frazol/Ids.h"

CPaneCargas::CPaneCargas() : CPaneArbol(IDC_ARBOL_CARGAS) {}

// TEMPORARY placeholder until the tree is filled from the model.
void CPaneCargas::UpdateListaCargas(Estructura*) {}
