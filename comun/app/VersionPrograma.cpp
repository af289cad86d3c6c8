/*
 * Gives the program's version text with a chosen separator, and the program's folder; if Qt
 * reports no folder, ErrorFatal reports it.
 */
#include "comun/app/VersionPrograma.h"

#include "platform/core/ErrorFatal.h"
#include "platform/core/Programa.h"
#include "platform/qt/Latin1.h"

#include <QCoreApplication>
#include <QFile>

std::string GetVersionFichero(const std::string&, char separador)
{
    // The file name argument is not read. With separador '_', "7.3.0" becomes "7_3_0".
    std::string version = TextoVersion();
    for (char& c : version)
        if (c == '.')
            c = separador;
    return version;
}

std::string GetRutaInicializacion()
{
    QString carpeta = QCoreApplication::applicationDirPath();
    if (carpeta.isEmpty())
        ErrorFatal("Error en la ruta de los ficheros de inicialización\nRuta: " +
                   ARuta(QCoreApplication::applicationFilePath()));
    return ARuta(carpeta) + "/";
}
