/*
 * Holds the drawing scales for forces, moments and the deformed shape: each value has an edit and
 * an automatic check box, and each handler reads the page, then enables the edit only while its
 * box is clear.
 */
#include "comun/ui/PropertyPageEscalas.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageEscalas::CPropertyPageEscalas(bool espacial) : CPropertyPage(IDD_ESCALAS), Espacial(espacial)
{
    Conecta(BN_CLICKED, IDC_AUTO_DEFORMADA, [this] { OnAutoDeformada(); });
    Conecta(BN_CLICKED, IDC_AUTO_ESCALA, [this] { OnAutoEscala(); });
    Conecta(BN_CLICKED, IDC_AUTO_MOMENTOS, [this] { OnAutoMomentos(); });
}

void CPropertyPageEscalas::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ESCALA_FUERZAS, EditEscala);
    DDX_Control(pDX, IDC_ESCALA_MOMENTOS, EditEscalaMomentos);
    DDX_Control(pDX, IDC_FACTOR_DEFORMADA, EditFactorDeformada);
    DDX_Text(pDX, IDC_ESCALA_FUERZAS, Escala);
    DDX_Check(pDX, IDC_AUTO_ESCALA, AutoEscala);
    // The space form shows its unit texts in controls of its own, so Espacial picks the id for
    // each of the three units.
    DDX_Text(pDX, Espacial ? IDC_UNIDADES_ESCALA_ESPACIO : IDC_UNIDADES_ESCALA, UnidadesEscala);
    DDX_Text(pDX, IDC_ESCALA_MOMENTOS, EscalaMomentos);
    DDX_Check(pDX, IDC_AUTO_MOMENTOS, AutoMomentos);
    DDX_Text(pDX, Espacial ? IDC_UNIDADES_ESCALA_MOMENTOS_ESPACIO : IDC_UNIDADES_ESCALA_MOMENTOS,
             UnidadesEscalaMomentos);
    DDX_Text(pDX, IDC_FACTOR_DEFORMADA, FactorDeformada);
    DDX_Check(pDX, IDC_AUTO_DEFORMADA, AutoDeformada);
    DDX_Text(pDX, Espacial ? IDC_UNIDADES_FACTOR_ESPACIO : IDC_UNIDADES_FACTOR, UnidadesFactor);
}

bool CPropertyPageEscalas::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Run once at start so each edit opens with the enabled state its check box holds.
    OnAutoDeformada();
    OnAutoEscala();
    OnAutoMomentos();
    return true;
}

// Each edit is enabled exactly while its "Automática" check is off.
void CPropertyPageEscalas::OnAutoDeformada()
{
    // UpdateData(true) reads the whole page first, so the check's member matches the control
    // before it decides the edit.
    UpdateData(true);
    EditFactorDeformada.EnableWindow(!AutoDeformada);
}

void CPropertyPageEscalas::OnAutoEscala()
{
    UpdateData(true);
    EditEscala.EnableWindow(!AutoEscala);
}

void CPropertyPageEscalas::OnAutoMomentos()
{
    UpdateData(true);
    EditEscalaMomentos.EnableWindow(!AutoMomentos);
}
