// The plane-frame document's editing commands: node coordinates, a bar's
// ends, profile and material, a rotational spring, the model's profiles, the
// default properties of new bars and the conversion of pin-jointed bars into
// beams. Each opens its form, checks what came back, and only then pushes the
// undo snapshot, changes the model and follows the common road.
#include "frazol/FrazolDoc.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/ResorteGiro.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/FabricaElementos.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/PropertySheet.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogNudos.h"
#include "comun/ui/DialogResortes.h"
#include "comun/ui/PropertyPageEditarBarra.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPagePerfil.h"
#include "frazol/FrazolView.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// The rotations about Z each node would have with 'sustituto' standing in
// for 'original' (as the registration counts them: one more than the highest
// order an element uses there).
std::map<const Nudo*, int> GirosNudos(const Estructura& modelo, const Elemento* original,
                                      const Elemento* sustituto)
{
    std::map<const Nudo*, int> giros;
    for (const auto& p : modelo.ListaElementos) {
        const Elemento* e = p.get() == original ? sustituto : p.get();
        for (const Nudo* n : {e->N1, e->N2}) {
            if (!n)
                continue;
            const Vec<int> gdl = e->GetGDLNudo(n);
            for (int i = 0; i < gdl.Terminos; ++i)
                if (gdl[i] == GZ)
                    giros[n] = std::max(giros[n], e->GetOrdenGDL(n, i) + 1);
        }
    }
    return giros;
}

// What would be left on a rotation about Z that its node has now and would
// no longer have with 'sustituto' in place of 'original': supports holding
// that rotation, nodal moments and imposed rotations on it, one a line.
std::string GirosPerdidos(const Estructura& modelo, const Elemento* original, const Elemento* sustituto)
{
    std::map<const Nudo*, int> antes = GirosNudos(modelo, original, original);
    std::map<const Nudo*, int> despues = GirosNudos(modelo, original, sustituto);
    auto perdido = [&](const Nudo* n, int orden) { return orden >= 0 && orden < antes[n] && orden >= despues[n]; };
    std::string lineas;
    for (const auto& l : modelo.ListaLigaduras)
        if (l->Tipo[GZ] != Libre && perdido(l->Nudo, l->Orden[GZ]))
            lineas += l->GetTexto(false) + "\n";
    for (const auto& h : modelo.ListaHipotesis) {
        for (const auto& f : h->ListaFuerzasNodales)
            if (f->Valor[GZ] != 0.0 && perdido(f->Nudo, f->Orden[GZ]))
                lineas += f->GetDescripcion(0) + " (" + h->Nombre + ")\n";
        for (const auto& d : h->ListaDeforImp)
            if (d->GDL == GZ && d->Ligadura && perdido(d->Ligadura->Nudo, d->Ligadura->Orden[GZ]))
                lineas += d->GetTexto() + " (" + h->Nombre + ")\n";
    }
    return lineas;
}

// Refuses, with a message naming them, a change that leaves anything on a
// lost rotation; true when the change can be made.
bool ConservaGiros(const Estructura& modelo, const Elemento* original, const Elemento* sustituto,
                   const std::string& objeto)
{
    const std::string lineas = GirosPerdidos(modelo, original, sustituto);
    if (lineas.empty())
        return true;
    AfxMessageBox(objeto + "\nEl cambio quita a sus nudos giros que todavía se usan en:\n" + lineas +
                      "Bórrelos o cámbielos primero",
                  MB_OK | MB_ICONWARNING);
    return false;
}

// A copy of the element to try a change on.
std::unique_ptr<Elemento> CopiaElemento(const Elemento& e)
{
    std::unique_ptr<Elemento> copia = CreaElemento(e.GetTipo());
    if (copia) {
        copia->CopiaPropiedades(e);
        copia->Rigidez = e.Rigidez;
        copia->Tipo = e.Tipo;
    }
    return copia;
}

}  // namespace

void CFrazolDoc::EditaNudo(int modo)
{
    if (modo == 1 && !NudoSeleccionado)
        return;
    CDialogEditarNudos dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.NudoSeleccionado = NudoSeleccionado;
    dialogo.Nudo = nullptr;
    dialogo.Modo = modo;
    dialogo.X = dialogo.Y = 0.0f;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    const float nuevas[2] = {dialogo.X, dialogo.Y};
    MueveNudo(dialogo.Nudo, nuevas, 2);
}

void CFrazolDoc::EditaBarra(int modo)
{
    // From the bar's context menu the sheet is locked on the selected bar:
    // never on another one.
    if (modo == 1 && (!ElementoSeleccionado || ElementoSeleccionado->Tipo == TipoREGZ))
        return;
    CPropertyPageEditarBarra general;
    CPropertyPagePerfil perfil;
    CPropertyPageMaterial material;
    general.Elemento = ElementoSeleccionado;
    general.Modo = modo;
    general.PaginaMaterial = &material;
    Elemento* e = PideBarraEditada(general, perfil, material, [&general] { return general.Elemento; });
    if (!e)
        return;
    if (std::unique_ptr<Elemento> prueba = CopiaElemento(*e)) {
        general.AplicaExtremos(*prueba);
        if (!ConservaGiros(*Estructura, e, prueba.get(), Formatea("Barra %d no modificada", e->ID)))
            return;
    }
    AplicaBarraEditada(e, perfil, material, [&general] { general.AplicaDatosElemento(); });
}

void CFrazolDoc::EditaResorte(int modo)
{
    if (modo == 1 && (!ElementoSeleccionado || ElementoSeleccionado->Tipo != TipoREGZ))
        return;
    CDialogEditarResorteGZ dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.ElementoSeleccionado = ElementoSeleccionado;
    dialogo.Elemento = nullptr;
    dialogo.Nudo = nullptr;
    dialogo.Modo = modo;
    dialogo.Rigidez = 0.0f;
    dialogo.NumeroGiro1 = dialogo.NumeroGiro2 = 0;
    if (dialogo.DoModal() != IDOK || !dialogo.Elemento || !dialogo.Nudo)
        return;
    Elemento* resorte = dialogo.Elemento;
    Nudo* nudo = dialogo.Nudo;
    const int ordenes[6] = {dialogo.NumeroGiro1, dialogo.NumeroGiro2, 0, 0, 0, 0};
    if (std::unique_ptr<Elemento> prueba = CopiaElemento(*resorte)) {
        prueba->N1 = nudo;
        prueba->SetOrdenGDL(nudo, ordenes);
        if (!ConservaGiros(*Estructura, resorte, prueba.get(), Formatea("Resorte %d no modificado", resorte->ID)))
            return;
    }
    AlmacenaEstado("editar resorte ", resorte->ID);
    resorte->N1 = nudo;
    resorte->Rigidez = dialogo.Rigidez;
    resorte->SetOrdenGDL(nudo, ordenes);
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CFrazolDoc::OnEditarPerfiles()
{
    CPropertySheet hoja("Editar perfiles de las barras");
    CPropertyPagePerfil pagina;
    PreparaHoja(hoja, {&pagina});
    pagina.Estructura = Estructura.get();
    pagina.Perfil = Estructura->PerfilDefecto;
    pagina.Orientacion = Estructura->OrientacionDefecto;
    pagina.FamiliaPerfil = Estructura->FamiliaPerfilDefecto;
    pagina.PorDefecto = 1;
    pagina.CopiaPerfiles();
    if (hoja.DoModal() != IDOK)
        return;
    AlmacenaEstado("editar perfiles");
    pagina.AlmacenaPerfiles();
    Estructura->PerfilDefecto = pagina.Perfil;
    Estructura->OrientacionDefecto = pagina.Orientacion;
    Estructura->FamiliaPerfilDefecto = pagina.FamiliaPerfil;
    if (CFrazolView* vista = VistaPlana())
        vista->UpdatePanelPerfil();
    // The bars that use a changed special profile change with it.
    TrasCambioModelo(0);
}

void CFrazolDoc::OnConvertirBarrasArticuladas()
{
    std::set<const Elemento*> articuladas;
    for (const auto& e : Estructura->ListaElementos)
        if (e->GetTipo() == TipoBA2 || e->GetTipo() == TipoVI2EA)
            articuladas.insert(e.get());
    if (articuladas.empty()) {
        AfxMessageBox("No hay barras a convertir");
        return;
    }
    if (AfxMessageBox("Convertir todas las barras articuladas\nen barras empotradas ?", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    AlmacenaEstado("convertir barras articuladas");
    // The converted bars are destroyed: the selection must not keep one.
    if (articuladas.count(ElementoSeleccionado))
        ElementoSeleccionado = nullptr;
    Estructura->BorraResultados();
    for (const auto& h : Estructura->ListaHipotesis)
        h->BorraResultadosPandeo();
    const int convertidas = Estructura->ConvierteBarrasArticuladas();
    TrasCambioModelo(PanelNudos | PanelElementos, true);
    AfxMessageBox(Formatea("Transformadas %d barras articuladas\nen vigas empotradas", convertidas));
}

void CFrazolDoc::OnUpdateEditarResortes(CCmdUI* ui)
{
    ui->Enable(std::any_of(Estructura->ListaElementos.begin(), Estructura->ListaElementos.end(),
                           [](const auto& e) { return e->GetTipo() == TipoREGZ; }));
}

void CFrazolDoc::RegistraComandosEditar()
{
    auto siempre = [](CCmdUI* ui) { ui->Enable(true); };
    OnCommand(ID_EDITAR_NUDOS, [this] { EditaNudo(0); });
    OnCommand(ID_EDITAR_NUDO_SELECCIONADO, [this] { EditaNudo(1); });
    for (int id : {ID_EDITAR_NUDOS, ID_EDITAR_NUDO_SELECCIONADO})
        OnUpdateCommandUI(id, this, &CFrazolDoc::OnUpdateHayNudos);
    OnCommand(ID_EDITAR_BARRAS, [this] { EditaBarra(0); });
    OnCommand(ID_EDITAR_BARRA_SELECCIONADA, [this] { EditaBarra(1); });
    for (int id : {ID_EDITAR_BARRAS, ID_EDITAR_BARRA_SELECCIONADA})
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateEditarBarras(ui); });
    OnCommand(ID_EDITAR_RESORTES, [this] { EditaResorte(0); });
    OnUpdateCommandUI(ID_EDITAR_RESORTES, this, &CFrazolDoc::OnUpdateEditarResortes);
    OnCommand(ID_EDITAR_RESORTE_SELECCIONADO, [this] { EditaResorte(1); });
    OnUpdateCommandUI(ID_EDITAR_RESORTE_SELECCIONADO, siempre);
    OnCommand(ID_EDITAR_PERFILES, this, &CFrazolDoc::OnEditarPerfiles);
    OnUpdateCommandUI(ID_EDITAR_PERFILES, siempre);
    OnCommand(ID_CONVERTIR_BARRAS_ARTICULADAS, this, &CFrazolDoc::OnConvertirBarrasArticuladas);
    OnUpdateCommandUI(ID_CONVERTIR_BARRAS_ARTICULADAS, this, &CFrazolDoc::OnUpdateHayBarras);
}
