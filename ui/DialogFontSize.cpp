/*
 * Binds the font size and units edits of the font-size template to TamanoLetra and Unidades, with
 * padre passed on as the dialog's parent.
 */
#include "ui/DialogFontSize.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogFontSize::CDialogFontSize(CWnd* padre) : CDialog(IDD_FONT_SIZE, padre) {}

void CDialogFontSize::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TAMANO_LETRA, TamanoLetra);
    DDX_Text(pDX, IDC_UNIDADES_LETRA, Unidades);
}
