// Entry point of frazol: Qt first, then the application object's start-up and
// the message loop.
#include "frazol/FrazolApp.h"
#include "platform/qt/MensajesQt.h"
#include "platform/qt/TraduccionesQt.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    PreparaIdiomaSistemaQt();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Frazol"));
    InstalaIdiomaQt();                 // without Qt's Spanish file, its buttons stay in English
    std::setlocale(LC_NUMERIC, "C");   // Qt sets the user's locale
    InstalaSinkMensajesQt();

    CFrazolApp theApp;
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    return theApp.Run();
}
