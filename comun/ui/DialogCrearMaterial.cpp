/*
 * Edits a material's properties in a dialog. The constructor picks one of two sets of control ids
 * for four edits and connects the buckling combo to OnChangeTipoPandeo. DoDataExchange binds the
 * edits to the public fields. OnInitDialog fills the combo from TiposMaterial, with each code
 * stored as item data, and applies the note and read-only switches. OnOK reads the form, runs the
 * name check against ExisteMaterial and then closes; the caller copies the values into a material
 * with EscribePropiedades.
 */
#include "comun/ui/DialogCrearMaterial.h"

#include "elements/Unidades.h"
#include "entities/Material.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/Controles.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

namespace {

// The material types of the buckling curves, with their codes.
struct TipoMaterial {
    const char* Texto;
    int Codigo;
};
// Each code goes into the combo as item data, so the selection maps straight back to TipoPandeo.
// The default of -1 selects the first entry, and a steel entry's code equals the grade in its
// text.
constexpr TipoMaterial TiposMaterial[] = {
    {"No comprobar a pandeo", -1}, {"Acero 235", 235}, {"Acero 275", 275}, {"Acero 355", 355},
    {"Acero 420", 420}, {"Acero 460", 460}, {"Madera maciza", 16}, {"Madera laminada", 24},
};

}  // namespace

CDialogCrearMaterial::CDialogCrearMaterial(bool espacial)
    : CDialog(IDD_CREAR_MATERIAL),
      Ids(espacial ? IdsControles{IDC_MAT3_PESO_ESPECIFICO, IDC_MAT3_LIMITE_ELASTICO, IDC_MAT3_COEF_SEGURIDAD,
                                  IDC_MAT3_UNIDADES}
                   : IdsControles{IDC_MAT_PESO_ESPECIFICO, IDC_MAT_LIMITE_ELASTICO, IDC_MAT_COEF_SEGURIDAD,
                                  IDC_MAT_UNIDADES})
{
    // DoDataExchange binds only the combo control and not its selection, so this handler is what
    // keeps TipoPandeo in step with the user's choice.
    Conecta(CBN_SELCHANGE, IDC_MAT_TIPO_PANDEO, [this] { OnChangeTipoPandeo(); });
}

void CDialogCrearMaterial::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAT_TIPO_PANDEO, ComboTipoPandeo);
    DDX_Text(pDX, IDC_MAT_NOMBRE, Nombre);
    DDX_Text(pDX, IDC_MAT_G, G);
    DDX_Text(pDX, IDC_MAT_E, E);
    DDX_Text(pDX, IDC_MAT_ALFA, Alfa);
    // These four go through Ids, so the same fields are filled from whichever form was built.
    DDX_Text(pDX, Ids.PesoEspecifico, PesoEspecifico);
    DDX_Text(pDX, Ids.LimiteElastico, LimiteElastico);
    DDX_Text(pDX, Ids.CoefSeguridad, CoefSeguridad);
    DDX_Text(pDX, Ids.Unidades, TextoUnidades);
}

bool CDialogCrearMaterial::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(Titulo);
    if (CWnd* aceptar = GetDlgItem(IDOK))
        aceptar->SetWindowText(TextoAceptar);
    ComboTipoPandeo.ResetContent();
    int elegido = -1;
    for (const TipoMaterial& t : TiposMaterial) {
        const int i = ComboTipoPandeo.AddString(t.Texto);
        // The code goes through long before DWORD_PTR, so a negative code such as -1 survives the
        // round trip; OnChangeTipoPandeo undoes both casts.
        ComboTipoPandeo.SetItemData(i, static_cast<DWORD_PTR>(static_cast<long>(t.Codigo)));
        // The table's codes are distinct, so at most one entry can match.
        if (t.Codigo == TipoPandeo)
            elegido = i;
    }
    // A class the list does not know (from a file) is shown as what it is and
    // kept unless the user chooses another: it is not "No comprobar a pandeo".
    if (elegido < 0) {
        // For example, TipoPandeo 300 adds "Tipo 300 (no reconocido)" with item data 300, and
        // selecting it leaves 300 in place.
        elegido = ComboTipoPandeo.AddString(Formatea("Tipo %d (no reconocido)", TipoPandeo));
        ComboTipoPandeo.SetItemData(elegido, static_cast<DWORD_PTR>(static_cast<long>(TipoPandeo)));
    }
    ComboTipoPandeo.SetCurSel(elegido);
    // Any other value of Modificacion leaves the note as the resource has it.
    if (Modificacion == 1)
        SetDlgItemText(IDC_MAT_NOTA, "La modificación de un material afectará a todas las barras que lo utilicen");
    else if (Modificacion == 2)
        SetDlgItemText(IDC_MAT_NOTA, "Un material predefinido no se puede modificar");
    if (NombreFijo)
        static_cast<CEdit*>(GetDlgItem(IDC_MAT_NOMBRE))->SetReadOnly(true);
    if (Predefinido) {
        // The name is not in this list because NombreFijo governs it separately. Disabling the
        // combo keeps TipoPandeo unchanged.
        for (int id : {IDC_MAT_E, IDC_MAT_G, IDC_MAT_ALFA, Ids.PesoEspecifico, Ids.LimiteElastico, Ids.CoefSeguridad})
            static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(true);
        ComboTipoPandeo.EnableWindow(false);
    }
    return true;
}

void CDialogCrearMaterial::OnChangeTipoPandeo()
{
    const int i = ComboTipoPandeo.GetCurSel();
    if (i >= 0)
        TipoPandeo = static_cast<int>(static_cast<long>(ComboTipoPandeo.GetItemData(i)));
}

bool CDialogCrearMaterial::CompruebaValores()
{
    // A library material is only shown. A name already taken would make two
    // materials one for the bars that name it. Every value is taken as typed:
    // the analysis refuses the bars of a material without stiffness, and the
    // design strength takes a safety factor that is not positive as 1.
    if (Predefinido || NombreFijo || !Estructura || !ExisteMaterial(*Estructura, Propios, Nombre))
        return true;
    // Returning false keeps the dialog open with the focus on the name, so the user can type
    // another.
    AfxMessageBox(Formatea("El material %s ya existe!\nMaterial no creado", Nombre.c_str()));
    GetDlgItem(IDC_MAT_NOMBRE)->SetFocus();
    return false;
}

void CDialogCrearMaterial::OnOK()
{
    // UpdateData(true) has to come first, so that Nombre holds the typed text before the check. If
    // a number fails to parse, the dialog stays open.
    if (!UpdateData(true) || !CompruebaValores())
        return;
    EndDialog(IDOK);
}

bool CDialogCrearMaterial::ExisteMaterial(const ::Estructura& estructura,
                                          const std::vector<std::unique_ptr<::Material>>* propios,
                                          const std::string& nombre)
{
    // This is an exact, case-sensitive comparison against both name and code. A new name equal to
    // an existing material's code is refused too.
    auto usa = [&nombre](const ::Material& m) { return m.Nombre == nombre || m.Codigo == nombre; };
    // The library is searched only when the model has one.
    if (estructura.Biblioteca)
        for (const auto& m : estructura.Biblioteca->ListaMateriales)
            if (usa(*m))
                return true;
    // When propios is given, it replaces the model's list rather than adding to it.
    for (const auto& m : propios ? *propios : estructura.ListaMateriales)
        if (usa(*m))
            return true;
    return false;
}

void CDialogCrearMaterial::EscribePropiedades(::Material& material) const
{
    // The name is not written here. The safety factor goes into GammaM0 and the buckling code into
    // TipoMaterialCT.
    material.E = E;
    material.G = G;
    material.Alfa = Alfa;
    material.PesoEspecifico = PesoEspecifico;
    material.LimiteElastico = LimiteElastico;
    material.GammaM0 = CoefSeguridad;
    material.TipoMaterialCT = TipoPandeo;
}

std::string CDialogCrearMaterial::Unidades(const ::Estructura& estructura)
{
    // Both the force and length unit names come from the model, for example "Unidades: " followed
    // by the force name, " - " and the length name.
    return "Unidades: " + GetNombreUnidadFuerza(estructura.UnidadesF) + " - " +
           GetNombreUnidadLongitud(estructura.UnidadesL);
}
