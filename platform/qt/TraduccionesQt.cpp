#include "platform/qt/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

QTranslator* InstalaTraduccionesQt(const QString& carpeta)
{
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(QStringLiteral("qtbase_es"), carpeta) || !QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}

QTranslator* InstalaTraduccionesQt()
{
    return InstalaTraduccionesQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstalaIdiomaQt()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    InstalaTraduccionesQt();
}
