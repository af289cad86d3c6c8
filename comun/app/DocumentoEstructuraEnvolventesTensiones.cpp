// The results commands for envelopes, the stiffness and fixed-end forces of
// the bars, the stresses of a bar and the combined stresses. They open their
// dialog on the model and change nothing, except that the envelope dialog
// may change which load cases take part in envelopes.
#include "comun/app/DocumentoEstructura.h"

#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/CmdTarget.h"
#include "comun/ui/DialogEnvolvente.h"
#include "comun/ui/DialogTensiones.h"
#include "comun/ui/DialogTensionesCombinadas.h"
#include "comun/ui/PropertyPageRigidezFuerzas.h"

#include <string>

void CDocumentoEstructura::RegistraComandosEnvolventesTensiones()
{
    const IdsDocumento& id = Datos.Ids;
    // Commands whose id is 0 are skipped, so a program that leaves an id at 0 gets neither handler
    // nor enabler for it.
    auto registra = [this](int comando, void (CDocumentoEstructura::*manejador)(),
                           void (CDocumentoEstructura::*estado)(CCmdUI*)) {
        if (comando == 0)
            return;
        OnCommand(comando, this, manejador);
        OnUpdateCommandUI(comando, this, estado);
    };
    registra(id.Envolventes, &CDocumentoEstructura::OnEnvolventes, &CDocumentoEstructura::OnUpdateHayResultados);
    // Stiffness and fixed-end forces need only bars, not analysis results.
    registra(id.RigidezFuerzas, &CDocumentoEstructura::OnRigidezFuerzas, &CDocumentoEstructura::OnUpdateEditarBarras);
    registra(id.TensionesBarra, &CDocumentoEstructura::OnTensionesBarra, &CDocumentoEstructura::OnUpdateHayResultados);
    registra(id.TensionesBarraSeleccionada, &CDocumentoEstructura::OnTensionesBarraSeleccionada,
             &CDocumentoEstructura::OnUpdateHayResultados);
    registra(id.TensionesCombinadas, &CDocumentoEstructura::OnTensionesCombinadas,
             &CDocumentoEstructura::OnUpdateResultadosCombinados);
}

void CDocumentoEstructura::OnUpdateEditarBarras(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaElementos.empty());
}

// Each dialog is built only through its own New… method, which returns a fresh default dialog.
std::unique_ptr<CDialogEnvolvente> CDocumentoEstructura::NuevoDialogoEnvolvente()
{
    return std::make_unique<CDialogEnvolvente>();
}

std::unique_ptr<CDialogTensiones> CDocumentoEstructura::NuevoDialogoTensiones()
{
    return std::make_unique<CDialogTensiones>();
}

std::unique_ptr<CDialogTensionesCombinadas> CDocumentoEstructura::NuevoDialogoTensionesCombinadas()
{
    return std::make_unique<CDialogTensionesCombinadas>();
}

void CDocumentoEstructura::OnEnvolventes()
{
    std::unique_ptr<CDialogEnvolvente> dialogo = NuevoDialogoEnvolvente();
    dialogo->Estructura = Estructura.get();
    dialogo->Elemento = nullptr;
    dialogo->Modo = 0;
    // CambiosEnvolvente is cleared before opening, so only a change made in this run marks the
    // document modified.
    dialogo->CambiosEnvolvente = 0;
    // The dialog's return value is ignored: whether it is closed with OK or cancel, the flag alone
    // decides.
    dialogo->DoModal();
    // The cases' inclusion flags travel with the model file; the results stand.
    if (dialogo->CambiosEnvolvente)
        SetModifiedFlag(true);
}

void CDocumentoEstructura::OnRigidezFuerzas()
{
    CPropertySheet hoja("Propiedades de las barras");
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageRigidezElementos rigidez;
    CPropertyPageFuerzasElementos fuerzas;
    rigidez.m_psp.dwFlags &= ~PSP_HASHELP;
    fuerzas.m_psp.dwFlags &= ~PSP_HASHELP;
    // Both pages start on the first bar, and the force page on the first load case; either is null
    // when its list is empty.
    Elemento* primero = Estructura->ListaElementos.empty() ? nullptr : Estructura->ListaElementos.front().get();
    rigidez.Estructura = fuerzas.Estructura = Estructura.get();
    rigidez.Elemento = fuerzas.Elemento = primero;
    rigidez.Fijo = fuerzas.Fijo = 0;
    // Each page holds the other, so the two can reach each other while the sheet is open.
    rigidez.OtraPagina = &fuerzas;
    fuerzas.OtraPagina = &rigidez;
    fuerzas.Hipotesis = Estructura->ListaHipotesis.empty() ? nullptr : Estructura->ListaHipotesis.front().get();
    hoja.AddPage(&rigidez);
    hoja.AddPage(&fuerzas);
    // The sheet's return value is ignored and nothing is written back to the model.
    hoja.DoModal();
}

void CDocumentoEstructura::MuestraTensiones(int modo)
{
    std::unique_ptr<CDialogTensiones> dialogo = NuevoDialogoTensiones();
    dialogo->Estructura = Estructura.get();
    // The selected element and the active case are passed as they stand, possibly null; mode 0 or
    // 1 tells the dialog which one to start from.
    dialogo->Elemento = ElementoSeleccionado;
    dialogo->Hipotesis = HipotesisActiva;
    dialogo->Modo = modo;
    dialogo->DoModal();
}

void CDocumentoEstructura::OnTensionesBarra()
{
    MuestraTensiones(0);
}

void CDocumentoEstructura::OnTensionesBarraSeleccionada()
{
    MuestraTensiones(1);
}

void CDocumentoEstructura::OnTensionesCombinadas()
{
    // The dialog opens only when at least one combination can be generated; ConCombinaciones frees
    // the combinations once it closes.
    ConCombinaciones(
                     "Para poder obtener tensiones combinadas\nse debe definir al menos un grupo\n"
                     "de hipótesis de carga activo.",
                     [this] {
                         std::unique_ptr<CDialogTensionesCombinadas> dialogo = NuevoDialogoTensionesCombinadas();
                         dialogo->Estructura = Estructura.get();
                         dialogo->Elemento = nullptr;
                         dialogo->Modo = 0;
                         dialogo->DoModal();
                     });
}
