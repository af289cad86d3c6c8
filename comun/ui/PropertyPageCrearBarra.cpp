/*
 * Builds the two bar creation pages, plane and space. On the plane page the end radios, pinned or
 * fixed, are tied to the elastic-foundation and shear-energy check boxes, and a combination the
 * element cannot take is unchecked as soon as it appears. The handlers re-read the controls with
 * UpdateData(true) before testing them. Both pages copy the chosen nodes into Nudo1 and Nudo2 when
 * leaving the page or on OK, and OnApply refuses a bar without two distinct nodes apart. The space
 * page orients the local axes by an angle or an auxiliary point, and BarraArticulada == 1 disables
 * everything but the nodes.
 */
#include "comun/ui/PropertyPageCrearBarra.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CPropertyPageCrearBarra::CPropertyPageCrearBarra() : CPropertyPageBarra(IDD_CREAR_BARRA)
{
    // The handlers are connected in the constructor, before the page's controls exist.
    Conecta(BN_CLICKED, IDC_CB_ARTICULADA1, [this] { OnArticulada1(); });
    Conecta(BN_CLICKED, IDC_CB_ARTICULADA2, [this] { OnArticulada2(); });
    Conecta(BN_CLICKED, IDC_CB_EMPOTRADA1, [this] { OnEmpotrada1(); });
    Conecta(BN_CLICKED, IDC_CB_EMPOTRADA2, [this] { OnEmpotrada2(); });
    Conecta(BN_CLICKED, IDC_CB_FUNDACION, [this] { OnFundacionElastica(); });
    Conecta(BN_CLICKED, IDC_CB_ENERGIA_CORTANTE, [this] { OnEnergiaCortante(); });
    Conecta(BN_CLICKED, IDC_BARRA_PANDEO, [this] { OnPandeo(); });
}

void CPropertyPageCrearBarra::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageBarra::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CB_ENERGIA_CORTANTE, CasillaEnergiaCortante);
    DDX_Control(pDX, IDC_CB_FUNDACION, CasillaFundacion);
    DDX_Control(pDX, IDC_CB_NUDO1, ComboNudo1);
    DDX_Control(pDX, IDC_CB_NUDO2, ComboNudo2);
    DDX_Control(pDX, IDC_CB_COEF_BALASTO, EditCoefBalasto);
    DDX_Control(pDX, IDC_CB_SPIN_GIRO1, SpinGiro1);
    DDX_Control(pDX, IDC_CB_SPIN_GIRO2, SpinGiro2);
    // A rotation number may name one the node has not yet: the element adds
    // it, and the analysis reports a gap left in the numbering.
    DDX_Text(pDX, IDC_CB_GIRO1, NumeroGiro1);
    DDV_MinMaxInt(pDX, NumeroGiro1, 0, 999);
    DDX_Text(pDX, IDC_CB_GIRO2, NumeroGiro2);
    DDV_MinMaxInt(pDX, NumeroGiro2, 0, 9999);
    DDX_Text(pDX, IDC_CB_NUMERO, Numero);
    // Extremo is the index in the radio group: 0 the first button, 1 the next one, which enables
    // the rotation number.
    DDX_Radio(pDX, IDC_CB_ARTICULADA1, Extremo1);
    DDX_Radio(pDX, IDC_CB_ARTICULADA2, Extremo2);
    DDX_Check(pDX, IDC_CB_FUNDACION, FundacionElastica);
    DDX_Text(pDX, IDC_CB_COEF_BALASTO, CoefBalasto);
    DDX_Check(pDX, IDC_CB_ENERGIA_CORTANTE, EnergiaCortante);
}

bool CPropertyPageCrearBarra::OnInitDialog()
{
    CPropertyPageBarra::OnInitDialog();
    RellenaNudos(ComboNudo1);
    RellenaNudos(ComboNudo2);
    // Both combos start on the first node, so the user must change one before Apply passes
    // CompruebaNudos.
    ComboNudo1.SetCurSel(ComboNudo1.GetCount() > 0 ? 0 : -1);
    ComboNudo2.SetCurSel(ComboNudo2.GetCount() > 0 ? 0 : -1);
    // The rotation edits start enabled only for ends with Extremo 1, as the members stood on
    // entry.
    GetDlgItem(IDC_CB_GIRO1)->EnableWindow(Extremo1 == 1);
    GetDlgItem(IDC_CB_GIRO2)->EnableWindow(Extremo2 == 1);
    CasillaFundacion.SetCheck(BST_UNCHECKED);
    OnFundacionElastica();
    CasillaEnergiaCortante.SetCheck(BST_UNCHECKED);
    // This reads the radios back into Extremo1 and Extremo2 so the tests below see the controls.
    UpdateData(true);
    // Shear energy needs at least one fixed end.
    if (Extremo1 != 1 && Extremo2 != 1)
        CasillaEnergiaCortante.SetCheck(BST_UNCHECKED);
    if (CasillaEnergiaCortante.GetCheck()) {
        CasillaFundacion.SetCheck(BST_UNCHECKED);
        OnFundacionElastica();
    }
    // The spin buttons range from 0 to 9999.
    SpinGiro1.SetRange(0, 9999);
    SpinGiro2.SetRange(0, 9999);
    // This pushes the members, including a CoefBalasto zeroed by OnFundacionElastica, back to the
    // controls.
    UpdateData(false);
    return true;
}

// An elastic foundation needs both ends fixed and excludes shear energy.
void CPropertyPageCrearBarra::OnFundacionElastica()
{
    // Re-reading first makes the tests see the radios and boxes as they are now.
    UpdateData(true);
    // The foundation needs both ends fixed: Extremo1 1 with Extremo2 0 unchecks it.
    if (Extremo1 != 1 || Extremo2 != 1)
        CasillaFundacion.SetCheck(BST_UNCHECKED);
    if (CasillaEnergiaCortante.GetCheck())
        CasillaFundacion.SetCheck(BST_UNCHECKED);
    if (CasillaFundacion.GetCheck()) {
        EditCoefBalasto.EnableWindow(true);
    } else {
        EditCoefBalasto.EnableWindow(false);
        // An unchecked foundation leaves a zero modulus in the member.
        CoefBalasto = 0.0f;
    }
}

// Shear energy needs a fixed end and clears the foundation.
void CPropertyPageCrearBarra::OnEnergiaCortante()
{
    UpdateData(true);
    // Shear energy needs at least one fixed end.
    if (Extremo1 != 1 && Extremo2 != 1)
        CasillaEnergiaCortante.SetCheck(BST_UNCHECKED);
    if (CasillaEnergiaCortante.GetCheck()) {
        // Clearing the foundation through OnFundacionElastica also disables its modulus edit.
        CasillaFundacion.SetCheck(BST_UNCHECKED);
        OnFundacionElastica();
    }
}

void CPropertyPageCrearBarra::OnArticulada1()
{
    // A pinned end has no rotation number.
    GetDlgItem(IDC_CB_GIRO1)->EnableWindow(false);
    // Pinning either end always removes the foundation.
    CasillaFundacion.SetCheck(BST_UNCHECKED);
    OnFundacionElastica();
    // OnFundacionElastica has just re-read the radios, so Extremo1 and Extremo2 already include
    // this click.
    if (Extremo1 != 1 && Extremo2 != 1)
        CasillaEnergiaCortante.SetCheck(BST_UNCHECKED);
}

void CPropertyPageCrearBarra::OnArticulada2()
{
    // Same as OnArticulada1, for the second end.
    GetDlgItem(IDC_CB_GIRO2)->EnableWindow(false);
    CasillaFundacion.SetCheck(BST_UNCHECKED);
    OnFundacionElastica();
    if (Extremo1 != 1 && Extremo2 != 1)
        CasillaEnergiaCortante.SetCheck(BST_UNCHECKED);
}

void CPropertyPageCrearBarra::OnEmpotrada1()
{
    // A fixed end takes a rotation number; the check boxes are left as they are.
    GetDlgItem(IDC_CB_GIRO1)->EnableWindow(true);
}

void CPropertyPageCrearBarra::OnEmpotrada2()
{
    GetDlgItem(IDC_CB_GIRO2)->EnableWindow(true);
}

void CPropertyPageCrearBarra::LeeNudos()
{
    Nudo1 = NudoElegido(ComboNudo1);
    Nudo2 = NudoElegido(ComboNudo2);
}

bool CPropertyPageCrearBarra::OnKillActive()
{
    // A failed exchange, such as a rotation number out of range, keeps the page open.
    if (!UpdateData(true))
        return false;
    LeeNudos();
    // The modulus is checked only when the foundation is on.
    return !FundacionElastica || CompruebaBalasto(CoefBalasto, IDC_CB_COEF_BALASTO);
}

void CPropertyPageCrearBarra::OnOK()
{
    UpdateData(true);
    LeeNudos();
}

bool CPropertyPageCrearBarra::OnApply()
{
    OnOK();
    // The nodes are checked only on Apply, and the focus goes to the second node's combo.
    return CompruebaNudos(IDC_CB_NUDO2);
}

CPropertyPageCrearBarra3D::CPropertyPageCrearBarra3D() : CPropertyPageBarra(IDD_CREAR_BARRA_ESPACIO)
{
    Conecta(BN_CLICKED, IDC_B3_POR_ANGULO, [this] { OnAngulo(); });
    Conecta(BN_CLICKED, IDC_B3_POR_PUNTO, [this] { OnPuntoAuxiliar(); });
    Conecta(BN_CLICKED, IDC_BARRA_PANDEO, [this] { OnPandeo(); });
}

void CPropertyPageCrearBarra3D::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageBarra::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CB_NUDO1, ComboNudo1);
    DDX_Control(pDX, IDC_CB_NUDO2, ComboNudo2);
    DDX_Text(pDX, IDC_B3_ANGULO, Angulo);
    DDX_Text(pDX, IDC_B3_NUMERO, Numero);
    DDX_Text(pDX, IDC_B3_PUNTO_X, PuntoAuxiliar[0]);
    DDX_Text(pDX, IDC_B3_PUNTO_Y, PuntoAuxiliar[1]);
    DDX_Text(pDX, IDC_B3_PUNTO_Z, PuntoAuxiliar[2]);
    DDX_Text(pDX, IDC_B3_GIRO_X1, NumeroGiroX1);
    DDX_Text(pDX, IDC_B3_GIRO_X2, NumeroGiroX2);
    DDX_Text(pDX, IDC_B3_GIRO_Y1, NumeroGiroY1);
    DDX_Text(pDX, IDC_B3_GIRO_Y2, NumeroGiroY2);
    DDX_Text(pDX, IDC_B3_GIRO_Z1, NumeroGiroZ1);
    DDX_Text(pDX, IDC_B3_GIRO_Z2, NumeroGiroZ2);
    DDX_Check(pDX, IDC_CB_ENERGIA_CORTANTE, EnergiaCortante);
    DDX_Radio(pDX, IDC_B3_POR_ANGULO, Orientacion);
}

bool CPropertyPageCrearBarra3D::OnInitDialog()
{
    CPropertyPageBarra::OnInitDialog();
    // A new bar runs from the first to the second node.
    RellenaNudos(ComboNudo1, true);
    RellenaNudos(ComboNudo2, true);
    ComboNudo1.SetCurSel(ComboNudo1.GetCount() > 0 ? 0 : -1);
    // The second combo starts on the second node so a new bar has distinct ends. With fewer than
    // two nodes it stays empty, and Apply refuses the bar.
    ComboNudo2.SetCurSel(ComboNudo2.GetCount() > 1 ? 1 : -1);
    EnergiaCortante = 0;
    Orientacion = 0;
    HabilitaOrientacion(false);
    // A bar with BarraArticulada 1 has no axes, rotation numbers or shear energy to set.
    if (BarraArticulada == 1)
        for (int id : {IDC_B3_ANGULO, IDC_B3_PUNTO_X, IDC_B3_PUNTO_Y, IDC_B3_PUNTO_Z, IDC_B3_GIRO_X1, IDC_B3_GIRO_X2,
                       IDC_B3_GIRO_Y1, IDC_B3_GIRO_Y2, IDC_B3_GIRO_Z1, IDC_B3_GIRO_Z2, IDC_B3_POR_ANGULO,
                       IDC_B3_POR_PUNTO, IDC_CB_ENERGIA_CORTANTE})
            GetDlgItem(id)->EnableWindow(false);
    // This pushes the zeroed EnergiaCortante and Orientacion to the controls.
    UpdateData(false);
    return true;
}

void CPropertyPageCrearBarra3D::OnAngulo()
{
    HabilitaOrientacion(false);
}

void CPropertyPageCrearBarra3D::OnPuntoAuxiliar()
{
    HabilitaOrientacion(true);
}

void CPropertyPageCrearBarra3D::LeeNudos()
{
    Nudo1 = NudoElegido(ComboNudo1);
    Nudo2 = NudoElegido(ComboNudo2);
}

bool CPropertyPageCrearBarra3D::OnKillActive()
{
    if (!UpdateData(true))
        return false;
    LeeNudos();
    // Unlike the plane page, there is no modulus to check here.
    return true;
}

void CPropertyPageCrearBarra3D::OnOK()
{
    UpdateData(true);
    LeeNudos();
}

bool CPropertyPageCrearBarra3D::OnApply()
{
    OnOK();
    // The same node checks as the plane page, with the focus on the second node's combo.
    return CompruebaNudos(IDC_CB_NUDO2);
}
