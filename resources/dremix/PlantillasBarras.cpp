// The space program's bar pages, profile page and sheet, material and default-property forms.
#include "resources/dremix/PlantillasDremix.h"

#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

void AnadePlantillasBarras(Recursos& /*r*/)
{
}
