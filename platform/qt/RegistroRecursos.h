// The resources of the running program (dialog templates, menus, bars,
// strings), registered once by its start-up and read by the layer.
#pragma once

#include "resources/Recursos.h"

// Registers the program's resources (not owned; null clears) and returns the
// previous ones, so a test can install its own and restore them.
const Recursos* SetRecursos(const Recursos* recursos);
const Recursos* GetRecursos();   // null when none registered
