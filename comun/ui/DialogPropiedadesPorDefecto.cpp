/*
 * Lets the user pick the material, profile family, profile and, in the plane form, the orientation
 * for new bars. OnInitDialog fills the material and family lists from the structure and its
 * library and preselects the caller's values. It then calls OnChangeFamilia, which refills the
 * profile list for the chosen family; each later family change repeats that. OnOK reads all three
 * choices back from the lists.
 */
#include "comun/ui/DialogPropiedadesPorDefecto.h"

#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

CDialogPropiedadesPorDefecto::CDialogPropiedadesPorDefecto(bool espacial)
    : CDialog(IDD_PROPIEDADES_POR_DEFECTO), Espacial(espacial)
{
    Conecta(CBN_SELCHANGE, IDC_PD_FAMILIA, [this] { OnChangeFamilia(); });
}

std::string CDialogPropiedadesPorDefecto::TextoMaterial(const ::Material& material)
{
    const double limite = material.LimiteElastico;
    // Small limits keep three decimals and large ones none: 0.275 shows as 0.275, and 275 shows as
    // 275.
    return material.Nombre + Formatea(limite < 10.0 ? "  - Límite elástico: %.3f" : "  - Límite elástico: %.0f", limite);
}

void CDialogPropiedadesPorDefecto::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PD_MATERIAL, ComboMaterial);
    DDX_Control(pDX, IDC_PD_FAMILIA, ComboFamilia);
    // The two forms place the profile list on different controls, so the bound control depends on
    // Espacial.
    DDX_Control(pDX, Espacial ? IDC_PD_PERFIL_ESPACIO : IDC_PD_PERFIL, ComboPerfil);
    if (!Espacial)
        DDX_Radio(pDX, IDC_PD_ORIENTACION_NORMAL, Orientacion);
}

namespace {

// Chooses the last item with that data; item 0 when none has it.
void EligeDato(CComboBox& combo, const void* dato)
{
    // An empty list gets -1, meaning no selection. Otherwise a pointer that is not found, null
    // included, falls back to the first item.
    int elegido = combo.GetCount() > 0 ? 0 : -1;
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetItemDataPtr(i) == dato)
            elegido = i;
    combo.SetCurSel(elegido);
}

}  // namespace

bool CDialogPropiedadesPorDefecto::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboMaterial.ResetContent();
    ComboFamilia.ResetContent();
    if (Estructura) {
        // Library materials are added first and the structure's own materials after them.
        auto anade = [this](::Material* m) { ComboMaterial.SetItemDataPtr(ComboMaterial.AddString(TextoMaterial(*m)), m); };
        if (Estructura->Biblioteca)
            for (const auto& m : Estructura->Biblioteca->ListaMateriales)
                anade(m.get());
        for (const auto& m : Estructura->ListaMateriales)
            anade(m.get());
        // The structure's special family is offered, at the top, only when it holds profiles.
        if (Estructura->FamiliaEspecial && !Estructura->FamiliaEspecial->ListaPerfiles.empty())
            ComboFamilia.SetItemDataPtr(ComboFamilia.AddString(Estructura->FamiliaEspecial->Nombre),
                                        Estructura->FamiliaEspecial.get());
        if (Estructura->Biblioteca)
            for (const auto& f : Estructura->Biblioteca->ListaFamilias)
                ComboFamilia.SetItemDataPtr(ComboFamilia.AddString(f->Nombre), f.get());
        // When only a profile is given, its family is looked up so that the profile can be shown
        // selected.
        if (!FamiliaPerfil && Perfil)
            FamiliaPerfil = Estructura->BuscaFamiliaPerfil(Perfil);
    }
    EligeDato(ComboMaterial, Material);
    EligeDato(ComboFamilia, FamiliaPerfil);
    OnChangeFamilia();
    return true;
}

void CDialogPropiedadesPorDefecto::OnChangeFamilia()
{
    const int i = ComboFamilia.GetCurSel();
    // FamiliaPerfil is overwritten by the list's choice, so it always matches what is shown.
    FamiliaPerfil = i >= 0 ? static_cast<FamiliaPerfilEstruc*>(ComboFamilia.GetItemDataPtr(i)) : nullptr;
    ComboPerfil.ResetContent();
    if (FamiliaPerfil)
        for (const auto& p : FamiliaPerfil->ListaPerfiles)
            ComboPerfil.SetItemDataPtr(ComboPerfil.AddString(p->GetTexto(true)), p.get());
    // When the previous profile is not in the new family, the family's first profile is chosen.
    EligeDato(ComboPerfil, Perfil);
}

void CDialogPropiedadesPorDefecto::OnOK()
{
    if (!UpdateData(true))
        return;
    // A list with no selection yields null for its output.
    auto dato = [](const CComboBox& c) { return c.GetCurSel() >= 0 ? c.GetItemDataPtr(c.GetCurSel()) : nullptr; };
    Material = static_cast<::Material*>(dato(ComboMaterial));
    FamiliaPerfil = static_cast<FamiliaPerfilEstruc*>(dato(ComboFamilia));
    Perfil = static_cast<PerfilEstruc*>(dato(ComboPerfil));
    EndDialog(IDOK);
}
