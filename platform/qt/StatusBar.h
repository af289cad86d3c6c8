// CMFCStatusBar: pane 0 stretches and shows the command prompts ("Preparado"
// when idle); the other panes hold texts the program writes.
#pragma once

#include "platform/qt/Wnd.h"

#include <QPointer>

#include <string>
#include <vector>

class CFrameWndEx;
#include <QLabel>
#include <QStatusBar>

class CMFCStatusBar : public CWnd {
public:
    bool Create(CFrameWndEx* marco, int id);
    // n panes, all plain text (no key indicators).
    bool SetIndicators(int n);
    int GetCount() const { return static_cast<int>(Paneles.size()); }
    void SetPaneWidth(int indice, int pixeles);
    int GetPaneWidth(int indice) const;
    bool SetPaneText(int indice, const std::string& texto);
    std::string GetPaneText(int indice) const;
    QStatusBar* Barra() const { return LaBarra.data(); }

private:
    QPointer<QStatusBar> LaBarra;
    std::vector<QPointer<QLabel>> Paneles;
};
