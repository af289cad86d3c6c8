#include "ui/PropertyPageColores.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageColores::CPropertyPageColores() : CPropertyPage(IDD_COLORES)
{
    for (int i = 0; i < NumColores; ++i)
        Conecta(BN_CLICKED, IDC_COLOR_ESTRUCTURA + i, [this, i] { OnColor(i); });
}

void CPropertyPageColores::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < NumColores; ++i)
        DDX_Control(pDX, IDC_COLOR_ESTRUCTURA + i, Boton[i]);
}

bool CPropertyPageColores::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < NumColores; ++i) {
        Boton[i].SetColor(Color[i]);
        Cambiado[i] = 0;
    }
    return true;
}

// The user picked a colour (the same one again counts as a change).
void CPropertyPageColores::OnColor(int indice)
{
    Color[indice] = Boton[indice].GetColor();
    Cambiado[indice] = 1;
}
