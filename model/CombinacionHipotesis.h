// One load combination: a case taken from each active group with members,
// with the group it was taken from at the same index. Combinations are made
// by Estructura::GeneraCombinaciones and live only while a command uses them;
// they are known by their index in Estructura::ListaCombinaciones.
#pragma once

#include <vector>

class Hipotesis;
class GrupoHipotesis;

class CombinacionHipotesis {
public:
    std::vector<Hipotesis*> ListaHipotesis;       // not owned
    std::vector<GrupoHipotesis*> ListaGrupos;     // not owned; same index as the cases
    int NumHipotesis = 0;                         // number of members
};
