#include "ui/PaneNudos.h"

#include "resources/frazol/Ids.h"

CPaneNudos::CPaneNudos() : CPaneArbol(IDC_ARBOL_NUDOS) {}
