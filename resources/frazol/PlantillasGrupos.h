// Templates of the load-case group dialogs: the groups of the model in a tree,
// a group's name, factors and flag, and the choice of a case to add.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasGrupos();
