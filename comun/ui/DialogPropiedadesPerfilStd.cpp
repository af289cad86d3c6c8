/*
 * Moves a profile's values into the read-only fields of one of two layouts, chosen at
 * construction. The space layout shows the torsion inertia and two shear areas; the plane layout
 * shows one shear area and the orientation text.
 */
#include "comun/ui/DialogPropiedadesPerfilStd.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogPropiedadesPerfilStd::CDialogPropiedadesPerfilStd(bool espacial)
    : CDialog(IDD_PROPIEDADES_PERFIL_STD), Espacial(espacial)
{
}

void CDialogPropiedadesPerfilStd::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Area and Nombre use the same controls in both layouts. The space branch returns early, so no
    // plane-only control is touched.
    if (Espacial) {
        DDX_Text(pDX, IDC_PS_AREA, Area);
        DDX_Text(pDX, IDC_PS_NOMBRE, Nombre);
        DDX_Text(pDX, IDC_PS3_INERCIA_TORSION, InerciaTorsion);
        DDX_Text(pDX, IDC_PS3_INERCIA_Y, InerciaY);
        DDX_Text(pDX, IDC_PS3_INERCIA_Z, InerciaZ);
        DDX_Text(pDX, IDC_PS3_AREA_CORTANTE_Y, AreaCortanteY);
        DDX_Text(pDX, IDC_PS3_AREA_CORTANTE_Z, AreaCortanteZ);
        DDX_Text(pDX, IDC_PS3_TIPO_PANDEO, TipoPandeo);
        DDX_Text(pDX, IDC_PS3_UNIDADES, TextoUnidades);
        return;
    }
    DDX_Text(pDX, IDC_PS_AREA, Area);
    DDX_Text(pDX, IDC_PS_NOMBRE, Nombre);
    DDX_Text(pDX, IDC_PS_INERCIA_Z, InerciaZ);
    DDX_Text(pDX, IDC_PS_INERCIA_Y, InerciaY);
    DDX_Text(pDX, IDC_PS_AREA_CORTANTE, AreaCortante);
    DDX_Text(pDX, IDC_PS_TIPO_PANDEO, TipoPandeo);
    DDX_Text(pDX, IDC_PS_ORIENTACION, TextoOrientacion);
    DDX_Text(pDX, IDC_PS_UNIDADES, TextoUnidades);
}
