// Process-wide settings of the element library.
#include "entities/Globales.h"

int NumPuntosCalcuEsfu = 11;
int NumPuntosCalcuDefor = 11;
