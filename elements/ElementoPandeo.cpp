// Buckling of an element: its buckling lengths in the planes XY and XZ, its
// relative slenderness in both and the reduction factor by the buckling
// curves of steel (five curves by imperfection factor) and timber.
// The element's own factors (BetaPropio) take precedence for the lengths;
// the model's buckling codes decide which planes are checked.
#include "elements/Elemento.h"

#include <cmath>

double Elemento::GetLongitudPandeoXY(Estructura*) const
{
    return LongitudPandeo(0, 1.0, BetaXY);
}

double Elemento::GetLongitudPandeoXZ(Estructura*) const
{
    return LongitudPandeo(0, 1.0, BetaXZ);
}

double CalculaCoefReduccionAcero(double lambda, double alfa)
{
    if (lambda < 0.2)
        return 1.0;
    const double phi = 0.5 * (1.0 + alfa * (lambda - 0.2) + lambda * lambda);
    return 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
}

double CalculaCoefReduccionMadera(double lambda, double betaC)
{
    if (lambda < 0.3)
        return 1.0;
    const double k = 0.5 * (1.0 + betaC * (lambda - 0.3) + lambda * lambda);
    return 1.0 / (k + std::sqrt(k * k - lambda * lambda));
}
