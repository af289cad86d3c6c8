// Templates of the dialogs that choose an object to delete.
#pragma once

#include "resources/Recursos.h"

#include <vector>

std::vector<PlantillaDialogo> PlantillasBorrar();
