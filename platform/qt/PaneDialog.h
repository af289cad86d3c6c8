// CPaneDialog: a dockable pane whose contents are the controls of a dialog
// template, live while the pane exists (a strip of sliders, say). Handlers
// bind to control notifications by id as in a dialog.
#pragma once

#include "platform/qt/Dialog.h"
#include "platform/qt/DockablePane.h"

#include <QSize>

#include <functional>

class CPaneDialog : public CDockablePane {
public:
    explicit CPaneDialog(int idPlantilla);
    ~CPaneDialog() override;

    // Builds the template's controls in the pane, then OnInitDialog.
    int OnCreate() override;
    // Base: the data exchange into the controls.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);

    void Conecta(unsigned codigo, int id, std::function<void()> manejador);
    const NotificacionControl& UltimaNotificacion() const;
    bool UpdateData(bool guardar = true);
    // The control with this id, or null.
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const std::string& texto);
    std::string GetDlgItemText(int id) const;
    // The size the pane asks for in its dock area (pixels).
    void SetMinSize(QSize tamano);
    // The dialog that holds the controls.
    CDialog& Dialogo();

private:
    class Contenido;
    std::unique_ptr<Contenido> ElContenido;
};
