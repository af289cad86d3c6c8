// The space-frame program's resources as data: main menu, context menus, the
// "Ver desde..." menu, toolbars, accelerators, string table, the about box and
// the two viewpoint panes. The dialogs it shares with the plane-frame program
// come from that program's templates; its own forms replace them by id.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "resources/Recursos.h"
#include "resources/frazol/RecursosFrazol.h"

// Every resource of the program; built once, on first use.
const Recursos& RecursosDremix();

// The image collection 188: lends its pictures to the context menus.
const std::vector<BarraHerramientas>& ColeccionesImagenesDremix();

// Pictures of the icon resources (program, panes, tree images), by resource id.
const std::map<int, std::string>& IconosDremix();

// Cursors of the space view's mouse modes, by resource id.
const std::map<int, CursorRecurso>& CursoresDremix();
