// The plane-frame program's application object: start-up (settings key,
// recent files, context menus, the document template, the command line) and
// the about box.
#pragma once

#include "platform/qt/WinAppEx.h"

#include <string>

class CFrazolApp : public CWinAppEx {
public:
    CFrazolApp();

    bool InitInstance() override;
    int ExitInstance() override;
    void PreLoadState() override;
    void OnAcercaDe();

    // Index of the visual style, read by the main frame (0: the default).
    unsigned AppLook = 0;
};

// The program's version, its parts joined by separador ("7.3.0" with '.').
// The file name is kept for the callers; every file of the program shares
// one version.
std::string GetVersionFichero(const std::string& fichero, char separador);
// The folder of the running program, ending in '/'.
std::string GetRutaInicializacion();
