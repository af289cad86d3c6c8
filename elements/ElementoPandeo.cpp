// Buckling lengths of an element in the planes XY and XZ. The element's own
// factors (BetaPropio) take precedence; otherwise the model's buckling codes
// and factors decide. The model does not expose them yet, so an element without
// its own factors is read as "buckling not considered" (code 0, length 0).
#include "elements/Elemento.h"

double Elemento::GetLongitudPandeoXY(Estructura*) const
{
    return LongitudPandeo(0, 1.0, BetaXY);
}

double Elemento::GetLongitudPandeoXZ(Estructura*) const
{
    return LongitudPandeo(0, 1.0, BetaXZ);
}
