// The space document's commands on nodes, supports and springs, and the
// repetition of nodes and bars.
#include "space/DremixDoc.h"

void CDremixDoc::RegistraComandosNudos()
{
}
