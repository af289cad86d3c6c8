// The space program's load creation dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasCargas(Recursos& /*r*/)
{
}
