// Where the running program lives and which version it is. The folder holds the
// initialisation file and the libraries; the start-up sets it from the
// executable's path (tests set it to a folder of their own).
#pragma once

#include <string>

void SetCarpetaPrograma(const std::string& carpeta);
// The folder, ending in '/', or "" when none was set.
const std::string& CarpetaPrograma();

// "7.3.0", from the build.
std::string TextoVersion();
