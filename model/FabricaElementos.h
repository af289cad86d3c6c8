// A new element of the class that a type code names ("BA2", "VI2EE", ...),
// made with the default constructor of that class; null for a code that names
// no class built into the program. The deep copy of the model and the
// conversion of pin-jointed bars make their elements here; each element class
// adds its line to the table in FabricaElementos.cpp.
#pragma once

#include <memory>
#include <string>

class Elemento;

std::unique_ptr<Elemento> CreaElemento(const std::string& tipo);
