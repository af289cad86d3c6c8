/*
 * Lets the user pick the length and force unit codes. OnInitDialog fills both combo boxes with
 * unit names, keeps each code as item data and selects the current code. OnOK writes the chosen
 * items' codes back to UnidadLongitud and UnidadFuerza, then closes the dialog.
 */
#include "comun/ui/DialogUnidades.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogUnidades::CDialogUnidades() : CDialog(IDD_UNIDADES) {}

void CDialogUnidades::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UNIDAD_LONGITUD, ComboLongitud);
    DDX_Control(pDX, IDC_UNIDAD_FUERZA, ComboFuerza);
}

namespace {

// Fills a list with its units and codes and chooses the item of codigo (the
// last match; none when no item has it).
void Rellena(CComboBox& combo, std::initializer_list<std::pair<const char*, int>> unidades, int codigo)
{
    combo.ResetContent();
    for (const auto& [texto, valor] : unidades)
        combo.SetItemData(combo.AddString(texto), static_cast<DWORD_PTR>(valor));
    // Stays -1 when no item carries codigo, so SetCurSel then leaves nothing selected.
    int elegido = -1;
    for (int i = 0; i < combo.GetCount(); ++i)
        if (static_cast<int>(combo.GetItemData(i)) == codigo)
            elegido = i;
    combo.SetCurSel(elegido);
}

int Elegido(const CComboBox& combo, int anterior)
{
    const int i = combo.GetCurSel();
    // With nothing selected, the previous code is kept instead of reading the data of item -1.
    return i < 0 ? anterior : static_cast<int>(combo.GetItemData(i));
}

}  // namespace

bool CDialogUnidades::OnInitDialog()
{
    CDialog::OnInitDialog();
    Rellena(ComboLongitud, {{"cm", 1}, {"mm", 0}, {"m", 2}}, UnidadLongitud);
    Rellena(ComboFuerza, {{"kg", 1}, {"Tm", 2}, {"N", 0}}, UnidadFuerza);
    return true;
}

void CDialogUnidades::OnOK()
{
    UnidadLongitud = Elegido(ComboLongitud, UnidadLongitud);
    UnidadFuerza = Elegido(ComboFuerza, UnidadFuerza);
    EndDialog(IDOK);
}
