// One step of the space-frame program's undo history: the shared step as it
// stands (the space document has no grid to keep).
#pragma once

#include "comun/app/EstadoDocumento.h"

class EstadoDremix : public EstadoDocumento {};
