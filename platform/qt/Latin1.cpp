/*
 * Converts narrow strings to and from QString: ordinary text one byte per character as ISO-8859-1,
 * file names through QFile's system encoding, and text and names into each other by chaining the
 * two.
 */
#include "platform/qt/Latin1.h"

#include <QFile>

QString DesdeLatin1(const std::string& texto)
{
    return QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string ALatin1(const QString& texto)
{
    std::string resultado;
    resultado.reserve(static_cast<size_t>(texto.size()));
    // One byte per character: é (U+00E9) becomes 0xE9, € (U+20AC) becomes '?'.
    for (QChar c : texto)
        resultado += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
    return resultado;
}

QString DesdeRuta(const std::string& ruta)
{
    return QFile::decodeName(QByteArray::fromStdString(ruta));
}

std::string ARuta(const QString& ruta)
{
    return QFile::encodeName(ruta).toStdString();
}

std::string TextoDeRuta(const std::string& ruta) { return ALatin1(DesdeRuta(ruta)); }

std::string RutaDeTexto(const std::string& texto) { return ARuta(DesdeLatin1(texto)); }
