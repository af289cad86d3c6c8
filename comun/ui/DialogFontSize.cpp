/*
 * Moves the text size and the unit's name between the form's fields and its edit boxes.
 */
#include "comun/ui/DialogFontSize.h"

#include "model/Opciones.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogFontSize::CDialogFontSize(CWnd* padre) : CDialog(IDD_FONT_SIZE, padre) {}

void CDialogFontSize::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TAMANO_LETRA, TamanoLetra);
    // This check sits right after the size's DDX, so a value outside
    // MinTamanoLetra..MaxTamanoLetra fails on that control.
    DDV_MinMaxFloat(pDX, TamanoLetra, static_cast<float>(MinTamanoLetra), static_cast<float>(MaxTamanoLetra));
    DDX_Text(pDX, IDC_UNIDADES_LETRA, Unidades);
}
