// The space program's envelope and stress dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasResultados2(Recursos& /*r*/)
{
}
