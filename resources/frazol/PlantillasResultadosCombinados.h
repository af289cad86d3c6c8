// Templates of the combined-deflection dialogs and of the profile design.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasResultadosCombinados();
