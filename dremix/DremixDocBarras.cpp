// The space document's commands on bars and beams, profiles and the
// default properties of new bars.
#include "dremix/DremixDoc.h"

#include "elements/Barra3.h"
#include "elements/Viga3.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "platform/qt/PropertySheet.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixView.h"
#include "comun/ui/DialogCrearPerfil.h"
#include "comun/ui/HojaCrearPerfil.h"
#include "comun/ui/PropertyPageCrearBarra.h"
#include "comun/ui/PropertyPageEditarBarra.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPagePerfil.h"

#include <memory>
#include <utility>

// Both creation commands share one enable rule; the two edit commands use the shared document's
// rule, and the profile commands are always enabled.
void CDremixDoc::RegistraComandosBarras()
{
    auto siempre = [](CCmdUI* ui) { ui->Enable(true); };
    OnCommand(ID_CREAR_VIGA_EMPOTRADA, this, &CDremixDoc::OnCrearVigaEmpotrada);
    OnCommand(ID_CREAR_BARRA_ARTICULADA, this, &CDremixDoc::OnCrearBarraArticulada);
    for (int id : {ID_CREAR_VIGA_EMPOTRADA, ID_CREAR_BARRA_ARTICULADA})
        OnUpdateCommandUI(id, this, &CDremixDoc::OnUpdateCrearBarra);
    OnCommand(ID_EDITAR_BARRAS, [this] { EditaBarra(0); });
    OnCommand(ID_EDITAR_BARRA_SELECCIONADA, [this] { EditaBarra(1); });
    for (int id : {ID_EDITAR_BARRAS, ID_EDITAR_BARRA_SELECCIONADA})
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateEditarBarras(ui); });
    OnCommand(ID_CREAR_PERFIL, this, &CDremixDoc::OnCrearPerfil);
    OnUpdateCommandUI(ID_CREAR_PERFIL, siempre);
    OnCommand(ID_EDITAR_PERFILES, this, &CDremixDoc::OnEditarPerfiles);
    OnUpdateCommandUI(ID_EDITAR_PERFILES, siempre);
}

void CDremixDoc::OnUpdateCrearBarra(CCmdUI* ui)
{
    // A bar needs two distinct nodes, so fewer than two nodes disables creation.
    ui->Enable(Estructura->ListaNudos.size() > 1);
}

void CDremixDoc::OnCrearVigaEmpotrada()
{
    CreaBarra(false);
}

void CDremixDoc::OnCrearBarraArticulada()
{
    CreaBarra(true);
}

void CDremixDoc::CreaBarra(bool articulada)
{
    // The number is checked before the sheet opens, so nothing is typed in vain.
    if (!QuedanNumeros(SiguienteElemento, 1, "elementos"))
        return;
    CPropertySheet hoja(articulada ? "Crear barra articulada" : "Crear viga empotrada");
    CPropertyPageCrearBarra3D general;
    CPropertyPagePerfil perfil(true);
    CPropertyPageMaterial material(true);
    PreparaHoja(hoja, {&general, &perfil, &material});
    general.Estructura = Estructura.get();
    general.Numero = SiguienteElemento;
    general.BarraArticulada = articulada ? 1 : 0;
    // The beta angles start from the model's defaults with the bar's own values off, so the page
    // shows what a new bar gets.
    general.UsarBetaPropios = 0;
    general.BetaXY = Estructura->BetaXY;
    general.BetaXZ = Estructura->BetaXZ;
    PreparaPaginasBarra(perfil, material, true);
    if (hoja.DoModal() != IDOK)
        return;

    // The pages refused a missing or repeated end already; the materials and
    // profiles made in the sheet are kept even if no element is made.
    AlmacenaEstado(articulada ? "crear barra " : "crear viga ", SiguienteElemento);
    material.AlmacenaMateriales();
    perfil.AlmacenaPerfiles();
    // A material or profile changed in the sheet changes the bars using it.
    const char* error = nullptr;
    // Nodes are checked before the profile, so a sheet with both faults reports the nodes.
    if (!general.Nudo1 || !general.Nudo2 || general.Nudo1 == general.Nudo2)
        error = "Los dos nudos deben ser diferentes\nElemento no creado";
    else if (!perfil.Perfil)
        error = "No se ha elegido un perfil\nElemento no creado";
    if (error) {
        // Even on refusal the materials and profiles stored above are committed, so the
        // model-change road still runs, with no panels named.
        TrasCambioModelo(0);
        AfxMessageBox(error);
        return;
    }
    std::unique_ptr<Elemento> e;
    if (articulada) {
        e = std::make_unique<Barra3>(SiguienteElemento, general.Nudo1, general.Nudo2, perfil.Perfil, material.Material);
        // A pin-jointed bar takes no shear energy and none of the orientation fields; those are
        // set on the beam alone.
        e->SetEnergiaCortante(0);
    } else {
        e = std::make_unique<Viga3>(SiguienteElemento, general.Nudo1, general.Nudo2, perfil.Perfil, material.Material);
        e->SetEnergiaCortante(general.EnergiaCortante);
        e->ModoSistemaLocal = general.Orientacion;
        e->AnguloFi = general.Angulo;
        e->Xaux = general.PuntoAuxiliar[0];
        e->Yaux = general.PuntoAuxiliar[1];
        e->Zaux = general.PuntoAuxiliar[2];
    }
    // Without the tick the element keeps the betas its constructor gave it.
    if (general.UsarBetaPropios) {
        e->BetaPropio = 1;
        e->BetaXY = general.BetaXY;
        e->BetaXZ = general.BetaXZ;
    }
    if (!articulada) {
        // Each end's orders are written only when one of its numbers is set.
        const int giros1[3] = {general.NumeroGiroX1, general.NumeroGiroY1, general.NumeroGiroZ1};
        const int giros2[3] = {general.NumeroGiroX2, general.NumeroGiroY2, general.NumeroGiroZ2};
        // Example: end 1 numbers {0, 0, 0} write nothing for node 1, while end 2 numbers {0, 2, 0}
        // write node 2's orders.
        for (auto [nudo, giros] : {std::pair{e->N1, giros1}, std::pair{e->N2, giros2}})
            if (giros[0] > 0 || giros[1] > 0 || giros[2] > 0)
                CPropertyPageBarra::PonOrdenesGiro(*e, nudo, giros);
    }
    // The list takes ownership, and the number advances only after the element is in.
    Estructura->ListaElementos.push_back(std::move(e));
    Avanza(SiguienteElemento);
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CDremixDoc::EditaBarra(int modo)
{
    // From the bar's context menu the sheet is locked on the selected bar:
    // never on a spring or on nothing.
    if (modo == 1 && (!ElementoSeleccionado || !ElementoSeleccionado->N2))
        return;
    CPropertyPageEditarBarra3D general;
    CPropertyPagePerfil perfil(true);
    CPropertyPageMaterial material(true);
    general.Elemento = ElementoSeleccionado;
    general.Modo = modo;
    general.PaginaMaterial = &material;
    // The lambda reads general.Elemento after the dialog, because in modo 0 the user may pick
    // another bar.
    if (Elemento* e = PideBarraEditada(general, perfil, material, [&general] { return general.Elemento; }))
        AplicaBarraEditada(e, perfil, material, [&general] { general.AplicaDatosElemento(); });
}

void CDremixDoc::OnCrearPerfil()
{
    HojaCrearPerfil hoja("Crear perfil especial");
    const FamiliaPerfilEstruc* especial = Estructura->FamiliaEspecial.get();
    hoja.General.Modificacion = 0;
    hoja.General.NombreFijo = 0;
    // Example: a special family holding 2 profiles proposes "Perfil 3"; with no family yet it
    // proposes "Perfil 1".
    hoja.General.Nombre =
        Formatea("Perfil %d", (especial ? static_cast<int>(especial->ListaPerfiles.size()) : 0) + 1);
    hoja.General.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
    // The sheet refuses an empty identifier or one already taken.
    hoja.General.Estructura = Estructura.get();
    const int resultado = hoja.DoModal();
    if (resultado == IDOK) {
        AlmacenaEstado("crear perfil " + hoja.General.Nombre);
        std::unique_ptr<PerfilEstruc> nuevo = hoja.NuevoPerfil();
        // The special family is made on first use. The pointer is taken before the move, and stays
        // valid in the list, so the new profile becomes the default.
        if (!Estructura->FamiliaEspecial)
            Estructura->FamiliaEspecial = std::make_unique<FamiliaPerfilEstruc>("Especial");
        Estructura->PerfilDefecto = nuevo.get();
        Estructura->FamiliaPerfilDefecto = Estructura->FamiliaEspecial.get();
        Estructura->FamiliaEspecial->ListaPerfiles.push_back(std::move(nuevo));
        // No bar uses it yet: the results stay valid and nothing is redrawn.
        SetModifiedFlag(true);
        if (CDremixView* vista = VistaEspacial())
            vista->UpdatePanelPerfil();
    }
    // Runs after both OK and cancel.
    hoja.Tensiones.BorraPuntos();
}

void CDremixDoc::OnEditarPerfiles()
{
    CPropertySheet hoja("Editar perfiles");
    CPropertyPagePerfil pagina(true);
    PreparaHoja(hoja, {&pagina});
    pagina.Estructura = Estructura.get();
    pagina.Perfil = Estructura->PerfilDefecto;
    pagina.FamiliaPerfil = Estructura->FamiliaPerfilDefecto;
    pagina.PorDefecto = 1;
    // The page works on copies, so a cancel leaves the model's profiles untouched.
    pagina.CopiaPerfiles();
    if (hoja.DoModal() != IDOK)
        return;
    // The undo snapshot is taken before the copies replace the model's profiles and default.
    AlmacenaEstado("editar perfil");
    pagina.AlmacenaPerfiles();
    Estructura->PerfilDefecto = pagina.Perfil;
    Estructura->FamiliaPerfilDefecto = pagina.FamiliaPerfil;
    if (CDremixView* vista = VistaEspacial())
        vista->UpdatePanelPerfil();
    // The bars that use a changed special profile change with it: their
    // results are no longer valid.
    TrasCambioModelo(0);
}
