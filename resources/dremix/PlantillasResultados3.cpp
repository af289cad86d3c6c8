// The space program's combined deflection, combination and design dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasResultados3(Recursos& /*r*/)
{
}
