// Entry point of dremix: Qt first, then the application object's start-up and
// the message loop.
#include "platform/qt/MensajesQt.h"
#include "platform/qt/TraduccionesQt.h"
#include "dremix/DremixApp.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    PreparaIdiomaSistemaQt();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dremix"));
    InstalaIdiomaQt();                 // without Qt's Spanish file, its buttons stay in English
    std::setlocale(LC_NUMERIC, "C");
    InstalaSinkMensajesQt();

    CDremixApp theApp;
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    return theApp.Run();
}
