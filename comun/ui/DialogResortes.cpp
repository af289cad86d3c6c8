/*
 * Dialogs that create or edit rotational springs at a node: the plane form's Z spring and the
 * space form's springs about X, Y or Z. A spring joins two rotations of one node, given by their
 * order numbers. The create dialogs ask for a node, a stiffness and two orders. The edit dialogs
 * list existing springs and load the chosen one's node, stiffness and orders into the fields on
 * each selection. At OK both kinds run shared checks before returning the spring and node to the
 * caller.
 */
#include "comun/ui/DialogResortes.h"

#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

bool CompruebaGirosResorte(int giro1, int giro2)
{
    // Both orders must be non-negative. Callers reject equal orders first, so (-1, -1) reports the
    // equality message, not this one.
    if (giro1 >= 0 && giro2 >= 0)
        return true;
    AfxMessageBox("Los giros deben ser >=0", MB_OK | MB_ICONWARNING);
    return false;
}

namespace {

// Fills an edit dialog's fields from the spring chosen in its list: its node,
// stiffness and the orders of the two rotations it joins there.
void LeeResorte(const ::Elemento& resorte, ::Nudo*& nudo, CComboBox& comboNudo, float& rigidez, int& giro1,
                int& giro2)
{
    // The spring's node is taken as its first end, and the two orders are those the spring uses at
    // that node, in slots 0 and 1.
    nudo = resorte.N1;
    EligeObjeto(comboNudo, nudo);
    rigidez = static_cast<float>(resorte.Rigidez);
    giro1 = resorte.GetOrdenGDL(nudo, 0);
    giro2 = resorte.GetOrdenGDL(nudo, 1);
}

// The first checks at OK of an edit dialog: a spring chosen, two distinct
// rotations and a node. False (with the message shown) when one fails.
bool EligeResorteYNudo(CComboBox& comboResorte, CComboBox& comboNudo, int giro1, int giro2,
                       ::Elemento*& resorte, ::Nudo*& nudo)
{
    // The checks run in this order and stop at the first failure, so a missing spring hides the
    // other messages.
    resorte = ObjetoElegido<::Elemento>(comboResorte);
    if (!resorte) {
        AfxMessageBox("Seleccione un resorte", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (giro1 == giro2) {
        AfxMessageBox("Los giros deben ser distintos", MB_OK | MB_ICONWARNING);
        return false;
    }
    nudo = ObjetoElegido<::Nudo>(comboNudo);
    if (!nudo) {
        AfxMessageBox("Elija un nudo", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

}  // namespace

// --- CDialogCrearMuelleGZ ---

CDialogCrearMuelleGZ::CDialogCrearMuelleGZ() : CDialog(IDD_CREAR_MUELLE_GZ) {}

void CDialogCrearMuelleGZ::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MUELLE_NUDO, ComboNudo);
    DDX_Control(pDX, IDC_RESORTE_SPIN_GIRO1, SpinGiro1);
    DDX_Control(pDX, IDC_RESORTE_SPIN_GIRO2, SpinGiro2);
    DDX_Text(pDX, IDC_MUELLE_NUMERO, Numero);
    DDX_Text(pDX, IDC_MUELLE_RIGIDEZ, Rigidez);
    DDX_Text(pDX, IDC_RESORTE_GIRO1, NumeroGiro1);
    DDX_Text(pDX, IDC_RESORTE_GIRO2, NumeroGiro2);
}

bool CDialogCrearMuelleGZ::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboNudo.ResetContent();
    AnadeNudos(ComboNudo, Estructura);
    // EligeObjeto is given null, so no caller node is used as a preselection.
    EligeObjeto(ComboNudo, nullptr);
    SpinGiro1.SetRange(0, 9999);
    SpinGiro2.SetRange(0, 9999);
    // Pushes the caller's Numero, Rigidez and orders into the fields.
    UpdateData(false);
    return true;
}

void CDialogCrearMuelleGZ::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Elija un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    // Equality is checked before sign, so (-1, -1) reports that the rotations must differ.
    if (NumeroGiro1 == NumeroGiro2) {
        AfxMessageBox("Los giros deben ser diferentes", MB_OK | MB_ICONWARNING);
        return;
    }
    if (!CompruebaGirosResorte(NumeroGiro1, NumeroGiro2))
        return;
    // Nudo is written only once every check has passed.
    Nudo = nudo;
    EndDialog(IDOK);
}

// --- CDialogEditarResorteGZ ---

CDialogEditarResorteGZ::CDialogEditarResorteGZ() : CDialog(IDD_EDITAR_RESORTE_GZ)
{
    Conecta(CBN_SELCHANGE, IDC_RESORTE_ELEGIDO, [this] { OnChangeResorte(); });
}

void CDialogEditarResorteGZ::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESORTE_ELEGIDO, ComboResorte);
    DDX_Control(pDX, IDC_RESORTE_NUDO, ComboNudo);
    DDX_Control(pDX, IDC_RESORTE_SPIN_GIRO1, SpinGiro1);
    DDX_Control(pDX, IDC_RESORTE_SPIN_GIRO2, SpinGiro2);
    DDX_Text(pDX, IDC_RESORTE_RIGIDEZ, Rigidez);
    DDX_Text(pDX, IDC_RESORTE_GIRO1, NumeroGiro1);
    DDX_Text(pDX, IDC_RESORTE_GIRO2, NumeroGiro2);
}

bool CDialogEditarResorteGZ::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboResorte.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (e->Tipo == TipoREGZ)
                AnadeObjeto(ComboResorte, e->GetDescripcion(), e.get());
    // Only Z springs are listed. Modo 1 locks the list when EligeObjeto reports the preselection
    // as chosen.
    if (EligeObjeto(ComboResorte, ElementoSeleccionado) && Modo == 1)
        ComboResorte.EnableWindow(false);
    ComboNudo.ResetContent();
    // The node list must be filled before OnChangeResorte runs, so that it can select the spring's
    // node in it.
    AnadeNudos(ComboNudo, Estructura);
    SpinGiro1.SetRange(0, 9999);
    SpinGiro2.SetRange(0, 9999);
    OnChangeResorte();
    return true;
}

void CDialogEditarResorteGZ::OnChangeResorte()
{
    ::Elemento* resorte = ObjetoElegido<::Elemento>(ComboResorte);
    // With no spring chosen, the fields and Elemento keep their previous values.
    if (!resorte)
        return;
    // Elemento follows the selection as soon as it changes, before OK.
    Elemento = resorte;
    LeeResorte(*resorte, Nudo, ComboNudo, Rigidez, NumeroGiro1, NumeroGiro2);
    UpdateData(false);
}

void CDialogEditarResorteGZ::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Elemento* resorte = nullptr;
    ::Nudo* nudo = nullptr;
    // EligeResorteYNudo rejects a missing spring, equal orders and a missing node; the sign check
    // follows.
    if (!EligeResorteYNudo(ComboResorte, ComboNudo, NumeroGiro1, NumeroGiro2, resorte, nudo))
        return;
    if (!CompruebaGirosResorte(NumeroGiro1, NumeroGiro2))
        return;
    Elemento = resorte;
    Nudo = nudo;
    EndDialog(IDOK);
}

namespace {

// The type code and the axis letter of each spring.
struct EjeResorte {
    const char* Tipo;
    const char* Letra;
};
// EjeDe returns pointers into this table, which lives for the whole program.
constexpr EjeResorte Ejes[3] = {{TipoREGX, "X"}, {TipoREGY, "Y"}, {TipoREGZ, "Z"}};

const EjeResorte* EjeDe(const Elemento& e)
{
    // Returns null for any element whose type is none of the three springs; the edit list uses
    // that as its filter.
    for (const EjeResorte& eje : Ejes)
        if (e.Tipo == eje.Tipo)
            return &eje;
    return nullptr;
}

}  // namespace

// --- CDialogCrearMuelleGiro ---

CDialogCrearMuelleGiro::CDialogCrearMuelleGiro() : CDialog(IDD_CREAR_MUELLE_GZ) {}

void CDialogCrearMuelleGiro::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MUELLE_NUDO_ESPACIO, ComboNudo);
    DDX_Text(pDX, IDC_MUELLE_RIGIDEZ_ESPACIO, Rigidez);
    DDX_Text(pDX, IDC_RESORTE_GIRO1, NumeroGiro1);
    DDX_Text(pDX, IDC_RESORTE_GIRO2, NumeroGiro2);
    DDX_Radio(pDX, IDC_MUELLE_GIRO_X, Eje);
    DDX_Text(pDX, IDC_MUELLE_NUMERO_ESPACIO, Numero);
}

bool CDialogCrearMuelleGiro::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboNudo.ResetContent();
    if (Estructura)
        for (const auto& n : Estructura->ListaNudos)
            AnadeObjeto(ComboNudo, n->GetTexto(), n.get());
    // Nudo, Eje and both orders are reset at each opening, so values the caller set in them are
    // discarded; Numero and Rigidez are kept.
    Nudo = nullptr;
    EligeObjeto(ComboNudo, nullptr);
    // Eje 0 selects the first radio button of the group, the X button.
    Eje = 0;
    NumeroGiro1 = NumeroGiro2 = 0;
    UpdateData(false);
    return true;
}

void CDialogCrearMuelleGiro::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Elija un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    if (NumeroGiro1 == NumeroGiro2) {
        AfxMessageBox("Los dos giros deben ser diferentes", MB_OK | MB_ICONWARNING);
        return;
    }
    if (!CompruebaGirosResorte(NumeroGiro1, NumeroGiro2))
        return;
    Nudo = nudo;
    EndDialog(IDOK);
}

// --- CDialogEditarResortesGiro ---

CDialogEditarResortesGiro::CDialogEditarResortesGiro() : CDialog(IDD_EDITAR_RESORTES_GIRO)
{
    Conecta(CBN_SELCHANGE, IDC_RESORTE_ELEGIDO, [this] { OnChangeResorte(); });
}

void CDialogEditarResortesGiro::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESORTE_ELEGIDO, ComboResorte);
    DDX_Control(pDX, IDC_RESORTE_NUDO, ComboNudo);
    DDX_Text(pDX, IDC_RESORTE_RIGIDEZ, Rigidez);
    DDX_Text(pDX, IDC_RESORTE_GIRO1, NumeroGiro1);
    DDX_Text(pDX, IDC_RESORTE_GIRO2, NumeroGiro2);
    DDX_Text(pDX, IDC_RESORTE_DIRECCION, Direccion);
}

bool CDialogEditarResortesGiro::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboResorte.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (EjeDe(*e))
                AnadeObjeto(ComboResorte, e->GetDescripcion(), e.get());
    if (EligeObjeto(ComboResorte, ElementoSeleccionado) && Modo == 1)
        ComboResorte.EnableWindow(false);
    ComboNudo.ResetContent();
    if (Estructura)
        for (const auto& n : Estructura->ListaNudos)
            AnadeObjeto(ComboNudo, n->GetTexto(), n.get());
    // Loads the preselected spring, if there is one, into the fields.
    OnChangeResorte();
    return true;
}

void CDialogEditarResortesGiro::OnChangeResorte()
{
    ::Elemento* resorte = ObjetoElegido<::Elemento>(ComboResorte);
    if (!resorte)
        return;
    Elemento = resorte;
    LeeResorte(*resorte, Nudo, ComboNudo, Rigidez, NumeroGiro1, NumeroGiro2);
    const EjeResorte* eje = EjeDe(*resorte);
    // Direccion shows the spring's axis letter, and is empty when the spring's type is not in the
    // table.
    Direccion = eje ? eje->Letra : "";
    UpdateData(false);
}

void CDialogEditarResortesGiro::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Elemento* resorte = nullptr;
    ::Nudo* nudo = nullptr;
    // Runs the same checks, in the same order, as the plane edit dialog.
    if (!EligeResorteYNudo(ComboResorte, ComboNudo, NumeroGiro1, NumeroGiro2, resorte, nudo))
        return;
    if (!CompruebaGirosResorte(NumeroGiro1, NumeroGiro2))
        return;
    // The outputs are written only after every check has passed.
    Elemento = resorte;
    Nudo = nudo;
    EndDialog(IDOK);
}
