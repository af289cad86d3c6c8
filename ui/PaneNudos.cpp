#include "ui/PaneNudos.h"

#include "resources/frazol/Ids.h"

CPaneNudos::CPaneNudos() : CPaneArbol(IDC_ARBOL_NUDOS) {}

// TEMPORARY placeholder until the tree is filled from the model.
void CPaneNudos::UpdateListaNudos(Estructura*) {}
