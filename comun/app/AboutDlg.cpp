/*
 * Binds the about box to its dialog template and fills the version edit.
 */
#include "comun/app/AboutDlg.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VERSION, Version);
}
