// The space view's own resources: the "Punto de vista" dialog and the view's
// three context menus, added to the program's resources by its start-up.
#pragma once

struct Recursos;

void AnadeRecursosVista(Recursos& recursos);
