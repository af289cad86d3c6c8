// The space program's node, repeat, support and spring dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasNudos(Recursos& /*r*/)
{
}
