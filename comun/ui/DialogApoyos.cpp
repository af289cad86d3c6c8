/*
 * Implements the node support dialogs on a shared base. CDialogApoyoNudo fills the node combo. On
 * each node change it reads the node's NumGDL counts, enables the directions the node has, and
 * resets each rotation order and its spin range. The two derived dialogs extend
 * HabilitaDirecciones and DoDataExchange with their own per-direction tables (Condiciones,
 * Direcciones), and Espacial picks the plane or space table. The tables and GiroForma hold member
 * pointers, so one loop serves both the three-direction and the six-direction forms. OnOK checks
 * every rotation order against the node's count before the dialog closes.
 */
#include "comun/ui/DialogApoyos.h"

#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <utility>

// --- CDialogApoyoNudo ---

CDialogApoyoNudo::CDialogApoyoNudo(int idPlantilla, bool espacial, std::vector<GiroForma> giros)
    : CDialog(idPlantilla), Espacial(espacial), Giros(std::move(giros))
{
    Conecta(CBN_SELCHANGE, IDC_LIGADURA_NUDO, [this] { OnChangeNudo(); });
}

void CDialogApoyoNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIGADURA_NUDO, ComboNudo);
    for (const GiroForma& g : Giros)
        DDX_Control(pDX, g.IdSpin, this->*g.Spin);
    for (const GiroForma& g : Giros)
        DDX_Text(pDX, g.IdNumero, this->*g.Numero);
}

bool CDialogApoyoNudo::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboNudo.ResetContent();
    // The space form lists the nodes with their Z.
    if (Estructura) {
        if (Espacial)
            for (const auto& n : Estructura->ListaNudos)
                AnadeObjeto(ComboNudo, n->GetTexto(), n.get());
        else
            AnadeNudos(ComboNudo, Estructura);
    }
    // The list is locked in Modo 1 only when EligeObjeto reports the preselected node as chosen.
    // If that node is not listed, the list stays editable.
    if (EligeObjeto(ComboNudo, Nudo) && Modo == 1)
        ComboNudo.EnableWindow(false);
    // Runs the node-change logic once so the enabled directions and rotation orders match the
    // initial node.
    OnChangeNudo();
    return true;
}

void CDialogApoyoNudo::OnChangeNudo()
{
    // The other controls are read first, so the UpdateData(false) at the end writes back what they
    // hold instead of stale members.
    UpdateData(true);
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Defina un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    Nudo = nudo;
    // existe[d] is true when the node has at least one degree of freedom in direction d (DX .. GZ,
    // 0 to 5).
    bool existe[6];
    for (int d = 0; d < 6; ++d)
        existe[d] = nudo->NumGDL[d] > 0;
    HabilitaDirecciones(existe);
    // Each rotation starts on the node's first one, or on -1 when it has none.
    for (const GiroForma& g : Giros) {
        const int giros = nudo->NumGDL[g.Direccion];
        CSpinButtonCtrl& spin = this->*g.Spin;
        spin.EnableWindow(giros > 0);
        // Example: a node with NumGDL[GZ] = 3 gets order 0 and a spin range of 0..2. With none, it
        // gets -1 and a 0..0 range on a disabled spin.
        this->*g.Numero = giros > 0 ? 0 : -1;
        spin.SetRange(0, giros > 0 ? giros - 1 : 0);
    }
    UpdateData(false);
}

void CDialogApoyoNudo::HabilitaDirecciones(const bool existe[6])
{
    // Only the rotation number edits are handled here. The derived dialogs enable their own
    // direction controls after calling this.
    for (const GiroForma& g : Giros)
        GetDlgItem(g.IdNumero)->EnableWindow(existe[g.Direccion]);
}

void CDialogApoyoNudo::OnOK()
{
    // A failed exchange (a non-numeric entry) keeps the dialog open.
    if (!UpdateData(true))
        return;
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Defina un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    for (const GiroForma& g : Giros) {
        const int giros = nudo->NumGDL[g.Direccion];
        const int numero = this->*g.Numero;
        // Rotations the node lacks are skipped, so their -1 passes. Example: in the plane form,
        // order 2 on node 7, which has 2 rotations, shows "El giro indicado(2) no es correcto"
        // followed by "El nudo 7 tiene 2 giro(s)".
        if (giros > 0 && (numero < 0 || numero >= giros)) {
            AfxMessageBox(Formatea(g.Texto, numero) + Formatea(g.TextoNudo, nudo->ID, giros), MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // Nudo changes only once every order is valid, so a cancelled or refused OK leaves the
    // caller's node as OnChangeNudo last set it.
    Nudo = nudo;
    EndDialog(IDOK);
}

// --- CDialogCrearLigadura ---

namespace {

// Shared by the space forms of both dialogs; each takes the node ID and then its count of
// rotations about that axis.
const char* const TextoNudoX = "El nudo %d tiene %d giro(s) s/X";
const char* const TextoNudoY = "El nudo %d tiene %d giro(s) s/Y";
const char* const TextoNudoZ = "El nudo %d tiene %d giro(s) s/Z";

}  // namespace

// In the space form each rotation has its own edit and spin; the rotation about X uses SpinGiro,
// which the plane form uses for its single rotation about Z.
CDialogCrearLigadura::CDialogCrearLigadura(bool espacial)
    : CDialogApoyoNudo(
          IDD_CREAR_LIGADURA, espacial,
          espacial ? std::vector<GiroForma>{
                         {GX, IDC_LIGADURA_NUMERO_GX, IDC_LIGADURA_SPIN_GX, &CDialogApoyoNudo::NumeroGiroX,
                          &CDialogApoyoNudo::SpinGiro, "El giro X indicado (%d) no es correcto\n", TextoNudoX},
                         {GY, IDC_LIGADURA_NUMERO_GY, IDC_LIGADURA_SPIN_GY, &CDialogApoyoNudo::NumeroGiroY,
                          &CDialogApoyoNudo::SpinGiroY, "El giro Y indicado (%d) no es correcto\n", TextoNudoY},
                         {GZ, IDC_LIGADURA_NUMERO_GZ, IDC_LIGADURA_SPIN_GZ, &CDialogApoyoNudo::NumeroGiroZ,
                          &CDialogApoyoNudo::SpinGiroZ, "El giro Z indicado (%d) no es correcto\n", TextoNudoZ},
                     }
                   : std::vector<GiroForma>{
                         {GZ, IDC_LIGADURA_NUMERO_GIRO, IDC_LIGADURA_SPIN_GIRO, &CDialogApoyoNudo::NumeroGiro,
                          &CDialogApoyoNudo::SpinGiro, "El giro indicado(%d) no es correcto\n",
                          "El nudo %d tiene %d giro(s)"},
                     })
{
    // Only the three radios of each group (Libre, Fijo, Rigidez) get a handler, which carries the
    // group's direction; Ids[3], the stiffness edit, gets none. Condiciones() can run here because
    // the base has already set Espacial.
    for (const Condicion& c : Condiciones())
        for (int i = 0; i < 3; ++i)
            Conecta(BN_CLICKED, c.Ids[i], [this, d = c.Direccion] { OnTipo(d); });
}

const std::vector<CDialogCrearLigadura::Condicion>& CDialogCrearLigadura::Condiciones() const
{
    using C = CDialogCrearLigadura;
    // Function-local statics are built on the first call and shared by every instance; member
    // pointers need no object. Both rotation-Z entries use the same control ids, but the plane
    // table exchanges TipoGiro and RigidezGiro, and the space table TipoGiroZ and RigidezGiroZ.
    static const std::vector<Condicion> plano = {
        {DX, {IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO, IDC_LIGADURA_X_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_X}, &C::TipoX,
         &C::RigidezX},
        {DY, {IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Y_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_Y}, &C::TipoY,
         &C::RigidezY},
        {GZ, {IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO, IDC_LIGADURA_GIRO_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GIRO},
         &C::TipoGiro, &C::RigidezGiro},
    };
    static const std::vector<Condicion> espacio = {
        {DX, {IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO, IDC_LIGADURA_X_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_X}, &C::TipoX,
         &C::RigidezX},
        {DY, {IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Y_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_Y}, &C::TipoY,
         &C::RigidezY},
        {DZ, {IDC_LIGADURA_Z_LIBRE, IDC_LIGADURA_Z_FIJO, IDC_LIGADURA_Z_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_Z}, &C::TipoZ,
         &C::RigidezZ},
        {GX, {IDC_LIGADURA_GX_LIBRE, IDC_LIGADURA_GX_FIJO, IDC_LIGADURA_GX_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GX},
         &C::TipoGiroX, &C::RigidezGiroX},
        {GY, {IDC_LIGADURA_GY_LIBRE, IDC_LIGADURA_GY_FIJO, IDC_LIGADURA_GY_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GY},
         &C::TipoGiroY, &C::RigidezGiroY},
        {GZ, {IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO, IDC_LIGADURA_GIRO_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GIRO},
         &C::TipoGiroZ, &C::RigidezGiroZ},
    };
    return Espacial ? espacio : plano;
}

void CDialogCrearLigadura::DoDataExchange(CDataExchange* pDX)
{
    CDialogApoyoNudo::DoDataExchange(pDX);
    for (const Condicion& c : Condiciones())
        DDX_Radio(pDX, c.Ids[0], this->*c.Tipo);
    for (const Condicion& c : Condiciones())
        DDX_Text(pDX, c.Ids[3], this->*c.Rigidez);
}

bool CDialogCrearLigadura::OnInitDialog()
{
    // When no node is chosen, OnChangeNudo returns before HabilitaDirecciones. This loop then
    // still sets each stiffness edit from its group's state.
    CDialogApoyoNudo::OnInitDialog();
    for (const Condicion& c : Condiciones())
        HabilitaRigidez(c);
    return true;
}

void CDialogCrearLigadura::HabilitaDirecciones(const bool existe[6])
{
    CDialogApoyoNudo::HabilitaDirecciones(existe);
    for (const Condicion& c : Condiciones()) {
        for (int i = 0; i < 3; ++i)
            GetDlgItem(c.Ids[i])->EnableWindow(existe[c.Direccion]);
        // Must follow the radio enabling, because HabilitaRigidez reads the first radio's enabled
        // state.
        HabilitaRigidez(c);
    }
}

void CDialogCrearLigadura::HabilitaRigidez(const Condicion& c)
{
    // The first radio's enabled state stands for the whole group, since HabilitaDirecciones
    // enables all three radios together.
    const bool habilitado = GetDlgItem(c.Ids[0])->IsWindowEnabled();
    // IsDlgButtonChecked reads the live button rather than the Tipo member, so a click not yet
    // exchanged counts.
    GetDlgItem(c.Ids[3])->EnableWindow(habilitado && IsDlgButtonChecked(c.Ids[2]));
}

void CDialogCrearLigadura::OnTipo(int direccion)
{
    // The click handler captured only the direction, so the group is looked up again in the table.
    for (const Condicion& c : Condiciones())
        if (c.Direccion == direccion)
            HabilitaRigidez(c);
}

// --- CDialogCrearApoyoElastico ---

CDialogCrearApoyoElastico::CDialogCrearApoyoElastico(bool espacial)
    : CDialogApoyoNudo(
          espacial ? IDD_CREAR_APOYO_ELASTICO_ESPACIO : IDD_CREAR_APOYO_ELASTICO, espacial,
          espacial ? std::vector<GiroForma>{
                         {GX, IDC_LIGADURA_NUMERO_GX, IDC_LIGADURA_SPIN_GX, &CDialogApoyoNudo::NumeroGiroX,
                          &CDialogApoyoNudo::SpinGiro, "El giro X indicado (%d) no es correcto\n", TextoNudoX},
                         {GY, IDC_LIGADURA_NUMERO_GY, IDC_APOYO_ELASTICO_SPIN_GY, &CDialogApoyoNudo::NumeroGiroY,
                          &CDialogApoyoNudo::SpinGiroY, "El giro Y indicado (%d) no es correcto\n", TextoNudoY},
                         {GZ, IDC_LIGADURA_NUMERO_GZ, IDC_APOYO_ELASTICO_SPIN_GZ, &CDialogApoyoNudo::NumeroGiroZ,
                          &CDialogApoyoNudo::SpinGiroZ, "El giro Z indicado (%d) no es correcto\n", TextoNudoZ},
                     }
                   : std::vector<GiroForma>{
                         {GZ, IDC_LIGADURA_NUMERO_GIRO, IDC_LIGADURA_SPIN_GIRO, &CDialogApoyoNudo::NumeroGiro,
                          &CDialogApoyoNudo::SpinGiro, "El giro indicado (%d) no es correcto\n",
                          "El nudo %d tiene %d giro(s)"},
                     })
{
}

// Like Condiciones: static tables shared by every instance. The space table adds DZ, GX and GY and
// exchanges RigidezGiroZ where the plane table exchanges RigidezGiro.
const std::vector<CDialogCrearApoyoElastico::Direccion>& CDialogCrearApoyoElastico::Direcciones() const
{
    using C = CDialogCrearApoyoElastico;
    static const std::vector<Direccion> plano = {
        {DX, IDC_LIGADURA_RIGIDEZ_X, &C::RigidezX},
        {DY, IDC_LIGADURA_RIGIDEZ_Y, &C::RigidezY},
        {GZ, IDC_LIGADURA_RIGIDEZ_GIRO, &C::RigidezGiro},
    };
    static const std::vector<Direccion> espacio = {
        {DX, IDC_LIGADURA_RIGIDEZ_X, &C::RigidezX},
        {DY, IDC_LIGADURA_RIGIDEZ_Y, &C::RigidezY},
        {DZ, IDC_LIGADURA_RIGIDEZ_Z, &C::RigidezZ},
        {GX, IDC_LIGADURA_RIGIDEZ_GX, &C::RigidezGiroX},
        {GY, IDC_LIGADURA_RIGIDEZ_GY, &C::RigidezGiroY},
        {GZ, IDC_LIGADURA_RIGIDEZ_GIRO, &C::RigidezGiroZ},
    };
    return Espacial ? espacio : plano;
}

void CDialogCrearApoyoElastico::DoDataExchange(CDataExchange* pDX)
{
    CDialogApoyoNudo::DoDataExchange(pDX);
    for (const Direccion& d : Direcciones())
        DDX_Text(pDX, d.Id, this->*d.Rigidez);
}

void CDialogCrearApoyoElastico::HabilitaDirecciones(const bool existe[6])
{
    CDialogApoyoNudo::HabilitaDirecciones(existe);
    for (const Direccion& d : Direcciones())
        GetDlgItem(d.Id)->EnableWindow(existe[d.Tipo]);
}
