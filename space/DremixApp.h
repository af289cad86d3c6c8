// The space-frame program's application object: start-up (settings key,
// recent files, context menus, the document template, the command line) and
// the about box.
#pragma once

#include "model/FormasCombinacion.h"
#include "model/FormasPrograma.h"
#include "platform/qt/WinAppEx.h"

class CDremixApp : public CWinAppEx {
public:
    CDremixApp();

    // Installs the space-frame forms of the calculations (stresses, texts,
    // combinations, design) for the program's life; ExitInstance puts the
    // previous ones back.
    bool InitInstance() override;
    int ExitInstance() override;
    void PreLoadState() override;
    void OnAcercaDe();

    unsigned AppLook = 0;

private:
    FormasPrograma FormasAnteriores;
    FormasCombinacion CombinacionAnterior;
    bool FormasInstaladas = false;
};
