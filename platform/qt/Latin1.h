// The only places where the programs' narrow strings meet Qt's: ISO-8859-1
// text (titles, labels, messages, list items) by the text pair, file names
// (bytes in the system's encoding) by the file-name pair. A name shown to the
// user, or a text proposed as a name, crosses from one to the other here.
#pragma once

#include <QString>
#include <string>

QString DesdeLatin1(const std::string& texto);
std::string ALatin1(const QString& texto);   // characters above U+00FF become '?'

QString DesdeRuta(const std::string& ruta);
std::string ARuta(const QString& ruta);
// A file name as text for a title or a message, and a text as a file name.
std::string TextoDeRuta(const std::string& ruta);
std::string RutaDeTexto(const std::string& texto);
