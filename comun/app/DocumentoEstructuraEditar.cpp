// The editing commands both programs share: the model's own materials (with
// the default material of new bars), the name and self weight of a load case
// and the default properties of new bars. Each opens its form, and only after
// OK pushes the undo snapshot and changes the model.
#include "comun/app/DocumentoEstructura.h"

#include "elements/Elemento.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/PropertySheet.h"
#include "comun/ui/DialogHipotesis.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"
#include "comun/ui/MarcoEstructura.h"
#include "comun/ui/PropertyPageBarra.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPagePerfil.h"
#include "comun/view/VistaEstructura.h"

void CDocumentoEstructura::OnEditarMateriales()
{
    CPropertySheet hoja("Editar materiales");
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageMaterial pagina(Datos.Espacial);
    pagina.m_psp.dwFlags &= ~PSP_HASHELP;
    pagina.Estructura = Estructura.get();
    pagina.Material = Estructura->MaterialDefecto;
    pagina.PorDefecto = 1;
    pagina.CopiaMateriales();
    hoja.AddPage(&pagina);
    if (hoja.DoModal() != IDOK)
        return;
    AlmacenaEstado("editar material");
    pagina.AlmacenaMateriales();
    Estructura->MaterialDefecto = pagina.Material;
    // The bars that use a changed material change with it.
    TrasCambioModelo(0);
}

void CDocumentoEstructura::OnEditarHipotesis()
{
    CDialogEditarHipotesis dialogo(Datos.Espacial);
    dialogo.Hipotesis = HipotesisActiva;
    dialogo.NuevoNombre.clear();
    // Without an active case the dialog starts on the first one.
    dialogo.PesoPropio = HipotesisActiva ? HipotesisActiva->AnadirPesoPropio : 0;
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK || !dialogo.Hipotesis)
        return;
    ::Hipotesis* h = dialogo.Hipotesis;
    AlmacenaEstado("editar hipótesis " + h->Nombre);
    h->Nombre = dialogo.NuevoNombre;
    // The name takes no part in the analysis: only the self weight makes the
    // results invalid.
    if (dialogo.PesoPropio != h->AnadirPesoPropio) {
        CalculoEstatico = 0;
        CalculoEstabilidad = 0;
        h->AnadirPesoPropio = dialogo.PesoPropio;
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    if (CMarcoEstructura* marco = Marco()) {
        UpdateComboBoxHipo();
        marco->ActualizaPanel(this, PanelCargas);
    }
}

void CDocumentoEstructura::RegistraComandosEdicion()
{
    const IdsDocumento& id = Datos.Ids;
    OnCommand(id.EditarMateriales, this, &CDocumentoEstructura::OnEditarMateriales);
    OnUpdateCommandUI(id.EditarMateriales, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(id.EditarHipotesis, this, &CDocumentoEstructura::OnEditarHipotesis);
    OnUpdateCommandUI(id.EditarHipotesis, this, &CDocumentoEstructura::OnUpdateHipotesisActiva);
    OnCommand(id.PropiedadesPorDefecto, this, &CDocumentoEstructura::OnPropiedadesPorDefecto);
    OnUpdateCommandUI(id.PropiedadesPorDefecto, [](CCmdUI* ui) { ui->Enable(true); });
}

void CDocumentoEstructura::OnPropiedadesPorDefecto()
{
    CDialogPropiedadesPorDefecto dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    dialogo.Perfil = Estructura->PerfilDefecto;
    dialogo.Orientacion = Estructura->OrientacionDefecto;
    dialogo.FamiliaPerfil = Estructura->FamiliaPerfilDefecto;
    dialogo.Material = Estructura->MaterialDefecto;
    if (dialogo.DoModal() != IDOK)
        return;
    AlmacenaEstado("editar propiedades por defecto");
    Estructura->PerfilDefecto = dialogo.Perfil;
    // The space-frame form has no orientation to give.
    if (!Datos.Espacial)
        Estructura->OrientacionDefecto = dialogo.Orientacion;
    Estructura->FamiliaPerfilDefecto = dialogo.FamiliaPerfil;
    Estructura->MaterialDefecto = dialogo.Material;
    // Only new bars take them: the model's bars and its results stay.
    SetModifiedFlag(true);
    if (CVistaEstructura* vista = Vista())
        vista->UpdatePanelPerfil();
}

Elemento* CDocumentoEstructura::PideBarraEditada(CPropertyPageBarra& general, CPropertyPagePerfil& perfil,
                                                 CPropertyPageMaterial& material,
                                                 const std::function<Elemento*()>& elegido)
{
    CPropertySheet hoja("Editar barra");
    PreparaHoja(hoja, {&general, &perfil, &material});
    general.Estructura = Estructura.get();
    general.PaginaPerfil = &perfil;
    PreparaPaginasBarra(perfil, material, false);
    if (hoja.DoModal() != IDOK)
        return nullptr;
    Elemento* e = elegido();
    // A bar without a profile has no stiffness: refused before any change,
    // as creation does.
    if (e && !perfil.Perfil) {
        AfxMessageBox(Formatea("No se ha elegido un perfil\nBarra %d no modificada", e->ID), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return e;
}

void CDocumentoEstructura::AplicaBarraEditada(Elemento* e, CPropertyPagePerfil& perfil, CPropertyPageMaterial& material,
                                              const std::function<void()>& aplicaGeneral)
{
    AlmacenaEstado("editar barra ", e->ID);
    aplicaGeneral();
    material.AlmacenaMateriales();
    perfil.AlmacenaPerfiles();
    e->Perfil = perfil.Perfil;
    e->Material = material.Material;
    // The space form of the profile page has no orientation: the bar keeps its own.
    if (!Datos.Espacial)
        e->OrientacionPerfil = perfil.Orientacion;
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}
