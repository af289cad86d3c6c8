/*
 * Two pages that edit an existing element of the model, one plane and one space, each list the
 * model's elements in a combo, load the chosen one into their fields and, after the sheet's OK,
 * write the fields back. OnInitDialog fills the element and node combos and calls
 * OnChangeElemento, which reads the element's ends, rotation orders, shear energy and buckling
 * factors into members, pushes them to the controls with UpdateData(false) and points the sheet's
 * profile and material pages at the element's values. OnKillActive and OnApply read the selection
 * back through Lee into Elemento, Nudo1 and Nudo2, and AplicaDatosElemento then writes the page
 * into that element.
 */
#include "comun/ui/PropertyPageEditarBarra.h"

#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPagePerfil.h"

#include <limits>

namespace {

// True for the three plane beam types, whose ends carry a rotation order; the pinned bar TipoBA2
// is not among them.
bool EsViga(const Elemento* e)
{
    return e->Tipo == TipoVI2EE || e->Tipo == TipoVI2EA || e->Tipo == TipoVI2ELAS;
}

// Selects the last item whose data pointer is dato; with no match the selection is left as it was,
// so callers set a default first.
void EligeDato(CComboBox& combo, const void* dato)
{
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetItemDataPtr(i) == dato)
            combo.SetCurSel(i);
}

}  // namespace

CPropertyPageEditarBarra::CPropertyPageEditarBarra() : CPropertyPageBarra(IDD_EDITAR_BARRA)
{
    Conecta(CBN_SELCHANGE, IDC_EB_ELEMENTO, [this] { OnChangeElemento(); });
    Conecta(BN_CLICKED, IDC_BARRA_PANDEO, [this] { OnPandeo(); });
}

void CPropertyPageEditarBarra::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageBarra::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EB_ELEMENTO, ComboElemento);
    DDX_Control(pDX, IDC_EB_NUDO1, ComboNudo1);
    DDX_Control(pDX, IDC_EB_NUDO2, ComboNudo2);
    DDX_Control(pDX, IDC_EB_SPIN_GIRO1, SpinGiro1);
    DDX_Control(pDX, IDC_EB_SPIN_GIRO2, SpinGiro2);
    DDX_Check(pDX, IDC_EB_ENERGIA_CORTANTE, EnergiaCortante);
    DDX_Text(pDX, IDC_EB_GIRO1, NumeroGiro1);
    DDX_Text(pDX, IDC_EB_GIRO2, NumeroGiro2);
    DDX_Text(pDX, IDC_EB_COEF_BALASTO, CoefBalasto);
    DDX_Text(pDX, IDC_EB_TIPO_EXTREMO1, TipoExtremo1);
    DDX_Text(pDX, IDC_EB_TIPO_EXTREMO2, TipoExtremo2);
}

bool CPropertyPageEditarBarra::OnInitDialog()
{
    CPropertyPageBarra::OnInitDialog();
    ComboElemento.ResetContent();
    // Each item's data is the element itself, still owned by the model's list; TipoREGZ elements
    // are not listed and cannot be chosen.
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (e->Tipo != TipoREGZ)
                ComboElemento.SetItemDataPtr(ComboElemento.AddString(e->GetDescripcion()), e.get());
    // First item by default, then the preselected Elemento if it is listed; with an empty list
    // nothing is selected and OnChangeElemento returns at once.
    ComboElemento.SetCurSel(ComboElemento.GetCount() > 0 ? 0 : -1);
    EligeDato(ComboElemento, Elemento);
    // Modo 1 locks the combo on the element selected above.
    if (Modo == 1)
        ComboElemento.EnableWindow(false);
    RellenaNudos(ComboNudo1);
    RellenaNudos(ComboNudo2);
    // Runs after the node combos are filled, since OnChangeElemento selects the element's nodes in
    // them.
    OnChangeElemento();
    SpinGiro1.SetRange(0, 9999);
    SpinGiro2.SetRange(0, 9999);
    UpdateData(false);
    return true;
}

::Elemento* CPropertyPageEditarBarra::ElementoElegido() const
{
    const int i = ComboElemento.GetCurSel();
    return i >= 0 ? static_cast<::Elemento*>(ComboElemento.GetItemDataPtr(i)) : nullptr;
}

void CPropertyPageEditarBarra::OnChangeElemento()
{
    ::Elemento* e = ElementoElegido();
    if (!e)
        return;
    Nudo1 = e->N1;
    // An element without a second node shows its first node at both ends.
    Nudo2 = e->N2 ? e->N2 : e->N1;
    EligeDato(ComboNudo1, Nudo1);
    EligeDato(ComboNudo2, Nudo2);
    // Only the foundation beam sets a modulus below; every other type shows 0.
    CoefBalasto = BalastoMostrado = 0.0f;
    EnergiaCortante = e->GetEnergiaCortante();
    // BetaPropio above 0 means the element has its own factors; otherwise the page shows the
    // model's, or the element's when there is no model.
    const bool propios = e->BetaPropio > 0;
    UsarBetaPropios = propios ? 1 : 0;
    BetaXY = propios ? e->BetaXY : (Estructura ? Estructura->BetaXY : e->BetaXY);
    BetaXZ = propios ? e->BetaXZ : (Estructura ? Estructura->BetaXZ : e->BetaXZ);
    CheckDlgButton(IDC_EB_FUNDACION, BST_UNCHECKED);
    GetDlgItem(IDC_EB_COEF_BALASTO)->EnableWindow(false);
    struct Forma {
        const char* Tipo;
        const char *Extremo1, *Extremo2;
        bool Cortante, Giro1, Giro2;
    };
    // One row per plane type: the end labels and whether shear energy, rotation 1 and rotation 2
    // can be edited. For TipoVI2EA, for example, end 1 is fixed with its rotation editable and end
    // 2 pinned with its rotation disabled. A type not in the table leaves labels, rotation numbers
    // and enabled states as the previous choice left them.
    static const Forma formas[] = {
        {TipoBA2, "Articulada", "Articulada", false, false, false},
        {TipoVI2EE, "Empotrada", "Empotrada", true, true, true},
        {TipoVI2EA, "Empotrada", "Articulada", true, true, false},
        {TipoVI2ELAS, "Empotrada", "Empotrada", false, true, true},
    };
    for (const Forma& f : formas) {
        if (e->Tipo != f.Tipo)
            continue;
        TipoExtremo1 = f.Extremo1;
        TipoExtremo2 = f.Extremo2;
        GetDlgItem(IDC_EB_ENERGIA_CORTANTE)->EnableWindow(f.Cortante);
        GetDlgItem(IDC_EB_GIRO1)->EnableWindow(f.Giro1);
        GetDlgItem(IDC_EB_GIRO2)->EnableWindow(f.Giro2);
        // Only the foundation beam enables the modulus, shows e->Rigidez in it and ticks the
        // foundation box.
        if (e->Tipo == TipoVI2ELAS) {
            GetDlgItem(IDC_EB_COEF_BALASTO)->EnableWindow(true);
            CoefBalasto = static_cast<float>(e->Rigidez);
            CheckDlgButton(IDC_EB_FUNDACION, BST_CHECKED);
        }
        // Kept so AplicaDatosElemento can tell whether the user retyped the modulus.
        BalastoMostrado = CoefBalasto;
        // Entry 2 of a node's orders is the rotation, the one AplicaExtremos writes back.
        NumeroGiro1 = e->GetOrdenGDL(Nudo1, 2);
        NumeroGiro2 = e->GetOrdenGDL(Nudo2, 2);
    }
    // The foundation box only reports the type, which this page cannot change, so it is always
    // disabled.
    GetDlgItem(IDC_EB_FUNDACION)->EnableWindow(false);
    UpdateData(false);
    // Points the sheet's profile page at the element's profile and orientation and clears its
    // family, so choosing another element also changes what that page shows.
    if (PaginaPerfil) {
        PaginaPerfil->Perfil = e->Perfil;
        PaginaPerfil->FamiliaPerfil = nullptr;
        PaginaPerfil->Orientacion = e->OrientacionPerfil;
    }
    if (PaginaMaterial)
        PaginaMaterial->Material = e->Material;
}

void CPropertyPageEditarBarra::Lee()
{
    // Elemento becomes null when the combo has no selection, which the callers below treat as
    // nothing to check or apply.
    Elemento = ElementoElegido();
    Nudo1 = NudoElegido(ComboNudo1);
    Nudo2 = NudoElegido(ComboNudo2);
}

bool CPropertyPageEditarBarra::OnKillActive()
{
    // UpdateData(true) fails when a field does not convert, and the page then stays open.
    if (!UpdateData(true))
        return false;
    Lee();
    if (!Elemento)
        return true;
    // The modulus is checked only while its edit is enabled, that is, for a foundation beam.
    return !GetDlgItem(IDC_EB_COEF_BALASTO)->IsWindowEnabled() || CompruebaBalasto(CoefBalasto, IDC_EB_COEF_BALASTO);
}

void CPropertyPageEditarBarra::OnOK()
{
    // Reads the fields and the selection without checking them; OnApply adds the node check.
    UpdateData(true);
    Lee();
}

bool CPropertyPageEditarBarra::OnApply()
{
    OnOK();
    if (!Elemento)
        return true;
    return CompruebaNudos(IDC_EB_NUDO2);
}

void CPropertyPageEditarBarra::AplicaExtremos(::Elemento& e) const
{
    // Only plane beams and TipoBA2 take new ends; any other type is left untouched, and a pinned
    // bar takes its ends without rotation orders.
    if (!EsViga(&e) && e.Tipo != TipoBA2)
        return;
    // Ends first, so the nodes passed to SetOrdenGDL below are already the element's ends.
    e.N1 = Nudo1;
    e.N2 = Nudo2;
    if (!EsViga(&e))
        return;
    // Translations keep order 0; the rotation about Z takes the number.
    const int ordenes1[6] = {0, 0, NumeroGiro1, 0, 0, 0};
    const int ordenes2[6] = {0, 0, NumeroGiro2, 0, 0, 0};
    // A negative number leaves that end's orders as they were. With NumeroGiro1 = 3, for example,
    // Nudo1 gets {0, 0, 3, 0, 0, 0}.
    if (NumeroGiro1 >= 0)
        e.SetOrdenGDL(Nudo1, ordenes1);
    if (NumeroGiro2 >= 0)
        e.SetOrdenGDL(Nudo2, ordenes2);
}

void CPropertyPageEditarBarra::AplicaDatosElemento()
{
    ::Elemento* e = Elemento;
    if (!e)
        return;
    // Written for every type; where the box was disabled, the value is still the one read from the
    // element.
    e->SetEnergiaCortante(EnergiaCortante != 0);
    AplicaExtremos(*e);
    // The edit shows the modulus with the digits of a float: it is written
    // back only when the user changed that text, so it does not drift on
    // every edit.
    auto texto = [](float v) { return Formatea("%.*g", std::numeric_limits<float>::digits10, v); };
    // For example, a stored modulus of 1234.5678 shows as 1234.57; left alone, both texts read
    // 1234.57 and Rigidez keeps 1234.5678, while typing 1300 writes 1300.
    if (e->Tipo == TipoVI2ELAS && texto(CoefBalasto) != texto(BalastoMostrado))
        e->Rigidez = CoefBalasto;
    // Own factors are stored as typed; otherwise the element takes the model's current ones, and
    // keeps its old values when there is no model.
    if (UsarBetaPropios) {
        e->BetaPropio = 1;
        e->BetaXY = BetaXY;
        e->BetaXZ = BetaXZ;
    } else {
        e->BetaPropio = 0;
        if (Estructura) {
            e->BetaXY = Estructura->BetaXY;
            e->BetaXZ = Estructura->BetaXZ;
        }
    }
}

CPropertyPageEditarBarra3D::CPropertyPageEditarBarra3D() : CPropertyPageBarra(IDD_EDITAR_BARRA_ESPACIO)
{
    Conecta(CBN_SELCHANGE, IDC_EB_ELEMENTO, [this] { OnChangeElemento(); });
    Conecta(BN_CLICKED, IDC_B3_POR_ANGULO, [this] { OnAngulo(); });
    Conecta(BN_CLICKED, IDC_B3_POR_PUNTO, [this] { OnPuntoAuxiliar(); });
    Conecta(BN_CLICKED, IDC_BARRA_PANDEO, [this] { OnPandeo(); });
}

void CPropertyPageEditarBarra3D::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageBarra::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EB_ELEMENTO, ComboElemento);
    DDX_Control(pDX, IDC_CB_NUDO1, ComboNudo1);
    DDX_Control(pDX, IDC_CB_NUDO2, ComboNudo2);
    DDX_Text(pDX, IDC_B3_GIRO_X1, NumeroGiroX1);
    DDX_Text(pDX, IDC_B3_GIRO_X2, NumeroGiroX2);
    DDX_Text(pDX, IDC_B3_GIRO_Y1, NumeroGiroY1);
    DDX_Text(pDX, IDC_B3_GIRO_Y2, NumeroGiroY2);
    DDX_Text(pDX, IDC_B3_GIRO_Z1, NumeroGiroZ1);
    DDX_Text(pDX, IDC_B3_GIRO_Z2, NumeroGiroZ2);
    // Orientacion is the index of the ticked button in the group that starts at the angle button,
    // 0 or 1, and -1 when neither is ticked.
    DDX_Radio(pDX, IDC_B3_POR_ANGULO, Orientacion);
    DDX_Text(pDX, IDC_B3_ANGULO, Angulo);
    DDX_Text(pDX, IDC_B3_PUNTO_X, PuntoAuxiliar[0]);
    DDX_Text(pDX, IDC_B3_PUNTO_Y, PuntoAuxiliar[1]);
    DDX_Text(pDX, IDC_B3_PUNTO_Z, PuntoAuxiliar[2]);
    DDX_Check(pDX, IDC_CB_ENERGIA_CORTANTE, EnergiaCortante);
    DDX_Text(pDX, IDC_EB_TIPO_EXTREMO1, TipoExtremo1);
    DDX_Text(pDX, IDC_EB_TIPO_EXTREMO2, TipoExtremo2);
}

bool CPropertyPageEditarBarra3D::OnInitDialog()
{
    CPropertyPageBarra::OnInitDialog();
    ComboElemento.ResetContent();
    // Only elements with both nodes are listed, so one-node elements cannot be chosen here.
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (e->N1 && e->N2)
                ComboElemento.SetItemDataPtr(ComboElemento.AddString(e->GetDescripcion()), e.get());
    ComboElemento.SetCurSel(ComboElemento.GetCount() > 0 ? 0 : -1);
    EligeDato(ComboElemento, Elemento);
    if (Modo == 1)
        ComboElemento.EnableWindow(false);
    RellenaNudos(ComboNudo1, true);
    RellenaNudos(ComboNudo2, true);
    // Runs after both node combos are filled, since OnChangeElemento selects the ends in them.
    OnChangeElemento();
    UpdateData(false);
    return true;
}

::Elemento* CPropertyPageEditarBarra3D::ElementoElegido() const
{
    const int i = ComboElemento.GetCurSel();
    return i >= 0 ? static_cast<::Elemento*>(ComboElemento.GetItemDataPtr(i)) : nullptr;
}

void CPropertyPageEditarBarra3D::HabilitaControles(bool habilitar)
{
    // All thirteen controls that only a space beam uses: the auxiliary point, the angle, both
    // orientation buttons, shear energy and the six rotation numbers.
    for (int id : {IDC_B3_PUNTO_X, IDC_B3_PUNTO_Y, IDC_B3_PUNTO_Z, IDC_B3_ANGULO, IDC_B3_POR_ANGULO, IDC_B3_POR_PUNTO,
                   IDC_CB_ENERGIA_CORTANTE, IDC_B3_GIRO_X1, IDC_B3_GIRO_Y1, IDC_B3_GIRO_Z1, IDC_B3_GIRO_X2,
                   IDC_B3_GIRO_Y2, IDC_B3_GIRO_Z2})
        GetDlgItem(id)->EnableWindow(habilitar);
}

void CPropertyPageEditarBarra3D::OnChangeElemento()
{
    ::Elemento* e = ElementoElegido();
    if (!e)
        return;
    Nudo* n1 = e->N1;
    Nudo* n2 = e->N2 ? e->N2 : e->N1;
    EligeDato(ComboNudo1, n1);
    EligeDato(ComboNudo2, n2);
    // The element's mode goes to the radio group as it is; a mode other than 0 or 1 ticks neither
    // button.
    Orientacion = e->ModoSistemaLocal;
    Angulo = e->AnguloFi;
    PuntoAuxiliar[0] = e->Xaux;
    PuntoAuxiliar[1] = e->Yaux;
    PuntoAuxiliar[2] = e->Zaux;
    EnergiaCortante = e->GetEnergiaCortante();
    const bool propios = e->BetaPropio > 0;
    UsarBetaPropios = propios ? 1 : 0;
    // Same rule as the plane page: own factors when BetaPropio is above 0, else the model's.
    BetaXY = propios || !Estructura ? e->BetaXY : Estructura->BetaXY;
    BetaXZ = propios || !Estructura ? e->BetaXZ : Estructura->BetaXZ;
    const bool viga = e->Tipo == TipoVI3EE;
    // A pinned bar TipoBA3 shows its rotation orders but has every orientation, shear and rotation
    // control disabled; types other than TipoVI3EE and TipoBA3 leave labels, numbers and enabled
    // states from the previous choice.
    if (viga || e->Tipo == TipoBA3) {
        TipoExtremo1 = TipoExtremo2 = viga ? "Empotrada" : "Articulada";
        // The orders of the rotations GX, GY, GZ (entries 3, 4, 5) at each end.
        NumeroGiroX1 = e->GetOrdenGDL(n1, 3);
        NumeroGiroY1 = e->GetOrdenGDL(n1, 4);
        NumeroGiroZ1 = e->GetOrdenGDL(n1, 5);
        NumeroGiroX2 = e->GetOrdenGDL(n2, 3);
        NumeroGiroY2 = e->GetOrdenGDL(n2, 4);
        NumeroGiroZ2 = e->GetOrdenGDL(n2, 5);
        HabilitaControles(viga);
        // A mode other than 1 (kept from a file) places the axes by the angle.
        if (viga)
            HabilitaOrientacion(Orientacion == 1);
    }
    UpdateData(false);
    // Unlike the plane page, the profile orientation is left as it was.
    if (PaginaPerfil) {
        PaginaPerfil->Perfil = e->Perfil;
        PaginaPerfil->FamiliaPerfil = nullptr;
    }
    if (PaginaMaterial)
        PaginaMaterial->Material = e->Material;
}

void CPropertyPageEditarBarra3D::OnAngulo()
{
    HabilitaOrientacion(false);
}

void CPropertyPageEditarBarra3D::OnPuntoAuxiliar()
{
    HabilitaOrientacion(true);
}

void CPropertyPageEditarBarra3D::Lee()
{
    Elemento = ElementoElegido();
    Nudo1 = NudoElegido(ComboNudo1);
    Nudo2 = NudoElegido(ComboNudo2);
}

// Only reads the fields and the selection; unlike the plane page there is no modulus to check.
bool CPropertyPageEditarBarra3D::OnKillActive()
{
    if (!UpdateData(true))
        return false;
    Lee();
    return true;
}

void CPropertyPageEditarBarra3D::OnOK()
{
    UpdateData(true);
    Lee();
}

bool CPropertyPageEditarBarra3D::OnApply()
{
    OnOK();
    if (!Elemento)
        return true;
    return CompruebaNudos(IDC_CB_NUDO2);
}

void CPropertyPageEditarBarra3D::AplicaDatosElemento()
{
    ::Elemento* e = Elemento;
    if (!e)
        return;
    // With neither button ticked (a mode other than 0 and 1 read from a file
    // and left alone) the element keeps its mode.
    if (Orientacion >= 0)
        e->ModoSistemaLocal = Orientacion;
    // The angle and the auxiliary point are both written whatever the mode, so the one not in use
    // keeps whatever the page held.
    e->AnguloFi = Angulo;
    e->Xaux = PuntoAuxiliar[0];
    e->Yaux = PuntoAuxiliar[1];
    e->Zaux = PuntoAuxiliar[2];
    e->SetEnergiaCortante(EnergiaCortante != 0);
    // Ends are set before the orders below, so PonOrdenesGiro gets the element's new ends.
    if (e->Tipo == TipoVI3EE || e->Tipo == TipoBA3) {
        e->N1 = Nudo1;
        e->N2 = Nudo2;
    }
    // Only the space beam takes rotation orders; a pinned bar keeps its own.
    if (e->Tipo == TipoVI3EE) {
        // Translations keep order 0; each rotation takes its number.
        const int giros1[3] = {NumeroGiroX1, NumeroGiroY1, NumeroGiroZ1};
        const int giros2[3] = {NumeroGiroX2, NumeroGiroY2, NumeroGiroZ2};
        PonOrdenesGiro(*e, Nudo1, giros1);
        PonOrdenesGiro(*e, Nudo2, giros2);
    }
    // Same buckling rule as the plane page.
    if (UsarBetaPropios) {
        e->BetaPropio = 1;
        e->BetaXY = BetaXY;
        e->BetaXZ = BetaXZ;
    } else {
        e->BetaPropio = 0;
        if (Estructura) {
            e->BetaXY = Estructura->BetaXY;
            e->BetaXZ = Estructura->BetaXZ;
        }
    }
}
