/*
 * Lets the sheet pick a material from the library or from the model's own list, and create or
 * change the model's own materials without touching the model until OK. CopiaMateriales fills
 * Materiales with copies of the model's materials; the combo lists library materials and then
 * those copies, and Material follows the combo's choice. New and changed materials live only in
 * Materiales until AlmacenaMateriales copies them into the model after the sheet's OK.
 */
#include "comun/ui/PropertyPageMaterial.h"

#include "entities/Material.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogCrearMaterial.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"

#include <algorithm>

CPropertyPageMaterial::CPropertyPageMaterial(bool espacial)
    : CPropertyPage(espacial ? IDD_MATERIAL_ESPACIO : IDD_MATERIAL), Espacial(espacial)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    Conecta(CBN_SELCHANGE, IDC_PM_MATERIAL, [this] { OnChangeMaterial(); });
    Conecta(BN_CLICKED, IDC_PM_NUEVO, [this] { OnNuevoMaterial(); });
    Conecta(BN_CLICKED, IDC_PM_PROPIEDADES, [this] { OnPropiedadesMaterial(); });
}

CPropertyPageMaterial::~CPropertyPageMaterial() = default;

void CPropertyPageMaterial::CopiaMateriales()
{
    // Cleared first, so a second call starts over instead of appending.
    Materiales.clear();
    if (!Estructura)
        return;
    for (const auto& m : Estructura->ListaMateriales)
        Materiales.push_back(std::make_unique<::Material>(*m));
}

void CPropertyPageMaterial::AlmacenaMateriales()
{
    if (!Estructura)
        return;
    auto& propios = Estructura->ListaMateriales;
    // Assigns each copy into the model's material at the same index, so those objects keep their
    // addresses, and appends the rest: with 2 model materials and 3 copies, entries 0 and 1 are
    // overwritten and the third is added. A library Material stays as it is.
    const size_t n = std::min(propios.size(), Materiales.size());
    for (size_t j = 0; j < Materiales.size(); ++j) {
        if (j >= n)
            propios.push_back(std::make_unique<::Material>());
        ::Material* destino = propios[j].get();
        *destino = *Materiales[j];
        if (Material == Materiales[j].get())
            Material = destino;
    }
}

void CPropertyPageMaterial::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PM_MATERIAL, ComboMaterial);
}

void CPropertyPageMaterial::RellenaMateriales()
{
    ComboMaterial.ResetContent();
    auto anade = [this](::Material* m) {
        ComboMaterial.SetItemDataPtr(ComboMaterial.AddString(CDialogPropiedadesPorDefecto::TextoMaterial(*m)), m);
    };
    // Library first, then the copies; each item's data is the material object.
    if (Estructura && Estructura->Biblioteca)
        for (const auto& m : Estructura->Biblioteca->ListaMateriales)
            anade(m.get());
    for (const auto& m : Materiales)
        anade(m.get());
}

bool CPropertyPageMaterial::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    RellenaMateriales();
    if (PorDefecto == 1)
        SetDlgItemText(IDC_PM_NOTA, "Este material se usará por defecto\r\ncuando se cree una nueva barra");
    return true;
}

void CPropertyPageMaterial::EligeMaterial(const ::Material* material)
{
    // By name, so that a model material finds its working copy; the last
    // match, item 0 when none.
    int elegido = ComboMaterial.GetCount() > 0 ? 0 : -1;
    // The copies follow the library, so a name found in both resolves to the working copy.
    if (material)
        for (int i = 0; i < ComboMaterial.GetCount(); ++i)
            if (static_cast<::Material*>(ComboMaterial.GetItemDataPtr(i))->Nombre == material->Nombre)
                elegido = i;
    ComboMaterial.SetCurSel(elegido);
    // Material becomes the selected item, which may be a working copy rather than the model object
    // passed in.
    OnChangeMaterial();
}

bool CPropertyPageMaterial::OnSetActive()
{
    // Run on each showing, so a material set by another page, such as the bar page on a change of
    // element, is selected here.
    EligeMaterial(Material);
    return CPropertyPage::OnSetActive();
}

void CPropertyPageMaterial::OnChangeMaterial()
{
    const int i = ComboMaterial.GetCurSel();
    // With no selection Material keeps its value.
    if (i >= 0)
        Material = static_cast<::Material*>(ComboMaterial.GetItemDataPtr(i));
}

bool CPropertyPageMaterial::EsCopia(const ::Material* material) const
{
    for (const auto& m : Materiales)
        if (m.get() == material)
            return true;
    return false;
}

void CPropertyPageMaterial::OnNuevoMaterial()
{
    if (!Estructura)
        return;
    CDialogCrearMaterial d(Espacial);
    d.Titulo = "Crear material";
    d.TextoAceptar = "Crear";
    d.TextoUnidades = CDialogCrearMaterial::Unidades(*Estructura);
    // Counted from the copies: with 2 of them the proposal is "Material 3".
    d.Nombre = Formatea("Material %d", static_cast<int>(Materiales.size()) + 1);
    // The dialog refuses a name the library or a working copy already has.
    d.Estructura = Estructura;
    d.Propios = &Materiales;
    if (d.DoModal() != IDOK)
        return;
    // The new material is owned by Materiales and reaches the model only through
    // AlmacenaMateriales.
    auto nuevo = std::make_unique<::Material>();
    nuevo->Nombre = d.Nombre;
    nuevo->Codigo = d.Nombre;
    d.EscribePropiedades(*nuevo);
    ::Material* m = nuevo.get();
    Materiales.push_back(std::move(nuevo));
    const int i = ComboMaterial.AddString(CDialogPropiedadesPorDefecto::TextoMaterial(*m));
    ComboMaterial.SetItemDataPtr(i, m);
    ComboMaterial.SetCurSel(i);
    Material = m;
}

void CPropertyPageMaterial::OnPropiedadesMaterial()
{
    if (!Estructura || !Material)
        return;
    // Only working copies can be changed; a library material opens for viewing.
    const bool propio = EsCopia(Material);
    CDialogCrearMaterial d(Espacial);
    d.Titulo = propio ? "Modificar material" : "Propiedades de material";
    d.TextoAceptar = propio ? "Modificar" : "Aceptar";
    d.Predefinido = propio ? 0 : 1;
    d.Modificacion = propio ? 1 : 2;
    d.NombreFijo = 1;
    d.Nombre = Material->Nombre;
    d.E = Material->E;
    d.G = Material->G;
    d.Alfa = Material->Alfa;
    d.PesoEspecifico = Material->PesoEspecifico;
    d.LimiteElastico = Material->LimiteElastico;
    d.CoefSeguridad = Material->GammaM0;
    d.TipoPandeo = Material->TipoMaterialCT;
    d.TextoUnidades = CDialogCrearMaterial::Unidades(*Estructura);
    // For a library material nothing is written back, even after OK.
    if (d.DoModal() != IDOK || !propio)
        return;
    d.EscribePropiedades(*Material);
    // The list is rebuilt because the item text comes from the properties, then the same material
    // is selected again by name.
    RellenaMateriales();
    EligeMaterial(Material);
}
