// The space view's own resource: the "Punto de vista" dialog, added to the
// program's resources by its start-up.
#pragma once

struct Recursos;

void AnadeRecursosVista(Recursos& recursos);
