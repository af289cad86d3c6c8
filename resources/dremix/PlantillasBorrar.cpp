// The space program's delete dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasBorrar(Recursos& /*r*/)
{
}
