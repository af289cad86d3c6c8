/*
 * Implements the node-support dialogs: a base that lists the model's nodes and checks the chosen
 * node at OK, and two subclasses that differ in their direction controls. OnInitDialog fills the
 * node combo, picks the preselected node and calls OnChangeNudo. OnChangeNudo reads the node's
 * NumGDL counts, passes them to the virtual HabilitaDirecciones, and resets the rotation order and
 * its spin. OnOK re-reads the selection, checks the rotation order, then calls the virtual
 * CompruebaRigideces, and only after all of these passes does it store Nudo and close. The support
 * dialog enables each stiffness edit from its radio group, while the elastic dialog enables all
 * three edits directly.
 */
#include "ui/DialogApoyos.h"

#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "ui/ListasDialogo.h"

#include <utility>

// --- CDialogApoyoNudo ---

CDialogApoyoNudo::CDialogApoyoNudo(int idPlantilla, std::string textoGiro)
    : CDialog(idPlantilla), TextoGiro(std::move(textoGiro))
{
    // Each new node choice re-derives which directions are enabled and resets the rotation order.
    Conecta(CBN_SELCHANGE, IDC_LIGADURA_NUDO, [this] { OnChangeNudo(); });
}

void CDialogApoyoNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIGADURA_NUDO, ComboNudo);
    DDX_Control(pDX, IDC_LIGADURA_SPIN_GIRO, SpinGiro);
    // Only the order is exchanged as a value; the spin is bound as a control so its range can be
    // set per node.
    DDX_Text(pDX, IDC_LIGADURA_NUMERO_GIRO, NumeroGiro);
}

bool CDialogApoyoNudo::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboNudo.ResetContent();
    AnadeNudos(ComboNudo, Estructura);
    // The list is locked only when the preselected node was found in it and Modo is 1; otherwise
    // the user may still pick another node.
    if (EligeObjeto(ComboNudo, Nudo) && Modo == 1)
        ComboNudo.EnableWindow(false);
    // Applies the initial node's directions; if no node ends up selected, the "Defina un nudo"
    // warning appears as the dialog opens.
    OnChangeNudo();
    return true;
}

void CDialogApoyoNudo::OnChangeNudo()
{
    // Reading the controls first keeps the user's other entries, because the UpdateData(false) at
    // the end writes every member back to its control.
    UpdateData(true);
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    // With no node chosen, Nudo and the controls keep their previous state.
    if (!nudo) {
        AfxMessageBox("Defina un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    Nudo = nudo;
    const int giros = nudo->NumGDL[GZ];
    HabilitaDirecciones(nudo->NumGDL[DX] > 0, nudo->NumGDL[DY] > 0, giros > 0);
    SpinGiro.EnableWindow(giros > 0);
    // Example: a node with 3 rotations enables the spin, sets the order to 0 and the range to
    // 0..2. A node with none disables the spin, stores -1 and sets the range to 0..0.
    NumeroGiro = giros > 0 ? 0 : -1;
    SpinGiro.SetRange(0, giros > 0 ? giros - 1 : 0);
    UpdateData(false);
}

// The base handles only the rotation-order edit and ignores x and y; overrides call it and then
// enable their own controls.
void CDialogApoyoNudo::HabilitaDirecciones(bool, bool, bool giro)
{
    GetDlgItem(IDC_LIGADURA_NUMERO_GIRO)->EnableWindow(giro);
}

void CDialogApoyoNudo::OnOK()
{
    // A field that fails to convert keeps the dialog open.
    if (!UpdateData(true))
        return;
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Defina un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    const int giros = nudo->NumGDL[GZ];
    // The order is checked only when the node has rotations, so the -1 of a node without rotations
    // passes. With 2 rotations, an order of 2 fails, and the message is TextoGiro formatted with 2
    // followed by the node's rotation count.
    if (giros > 0 && (NumeroGiro < 0 || NumeroGiro >= giros)) {
        AfxMessageBox(Formatea(TextoGiro.c_str(), NumeroGiro) + Formatea("El nudo %d tiene %d giro(s)", nudo->ID, giros),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // The stiffness check runs last, after node and rotation have passed, and shows its own
    // message on failure.
    if (!CompruebaRigideces(*nudo))
        return;
    // Set again from the current selection, since OnChangeNudo may not have run since the last
    // change.
    Nudo = nudo;
    EndDialog(IDOK);
}

// --- CDialogCrearLigadura ---

namespace {

// The three radio buttons of each group, then its stiffness edit.
constexpr int GrupoX[4] = {IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO, IDC_LIGADURA_X_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_X};
constexpr int GrupoY[4] = {IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Y_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_Y};
constexpr int GrupoGiro[4] = {IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO, IDC_LIGADURA_GIRO_RIGIDEZ,
                              IDC_LIGADURA_RIGIDEZ_GIRO};

}  // namespace

CDialogCrearLigadura::CDialogCrearLigadura()
    : CDialogApoyoNudo(IDD_CREAR_LIGADURA, "El giro indicado(%d) no es correcto\n")
{
    // Only the three radios of each group (indices 0 to 2) are wired; index 3 is the stiffness
    // edit, which has no click handler.
    for (int i = 0; i < 3; ++i) {
        Conecta(BN_CLICKED, GrupoX[i], [this] { OnTipoX(); });
        Conecta(BN_CLICKED, GrupoY[i], [this] { OnTipoY(); });
        Conecta(BN_CLICKED, GrupoGiro[i], [this] { OnTipoGiro(); });
    }
}

void CDialogCrearLigadura::DoDataExchange(CDataExchange* pDX)
{
    CDialogApoyoNudo::DoDataExchange(pDX);
    // DDX_Radio takes the group's first radio, so each Tipo holds 0, 1 or 2 by position within its
    // group.
    DDX_Radio(pDX, IDC_LIGADURA_X_LIBRE, TipoX);
    DDX_Radio(pDX, IDC_LIGADURA_Y_LIBRE, TipoY);
    DDX_Radio(pDX, IDC_LIGADURA_GIRO_LIBRE, TipoGiro);
    DDX_Text(pDX, IDC_LIGADURA_RIGIDEZ_X, RigidezX);
    DDX_Text(pDX, IDC_LIGADURA_RIGIDEZ_Y, RigidezY);
    DDX_Text(pDX, IDC_LIGADURA_RIGIDEZ_GIRO, RigidezGiro);
}

bool CDialogCrearLigadura::OnInitDialog()
{
    CDialogApoyoNudo::OnInitDialog();
    // These re-apply the stiffness state even when OnChangeNudo returned early with no node and
    // never reached HabilitaDirecciones.
    OnTipoX();
    OnTipoY();
    OnTipoGiro();
    return true;
}

void CDialogCrearLigadura::HabilitaDirecciones(bool x, bool y, bool giro)
{
    CDialogApoyoNudo::HabilitaDirecciones(x, y, giro);
    const std::pair<const int*, bool> grupos[3] = {{GrupoX, x}, {GrupoY, y}, {GrupoGiro, giro}};
    for (const auto& [ids, habilitado] : grupos) {
        // The radios must be enabled or disabled before HabilitaRigidez, because it reads the
        // enabled state of the group's first radio.
        for (int i = 0; i < 3; ++i)
            GetDlgItem(ids[i])->EnableWindow(habilitado);
        HabilitaRigidez(ids);
    }
}

void CDialogCrearLigadura::HabilitaRigidez(const int grupo[4])
{
    // The "Libre" radio's enabled state stands for the whole group. A node without DY therefore
    // keeps the Y edit disabled even when "Rigidez" is checked.
    const bool habilitado = GetDlgItem(grupo[0])->IsWindowEnabled();
    GetDlgItem(grupo[3])->EnableWindow(habilitado && IsDlgButtonChecked(grupo[2]));
}

void CDialogCrearLigadura::OnTipoX()
{
    HabilitaRigidez(GrupoX);
}

void CDialogCrearLigadura::OnTipoY()
{
    HabilitaRigidez(GrupoY);
}

void CDialogCrearLigadura::OnTipoGiro()
{
    HabilitaRigidez(GrupoGiro);
}

bool CDialogCrearLigadura::CompruebaRigideces(const ::Nudo& nudo)
{
    // An elastic condition needs a stiffness: 0 or less would leave the
    // direction free or unstable.
    const struct {
        bool existe;
        int tipo;
        float rigidez;
        const char* nombre;
    } direcciones[3] = {
        {nudo.NumGDL[DX] > 0, TipoX, RigidezX, "desplazamiento X"},
        {nudo.NumGDL[DY] > 0, TipoY, RigidezY, "desplazamiento Y"},
        {nudo.NumGDL[GZ] > 0, TipoGiro, RigidezGiro, "giro Z"},
    };
    // Only directions the node has and whose type is 2 ("Rigidez") are checked, in X, Y, rotation
    // order, and the first failure stops the check. !(> 0) also rejects NaN. Example: TipoY 2 with
    // RigidezY 0 gives the "desplazamiento Y" message.
    for (const auto& d : direcciones)
        if (d.existe && d.tipo == 2 && !(d.rigidez > 0.0f)) {
            AfxMessageBox(Formatea("La rigidez del %s debe ser mayor que cero", d.nombre), MB_OK | MB_ICONWARNING);
            return false;
        }
    return true;
}

// --- CDialogCrearApoyoElastico ---

CDialogCrearApoyoElastico::CDialogCrearApoyoElastico()
    : CDialogApoyoNudo(IDD_CREAR_APOYO_ELASTICO, "El giro indicado (%d) no es correcto\n")
{
}

void CDialogCrearApoyoElastico::DoDataExchange(CDataExchange* pDX)
{
    // No radio groups here: only the three stiffness edits are exchanged.
    CDialogApoyoNudo::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIGADURA_RIGIDEZ_X, RigidezX);
    DDX_Text(pDX, IDC_LIGADURA_RIGIDEZ_Y, RigidezY);
    DDX_Text(pDX, IDC_LIGADURA_RIGIDEZ_GIRO, RigidezGiro);
}

void CDialogCrearApoyoElastico::HabilitaDirecciones(bool x, bool y, bool giro)
{
    CDialogApoyoNudo::HabilitaDirecciones(x, y, giro);
    // Each edit follows directly whether the node has that direction.
    GetDlgItem(IDC_LIGADURA_RIGIDEZ_X)->EnableWindow(x);
    GetDlgItem(IDC_LIGADURA_RIGIDEZ_Y)->EnableWindow(y);
    GetDlgItem(IDC_LIGADURA_RIGIDEZ_GIRO)->EnableWindow(giro);
}

bool CDialogCrearApoyoElastico::CompruebaRigideces(const ::Nudo& nudo)
{
    // A stiffness of 0 leaves the direction free; a negative one is no spring.
    const struct {
        bool existe;
        float rigidez;
        const char* nombre;
    } direcciones[3] = {
        {nudo.NumGDL[DX] > 0, RigidezX, "desplazamiento X"},
        {nudo.NumGDL[DY] > 0, RigidezY, "desplazamiento Y"},
        {nudo.NumGDL[GZ] > 0, RigidezGiro, "giro Z"},
    };
    // Zero passes, and directions the node lacks are skipped even when their value is negative.
    for (const auto& d : direcciones)
        if (d.existe && d.rigidez < 0.0f) {
            AfxMessageBox(Formatea("La rigidez del %s no puede ser negativa", d.nombre), MB_OK | MB_ICONWARNING);
            return false;
        }
    return true;
}
