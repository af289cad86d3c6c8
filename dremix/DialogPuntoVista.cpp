/*
 * Exchanges the viewpoint dialog's controls with its fields. Azimuth and tilt are refused outside
 * -180..180 degrees and elevation outside -90..90, and the rotation centre is the index of a radio
 * group.
 */
#include "dremix/DialogPuntoVista.h"

#include "platform/qt/DataExchange.h"
#include "resources/dremix/Ids.h"

CDialogPuntoVista::CDialogPuntoVista(CWnd* padre) : CDialog(IDD_PUNTO_VISTA, padre) {}

void CDialogPuntoVista::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ACIMUT, Acimut);
    DDV_MinMaxFloat(pDX, Acimut, -180.0f, 180.0f);
    DDX_Text(pDX, IDC_ELEVACION, Elevacion);
    DDV_MinMaxFloat(pDX, Elevacion, -90.0f, 90.0f);
    DDX_Radio(pDX, IDC_CENTRO_ORIGEN, CentroGiro);
    DDX_Text(pDX, IDC_INCLINACION, Inclinacion);
    DDV_MinMaxFloat(pDX, Inclinacion, -180.0f, 180.0f);
}
