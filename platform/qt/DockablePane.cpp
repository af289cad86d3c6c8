/*
 * Wraps a QDockWidget owned by the frame's window, holding a client widget with a vertical layout
 * that SetControl fills. Create must succeed first: until then the other methods do nothing or
 * return null or false. Right clicks on the control, and on a scroll area's viewport, reach
 * OnContextMenu through an event filter. Commands go to the pane's own handlers, then to the
 * frame.
 */
#include "platform/qt/DockablePane.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QVBoxLayout>

namespace {

// Passes right clicks inside the pane to CDockablePane::OnContextMenu.
class FiltroMenu : public QObject {
public:
    // Parented to the control, the filter is destroyed with it.
    FiltroMenu(CDockablePane* panel, QWidget* control) : QObject(control), Panel(panel), Control(control) {}

protected:
    // A context menu event is consumed, so the widget's own menu never shows; every other event
    // passes on.
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::ContextMenu) {
            auto* e = static_cast<QContextMenuEvent*>(evento);
            Panel->OnContextMenu(Control, e->globalPos());
            return true;
        }
        return false;
    }

private:
    CDockablePane* Panel;
    QWidget* Control;
};

}

CDockablePane::~CDockablePane() = default;

bool CDockablePane::Create(const std::string& titulo, CFrameWndEx* marco, int id)
{
    if (!marco || !marco->Ventana())
        return false;
    ElMarco = marco;
    ElDock = new QDockWidget(DesdeLatin1(titulo), marco->Ventana());
    // Id 5 gives "Panel5": the name the main window's saved state and ContextoEstado go by.
    ElDock->setObjectName(QStringLiteral("Panel%1").arg(id));
    ElDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                        QDockWidget::DockWidgetFloatable);
    auto* cliente = new QWidget(ElDock.data());
    auto* disposicion = new QVBoxLayout(cliente);
    disposicion->setContentsMargins(1, 1, 1, 1);
    ElDock->setWidget(cliente);
    AsignaId(ElDock.data(), id);
    Attach(ElDock.data());
    // Deleting the dock clears the QPointer, so the later calls find no dock.
    if (OnCreate() == -1) {
        delete ElDock.data();
        return false;
    }
    return true;
}

void CDockablePane::OnContextMenu(QWidget*, QPoint) {}

QWidget* CDockablePane::Cliente() const
{
    return ElDock ? ElDock->widget() : nullptr;
}

void CDockablePane::SetControl(QWidget* control)
{
    QWidget* cliente = Cliente();
    // Without a successful Create or with a null control nothing is added.
    if (!cliente || !control)
        return;
    control->setParent(cliente);
    cliente->layout()->addWidget(control);
    // This policy makes the widget send the ContextMenu events the filter catches.
    control->setContextMenuPolicy(Qt::DefaultContextMenu);
    // A scroll area receives its context menus through its viewport.
    auto* filtro = new FiltroMenu(this, control);
    control->installEventFilter(filtro);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        area->viewport()->installEventFilter(filtro);
}

void CDockablePane::SetIcon(const QIcon& icono)
{
    if (ElDock)
        ElDock->setWindowIcon(icono);
}

void CDockablePane::ShowPane(bool mostrar)
{
    if (ElDock)
        ElDock->setVisible(mostrar);
}

bool CDockablePane::IsPaneVisible() const
{
    return ElDock && ElDock->isVisible();
}

bool CDockablePane::OnCmdMsg(int id, int codigo, CCmdUI* ui)
{
    if (ManejaPropio(id, codigo, ui))
        return true;
    // With no frame the command is left unhandled.
    return ElMarco && ElMarco->OnCmdMsg(id, codigo, ui);
}
