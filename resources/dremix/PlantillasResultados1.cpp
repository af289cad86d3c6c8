// The space program's element and node result dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasResultados1(Recursos& /*r*/)
{
}
