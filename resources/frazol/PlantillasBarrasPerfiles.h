// Dialog templates of the bars' sheets and their neighbours: the material
// page and dialog, the bar creation and edit pages with the buckling factors,
// the profile page, the special-profile dialog and the library profile view.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasBarrasPerfiles();
