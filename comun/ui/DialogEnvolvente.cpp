/*
 * Shows the envelope of an element's internal-force diagram over the load cases. For the chosen
 * component and number of points it finds, at each sampled point, the cases with the least and the
 * greatest value among those marked EnEvolvente. It lists both cases, each with all the component
 * columns of that case's diagram at that point. CDialogHipotesisEnEnvolvente lets the user toggle
 * which cases take part, and its changes reach the model only on accept. After an accepted change
 * the envelope is recomputed and CambiosEnvolvente is set. Virtual members let the space form
 * supply six columns, its own abscissa alignment and format, and its own case dialog.
 */
#include "comun/ui/DialogEnvolvente.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/Controles.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdint>

namespace {

// True when the element's component list holds the component; PonValores blanks the columns that
// fail this test.
bool LlevaComponente(const Elemento& elemento, int componente)
{
    const Vec<int> componentes = elemento.GetComponentes();
    for (int i = 0; i < componentes.Terminos; ++i)
        if (componentes[i] == componente)
            return true;
    return false;
}

int Dato(const CListaTextos& lista)
{
    const int i = lista.GetCurSel();
    // Returns the item data of the current selection as an int, or 0 when nothing is selected.
    return i < 0 ? 0 : static_cast<int>(static_cast<std::intptr_t>(lista.GetItemData(i)));
}

QIcon Casilla(bool marcada)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(Qt::white);
    pintor.drawRect(2, 2, 11, 11);
    if (marcada) {
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(Qt::black, 2));
        pintor.drawPolyline(QPolygonF({QPointF(4.5, 7.5), QPointF(7, 10.5), QPointF(11.5, 4.5)}));
    }
    return QIcon(p);
}

}  // namespace

void CreaImagenesEnvolvente(CImageList& imagenes)
{
    // A list of 16x16 icons, added in the order unmarked then marked.
    imagenes.Create(16, 16, ILC_COLOR, 8, 8);
    imagenes.Add(Casilla(false));
    imagenes.Add(Casilla(true));
}

// --- CDialogHipotesisEnEnvolvente ---

CDialogHipotesisEnEnvolvente::CDialogHipotesisEnEnvolvente() : CDialogHipotesisEnEnvolvente(IDD_HIPOTESIS_EN_ENVOLVENTE)
{
    // Only this constructor routes OK to OnAceptar; the space form uses the other constructor and
    // reaches it through its OnOK override.
    Conecta(BN_CLICKED, IDOK, [this] { OnAceptar(); });
}

CDialogHipotesisEnEnvolvente::CDialogHipotesisEnEnvolvente(int idPlantilla) : CDialog(idPlantilla)
{
    Conecta(NM_CLICK, IDC_HEE_LISTA, [this] { OnClickLista(); });
    Conecta(NM_DBLCLK, IDC_HEE_LISTA, [this] { OnDblclkLista(); });
    Conecta(BN_CLICKED, IDC_HEE_ANADIR, [this] { OnAnadir(); });
    Conecta(BN_CLICKED, IDC_HEE_ELIMINAR, [this] { OnEliminar(); });
}

void CDialogHipotesisEnEnvolvente::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEE_ANADIR, BotonAnadir);
    DDX_Control(pDX, IDC_HEE_ELIMINAR, BotonEliminar);
    DDX_Control(pDX, IDC_HEE_LISTA, Lista);
}

bool CDialogHipotesisEnEnvolvente::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The icons are copied from the caller's list; without Imagenes no image list is set.
    if (Imagenes) {
        std::vector<QIcon> iconos;
        for (int i = 0; i < Imagenes->GetImageCount(); ++i)
            iconos.push_back(Imagenes->GetIcon(i));
        Lista.SetImageList(iconos);
    }
    // A column is added only when the list has none yet.
    if (Lista.GetColumnCount() == 0)
        Lista.InsertColumn(0, "", LVCFMT_LEFT, 200);
    if (Estructura) {
        int fila = 0;
        // Rows follow the ListaHipotesis order, which OnAceptar relies on to write row i back to
        // case i.
        for (const auto& h : Estructura->ListaHipotesis) {
            Lista.InsertItem(fila, h->Nombre);
            // EnEvolvente is kept as the item data as it stands, and any nonzero value shows the
            // ticked icon.
            PonIndicador(fila, h->EnEvolvente);
            ++fila;
        }
    }
    if (Lista.GetItemCount() > 0) {
        // The first row starts selected, so Añadir and Eliminar act on it without a click.
        Lista.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ActualizaBotones(Indicador(0));
    }
    return true;
}

int CDialogHipotesisEnEnvolvente::Indicador(int fila) const
{
    return static_cast<int>(static_cast<std::intptr_t>(Lista.GetItemData(fila)));
}

void CDialogHipotesisEnEnvolvente::PonIndicador(int fila, int indicador)
{
    Lista.SetItemData(fila, static_cast<DWORD_PTR>(static_cast<std::intptr_t>(indicador)));
    Lista.SetItemImage(fila, indicador != 0 ? 1 : 0);
}

void CDialogHipotesisEnEnvolvente::ActualizaBotones(int indicador)
{
    // An indicator other than 0 or 1 leaves both buttons as they were.
    if (indicador == 0 || indicador == 1) {
        BotonAnadir.EnableWindow(indicador == 0);
        BotonEliminar.EnableWindow(indicador == 1);
    }
}

void CDialogHipotesisEnEnvolvente::OnClickLista()
{
    const int fila = UltimaNotificacion().Fila;
    if (fila >= 0 && fila < Lista.GetItemCount())
        ActualizaBotones(Indicador(fila));
}

void CDialogHipotesisEnEnvolvente::OnDblclkLista()
{
    const int fila = UltimaNotificacion().Fila;
    if (fila < 0 || fila >= Lista.GetItemCount())
        return;
    // The toggle normalises the value: any nonzero becomes 0 and 0 becomes 1.
    const int nuevo = Indicador(fila) != 0 ? 0 : 1;
    PonIndicador(fila, nuevo);
    ActualizaBotones(nuevo);
    // Any toggle marks the dialog as changed, even when a row is toggled back.
    Cambios = 1;
}

void CDialogHipotesisEnEnvolvente::OnAnadir()
{
    // Only the first selected row changes.
    const int fila = Lista.GetNextItem(-1, LVNI_SELECTED);
    if (fila < 0)
        return;
    PonIndicador(fila, 1);
    Cambios = 1;
}

void CDialogHipotesisEnEnvolvente::OnEliminar()
{
    const int fila = Lista.GetNextItem(-1, LVNI_SELECTED);
    if (fila < 0)
        return;
    PonIndicador(fila, 0);
    Cambios = 1;
}

void CDialogHipotesisEnEnvolvente::OnAceptar()
{
    // Without changes the model is untouched and Aplicado is not set here; the caller recomputes
    // only when Aplicado is set.
    if (Cambios && Estructura) {
        Aplicado = 1;
        // Writes min(rows, cases) entries, so neither the list nor the case vector is indexed past
        // its end.
        const int filas = std::min(Lista.GetItemCount(), static_cast<int>(Estructura->ListaHipotesis.size()));
        for (int i = 0; i < filas; ++i)
            Estructura->ListaHipotesis[static_cast<std::size_t>(i)]->EnEvolvente = Indicador(i);
    }
    EndDialog(IDOK);
}

// --- CDialogEnvolvente ---

const char* const CDialogEnvolvente::Idem = "    \" \"";

// The plain form passes the base template and points combo; the space form passes its own ids.
CDialogEnvolvente::CDialogEnvolvente() : CDialogEnvolvente(IDD_ENVOLVENTE, IDC_ENV_PUNTOS) {}

CDialogEnvolvente::CDialogEnvolvente(int idPlantilla, int idPuntos) : CDialog(idPlantilla), IdPuntos(idPuntos)
{
    Conecta(CBN_SELCHANGE, IDC_ENV_ELEMENTO, [this] { OnChangeElemento(); });
    Conecta(CBN_SELCHANGE, IDC_ENV_COMPONENTE, [this] { OnChangeEnvolvente(); });
    // The points combo id is a member because the two templates use different ids.
    Conecta(CBN_SELCHANGE, IdPuntos, [this] { OnChangeEnvolvente(); });
    Conecta(BN_CLICKED, IDC_ENV_HIPOTESIS, [this] { OnHipotesis(); });
}

std::vector<ColumnaComponente> CDialogEnvolvente::ColumnasComponentes() const
{
    return {{"Axial N", LVCFMT_CENTER, 90, CompAxil, "%13.2f"},
            {"Flector M", LVCFMT_CENTER, 90, CompFlectorZ, "%14.3f"},
            {"Cortante V", LVCFMT_CENTER, 90, CompCortanteY, "%13.2f"}};
}

int CDialogEnvolvente::AlineacionX() const
{
    return LVCFMT_CENTER;
}

std::string CDialogEnvolvente::TextoAbscisa(double x) const
{
    return Formatea("%.0f", x);
}

std::unique_ptr<CDialogHipotesisEnEnvolvente> CDialogEnvolvente::NuevoDialogoHipotesis() const
{
    return std::make_unique<CDialogHipotesisEnEnvolvente>();
}

void CDialogEnvolvente::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENV_ELEMENTO, ComboElemento);
    DDX_Control(pDX, IDC_ENV_LISTA, Lista);
    DDX_Control(pDX, IDC_ENV_COMPONENTE, ComboEsfuerzo);
    DDX_Control(pDX, IdPuntos, ComboPuntos);
}

bool CDialogEnvolvente::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboElemento.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            AnadeObjeto(ComboElemento, e->GetDescripcion(), e.get());
    EligeObjeto(ComboElemento, Elemento);
    // Locks the combo whenever Modo and Elemento are both set, whether or not the element was
    // found.
    if (Modo && Elemento)
        ComboElemento.EnableWindow(false);
    if (const ::Elemento* e = ObjetoElegido<::Elemento>(ComboElemento))
        TipoElemento = e->GetTipo();

    int columna = 0;
    // Column layout: abscissa, then the Min/Max label, then one column per component, then the
    // case name. PonValores starts at column 2, and columnaNombre counts on this order.
    Lista.InsertColumn(columna++, "X", AlineacionX(), 50);
    Lista.InsertColumn(columna++, " ", LVCFMT_LEFT, 40);
    for (const ColumnaComponente& c : ColumnasComponentes())
        Lista.InsertColumn(columna++, c.Titulo, c.Alineacion, c.Ancho);
    Lista.InsertColumn(columna, "Hipótesis", LVCFMT_LEFT, AnchoColumnaHipotesis());

    RellenaEsfuerzos();
    RellenaPuntos();
    CalculaEnvolvente();
    return true;
}

void CDialogEnvolvente::OnChangeElemento()
{
    const ::Elemento* e = ObjetoElegido<::Elemento>(ComboElemento);
    if (e && e->GetTipo() != TipoElemento) {
        RellenaEsfuerzos();
        RellenaPuntos();
        TipoElemento = e->GetTipo();
    }
    CalculaEnvolvente();
}

void CDialogEnvolvente::OnChangeEnvolvente()
{
    CalculaEnvolvente();
}

void CDialogEnvolvente::RellenaEsfuerzos()
{
    ComboEsfuerzo.ResetContent();
    const ::Elemento* e = ObjetoElegido<::Elemento>(ComboElemento);
    if (!e)
        return;
    const Vec<int> componentes = e->GetComponentes();
    for (int i = 0; i < componentes.Terminos; ++i) {
        const int j = ComboEsfuerzo.AddString(GetNombreEsfuerzo(componentes[i]));
        ComboEsfuerzo.SetItemData(j, static_cast<DWORD_PTR>(componentes[i]));
    }
    // The last component in the list is selected by default.
    ComboEsfuerzo.SetCurSel(ComboEsfuerzo.GetCount() - 1);
}

void CDialogEnvolvente::RellenaPuntos()
{
    ComboPuntos.ResetContent();
    const ::Elemento* e = ObjetoElegido<::Elemento>(ComboElemento);
    if (!e)
        return;
    const int n = e->GetNumPuntosEsfu();
    const int ultimo = n > 1 ? 2 : 1;
    for (int j = n; j >= ultimo; --j) {
        const std::string texto = j == n   ? Formatea("Todos (%d)", j)
                                  : j == 2 ? Formatea("Extremos (%d)", j)
                                           : Formatea("%d", j);
        const int i = ComboPuntos.AddString(texto);
        ComboPuntos.SetItemData(i, static_cast<DWORD_PTR>(j));
    }
    // With n of 0 the loop adds nothing and nothing is selected.
    ComboPuntos.SetCurSel(ComboPuntos.GetCount() > 0 ? 0 : -1);
}

void CDialogEnvolvente::PonValores(int fila, const Esfuerzo& esfuerzo, int e)
{
    int columna = 2;
    for (const ColumnaComponente& c : ColumnasComponentes()) {
        // e is the index of the diagram point; a component the element does not carry shows a
        // blank.
        const std::string texto = LlevaComponente(*esfuerzo.Elemento, c.Componente)
                                      ? Formatea(c.Formato, esfuerzo.GetValor(c.Componente, e))
                                      : std::string(" ");
        Lista.SetItemText(fila, columna++, texto);
    }
}

void CDialogEnvolvente::CalculaEnvolvente()
{
    const ::Elemento* E = ObjetoElegido<::Elemento>(ComboElemento);
    const int L = Dato(ComboEsfuerzo);
    const int c = Dato(ComboPuntos);
    // Without an element or a model the list keeps its old rows.
    if (!E || !Estructura)
        return;

    // The diagram of the element in every case; a case without one (no result
    // record for the element) takes no part.
    std::vector<std::pair<const Hipotesis*, const Esfuerzo*>> casos;
    for (const auto& h : Estructura->ListaHipotesis)
        if (const Esfuerzo* esf = h->BuscaEsfuerzo(E))
            casos.emplace_back(h.get(), esf);
    if (casos.empty()) {
        Lista.DeleteAllItems();
        return;
    }
    // The first case's spacing and point count are used for all cases; only the point counts are
    // checked to agree.
    const double Dx = casos.front().second->Dx;
    const int n = casos.front().second->NumPuntos;
    for (const auto& [h, esf] : casos)
        if (esf->NumPuntos != n) {
            // A mismatch stops the fill, and the list keeps its old rows.
            AfxMessageBox("Error:\nDiferente número de puntos en los diagramas\npara un mismo elemento.",
                          MB_OK | MB_ICONERROR);
            return;
        }

    // Spreads the wanted points over the n diagram points by integer division. n = 11 and c = 3
    // give a step of 5 (points 0, 5, 10), and n = 10 and c = 4 give 3 (points 0, 3, 6, 9). A c of
    // 0 or 1 keeps every point.
    int paso = 1;
    if (n > 1 && c > 1)
        paso = std::max(1, (n - 1) / (c - 1));

    Lista.DeleteAllItems();
    const Hipotesis* ultimoNombrado = nullptr;
    int fila = -1;
    const int columnaNombre = 2 + static_cast<int>(ColumnasComponentes().size());
    // A row whose case is the same as the one last named shows Idem instead of the name; this
    // carries across points, so one point's Max row and the next point's Min row can share it.
    auto nombre = [&](const Hipotesis* h) {
        const std::string texto = h == ultimoNombrado ? std::string(Idem) : h->Nombre;
        ultimoNombrado = h;
        return texto;
    };
    for (int e = 0; e < n; e += paso) {
        // Strict comparisons keep the first case in list order on ties, and a value at or beyond
        // ±1e20 is never picked.
        double maximo = -1e20, minimo = 1e20;
        const Hipotesis* hMax = nullptr;
        const Hipotesis* hMin = nullptr;
        const Esfuerzo* eMax = nullptr;
        const Esfuerzo* eMin = nullptr;
        for (const auto& [h, esf] : casos) {
            // A case outside the envelope is skipped; if every case is outside it, no rows are
            // written for the point.
            if (!h->EnEvolvente)
                continue;
            const double v = esf->GetValor(L, e);
            if (v > maximo) {
                maximo = v;
                hMax = h;
                eMax = esf;
            }
            if (v < minimo) {
                minimo = v;
                hMin = h;
                eMin = esf;
            }
        }
        if (!hMin || !hMax)
            continue;
        // Each kept point adds a Min row, labelled with the abscissa e x Dx, then a Max row with a
        // blank abscissa; each row shows every component of the case that won.
        fila = Lista.InsertItem(fila + 1, TextoAbscisa(e * Dx));
        Lista.SetItemText(fila, 1, "Min");
        PonValores(fila, *eMin, e);
        Lista.SetItemText(fila, columnaNombre, nombre(hMin));
        fila = Lista.InsertItem(fila + 1, " ");
        Lista.SetItemText(fila, 1, "Max");
        PonValores(fila, *eMax, e);
        Lista.SetItemText(fila, columnaNombre, nombre(hMax));
    }
}

void CDialogEnvolvente::OnHipotesis()
{
    // The image list lives in this stack frame, and the case dialog holds only a pointer to it for
    // its modal run.
    CImageList imagenes;
    CreaImagenesEnvolvente(imagenes);
    std::unique_ptr<CDialogHipotesisEnEnvolvente> dialogo = NuevoDialogoHipotesis();
    dialogo->Estructura = Estructura;
    dialogo->Imagenes = &imagenes;
    // Recomputes only when the case dialog was accepted and applied its changes; CambiosEnvolvente
    // records that the cases in the model changed.
    if (dialogo->DoModal() == IDOK && dialogo->Aplicado) {
        OnChangeElemento();
        CambiosEnvolvente = 1;
    }
}

// --- Space forms ---

CDialogHipotesisEnEnvolventeEspacio::CDialogHipotesisEnEnvolventeEspacio()
    : CDialogHipotesisEnEnvolvente(IDD_HIPOTESIS_EN_ENVOLVENTE_ESPACIO)
{
}

void CDialogHipotesisEnEnvolventeEspacio::OnOK()
{
    // The space template's OK arrives through OnOK, so it goes to the same write-back as the plain
    // form.
    OnAceptar();
}

CDialogEnvolventeEspacio::CDialogEnvolventeEspacio() : CDialogEnvolvente(IDD_ENVOLVENTE_ESPACIO, IDC_ENV_PUNTOS_ESPACIO) {}

std::vector<ColumnaComponente> CDialogEnvolventeEspacio::ColumnasComponentes() const
{
    // Wide enough for the padded texts of forces and moments with five
    // digits before the point.
    return {{"Axial", LVCFMT_RIGHT, 95, CompAxil, "%13.2f"},
            {"Cortante Y", LVCFMT_RIGHT, 95, CompCortanteY, "%13.2f"},
            {"Cortante Z", LVCFMT_RIGHT, 95, CompCortanteZ, "%13.2f"},
            {"Torsor", LVCFMT_RIGHT, 105, CompTorsor, "%14.3f"},
            {"Flector Y", LVCFMT_RIGHT, 105, CompFlectorY, "%14.3f"},
            {"Flector Z", LVCFMT_RIGHT, 105, CompFlectorZ, "%14.3f"}};
}

int CDialogEnvolventeEspacio::AlineacionX() const
{
    return LVCFMT_LEFT;
}

std::string CDialogEnvolventeEspacio::TextoAbscisa(double x) const
{
    // The space abscissa keeps two decimals: 1.25 reads "1.25", where the plane form shows "1".
    return Formatea("%.2f", x);
}

std::unique_ptr<CDialogHipotesisEnEnvolvente> CDialogEnvolventeEspacio::NuevoDialogoHipotesis() const
{
    // OnHipotesis opens this form of the case dialog in the space program.
    return std::make_unique<CDialogHipotesisEnEnvolventeEspacio>();
}
