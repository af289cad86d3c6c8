// The window layout in the settings: a blob is read back only under the key,
// for the program and with the bars and panes it was written for.
#include "platform/qt/DisposicionGuardada.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

TEST(DisposicionGuardada, ABlobComesBackOnlyWhereAndForWhatItWasWritten)
{
    QMainWindow ventana;
    ventana.addToolBar(QStringLiteral("Estándar"))->setObjectName(QStringLiteral("Barra128"));
    auto* panel = new QDockWidget(&ventana);
    panel->setObjectName(QStringLiteral("Panel1"));
    ventana.addDockWidget(Qt::LeftDockWidgetArea, panel);
    const QString programa = QStringLiteral("Frazol730/Frazol");
    const QString clave = QStringLiteral("Ventana/Estado");
    // The state is saved with one named toolbar and one named dock pane; a context built later
    // from this same window must match it.
    const QByteArray estado = ventana.saveState();

    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("a.ini"));
    {
        // This QSettings has its own scope so that it is destroyed and writes to the file before
        // the second object reads that file.
        QSettings ajustes(fichero, QSettings::IniFormat);
        GuardaBloqueFirmado(ajustes, clave, estado, ContextoEstado(ventana, programa));
    }
    QSettings ajustes(fichero, QSettings::IniFormat);   // as the next start reads it
    // With the same key, program and window, the exact bytes come back.
    EXPECT_EQ(LeeBloqueFirmado(ajustes, clave, ContextoEstado(ventana, programa)), estado);

    struct Caso {
        const char* Nombre;
        std::function<QByteArray()> Lee;
    } casos[] = {
        {"otro programa", [&] { return LeeBloqueFirmado(ajustes, clave, ContextoEstado(ventana, "Dremix730/Dremix")); }},
        {"otra clave",
         [&] {
             // The blob and its signature are copied to another key, and reading there must still
             // come back empty.
             ajustes.setValue(QStringLiteral("Ventana/Geometria"), estado);
             ajustes.setValue(QStringLiteral("Ventana/GeometriaFirma"), ajustes.value(clave + "Firma"));
             return LeeBloqueFirmado(ajustes, QStringLiteral("Ventana/Geometria"), ContextoEstado(ventana, programa));
         }},
        {"otra barra",
         [&] {
             // A toolbar with a new object name changes the window's context. It is deleted after
             // the read so that later cases see the original window.
             QToolBar* mia = ventana.addToolBar(QStringLiteral("Mía"));
             mia->setObjectName(QStringLiteral("Barra59392"));
             const QByteArray leido = LeeBloqueFirmado(ajustes, clave, ContextoEstado(ventana, programa));
             delete mia;
             return leido;
         }},
        {"firma en lista",
         [&] {
             const QVariant firma = ajustes.value(clave + "Firma");
             // A list stands where a single signature string is expected. The original value is
             // put back so the next case starts from a valid signature.
             ajustes.setValue(clave + "Firma", QStringList{firma.toString(), QStringLiteral("x")});
             const QByteArray leido = LeeBloqueFirmado(ajustes, clave, ContextoEstado(ventana, programa));
             ajustes.setValue(clave + "Firma", firma);
             return leido;
         }},
        {"texto en lugar del bloque",
         [&] {
             // Text stands in place of the byte array. This case goes last because it leaves the
             // blob overwritten.
             ajustes.setValue(clave, QString::fromLatin1(estado));
             return LeeBloqueFirmado(ajustes, clave, ContextoEstado(ventana, programa));
         }},
    };
    for (const Caso& c : casos)
        EXPECT_TRUE(c.Lee().isEmpty()) << c.Nombre;
}
