// The space document's deletion commands of its own.
#include "space/DremixDoc.h"

void CDremixDoc::RegistraComandosBorrado()
{
}
