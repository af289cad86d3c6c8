/*
 * Puts a dialog template's controls inside a dockable pane: a private CDialog holds the controls
 * and each dialog-style call on the pane is forwarded to it, while that dialog hands its data
 * exchange and initialisation back to the pane so the pane's overrides run.
 */
#include "platform/qt/PaneDialog.h"

#include <QDockWidget>
#include <QLayout>

// The dialog inside the pane hands its data exchange and start to the pane.
class CPaneDialog::Contenido : public CDialog {
public:
    Contenido(int id, CPaneDialog& panel) : CDialog(id), Panel(panel) {}
    void DoDataExchange(CDataExchange* pDX) override { Panel.DoDataExchange(pDX); }
    bool OnInitDialog() override { return Panel.OnInitDialog(); }
    // Lets the pane reach the dialog's base start without looping back through the forwarding
    // OnInitDialog above.
    bool InicioBase() { return CDialog::OnInitDialog(); }

private:
    CPaneDialog& Panel;
};

CPaneDialog::CPaneDialog(int idPlantilla) : ElContenido(std::make_unique<Contenido>(idPlantilla, *this)) {}

CPaneDialog::~CPaneDialog() = default;

int CPaneDialog::OnCreate()
{
    QWidget* cliente = Cliente();
    // -1 when the pane has no client area to hold the controls; nothing is built then.
    if (!cliente)
        return -1;
    ElContenido->CreaHija(cliente);
    if (QWidget* controles = ElContenido->Widget())
        if (cliente->layout())
            cliente->layout()->addWidget(controles);
    return 0;
}

bool CPaneDialog::OnInitDialog()
{
    return ElContenido->InicioBase();
}

void CPaneDialog::DoDataExchange(CDataExchange*) {}

void CPaneDialog::Conecta(unsigned codigo, int id, std::function<void()> manejador)
{
    ElContenido->Conecta(codigo, id, std::move(manejador));
}

const NotificacionControl& CPaneDialog::UltimaNotificacion() const
{
    return ElContenido->UltimaNotificacion();
}

bool CPaneDialog::UpdateData(bool guardar)
{
    return ElContenido->UpdateData(guardar);
}

CWnd* CPaneDialog::GetDlgItem(int id) const
{
    return ElContenido->GetDlgItem(id);
}

void CPaneDialog::SetDlgItemText(int id, const std::string& texto)
{
    ElContenido->SetDlgItemText(id, texto);
}

std::string CPaneDialog::GetDlgItemText(int id) const
{
    return ElContenido->GetDlgItemText(id);
}

void CPaneDialog::SetMinSize(QSize tamano)
{
    if (QDockWidget* dock = Dock())
        dock->widget()->setMinimumSize(tamano);
}

CDialog& CPaneDialog::Dialogo()
{
    return *ElContenido;
}
