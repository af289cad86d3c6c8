// The only two places where the programs' ISO-8859-1 text meets Qt's strings.
#pragma once

#include <QString>
#include <string>

QString DesdeLatin1(const std::string& texto);
std::string ALatin1(const QString& texto);   // characters above U+00FF become '?'
