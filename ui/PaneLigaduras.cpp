#include "ui/PaneLigaduras.h"

#include "resources/frazol/Ids.h"

CPaneLigaduras::CPaneLigaduras() : CPaneArbol(IDC_ARBOL_LIGADURAS) {}

// TEMPORARY placeholder until the tree is filled from the model.
void CPaneLigaduras::UpdateListaLigaduras(Estructura*) {}
