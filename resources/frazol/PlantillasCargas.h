// Templates of the dialogs that put loads into a load case.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasCargas();
