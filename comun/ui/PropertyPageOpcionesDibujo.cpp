/*
 * Moves the drawing options between the page's members and its controls in both directions. The
 * plane and space forms share one dialog template and differ only in which controls are exchanged.
 */
#include "comun/ui/PropertyPageOpcionesDibujo.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageOpcionesDibujo::CPropertyPageOpcionesDibujo(bool espacial)
    : CPropertyPage(IDD_OPCIONES_DIBUJO), Espacial(espacial)
{
}

void CPropertyPageOpcionesDibujo::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FACTOR_ZOOM, FactorZoom);
    // A zoom factor outside 0.001 to 10000000 is refused when the page is saved.
    DDV_MinMaxFloat(pDX, FactorZoom, 0.001f, 10000000.0f);
    DDX_Text(pDX, IDC_XMIN, XMin);
    DDX_Text(pDX, IDC_XMAX, XMax);
    DDX_Text(pDX, IDC_YMIN, YMin);
    DDX_Text(pDX, IDC_YMAX, YMax);
    // Only the plane form exchanges the support-grid size. In the space form the member keeps
    // whatever the owner set.
    if (!Espacial)
        DDX_Text(pDX, IDC_TAMANO_MALLA_APOYO, TamanoMallaApoyo);
    DDX_Check(pDX, IDC_MANTENER_HERRAMIENTA, MantenerHerramienta);
    DDX_Text(pDX, Espacial ? IDC_GROSOR_ESTRUCTURA_ESPACIO : IDC_GROSOR_ESTRUCTURA, GrosorEstructura);
    DDX_Text(pDX, Espacial ? IDC_GROSOR_DEFORMADA_ESPACIO : IDC_GROSOR_DEFORMADA, GrosorDeformada);
}
