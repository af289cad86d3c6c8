#include "comun/ui/PropertyPageOpcionesCalculo.h"

#include "model/Opciones.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageOpcionesCalculo::CPropertyPageOpcionesCalculo(bool espacial)
    : CPropertyPage(IDD_OPCIONES_CALCULO), Espacial(espacial)
{
}

void CPropertyPageOpcionesCalculo::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN_PUNTOS_ESFUERZOS, SpinEsfuerzos);
    DDX_Control(pDX, IDC_SPIN_PUNTOS_DEFORMADA, SpinDeformada);
    DDX_Control(pDX, IDC_SPIN_MAX_ITERACIONES, SpinIteraciones);
    // The point counts need one point at least; the analysis refuses those
    // whose results would not fit in memory. Any tolerance the exchange reads
    // as a number and any iteration limit are taken: with a limit of 0 or
    // less one pass runs and reports that it did not converge.
    DDX_Text(pDX, IDC_PUNTOS_ESFUERZOS, PuntosEsfuerzos);
    DDV_MinMaxInt(pDX, PuntosEsfuerzos, MinPuntosCalculo, MaxPuntosCalculo);
    DDX_Text(pDX, IDC_PUNTOS_DEFORMADA, PuntosDeformada);
    DDV_MinMaxInt(pDX, PuntosDeformada, MinPuntosCalculo, MaxPuntosCalculo);
    DDX_Text(pDX, Espacial ? IDC_TOLER_PIVOT_ESPACIO : IDC_TOLER_PIVOT, TolerPivot);
    DDX_Text(pDX, IDC_TOLER_ESTABILIDAD, TolerEstabilidad);
    DDX_Text(pDX, IDC_MAX_ITERACIONES, MaxIteraciones);
}

bool CPropertyPageOpcionesCalculo::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The spins bound the arrows only; a typed value is checked against what
    // the model holds when the sheet is accepted.
    SpinEsfuerzos.SetRange(2, 999);
    SpinDeformada.SetRange(2, 999);
    SpinIteraciones.SetRange(1, 999);
    return true;
}
