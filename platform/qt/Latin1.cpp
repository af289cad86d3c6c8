#include "platform/qt/Latin1.h"

QString DesdeLatin1(const std::string& texto)
{
    return QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string ALatin1(const QString& texto)
{
    std::string resultado;
    resultado.reserve(static_cast<size_t>(texto.size()));
    for (QChar c : texto)
        resultado += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
    return resultado;
}
