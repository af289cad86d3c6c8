// CDockablePane: a window docked to a side of the main frame, that can be
// floated, closed, tabbed with others or hidden. A pane builds its contents in
// OnCreate and lays them out to fill its client area.
#pragma once

#include "platform/qt/CmdTarget.h"
#include "platform/qt/Wnd.h"

#include <QPoint>
#include <QPointer>

#include <string>

class CFrameWndEx;
#include <QDockWidget>
class QIcon;

class CDockablePane : public CCmdTarget, public CWnd {
public:
    CDockablePane() = default;
    ~CDockablePane() override;

    // Creates the pane on the frame with its caption and window id, then calls
    // OnCreate; false when OnCreate fails (returns -1).
    bool Create(const std::string& titulo, CFrameWndEx* marco, int id);
    // Builds the contents (the base creates nothing).
    virtual int OnCreate() { return 0; }
    // A right click in the pane at a screen point; ventana is the widget hit.
    virtual void OnContextMenu(QWidget* ventana, QPoint pantalla);

    // The pane's client widget, filled by one child (its control).
    QWidget* Cliente() const;
    void SetControl(QWidget* control);
    void SetIcon(const QIcon& icono);
    void ShowPane(bool mostrar);
    bool IsPaneVisible() const;
    QDockWidget* Dock() const { return ElDock.data(); }
    CFrameWndEx* Marco() const { return ElMarco; }
    // Routes to the pane, then to the main frame.
    bool OnCmdMsg(int id, int codigo, CCmdUI* ui) override;

private:
    QPointer<QDockWidget> ElDock;
    CFrameWndEx* ElMarco = nullptr;
};
