// The plane-frame document's deletion commands. From the "Borrar" menu a
// dialog offers the objects that can go; from a context menu the object is
// the selection. Each asks "Desea borrar ...", and only on Yes pushes the undo
// snapshot, deletes and follows the common road. A refusal comes before the
// snapshot, so it leaves no undo step. After a deletion no selection member
// may point at what was destroyed: the selection is cleared.
#include "app/FrazolDoc.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Globales.h"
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
#include "resources/frazol/Ids.h"
#include "ui/DialogBorrar.h"
#include "view/FrazolView.h"

#include <algorithm>

namespace {

// True only when the user answers Yes; any other answer counts as a refusal.
bool Confirma(const std::string& pregunta)
{
    return AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Compares by identity. A selection member may hold an object the model no longer owns, and this
// keeps such a pointer from being dereferenced.
template <class T>
bool Contiene(const std::vector<std::unique_ptr<T>>& lista, const T* objeto)
{
    return std::any_of(lista.begin(), lista.end(), [&](const auto& p) { return p.get() == objeto; });
}

// These question builders are shared by the menu and context deletions, so both paths ask the same
// text for the same object.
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

// --- the deletions themselves ---

void CFrazolDoc::BorraNudo(Nudo* nudo)
{
    // The snapshot is taken before anything changes, so undo can bring the node back. The ID is
    // read while the node still exists.
    AlmacenaEstado("borrar nudo ", nudo->ID);
    // The selection is cleared before the deletion, so no selection member is left holding a
    // destroyed object.
    LimpiaSeleccion();
    Estructura->BorraNudo(nudo);
    TrasCambioModelo(PanelNudos);
}

void CFrazolDoc::BorraElemento(Elemento* elemento)
{
    AlmacenaEstado("borrar elemento ", elemento->ID);
    LimpiaSeleccion();
    Estructura->BorraElemento(elemento);
    // A bar deletion refreshes both the node and element panels and passes true as the second
    // argument.
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

// The caller chooses the panels and whether to renumber. The menu passes only PanelLigaduras and
// false; the context command passes three panels and true.
void CFrazolDoc::BorraLigadura(Ligadura* ligadura, unsigned paneles, bool renumerar)
{
    // The node ID for the undo label is read through ligadura->Nudo before the ligadura is
    // destroyed.
    AlmacenaEstado("borrar ligadura en nudo ", ligadura->Nudo->ID);
    LimpiaSeleccion();
    Estructura->BorraLigadura(ligadura);
    TrasCambioModelo(paneles, renumerar);
}

void CFrazolDoc::BorraFuerzaNodal(Hipotesis* hipotesis, FuerzaNodal* fuerza)
{
    // The label needs fuerza->Nudo to be valid at this point, before the case removes the force.
    AlmacenaEstado("borrar fuerza en nudo ", fuerza->Nudo->ID);
    LimpiaSeleccion();
    // The force belongs to one load case, so the removal goes through that Hipotesis and not
    // through the model.
    hipotesis->BorraFuerzaNodal(fuerza);
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::BorraCarga(Hipotesis* hipotesis, Carga* carga)
{
    // The label reads carga->Elemento before the case destroys the load.
    AlmacenaEstado("borrar carga en barra ", carga->Elemento->ID);
    LimpiaSeleccion();
    hipotesis->BorraCarga(carga);
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::BorraDeforImp(Hipotesis* hipotesis, DeforImp* defor)
{
    // The label follows defor->Ligadura->Nudo, so the whole chain must still be valid here.
    AlmacenaEstado("borrar deformación en nudo ", defor->Ligadura->Nudo->ID);
    LimpiaSeleccion();
    hipotesis->BorraDeforImp(defor);
    TrasCambioModelo(PanelCargas);
}

// --- the "Borrar" menu ---

void CFrazolDoc::OnBorrarNudo()
{
    CDialogBorrarNudo dialogo;
    dialogo.Estructura = Estructura.get();
    // Cancel, or OK with nothing chosen, ends here, before any question or snapshot.
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    if (Confirma(Formatea("Desea borrar el nudo %d ?", dialogo.Nudo->ID)))
        BorraNudo(dialogo.Nudo);
}

void CFrazolDoc::OnBorrarElemento()
{
    CDialogBorrarElemento dialogo;
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Elemento)
        return;
    if (Confirma("Desea borrar el elemento:\n" + dialogo.Elemento->GetDescripcion()))
        BorraElemento(dialogo.Elemento);
}

void CFrazolDoc::OnBorrarLigadura()
{
    CDialogBorrarLigadura dialogo;
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Ligadura)
        return;
    if (Confirma("Desea borrar la ligadura\n" + dialogo.Ligadura->GetTexto(true)))
        BorraLigadura(dialogo.Ligadura, PanelLigaduras, false);
}

void CFrazolDoc::OnBorrarHipotesis()
{
    CDialogBorrarHipo dialogo;
    dialogo.Estructura = Estructura.get();
    // The dialog starts on the active case.
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.Hipotesis)
        return;
    Hipotesis* h = dialogo.Hipotesis;
    if (!Confirma("Desea borrar la hipótesis de carga\n" + h->Nombre))
        return;
    // The snapshot comes after the Yes and before any group or list is touched.
    AlmacenaEstado("borrar hipótesis " + h->Nombre);
    LimpiaSeleccion();
    // No group may keep a pointer to the destroyed case, nor a combination
    // built from it.
    for (const auto& g : Estructura->ListaGrupos)
        g->ListaHipotesis.erase(std::remove(g->ListaHipotesis.begin(), g->ListaHipotesis.end(), h),
                                g->ListaHipotesis.end());
    // Every combination is dropped, not only those that used h.
    Estructura->BorraCombinaciones();
    auto& casos = Estructura->ListaHipotesis;
    // Erasing the owning unique_ptr destroys the case, so h dangles from here on and is not read
    // again.
    casos.erase(std::remove_if(casos.begin(), casos.end(), [&](const auto& p) { return p.get() == h; }),
                casos.end());
    // The active case becomes the first remaining one even when a different case was deleted. For
    // example, deleting case 3 of {1,2,3} while 2 was active makes case 1 active. An empty list
    // leaves it null.
    HipotesisActiva = casos.empty() ? nullptr : casos.front().get();
    // The third argument is true only in this deletion, the one that can change HipotesisActiva.
    TrasCambioModelo(PanelCargas, false, true);
}

void CFrazolDoc::OnBorrarFuerzaNodal()
{
    CDialogBorrarFuerzaNodal dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    // Both the force and its case must be set, because the question and the deletion dereference
    // both.
    if (dialogo.DoModal() != IDOK || !dialogo.FuerzaNodal || !dialogo.Hipotesis)
        return;
    if (Confirma(PreguntaFuerza(*dialogo.FuerzaNodal, *dialogo.Hipotesis)))
        BorraFuerzaNodal(dialogo.Hipotesis, dialogo.FuerzaNodal);
}

void CFrazolDoc::OnBorrarCargaBarra()
{
    CDialogBorrarCarga dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.Carga || !dialogo.Hipotesis)
        return;
    if (Confirma(PreguntaCarga(*dialogo.Carga, *dialogo.Hipotesis)))
        BorraCarga(dialogo.Hipotesis, dialogo.Carga);
}

void CFrazolDoc::OnBorrarDeformacion()
{
    CDialogBorrarDefor dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK || !dialogo.Deformacion || !dialogo.Hipotesis)
        return;
    if (Confirma(PreguntaDefor(*dialogo.Deformacion, *dialogo.Hipotesis)))
        BorraDeforImp(dialogo.Hipotesis, dialogo.Deformacion);
}

void CFrazolDoc::OnBorrarPerfil()
{
    CDialogBorrarPerfilEspecial dialogo;
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Perfil)
        return;
    PerfilEstruc* perfil = dialogo.Perfil;
    if (!Confirma(Formatea("Desea borrar el perfil %s ?", perfil->Nombre.c_str())))
        return;
    AlmacenaEstado("borrar perfil " + perfil->Nombre);
    // This must be known before the defaults are reset below. The same flag also decides whether
    // the status pane is refreshed at the end.
    const bool eraDefecto = Estructura->PerfilDefecto == perfil;
    // The defaults fall back to the library's first family and that family's first profile. With
    // no library or empty lists, both become null.
    if (eraDefecto) {
        FamiliaPerfilEstruc* familia = nullptr;
        if (Estructura->Biblioteca && !Estructura->Biblioteca->ListaFamilias.empty())
            familia = Estructura->Biblioteca->ListaFamilias.front().get();
        Estructura->FamiliaPerfilDefecto = familia;
        Estructura->PerfilDefecto = familia && !familia->ListaPerfiles.empty() ? familia->ListaPerfiles.front().get()
                                                                              : nullptr;
    }
    // The profile is removed from the model's special family.
    Estructura->FamiliaEspecial->BorraPerfil(perfil);
    // Only the modified flag is set here; no TrasCambioModelo follows, unlike the model deletions.
    SetModifiedFlag(true);
    // The status pane names the default profile: never the destroyed one.
    if (eraDefecto)
        if (CFrazolView* vista = VistaPlana())
            vista->UpdatePanelPerfil();
}

void CFrazolDoc::OnBorrarMaterial()
{
    CDialogBorrarMaterial dialogo;
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Material)
        return;
    Material* material = dialogo.Material;
    if (!Confirma(Formatea("Desea borrar el material %s ?", material->Nombre.c_str())))
        return;
    AlmacenaEstado("borrar material " + material->Nombre);
    // The fallback default is the library's first material, taken from Biblioteca->ListaMateriales
    // and not from the model's own list below.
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

void CFrazolDoc::OnBorrarNudoSeleccionado()
{
    Nudo* nudo = NudoSeleccionado;
    // A selection that is null or absent from the model's node list is ignored without a message.
    if (!nudo || !Contiene(Estructura->ListaNudos, nudo))
        return;
    // The question comes before the reference check, so a used node is refused only after Yes. It
    // is still refused before the snapshot, leaving no undo step.
    if (!Confirma(Formatea("Desea borrar el nudo %d ?", nudo->ID)))
        return;
    // Any reference to the node blocks the deletion.
    if (Estructura->CuentaReferenciasNudo(nudo) > 0) {
        AfxMessageBox("Intento de borrar un nudo usado");
        return;
    }
    BorraNudo(nudo);
}

void CFrazolDoc::OnBorrarElementoSeleccionado()
{
    Elemento* e = ElementoSeleccionado;
    if (!e || !Contiene(Estructura->ListaElementos, e))
        return;
    // An element of type TipoREGZ is called resorte in the question; any other type is called
    // barra.
    const char* formato = e->Tipo == TipoREGZ ? "Desea borrar el resorte %d ?" : "Desea borrar la barra %d ?";
    if (!Confirma(Formatea(formato, e->ID)))
        return;
    if (Estructura->CuentaReferenciasElemento(e) > 0) {
        AfxMessageBox("Intento de borrar un elemento usado");
        return;
    }
    BorraElemento(e);
}

void CFrazolDoc::OnBorrarLigaduraSeleccionada()
{
    Ligadura* l = LigaduraSeleccionada;
    if (!l || !Contiene(Estructura->ListaLigaduras, l))
        return;
    if (!Confirma("Desea borrar la ligadura ?\n" + l->GetTexto(false)))
        return;
    if (Estructura->CuentaReferenciasLigadura(l) > 0) {
        AfxMessageBox("Intento de borrar una ligadura usada");
        return;
    }
    // Deleting a selected ligadura refreshes nodes, ligaduras and elements and asks for
    // renumbering.
    BorraLigadura(l, PanelNudos | PanelLigaduras | PanelElementos, true);
}

void CFrazolDoc::OnBorrarCargaSeleccionada()
{
    // The case the selected load was picked from must still be one of the model's cases.
    Hipotesis* h = HipotesisCargaSeleccionada;
    if (!h || !Contiene(Estructura->ListaHipotesis, h))
        return;
    // Only a load of the selected case: one elsewhere would not be deleted.
    if (Carga* c = CargaSeleccionada) {
        // Only one kind is considered, in the order load, force, deformation. If both
        // CargaSeleccionada and FuerzaNodalSeleccionada are set and the load is not in h, nothing
        // is deleted and no question is asked.
        if (Contiene(h->ListaCargas, c) && Confirma(PreguntaCarga(*c, *h)))
            BorraCarga(h, c);
    } else if (FuerzaNodal* f = FuerzaNodalSeleccionada) {
        if (Contiene(h->ListaFuerzasNodales, f) && Confirma(PreguntaFuerza(*f, *h)))
            BorraFuerzaNodal(h, f);
    } else if (DeforImp* d = DeforImpSeleccionada) {
        if (Contiene(h->ListaDeforImp, d) && Confirma(PreguntaDefor(*d, *h)))
            BorraDeforImp(h, d);
    }
}

// --- enabling ---

void CFrazolDoc::OnUpdateBorrarNudo(CCmdUI* ui)
{
    // Enabled when the model has at least one node.
    ui->Enable(!Estructura->ListaNudos.empty());
}

void CFrazolDoc::OnUpdateBorrarLigadura(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaLigaduras.empty());
}

void CFrazolDoc::OnUpdateHayHipotesis(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaHipotesis.empty());
}

void CFrazolDoc::OnUpdateBorrarPerfil(CCmdUI* ui)
{
    // FamiliaEspecial is tested for null before its list is read.
    ui->Enable(Estructura->FamiliaEspecial && !Estructura->FamiliaEspecial->ListaPerfiles.empty());
}

void CFrazolDoc::OnUpdateBorrarMaterial(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaMateriales.empty());
}

// A context deletion needs a selected object of the model that nothing
// refers to.
void CFrazolDoc::OnUpdateBorrarNudoSeleccionado(CCmdUI* ui)
{
    Nudo* n = NudoSeleccionado;
    // Short-circuit order keeps the reference count from running on a null or foreign pointer.
    ui->Enable(n && Contiene(Estructura->ListaNudos, n) && Estructura->CuentaReferenciasNudo(n) == 0);
}

void CFrazolDoc::OnUpdateBorrarElementoSeleccionado(CCmdUI* ui)
{
    Elemento* e = ElementoSeleccionado;
    ui->Enable(e && Contiene(Estructura->ListaElementos, e) && Estructura->CuentaReferenciasElemento(e) == 0);
}

void CFrazolDoc::OnUpdateBorrarLigaduraSeleccionada(CCmdUI* ui)
{
    Ligadura* l = LigaduraSeleccionada;
    ui->Enable(l && Contiene(Estructura->ListaLigaduras, l) && Estructura->CuentaReferenciasLigadura(l) == 0);
}

// Binds each Borrar command to its handler and, for most of them, to an enabling test.
void CFrazolDoc::RegistraComandosBorrado()
{
    OnCommand(ID_BORRAR_NUDO, this, &CFrazolDoc::OnBorrarNudo);
    OnUpdateCommandUI(ID_BORRAR_NUDO, this, &CFrazolDoc::OnUpdateBorrarNudo);
    OnCommand(ID_BORRAR_ELEMENTO, this, &CFrazolDoc::OnBorrarElemento);
    OnUpdateCommandUI(ID_BORRAR_ELEMENTO, this, &CFrazolDoc::OnUpdateHayBarras);
    OnCommand(ID_BORRAR_LIGADURA, this, &CFrazolDoc::OnBorrarLigadura);
    OnUpdateCommandUI(ID_BORRAR_LIGADURA, this, &CFrazolDoc::OnUpdateBorrarLigadura);
    OnCommand(ID_BORRAR_HIPOTESIS, this, &CFrazolDoc::OnBorrarHipotesis);
    OnCommand(ID_BORRAR_FUERZA_NODAL, this, &CFrazolDoc::OnBorrarFuerzaNodal);
    OnCommand(ID_BORRAR_CARGA_BARRA, this, &CFrazolDoc::OnBorrarCargaBarra);
    OnCommand(ID_BORRAR_DEFORMACION, this, &CFrazolDoc::OnBorrarDeformacion);
    // The four commands that work on a load case share one test: at least one case exists.
    for (int id : {ID_BORRAR_HIPOTESIS, ID_BORRAR_FUERZA_NODAL, ID_BORRAR_CARGA_BARRA, ID_BORRAR_DEFORMACION})
        OnUpdateCommandUI(id, this, &CFrazolDoc::OnUpdateHayHipotesis);
    OnCommand(ID_BORRAR_PERFIL, this, &CFrazolDoc::OnBorrarPerfil);
    OnUpdateCommandUI(ID_BORRAR_PERFIL, this, &CFrazolDoc::OnUpdateBorrarPerfil);
    OnCommand(ID_BORRAR_MATERIAL, this, &CFrazolDoc::OnBorrarMaterial);
    OnUpdateCommandUI(ID_BORRAR_MATERIAL, this, &CFrazolDoc::OnUpdateBorrarMaterial);
    OnCommand(ID_BORRAR_NUDO_SELECCIONADO, this, &CFrazolDoc::OnBorrarNudoSeleccionado);
    OnUpdateCommandUI(ID_BORRAR_NUDO_SELECCIONADO, this, &CFrazolDoc::OnUpdateBorrarNudoSeleccionado);
    OnCommand(ID_BORRAR_ELEMENTO_SELECCIONADO, this, &CFrazolDoc::OnBorrarElementoSeleccionado);
    OnUpdateCommandUI(ID_BORRAR_ELEMENTO_SELECCIONADO, this, &CFrazolDoc::OnUpdateBorrarElementoSeleccionado);
    OnCommand(ID_BORRAR_LIGADURA_SELECCIONADA, this, &CFrazolDoc::OnBorrarLigaduraSeleccionada);
    OnUpdateCommandUI(ID_BORRAR_LIGADURA_SELECCIONADA, this, &CFrazolDoc::OnUpdateBorrarLigaduraSeleccionada);
    OnCommand(ID_BORRAR_CARGA_SELECCIONADA, this, &CFrazolDoc::OnBorrarCargaSeleccionada);
    // Always enabled, because OnBorrarCargaSeleccionada checks the selection itself and does
    // nothing when it is stale.
    OnUpdateCommandUI(ID_BORRAR_CARGA_SELECCIONADA, [](CCmdUI* ui) { ui->Enable(true); });
}
