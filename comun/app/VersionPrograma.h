// Where a program finds its files and which version it is: shared by both
// programs' documents and about boxes.
#pragma once

#include <string>

// The program's version, its parts joined by separador ("7.3.0" with '.').
// The file name is kept for the callers; every file of the program shares
// one version.
std::string GetVersionFichero(const std::string& fichero, char separador);
// The folder of the running program, ending in '/'.
std::string GetRutaInicializacion();
