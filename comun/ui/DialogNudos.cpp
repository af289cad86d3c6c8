#include "comun/ui/DialogNudos.h"

#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>
#include <cmath>

Nudo* NudoEnPuntoEspacio(const Estructura* estructura, double x, double y, double z, const Nudo* excluido)
{
    if (!estructura)
        return nullptr;
    // As in the plane lists: a few float steps of the largest coordinate.
    for (const auto& n : estructura->ListaNudos) {
        if (n.get() == excluido)
            continue;
        const double escala = std::max({1.0, std::fabs(x), std::fabs(y), std::fabs(z), std::fabs(n->X),
                                        std::fabs(n->Y), std::fabs(n->Z)});
        const double tolerancia = 1e-6 * escala;
        if (std::fabs(n->X - x) <= tolerancia && std::fabs(n->Y - y) <= tolerancia &&
            std::fabs(n->Z - z) <= tolerancia)
            return n.get();
    }
    return nullptr;
}

namespace {

// The node standing where the form's coordinates point.
Nudo* NudoEnPuntoForma(bool espacial, const Estructura* estructura, float x, float y, float z,
                       const Nudo* excluido = nullptr)
{
    return espacial ? NudoEnPuntoEspacio(estructura, x, y, z, excluido) : NudoEnPunto(estructura, x, y, excluido);
}

}  // namespace

// --- CDialogCrearNudo ---

CDialogCrearNudo::CDialogCrearNudo(bool espacial) : CDialog(IDD_CREAR_NUDO), Espacial(espacial) {}

void CDialogCrearNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NUDO_NUMERO, Numero);
    DDX_Text(pDX, IDC_NUDO_X, X);
    DDX_Text(pDX, IDC_NUDO_Y, Y);
    if (Espacial)
        DDX_Text(pDX, IDC_NUDO_Z, Z);
}

void CDialogCrearNudo::OnOK()
{
    if (!UpdateData(true))
        return;
    if (const ::Nudo* otro = NudoEnPuntoForma(Espacial, Estructura, X, Y, Z)) {
        AfxMessageBox(Formatea("El nudo %d ya está en ese punto\nNudo no creado", otro->ID), MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

// --- CDialogEditarNudos ---

CDialogEditarNudos::CDialogEditarNudos(bool espacial) : CDialog(IDD_EDITAR_NUDOS), Espacial(espacial)
{
    Conecta(CBN_SELCHANGE, IDC_NUDO_EDITADO, [this] { OnChangeNudo(); });
}

void CDialogEditarNudos::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NUDO_EDITADO, ComboNudo);
    DDX_Text(pDX, IDC_NUDO_X, X);
    DDX_Text(pDX, IDC_NUDO_Y, Y);
    if (Espacial)
        DDX_Text(pDX, IDC_NUDO_Z, Z);
}

bool CDialogEditarNudos::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboNudo.ResetContent();
    if (Estructura)
        for (const auto& n : Estructura->ListaNudos)
            AnadeObjeto(ComboNudo, Formatea("%d", n->ID), n.get());
    if (EligeObjeto(ComboNudo, NudoSeleccionado) && Modo == 1)
        ComboNudo.EnableWindow(false);
    OnChangeNudo();
    return true;
}

void CDialogEditarNudos::OnChangeNudo()
{
    const ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo)
        return;
    X = static_cast<float>(nudo->X);
    Y = static_cast<float>(nudo->Y);
    Z = static_cast<float>(nudo->Z);
    UpdateData(false);
}

void CDialogEditarNudos::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Seleccione un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    if (const ::Nudo* otro = NudoEnPuntoForma(Espacial, Estructura, X, Y, Z, nudo)) {
        AfxMessageBox(Formatea("El nudo %d ya está en ese punto\nNudo no movido", otro->ID), MB_OK | MB_ICONWARNING);
        return;
    }
    Nudo = nudo;
    EndDialog(IDOK);
}
