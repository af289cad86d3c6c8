/*
 * Keeps each beta edit enabled only while its plane's "beta given" radio is checked. OnInitDialog
 * sets the state from the codes the owner loaded, and the radio click handlers update it as the
 * user chooses. DoDataExchange maps each plane's radio group to a code and exchanges the two beta
 * values.
 */
#include "comun/ui/PropertyPageOpcionesPandeo.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageOpcionesPandeo::CPropertyPageOpcionesPandeo() : CPropertyPage(IDD_OPCIONES_PANDEO)
{
    // The beta edits are usable only with "Definir beta:".
    for (int id : {IDC_PANDEO_XY_NO, IDC_PANDEO_XY_TRASLACIONAL, IDC_PANDEO_XY_NO_TRASLACIONAL})
        Conecta(BN_CLICKED, id, [this] { if (CWnd* e = GetDlgItem(IDC_BETA_XY)) e->EnableWindow(false); });
    // The first three radios of a plane disable its edit and the fourth enables it. A control
    // GetDlgItem cannot find is skipped.
    Conecta(BN_CLICKED, IDC_PANDEO_XY_BETA, [this] { if (CWnd* e = GetDlgItem(IDC_BETA_XY)) e->EnableWindow(true); });
    for (int id : {IDC_PANDEO_XZ_NO, IDC_PANDEO_XZ_TRASLACIONAL, IDC_PANDEO_XZ_NO_TRASLACIONAL})
        Conecta(BN_CLICKED, id, [this] { if (CWnd* e = GetDlgItem(IDC_BETA_XZ)) e->EnableWindow(false); });
    Conecta(BN_CLICKED, IDC_PANDEO_XZ_BETA, [this] { if (CWnd* e = GetDlgItem(IDC_BETA_XZ)) e->EnableWindow(true); });
}

void CPropertyPageOpcionesPandeo::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // A code no radio stands for (from a file) checks none, and is kept
    // until the user chooses one.
    auto radio = [pDX](int id, int& codigo) {
        int elegido = codigo;
        DDX_Radio(pDX, id, elegido);
        if (!pDX->m_bSaveAndValidate || elegido >= 0)
            codigo = elegido;
    };
    radio(IDC_PANDEO_XY_NO, PandeoXY);
    DDX_Text(pDX, IDC_BETA_XY, BetaXY);
    radio(IDC_PANDEO_XZ_NO, PandeoXZ);
    DDX_Text(pDX, IDC_BETA_XZ, BetaXZ);
}

bool CPropertyPageOpcionesPandeo::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Code 3 is the fourth radio, so for example PandeoXY 1 opens the page with the XY beta edit
    // disabled.
    if (CWnd* e = GetDlgItem(IDC_BETA_XY))
        e->EnableWindow(PandeoXY == 3);
    if (CWnd* e = GetDlgItem(IDC_BETA_XZ))
        e->EnableWindow(PandeoXZ == 3);
    return true;
}
