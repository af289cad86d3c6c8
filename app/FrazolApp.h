// The plane-frame program's application object: start-up (settings key,
// recent files, context menus, the document template, the command line) and
// the about box.
#pragma once

#include "app/VersionPrograma.h"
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
