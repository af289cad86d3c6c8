/*
 * Fills the read-only tables of one element's stored results for a load case and keeps them in
 * step with three combo boxes. OnInitDialog lists the cases and elements, builds the columns from
 * the Columnas hook, then calls RellenaPuntos before RellenaLista, which reads the station-set
 * choice. A change of case or station set refills only the list, while a change of element
 * rebuilds the station sets only when the element type changes. RellenaLista measures the case's
 * scales (Escala) before PonExtremos and the value texts, because SinRedondeo reads them. The
 * forces and deflection forms supply the hooks, and the space forms keep their parents' station
 * counts and diagram lookups.
 */
#include "comun/ui/DialogResultadosElemento.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogSentidosEsfuerzos.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>
#include <cmath>

// --- CDialogResultadosElemento ---

bool CDialogResultadosElemento::Lleva(const ::Elemento& elemento, int componente)
{
    // Linear scan over the Terminos entries of the element's component list; an element with an
    // empty list carries no component.
    const Vec<int> componentes = elemento.GetComponentes();
    for (int k = 0; k < componentes.Terminos; ++k)
        if (componentes[k] == componente)
            return true;
    return false;
}

CDialogResultadosElemento::CDialogResultadosElemento(int idPlantilla, int idLista, int idPuntos)
    : CDialog(idPlantilla), IdLista(idLista), IdPuntos(idPuntos)
{
    // A new case and a new station set both need only the list redone, so both go to
    // OnChangeHipotesis; the station combo's id is the one the form passed in.
    Conecta(CBN_SELCHANGE, IDC_RES_HIPOTESIS, [this] { OnChangeHipotesis(); });
    Conecta(CBN_SELCHANGE, idPuntos, [this] { OnChangeHipotesis(); });
    Conecta(CBN_SELCHANGE, IDC_RES_ELEMENTO, [this] { OnChangeElemento(); });
}

void CDialogResultadosElemento::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IdLista, Lista);
    DDX_Control(pDX, IDC_RES_HIPOTESIS, ComboHipotesis);
    DDX_Control(pDX, IDC_RES_ELEMENTO, ComboElemento);
    DDX_Control(pDX, IdPuntos, ComboPuntos);
}

bool CDialogResultadosElemento::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const auto& h : Estructura->ListaHipotesis)
        AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, Hipotesis);
    for (const auto& e : Estructura->ListaElementos)
        AnadeObjeto(ComboElemento, e->GetDescripcion(), e.get());
    // The element combo is locked only when EligeObjeto reports the given Elemento selected and
    // Modo is nonzero; otherwise the user may pick any element.
    if (EligeObjeto(ComboElemento, Elemento) && Modo != 0)
        ComboElemento.EnableWindow(false);
    const ::Elemento* elegido = ElementoElegido();
    // Recorded so OnChangeElemento can tell whether the station sets built below still fit the
    // element chosen later.
    TipoElemento = elegido ? elegido->GetTipo() : std::string();
    int columna = 0;
    // Columns go in Columnas order, so entry k of Columnas is list column k, which RellenaLista
    // relies on when it writes column k.
    for (const Columna& c : Columnas())
        Lista.InsertColumn(columna++, c.Titulo, c.Formato, c.Ancho);
    // RellenaPuntos must run first: RellenaLista takes the station count from ComboPuntos's
    // selection and lists nothing while it has none.
    RellenaPuntos();
    RellenaLista();
    return true;
}

::Elemento* CDialogResultadosElemento::ElementoElegido() const
{
    return ObjetoElegido<::Elemento>(ComboElemento);
}

void CDialogResultadosElemento::OnChangeHipotesis()
{
    RellenaLista();
}

void CDialogResultadosElemento::OnChangeElemento()
{
    const ::Elemento* elemento = ElementoElegido();
    const std::string tipo = elemento ? elemento->GetTipo() : std::string();
    // Elements of one type share their station sets, so the chosen set survives a switch between
    // them; a change of type rebuilds the sets, which puts the choice back on all stations.
    if (tipo != TipoElemento) {
        RellenaPuntos();
        TipoElemento = tipo;
    }
    RellenaLista();
}

void CDialogResultadosElemento::RellenaPuntos()
{
    ComboPuntos.ResetContent();
    const ::Elemento* elemento = ElementoElegido();
    if (!elemento)
        return;
    // The stations of the element's diagram in the first case; the
    // element's own count when it has none there.
    const DiagramaElemento* diagrama =
        Estructura->ListaHipotesis.empty() ? nullptr : Diagrama(*Estructura->ListaHipotesis.front(), *elemento);
    const int n = diagrama ? diagrama->NumPuntos : NumPuntos(*elemento);
    for (int j = n; j >= 2 || (j == 1 && n == 1); --j) {
        std::string texto;
        if (j == n)
            texto = Formatea("Todos (%d)", j);
        else if (j == 2)
            texto = Formatea("Extremos (%d)", j);
        else
            texto = Formatea("%d", j);
        // Each entry keeps its station count as item data, which RellenaLista reads back.
        ComboPuntos.SetItemData(ComboPuntos.AddString(texto), static_cast<DWORD_PTR>(j));
    }
    // Entry 0 is the full set whenever there is any entry.
    ComboPuntos.SetCurSel(0);
}

void CDialogResultadosElemento::RellenaLista()
{
    Lista.DeleteAllItems();
    ::Hipotesis* hipotesis = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    const ::Elemento* elemento = ElementoElegido();
    // Hipotesis follows the combo, so it names the case shown; no choice keeps the last one.
    if (hipotesis)
        Hipotesis = hipotesis;
    // An element without its result record in the case lists nothing and
    // keeps zero extremes.
    const DiagramaElemento* diagrama = hipotesis && elemento ? Diagrama(*hipotesis, *elemento) : nullptr;
    // MideEscalas must come before PonExtremos and the value texts, since PonExtremos and the
    // space forms' FormatoValor pass through SinRedondeo, which reads Escala.
    MideEscalas(hipotesis);
    PonExtremos(diagrama);
    const int sel = ComboPuntos.GetCurSel();
    if (diagrama && sel >= 0) {
        const int c = static_cast<int>(ComboPuntos.GetItemData(sel));
        // The diagram's own count: reads never go past what it stored.
        const int n = diagrama->NumPuntos;
        // Stride between listed stations so about c of them show: n = 11 with c = 3 gives paso 5
        // and rows at stations 0, 5 and 10. A single station or a count of 1 steps by 1.
        const int paso = n > 1 && c > 1 ? std::max(1, (n - 1) / (c - 1)) : 1;
        const std::vector<Columna> columnas = Columnas();
        int fila = 0;
        for (int e = 0; e < n; e += paso, ++fila) {
            // First column: the station's distance from the element's origin, station index times
            // the diagram's spacing Dx, to one decimal.
            Lista.InsertItem(fila, Formatea("%.1f", e * diagrama->Dx));
            // Column 0 is the abscissa, so value columns start at 1; a component the element does
            // not carry shows a blank instead of a number.
            for (std::size_t k = 1; k < columnas.size(); ++k) {
                const int comp = columnas[k].Componente;
                Lista.SetItemText(fila, static_cast<int>(k),
                                  Lleva(*elemento, comp) ? FormatoValor(comp, diagrama->GetValor(comp, e)) : " ");
            }
        }
    }
    // Pushes the extremes set by PonExtremos into their edit boxes.
    UpdateData(false);
}

void CDialogResultadosElemento::MideEscalas(const ::Hipotesis* hipotesis)
{
    // Over every element of the case: an unloaded bar's round-off is small
    // against the structure's forces, not against its own.
    Escala[0] = Escala[1] = 0.0;
    // With no case or structure both scales stay 0, so SinRedondeo then turns only exact zeros
    // into 0.
    if (!hipotesis || !Estructura)
        return;
    for (const auto& elemento : Estructura->ListaElementos) {
        const DiagramaElemento* diagrama = Diagrama(*hipotesis, *elemento);
        if (!diagrama)
            continue;
        // Walks CompAxil through CompFlectorZ as one run of codes: those below CompTorsor feed the
        // first scale, the rest the second, and components an element lacks are left out.
        for (int comp = CompAxil; comp <= CompFlectorZ; ++comp)
            if (Lleva(*elemento, comp))
                for (int e = 0; e < diagrama->NumPuntos; ++e) {
                    double& escala = Escala[comp < CompTorsor ? 0 : 1];
                    escala = std::max(escala, std::fabs(diagrama->GetValor(comp, e)));
                }
    }
}

double CDialogResultadosElemento::SinRedondeo(int componente, double valor) const
{
    // Example: a largest force of 2e5 in the case gives a threshold of 2e-4, so a station force of
    // 1e-5 reads 0 while 3e-4 stays.
    return std::fabs(valor) <= 1e-9 * Escala[componente < CompTorsor ? 0 : 1] ? 0.0 : valor;
}

// --- CDialogEsfuElem ---

CDialogEsfuElem::CDialogEsfuElem() : CDialogEsfuElem(IDD_ESFU_ELEM, IDC_ESFU_LISTA, IDC_RES_PUNTOS) {}

CDialogEsfuElem::CDialogEsfuElem(int idPlantilla, int idLista, int idPuntos)
    : CDialogResultadosElemento(idPlantilla, idLista, idPuntos)
{
}

void CDialogEsfuElem::DoDataExchange(CDataExchange* pDX)
{
    CDialogResultadosElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ESFU_AXIL_MAX, AxilMax);
    DDX_Text(pDX, IDC_ESFU_AXIL_MIN, AxilMin);
    DDX_Text(pDX, IDC_ESFU_CORTANTE_MAX, CortanteMax);
    DDX_Text(pDX, IDC_ESFU_CORTANTE_MIN, CortanteMin);
    DDX_Text(pDX, IDC_ESFU_MOMENTO_MAX, MomentoMax);
    DDX_Text(pDX, IDC_ESFU_MOMENTO_MIN, MomentoMin);
}

std::vector<CDialogResultadosElemento::Columna> CDialogEsfuElem::Columnas() const
{
    return {{"Dist. X al origen", LVCFMT_CENTER, 100, 0},
            {"Axial N", LVCFMT_CENTER, 100, CompAxil},
            {"Cortante V", LVCFMT_CENTER, 100, CompCortanteY},
            {"Flector M", LVCFMT_CENTER, 120, CompFlectorZ}};
}

std::string CDialogEsfuElem::FormatoValor(int componente, double valor) const
{
    // Moments get three decimals in 14 columns, other forces two in 13; these plane texts do not
    // go through SinRedondeo.
    return Formatea(componente == CompFlectorZ ? "%14.3f" : "%13.2f", valor);
}

int CDialogEsfuElem::NumPuntos(const ::Elemento& elemento) const
{
    return elemento.GetNumPuntosEsfu();
}

const DiagramaElemento* CDialogEsfuElem::Diagrama(const ::Hipotesis& hipotesis, const ::Elemento& elemento) const
{
    return hipotesis.BuscaEsfuerzo(&elemento);
}

void CDialogEsfuElem::PonExtremos(const DiagramaElemento* diagrama)
{
    // Zeroed first so a missing diagram, or a component the element lacks, shows 0.
    AxilMax = AxilMin = CortanteMax = CortanteMin = MomentoMax = MomentoMin = 0.0f;
    // The static cast assumes the diagram came from BuscaEsfuerzo, as Diagrama in this form and in
    // the space form supplies it.
    const auto* esfuerzo = static_cast<const Esfuerzo*>(diagrama);
    if (!esfuerzo || !esfuerzo->Elemento)
        return;
    // Ties each shown component to the members its maximum and minimum go to.
    const struct {
        int componente;
        float *maximo, *minimo;
    } extremos[] = {{CompAxil, &AxilMax, &AxilMin},
                    {CompCortanteY, &CortanteMax, &CortanteMin},
                    {CompFlectorZ, &MomentoMax, &MomentoMin}};
    for (const auto& x : extremos)
        if (Lleva(*esfuerzo->Elemento, x.componente)) {
            *x.maximo = static_cast<float>(SinRedondeo(x.componente, esfuerzo->GetMaximo(x.componente)));
            *x.minimo = static_cast<float>(SinRedondeo(x.componente, esfuerzo->GetMinimo(x.componente)));
        }
}

// --- CDialogDeforElem ---

CDialogDeforElem::CDialogDeforElem() : CDialogDeforElem(IDD_DEFOR_ELEM, IDC_DEFOR_ELEM_LISTA, IDC_RES_PUNTOS) {}

CDialogDeforElem::CDialogDeforElem(int idPlantilla, int idLista, int idPuntos)
    : CDialogResultadosElemento(idPlantilla, idLista, idPuntos)
{
}

void CDialogDeforElem::DoDataExchange(CDataExchange* pDX)
{
    CDialogResultadosElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DEFOR_ELEM_AXIAL, AxialMax);
    DDX_Text(pDX, IDC_DEFOR_ELEM_LATERAL, LateralMax);
    DDX_Text(pDX, IDC_DEFOR_ELEM_GIRO, GiroMax);
}

std::vector<CDialogResultadosElemento::Columna> CDialogDeforElem::Columnas() const
{
    return {{"Dist. X al origen", LVCFMT_CENTER, 90, 0},
            {"Axial (X local)", LVCFMT_CENTER, 95, CompAxil},
            {"Lateral (Y local)", LVCFMT_CENTER, 95, CompCortanteY},
            {"Giro Z", LVCFMT_CENTER, 120, CompFlectorZ}};
}

std::string CDialogDeforElem::FormatoValor(int, double valor) const
{
    // One format for all three components: four significant digits in at least 8 columns.
    return Formatea("%8.4g", valor);
}

int CDialogDeforElem::NumPuntos(const ::Elemento& elemento) const
{
    return elemento.GetNumPuntosDefor();
}

const DiagramaElemento* CDialogDeforElem::Diagrama(const ::Hipotesis& hipotesis, const ::Elemento& elemento) const
{
    return hipotesis.BuscaDeformada(&elemento);
}

void CDialogDeforElem::PonExtremos(const DiagramaElemento* diagrama)
{
    AxialMax = LateralMax = GiroMax = 0.0f;
    // Deflection extremes are one magnitude per component, taken with GetMaximoAbsoluto instead of
    // a maximum and minimum.
    if (!diagrama || !diagrama->Elemento)
        return;
    const struct {
        int componente;
        float* maximo;
    } extremos[] = {{CompAxil, &AxialMax}, {CompCortanteY, &LateralMax}, {CompFlectorZ, &GiroMax}};
    for (const auto& x : extremos)
        if (Lleva(*diagrama->Elemento, x.componente))
            *x.maximo = static_cast<float>(SinRedondeo(x.componente, diagrama->GetMaximoAbsoluto(x.componente)));
}

// --- CDialogEsfuElem3D ---

CDialogEsfuElem3D::CDialogEsfuElem3D() : CDialogEsfuElem(IDD_ESFU_ELEM, IDC_ESFU_LISTA_ESPACIO, IDC_RES_PUNTOS_ESPACIO)
{
    // Only the space forces form has the button that opens the positive-senses dialog.
    Conecta(BN_CLICKED, IDC_VER_SENTIDOS, [this] { OnVerSentidos(); });
}

void CDialogEsfuElem3D::DoDataExchange(CDataExchange* pDX)
{
    // The plane form's boxes are not in this template.
    CDialogResultadosElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ESFU3_AXIL_MAX, AxilMax);
    DDX_Text(pDX, IDC_ESFU3_AXIL_MIN, AxilMin);
    DDX_Text(pDX, IDC_ESFU3_CORTANTE_Y_MAX, CortanteYMax);
    DDX_Text(pDX, IDC_ESFU3_CORTANTE_Y_MIN, CortanteYMin);
    DDX_Text(pDX, IDC_ESFU3_CORTANTE_Z_MAX, CortanteZMax);
    DDX_Text(pDX, IDC_ESFU3_CORTANTE_Z_MIN, CortanteZMin);
    DDX_Text(pDX, IDC_ESFU3_MOMENTO_X_MAX, MomentoXMax);
    DDX_Text(pDX, IDC_ESFU3_MOMENTO_X_MIN, MomentoXMin);
    DDX_Text(pDX, IDC_ESFU3_MOMENTO_Y_MAX, MomentoYMax);
    DDX_Text(pDX, IDC_ESFU3_MOMENTO_Y_MIN, MomentoYMin);
    DDX_Text(pDX, IDC_ESFU3_MOMENTO_Z_MAX, MomentoZMax);
    DDX_Text(pDX, IDC_ESFU3_MOMENTO_Z_MIN, MomentoZMin);
}

std::vector<CDialogResultadosElemento::Columna> CDialogEsfuElem3D::Columnas() const
{
    // Every value column wide enough for the longest "%.6g" text, such as
    // "-1.23457e+06", and for its title.
    return {{"X", LVCFMT_LEFT, 50, 0},
            {"Axial N", LVCFMT_CENTER, 95, CompAxil},
            {"Cortante Vy", LVCFMT_CENTER, 95, CompCortanteY},
            {"Cortante Vz", LVCFMT_CENTER, 95, CompCortanteZ},
            {"Torsor Mx", LVCFMT_CENTER, 95, CompTorsor},
            {"Flector My", LVCFMT_CENTER, 95, CompFlectorY},
            {"Flector Mz", LVCFMT_CENTER, 95, CompFlectorZ}};
}

std::string CDialogEsfuElem3D::FormatoValor(int componente, double valor) const
{
    // Unlike the plane form, values pass through SinRedondeo before printing, so round-off prints
    // as 0.
    return Formatea("%.6g", SinRedondeo(componente, valor));
}

void CDialogEsfuElem3D::PonExtremos(const DiagramaElemento* diagrama)
{
    const struct {
        int componente;
        float *maximo, *minimo;
    } extremos[] = {{CompAxil, &AxilMax, &AxilMin},
                    {CompCortanteY, &CortanteYMax, &CortanteYMin},
                    {CompCortanteZ, &CortanteZMax, &CortanteZMin},
                    {CompTorsor, &MomentoXMax, &MomentoXMin},
                    {CompFlectorY, &MomentoYMax, &MomentoYMin},
                    {CompFlectorZ, &MomentoZMax, &MomentoZMin}};
    // All twelve members are zeroed before the early return, so a missing diagram clears every
    // space extreme; the parent's CortanteMax, CortanteMin, MomentoMax and MomentoMin are not
    // touched here.
    for (const auto& x : extremos)
        *x.maximo = *x.minimo = 0.0f;
    const auto* esfuerzo = static_cast<const Esfuerzo*>(diagrama);
    if (!esfuerzo || !esfuerzo->Elemento)
        return;
    for (const auto& x : extremos)
        if (Lleva(*esfuerzo->Elemento, x.componente)) {
            *x.maximo = static_cast<float>(SinRedondeo(x.componente, esfuerzo->GetMaximo(x.componente)));
            *x.minimo = static_cast<float>(SinRedondeo(x.componente, esfuerzo->GetMinimo(x.componente)));
        }
}

void CDialogEsfuElem3D::OnVerSentidos()
{
    // Shown modally with its result ignored; it is given nothing from this dialog.
    CDialogSentidosEsfuerzos d;
    d.DoModal();
}

// --- CDialogDeforElem3D ---

CDialogDeforElem3D::CDialogDeforElem3D()
    : CDialogDeforElem(IDD_DEFOR_ELEM_ESPACIO, IDC_DEFOR_ELEM_LISTA_ESPACIO, IDC_RES_PUNTOS_ESPACIO)
{
}

void CDialogDeforElem3D::DoDataExchange(CDataExchange* pDX)
{
    // Goes straight to the shared list and combos, past the plane deflection boxes, then binds the
    // six space magnitudes.
    CDialogResultadosElemento::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DEFOR3_AXIAL, AxialMax);
    DDX_Text(pDX, IDC_DEFOR3_LATERAL_Y, LateralYMax);
    DDX_Text(pDX, IDC_DEFOR3_LATERAL_Z, LateralZMax);
    DDX_Text(pDX, IDC_DEFOR3_GIRO_X, GiroXMax);
    DDX_Text(pDX, IDC_DEFOR3_GIRO_Y, GiroYMax);
    DDX_Text(pDX, IDC_DEFOR3_GIRO_Z, GiroZMax);
}

std::vector<CDialogResultadosElemento::Columna> CDialogDeforElem3D::Columnas() const
{
    // As wide as the internal forces' columns: "-9.52381e-06" fits.
    return {{"X", LVCFMT_CENTER, 50, 0},
            {"Axial", LVCFMT_CENTER, 95, CompAxil},
            {"Lateral Y", LVCFMT_CENTER, 95, CompCortanteY},
            {"Lateral Z", LVCFMT_CENTER, 95, CompCortanteZ},
            {"Giro X", LVCFMT_CENTER, 95, CompTorsor},
            {"Giro Y", LVCFMT_CENTER, 95, CompFlectorY},
            {"Giro Z", LVCFMT_CENTER, 95, CompFlectorZ}};
}

std::string CDialogDeforElem3D::FormatoValor(int componente, double valor) const
{
    // Round-off prints as 0 here too.
    return Formatea("%.6g", SinRedondeo(componente, valor));
}

void CDialogDeforElem3D::PonExtremos(const DiagramaElemento* diagrama)
{
    const struct {
        int componente;
        float* maximo;
    } extremos[] = {{CompAxil, &AxialMax},       {CompCortanteY, &LateralYMax}, {CompCortanteZ, &LateralZMax},
                    {CompTorsor, &GiroXMax},     {CompFlectorY, &GiroYMax},     {CompFlectorZ, &GiroZMax}};
    // All six are zeroed before the early return, so an element without a stored deflection shows
    // zeros.
    for (const auto& x : extremos)
        *x.maximo = 0.0f;
    if (!diagrama || !diagrama->Elemento)
        return;
    for (const auto& x : extremos)
        if (Lleva(*diagrama->Elemento, x.componente))
            *x.maximo = static_cast<float>(SinRedondeo(x.componente, diagrama->GetMaximoAbsoluto(x.componente)));
}
