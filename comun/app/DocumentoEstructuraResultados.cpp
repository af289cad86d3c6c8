// The results commands both programs share that show the stored results of
// a node, an element or a load case (displacements, reactions, internal
// forces, deflections, strain energy, critical load factor), the list of load
// combinations and the weight of the structure. None changes the model.
#include "comun/app/DocumentoEstructura.h"

#include "elements/Unidades.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "comun/ui/DialogEnergia.h"
#include "comun/ui/DialogResultadosElemento.h"
#include "comun/ui/DialogResultadosNudo.h"
#include "comun/ui/DialogVerCombinaciones.h"

#include <functional>

namespace {

// Returns true as soon as any restraint sits on the node. A null node never matches and gives
// false.
bool TieneLigadura(const Estructura& estructura, const Nudo* nudo)
{
    for (const auto& l : estructura.ListaLigaduras)
        if (nudo && l->Nudo == nudo)
            return true;
    return false;
}

}  // namespace

void CDocumentoEstructura::RegistraResultadosNudosElementos()
{
    const IdsDocumento& id = Datos.Ids;
    // As with the envelope commands, a command id of 0 gets neither handler nor enabler.
    const auto registra = [this](int comando, std::function<void()> manejador,
                                 void (CDocumentoEstructura::*actualiza)(CCmdUI*)) {
        if (comando == 0)
            return;
        OnCommand(comando, std::move(manejador));
        OnUpdateCommandUI(comando, this, actualiza);
    };
    // Most node and element results share one enabler: a static analysis and an active load case.
    const auto hay = &CDocumentoEstructura::OnUpdateHayResultados;
    registra(id.DeformacionesNudo, [this] { OnDeformacionesNudo(); }, hay);
    registra(id.DeformacionesNudoSeleccionado, [this] { OnDeformacionesNudoSeleccionado(); }, hay);
    registra(id.EsfuerzosBarra, [this] { OnEsfuerzosBarra(); }, hay);
    registra(id.EsfuerzosBarraSeleccionada, [this] { OnEsfuerzosBarraSeleccionada(); }, hay);
    registra(id.Reacciones, [this] { OnReacciones(); }, hay);
    // Reactions of the selected node also require that node to carry a restraint.
    registra(id.ReaccionesNudoSeleccionado, [this] { OnReaccionesNudoSeleccionado(); },
             &CDocumentoEstructura::OnUpdateReaccionesNudoSeleccionado);
    registra(id.DeformacionesBarra, [this] { OnDeformacionesBarra(); }, hay);
    registra(id.DeformacionesBarraSeleccionada, [this] { OnDeformacionesBarraSeleccionada(); }, hay);
    registra(id.Energia, [this] { OnEnergia(); }, hay);
    registra(id.VerCombinaciones, [this] { OnVerCombinaciones(); }, &CDocumentoEstructura::OnUpdateVerCombinaciones);
    registra(id.CargaPandeo, [this] { OnCargaPandeo(); }, &CDocumentoEstructura::OnUpdateCargaPandeo);
    // The weight command is guarded against id 0 by hand; it needs bars only, not results.
    if (id.PesoEstructura != 0) {
        OnCommand(id.PesoEstructura, [this] { OnPesoEstructura(); });
        OnUpdateCommandUI(id.PesoEstructura, [this](CCmdUI* ui) { ui->Enable(!Estructura->ListaElementos.empty()); });
    }
}

// ---------------------------------------------------------------------------
// Update handlers

bool CDocumentoEstructura::HayResultados() const
{
    // Both operands are tested for being non-zero or non-null: for example, an active case without
    // a static analysis gives false.
    return CalculoEstatico && HipotesisActiva;
}

void CDocumentoEstructura::OnUpdateHayResultados(CCmdUI* ui)
{
    ui->Enable(HayResultados());
}

void CDocumentoEstructura::OnUpdateReaccionesNudoSeleccionado(CCmdUI* ui)
{
    ui->Enable(HayResultados() && TieneLigadura(*Estructura, NudoSeleccionado));
}

void CDocumentoEstructura::OnUpdateVerCombinaciones(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaGrupos.empty());
}

void CDocumentoEstructura::OnUpdateResultadosCombinados(CCmdUI* ui)
{
    // Combined results need groups and a static analysis, but no active load case.
    ui->Enable(!Estructura->ListaGrupos.empty() && CalculoEstatico);
}

void CDocumentoEstructura::OnUpdateCargaPandeo(CCmdUI* ui)
{
    // The factor of a case exists only after both analyses, and the dialog
    // starts on the active case.
    ui->Enable(CalculoEstatico && CalculoEstabilidad && HipotesisActiva);
}

// ---------------------------------------------------------------------------
// The dialogs in the plane program's form

std::unique_ptr<CDialogDeforNudo> CDocumentoEstructura::NuevoDialogoDeforNudo()
{
    // Each factory returns a fresh default dialog, filled in by the Abre… or On… method that calls
    // it.
    return std::make_unique<CDialogDeforNudo>();
}

std::unique_ptr<CDialogReacNudo> CDocumentoEstructura::NuevoDialogoReacNudo()
{
    return std::make_unique<CDialogReacNudo>();
}

std::unique_ptr<CDialogEsfuElem> CDocumentoEstructura::NuevoDialogoEsfuElem()
{
    return std::make_unique<CDialogEsfuElem>();
}

std::unique_ptr<CDialogDeforElem> CDocumentoEstructura::NuevoDialogoDeforElem()
{
    return std::make_unique<CDialogDeforElem>();
}

std::unique_ptr<CDialogCargaPandeo> CDocumentoEstructura::NuevoDialogoCargaPandeo()
{
    return std::make_unique<CDialogCargaPandeo>();
}

std::unique_ptr<CDialogEnergia> CDocumentoEstructura::NuevoDialogoEnergia()
{
    return std::make_unique<CDialogEnergia>();
}

std::unique_ptr<CDialogVerCombinaciones> CDocumentoEstructura::NuevoDialogoVerCombinaciones()
{
    return std::make_unique<CDialogVerCombinaciones>();
}

// ---------------------------------------------------------------------------
// Node and element results. Without valid results (the command was reached
// while disabled) nothing opens.

void CDocumentoEstructura::AbreDeforNudo(int modo)
{
    if (!HayResultados())
        return;
    std::unique_ptr<CDialogDeforNudo> d = NuevoDialogoDeforNudo();
    d->Estructura = Estructura.get();
    d->Hipotesis = HipotesisActiva;
    // The selected node may be null; mode 1 asks the dialog to start from it.
    d->Nudo = NudoSeleccionado;
    d->Modo = modo;
    d->DoModal();
}

void CDocumentoEstructura::AbreReacNudo(int modo)
{
    if (!HayResultados())
        return;
    std::unique_ptr<CDialogReacNudo> d = NuevoDialogoReacNudo();
    d->Estructura = Estructura.get();
    d->Hipotesis = HipotesisActiva;
    d->Nudo = NudoSeleccionado;
    d->Modo = modo;
    d->DoModal();
}

void CDocumentoEstructura::AbreEsfuElem(int modo)
{
    if (!HayResultados())
        return;
    std::unique_ptr<CDialogEsfuElem> d = NuevoDialogoEsfuElem();
    d->Estructura = Estructura.get();
    d->Elemento = ElementoSeleccionado;
    d->Hipotesis = HipotesisActiva;
    d->Modo = modo;
    d->DoModal();
}

void CDocumentoEstructura::AbreDeforElem(int modo)
{
    if (!HayResultados())
        return;
    std::unique_ptr<CDialogDeforElem> d = NuevoDialogoDeforElem();
    d->Estructura = Estructura.get();
    d->Elemento = ElementoSeleccionado;
    d->Hipotesis = HipotesisActiva;
    d->Modo = modo;
    d->DoModal();
}

void CDocumentoEstructura::OnDeformacionesNudo() { AbreDeforNudo(0); }
void CDocumentoEstructura::OnDeformacionesNudoSeleccionado() { AbreDeforNudo(1); }
// Only the general reactions open directly. The selected node's reactions go through
// OnReaccionesNudoSeleccionado, which first checks for a restraint.
void CDocumentoEstructura::OnReacciones() { AbreReacNudo(0); }
void CDocumentoEstructura::OnEsfuerzosBarra() { AbreEsfuElem(0); }
void CDocumentoEstructura::OnEsfuerzosBarraSeleccionada() { AbreEsfuElem(1); }
void CDocumentoEstructura::OnDeformacionesBarra() { AbreDeforElem(0); }
void CDocumentoEstructura::OnDeformacionesBarraSeleccionada() { AbreDeforElem(1); }

void CDocumentoEstructura::OnReaccionesNudoSeleccionado()
{
    if (!HayResultados())
        return;
    // A node without restraints gets a message instead of an empty dialog, even if the command was
    // reached while disabled.
    if (!TieneLigadura(*Estructura, NudoSeleccionado)) {
        AfxMessageBox("Nudo sin ligaduras\nNo tiene reacciones");
        return;
    }
    // By now results exist and the node is restrained, so the repeated result check in
    // AbreReacNudo passes.
    AbreReacNudo(1);
}

void CDocumentoEstructura::OnEnergia()
{
    if (!HayResultados())
        return;
    std::unique_ptr<CDialogEnergia> d = NuevoDialogoEnergia();
    d->Estructura = Estructura.get();
    d->Elemento = ElementoSeleccionado;
    d->Hipotesis = HipotesisActiva;
    d->Modo = 0;
    // The units line joins the structure's force and length unit names with " x ".
    d->TextoUnidades = Formatea("Unidades: %s x %s", GetNombreUnidadFuerza(Estructura->UnidadesF).c_str(),
                                GetNombreUnidadLongitud(Estructura->UnidadesL).c_str());
    d->DoModal();
}

void CDocumentoEstructura::OnCargaPandeo()
{
    // The same three conditions as its enabler; the critical factor exists only after both
    // analyses.
    if (!CalculoEstatico || !CalculoEstabilidad || !HipotesisActiva)
        return;
    std::unique_ptr<CDialogCargaPandeo> d = NuevoDialogoCargaPandeo();
    d->Estructura = Estructura.get();
    d->Hipotesis = HipotesisActiva;
    // CargaCritica is cleared before opening.
    d->CargaCritica = 0.0f;
    d->DoModal();
}

// ---------------------------------------------------------------------------
// Combinations and weight

void CDocumentoEstructura::OnVerCombinaciones()
{
    ConCombinaciones(
                     "Para poder ver las combinaciones de hipótesis\n"
                     "se debe definir al menos un grupo\n"
                     "de hipótesis de carga activo.",
                     [this] {
                         std::unique_ptr<CDialogVerCombinaciones> d = NuevoDialogoVerCombinaciones();
                         d->Estructura = Estructura.get();
                         d->DoModal();
                     });
}

void CDocumentoEstructura::OnPesoEstructura()
{
    // The weight is shown to three decimals, followed by the structure's force unit name.
    const double peso = Estructura->CalculaPeso();
    AfxMessageBox(Formatea("Peso de la estructura: %.3f %s", peso, GetNombreUnidadFuerza(Estructura->UnidadesF).c_str()),
                  MB_OK | MB_ICONINFORMATION);
}

// Runs a dialog on combinations generated for it alone. When none can be generated, the common
// first line is shown with the caller's lines appended, and the dialog does not run.
void CDocumentoEstructura::ConCombinaciones(const std::string& lineas, const std::function<void()>& dialogo)
{
    // The combinations live only while their dialog is open, whatever ends it.
    struct Borra {
        ::Estructura& E;
        // The destructor runs on every way out, including the early return and an exception from
        // the dialog, so BorraCombinaciones is called even when generation failed.
        ~Borra() { E.BorraCombinaciones(); }
    } borra{*Estructura};
    // A count of zero or below counts as no combinations.
    if (Estructura->GeneraCombinaciones() <= 0) {
        AfxMessageBox("No existe ninguna combinación de hipótesis posible.\n" + lineas);
        return;
    }
    dialogo();
}
