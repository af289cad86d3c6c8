/*
 * Binds the buckling dialog's two beta factors and its own-factors check box to the members; no
 * value is checked here.
 */
#include "comun/ui/DialogBetaPandeo.h"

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
