/*
 * Implements the node dialogs. Creation exchanges the number and coordinates and, at OK, refuses a
 * point where NudoEnPunto finds a node. Editing lists the model's nodes by ID, loads the chosen
 * node's coordinates into the edits, and at OK checks the new point before returning the node in
 * Nudo.
 */
#include "ui/DialogNudos.h"

#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "ui/ListasDialogo.h"

// --- CDialogCrearNudo ---

CDialogCrearNudo::CDialogCrearNudo() : CDialog(IDD_CREAR_NUDO) {}

void CDialogCrearNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NUDO_NUMERO, Numero);
    DDX_Text(pDX, IDC_NUDO_X, X);
    DDX_Text(pDX, IDC_NUDO_Y, Y);
}

void CDialogCrearNudo::OnOK()
{
    if (!UpdateData(true))
        return;
    // Any node found at X, Y keeps the dialog open, and the message names that node's ID.
    if (const ::Nudo* otro = NudoEnPunto(Estructura, X, Y)) {
        AfxMessageBox(Formatea("El nudo %d ya está en ese punto\nNudo no creado", otro->ID), MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

// --- CDialogEditarNudos ---

CDialogEditarNudos::CDialogEditarNudos() : CDialog(IDD_EDITAR_NUDOS)
{
    Conecta(CBN_SELCHANGE, IDC_NUDO_EDITADO, [this] { OnChangeNudo(); });
}

void CDialogEditarNudos::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NUDO_EDITADO, ComboNudo);
    DDX_Text(pDX, IDC_NUDO_X, X);
    DDX_Text(pDX, IDC_NUDO_Y, Y);
}

bool CDialogEditarNudos::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboNudo.ResetContent();
    if (Estructura)
        for (const auto& n : Estructura->ListaNudos)
            AnadeObjeto(ComboNudo, Formatea("%d", n->ID), n.get());
    // The list is locked only when the preselected node was found and Modo is 1.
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
    // Model coordinates are converted to float for the edits.
    X = static_cast<float>(nudo->X);
    Y = static_cast<float>(nudo->Y);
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
    // Unlike at creation, the node being moved is also passed to NudoEnPunto.
    if (const ::Nudo* otro = NudoEnPunto(Estructura, X, Y, nudo)) {
        AfxMessageBox(Formatea("El nudo %d ya está en ese punto\nNudo no movido", otro->ID), MB_OK | MB_ICONWARNING);
        return;
    }
    // Only the node and the new X, Y are returned; the dialog itself never writes the node's
    // coordinates.
    Nudo = nudo;
    EndDialog(IDOK);
}
