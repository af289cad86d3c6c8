// The deletion commands both programs share. From the "Borrar" menu a dialog
// offers the objects that can go; from a context menu the object is the
// selection. Each asks "Desea borrar ...", and only on Yes pushes the undo
// snapshot, deletes and follows the common road. A refusal comes before the
// snapshot, so it leaves no undo step. After a deletion no selection member
// may point at what was destroyed: the selection is cleared.
#include "comun/app/DocumentoEstructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "comun/ui/DialogBorrar.h"
#include "comun/view/VistaEstructura.h"

#include <algorithm>

namespace {

// Compares addresses only and never dereferences, so a selection pointer that may no longer belong
// to the model can be tested before use; an empty list gives false.
template <class T>
bool Contiene(const std::vector<std::unique_ptr<T>>& lista, const T* objeto)
{
    return std::any_of(lista.begin(), lista.end(), [&](const auto& p) { return p.get() == objeto; });
}

// Question for a nodal force of a given case, shaped like the one the context menu asks for loads
// and imposed deformations.
std::string PreguntaFuerza(const FuerzaNodal& f, const Hipotesis& h)
{
    return Formatea("Desea borrar la fuerza:\n%s\nde la hipótesis: %s", f.GetDescripcion(1).c_str(),
                    h.Nombre.c_str());
}

std::string PreguntaCarga(const Carga& c, const Hipotesis& h)
{
    return Formatea("Desea borrar la carga:\n%s\nde la hipótesis: %s", c.GetDescripcion().c_str(), h.Nombre.c_str());
}

std::string PreguntaDefor(const DeforImp& d, const Hipotesis& h)
{
    return Formatea("Desea borrar la deformación:\n%s\nde la hipótesis: %s", d.GetTexto().c_str(),
                    h.Nombre.c_str());
}

}  // namespace

// True only when the user answers Yes; No or closing the box returns false, and every caller then
// stops before touching the undo history.
bool CDocumentoEstructura::ConfirmaBorrado(const std::string& pregunta)
{
    return AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// --- the deletions themselves ---

void CDocumentoEstructura::BorraNudo(Nudo* nudo)
{
    // The snapshot is taken before anything changes, so undo restores the node; the ID is read
    // now, while the node still exists.
    AlmacenaEstado("borrar nudo ", nudo->ID);
    // Clearing before the deletion means no selection member is left pointing at the node once it
    // is freed.
    LimpiaSeleccion();
    Estructura->BorraNudo(nudo);
    TrasCambioModelo(PanelNudos);
}

// The action text labels the undo step together with the element's ID, so the menu and context
// paths can name the step differently.
void CDocumentoEstructura::BorraElemento(Elemento* elemento, const std::string& accion)
{
    AlmacenaEstado(accion, elemento->ID);
    LimpiaSeleccion();
    Estructura->BorraElemento(elemento);
    // Passes true for the same flag that BorraLigadura receives as renumerar, and refreshes both
    // the node and element panels.
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CDocumentoEstructura::BorraLigadura(Ligadura* ligadura, unsigned paneles, bool renumerar)
{
    // The node ID is reached through the support and must be read before the support is deleted.
    AlmacenaEstado("borrar ligadura en nudo ", ligadura->Nudo->ID);
    LimpiaSeleccion();
    Estructura->BorraLigadura(ligadura);
    // Panels and renumbering come from the caller: the menu refreshes only the supports panel,
    // while the context menu refreshes nodes and elements and renumbers.
    TrasCambioModelo(paneles, renumerar);
}

void CDocumentoEstructura::BorraFuerzaNodal(Hipotesis* hipotesis, FuerzaNodal* fuerza)
{
    AlmacenaEstado("borrar fuerza en nudo ", fuerza->Nudo->ID);
    LimpiaSeleccion();
    // The force is removed through the case that holds it, so the case passed in must be the one
    // whose list contains it.
    hipotesis->BorraFuerzaNodal(fuerza);
    TrasCambioModelo(PanelCargas);
}

void CDocumentoEstructura::BorraCarga(Hipotesis* hipotesis, Carga* carga)
{
    AlmacenaEstado("borrar carga en barra ", carga->Elemento->ID);
    LimpiaSeleccion();
    hipotesis->BorraCarga(carga);
    TrasCambioModelo(PanelCargas);
}

void CDocumentoEstructura::BorraDeforImp(Hipotesis* hipotesis, DeforImp* defor)
{
    // The node is reached through the deformation's support; it is read before deletion, while
    // that chain is still valid.
    AlmacenaEstado("borrar deformación en nudo ", defor->Ligadura->Nudo->ID);
    LimpiaSeleccion();
    hipotesis->BorraDeforImp(defor);
    TrasCambioModelo(PanelCargas);
}

// --- the "Borrar" menu ---

void CDocumentoEstructura::OnBorrarNudo()
{
    CDialogBorrarNudo dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    // Both a cancelled dialog and an OK with nothing chosen end here, with no question asked and
    // no undo step.
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    if (ConfirmaBorrado(Formatea("Desea borrar el nudo %d ?", dialogo.Nudo->ID)))
        BorraNudo(dialogo.Nudo);
}

void CDocumentoEstructura::OnBorrarElemento()
{
    CDialogBorrarElemento dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Elemento)
        return;
    if (ConfirmaBorrado("Desea borrar el elemento:\n" + dialogo.Elemento->GetDescripcion()))
        BorraElemento(dialogo.Elemento);
}

void CDocumentoEstructura::OnBorrarLigadura()
{
    CDialogBorrarLigadura dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Ligadura)
        return;
    if (ConfirmaBorrado("Desea borrar la ligadura\n" + dialogo.Ligadura->GetTexto(true)))
        BorraLigadura(dialogo.Ligadura, PanelLigaduras, false);
}

void CDocumentoEstructura::OnBorrarHipotesis()
{
    CDialogBorrarHipo dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    // The dialog starts on the active case, but the user may choose another one, so the chosen
    // case is read back from the dialog.
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.Hipotesis)
        return;
    ::Hipotesis* h = dialogo.Hipotesis;
    if (!ConfirmaBorrado("Desea borrar la hipótesis de carga\n" + h->Nombre))
        return;
    // The case's name is used for the undo label while the object is still alive.
    AlmacenaEstado("borrar hipótesis " + h->Nombre);
    LimpiaSeleccion();
    // No group may keep a pointer to the destroyed case, nor a combination
    // built from it.
    for (const auto& g : Estructura->ListaGrupos)
        g->ListaHipotesis.erase(std::remove(g->ListaHipotesis.begin(), g->ListaHipotesis.end(), h),
                                g->ListaHipotesis.end());
    // Combinations are cleared before the case itself is erased below.
    Estructura->BorraCombinaciones();
    auto& casos = Estructura->ListaHipotesis;
    // The list owns the cases, so erasing the entry destroys the case; h is not used after this
    // line.
    casos.erase(std::remove_if(casos.begin(), casos.end(), [&](const auto& p) { return p.get() == h; }),
                casos.end());
    // The active case falls back to the first remaining one, for example to the first of three
    // after deleting the second, and becomes null when the deleted case was the only one.
    HipotesisActiva = casos.empty() ? nullptr : casos.front().get();
    TrasCambioModelo(PanelCargas, false, true);
}

// The question is a format string that takes two strings: first the force's description and then
// the case's name.
void CDocumentoEstructura::BorraFuerzaNodalElegida(const char* pregunta)
{
    CDialogBorrarFuerzaNodal dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.FuerzaNodal || !dialogo.Hipotesis)
        return;
    FuerzaNodal* f = dialogo.FuerzaNodal;
    ::Hipotesis* h = dialogo.Hipotesis;
    // The case named in the question and the case the force is removed from are both the one
    // picked in the dialog.
    if (ConfirmaBorrado(Formatea(pregunta, f->GetDescripcion(1).c_str(), h->Nombre.c_str())))
        BorraFuerzaNodal(h, f);
}

void CDocumentoEstructura::OnBorrarCargaBarra()
{
    CDialogBorrarCarga dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.Carga || !dialogo.Hipotesis)
        return;
    // Dereferences only after the null checks above have passed.
    if (ConfirmaBorrado(PreguntaCarga(*dialogo.Carga, *dialogo.Hipotesis)))
        BorraCarga(dialogo.Hipotesis, dialogo.Carga);
}

// Works like BorraFuerzaNodalElegida, with the same two-string format: the deformation text and
// then the case name.
void CDocumentoEstructura::BorraDeformacionElegida(const char* pregunta)
{
    CDialogBorrarDefor dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.Deformacion || !dialogo.Hipotesis)
        return;
    DeforImp* d = dialogo.Deformacion;
    ::Hipotesis* h = dialogo.Hipotesis;
    if (ConfirmaBorrado(Formatea(pregunta, d->GetTexto().c_str(), h->Nombre.c_str())))
        BorraDeforImp(h, d);
}

// Unlike the model deletions, this path neither clears the selection nor calls TrasCambioModelo;
// it only marks the document modified.
void CDocumentoEstructura::OnBorrarPerfil()
{
    CDialogBorrarPerfilEspecial dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Perfil)
        return;
    PerfilEstruc* perfil = dialogo.Perfil;
    if (!ConfirmaBorrado(Formatea("Desea borrar el perfil %s ?", perfil->Nombre.c_str())))
        return;
    AlmacenaEstado("borrar perfil " + perfil->Nombre);
    // Captured before the default is reassigned, because after that the comparison would no longer
    // match and the status pane would not be refreshed.
    const bool eraDefecto = Estructura->PerfilDefecto == perfil;
    if (eraDefecto) {
        // The new default is the first family of the library and its first profile; with no
        // library, no families, or an empty first family, the profile default ends up null.
        FamiliaPerfilEstruc* familia = nullptr;
        if (Estructura->Biblioteca && !Estructura->Biblioteca->ListaFamilias.empty())
            familia = Estructura->Biblioteca->ListaFamilias.front().get();
        Estructura->FamiliaPerfilDefecto = familia;
        Estructura->PerfilDefecto = familia && !familia->ListaPerfiles.empty() ? familia->ListaPerfiles.front().get()
                                                                              : nullptr;
    }
    // The default has already been moved away, so at no point does it refer to the destroyed
    // profile.
    Estructura->FamiliaEspecial->BorraPerfil(perfil);
    SetModifiedFlag(true);
    // The status pane names the default profile: never the destroyed one.
    if (eraDefecto)
        if (CVistaEstructura* vista = Vista())
            vista->UpdatePanelPerfil();
}

void CDocumentoEstructura::OnBorrarMaterial()
{
    CDialogBorrarMaterial dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Material)
        return;
    // Follows the same pattern as the profile deletion: the question, then the snapshot, then
    // moving the default, then removal.
    Material* material = dialogo.Material;
    if (!ConfirmaBorrado(Formatea("Desea borrar el material %s ?", material->Nombre.c_str())))
        return;
    AlmacenaEstado("borrar material " + material->Nombre);
    // A material that was the default is replaced by the first library material, or by null when
    // there is no library or it holds no materials.
    if (Estructura->MaterialDefecto == material)
        Estructura->MaterialDefecto = Estructura->Biblioteca && !Estructura->Biblioteca->ListaMateriales.empty()
                                          ? Estructura->Biblioteca->ListaMateriales.front().get()
                                          : nullptr;
    // The model owns its materials: taking it out of the list destroys it.
    auto& lista = Estructura->ListaMateriales;
    lista.erase(std::remove_if(lista.begin(), lista.end(), [&](const auto& m) { return m.get() == material; }),
                lista.end());
    SetModifiedFlag(true);
}

// --- context menus: the selected object ---

void CDocumentoEstructura::OnBorrarNudoSeleccionado()
{
    // The selection may refer to an object that is no longer in the model, so it is checked for
    // membership before it is dereferenced.
    Nudo* nudo = NudoSeleccionado;
    if (!nudo || !Contiene(Estructura->ListaNudos, nudo))
        return;
    if (!ConfirmaBorrado(Formatea("Desea borrar el nudo %d ?", nudo->ID)))
        return;
    // This check comes after the user's Yes, so a node that is still referenced gets a warning
    // instead of a deletion, and no snapshot is taken.
    if (Estructura->CuentaReferenciasNudo(nudo) > 0) {
        AfxMessageBox("Intento de borrar un nudo usado");
        return;
    }
    BorraNudo(nudo);
}

// The question must be a format string with one integer, which receives the element's ID.
void CDocumentoEstructura::BorraElementoSeleccionado(const char* pregunta, const std::string& accion)
{
    Elemento* e = ElementoSeleccionado;
    if (!e || !Contiene(Estructura->ListaElementos, e))
        return;
    if (!ConfirmaBorrado(Formatea(pregunta, e->ID)))
        return;
    if (Estructura->CuentaReferenciasElemento(e) > 0) {
        AfxMessageBox("Intento de borrar un elemento usado");
        return;
    }
    BorraElemento(e, accion);
}

void CDocumentoEstructura::OnBorrarLigaduraSeleccionada()
{
    Ligadura* l = LigaduraSeleccionada;
    if (!l || !Contiene(Estructura->ListaLigaduras, l))
        return;
    // Uses GetTexto(false), whereas the menu question uses GetTexto(true).
    if (!ConfirmaBorrado("Desea borrar la ligadura ?\n" + l->GetTexto(false)))
        return;
    if (Estructura->CuentaReferenciasLigadura(l) > 0) {
        AfxMessageBox("Intento de borrar una ligadura usada");
        return;
    }
    // Unlike the menu path, this refreshes the node and element panels and asks for renumbering.
    BorraLigadura(l, PanelNudos | PanelElementos, true);
}

void CDocumentoEstructura::OnBorrarCargaSeleccionada()
{
    ::Hipotesis* h = HipotesisCargaSeleccionada;
    // Without a selected case that is still part of the model, no load of any kind is considered.
    if (!h || !Contiene(Estructura->ListaHipotesis, h))
        return;
    // Only a load of the selected case: one elsewhere would not be deleted.
    if (Carga* c = CargaSeleccionada) {
        if (Contiene(h->ListaCargas, c) && ConfirmaBorrado(PreguntaCarga(*c, *h)))
            BorraCarga(h, c);
    } else if (FuerzaNodal* f = FuerzaNodalSeleccionada) {
        if (Contiene(h->ListaFuerzasNodales, f) && ConfirmaBorrado(PreguntaFuerza(*f, *h)))
            BorraFuerzaNodal(h, f);
    } else if (DeforImp* d = DeforImpSeleccionada) {
        if (Contiene(h->ListaDeforImp, d) && ConfirmaBorrado(PreguntaDefor(*d, *h)))
            BorraDeforImp(h, d);
    }
}

// --- enabling ---

void CDocumentoEstructura::OnUpdateBorrarNudo(CCmdUI* ui)
{
    // Only checks that the list is not empty; the dialog then does the choosing.
    ui->Enable(!Estructura->ListaNudos.empty());
}

void CDocumentoEstructura::OnUpdateBorrarLigadura(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaLigaduras.empty());
}

void CDocumentoEstructura::OnUpdateHayHipotesis(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaHipotesis.empty());
}

void CDocumentoEstructura::OnUpdateBorrarPerfil(CCmdUI* ui)
{
    // The null test comes first, so the profile list is read only when the special family exists.
    ui->Enable(Estructura->FamiliaEspecial && !Estructura->FamiliaEspecial->ListaPerfiles.empty());
}

void CDocumentoEstructura::OnUpdateBorrarMaterial(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaMateriales.empty());
}

// A context deletion needs a selected object of the model that nothing
// refers to.
void CDocumentoEstructura::OnUpdateBorrarNudoSeleccionado(CCmdUI* ui)
{
    Nudo* n = NudoSeleccionado;
    // Short-circuiting means the membership test and the reference count run only on a non-null
    // pointer, and the count runs only on a node that is still in the model.
    ui->Enable(n && Contiene(Estructura->ListaNudos, n) && Estructura->CuentaReferenciasNudo(n) == 0);
}

void CDocumentoEstructura::OnUpdateBorrarElementoSeleccionado(CCmdUI* ui)
{
    Elemento* e = ElementoSeleccionado;
    ui->Enable(e && Contiene(Estructura->ListaElementos, e) && Estructura->CuentaReferenciasElemento(e) == 0);
}

void CDocumentoEstructura::OnUpdateBorrarLigaduraSeleccionada(CCmdUI* ui)
{
    Ligadura* l = LigaduraSeleccionada;
    ui->Enable(l && Contiene(Estructura->ListaLigaduras, l) && Estructura->CuentaReferenciasLigadura(l) == 0);
}

// Pairs each deletion command with the handler that enables it; the bar-load entry shares the
// case-existence test with deleting a case.
void CDocumentoEstructura::RegistraComandosBorrar()
{
    const IdsDocumento& id = Datos.Ids;
    OnCommand(id.BorrarNudo, this, &CDocumentoEstructura::OnBorrarNudo);
    OnUpdateCommandUI(id.BorrarNudo, this, &CDocumentoEstructura::OnUpdateBorrarNudo);
    OnCommand(id.BorrarElemento, this, &CDocumentoEstructura::OnBorrarElemento);
    OnUpdateCommandUI(id.BorrarElemento, this, &CDocumentoEstructura::OnUpdateEditarBarras);
    OnCommand(id.BorrarLigadura, this, &CDocumentoEstructura::OnBorrarLigadura);
    OnUpdateCommandUI(id.BorrarLigadura, this, &CDocumentoEstructura::OnUpdateBorrarLigadura);
    OnCommand(id.BorrarHipotesis, this, &CDocumentoEstructura::OnBorrarHipotesis);
    OnUpdateCommandUI(id.BorrarHipotesis, this, &CDocumentoEstructura::OnUpdateHayHipotesis);
    OnCommand(id.BorrarCargaBarra, this, &CDocumentoEstructura::OnBorrarCargaBarra);
    OnUpdateCommandUI(id.BorrarCargaBarra, this, &CDocumentoEstructura::OnUpdateHayHipotesis);
    OnCommand(id.BorrarPerfil, this, &CDocumentoEstructura::OnBorrarPerfil);
    OnUpdateCommandUI(id.BorrarPerfil, this, &CDocumentoEstructura::OnUpdateBorrarPerfil);
    OnCommand(id.BorrarMaterial, this, &CDocumentoEstructura::OnBorrarMaterial);
    OnUpdateCommandUI(id.BorrarMaterial, this, &CDocumentoEstructura::OnUpdateBorrarMaterial);
    OnCommand(id.BorrarNudoSeleccionado, this, &CDocumentoEstructura::OnBorrarNudoSeleccionado);
    OnUpdateCommandUI(id.BorrarNudoSeleccionado, this, &CDocumentoEstructura::OnUpdateBorrarNudoSeleccionado);
    OnCommand(id.BorrarLigaduraSeleccionada, this, &CDocumentoEstructura::OnBorrarLigaduraSeleccionada);
    OnUpdateCommandUI(id.BorrarLigaduraSeleccionada, this,
                      &CDocumentoEstructura::OnUpdateBorrarLigaduraSeleccionada);
    OnCommand(id.BorrarCargaSeleccionada, this, &CDocumentoEstructura::OnBorrarCargaSeleccionada);
    // Always enabled: OnBorrarCargaSeleccionada does its own checks and does nothing when no valid
    // selection exists.
    OnUpdateCommandUI(id.BorrarCargaSeleccionada, [](CCmdUI* ui) { ui->Enable(true); });
}
