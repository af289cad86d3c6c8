// Stresses at the check points of an element's profile, through the forms of
// the program in use (model/FormasPrograma.h): one shear stress in the plane,
// two in space frames.
#include "elements/Elemento.h"

#include "model/FormasPrograma.h"

void Elemento::CalculaTensionMaxima(const Esfuerzo* esf, double* x, int* punto, double* sigma,
                                    double* tau, int* puntoTension, double chi) const
{
    double tauZ;
    GetFormasPrograma().TensionMaxima(*this, esf, x, punto, sigma, tau, &tauZ, puntoTension, chi);
}

bool Elemento::CalculaTensionesPunto(const Esfuerzo* esf, int i, int j, double* sigma, double* tau,
                                     double chi) const
{
    double tauZ;
    return GetFormasPrograma().TensionesPunto(*this, esf, i, j, sigma, tau, &tauZ, chi);
}

bool Elemento::CalculaTensionesPunto(const Esfuerzo* esf, int i, int j, double* sigma, double* tauY,
                                     double* tauZ, double chi) const
{
    return GetFormasPrograma().TensionesPunto(*this, esf, i, j, sigma, tauY, tauZ, chi);
}

void Elemento::CalculaTensionMaxima(const Esfuerzo* esf, double* x, int* punto, double* sigma, double* tauY,
                                    double* tauZ, int* puntoTension, double chi) const
{
    GetFormasPrograma().TensionMaxima(*this, esf, x, punto, sigma, tauY, tauZ, puntoTension, chi);
}
