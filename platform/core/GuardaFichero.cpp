#include "platform/core/GuardaFichero.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Follows a chain of symbolic links to the name that holds the data (which may
// not exist yet). False for a loop or an unreadable link.
bool DestinoReal(const std::string& ruta, std::string& destino)
{
    destino = ruta;
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat estado {};
        if (lstat(destino.c_str(), &estado) != 0 || !S_ISLNK(estado.st_mode))
            return true;
        std::string enlace(estado.st_size > 0 ? static_cast<std::size_t>(estado.st_size) + 1 : PATH_MAX, '\0');
        const ssize_t n = readlink(destino.c_str(), enlace.data(), enlace.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= enlace.size())
            return false;
        enlace.resize(static_cast<std::size_t>(n));
        if (enlace[0] == '/') {
            destino = enlace;
        } else {
            const std::size_t barra = destino.rfind('/');
            destino = barra == std::string::npos ? enlace : destino.substr(0, barra + 1) + enlace;
        }
    }
    return false;
}

std::string Carpeta(const std::string& ruta)
{
    const std::size_t barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

bool EscribeTodo(int descriptor, const std::string& contenido)
{
    const char* p = contenido.data();
    std::size_t quedan = contenido.size();
    while (quedan > 0) {
        const ssize_t n = write(descriptor, p, quedan);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        quedan -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename reaches the disk with the folder's own entry.
void SincronizaCarpeta(const std::string& carpeta)
{
    const int descriptor = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

ResultadoGuardado GuardaFichero(const std::string& ruta, const std::string& contenido)
{
    std::string destino;
    if (ruta.empty() || !DestinoReal(ruta, destino))
        return ResultadoGuardado::NoSePuedeAbrir;

    // An existing target must be a regular file we may write; it is opened
    // without creating or emptying it, and without waiting on anything.
    mode_t permisos = 0;
    struct stat estado {};
    const bool existe = stat(destino.c_str(), &estado) == 0;
    if (existe) {
        if (!S_ISREG(estado.st_mode))
            return ResultadoGuardado::NoEsFichero;
        const int prueba = open(destino.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (prueba < 0)
            return ResultadoGuardado::NoSePuedeAbrir;
        close(prueba);
        permisos = estado.st_mode & 07777;
    } else {
        const mode_t mascara = umask(0);
        umask(mascara);
        permisos = 0666 & ~mascara;
    }

    // A short name in the target's folder, so that the rename stays on one
    // file system and a name near the length limit still leaves room.
    const std::string carpeta = Carpeta(destino);
    std::string temporal = carpeta + "/.~gXXXXXX";
    const int descriptor = mkstemp(temporal.data());
    if (descriptor < 0)
        return ResultadoGuardado::NoSePuedeAbrir;
    // The new file takes the old one's owner and group where the system lets
    // us (the superuser; a user for a group of his own), else what it may;
    // the permissions follow, since a change of owner clears the set-id bits.
    if (existe && fchown(descriptor, estado.st_uid, estado.st_gid) != 0)
        (void)!fchown(descriptor, static_cast<uid_t>(-1), estado.st_gid);
    const bool escrito = fchmod(descriptor, permisos) == 0 && EscribeTodo(descriptor, contenido) &&
                         fsync(descriptor) == 0;
    // The rename puts a new file under the name: another hard link to the old
    // file keeps showing the old contents. That is the price of never leaving
    // half a file behind.
    if (close(descriptor) != 0 || !escrito || std::rename(temporal.c_str(), destino.c_str()) != 0) {
        unlink(temporal.c_str());
        return ResultadoGuardado::FalloEscritura;
    }
    SincronizaCarpeta(carpeta);
    return ResultadoGuardado::Guardado;
}
