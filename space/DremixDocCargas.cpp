// The space document's load commands: nodal forces, bar loads, spring
// prestress and imposed displacements.
#include "space/DremixDoc.h"

void CDremixDoc::RegistraComandosCargas()
{
}
