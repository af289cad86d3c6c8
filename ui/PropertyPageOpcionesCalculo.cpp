/*
 * Page of calculation options. DoDataExchange binds three spins and five fields and moves the
 * values between members and controls in both directions, while OnInitDialog only sets the spin
 * ranges.
 */
#include "ui/PropertyPageOpcionesCalculo.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageOpcionesCalculo::CPropertyPageOpcionesCalculo() : CPropertyPage(IDD_OPCIONES_CALCULO) {}

void CPropertyPageOpcionesCalculo::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN_PUNTOS_ESFUERZOS, SpinEsfuerzos);
    DDX_Control(pDX, IDC_SPIN_PUNTOS_DEFORMADA, SpinDeformada);
    DDX_Control(pDX, IDC_SPIN_MAX_ITERACIONES, SpinIteraciones);
    DDX_Text(pDX, IDC_PUNTOS_ESFUERZOS, PuntosEsfuerzos);
    DDX_Text(pDX, IDC_PUNTOS_DEFORMADA, PuntosDeformada);
    DDX_Text(pDX, IDC_TOLER_PIVOT, TolerPivot);
    DDX_Text(pDX, IDC_TOLER_ESTABILIDAD, TolerEstabilidad);
    DDX_Text(pDX, IDC_MAX_ITERACIONES, MaxIteraciones);
}

bool CPropertyPageOpcionesCalculo::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The spins bound the arrows only; typed values pass as typed.
    SpinEsfuerzos.SetRange(2, 999);
    SpinDeformada.SetRange(2, 999);
    // The arrows take iterations down to 1, but the point counts only down to 2.
    SpinIteraciones.SetRange(1, 999);
    return true;
}
