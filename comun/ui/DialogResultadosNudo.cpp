/*
 * Shows one node's stored displacements or support reactions for a chosen load case, and a case's
 * critical buckling load. OnInitDialog binds each rotation-order box to OnChangeGiro and fills the
 * case and node combos, taking the node list from the RellenaNudos hook. It then runs
 * OnChangeNudo, which sets Hipotesis, measures Escala over the whole case, sets NudoActual and
 * shows every translation and the order-0 rotation of each kind. OnChangeGiro later shows the
 * rotation whose order is typed. Every value is read by LeeValor at the node's Indice plus the
 * order, so the hooks Traslaciones, CajasGiro, Valor, Numero and LeeValor set apart the plane,
 * space, displacement and reaction forms.
 */
#include "comun/ui/DialogResultadosNudo.h"

#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>
#include <cmath>

namespace {

// The translations and the rotation kinds of the space forms, with each
// kind's number edit and spin.
const std::vector<int> TraslacionesEspacio = {DX, DY, DZ};
// Each entry ties a rotation kind to its order box and spin: OnInitDialog binds the box's handler
// and OnChangeNudo sets the spin's range from it.
const std::vector<CDialogResultadosNudo::CajaGiro> CajasGiroEspacio = {
    {GX, IDC_RES_NUDO3_NUMERO_X, IDC_RES_NUDO3_SPIN_X},
    {GY, IDC_RES_NUDO3_NUMERO_Y, IDC_RES_NUDO3_SPIN_Y},
    {GZ, IDC_RES_NUDO3_NUMERO_Z, IDC_RES_NUDO3_SPIN_Z},
};

}  // namespace

// --- CDialogResultadosNudo ---

CDialogResultadosNudo::CDialogResultadosNudo(int idPlantilla) : CDialog(idPlantilla)
{
    // A new node and a new case both need every value reread.
    Conecta(CBN_SELCHANGE, IDC_RES_NUDO, [this] { OnChangeNudo(); });
    Conecta(CBN_SELCHANGE, IDC_RES_HIPOTESIS, [this] { OnChangeNudo(); });
}

void CDialogResultadosNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RES_NUDO, ComboNudo);
    DDX_Control(pDX, IDC_RES_HIPOTESIS, ComboHipotesis);
}

std::vector<int> CDialogResultadosNudo::Traslaciones() const
{
    // Plane form: only DX and DY are translations.
    return {DX, DY};
}

std::vector<CDialogResultadosNudo::CajaGiro> CDialogResultadosNudo::CajasGiro() const
{
    // The plane form has one rotation kind, GZ, with one order box and one spin.
    return {{GZ, IDC_RES_NUDO_NUMERO_GIRO, IDC_RES_NUDO_SPIN_GIRO}};
}

void CDialogResultadosNudo::RellenaNudos()
{
    AnadeNudos(ComboNudo, Estructura);
}

bool CDialogResultadosNudo::OnInitDialog()
{
    CDialog::OnInitDialog();
    // OnChangeGiro does nothing while this is 0.
    Inicializado = 1;
    // The handlers of the rotation numbers are bound here, where the form's
    // own boxes are known.
    for (const CajaGiro& caja : CajasGiro()) {
        const int direccion = caja.Direccion;
        // direccion is captured by value, so each box's handler keeps its own rotation kind.
        Conecta(EN_CHANGE, caja.IdNumero, [this, direccion] { OnChangeGiro(direccion); });
    }
    for (const auto& h : Estructura->ListaHipotesis)
        AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, Hipotesis);
    RellenaNudos();
    // Locked only when the given Nudo was selected and Modo is nonzero.
    if (EligeObjeto(ComboNudo, Nudo) && Modo != 0)
        ComboNudo.EnableWindow(false);
    // Fills the boxes for the preselected node and case at once.
    OnChangeNudo();
    return true;
}

double CDialogResultadosNudo::ValorDe(int direccion, int orden) const
{
    // A node without that degree of freedom (no element reaches it, or only
    // pinned ends) has nothing to show: 0, without a message.
    if (!NudoActual || !Hipotesis || orden < 0 || orden >= NudoActual->NumGDL[direccion] ||
        NudoActual->Indice[direccion] < 0)
        return 0.0;
    // A node's degrees of one kind are read as consecutive global indices from Indice[direccion]:
    // with Indice 12 and three rotations, order 2 reads index 14.
    const double valor = LeeValor(*Hipotesis, NudoActual->Indice[direccion] + orden);
    // The round-off of the solution (a clamped node moving by 1e-13) shows
    // as the 0 it stands for.
    return std::fabs(valor) <= 1e-9 * Escala[EsTraslacion(direccion) ? 0 : 1] ? 0.0 : valor;
}

bool CDialogResultadosNudo::EsTraslacion(int direccion) const
{
    const std::vector<int> traslaciones = Traslaciones();
    // Any direction the form's Traslaciones omits counts as a rotation and uses the second scale.
    return std::find(traslaciones.begin(), traslaciones.end(), direccion) != traslaciones.end();
}

void CDialogResultadosNudo::MideEscalas()
{
    Escala[0] = Escala[1] = 0.0;
    // With no case both scales stay 0, so ValorDe then zeroes only exact zeros.
    if (!Estructura || !Hipotesis)
        return;
    // Over every node and the direction codes 0 to 5, skipping those without an index, so the
    // threshold is relative to the largest value of its kind anywhere in the case.
    for (const auto& n : Estructura->ListaNudos)
        for (int d = 0; d < 6; ++d) {
            if (n->Indice[d] < 0)
                continue;
            double& escala = Escala[EsTraslacion(d) ? 0 : 1];
            for (int o = 0; o < n->NumGDL[d]; ++o)
                escala = std::max(escala, std::fabs(LeeValor(*Hipotesis, n->Indice[d] + o)));
        }
}

void CDialogResultadosNudo::OnChangeNudo()
{
    UpdateData(true);
    ::Hipotesis* hipotesis = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    const std::vector<CajaGiro> cajas = CajasGiro();
    // With no case or no node chosen, the spins are disabled and the values shown stay as they
    // were; nothing is written back.
    if (!hipotesis || !nudo) {
        for (const CajaGiro& caja : cajas)
            GetDlgItem(caja.IdSpin)->EnableWindow(false);
        return;
    }
    // Hipotesis must be set before MideEscalas, and NudoActual before ValorDe, since they read
    // them.
    Hipotesis = hipotesis;
    MideEscalas();
    NudoActual = nudo;
    for (int direccion : Traslaciones())
        Valor(direccion) = static_cast<float>(ValorDe(direccion, 0));
    for (const CajaGiro& caja : cajas) {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(caja.IdSpin));
        const int n = nudo->NumGDL[caja.Direccion];
        // Range 0 to n - 1, held at 0 for a node with no rotation of that kind; the spin is usable
        // only with two or more. A node with three GZ rotations gets 0 to 2.
        spin->SetRange(0, std::max(n - 1, 0));
        spin->EnableWindow(n > 1);
        // The value shown is the rotation of order 0, and so is the number.
        Numero(caja.Direccion) = 0;
        Valor(caja.Direccion) = static_cast<float>(ValorDe(caja.Direccion, 0));
    }
    UpdateData(false);
}

void CDialogResultadosNudo::OnChangeGiro(int direccion)
{
    if (!Inicializado)
        return;
    UpdateData(true);
    const int numero = Numero(direccion);
    const int n = NudoActual ? NudoActual->NumGDL[direccion] : 0;
    // A typed order outside 0 to n - 1 shows 0: with two rotations, order 5 reads 0 without a
    // message.
    Valor(direccion) = numero >= 0 && numero < n ? static_cast<float>(ValorDe(direccion, numero)) : 0.0f;
    UpdateData(false);
}

// --- CDialogDeforNudo ---

CDialogDeforNudo::CDialogDeforNudo() : CDialogResultadosNudo(IDD_DEFOR_NUDO) {}

void CDialogDeforNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialogResultadosNudo::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RES_NUDO_SPIN_GIRO, SpinGiro);
    DDX_Text(pDX, IDC_RES_NUDO_X, DespX);
    DDX_Text(pDX, IDC_RES_NUDO_Y, DespY);
    DDX_Text(pDX, IDC_RES_NUDO_GIRO, GiroZ);
    DDX_Text(pDX, IDC_RES_NUDO_NUMERO_GIRO, NumeroGiro);
}

float& CDialogDeforNudo::Valor(int direccion)
{
    // DX and DY have their own boxes; every other direction lands on GiroZ.
    return direccion == DX ? DespX : direccion == DY ? DespY : GiroZ;
}

int& CDialogDeforNudo::Numero(int)
{
    // The plane form has one order box, whatever the direction.
    return NumeroGiro;
}

double CDialogDeforNudo::LeeValor(const ::Hipotesis& hipotesis, int indice) const
{
    return hipotesis.GetDesp(indice);
}

// --- CDialogReacNudo ---

CDialogReacNudo::CDialogReacNudo() : CDialogResultadosNudo(IDD_REAC_NUDO) {}

void CDialogReacNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialogResultadosNudo::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RES_NUDO_SPIN_GIRO, SpinGiro);
    DDX_Text(pDX, IDC_RES_NUDO_X, FX);
    DDX_Text(pDX, IDC_RES_NUDO_Y, FY);
    DDX_Text(pDX, IDC_RES_NUDO_GIRO, MZ);
    DDX_Text(pDX, IDC_RES_NUDO_NUMERO_GIRO, NumeroGiro);
}

float& CDialogReacNudo::Valor(int direccion)
{
    return direccion == DX ? FX : direccion == DY ? FY : MZ;
}

int& CDialogReacNudo::Numero(int)
{
    return NumeroGiro;
}

double CDialogReacNudo::LeeValor(const ::Hipotesis& hipotesis, int indice) const
{
    // Reactions are read at the same global indices as the displacements.
    return hipotesis.GetReac(indice);
}

// Only nodes named by some support appear, in node order.
void CDialogReacNudo::RellenaNudos()
{
    // One entry a support: a node with two supports is listed twice.
    for (const auto& nudo : Estructura->ListaNudos)
        for (const auto& ligadura : Estructura->ListaLigaduras)
            if (ligadura->Nudo == nudo.get())
                AnadeObjeto(ComboNudo, TextoNudoDialogo(*nudo), nudo.get());
}

// --- CDialogDeforNudo3D ---

CDialogDeforNudo3D::CDialogDeforNudo3D() : CDialogDeforNudo(IDD_DEFOR_NUDO) {}

void CDialogDeforNudo3D::DoDataExchange(CDataExchange* pDX)
{
    // The plane form's boxes are not in this template.
    CDialogResultadosNudo::DoDataExchange(pDX);
    // Binds only the space boxes; OnChangeNudo reaches the spins through GetDlgItem.
    DDX_Text(pDX, IDC_RES_NUDO3_X, DespX);
    DDX_Text(pDX, IDC_RES_NUDO3_Y, DespY);
    DDX_Text(pDX, IDC_RES_NUDO3_Z, DespZ);
    DDX_Text(pDX, IDC_RES_NUDO3_GIRO_X, GiroX);
    DDX_Text(pDX, IDC_RES_NUDO3_GIRO_Y, GiroY);
    DDX_Text(pDX, IDC_RES_NUDO3_GIRO_Z, GiroZ);
    DDX_Text(pDX, IDC_RES_NUDO3_NUMERO_X, NumeroGiroX);
    DDX_Text(pDX, IDC_RES_NUDO3_NUMERO_Y, NumeroGiroY);
    DDX_Text(pDX, IDC_RES_NUDO3_NUMERO_Z, NumeroGiroZ);
}

std::vector<int> CDialogDeforNudo3D::Traslaciones() const
{
    return TraslacionesEspacio;
}

std::vector<CDialogResultadosNudo::CajaGiro> CDialogDeforNudo3D::CajasGiro() const
{
    return CajasGiroEspacio;
}

float& CDialogDeforNudo3D::Valor(int direccion)
{
    switch (direccion) {
    case DX: return DespX;
    case DY: return DespY;
    case DZ: return DespZ;
    case GX: return GiroX;
    case GY: return GiroY;
    // GZ and any direction not listed fall to GiroZ.
    default: return GiroZ;
    }
}

int& CDialogDeforNudo3D::Numero(int direccion)
{
    // GX and GY have their own order boxes; any other direction uses the Z one.
    return direccion == GX ? NumeroGiroX : direccion == GY ? NumeroGiroY : NumeroGiroZ;
}

void CDialogDeforNudo3D::RellenaNudos()
{
    // Every node is listed, each with its GetTexto, not only supported ones.
    for (const auto& nudo : Estructura->ListaNudos)
        AnadeObjeto(ComboNudo, nudo->GetTexto(), nudo.get());
}

// --- CDialogReacNudo3D ---

CDialogReacNudo3D::CDialogReacNudo3D() : CDialogReacNudo(IDD_REAC_NUDO) {}

void CDialogReacNudo3D::DoDataExchange(CDataExchange* pDX)
{
    CDialogResultadosNudo::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RES_NUDO3_X, FX);
    DDX_Text(pDX, IDC_RES_NUDO3_Y, FY);
    DDX_Text(pDX, IDC_RES_NUDO3_Z, FZ);
    DDX_Text(pDX, IDC_RES_NUDO3_GIRO_X, MX);
    DDX_Text(pDX, IDC_RES_NUDO3_GIRO_Y, MY);
    DDX_Text(pDX, IDC_RES_NUDO3_GIRO_Z, MZ);
    DDX_Text(pDX, IDC_RES_NUDO3_NUMERO_X, NumeroGiroX);
    DDX_Text(pDX, IDC_RES_NUDO3_NUMERO_Y, NumeroGiroY);
    DDX_Text(pDX, IDC_RES_NUDO3_NUMERO_Z, NumeroGiroZ);
}

std::vector<int> CDialogReacNudo3D::Traslaciones() const
{
    return TraslacionesEspacio;
}

std::vector<CDialogResultadosNudo::CajaGiro> CDialogReacNudo3D::CajasGiro() const
{
    return CajasGiroEspacio;
}

float& CDialogReacNudo3D::Valor(int direccion)
{
    switch (direccion) {
    case DX: return FX;
    case DY: return FY;
    case DZ: return FZ;
    case GX: return MX;
    case GY: return MY;
    default: return MZ;
    }
}

int& CDialogReacNudo3D::Numero(int direccion)
{
    return direccion == GX ? NumeroGiroX : direccion == GY ? NumeroGiroY : NumeroGiroZ;
}

void CDialogReacNudo3D::RellenaNudos()
{
    // One entry a support, each with its node's Z: two supported nodes that
    // differ only in Z read apart.
    for (const auto& nudo : Estructura->ListaNudos)
        for (const auto& ligadura : Estructura->ListaLigaduras)
            if (ligadura->Nudo == nudo.get())
                AnadeObjeto(ComboNudo, nudo->GetTexto(), nudo.get());
}

// --- CDialogCargaPandeo ---

CDialogCargaPandeo::CDialogCargaPandeo() : CDialogCargaPandeo(IDD_CARGA_PANDEO) {}

CDialogCargaPandeo::CDialogCargaPandeo(int idPlantilla) : CDialog(idPlantilla)
{
    // Only the case choice changes the load shown.
    Conecta(CBN_SELCHANGE, IDC_RES_HIPOTESIS, [this] { OnChangeHipotesis(); });
}

void CDialogCargaPandeo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RES_HIPOTESIS, ComboHipotesis);
    DDX_Text(pDX, IDC_CARGA_CRITICA, CargaCritica);
}

bool CDialogCargaPandeo::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const auto& h : Estructura->ListaHipotesis)
        AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, Hipotesis);
    OnChangeHipotesis();
    return true;
}

void CDialogCargaPandeo::OnChangeHipotesis()
{
    // With no case chosen, the last load and Hipotesis stay.
    if (::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis)) {
        Hipotesis = h;
        // Narrowed to float for the edit box.
        CargaCritica = static_cast<float>(h->CargaCritica);
    }
    UpdateData(false);
}

void CDialogCargaPandeo::OnOK()
{
    // Nothing typed in the form is read back; OK only closes it with IDOK.
    EndDialog(IDOK);
}
