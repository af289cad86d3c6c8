// Opening a file for reading without ever waiting on it: what is not a
// regular file (a folder, a pipe, a device) is refused before it is opened,
// and the file is opened without blocking and checked again once open, so a
// pipe put in its place meanwhile is refused too. A pipe with no writer
// would otherwise hold the program at the open, or at the first read.
#pragma once

#include <cstdio>
#include <string>

enum class ResultadoApertura {
    Abierto,
    NoEsFichero,        // a folder, a pipe, a device...: refused, nothing was read
    NoSePuedeAbrir,     // missing, or not readable
};

// Opens ruta (links followed) for reading in binary mode; f is the open file
// when the result is Abierto, else null.
ResultadoApertura AbreParaLeer(const std::string& ruta, std::FILE*& f);

// Whether ruta could be opened for reading, by opening and closing it.
ResultadoApertura CompruebaLectura(const std::string& ruta);

// The line the messages add for a path that is not a regular file.
inline constexpr char TextoNoEsFichero[] = "\nNo es un fichero normal (carpeta, tubería o dispositivo)";
// That line for NoEsFichero, nothing for the other results.
inline const char* MotivoApertura(ResultadoApertura resultado)
{
    return resultado == ResultadoApertura::NoEsFichero ? TextoNoEsFichero : "";
}
