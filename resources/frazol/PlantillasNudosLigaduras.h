// Templates of the dialogs that create and change nodes, supports, rotational
// springs and load cases, and that repeat a node or a bar.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasNudosLigaduras();
