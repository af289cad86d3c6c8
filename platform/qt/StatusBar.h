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
    // A pane keeps the width given here unless a text written into it needs
    // more with the bar's font: it then widens to that text and stays so, so
    // a value is never shown cut (trailing blanks need no room).
    void SetPaneWidth(int indice, int pixeles);
    int GetPaneWidth(int indice) const;
    bool SetPaneText(int indice, const std::string& texto);
    std::string GetPaneText(int indice) const;
    QStatusBar* Barra() const { return LaBarra.data(); }

private:
    void AjustaAncho(int indice);

    QPointer<QStatusBar> LaBarra;
    std::vector<QPointer<QLabel>> Paneles;
};
