/*
 * Opens a path for reading with two checks. First, stat on the name refuses anything but a regular
 * file before any open. Then fstat on the opened descriptor refuses whatever took the name's place
 * in between. Only a descriptor that passes both becomes a FILE, and CompruebaLectura takes the
 * same path and closes the file at once.
 */
#include "platform/core/AbreFichero.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ResultadoApertura AbreParaLeer(const std::string& ruta, std::FILE*& f)
{
    f = nullptr;
    struct stat estado {};
    if (ruta.empty() || stat(ruta.c_str(), &estado) != 0)
        return ResultadoApertura::NoSePuedeAbrir;
    if (!S_ISREG(estado.st_mode))
        return ResultadoApertura::NoEsFichero;
    // Without O_NONBLOCK a pipe that took the file's place would block here.
    const int descriptor = open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return ResultadoApertura::NoSePuedeAbrir;
    // fstat judges the file actually opened, not the name.
    if (fstat(descriptor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        close(descriptor);
        return ResultadoApertura::NoEsFichero;
    }
    // O_NONBLOCK changes nothing in the reads of a regular file.
    f = fdopen(descriptor, "rb");
    // A failed fdopen leaves the descriptor unowned, so it is closed here.
    if (!f) {
        close(descriptor);
        return ResultadoApertura::NoSePuedeAbrir;
    }
    return ResultadoApertura::Abierto;
}

ResultadoApertura CompruebaLectura(const std::string& ruta)
{
    std::FILE* f = nullptr;
    const ResultadoApertura resultado = AbreParaLeer(ruta, f);
    if (f)
        std::fclose(f);
    return resultado;
}
