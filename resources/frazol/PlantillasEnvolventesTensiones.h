// Templates of the result dialogs for envelopes, bar stiffness and fixed-end
// forces, stresses at section points and combined stresses.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasEnvolventesTensiones();
