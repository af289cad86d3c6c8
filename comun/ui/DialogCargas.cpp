/*
 * Implements the load dialogs: each one fills the load-case list and then a list of target objects
 * (nodes, supports or elements), keeps the fields in step with the chosen object, and checks the
 * choice at OK. CDialogCarga owns the case list. CDialogCargaElemento adds the element list,
 * filtered by the virtual Ofrece, and an OnOK that checks the case and the element before calling
 * the virtual CompruebaValores. Handlers that change members call UpdateData(true) before the
 * change and UpdateData(false) after it, so values already typed in other fields survive the
 * refresh. Espacial selects which controls DoDataExchange binds and which rules apply. The out
 * members hold meaningful values only once the dialog has ended with IDOK.
 */
#include "comun/ui/DialogCargas.h"

#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <cmath>
#include <utility>

namespace {

// Distance between the two end nodes; 0 when one is missing.
float LongitudBarra(const Elemento* e)
{
    // A null element or a missing end node gives 0, so the centre distance then becomes 0 rather
    // than failing.
    if (!e || !e->N1 || !e->N2)
        return 0.0f;
    // The differences are taken in double. For example, nodes at (0,0,0) and (3,4,0) give 5, so
    // the centre distance is 2.5.
    const double dx = e->N2->X - e->N1->X, dy = e->N2->Y - e->N1->Y, dz = e->N2->Z - e->N1->Z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}


}  // namespace

// Only the kinds "REGZ" and "VI2ELAS" are refused, so any other kind string, including one not
// listed here, counts as a bar.
bool EsBarraSinFundacion(const Elemento& e)
{
    const std::string tipo = e.GetTipo();
    return tipo != "REGZ" && tipo != "VI2ELAS";
}

// True only for the three kinds "REGX", "REGY" and "REGZ".
bool EsResorteGiro(const Elemento& e)
{
    const std::string tipo = e.GetTipo();
    return tipo == "REGX" || tipo == "REGY" || tipo == "REGZ";
}

// --- CDialogCarga ---

CDialogCarga::CDialogCarga(int idPlantilla, bool espacial) : CDialog(idPlantilla), Espacial(espacial) {}

void CDialogCarga::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The case combo is bound for every load dialog, so subclasses call this before binding their
    // own controls.
    DDX_Control(pDX, IDC_CARGA_HIPOTESIS, ComboHipotesis);
}

void CDialogCarga::RellenaHipotesis()
{
    // Clearing first means a second call does not list the cases twice.
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    // No case is chosen when the preselected one is not listed.
    ComboHipotesis.SetCurSel(-1);
    // Matches the stored item pointer against Hipotesis. With a null Hipotesis the loop selects
    // nothing and the list stays at -1.
    for (int i = 0; i < ComboHipotesis.GetCount(); ++i)
        if (Hipotesis && ComboHipotesis.GetItemDataPtr(i) == Hipotesis)
            ComboHipotesis.SetCurSel(i);
}

::Hipotesis* CDialogCarga::HipotesisElegida() const
{
    // Null when no case is chosen; each OnOK treats null as a missing case.
    return ObjetoElegido<::Hipotesis>(ComboHipotesis);
}

// --- CDialogCargaElemento ---

CDialogCargaElemento::CDialogCargaElemento(int idPlantilla, std::string mensajeFalta, bool espacial)
    : CDialogCarga(idPlantilla, espacial), MensajeFalta(std::move(mensajeFalta))
{
}

// The default filter. Subclasses override it to narrow the element list to the kinds their load
// applies to.
bool CDialogCargaElemento::Ofrece(const ::Elemento& e) const
{
    return EsBarraSinFundacion(e);
}

void CDialogCargaElemento::DoDataExchange(CDataExchange* pDX)
{
    CDialogCarga::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CARGA_BARRA, ComboBarra);
}

bool CDialogCargaElemento::OnInitDialog()
{
    // The cases are filled first, then the elements that pass Ofrece, then the preselection is
    // applied.
    CDialog::OnInitDialog();
    RellenaHipotesis();
    ComboBarra.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (Ofrece(*e))
                AnadeObjeto(ComboBarra, e->GetDescripcion(), e.get());
    // Locked only on the element it was asked for: an element the dialog
    // does not offer leaves the list free rather than on another bar.
    if (EligeObjeto(ComboBarra, ElementoSeleccionado) && Modo == 1)
        ComboBarra.EnableWindow(false);
    return true;
}

::Elemento* CDialogCargaElemento::ElementoElegido() const
{
    return ObjetoElegido<::Elemento>(ComboBarra);
}

// Reads the fields before writing the distance back, so the other values typed in the dialog
// survive UpdateData(false). The distance is passed by reference to a member that DDX exchanges.
void CDialogCargaElemento::PonEnCentro(float& distancia, const char* sinBarra)
{
    ::Elemento* e = ElementoElegido();
    if (!e) {
        AfxMessageBox(sinBarra, MB_OK | MB_ICONWARNING);
        return;
    }
    if (IsDlgButtonChecked(IDC_CARGA_EN_CENTRO)) {
        UpdateData(true);
        Elemento = e;
        distancia = LongitudBarra(e) / 2.0f;
        GetDlgItem(IDC_CARGA_DISTANCIA)->EnableWindow(false);
        UpdateData(false);
    } else {
        GetDlgItem(IDC_CARGA_DISTANCIA)->EnableWindow(true);
    }
}

// A failed UpdateData, a missing case or element, or a false CompruebaValores keeps the dialog
// open. Hipotesis is written only after every check has passed.
void CDialogCargaElemento::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Hipotesis* h = HipotesisElegida();
    ::Elemento* e = ElementoElegido();
    if (!h || !e) {
        AfxMessageBox(MensajeFalta, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!CompruebaValores())
        return;
    Hipotesis = h;
    Elemento = e;
    EndDialog(IDOK);
}

// --- CDialogCrearFuerzaNodal ---

CDialogCrearFuerzaNodal::CDialogCrearFuerzaNodal(bool espacial) : CDialogCarga(IDD_CREAR_FUERZA_NODAL, espacial)
{
    // A change of node reconfigures the moment fields and their spin controls.
    Conecta(CBN_SELCHANGE, IDC_CARGA_NUDO, [this] { OnChangeNudo(); });
}

void CDialogCrearFuerzaNodal::DoDataExchange(CDataExchange* pDX)
{
    CDialogCarga::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CARGA_NUDO, ComboNudo);
    // The space form binds three spins and nine edits, and SpinGiro stands for the Z spin. The
    // return skips the plane-form bindings.
    if (Espacial) {
        DDX_Control(pDX, IDC_CARGA_SPIN_GIRO_X, SpinGiroX);
        DDX_Control(pDX, IDC_CARGA_SPIN_GIRO_Y, SpinGiroY);
        DDX_Control(pDX, IDC_CARGA_SPIN_GIRO_Z, SpinGiro);
        DDX_Text(pDX, IDC_CARGA_FX, FX);
        DDX_Text(pDX, IDC_CARGA_FY, FY);
        DDX_Text(pDX, IDC_CARGA_FZ, FZ);
        DDX_Text(pDX, IDC_CARGA_MX, MX);
        DDX_Text(pDX, IDC_CARGA_MY, MY);
        DDX_Text(pDX, IDC_CARGA_MZ, MZ);
        DDX_Text(pDX, IDC_CARGA_NUMERO_GIRO_X, NumeroGiroX);
        DDX_Text(pDX, IDC_CARGA_NUMERO_GIRO_Y, NumeroGiroY);
        DDX_Text(pDX, IDC_CARGA_NUMERO_GIRO_Z, NumeroGiroZ);
        return;
    }
    // The plane form has one spin and the FX, FY and MZ values.
    DDX_Control(pDX, IDC_CARGA_SPIN_GIRO, SpinGiro);
    DDX_Text(pDX, IDC_CARGA_FX, FX);
    DDX_Text(pDX, IDC_CARGA_FY, FY);
    DDX_Text(pDX, IDC_CARGA_MZ, MZ);
    DDX_Text(pDX, IDC_CARGA_NUMERO_GIRO, NumeroGiro);
}

bool CDialogCrearFuerzaNodal::OnInitDialog()
{
    CDialog::OnInitDialog();
    RellenaHipotesis();
    ComboNudo.ResetContent();
    // The plane form fills the node list through AnadeNudos. The space form writes each node with
    // its own GetTexto.
    if (!Espacial)
        AnadeNudos(ComboNudo, Estructura);
    else if (Estructura)
        for (const auto& n : Estructura->ListaNudos)
            AnadeObjeto(ComboNudo, n->GetTexto(), n.get());
    if (EligeObjeto(ComboNudo, NudoSeleccionado) && Modo == 1)
        ComboNudo.EnableWindow(false);
    // Sets up the moment fields for the preselected node. When no node is chosen, this shows the
    // "Defina un nudo" warning as the dialog opens.
    OnChangeNudo();
    return true;
}

void CDialogCrearFuerzaNodal::OnChangeNudo()
{
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Defina un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    // Reads the fields first, so forces typed before the node was changed are kept.
    UpdateData(true);
    Nudo = nudo;
    if (Espacial) {
        // Each axis as the plane form's single rotation: no rotation of the
        // kind, no moment; several, a number to choose among them.
        const struct {
            // The members are references, so the loop writes NumeroGiroX/Y/Z and drives the
            // matching spin controls directly.
            int gdl, campo;
            int& numero;
            CSpinButtonCtrl& spin;
        } ejes[3] = {{GX, IDC_CARGA_MX, NumeroGiroX, SpinGiroX},
                     {GY, IDC_CARGA_MY, NumeroGiroY, SpinGiroY},
                     {GZ, IDC_CARGA_MZ, NumeroGiroZ, SpinGiro}};
        for (const auto& eje : ejes) {
            // With NumGDL 0, the number becomes -1, the moment edit is locked and the spin range
            // is 0..0 and locked. With NumGDL 3, the number becomes 0, the moment edit opens and
            // the spin ranges over 0..2.
            const int n = nudo->NumGDL[eje.gdl];
            eje.numero = n > 0 ? 0 : -1;
            GetDlgItem(eje.campo)->EnableWindow(n > 0);
            eje.spin.SetRange(0, n > 1 ? n - 1 : 0);
            eje.spin.EnableWindow(n > 1);
        }
        UpdateData(false);
        return;
    }
    // The plane form applies the same rule to the single rotation about Z.
    const int giros = nudo->NumGDL[GZ];
    NumeroGiro = giros > 0 ? 0 : -1;
    GetDlgItem(IDC_CARGA_MZ)->EnableWindow(giros > 0);
    SpinGiro.SetRange(0, giros > 1 ? giros - 1 : 0);
    SpinGiro.EnableWindow(giros > 1);
    UpdateData(false);
}

// The case is checked before the node, so when both are missing only the case warning is shown.
void CDialogCrearFuerzaNodal::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Hipotesis* h = HipotesisElegida();
    if (!h) {
        // The two forms word the warning differently.
        AfxMessageBox(Espacial ? "Defina una hipótesis de carga" : "Defina una hipótesis de carga correcta",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox(Espacial ? "Defina un nudo" : "Defina un nudo correcto", MB_OK | MB_ICONWARNING);
        return;
    }
    Nudo = nudo;
    Hipotesis = h;
    if (Espacial) {
        const struct {
            int gdl;
            int numero;
            const char* eje;
        } ejes[3] = {{GX, NumeroGiroX, "X"}, {GY, NumeroGiroY, "Y"}, {GZ, NumeroGiroZ, "Z"}};
        for (const auto& eje : ejes) {
            const int n = nudo->NumGDL[eje.gdl];
            // Checked only when the node has at least one rotation of that kind; with none, the -1
            // set by OnChangeNudo passes. For example, with n = 2 a number of 2 is refused, while
            // 0 and 1 pass.
            if (n >= 1 && (eje.numero < 0 || eje.numero >= n)) {
                AfxMessageBox(Formatea("El giro %s indicado(%d) no es correcto\n", eje.eje, eje.numero) +
                                  Formatea("El nudo %d tiene %d giro(s)", nudo->ID, n),
                              MB_OK | MB_ICONWARNING);
                return;
            }
        }
        EndDialog(IDOK);
        return;
    }
    const int giros = nudo->NumGDL[GZ];
    // The same check on the single plane rotation. With giros = 1, only 0 is accepted.
    if (giros >= 1 && (NumeroGiro < 0 || NumeroGiro >= giros)) {
        AfxMessageBox(Formatea("El giro indicado (%d) no es correcto\n", NumeroGiro) +
                          Formatea("El nudo %d tiene %d giro(s)", nudo->ID, giros),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

// --- CDialogCrearDeformacion ---

CDialogCrearDeformacion::CDialogCrearDeformacion(bool espacial) : CDialogCarga(IDD_CREAR_DEFORMACION, espacial)
{
    // A change of support re-enables the direction radios and reloads the rotation orders.
    Conecta(CBN_SELCHANGE, IDC_CARGA_LIGADURA, [this] { OnChangeLigadura(); });
}

void CDialogCrearDeformacion::DoDataExchange(CDataExchange* pDX)
{
    CDialogCarga::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CARGA_LIGADURA, ComboLigadura);
    DDX_Text(pDX, IDC_CARGA_VALOR, Valor);
    // Direccion is the index of the radio group that starts at IDC_CARGA_DIR_X.
    DDX_Radio(pDX, IDC_CARGA_DIR_X, Direccion);
    if (Espacial) {
        // The space form shows three rotation orders; the plane form shows one.
        DDX_Text(pDX, IDC_CARGA_ORDEN_GIRO_X, NumeroGiroX);
        DDX_Text(pDX, IDC_CARGA_ORDEN_GIRO_Y, NumeroGiroY);
        DDX_Text(pDX, IDC_CARGA_ORDEN_GIRO_Z, NumeroGiroZ);
        return;
    }
    DDX_Text(pDX, IDC_CARGA_GIRO_LIGADURA, NumeroGiro);
}

bool CDialogCrearDeformacion::OnInitDialog()
{
    CDialog::OnInitDialog();
    RellenaHipotesis();
    ComboLigadura.ResetContent();
    if (Estructura)
        for (const auto& l : Estructura->ListaLigaduras)
            AnadeObjeto(ComboLigadura, l->GetTexto(false), l.get());
    // Modo 1 locks the list only when the preselected support was found in it.
    if (EligeObjeto(ComboLigadura, Ligadura) && Modo == 1)
        ComboLigadura.EnableWindow(false);
    // Applies the preselected support's directions at open; with no support or no case it shows
    // the warning instead.
    OnChangeLigadura();
    return true;
}

void CDialogCrearDeformacion::OnChangeLigadura()
{
    ::Ligadura* ligadura = ObjetoElegido<::Ligadura>(ComboLigadura);
    // The space form's message says "nudo" where the plane form's says "ligadura".
    if (!ligadura || !HipotesisElegida()) {
        AfxMessageBox(Espacial ? "Defina un nudo y una hipótesis de carga"
                               : "Defina una ligadura y una hipótesis de carga",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // Reads the fields first, so the value typed in Valor survives the refresh.
    UpdateData(true);
    Ligadura = ligadura;
    if (Espacial) {
        // The radios follow the kinds DX .. GZ; the last fixed kind is
        // preselected, none when the support fixes nothing.
        static const int ids[6] = {IDC_CARGA_DIR_X,      IDC_CARGA_DIR_Y,      IDC_CARGA_DIR_Z,
                                   IDC_CARGA_DIR_GIRO_X, IDC_CARGA_DIR_GIRO_Y, IDC_CARGA_DIR_GIRO_Z};
        Direccion = -1;
        // ids is indexed by the kind itself, so DX .. GZ are taken here as 0 .. 5. A support that
        // fixes DX and GY ends with Direccion = GY.
        for (int gdl = DX; gdl <= GZ; ++gdl) {
            const bool fijo = ligadura->Tipo[gdl] == 1;
            GetDlgItem(ids[gdl])->EnableWindow(fijo);
            if (fijo)
                Direccion = gdl;
        }
        // These are copied from the support for display; OnOK does not read them back.
        NumeroGiroX = ligadura->Orden[GX];
        NumeroGiroY = ligadura->Orden[GY];
        NumeroGiroZ = ligadura->Orden[GZ];
        UpdateData(false);
        return;
    }
    // Only the fixed directions take a displacement; the last fixed of X,
    // rotation, Y is preselected. A support that fixes none of them leaves
    // no direction chosen rather than one it does not fix.
    Direccion = -1;
    // Pairs each kind with its radio index, visited in the order X, rotation, Y. A support fixing
    // DX and DY preselects 1 (Y); one fixing DX and GZ only preselects 2.
    const std::pair<int, int> radios[3] = {{DX, 0}, {GZ, 2}, {DY, 1}};
    const int ids[3] = {IDC_CARGA_DIR_X, IDC_CARGA_DIR_Y, IDC_CARGA_DIR_GIRO};
    for (auto [gdl, indice] : radios) {
        const bool fijo = ligadura->Tipo[gdl] == 1;
        GetDlgItem(ids[indice])->EnableWindow(fijo);
        if (fijo)
            Direccion = indice;
    }
    // The support's order of rotation about Z is shown in the plane form.
    NumeroGiro = ligadura->Orden[GZ];
    UpdateData(false);
}

void CDialogCrearDeformacion::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Ligadura* ligadura = ObjetoElegido<::Ligadura>(ComboLigadura);
    ::Hipotesis* h = HipotesisElegida();
    if (!ligadura || !h) {
        AfxMessageBox("Defina un nudo y una hipótesis de carga", MB_OK | MB_ICONWARNING);
        return;
    }
    // A support that fixes none of the directions offered takes no
    // displacement: say so rather than close on nothing.
    if (Direccion < 0 || Direccion > (Espacial ? GZ : 2)) {
        AfxMessageBox("Elija una dirección fijada por la ligadura", MB_OK | MB_ICONWARNING);
        return;
    }
    Ligadura = ligadura;
    Hipotesis = h;
    EndDialog(IDOK);
}

// --- CDialogCargaConDireccion ---

void CDialogCargaConDireccion::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaElemento::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CARGA_EJE_X_LOCAL, Ejes);
}

bool CDialogCargaConDireccion::CompruebaValores()
{
    // Maps the four plane radios to their direction codes.
    static const int codigos[4] = {XL, YL, XG, YG};
    // The valid range is 0 .. 5 in the space form and 0 .. 3 in the plane form; -1 means no radio
    // is ticked.
    if (Ejes < 0 || Ejes > (Espacial ? 5 : 3)) {
        AfxMessageBox("Elija una dirección", MB_OK | MB_ICONWARNING);
        return false;
    }
    // The space form's six radios are the codes XL .. ZG in order.
    Direccion = Espacial ? Ejes + XL : codigos[Ejes];
    return true;
}

// --- CDialogCrearFuerzaPuntual ---

CDialogCrearFuerzaPuntual::CDialogCrearFuerzaPuntual(bool espacial)
    : CDialogCargaConDireccion(IDD_CREAR_FUERZA_PUNTUAL, "Elija una barra o pulse Cancelar", espacial)
{
    // Both the centre box and a change of bar recompute the distance.
    Conecta(BN_CLICKED, IDC_CARGA_EN_CENTRO, [this] { OnEnCentro(); });
    Conecta(CBN_SELCHANGE, IDC_CARGA_BARRA, [this] { OnChangeBarra(); });
}

bool CDialogCrearFuerzaPuntual::Ofrece(const ::Elemento& e) const
{
    // The space form offers only elements of kind "VI3EE".
    return Espacial ? e.GetTipo() == "VI3EE" : EsBarraSinFundacion(e);
}

void CDialogCrearFuerzaPuntual::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaConDireccion::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CARGA_FUERZA, Fuerza);
    DDX_Text(pDX, IDC_CARGA_DISTANCIA, Distancia);
    // Only the space form exchanges the centre box; the plane form reads the box directly when it
    // is needed.
    if (Espacial)
        DDX_Check(pDX, IDC_CARGA_EN_CENTRO, EnCentro);
}

bool CDialogCrearFuerzaPuntual::OnInitDialog()
{
    // Set before the base initialisation so Y local starts ticked; UpdateData(false) then shows
    // it.
    Ejes = 1;
    CDialogCargaElemento::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogCrearFuerzaPuntual::OnEnCentro()
{
    PonEnCentro(Distancia, Espacial ? "Elija una viga" : "Elija una barra");
}

void CDialogCrearFuerzaPuntual::OnChangeBarra()
{
    ::Elemento* e = ElementoElegido();
    // Without a bar this returns silently; the moment dialog warns instead.
    if (!e)
        return;
    UpdateData(true);
    Elemento = e;
    // While the box is ticked, a new bar moves the distance to that bar's own middle.
    if (IsDlgButtonChecked(IDC_CARGA_EN_CENTRO))
        Distancia = LongitudBarra(e) / 2.0f;
    UpdateData(false);
}

// --- CDialogCrearFuerzaDist ---

CDialogCrearFuerzaDist::CDialogCrearFuerzaDist(bool espacial)
    : CDialogCargaConDireccion(IDD_CREAR_FUERZA_DIST, "Elija una barra o pulse Cancelar", espacial)
{
    Conecta(BN_CLICKED, IDC_CARGA_UNIFORME, [this] { OnCargaUniforme(); });
    Conecta(EN_CHANGE, IDC_CARGA_Q1, [this] { OnChangeQ1(); });
}

bool CDialogCrearFuerzaDist::Ofrece(const ::Elemento& e) const
{
    // The space form offers only "VI3EE"; the plane form offers every kind but "REGZ", so
    // "VI2ELAS" is included.
    return Espacial ? e.GetTipo() == "VI3EE" : e.GetTipo() != "REGZ";
}

void CDialogCrearFuerzaDist::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaConDireccion::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CARGA_Q1, Q1);
    DDX_Text(pDX, IDC_CARGA_Q2, Q2);
    DDX_Check(pDX, IDC_CARGA_UNIFORME, CargaUniforme);
}

bool CDialogCrearFuerzaDist::OnInitDialog()
{
    // The space form opens with both values free.
    CargaUniforme = Espacial ? 0 : 1;
    Ejes = 1;
    CDialogCargaElemento::OnInitDialog();
    // Applies the initial state: when uniform, Q2 takes Q1's value and its edit is locked.
    OnCargaUniforme();
    return true;
}

void CDialogCrearFuerzaDist::OnCargaUniforme()
{
    UpdateData(true);
    // With the box ticked, Q2 follows Q1; unticking the box opens Q2 for its own value.
    if (CargaUniforme)
        Q2 = Q1;
    GetDlgItem(IDC_CARGA_Q2)->EnableWindow(!CargaUniforme);
    UpdateData(false);
}

void CDialogCrearFuerzaDist::OnChangeQ1()
{
    // Copies the edit text live without UpdateData, so no other field is read or rewritten.
    if (CargaUniforme)
        SetDlgItemText(IDC_CARGA_Q2, GetDlgItemText(IDC_CARGA_Q1));
}

// --- CDialogCrearFuerzaTerm ---

CDialogCrearFuerzaTerm::CDialogCrearFuerzaTerm(bool espacial)
    : CDialogCargaElemento(IDD_CREAR_FUERZA_TERM, "Elija una barra o pulse Cancelar", espacial)
{
}

bool CDialogCrearFuerzaTerm::Ofrece(const ::Elemento& e) const
{
    // The space form offers any element that is not a rotational spring.
    return Espacial ? !EsResorteGiro(e) : EsBarraSinFundacion(e);
}

void CDialogCrearFuerzaTerm::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CARGA_GRADIENTE_Y, GradienteY);
    // The Z gradient exists only in the space form.
    if (Espacial)
        DDX_Text(pDX, IDC_CARGA_GRADIENTE_Z, GradienteZ);
    DDX_Text(pDX, IDC_CARGA_MEDIA, Media);
}

// --- CDialogCrearFuerzaError, CDialogCrearFuerzaPret ---

CDialogCrearFuerzaError::CDialogCrearFuerzaError(bool espacial)
    : CDialogCrearFuerzaError(IDD_CREAR_FUERZA_ERROR, espacial)
{
}

CDialogCrearFuerzaError::CDialogCrearFuerzaError(int idPlantilla, bool espacial)
    : CDialogCargaElemento(idPlantilla, "Elija una barra o pulse Cancelar", espacial)
{
    // Connected here, so the error and prestress dialogs both react to a change of bar.
    Conecta(CBN_SELCHANGE, IDC_CARGA_BARRA, [this] { OnChangeBarra(); });
}

CDialogCrearFuerzaPret::CDialogCrearFuerzaPret(bool espacial)
    : CDialogCrearFuerzaError(IDD_CREAR_FUERZA_PRET, espacial)
{
}

bool CDialogCrearFuerzaError::Ofrece(const ::Elemento& e) const
{
    // Every space element has end values of its own kind.
    return Espacial || EsBarraSinFundacion(e);
}

bool CDialogCrearFuerzaPret::Ofrece(const ::Elemento& e) const
{
    if (!Espacial)
        return EsBarraSinFundacion(e);
    // The space prestress applies only to kinds "VI3EE" and "BA3".
    const std::string tipo = e.GetTipo();
    return tipo == "VI3EE" || tipo == "BA3";
}

void CDialogCrearFuerzaError::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaElemento::DoDataExchange(pDX);
    // The space form exchanges twelve values and returns before the plane-form IDs are bound.
    if (Espacial) {
        DDX_Text(pDX, IDC_CARGA_X1_ESPACIO, X1);
        DDX_Text(pDX, IDC_CARGA_Y1_ESPACIO, Y1);
        DDX_Text(pDX, IDC_CARGA_Z1, Z1);
        DDX_Text(pDX, IDC_CARGA_X2, X2);
        DDX_Text(pDX, IDC_CARGA_Y2, Y2);
        DDX_Text(pDX, IDC_CARGA_Z2, Z2);
        DDX_Text(pDX, IDC_CARGA_GIRO_X1, GiroX1);
        DDX_Text(pDX, IDC_CARGA_GIRO_X2, GiroX2);
        DDX_Text(pDX, IDC_CARGA_GIRO_Y1, GiroY1);
        DDX_Text(pDX, IDC_CARGA_GIRO_Y2, GiroY2);
        DDX_Text(pDX, IDC_CARGA_GIRO_Z1, GiroZ1);
        DDX_Text(pDX, IDC_CARGA_GIRO_Z2, GiroZ2);
        return;
    }
    DDX_Text(pDX, IDC_CARGA_X1, X1);
    DDX_Text(pDX, IDC_CARGA_Y1, Y1);
    // The plane form's two rotations map to GiroZ1 and GiroZ2.
    DDX_Text(pDX, IDC_CARGA_GIRO1, GiroZ1);
    DDX_Text(pDX, IDC_CARGA_X2, X2);
    DDX_Text(pDX, IDC_CARGA_Y2, Y2);
    DDX_Text(pDX, IDC_CARGA_GIRO2, GiroZ2);
}

void CDialogCrearFuerzaPret::DoDataExchange(CDataExchange* pDX)
{
    // In the plane form the prestress dialog exchanges exactly what the error dialog does.
    if (!Espacial) {
        CDialogCrearFuerzaError::DoDataExchange(pDX);
        return;
    }
    // By component, both ends together.
    CDialogCargaElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CARGA_X1_ESPACIO, X1);
    DDX_Text(pDX, IDC_CARGA_X2, X2);
    DDX_Text(pDX, IDC_CARGA_Y1_ESPACIO, Y1);
    DDX_Text(pDX, IDC_CARGA_Y2, Y2);
    DDX_Text(pDX, IDC_CARGA_Z1, Z1);
    DDX_Text(pDX, IDC_CARGA_Z2, Z2);
    DDX_Text(pDX, IDC_CARGA_GIRO_X1, GiroX1);
    DDX_Text(pDX, IDC_CARGA_GIRO_X2, GiroX2);
    DDX_Text(pDX, IDC_CARGA_GIRO_Y1, GiroY1);
    DDX_Text(pDX, IDC_CARGA_GIRO_Y2, GiroY2);
    DDX_Text(pDX, IDC_CARGA_GIRO_Z1, GiroZ1);
    DDX_Text(pDX, IDC_CARGA_GIRO_Z2, GiroZ2);
}

bool CDialogCrearFuerzaError::OnInitDialog()
{
    CDialogCargaElemento::OnInitDialog();
    // The space form keeps every field and OK open: without an element, OK
    // says what is missing.
    if (!Espacial) {
        // With no bar offered, OK is locked. Otherwise the rotation fields are set for the bar
        // chosen first.
        if (ComboBarra.GetCount() == 0)
            GetDlgItem(IDOK)->EnableWindow(false);
        else
            OnChangeBarra();
    }
    UpdateData(false);
    return true;
}

void CDialogCrearFuerzaError::OnChangeBarra()
{
    ::Elemento* e = ElementoElegido();
    // The space form leaves every field open, so it ignores the bar's kind.
    if (!e || Espacial)
        return;
    UpdateData(true);
    const std::string tipo = e->GetTipo();
    // "BA2" takes no rotation at either end, "VI2EA" takes one only at end 1, and any other kind
    // takes both.
    const bool giro1 = tipo != "BA2", giro2 = tipo != "BA2" && tipo != "VI2EA";
    GetDlgItem(IDC_CARGA_GIRO1)->EnableWindow(giro1);
    GetDlgItem(IDC_CARGA_GIRO2)->EnableWindow(giro2);
    // A locked field is zeroed, so no value left in it is returned.
    if (!giro1)
        GiroZ1 = 0.0f;
    if (!giro2)
        GiroZ2 = 0.0f;
    UpdateData(false);
}

// --- CDialogCrearMomentoBarra ---

CDialogCrearMomentoBarra::CDialogCrearMomentoBarra()
    : CDialogCargaElemento(IDD_CREAR_MOMENTO_BARRA, "Defina una barra y una hipótesis de carga")
{
    // Both handlers keep the distance at the middle of the chosen bar while the box is ticked.
    Conecta(BN_CLICKED, IDC_CARGA_EN_CENTRO, [this] { OnEnCentro(); });
    Conecta(CBN_SELCHANGE, IDC_CARGA_BARRA, [this] { OnChangeBarra(); });
}

void CDialogCrearMomentoBarra::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CARGA_MOMENTO, Momento);
    DDX_Text(pDX, IDC_CARGA_DISTANCIA, Distancia);
}

bool CDialogCrearMomentoBarra::OnInitDialog()
{
    // The base initialisation fills the lists; UpdateData(false) then shows Momento and Distancia.
    CDialogCargaElemento::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogCrearMomentoBarra::OnEnCentro()
{
    PonEnCentro(Distancia, "Defina una barra");
}

void CDialogCrearMomentoBarra::OnChangeBarra()
{
    ::Elemento* e = ElementoElegido();
    // Unlike the point-force dialog, a missing bar shows a warning here.
    if (!e) {
        AfxMessageBox("Defina una barra", MB_OK | MB_ICONWARNING);
        return;
    }
    UpdateData(true);
    Elemento = e;
    if (IsDlgButtonChecked(IDC_CARGA_EN_CENTRO))
        Distancia = LongitudBarra(e) / 2.0f;
    UpdateData(false);
}

// --- CDialogCrearMomentoPretResorteGZ ---

CDialogCrearMomentoPretResorteGZ::CDialogCrearMomentoPretResorteGZ()
    : CDialogCargaElemento(IDD_CREAR_MOMENTO_PRET_RESORTE_GZ, "Defina un resorte y una hipótesis de carga")
{
}

bool CDialogCrearMomentoPretResorteGZ::Ofrece(const ::Elemento& e) const
{
    // Only the rotational spring about Z is offered.
    return e.GetTipo() == "REGZ";
}

void CDialogCrearMomentoPretResorteGZ::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaElemento::DoDataExchange(pDX);
    // The two moments use the rotation-field IDs of the template.
    DDX_Text(pDX, IDC_CARGA_GIRO1, Momento1);
    DDX_Text(pDX, IDC_CARGA_GIRO2, Momento2);
}

// --- CDialogCrearMomentoMuelle ---

CDialogCrearMomentoMuelle::CDialogCrearMomentoMuelle()
    : CDialogCargaElemento(IDD_CREAR_MOMENTO_MUELLE, "Defina un muelle y una hipótesis de carga", true)
{
}

bool CDialogCrearMomentoMuelle::Ofrece(const ::Elemento& e) const
{
    // Offers the springs about X, Y and Z.
    return EsResorteGiro(e);
}

void CDialogCrearMomentoMuelle::DoDataExchange(CDataExchange* pDX)
{
    CDialogCargaElemento::DoDataExchange(pDX);
    // The two moments are at the spring's two rotations.
    DDX_Text(pDX, IDC_CARGA_MOMENTO1, Momento1);
    DDX_Text(pDX, IDC_CARGA_MOMENTO2, Momento2);
}
