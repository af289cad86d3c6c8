#include "view/VistaEstructura.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/StatusBar.h"

void CVistaEstructura::SetPanel(int indice, const std::string& texto)
{
    if (MainFrame && MainFrame->GetStatusBar())
        MainFrame->GetStatusBar()->SetPaneText(indice, texto);
}
