// The space-frame program's application object: start-up (settings key,
// recent files, context menus, the document template, the command line) and
// the about box.
#pragma once

#include "platform/qt/WinAppEx.h"

class CDremixApp : public CWinAppEx {
public:
    CDremixApp();

    bool InitInstance() override;
    void PreLoadState() override;
    void OnAcercaDe();

    unsigned AppLook = 0;
};
