// One group of bars that share one rotation at a hinged node, worked out by the
// view before every drawing for the hinge marks. Plain data owned by the node
// (Nudo::ListaGiros); the bars are not owned.
#pragma once

#include <vector>

class Elemento;

struct ViewGiro {
    int Giro = 0;                 // rotation order at the node shared by the group
    float Radio = 0.0f;           // radius of the sector mark, model units
    float AnguloInicio = 0.0f;    // arc covered, counter-clockwise, radians
    float AnguloFin = 0.0f;       // may exceed 2 pi
    Elemento* BarraInicio = nullptr;   // bars at the two ends of the arc
    Elemento* BarraFin = nullptr;
    std::vector<float> Angulos;        // direction of every bar at the node, ascending in [0, 2 pi)
    std::vector<Elemento*> Barras;     // the bars, in the order of Angulos
};
