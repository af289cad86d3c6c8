// Replacing a file without ever losing the old one: the new contents go to a
// temporary file beside the real target, are flushed to disk, and only then
// take the target's name. A symbolic link is written through to the file it
// names; targets that are not regular files are refused before anything is
// opened, so a pipe or a device never blocks the program.
#pragma once

#include <string>

enum class ResultadoGuardado {
    Guardado,
    NoEsFichero,        // a folder, a pipe, a device...: nothing was touched
    NoSePuedeAbrir,     // the target or its folder cannot be written: nothing was touched
    FalloEscritura,     // writing, flushing or renaming failed: the old file stays whole
};

// Writes contenido (bytes as they stand) to ruta, keeping the old file's
// permissions; a new file gets the usual ones (0666 less the umask).
ResultadoGuardado GuardaFichero(const std::string& ruta, const std::string& contenido);
