/*
 * Lets the user create a node from typed coordinates or move an existing one, and stops a move
 * that would collapse a bar. CDialogEditarNudos lists the structure's nodes by ID and loads the
 * chosen node's coordinates into the fields on each selection. At OK it asks ExtremoEnPunto
 * whether a node at the other end of one of the node's bars already stands at the new point, and
 * only then publishes the node in Nudo.
 */
#include "comun/ui/DialogNudos.h"

#include "elements/Elemento.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>
#include <cmath>

namespace {

// Two points closer than a few float steps of their largest coordinate are
// one point.
bool MismoPuntoForma(const Nudo& n, bool espacial, double x, double y, double z)
{
    // In the plane form the node's Z is ignored, so a leftover Z never keeps two plane points
    // apart.
    const double nz = espacial ? n.Z : 0.0;
    const double escala = std::max({1.0, std::fabs(x), std::fabs(y), std::fabs(z), std::fabs(n.X), std::fabs(n.Y),
                                    std::fabs(nz)});
    // The tolerance is relative, with a floor of 1e-6 from the 1.0 in the scale. Near 1000 two
    // points within 0.001 match; near 0.5 they must be within 0.000001.
    const double tolerancia = 1e-6 * escala;
    return std::fabs(n.X - x) <= tolerancia && std::fabs(n.Y - y) <= tolerancia && std::fabs(nz - z) <= tolerancia;
}

}  // namespace

Nudo* ExtremoEnPunto(const Estructura* estructura, const Nudo* nudo, bool espacial, double x, double y, double z)
{
    if (!estructura)
        return nullptr;
    for (const auto& e : estructura->ListaElementos) {
        // Takes the opposite end of each bar that touches nudo. The check against nudo skips a bar
        // whose two ends are both nudo, and the first match in element order is returned.
        Nudo* otro = e->N1 == nudo ? e->N2 : e->N2 == nudo ? e->N1 : nullptr;
        if (otro && otro != nudo && MismoPuntoForma(*otro, espacial, x, y, espacial ? z : 0.0))
            return otro;
    }
    return nullptr;
}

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
    // Modo 1 disables the list only when EligeObjeto reports the preselection as chosen.
    if (EligeObjeto(ComboNudo, NudoSeleccionado) && Modo == 1)
        ComboNudo.EnableWindow(false);
    OnChangeNudo();
    return true;
}

void CDialogEditarNudos::OnChangeNudo()
{
    const ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    // With no node chosen, the fields keep the caller's coordinates.
    if (!nudo)
        return;
    // Values narrow to float to fit the fields. Z is loaded in the plane form too but never
    // exchanged there.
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
    // X, Y and Z have just been read by UpdateData; in the plane form ExtremoEnPunto compares with
    // z = 0.
    if (const ::Nudo* otro = ExtremoEnPunto(Estructura, nudo, Espacial, X, Y, Z)) {
        AfxMessageBox(Formatea("El nudo %d está en ese punto y una barra une los dos nudos\n"
                               "La barra tendría longitud nula\nNudo no movido", otro->ID),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // Nudo is written only once every check has passed.
    Nudo = nudo;
    EndDialog(IDOK);
}
