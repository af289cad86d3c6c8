// Templates of the result dialogs of elements and nodes, the global buckling
// factor, the strain energy and the list of combinations.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasResultadosNudoElemento();
