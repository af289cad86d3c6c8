/*
 * Gives Qt's own widgets Spanish texts, a Spanish default locale and Spanish dates in file
 * dialogs. PreparaIdiomaSistemaQt edits the environment and must run before the application object
 * exists, because Qt reads the system locale as it starts. InstalaIdiomaQt runs afterwards,
 * because its translators take the application instance as parent. Qt's "qtbase_es" file provides
 * most texts, and TraductorTiposArchivo adds the names of file kinds.
 */
#include "platform/qt/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstring>

namespace {

// The kinds of file that Qt's file dialogs name, which its Spanish file
// leaves in English ("Folder", "File").
class TraductorTiposArchivo : public QTranslator {
public:
    using QTranslator::QTranslator;
    // It loads no file, yet it answers, so it reports itself as not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        // Other contexts get a null string, so Qt asks the next translator or keeps the English
        // text.
        if (!contexto || std::strcmp(contexto, "QAbstractFileIconProvider") != 0 || !texto)
            return {};
        static const struct {
            const char* Ingles;
            const char* Espanol;
        } tipos[] = {{"Folder", "Carpeta"},           {"File Folder", "Carpeta de archivos"},
                     {"File", "Archivo"},             {"%1 File", "Archivo %1"},
                     {"Drive", "Unidad"},             {"Shortcut", "Acceso directo"},
                     {"Alias", "Alias"}};
        for (const auto& t : tipos)
            if (std::strcmp(texto, t.Ingles) == 0)
                return QString::fromUtf8(t.Espanol);
        return {};
    }
};

}  // namespace

QTranslator* InstalaTraduccionesQt(const QString& carpeta)
{
    auto* traductor = new QTranslator(QCoreApplication::instance());
    // A missing file or a failed install deletes the translator, so no unused child is left on the
    // application.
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
    // This is installed after qtbase_es, so Qt asks it first, and it only answers the file-kind
    // names.
    QCoreApplication::installTranslator(new TraductorTiposArchivo(QCoreApplication::instance()));
}

void PreparaIdiomaSistemaQt()
{
    // LC_ALL would hide LC_TIME: its value moves to LANG, where every other
    // category still finds it.
    const QByteArray todas = qgetenv("LC_ALL");
    // For example, LC_ALL=es_ES.UTF-8 becomes LANG=es_ES.UTF-8 with LC_ALL unset, replacing any
    // earlier LANG, and LC_TIME then takes effect.
    if (!todas.isEmpty()) {
        qputenv("LANG", todas);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "es_ES.UTF-8");
}
