/*
 * Shows how one bar's stresses combine under one load combination and saves the combined listing
 * of the bar. Choosing a bar runs a pessimal search over every combination (BuscaPesima) and
 * selects the combination it finds, and every change then recomputes through CalculaTensiones.
 * That computation searches again within the combination on show, fills the text fields, and lists
 * each load case with its factor through ListaCasos. The save path and the space form's listing
 * both go through GuardaListado, which builds the whole listing in a temporary file before it
 * replaces the target. The space form reuses this flow with a second shear stress, its own control
 * ids, and a listing written again on each recomputation.
 */
#include "comun/ui/DialogTensionesCombinadas.h"

#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/FormasCombinacion.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/ValorNoFinito.h"
#include "platform/core/AbreFichero.h"
#include "platform/core/GuardaFichero.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/FileDialog.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogTensiones.h"
#include "comun/ui/ListasDialogo.h"
#include "platform/qt/Latin1.h"

#include <QTemporaryFile>

#include <cmath>
#include <fstream>
#include <iterator>

// The plain form uses the shared template and its own "see points" button id.
CDialogTensionesCombinadas::CDialogTensionesCombinadas()
    : CDialogTensionesCombinadas(IDD_TENSIONES_COMBINADAS, IDC_TEN_VER_PUNTOS)
{
}

// The points button id is a parameter because the two forms place that button under different ids
// in the same template.
CDialogTensionesCombinadas::CDialogTensionesCombinadas(int idPlantilla, int idVerPuntos) : CDialog(idPlantilla)
{
    Conecta(CBN_SELCHANGE, IDC_TC_BARRA, [this] { OnChangeBarra(); });
    Conecta(CBN_SELCHANGE, IDC_TC_COMBINACION, [this] { OnChangeCombinacion(); });
    Conecta(BN_CLICKED, IDC_TC_BUSCAR, [this] { OnBuscarPesima(); });
    Conecta(BN_CLICKED, idVerPuntos, [this] { OnVerPuntos(); });
    Conecta(BN_CLICKED, IDC_TC_GUARDAR, [this] { OnGuardar(); });
}

void CDialogTensionesCombinadas::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TC_BARRA, ComboBarra);
    DDX_Control(pDX, IDC_TC_COMBINACION, ComboCombinacion);
    DDX_Control(pDX, IDC_TC_LISTA, Lista);
    DDX_Text(pDX, IDC_TEN_PERFIL, TextoPerfil);
    DDX_Text(pDX, IDC_TEN_MATERIAL, TextoMaterial);
    DDX_Text(pDX, IDC_TEN_X, TextoX);
    DDX_Text(pDX, IDC_TEN_PUNTO, TextoPunto);
    DDX_Text(pDX, IDC_TEN_SIGMA, TextoSigma);
    DDX_Text(pDX, IDC_TEN_TAU, TextoTau);
    DDX_Text(pDX, IDC_TEN_VON_MISES, TextoVonMises);
    DDX_Text(pDX, IDC_TEN_ESBELTEZ, TextoEsbeltez);
    DDX_Text(pDX, IDC_TEN_RESISTENCIA, TextoResistencia);
    DDX_Text(pDX, IDC_TC_PESIMA, TextoPesima);
}

bool CDialogTensionesCombinadas::BarraListada(const ::Elemento& elemento) const
{
    // Every element is listed except those of type TipoREGZ.
    return elemento.GetTipo() != TipoREGZ;
}

void CDialogTensionesCombinadas::InsertaColumnas()
{
    Lista.InsertColumn(0, "Hipótesis", LVCFMT_LEFT, 150);
    Lista.InsertColumn(1, "Tensión", LVCFMT_CENTER, 100);
    Lista.InsertColumn(2, "CS Desf", LVCFMT_CENTER, 65);
    Lista.InsertColumn(3, "CS Favo", LVCFMT_CENTER, 65);
    Lista.InsertColumn(4, "Tensión mayorada", LVCFMT_CENTER, 115);
}

std::unique_ptr<CDialogPuntosTensiones> CDialogTensionesCombinadas::NuevoDialogoPuntos()
{
    // The plain form shows the stress points without the space program's numbering.
    return std::make_unique<CDialogPuntosTensiones>(this);
}

bool CDialogTensionesCombinadas::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboBarra.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (BarraListada(*e))
                AnadeObjeto(ComboBarra, e->GetDescripcion(), e.get());
    // The bar combo is left enabled whenever the preselected bar is not found in it.
    if (EligeObjeto(ComboBarra, Elemento) && Modo)
        ComboBarra.EnableWindow(false);
    ComboCombinacion.ResetContent();
    if (Estructura)
        for (std::size_t c = 0; c < Estructura->ListaCombinaciones.size(); ++c) {
            // The item data keeps the combination's index in ListaCombinaciones, and
            // CombinacionElegida reads it back from there.
            const int i = ComboCombinacion.AddString(Formatea("Combinación de hipótesis %d", static_cast<int>(c)));
            ComboCombinacion.SetItemData(i, static_cast<DWORD_PTR>(c));
        }
    // The first combination is shown by default, and the selection is -1 when the structure has
    // none.
    ComboCombinacion.SetCurSel(ComboCombinacion.GetCount() > 0 ? 0 : -1);
    InsertaColumnas();
    // If OnChangeBarra returns early because there is no bar or structure, this -1 keeps every
    // combination unmarked as the pessimal one.
    CombinacionPesima = -1;
    OnChangeBarra();
    return true;
}

void CDialogTensionesCombinadas::BuscaPesima(::Elemento* barra)
{
    // The ofstream is opened on no file, so the search writes no listing.
    std::ofstream sinListado;
    SigmaPesima = TauPesima = 0.0;
    // Every output is reset first, so a search that finds no stress point leaves the indices at
    // -1, and callers test CombinacionPesima < 0 for that case.
    PuntoPesimo = PuntoTensionPesimo = CombinacionPesima = -1;
    ModoPesimo = 0;
    Estructura->CalculaTensionPesima(barra, nullptr, sinListado, SigmaPesima, TauPesima, PuntoPesimo,
                                     PuntoTensionPesimo, CombinacionPesima, ModoPesimo);
}

void CDialogTensionesCombinadas::OnChangeBarra()
{
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    if (!barra || !Estructura)
        return;
    BuscaPesima(barra);
    // A bar without any stress point has no pessimal combination: the one on
    // show stays, and the computation says there is no point.
    if (CombinacionPesima >= 0)
        ComboCombinacion.SetCurSel(CombinacionPesima);
    CalculaTensiones();
}

void CDialogTensionesCombinadas::OnBuscarPesima()
{
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    if (!barra || !Estructura)
        return;
    BuscaPesima(barra);
    // A profile without stress points has no pessimal combination.
    if (CombinacionPesima < 0) {
        AfxMessageBox("No hay puntos para cálculo de tensiones", MB_OK | MB_ICONINFORMATION);
        return;
    }
    ComboCombinacion.SetCurSel(CombinacionPesima);
    CalculaTensiones();
}

void CDialogTensionesCombinadas::OnChangeCombinacion()
{
    CalculaTensiones();
}

const CombinacionHipotesis* CDialogTensionesCombinadas::CombinacionElegida() const
{
    // GetCurSel gives -1 when nothing is selected, and this returns null in that case.
    const int i = ComboCombinacion.GetCurSel();
    if (i < 0 || !Estructura)
        return nullptr;
    const auto c = static_cast<std::size_t>(ComboCombinacion.GetItemData(i));
    // An index outside the structure's list gives null rather than an element past the end.
    return c < Estructura->ListaCombinaciones.size() ? Estructura->ListaCombinaciones[c].get() : nullptr;
}

void CDialogTensionesCombinadas::ListaCasos(const CombinacionHipotesis& comb, ::Elemento* barra, int modo,
                                            const std::function<double(const Esfuerzo&)>& sigmaDe)
{
    double total = 0.0;
    int fila = 0;
    for (std::size_t k = 0; k < comb.ListaHipotesis.size(); ++k) {
        const Hipotesis* h = comb.ListaHipotesis[k];
        // Groups run parallel to the load cases by position. A case with no group, or with no
        // force on this bar, gets no row and no share of the total, and fila only advances on a
        // listed case, so the rows stay consecutive.
        const GrupoHipotesis* g = k < comb.ListaGrupos.size() ? comb.ListaGrupos[k] : nullptr;
        const Esfuerzo* esf = h ? h->BuscaEsfuerzo(barra) : nullptr;
        if (!esf || !g)
            continue;
        const double sk = sigmaDe(*esf);
        // In mode 1 a positive (tension) stress is unfavourable. In any other mode a stress of
        // zero or below is. For example, in mode 1, sk = 12.50 with GamaDesfResist = 1.35 puts
        // 1.35 in column 2 and 16.88 in column 4, while sk = -3.00 takes GamaFavoResist in column
        // 3.
        const bool desfavorable = modo == 1 ? sk > 0.0 : sk <= 0.0;
        const double factor = desfavorable ? g->GamaDesfResist : g->GamaFavoResist;
        const double mayorada = sk * factor;
        Lista.InsertItem(fila, h->Nombre);
        Lista.SetItemText(fila, 1, Formatea("%.2f", sk));
        Lista.SetItemText(fila, desfavorable ? 2 : 3, Formatea("%.2f", factor));
        Lista.SetItemText(fila, 4, Formatea("%.2f", mayorada));
        total += mayorada;
        ++fila;
    }
    // The total row is always added, and it reads 0.00 when no case was listed.
    Lista.InsertItem(fila, "Total mayorado");
    Lista.SetItemText(fila, 4, Formatea("%.2f", total));
}

void CDialogTensionesCombinadas::PoneEsbeltez(::Elemento* barra, double lambda, double chi)
{
    // Only a bar the structure reports as compressed gets a line. Past the limit it shows lambda
    // against EsbeltezMaxima, otherwise the reduced slenderness with chi. The limit value itself
    // already counts as over it.
    if (Estructura->EsBarraComprimida(barra))
        TextoEsbeltez = SuperaEsbeltez(lambda)
                            ? Formatea("Esbeltez: %.2f superior a la máxima (%.2f)", lambda, EsbeltezMaxima)
                            : Formatea("Esbeltez reducida: %.2f   Coef. reducción por pandeo: %.2f", lambda, chi);
    else
        TextoEsbeltez = " ";
}

void CDialogTensionesCombinadas::CalculaTensiones()
{
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    const CombinacionHipotesis* comb = CombinacionElegida();
    // The design strength comes from the material, so a bar without one leaves every field as it
    // was.
    if (!barra || !comb || !barra->Material)
        return;

    // 1. The pessimal point of the bar within this combination.
    std::ofstream sinListado;
    double sigma = 0.0, tau = 0.0;
    int i = -1, j = -1, c = -1, modo = 0;
    // The search runs within the chosen combination only. i is the calculation point along the
    // bar, j the profile's stress point, c the combination and modo the mode, and each index stays
    // -1 when no point exists.
    Estructura->CalculaTensionPesima(barra, comb, sinListado, sigma, tau, i, j, c, modo);
    const double fd = barra->Material->ResistenciaCalculo();

    // The combo position can be compared with the combination index because the items are added in
    // index order.
    TextoPesima = ComboCombinacion.GetCurSel() == CombinacionPesima
                      ? "Esta combinación de hipótesis es la pésima para esta barra"
                      : " ";
    TextoPerfil = TextoPerfilBarra(*barra);
    TextoMaterial = TextoMaterialBarra(*barra, fd);
    double chi = 1.0, lambda = 0.0;
    // chi is needed both for the per-case stresses below and for the slenderness line.
    barra->CalculaCoeficientesPandeo(Estructura, &chi, &lambda);
    Lista.DeleteAllItems();

    // A profile without stress points: nothing to combine.
    const bool sinPuntos = j < 0 || i < 0;
    double s = 0.0;
    // Because of the short-circuit, a profile without points never calls TensionComparacion and
    // counts as finite, so no warning is raised for it. A false result from TensionComparacion
    // marks the combined stress as not finite.
    const bool finita = sinPuntos || Combinacion::TensionComparacion(sigma, tau, 0.0, s);
    if (sinPuntos) {
        SinValores();
        TextoResistencia = "No hay puntos para cálculo de tensiones";
        Lista.InsertItem(0, "No hay puntos de cálculo");
    } else if (!finita) {
        SinValores();
    } else {
        TextoSigma = Formatea("%.2f", sigma);
        TextoTau = Formatea("%.2f", tau);
        TextoVonMises = Formatea("%.2f", s);
        const int n = barra->GetNumPuntosEsfu();
        // The calculation points are spaced evenly along the bar. With n = 5 and length 4.0, point
        // i = 2 lies at 2.00, and a bar with one point or fewer shows 0.00.
        TextoX = Formatea("%.2f", n > 1 ? i * barra->GetLongitud() / (n - 1) : 0.0);
        TextoPunto = Formatea("%1d", j);
        // The strength is exceeded only when the stress is strictly above fd.
        TextoResistencia = s > fd ? Formatea("Se supera la resistencia de cálculo del material (%.0f)", fd) : " ";

        // The combined stress case by case, with the factor each received.
        ListaCasos(*comb, barra, modo, [&](const Esfuerzo& esf) {
            double sk = 0.0, tk = 0.0;
            // Each load case is evaluated at the same calculation point and stress point as the
            // combined maximum, and its shear stress is discarded.
            barra->CalculaTensionesPunto(&esf, i, j, &sk, &tk, chi);
            return sk;
        });
    }

    PoneEsbeltez(barra, lambda, chi);
    // The fields are pushed to the controls before the warning, so the message appears over the
    // values already updated.
    UpdateData(false);
    if (!finita)
        Combinacion::TensionNoFinita(barra->ID, c, modo).Avisa();
}

void CDialogTensionesCombinadas::SinValores()
{
    TextoSigma = TextoTau = TextoVonMises = TextoX = TextoPunto = TextoResistencia = " ";
}

void CDialogTensionesCombinadas::OnVerPuntos()
{
    const ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    // The picture depends on the profile's section type, so a bar without a profile opens nothing.
    if (!barra || !barra->Perfil)
        return;
    std::unique_ptr<CDialogPuntosTensiones> dialogo = NuevoDialogoPuntos();
    dialogo->TipoSeccion = barra->Perfil->TipoSeccion;
    dialogo->Girado = barra->OrientacionPerfil;
    dialogo->NombrePerfil = barra->Perfil->Nombre;
    dialogo->DoModal();
}

void CDialogTensionesCombinadas::OnGuardar()
{
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    if (!barra || !Estructura)
        return;
    CFileDialog dialogo(false, "txt", Formatea("Tensiones combinadas Barra %d.txt", barra->ID),
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Ficheros de texto (*.txt)|*.txt|Todos los ficheros (*.*)|*.*||", this);
    dialogo.SetTitle("Guardar tensiones máximas en fichero");
    if (dialogo.DoModal() != IDOK)
        return;
    ValorNoFinito noFinito;
    // A null combination lists every combination. The warning about a non-finite stress appears
    // only after the file was saved.
    if (GuardaListado(barra, nullptr, dialogo.GetPathName(), &noFinito) && noFinito.Hay())
        noFinito.Avisa();
}

bool CDialogTensionesCombinadas::GuardaListado(::Elemento* barra, const CombinacionHipotesis* comb,
                                               const std::string& ruta, ValorNoFinito* noFinito)
{
    // The listing is written first to a temporary file in binary mode (each
    // line ends in exactly one CR LF), then replaces the chosen file whole,
    // so a failure never leaves half a listing in its place.
    QTemporaryFile temporal;
    std::string contenido;
    bool escrito = false;
    if (temporal.open()) {
        const std::string nombre = ARuta(temporal.fileName());
        // The temporary name is reopened with a standard stream, and trunc discards whatever the
        // Qt handle may hold.
        std::ofstream listado(nombre, std::ios::binary | std::ios::trunc);
        if (listado.is_open()) {
            double sigma = 0.0, tauY = 0.0, tauZ = 0.0, s = 0.0;
            int i = -1, j = -1, c = -1, modo = 0;
            Estructura->CalculaTensionPesima(barra, comb, listado, sigma, tauY, tauZ, i, j, c, modo);
            // Only the fact that the stress is not finite is kept, and s itself is not used here.
            if (noFinito && !Combinacion::TensionComparacion(sigma, tauY, tauZ, s))
                *noFinito = Combinacion::TensionNoFinita(barra->ID, c, modo);
            // The stream is closed before it is read back, so every buffered byte is on disk and
            // any close failure shows in fail().
            if (listado.is_open())
                listado.close();
            std::ifstream lectura(nombre, std::ios::binary);
            // The whole temporary listing is read back so that GuardaFichero can write it to the
            // target in one piece.
            contenido.assign(std::istreambuf_iterator<char>(lectura), std::istreambuf_iterator<char>());
            escrito = !listado.fail() && !lectura.bad();
        }
    }
    // When the temporary listing could not be written, this falls through to the write-failure
    // message and the target is left as it was.
    ResultadoGuardado resultado = ResultadoGuardado::FalloEscritura;
    if (escrito)
        resultado = GuardaFichero(ruta, contenido);
    switch (resultado) {
    case ResultadoGuardado::Guardado:
        return true;
    case ResultadoGuardado::NoEsFichero:
        AfxMessageBox("Error: imposible abrir en modo escritura el fichero\n" + ruta + TextoNoEsFichero,
                      MB_OK | MB_ICONERROR);
        return false;
    case ResultadoGuardado::NoSePuedeAbrir:
        AfxMessageBox("Error: imposible abrir en modo escritura el fichero\n" + ruta, MB_OK | MB_ICONERROR);
        return false;
    // This case leaves the switch and reaches the message below.
    case ResultadoGuardado::FalloEscritura:
        break;
    }
    AfxMessageBox("Error: imposible escribir el fichero\n" + ruta + "\nEl archivo anterior no se ha modificado",
                  MB_OK | MB_ICONERROR);
    return false;
}

// --- Space form ---

CDialogTensionesCombinadasEspacio::CDialogTensionesCombinadasEspacio()
    : CDialogTensionesCombinadas(IDD_TENSIONES_COMBINADAS, IDC_TE_VER_PUNTOS)
{
}

void CDialogTensionesCombinadasEspacio::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange is skipped because this form binds its values to the IDC_TE_ controls, and
    // shares only the combos, the list and the pessimal line with the plain form.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TC_BARRA, ComboBarra);
    DDX_Control(pDX, IDC_TC_COMBINACION, ComboCombinacion);
    DDX_Control(pDX, IDC_TC_LISTA, Lista);
    DDX_Text(pDX, IDC_TE_SIGMA, TextoSigma);
    DDX_Text(pDX, IDC_TE_TAU_Y, TextoTau);
    DDX_Text(pDX, IDC_TE_TAU_Z, TextoTauZ);
    DDX_Text(pDX, IDC_TE_VON_MISES, TextoVonMises);
    DDX_Text(pDX, IDC_TE_X, TextoX);
    DDX_Text(pDX, IDC_TE_PUNTO, TextoPunto);
    DDX_Text(pDX, IDC_TE_RESISTENCIA, TextoResistencia);
    DDX_Text(pDX, IDC_TE_ESBELTEZ, TextoEsbeltez);
    DDX_Text(pDX, IDC_TE_PERFIL, TextoPerfil);
    DDX_Text(pDX, IDC_TE_MATERIAL, TextoMaterial);
    DDX_Text(pDX, IDC_TC_PESIMA, TextoPesima);
}

bool CDialogTensionesCombinadasEspacio::BarraListada(const ::Elemento& elemento) const
{
    return EsBarraEspacial(elemento);
}

void CDialogTensionesCombinadasEspacio::InsertaColumnas()
{
    // Wide enough for case names and for stresses in kg/m2.
    Lista.InsertColumn(0, "Hipótesis", LVCFMT_LEFT, 150);
    Lista.InsertColumn(1, "Tensión", LVCFMT_CENTER, 100);
    Lista.InsertColumn(2, "Coef Desf", LVCFMT_CENTER, 70);
    Lista.InsertColumn(3, "Coef Favo", LVCFMT_CENTER, 70);
    Lista.InsertColumn(4, "Tens. mayorada", LVCFMT_CENTER, 115);
}

std::unique_ptr<CDialogPuntosTensiones> CDialogTensionesCombinadasEspacio::NuevoDialogoPuntos()
{
    return std::make_unique<CDialogPuntosTensionesEspacio>(this);
}

void CDialogTensionesCombinadasEspacio::SinValores()
{
    CDialogTensionesCombinadas::SinValores();
    TextoTauZ = " ";
}

bool CDialogTensionesCombinadasEspacio::OnInitDialog()
{
    // The listing's file, chosen (or confirmed when it exists) before the
    // first computation writes it.
    Listado = !Ruta().empty();
    if (!Listado) {
        CFileDialog dialogo(false, "txt", "tensiones.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                            "Ficheros de texto (*.txt)|*.txt|Todos los ficheros (*.*)|*.*||", this);
        dialogo.SetTitle("Guardar tensiones de la combinación en fichero");
        if (dialogo.DoModal() == IDOK) {
            // Ruta() writes into RutaListado when the caller gave one, so the choice outlives this
            // dialog, and into RutaPropia otherwise.
            Ruta() = dialogo.GetPathName();
            Listado = true;
        }
    }
    // The base initialisation runs last, because its OnChangeBarra already computes and so writes
    // the first listing.
    return CDialogTensionesCombinadas::OnInitDialog();
}

void CDialogTensionesCombinadasEspacio::CalculaTensiones()
{
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    const CombinacionHipotesis* comb = CombinacionElegida();
    if (!barra || !comb || !barra->Material)
        return;

    // The listing of this bar and combination; a file that cannot be
    // written is reported (by GuardaListado) and not tried again.
    if (Listado && !GuardaListado(barra, comb, Ruta())) {
        Listado = false;
        // Clearing the path also clears the caller's remembered one, so the next opening asks for
        // a file again.
        Ruta().clear();
    }

    std::ofstream sinListado;
    double sigma = 0.0, tauY = 0.0, tauZ = 0.0;
    int i = -1, j = -1, c = -1, modo = 0;
    Estructura->CalculaTensionPesima(barra, comb, sinListado, sigma, tauY, tauZ, i, j, c, modo);
    const double fd = barra->Material->ResistenciaCalculo();

    TextoPesima = ComboCombinacion.GetCurSel() == CombinacionPesima
                      ? "Esta combinación de hipótesis es la pésima para esta barra"
                      : " ";
    // The space form shows the plain profile name, without the turned-profile text, and a blank
    // when the bar has no profile.
    TextoPerfil = barra->Perfil ? barra->Perfil->Nombre : std::string(" ");
    TextoMaterial = barra->Material->Nombre + Formatea("  Resist. cálculo: %.1f", fd);
    double chi = 1.0, lambda = 0.0;
    barra->CalculaCoeficientesPandeo(Estructura, &chi, &lambda);
    Lista.DeleteAllItems();

    const bool sinPuntos = j < 0 || i < 0;
    double s = 0.0;
    // All three stresses are combined here, unlike the plain form, which passes 0.0 for the second
    // shear stress.
    const bool finita = sinPuntos || Combinacion::TensionComparacion(sigma, tauY, tauZ, s);
    if (sinPuntos) {
        SinValores();
        TextoResistencia = "No hay puntos para cálculo de tensiones";
        Lista.InsertItem(0, "No hay puntos de cálculo");
    } else if (!finita) {
        SinValores();
    } else {
        TextoSigma = Formatea("%.2f", sigma);
        TextoTau = Formatea("%.2f", tauY);
        TextoTauZ = Formatea("%.2f", tauZ);
        TextoVonMises = Formatea("%.2f", s);
        const int n = barra->GetNumPuntosEsfu();
        TextoX = Formatea("%.2f", n > 1 ? i * barra->GetLongitud() / (n - 1) : 0.0);
        TextoPunto = Formatea("%1d", j);
        TextoResistencia = s > fd ? Formatea("Se supera la resistencia de cálculo del material (%.0f)", fd) : " ";

        // The combined normal stress case by case, with the factor each received.
        ListaCasos(*comb, barra, modo, [&](const Esfuerzo& esf) {
            double sk = 0.0, tyk = 0.0, tzk = 0.0;
            // Only the normal stress of each case is listed, and both shear stresses are
            // discarded.
            barra->CalculaTensionesPunto(&esf, i, j, &sk, &tyk, &tzk, chi);
            return sk;
        });
    }

    PoneEsbeltez(barra, lambda, chi);
    UpdateData(false);
    if (!finita)
        Combinacion::TensionNoFinita(barra->ID, c, modo).Avisa();
}
