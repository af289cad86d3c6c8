#include "comun/ui/DialogBetaPandeo.h"

#include "platform/core/Mensajes.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogBetaPandeo::CDialogBetaPandeo() : CDialog(IDD_BETA_PANDEO) {}

void CDialogBetaPandeo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BP_BETA_XY, BetaXY);
    DDX_Text(pDX, IDC_BP_BETA_XZ, BetaXZ);
    DDX_Check(pDX, IDC_BP_USAR_PROPIOS, UsarBetaPropios);
}

void CDialogBetaPandeo::OnOK()
{
    if (!UpdateData(true))
        return;
    // A length factor of 0 or less gives no buckling length, and a slenderness
    // of 0 that passes every check.
    if (UsarBetaPropios && (!(BetaXY > 0.0) || !(BetaXZ > 0.0))) {
        AfxMessageBox("Los coeficientes beta deben ser mayores que 0", MB_OK | MB_ICONWARNING);
        GetDlgItem(BetaXY > 0.0 ? IDC_BP_BETA_XZ : IDC_BP_BETA_XY)->SetFocus();
        return;
    }
    EndDialog(IDOK);
}
