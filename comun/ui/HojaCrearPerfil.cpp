/*
 * Holds the two pages and the sheet that edit a special profile's section values and stress
 * points. MuestraPerfil copies a profile into the pages. After the dialog, AplicaValores writes
 * the pages back into an existing profile, or NuevoPerfil builds a new profile from them. The
 * points are deep-copied both ways, so editing them leaves the profile untouched until then. On OK
 * the General page checks that a new identifier is not already in use.
 */
#include "comun/ui/HojaCrearPerfil.h"

#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogCrearPerfil.h"

namespace {

// Replaces the contents of hacia with fresh copies of each point of desde, so the two vectors
// never share a point.
void CopiaPuntos(const std::vector<std::unique_ptr<PuntoTensiones>>& desde,
                 std::vector<std::unique_ptr<PuntoTensiones>>& hacia)
{
    hacia.clear();
    for (const auto& p : desde)
        hacia.push_back(std::make_unique<PuntoTensiones>(*p));
}

}  // namespace

// ---------------------------------------------------------------------------
// "General"

CPropertyPageCrearPerfilGeneral::CPropertyPageCrearPerfilGeneral() : CPropertyPage(IDD_CREAR_PERFIL_GENERAL)
{
    // Clearing this flag means the page shows no help button.
    m_psp.dwFlags &= ~PSP_HASHELP;
    Conecta(CBN_SELCHANGE, IDC_PG_TIPO_PANDEO, [this] { OnChangeTipoPandeo(); });
}

void CPropertyPageCrearPerfilGeneral::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PG_TIPO_PANDEO, ComboTipoPandeo);
    DDX_Text(pDX, IDC_PG_AREA, Area);
    DDX_Text(pDX, IDC_PG_AREA_CORTANTE_Y, AreaCortanteY);
    DDX_Text(pDX, IDC_PG_AREA_CORTANTE_Z, AreaCortanteZ);
    DDX_Text(pDX, IDC_PG_MODULO_TORSION, ModuloTorsion);
    DDX_Text(pDX, IDC_PG_INERCIA_Y, InerciaY);
    DDX_Text(pDX, IDC_PG_INERCIA_Z, InerciaZ);
    DDX_Text(pDX, IDC_PG_NOMBRE, Nombre);
    DDX_Text(pDX, IDC_PG_UNIDADES, TextoUnidades);
}

bool CPropertyPageCrearPerfilGeneral::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (Modificacion == 1)
        SetDlgItemText(IDC_PG_NOTA, "La modificación de un perfil afectará\r\na todas las barras que lo utilicen");
    if (NombreFijo)
        static_cast<CEdit*>(GetDlgItem(IDC_PG_NOMBRE))->SetReadOnly(true);
    ComboTipoPandeo.ResetContent();
    for (const char* texto : CDialogCrearPerfil::TextosTipoPandeo)
        ComboTipoPandeo.AddString(texto);
    // The combo items start at buckling type -1, so the item index is the type plus one: type -1
    // selects item 0, and type 7 selects item 8.
    ComboTipoPandeo.SetCurSel(TipoPandeo + 1);
    UpdateData(false);
    return true;
}

void CPropertyPageCrearPerfilGeneral::OnChangeTipoPandeo()
{
    const int i = ComboTipoPandeo.GetCurSel();
    if (i >= 0)
        TipoPandeo = i - 1;
}

bool CPropertyPageCrearPerfilGeneral::OnApply()
{
    if (!UpdateData(true))
        return false;
    // The identifier links the bars to their profile, library first: a
    // repeated one would re-point them. The section's values are taken as
    // typed: the analysis refuses the bars of a profile without stiffness.
    if (NombreFijo || !Estructura || !CDialogCrearPerfil::ExistePerfil(*Estructura, Especiales, Nombre))
        return true;
    AfxMessageBox(Formatea("El perfil %s ya existe!\nPerfil no creado", Nombre.c_str()));
    // Focus goes to the identifier so it can be corrected, and returning false keeps the sheet
    // open.
    GetDlgItem(IDC_PG_NOMBRE)->SetFocus();
    return false;
}

// ---------------------------------------------------------------------------
// "Tensiones"

CPropertyPagePuntosTensiones::CPropertyPagePuntosTensiones() : CPropertyPage(IDD_PUNTOS_TENSIONES_PERFIL)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    Conecta(BN_CLICKED, IDC_PT_ANADIR, [this] { OnAnadirPunto(); });
    Conecta(BN_CLICKED, IDC_PT_BORRAR, [this] { OnBorrarPunto(); });
    Conecta(NM_CLICK, IDC_PT_PUNTOS, [this] { OnClickPuntos(); });
}

void CPropertyPagePuntosTensiones::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PT_PUNTOS, ListaPuntos);
    DDX_Control(pDX, IDC_PT_BORRAR, BotonBorrar);
    DDX_Text(pDX, IDC_PT_Y, PuntoNuevo.Y);
    DDX_Text(pDX, IDC_PT_Z, PuntoNuevo.Z);
    DDX_Text(pDX, IDC_PT_ANCHO_Y, PuntoNuevo.AnchoY);
    DDX_Text(pDX, IDC_PT_ANCHO_Z, PuntoNuevo.AnchoZ);
    DDX_Text(pDX, IDC_PT_ESTAT_Y, PuntoNuevo.EstatY);
    DDX_Text(pDX, IDC_PT_ESTAT_Z, PuntoNuevo.EstatZ);
}

bool CPropertyPagePuntosTensiones::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Wide enough for a row with negative coordinates and both widths.
    ListaPuntos.InsertColumn(0, "Puntos", LVCFMT_LEFT, 330);
    RellenaPuntos();
    UpdateData(false);
    return true;
}

void CPropertyPagePuntosTensiones::RellenaPuntos()
{
    ListaPuntos.DeleteAllItems();
    for (size_t i = 0; i < Puntos.size(); ++i) {
        const PuntoTensiones& p = *Puntos[i];
        // Each row shows the point's index, coordinates and widths. The first moments are not
        // listed.
        ListaPuntos.InsertItem(static_cast<int>(i), Formatea("#%1d  y=%.1f z=%.1f  by=%.2f  bz=%.2f",
                                                             static_cast<int>(i), p.Y, p.Z, p.AnchoY, p.AnchoZ));
    }
    // Rebuilding the list drops any selection, so Delete stays disabled until a row is clicked
    // again.
    BotonBorrar.EnableWindow(false);
}

void CPropertyPagePuntosTensiones::OnAnadirPunto()
{
    if (!UpdateData(true))
        return;
    // A first moment over a zero width would divide the shear stress by 0.
    if (PuntoNuevo.AnchoZ == 0.0 && PuntoNuevo.EstatZ != 0.0) {
        AfxMessageBox("Error:\nPunto con anchura Z nula\nNo se incluirá");
        return;
    }
    if (PuntoNuevo.AnchoY == 0.0 && PuntoNuevo.EstatY != 0.0) {
        AfxMessageBox("Error:\nPunto con anchura Y nula\nNo se incluirá");
        return;
    }
    // PuntoNuevo is copied into the vector, and its fields keep their values for entering a
    // similar next point.
    Puntos.push_back(std::make_unique<PuntoTensiones>(PuntoNuevo));
    RellenaPuntos();
}

void CPropertyPagePuntosTensiones::OnClickPuntos()
{
    // Any click on the list enables Delete, even a click off a row. OnBorrarPunto then checks that
    // a row is really selected.
    BotonBorrar.EnableWindow(true);
}

void CPropertyPagePuntosTensiones::OnBorrarPunto()
{
    const int i = ListaPuntos.GetNextItem(-1, LVNI_SELECTED);
    // The index is also checked against Puntos, because list rows and vector entries match only by
    // position.
    if (i >= 0 && i < static_cast<int>(Puntos.size())) {
        Puntos.erase(Puntos.begin() + i);
        RellenaPuntos();
    }
    BotonBorrar.EnableWindow(false);
}

void CPropertyPagePuntosTensiones::BorraPuntos()
{
    // Only the vector is emptied. The list keeps showing the old rows until RellenaPuntos runs.
    Puntos.clear();
}

// ---------------------------------------------------------------------------
// The sheet

HojaCrearPerfil::HojaCrearPerfil(const std::string& titulo) : CPropertySheet(titulo)
{
    // With no Apply button and no help, OK alone takes the pages' values.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    // The order of the AddPage calls sets the tab order: General first, then Tensiones.
    AddPage(&General);
    AddPage(&Tensiones);
}

void HojaCrearPerfil::MuestraPerfil(const PerfilEstruc& perfil)
{
    General.Nombre = perfil.Nombre;
    General.Area = perfil.Area;
    // The torsion value is stored in the profile's Ix.
    General.ModuloTorsion = perfil.Ix;
    General.InerciaY = perfil.Iy;
    General.InerciaZ = perfil.Iz;
    General.AreaCortanteY = perfil.AcortY;
    General.AreaCortanteZ = perfil.AcortZ;
    General.TipoPandeo = perfil.TipoSeccionPandeoCT;
    CopiaPuntos(perfil.ListaPuntos, Tensiones.Puntos);
}

void HojaCrearPerfil::AplicaValores(PerfilEstruc& perfil) const
{
    perfil.Area = General.Area;
    perfil.Ix = General.ModuloTorsion;
    perfil.Iy = General.InerciaY;
    perfil.Iz = General.InerciaZ;
    perfil.AcortY = General.AreaCortanteY;
    perfil.AcortZ = General.AreaCortanteZ;
    perfil.TipoSeccionPandeoCT = General.TipoPandeo;
    CopiaPuntos(Tensiones.Puntos, perfil.ListaPuntos);
}

std::unique_ptr<PerfilEstruc> HojaCrearPerfil::NuevoPerfil() const
{
    auto perfil = std::make_unique<PerfilEstruc>(General.Nombre, General.Area, General.ModuloTorsion, General.InerciaY,
                                                 General.InerciaZ, General.AreaCortanteY, General.AreaCortanteZ);
    perfil->SetCodigo(General.Nombre);
    // Adds the buckling type and the copied points, which the constructor does not take. The
    // section values are written again, unchanged.
    AplicaValores(*perfil);
    return perfil;
}
