/*
 * Keeps the program folder in one file-wide string that always ends in '/' once set, and returns
 * the build's version text.
 */
#include "platform/core/Programa.h"

namespace {
std::string carpetaPrograma;
}

void SetCarpetaPrograma(const std::string& carpeta)
{
    carpetaPrograma = carpeta;
    if (!carpetaPrograma.empty() && carpetaPrograma.back() != '/')
        carpetaPrograma += '/';
}

const std::string& CarpetaPrograma() { return carpetaPrograma; }

std::string TextoVersion() { return FRAZOL_VERSION; }
