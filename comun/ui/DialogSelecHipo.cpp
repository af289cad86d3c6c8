/*
 * Lists the model's load cases in a combo, each entry keeping a pointer to its case, and
 * preselects the case passed in. On OK the chosen case is handed back; with no entry chosen, a
 * warning is shown and the dialog stays open.
 */
#include "comun/ui/DialogSelecHipo.h"

#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogSelecHipo::CDialogSelecHipo() : CDialog(IDD_SELEC_HIPO) {}

void CDialogSelecHipo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTA_HIPOTESIS, ComboHipotesis);
}

bool CDialogSelecHipo::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis) {
            const int i = ComboHipotesis.AddString(h->Nombre);
            ComboHipotesis.SetItemDataPtr(i, h.get());
        }
    ComboHipotesis.SetCurSel(-1);
    // The combo stays without a selection unless the case passed in is one of the entries; a null
    // Hipotesis matches no entry.
    int elegido = -1;
    for (int i = 0; i < ComboHipotesis.GetCount(); ++i)
        if (Hipotesis && ComboHipotesis.GetItemDataPtr(i) == Hipotesis)
            elegido = i;
    if (elegido >= 0)
        ComboHipotesis.SetCurSel(elegido);
    return true;
}

void CDialogSelecHipo::OnOK()
{
    const int i = ComboHipotesis.GetCurSel();
    if (i < 0) {
        AfxMessageBox("Seleccione una hipótesis de carga", MB_OK | MB_ICONWARNING);
        return;
    }
    // The pointer comes from the item data set in OnInitDialog.
    Hipotesis = static_cast<::Hipotesis*>(ComboHipotesis.GetItemDataPtr(i));
    EndDialog(IDOK);
}
