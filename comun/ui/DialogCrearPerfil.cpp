/*
 * Edits a special profile's section values and its list of stress points. The constructor connects
 * the add and delete buttons, the list click and the buckling combo. OnInitDialog fills the combo
 * from TextosTipoPandeo, where the row is the type plus one, and fills the list from Puntos.
 * Adding reads the form and appends a new PuntoTensiones, and deleting removes the selected row;
 * both rebuild the list through RellenaPuntos. OnOK checks the identifier with ExistePerfil before
 * closing, and BorraPuntos destroys the points the dialog owns.
 */
#include "comun/ui/DialogCrearPerfil.h"

#include "elements/Unidades.h"
#include "entities/PerfilEstruc.h"
#include "entities/PuntoTensiones.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

// There are nine texts for types -1 to 7. Each text's prefix is its type, and its array position
// is that type plus one.
const char* const CDialogCrearPerfil::TextosTipoPandeo[9] = {
    "(-1) No considerar",
    "(0) Perfil laminado en I",
    "(1) Perfil soldado en I",
    "(2) Agrupación de perfiles laminados",
    "(3) Tubo laminado en caliente",
    "(4) Tubo laminado en frio",
    "(5) Perfil soldado en cajón",
    "(6) Perfiles en U, T, chapa, redondo",
    "(7) Perfil en L",
};

CDialogCrearPerfil::CDialogCrearPerfil() : CDialog(IDD_CREAR_PERFIL)
{
    Conecta(BN_CLICKED, IDC_CP_ANADIR, [this] { OnAnadirPunto(); });
    Conecta(BN_CLICKED, IDC_CP_BORRAR, [this] { OnBorrarPunto(); });
    // A click anywhere in the list enables delete. OnBorrarPunto then checks that a row is really
    // selected.
    Conecta(NM_CLICK, IDC_CP_PUNTOS, [this] { OnClickPuntos(); });
    Conecta(CBN_SELCHANGE, IDC_CP_TIPO_PANDEO, [this] { OnChangeTipoPandeo(); });
}

// The destructor is defined here, where PuntoTensiones is a complete type, because destroying the
// unique_ptr vector needs it and the header only declares the class.
CDialogCrearPerfil::~CDialogCrearPerfil() = default;

void CDialogCrearPerfil::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CP_PUNTOS, ListaPuntos);
    DDX_Control(pDX, IDC_CP_BORRAR, BotonBorrar);
    DDX_Control(pDX, IDC_CP_TIPO_PANDEO, ComboTipoPandeo);
    // Section and point edits share one exchange, so the UpdateData in OnAnadirPunto also reads
    // the section fields, and a bad number in any of them stops the add.
    DDX_Text(pDX, IDC_CP_AREA, Area);
    DDX_Text(pDX, IDC_CP_AREA_CORTANTE, AreaCortante);
    DDX_Text(pDX, IDC_CP_INERCIA_Z, InerciaZ);
    DDX_Text(pDX, IDC_CP_NOMBRE, Nombre);
    DDX_Text(pDX, IDC_CP_INERCIA_Y, InerciaY);
    DDX_Text(pDX, IDC_CP_PUNTO_Y, PuntoY);
    DDX_Text(pDX, IDC_CP_PUNTO_ANCHURA, PuntoAnchura);
    DDX_Text(pDX, IDC_CP_PUNTO_ESTATICO, PuntoEstatico);
    DDX_Text(pDX, IDC_CP_UNIDADES, TextoUnidades);
}

bool CDialogCrearPerfil::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(Titulo);
    if (CWnd* aceptar = GetDlgItem(IDOK))
        aceptar->SetWindowText(TextoAceptar);
    if (Modificacion == 1)
        SetDlgItemText(IDC_CP_NOTA, "La modificación de un perfil afectará a todas las barras que lo utilicen");
    if (NombreFijo)
        static_cast<CEdit*>(GetDlgItem(IDC_CP_NOMBRE))->SetReadOnly(true);
    ComboTipoPandeo.ResetContent();
    for (const char* texto : TextosTipoPandeo)
        ComboTipoPandeo.AddString(texto);
    // The combo row is the type plus one, so type -1 selects row 0 and type 7 selects row 8.
    ComboTipoPandeo.SetCurSel(TipoPandeo + 1);
    // The column is added here, so this assumes OnInitDialog runs once per dialog.
    ListaPuntos.InsertColumn(0, "Puntos", LVCFMT_LEFT, 150);
    RellenaPuntos();
    return true;
}

void CDialogCrearPerfil::RellenaPuntos()
{
    // The list is rebuilt from scratch so that each row index equals its index in Puntos, which
    // OnBorrarPunto relies on.
    ListaPuntos.DeleteAllItems();
    for (size_t i = 0; i < Puntos.size(); ++i) {
        const PuntoTensiones& p = *Puntos[i];
        // Each row shows one decimal place. For example, point 2 with Y 10, width 0.5 and first
        // moment 3.26 reads "#2  y=10.0  b=0.5  S=3.3".
        ListaPuntos.InsertItem(static_cast<int>(i), Formatea("#%1d  y=%.1f  b=%.1f  S=%.1f", static_cast<int>(i),
                                                             p.Y, p.AnchoZ, p.EstatZ));
    }
    // Rebuilding clears the selection, so delete waits for the next click.
    BotonBorrar.EnableWindow(false);
}

void CDialogCrearPerfil::OnAnadirPunto()
{
    if (!UpdateData(true))
        return;
    // A first moment over a zero width would divide the shear stress by 0.
    if (PuntoAnchura == 0.0 && PuntoEstatico != 0.0) {
        AfxMessageBox("Error:\nPunto con anchura Z nula\nNo se incluirá");
        return;
    }
    auto p = std::make_unique<PuntoTensiones>();
    p->Y = PuntoY;
    p->AnchoZ = PuntoAnchura;
    p->EstatZ = PuntoEstatico;
    // Points are kept in the order they were added, with no sorting and no check for duplicates.
    Puntos.push_back(std::move(p));
    RellenaPuntos();
}

void CDialogCrearPerfil::OnClickPuntos()
{
    BotonBorrar.EnableWindow(true);
}

void CDialogCrearPerfil::OnBorrarPunto()
{
    // Only the first selected row is removed.
    const int i = ListaPuntos.GetNextItem(-1, LVNI_SELECTED);
    // The bound check guards against a list that is out of step with Puntos.
    if (i >= 0 && i < static_cast<int>(Puntos.size())) {
        Puntos.erase(Puntos.begin() + i);
        RellenaPuntos();
    }
    BotonBorrar.EnableWindow(false);
}

void CDialogCrearPerfil::OnChangeTipoPandeo()
{
    const int i = ComboTipoPandeo.GetCurSel();
    // This reverses the +1 offset, so row 0 gives -1.
    if (i >= 0)
        TipoPandeo = i - 1;
}

void CDialogCrearPerfil::BorraPuntos()
{
    // Clearing the vector destroys the points through their unique_ptr.
    Puntos.clear();
}

bool CDialogCrearPerfil::CompruebaValores()
{
    // The identifier links the bars to their profile, library first: a
    // repeated one would re-point them. The section's values are taken as
    // typed: the analysis refuses the bars of a profile without stiffness.
    if (NombreFijo || !Estructura || !ExistePerfil(*Estructura, Especiales, Nombre))
        return true;
    AfxMessageBox(Formatea("El perfil %s ya existe!\nPerfil no creado", Nombre.c_str()));
    GetDlgItem(IDC_CP_NOMBRE)->SetFocus();
    return false;
}

void CDialogCrearPerfil::OnOK()
{
    // UpdateData(true) runs first so that Nombre is current when it is checked. On any failure the
    // dialog stays open.
    if (!UpdateData(true) || !CompruebaValores())
        return;
    EndDialog(IDOK);
}

bool CDialogCrearPerfil::ExistePerfil(const ::Estructura& estructura, const FamiliaPerfilEstruc* especiales,
                                      const std::string& nombre)
{
    // The identifier is compared against both the name and the code of each profile in a family.
    auto tiene = [&nombre](const FamiliaPerfilEstruc& f) {
        for (const auto& p : f.ListaPerfiles)
            if (p->Nombre == nombre || p->Codigo == nombre)
                return true;
        return false;
    };
    // Library families are searched first, when the model has a library.
    if (estructura.Biblioteca)
        for (const auto& f : estructura.Biblioteca->ListaFamilias)
            if (tiene(*f))
                return true;
    if (!especiales)
        especiales = estructura.FamiliaEspecial.get();
    return especiales && tiene(*especiales);
}

std::string CDialogCrearPerfil::Unidades(const ::Estructura& estructura)
{
    // Only the length unit is shown. The force units of the model are not used here.
    return "Unidades: " + GetNombreUnidadLongitud(estructura.UnidadesL);
}
