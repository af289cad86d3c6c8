// The space document's commands on bars and beams, profiles and the
// default properties of new bars.
#include "space/DremixDoc.h"

void CDremixDoc::RegistraComandosBarras()
{
}
