/*
 * Binds the eight colour buttons by consecutive control ids starting at IDC_COLOR_ESTRUCTURA, so
 * those ids must follow the order of Color. A click stores the button's colour in Color and marks
 * it in Cambiado. OnInitDialog clears every mark, so only picks made since the page was set up
 * count.
 */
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
    // The palette's automatic entry gives back the colour the page started with.
    static const char* const automaticos[NumColores] = {"Estructura", "Apoyos", "Texto", "Fuerzas",
                                                        "Deformada", "Esfuerzo axial", "Esfuerzo cortante",
                                                        "Momento flector"};
    for (int i = 0; i < NumColores; ++i) {
        // Color must be filled before the page is set up, because it is both the automatic entry
        // and the first colour shown.
        Boton[i].EnableAutomaticButton(automaticos[i], Color[i]);
        Boton[i].EnableOtherButton("Otros colores");
        Boton[i].SetColor(Color[i]);
        Boton[i].SetColumnsNumber(10);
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
