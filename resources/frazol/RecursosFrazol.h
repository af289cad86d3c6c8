// The plane-frame program's resources as data: main menu, context menus,
// toolbars, accelerators, string table and the about box, plus the pictures
// that go with commands, icons and cursors. Pictures are named by their path
// in the Qt resource system (":/frazol/iconos/....svg", embedded by the
// target frazol_iconos); this library itself needs no toolkit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "resources/Recursos.h"

// Every resource of the program; built once, on first use.
const Recursos& RecursosFrazol();

// The image collections 188 and 319: toolbars that are never shown and only
// lend their pictures to the menus, the context menus and the customise list.
const std::vector<BarraHerramientas>& ColeccionesImagenesFrazol();

// Picture of a command: the one of its button on a toolbar or in an image
// collection; "" when the command has none.
std::string IconoComandoFrazol(int comando);

// Pictures of the icon resources (program, panes, tree images), by resource id.
const std::map<int, std::string>& IconosFrazol();

// A cursor: its picture and its hot spot, in the picture's 16 x 16 units.
struct CursorRecurso {
    std::string Imagen;
    int X, Y;
};

// Cursors of the view's mouse modes, by resource id: a cross-hair with the
// symbol of what is created, a magnifier for zoom, a hand for pan.
const std::map<int, CursorRecurso>& CursoresFrazol();
