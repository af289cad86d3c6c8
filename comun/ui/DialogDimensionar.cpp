/*
 * Runs the bar-design dialog. OnInitDialog dereferences Estructura, so it must be set before the
 * dialog opens, and builds one NuevoPerfilBarra record for each element Listada accepts.
 * ActualizaLista then resets each record's proposal to the bar's current profile, has
 * Estructura::DimensionaPerfil check and redesign it under the chosen criteria, and writes the
 * checks and the proposal into the list, collecting the failing or non-finite cells in Lista.Filas
 * and Lista.Columnas. Marks live both in the records (Marcada) and in the row icons, and each
 * handler that changes a mark ends with CalculaPesos. Rows find their record through the item data
 * index.
 */
#include "comun/ui/DialogDimensionar.h"

#include "elements/Elemento.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FormasCombinacion.h"
#include "model/ValorNoFinito.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/Cursores.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The two marks of a row: a blue square, empty or with a check mark.
QIcon IconoMarca(bool marcada)
{
    // A transparent 16x16 pixmap; the square runs from 2.5 to 13.5, so it and its pen stay inside
    // the 16 pixels.
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0, 64, 200);
    p.setPen(QPen(azul, 1.2));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (marcada) {
        p.setPen(QPen(azul, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.0), QPointF(7.0, 11.0), QPointF(12.0, 4.5)}));
    }
    // Painting ends before the pixmap is turned into the icon.
    p.end();
    return QIcon(imagen);
}

// A bar's weight with a profile: area x specific weight x the distance of its
// nodes (0 without both nodes, a profile or a material).
double Peso(const Elemento& barra, const PerfilEstruc* perfil)
{
    if (!perfil || !barra.Material || !barra.N1 || !barra.N2)
        return 0.0;
    // L is the distance between the nodes in space: nodes at (0,0,0) and (3,4,0) give 5, so the
    // weight is area x specific weight x 5.
    const double L = std::hypot(barra.N2->X - barra.N1->X, barra.N2->Y - barra.N1->Y, barra.N2->Z - barra.N1->Z);
    return perfil->Area * barra.Material->PesoEspecifico * L;
}

// The profile a record weighs with: the proposal, or the bar's own profile
// when there is none (a bar without a proposal keeps its profile).
const PerfilEstruc* PerfilPropuesto(const NuevoPerfilBarra& r)
{
    return r.NuevoPerfil ? r.NuevoPerfil : r.ElementoBarra->Perfil;
}

}  // namespace

CDialogDimensionar::CDialogDimensionar() : CDialog(IDD_DIMENSIONAR)
{
    Conecta(BN_CLICKED, IDC_DIM_ACTUALIZAR, [this] { OnActualizar(); });
    Conecta(NM_CLICK, IDC_DIM_LISTA, [this] { OnClickLista(); });
    Conecta(NM_DBLCLK, IDC_DIM_LISTA, [this] { OnDblclkLista(); });
    Conecta(BN_CLICKED, IDC_DIM_MARCAR, [this] { OnMarcarBarra(); });
    Conecta(BN_CLICKED, IDC_DIM_DESMARCAR, [this] { OnDesmarcarBarra(); });
    Conecta(BN_CLICKED, IDC_DIM_MARCAR_TODAS, [this] { OnMarcarTodas(); });
    Conecta(BN_CLICKED, IDC_DIM_DESMARCAR_TODAS, [this] { OnDesmarcarTodas(); });
}

void CDialogDimensionar::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DIM_LISTA, Lista);
    DDX_Check(pDX, IDC_DIM_TENSION, CriterioTension);
    DDX_Check(pDX, IDC_DIM_DEFORMACION, CriterioDeformacion);
    DDX_Check(pDX, IDC_DIM_ESBELTEZ, CriterioEsbeltez);
    DDX_Text(pDX, IDC_DIM_RELACION, RelacionLuzDeformacion);
    DDX_Text(pDX, IDC_DIM_ESBELTEZ_MAXIMA, EsbeltezMaxima);
    DDX_Text(pDX, IDC_DIM_ANGULO, AnguloVigas);
    DDX_Text(pDX, IDC_DIM_PESO_ACTUAL, PesoActual);
    DDX_Text(pDX, IDC_DIM_PESO_NUEVO, PesoNuevo);
    DDX_Text(pDX, IDC_DIM_PESO_SELECCIONADO, PesoSeleccionado);
}

bool CDialogDimensionar::Listada(const Elemento& elemento) const
{
    // REGZ is the only type left out; every other element gets a record and a row.
    return elemento.GetTipo() != "REGZ";
}

bool CDialogDimensionar::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const auto& e : Estructura->ListaElementos)
        if (Listada(*e)) {
            auto r = std::make_unique<NuevoPerfilBarra>();
            r->ElementoBarra = e.get();
            // Records are created once, in element order, and ActualizaLista gives row k the index
            // k as its item data.
            NuevosPerfiles.push_back(std::move(r));
        }
    // Image 0 is the empty square and image 1 the checked one, matching Marcada values 0 and 1.
    Lista.SetImageList({IconoMarca(false), IconoMarca(true)});
    Lista.InsertColumn(0, "Barra", LVCFMT_LEFT, 170);
    Lista.InsertColumn(1, "Perfil actual", LVCFMT_CENTER, 150);
    Lista.InsertColumn(2, "V Mises", LVCFMT_CENTER, 95);
    Lista.InsertColumn(3, "Def. Lat.", LVCFMT_CENTER, 60);
    Lista.InsertColumn(4, "Luz/Def Lat", LVCFMT_CENTER, 70);
    Lista.InsertColumn(5, "Esbeltez", LVCFMT_CENTER, 60);
    Lista.InsertColumn(6, "Nuevo perfil", LVCFMT_CENTER, 150);
    Lista.InsertColumn(7, "Observaciones", LVCFMT_LEFT, 100);
    // These defaults overwrite whatever the caller put in the members before UpdateData(false)
    // shows them.
    RelacionLuzDeformacion = 250.0;
    CriterioTension = CriterioDeformacion = CriterioEsbeltez = 1;
    AnguloVigas = 10.0;
    // ColorActivo and Color set how the control shows the cells that ActualizaLista lists in Filas
    // and Columnas.
    Lista.ColorActivo = true;
    Lista.Color = RGB(255, 0, 0);
    UpdateData(false);
    ActualizaLista();
    return true;
}

bool CDialogDimensionar::LeeControles()
{
    if (!UpdateData(true))
        return false;
    // The deflection limit is L / ratio: only a positive ratio gives one.
    if (!(RelacionLuzDeformacion > 0.0)) {
        // The negated test also refuses a NaN ratio; focus returns to the ratio box so it can be
        // corrected.
        AfxMessageBox("La relación entre la luz y la deformación debe ser mayor que 0", MB_OK | MB_ICONWARNING);
        GetDlgItem(IDC_DIM_RELACION)->SetFocus();
        return false;
    }
    return true;
}

void CDialogDimensionar::OnActualizar()
{
    // A value the framework refused leaves the members as they were, and the
    // list is drawn with them; a ratio that gives no limit is not used.
    if (!LeeControles() && !(RelacionLuzDeformacion > 0.0))
        return;
    // A ratio of 0 stops before this point, while a positive ratio still redraws even when another
    // box was refused.
    ActualizaLista();
}

void CDialogDimensionar::OnOK()
{
    // OK applies the same checks as Actualizar but does not recompute, so the records keep the
    // proposals last shown.
    if (!LeeControles())
        return;
    EndDialog(IDOK);
}

std::string CDialogDimensionar::TextoLuzDeformacion(const NuevoPerfilBarra& r, bool& marcar) const
{
    // The flag follows the current profile's deflection check, even when the text becomes the
    // non-finite name or "sin límite".
    marcar = !r.CumpleDeformacion;
    if (!std::isfinite(r.DeformacionLateral))
        return Combinacion::TextoNoFinito;
    // A bar that does not deflect has no ratio to show. The whole part is
    // taken past the rounding of the deflection (300 / 30.000000001 is L/30,
    // not L/29), and never through an int, which a large ratio overflows.
    const double relacion = std::fabs(r.ElementoBarra->GetLongitud() / r.DeformacionLateral);
    if (r.DeformacionLateral == 0.0 || !std::isfinite(relacion))
        return "sin límite";
    // For L = 6000 and a deflection of -20 the quotient is 300, shown as "300"; fabs keeps the
    // sign of the deflection out of the ratio.
    return Formatea("%.0f", std::floor(relacion * (1.0 + 1e-9)));
}

void CDialogDimensionar::ActualizaLista()
{
    // The wait cursor lasts until the function returns, across every DimensionaPerfil call.
    CWaitCursor espera;
    Lista.DeleteAllItems();
    // The flagged cells are rebuilt from scratch, so flags from an earlier fill do not carry over.
    Lista.Filas.clear();
    Lista.Columnas.clear();
    if (!CriterioTension && !CriterioDeformacion && !CriterioEsbeltez) {
        AfxMessageBox("No se han definido criterios\npara determinar los nuevos perfiles");
        // The records keep their earlier proposals and marks: "Modificar
        // barras" still applies them.
        PesoNuevo = PesoSeleccionado = 0.0;
        UpdateData(false);
        return;
    }
    // marca appends a (row, column) pair, so Filas and Columnas stay parallel vectors of equal
    // length.
    auto marca = [this](int fila, int columna) {
        Lista.Filas.push_back(fila);
        Lista.Columnas.push_back(columna);
    };
    // A combined value that is not finite is named, flagged, not shown.
    auto valor = [&](int fila, int columna, const char* formato, double v, bool cumple) {
        // For example, a von Mises value of 183.4 that fails its check reads "183 (!)" and is
        // flagged; a NaN reads TextoNoFinito and is flagged whatever cumple says.
        const bool finito = std::isfinite(v);
        std::string texto = finito ? Formatea(formato, v) : std::string(Combinacion::TextoNoFinito);
        if (finito && !cumple)
            texto += " (!)";
        if (!finito || !cumple)
            marca(fila, columna);
        Lista.SetItemText(fila, columna, texto);
    };
    ValorNoFinito noFinito;   // the first bar's, reported once the list is shown
    for (std::size_t k = 0; k < NuevosPerfiles.size(); ++k) {
        NuevoPerfilBarra& r = *NuevosPerfiles[k];
        const int fila = static_cast<int>(k);
        // DimensionaPerfil always starts from the bar's current profile, so a proposal from an
        // earlier fill is never carried in.
        r.NuevoPerfil = r.ElementoBarra->Perfil;
        Estructura->DimensionaPerfil(&r, CriterioTension != 0, CriterioDeformacion != 0, CriterioEsbeltez != 0,
                                     RelacionLuzDeformacion, AnguloVigas);
        Lista.InsertItem(fila, r.ElementoBarra->GetDescripcion());
        // Registro reads the record index back from the item data.
        Lista.SetItemData(fila, k);
        // The icon follows the record's mark, so marks survive a redraw by Actualizar.
        Lista.SetItemImage(fila, r.Marcada ? 1 : 0);
        Lista.SetItemText(fila, 1, r.ElementoBarra->Perfil ? r.ElementoBarra->Perfil->Nombre : std::string());

        valor(fila, 2, "%.0f", r.TensionVonMises, r.CumpleTension);
        valor(fila, 3, "%.1f", r.DeformacionLateral, r.CumpleDeformacion);
        // Only the first bar's non-finite report is kept, so a single warning is shown after the
        // whole list is built.
        if (r.NoFinito.Hay() && !noFinito.Hay())
            noFinito = r.NoFinito;
        bool flagged = false;
        Lista.SetItemText(fila, 4, TextoLuzDeformacion(r, flagged));
        if (flagged)
            marca(fila, 4);
        // A slenderness of 0 or less leaves the cell empty and unflagged.
        if (r.Esbeltez > 0.0) {
            std::string texto = Formatea("%.1f", r.Esbeltez);
            if (!r.CumpleEsbeltez) {
                texto += " (!)";
                marca(fila, 5);
            }
            Lista.SetItemText(fila, 5, texto);
        }
        if (!r.NuevoPerfil) {
            Lista.SetItemText(fila, 6, "No determinado");
            continue;
        }
        Lista.SetItemText(fila, 6, r.NuevoPerfil->Nombre);
        // For example, a proposal that fails tension and slenderness reads "Imposible cumplir
        // limite de: Tensión Esbeltez".
        if (!r.NuevoCumpleTension || !r.NuevoCumpleDeformacion || !r.NuevoCumpleEsbeltez) {
            std::string texto = "Imposible cumplir limite de:";
            if (!r.NuevoCumpleTension)
                texto += " Tensión";
            if (!r.NuevoCumpleDeformacion)
                texto += " Deformación";
            if (!r.NuevoCumpleEsbeltez)
                texto += " Esbeltez";
            Lista.SetItemText(fila, 7, texto);
            marca(fila, 7);
        }
    }
    // Weights are summed only once every record has its new proposal, and the warning comes after
    // the list is complete.
    CalculaPesos();
    if (noFinito.Hay())
        noFinito.Avisa();
}

void CDialogDimensionar::CalculaPesos()
{
    // PesoActual comes from the model's CalculaPeso; the other two totals are summed here over the
    // records only.
    PesoActual = Estructura->CalculaPeso();
    PesoNuevo = PesoSeleccionado = 0.0;
    for (const auto& r : NuevosPerfiles) {
        const double propuesto = Peso(*r->ElementoBarra, PerfilPropuesto(*r));
        PesoNuevo += propuesto;
        // A marked bar counts its proposal in both totals, and an unmarked bar counts its current
        // profile in PesoSeleccionado. With a current weight of 100 and a proposed weight of 80, a
        // marked bar gives 80 and 80, an unmarked one 80 and 100.
        PesoSeleccionado += r->Marcada ? propuesto : Peso(*r->ElementoBarra, r->ElementoBarra->Perfil);
    }
    UpdateData(false);
}

NuevoPerfilBarra* CDialogDimensionar::Registro(int fila) const
{
    // A row of -1 or past the end gives null, as does item data that points past the records.
    if (fila < 0 || fila >= Lista.GetItemCount())
        return nullptr;
    const std::size_t k = Lista.GetItemData(fila);
    return k < NuevosPerfiles.size() ? NuevosPerfiles[k].get() : nullptr;
}

void CDialogDimensionar::ActivaBotones(int marca)
{
    // With marca 0 only Marcar is enabled; any other value enables only Desmarcar.
    GetDlgItem(IDC_DIM_MARCAR)->EnableWindow(marca == 0);
    GetDlgItem(IDC_DIM_DESMARCAR)->EnableWindow(marca != 0);
}

void CDialogDimensionar::PonMarca(int fila, int marca)
{
    if (NuevoPerfilBarra* r = Registro(fila)) {
        // The record and the icon change together, and the weights are left to the caller's
        // CalculaPesos.
        r->Marcada = marca;
        Lista.SetItemImage(fila, marca);
    }
}

void CDialogDimensionar::OnClickLista()
{
    // A click only updates the buttons; marks change through a double-click or the buttons.
    if (const NuevoPerfilBarra* r = Registro(UltimaNotificacion().Fila))
        ActivaBotones(r->Marcada);
}

void CDialogDimensionar::OnDblclkLista()
{
    const int fila = UltimaNotificacion().Fila;
    NuevoPerfilBarra* r = Registro(fila);
    if (!r)
        return;
    // Toggles the mark, nonzero to 0 and 0 to 1; ActivaBotones then reads the new value.
    PonMarca(fila, r->Marcada ? 0 : 1);
    ActivaBotones(r->Marcada);
    CalculaPesos();
}

void CDialogDimensionar::OnMarcarBarra()
{
    // Visits every selected row, stepping with GetNextItem until it returns a negative row.
    for (int fila = Lista.GetNextItem(-1, LVNI_SELECTED); fila >= 0; fila = Lista.GetNextItem(fila, LVNI_SELECTED))
        PonMarca(fila, 1);
    CalculaPesos();
}

void CDialogDimensionar::OnDesmarcarBarra()
{
    for (int fila = Lista.GetNextItem(-1, LVNI_SELECTED); fila >= 0; fila = Lista.GetNextItem(fila, LVNI_SELECTED))
        PonMarca(fila, 0);
    CalculaPesos();
}

void CDialogDimensionar::OnMarcarTodas()
{
    // Marks every row, whether it is selected or not.
    for (int fila = 0; fila < Lista.GetItemCount(); ++fila)
        PonMarca(fila, 1);
    CalculaPesos();
}

void CDialogDimensionar::OnDesmarcarTodas()
{
    for (int fila = 0; fila < Lista.GetItemCount(); ++fila)
        PonMarca(fila, 0);
    CalculaPesos();
}

// ---------------------------------------------------------------------------
// The space form

bool CDialogDimensionarEspacio::Listada(const Elemento& elemento) const
{
    const std::string tipo = elemento.GetTipo();
    // The space form leaves out all three spring types.
    return tipo != TipoREGX && tipo != TipoREGY && tipo != TipoREGZ;
}

std::string CDialogDimensionarEspacio::TextoLuzDeformacion(const NuevoPerfilBarra& r, bool& marcar) const
{
    // A record that is not a beam shows "n.a." and is never flagged here; a beam gets the base
    // text and flag.
    if (r.EsViga == 0) {
        marcar = false;
        return "n.a.";
    }
    return CDialogDimensionar::TextoLuzDeformacion(r, marcar);
}
