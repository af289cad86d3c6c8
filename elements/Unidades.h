// Units of length and force of a model and of the library files. Indexes:
// length 0 "mm", 1 "cm", 2 "m"; force 0 "N", 1 "kg", 2 "Tm", with one
// kilogram-force taken as 10 N and one tonne-force as 10000 N exactly.
#pragma once

#include <string>

// Conversion factors indexed [from][to]: a value in unit "from" times the
// factor gives the same value in unit "to". Indexes 0 to 2, not checked.
extern const double FactorUnidadLongitud[3][3];
extern const double FactorUnidadFuerza[3][3];

// The length factor [from][to] raised to potencia (areas 2, inertias 4,
// lengths 1; a negative power gives the reciprocal).
double GetFactorUnidadLongitud(int from, int to, int potencia);

// "mm", "cm", "m" for 0, 1, 2; "??" for any other index.
std::string GetNombreUnidadLongitud(int indice);
// "N", "kg", "Tm" for 0, 1, 2; "??" for any other index.
std::string GetNombreUnidadFuerza(int indice);
