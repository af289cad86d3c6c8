/*
 * Lets the user pick a profile family, a profile and, in the plane form, an orientation, and lets
 * them create or modify special profiles. The family combo lists the working copy Especiales
 * first, then the library's families, and each item carries its family pointer. Choosing a family
 * refills the profile combo, and choosing a profile sets Perfil. New and edited special profiles
 * go only into Especiales; CopiaPerfiles builds it before the sheet runs (or OnNuevoPerfil builds
 * it on demand), and AlmacenaPerfiles writes it back into the model. Library profiles are only
 * shown, never edited.
 */
#include "comun/ui/PropertyPagePerfil.h"

#include "entities/PerfilEstruc.h"
#include "entities/PuntoTensiones.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogCrearPerfil.h"
#include "comun/ui/DialogPropiedadesPerfilStd.h"
#include "comun/ui/HojaCrearPerfil.h"

namespace {

// Deep copy: each point is cloned, so the source and destination lists own separate objects.
void CopiaPuntos(const std::vector<std::unique_ptr<PuntoTensiones>>& desde,
                 std::vector<std::unique_ptr<PuntoTensiones>>& hacia)
{
    hacia.clear();
    for (const auto& p : desde)
        hacia.push_back(std::make_unique<PuntoTensiones>(*p));
}

void AvisaInerciaNula(const CDialogCrearPerfil& d)
{
    // Only warns; the profile is still created or changed with the zero inertia.
    if (d.InerciaZ == 0.0 || d.InerciaY == 0.0)
        AfxMessageBox("Barra con algún momento de inercia nulo\nPosibles resultados incorrectos");
}

// The values of the dialog into the profile (not its name).
void AplicaValores(const CDialogCrearPerfil& d, PerfilEstruc& p)
{
    p.Area = d.Area;
    // The plane dialog has no torsion inertia or second shear area, so Ix and AcortZ are set to
    // zero. The dialog's points replace the profile's list.
    p.Ix = 0.0;
    p.Iy = d.InerciaY;
    p.Iz = d.InerciaZ;
    p.AcortY = d.AreaCortante;
    p.AcortZ = 0.0;
    p.TipoSeccionPandeoCT = d.TipoPandeo;
    CopiaPuntos(d.Puntos, p.ListaPuntos);
}

}  // namespace

CPropertyPagePerfil::CPropertyPagePerfil(bool espacial)
    : CPropertyPage(espacial ? IDD_PERFIL_ESPACIO : IDD_PERFIL), Espacial(espacial)
{
    // Clears the help flag of this page. The four handlers wire the two combos and the two
    // buttons.
    m_psp.dwFlags &= ~PSP_HASHELP;
    Conecta(CBN_SELCHANGE, IDC_PP_FAMILIA, [this] { OnChangeFamilia(); });
    Conecta(CBN_SELCHANGE, IDC_PP_PERFIL, [this] { OnChangePerfil(); });
    Conecta(BN_CLICKED, IDC_PP_NUEVO, [this] { OnNuevoPerfil(); });
    Conecta(BN_CLICKED, IDC_PP_PROPIEDADES, [this] { OnPropiedadesPerfil(); });
}

CPropertyPagePerfil::~CPropertyPagePerfil() = default;

void CPropertyPagePerfil::CopiaPerfiles()
{
    // Without a model or a special family, the copy is an empty family named "Especial" and
    // NumOriginales stays 0.
    const FamiliaPerfilEstruc* modelo = Estructura ? Estructura->FamiliaEspecial.get() : nullptr;
    Especiales = std::make_unique<FamiliaPerfilEstruc>(modelo ? modelo->Nombre : "Especial");
    NumOriginales = 0;
    if (!modelo)
        return;
    for (const auto& p : modelo->ListaPerfiles) {
        auto copia = std::make_unique<PerfilEstruc>();
        copia->Copia(*p);
        Especiales->ListaPerfiles.push_back(std::move(copia));
    }
    // NumOriginales records how many leading entries of the copy match the model's profiles by
    // position; AlmacenaPerfiles relies on this.
    NumOriginales = modelo->ListaPerfiles.size();
}

void CPropertyPagePerfil::AlmacenaPerfiles()
{
    // Does nothing when CopiaPerfiles never ran or the model has no special family.
    if (!Estructura || !Especiales || !Estructura->FamiliaEspecial)
        return;
    FamiliaPerfilEstruc& modelo = *Estructura->FamiliaEspecial;
    for (size_t j = 0; j < Especiales->ListaPerfiles.size(); ++j) {
        // Profiles of the model keep their identity, so the bars that use
        // them see the new values; the new ones are appended.
        PerfilEstruc* destino;
        // Example: with NumOriginales 2 and a copy of 3 profiles, entries 0 and 1 are copied onto
        // the model's own objects and entry 2 is appended as a new one.
        if (j < NumOriginales && j < modelo.ListaPerfiles.size()) {
            destino = modelo.ListaPerfiles[j].get();
        } else {
            modelo.ListaPerfiles.push_back(std::make_unique<PerfilEstruc>());
            destino = modelo.ListaPerfiles.back().get();
        }
        destino->Copia(*Especiales->ListaPerfiles[j]);
        // A Perfil pointing into the working copy is moved to the model's matching object, so the
        // caller's pointer refers to the model rather than the copy.
        if (Perfil == Especiales->ListaPerfiles[j].get())
            Perfil = destino;
    }
    if (FamiliaPerfil == Especiales.get())
        FamiliaPerfil = &modelo;
}

void CPropertyPagePerfil::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PP_FAMILIA, ComboFamilia);
    DDX_Control(pDX, IDC_PP_PERFIL, ComboPerfil);
    // The orientation radios exist only in the plane form.
    if (!Espacial)
        DDX_Radio(pDX, IDC_PP_ORIENTACION_NORMAL, Orientacion);
}

void CPropertyPagePerfil::RellenaFamilias()
{
    ComboFamilia.ResetContent();
    // The special family is listed first, and only when it has at least one profile. Each item's
    // data is its family pointer, which OnChangeFamilia and OnSetActive read back.
    if (Especiales && !Especiales->ListaPerfiles.empty())
        ComboFamilia.SetItemDataPtr(ComboFamilia.AddString(Especiales->Nombre), Especiales.get());
    if (Estructura && Estructura->Biblioteca)
        for (const auto& f : Estructura->Biblioteca->ListaFamilias)
            ComboFamilia.SetItemDataPtr(ComboFamilia.AddString(f->Nombre), f.get());
}

bool CPropertyPagePerfil::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    RellenaFamilias();
    // With PorDefecto 1, a note says the chosen profile becomes the default for new bars.
    if (PorDefecto == 1)
        SetDlgItemText(IDC_PP_NOTA, "Este perfil se usará por defecto\r\ncuando se cree una nueva barra");
    // Pushes Orientacion into the radios.
    UpdateData(false);
    return true;
}

bool CPropertyPagePerfil::OnSetActive()
{
    // Families are matched by name, so that the working copy stands for the
    // model's "Especial". Without a profile the first family is shown.
    if (!FamiliaPerfil && Perfil && Estructura)
        if (const PerfilEstruc* p = Estructura->BuscaPerfilNombre(Perfil->Nombre))
            FamiliaPerfil = Estructura->BuscaFamiliaPerfil(p);
    // Example: if the profile's family is the third item, elegido becomes 2; when several items
    // share the name, the last one wins. Without FamiliaPerfil the first item is chosen, or none
    // in an empty combo.
    int elegido = ComboFamilia.GetCount() > 0 ? 0 : -1;
    if (FamiliaPerfil)
        for (int i = 0; i < ComboFamilia.GetCount(); ++i)
            if (static_cast<FamiliaPerfilEstruc*>(ComboFamilia.GetItemDataPtr(i))->Nombre == FamiliaPerfil->Nombre)
                elegido = i;
    ComboFamilia.SetCurSel(elegido);
    // Rebuilding the profile list here also re-derives FamiliaPerfil and Perfil from the combos.
    OnChangeFamilia();
    UpdateData(false);
    return CPropertyPage::OnSetActive();
}

void CPropertyPagePerfil::OnChangeFamilia()
{
    const int f = ComboFamilia.GetCurSel();
    // FamiliaPerfil always follows the combo; a selection of -1 leaves it null and the profile
    // combo empty.
    FamiliaPerfil = f >= 0 ? static_cast<FamiliaPerfilEstruc*>(ComboFamilia.GetItemDataPtr(f)) : nullptr;
    ComboPerfil.ResetContent();
    if (FamiliaPerfil)
        for (const auto& p : FamiliaPerfil->ListaPerfiles)
            ComboPerfil.SetItemDataPtr(ComboPerfil.AddString(p->GetTexto(true)), p.get());
    int elegido = ComboPerfil.GetCount() > 0 ? 0 : -1;
    // Perfil is matched by name, so a profile of the model's special family finds its copy in
    // Especiales. With no match the first profile is taken.
    if (Perfil)
        for (int i = 0; i < ComboPerfil.GetCount(); ++i)
            if (static_cast<PerfilEstruc*>(ComboPerfil.GetItemDataPtr(i))->Nombre == Perfil->Nombre)
                elegido = i;
    ComboPerfil.SetCurSel(elegido);
    if (!Espacial) {
        // Special profiles have one orientation.
        const bool especial = FamiliaPerfil && FamiliaPerfil == Especiales.get();
        if (especial) {
            // Orientation 0 is forced and pushed to the radios before they are disabled, so a
            // turned choice cannot remain on a special profile.
            Orientacion = 0;
            UpdateData(false);
        }
        GetDlgItem(IDC_PP_ORIENTACION_NORMAL)->EnableWindow(!especial);
        GetDlgItem(IDC_PP_ORIENTACION_GIRADA)->EnableWindow(!especial);
    }
    // OnChangePerfil then sets Perfil from the new selection, or null when the family is empty.
    OnChangePerfil();
}

void CPropertyPagePerfil::OnChangePerfil()
{
    const int i = ComboPerfil.GetCurSel();
    Perfil = i >= 0 ? static_cast<PerfilEstruc*>(ComboPerfil.GetItemDataPtr(i)) : nullptr;
}

void CPropertyPagePerfil::MuestraEspecial(PerfilEstruc* perfil)
{
    Perfil = perfil;
    FamiliaPerfil = Especiales.get();
    // The special family is not in the combo until it has a profile, so the list is rebuilt when
    // the new profile is the first one.
    if (Especiales->ListaPerfiles.size() == 1)
        RellenaFamilias();
    for (int i = 0; i < ComboFamilia.GetCount(); ++i)
        if (ComboFamilia.GetItemDataPtr(i) == Especiales.get())
            ComboFamilia.SetCurSel(i);
    OnChangeFamilia();
}

void CPropertyPagePerfil::OnNuevoPerfil()
{
    if (!Estructura)
        return;
    // The working copy is made here when the sheet's owner did not call CopiaPerfiles.
    if (!Especiales)
        CopiaPerfiles();
    if (Espacial) {
        NuevoPerfilEspacial();
        return;
    }
    CDialogCrearPerfil d;
    d.Titulo = "Crear perfil especial";
    d.TextoAceptar = "Crear";
    d.Modificacion = 0;
    // Example: with 2 special profiles the proposed name is "Perfil 3".
    d.Nombre = Formatea("Perfil %d", static_cast<int>(Especiales->ListaPerfiles.size()) + 1);
    d.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
    // The dialog refuses an identifier of the library or of the working copy.
    d.Estructura = Estructura;
    d.Especiales = Especiales.get();
    if (d.DoModal() == IDOK) {
        AvisaInerciaNula(d);
        // AplicaValores overwrites the constructor's values and also sets the buckling type and
        // the points.
        auto nuevo = std::make_unique<PerfilEstruc>(d.Nombre, d.Area, 0.0, d.InerciaY, d.InerciaZ, d.AreaCortante, 0.0);
        nuevo->SetCodigo(d.Nombre);
        AplicaValores(d, *nuevo);
        PerfilEstruc* p = nuevo.get();
        Especiales->ListaPerfiles.push_back(std::move(nuevo));
        MuestraEspecial(p);
    }
    // The dialog's points are freed whether or not it was accepted; the profile holds its own
    // copies.
    d.BorraPuntos();
}

void CPropertyPagePerfil::OnPropiedadesPerfil()
{
    if (!Estructura || !Perfil)
        return;
    if (Espacial) {
        PropiedadesPerfilEspacial();
        return;
    }
    // Only profiles of the working copy are edited. The name stays fixed, and AplicaValores writes
    // into the copy's object, not the model's.
    if (FamiliaPerfil && FamiliaPerfil == Especiales.get()) {
        CDialogCrearPerfil d;
        d.Titulo = "Modificar perfil";
        d.TextoAceptar = "Modificar";
        d.Modificacion = 1;
        d.NombreFijo = 1;
        d.Nombre = Perfil->Nombre;
        d.Area = Perfil->Area;
        d.InerciaZ = Perfil->Iz;
        d.InerciaY = Perfil->Iy;
        d.AreaCortante = Perfil->AcortY;
        d.TipoPandeo = Perfil->TipoSeccionPandeoCT;
        d.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
        CopiaPuntos(Perfil->ListaPuntos, d.Puntos);
        if (d.DoModal() == IDOK) {
            AvisaInerciaNula(d);
            AplicaValores(d, *Perfil);
            // Rebuilds the profile list so the combo text follows the changed values.
            OnChangeFamilia();
        }
        d.BorraPuntos();
        return;
    }
    // Reads the orientation radios first, so the shown values follow the current choice.
    if (!UpdateData(true))
        return;
    CDialogPropiedadesPerfilStd d;
    d.Nombre = Perfil->Nombre;
    d.Area = Perfil->Area;
    d.TipoPandeo = Perfil->TipoSeccionPandeoCT;
    d.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
    const bool normal = Orientacion == 0;
    // A turned profile is shown with its axes swapped: Iy appears as the Z inertia and AcortZ as
    // the shear area.
    d.InerciaZ = normal ? Perfil->Iz : Perfil->Iy;
    d.InerciaY = normal ? Perfil->Iy : Perfil->Iz;
    d.AreaCortante = normal ? Perfil->AcortY : Perfil->AcortZ;
    d.TextoOrientacion = normal ? "Orientación normal. Máxima inercia Z" : "Orientación girada 90º. Mínima inercia Z";
    // Library profiles are only displayed; the dialog's result is ignored.
    d.DoModal();
}

void CPropertyPagePerfil::NuevoPerfilEspacial()
{
    // Follows the same flow as the plane form but uses HojaCrearPerfil, whose NuevoPerfil builds
    // the profile from the sheet's pages.
    HojaCrearPerfil hoja("Crear perfil especial");
    hoja.General.Modificacion = 0;
    hoja.General.NombreFijo = 0;
    hoja.General.Nombre = Formatea("Perfil %d", static_cast<int>(Especiales->ListaPerfiles.size()) + 1);
    hoja.General.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
    // The sheet refuses an identifier of the library or of the working copy.
    hoja.General.Estructura = Estructura;
    hoja.General.Especiales = Especiales.get();
    if (hoja.DoModal() == IDOK) {
        std::unique_ptr<PerfilEstruc> nuevo = hoja.NuevoPerfil();
        PerfilEstruc* p = nuevo.get();
        Especiales->ListaPerfiles.push_back(std::move(nuevo));
        MuestraEspecial(p);
    }
    // The sheet's stress points are freed after it closes, whether accepted or not.
    hoja.Tensiones.BorraPuntos();
}

void CPropertyPagePerfil::PropiedadesPerfilEspacial()
{
    if (FamiliaPerfil && FamiliaPerfil == Especiales.get()) {
        HojaCrearPerfil hoja("Modificar perfil");
        hoja.General.Modificacion = 1;
        hoja.General.NombreFijo = 1;
        // MuestraPerfil fills the sheet from the profile; on OK, AplicaValores writes back into
        // the working copy's object.
        hoja.MuestraPerfil(*Perfil);
        hoja.General.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
        if (hoja.DoModal() == IDOK) {
            hoja.AplicaValores(*Perfil);
            OnChangeFamilia();
        }
        hoja.Tensiones.BorraPuntos();
        return;
    }
    if (!UpdateData(true))
        return;
    // The space form shows all the section values as stored, with no orientation swap.
    CDialogPropiedadesPerfilStd d(true);
    d.Nombre = Perfil->Nombre;
    d.Area = Perfil->Area;
    d.InerciaTorsion = Perfil->Ix;
    d.InerciaY = Perfil->Iy;
    d.InerciaZ = Perfil->Iz;
    d.AreaCortanteY = Perfil->AcortY;
    d.AreaCortanteZ = Perfil->AcortZ;
    d.TipoPandeo = Perfil->TipoSeccionPandeoCT;
    d.TextoUnidades = CDialogCrearPerfil::Unidades(*Estructura);
    d.DoModal();
}

void CPropertyPagePerfil::OnOK()
{
    // Stores the orientation radio in Orientacion when the sheet is accepted.
    UpdateData(true);
}
