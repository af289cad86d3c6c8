/*
 * Shows combined deflections and displacements under load combinations.
 * CDialogDeformacionesCombinadas lists bars, asks the model for a bar's worst combination (Calcula
 * with no combination), selects it and shows its local and global values. It also builds a table
 * of each case's factored share. CDialogDeformacionesMinMax shows the extreme displacement of a
 * node in one direction, and can search every node for the largest. The space classes replace
 * Listada, Calcula, PonValores, TextoNudo and Direcciones with three-dimensional versions and
 * reuse the rest. Every path reads the model through Estructura, which must be set before the
 * dialog opens.
 */
#include "comun/ui/DialogDeformacionesCombinadas.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/FormasCombinacion.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/ValorNoFinito.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

#include <cmath>
#include <fstream>

// ---------------------------------------------------------------------------
// Combined deflections of a bar

CDialogDeformacionesCombinadas::CDialogDeformacionesCombinadas() : CDialog(IDD_DEFORMACIONES_COMBINADAS)
{
    // Changing the bar and pressing search both run the same search for the worst combination.
    Conecta(CBN_SELCHANGE, IDC_DC_BARRA, [this] { OnChangeBarra(); });
    Conecta(CBN_SELCHANGE, IDC_DC_COMBINACION, [this] { OnChangeCombinacion(); });
    Conecta(BN_CLICKED, IDC_DC_BUSCAR_PESIMA, [this] { OnBuscarPesima(); });
}

void CDialogDeformacionesCombinadas::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DC_BARRA, ComboBarra);
    DDX_Control(pDX, IDC_DC_COMBINACION, ComboCombinacion);
    DDX_Control(pDX, IDC_DC_LISTA, Lista);
    DDX_Text(pDX, IDC_DC_AXIAL, Axial);
    DDX_Text(pDX, IDC_DC_LATERAL, Lateral);
    DDX_Text(pDX, IDC_DC_HORIZONTAL, Horizontal);
    DDX_Text(pDX, IDC_DC_VERTICAL, Vertical);
    DDX_Text(pDX, IDC_DC_POSICION, Posicion);
    DDX_Text(pDX, IDC_DC_PESIMA, TextoPesima);
}

bool CDialogDeformacionesCombinadas::Listada(const ::Elemento& elemento) const
{
    // Only elements of type "REGZ" are left out; every other type is listed.
    return elemento.GetTipo() != "REGZ";
}

bool CDialogDeformacionesCombinadas::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const auto& e : Estructura->ListaElementos)
        if (Listada(*e)) {
            const int i = ComboBarra.AddString(e->GetDescripcion());
            // The item data points at the element, so the combo order need not follow the model's
            // list.
            ComboBarra.SetItemDataPtr(i, e.get());
        }
    ComboBarra.SetCurSel(0);
    // A given Elemento selects its own row, and if it is not listed, row 0 stays selected. A
    // non-zero Modo then locks the bar combo.
    if (Elemento) {
        for (int i = 0; i < ComboBarra.GetCount(); ++i)
            if (ComboBarra.GetItemDataPtr(i) == Elemento)
                ComboBarra.SetCurSel(i);
        if (Modo != 0)
            ComboBarra.EnableWindow(false);
    }
    // Each combo row is the index of its combination in ListaCombinaciones. Both BuscaPesima and
    // MuestraCombinacion rely on this.
    for (std::size_t c = 0; c < Estructura->ListaCombinaciones.size(); ++c)
        ComboCombinacion.AddString(Formatea("Combinación de hipótesis %d", static_cast<int>(c)));
    ComboCombinacion.SetCurSel(0);

    Lista.InsertColumn(0, "Hipótesis", LVCFMT_LEFT, 120);
    Lista.InsertColumn(1, "Deformación", LVCFMT_CENTER, 80);
    Lista.InsertColumn(2, "CS Desf", LVCFMT_CENTER, 60);
    Lista.InsertColumn(3, "CS Favo", LVCFMT_CENTER, 60);
    Lista.InsertColumn(4, "Def. combinada", LVCFMT_CENTER, 90);
    // This runs the first search, so the dialog opens on the worst combination.
    OnChangeBarra();
    return true;
}

::Elemento* CDialogDeformacionesCombinadas::BarraElegida() const
{
    const int i = ComboBarra.GetCurSel();
    return i < 0 ? nullptr : static_cast<::Elemento*>(ComboBarra.GetItemDataPtr(i));
}

CDialogDeformacionesCombinadas::Deformacion CDialogDeformacionesCombinadas::Calcula(::Elemento* barra,
                                                                                   const CombinacionHipotesis* comb)
{
    Deformacion d;
    // The stream is never opened, so anything the model writes to it as a listing is discarded.
    std::ofstream sinListado;
    // The outputs come in this order: lateral deflection into Local[1] and axial into Local[0].
    // With a null combination, the model searches all combinations.
    Estructura->CalculaDeformacionPesima(barra, comb, sinListado, d.Local[1], d.Local[0], d.Punto, d.Combinacion,
                                         d.Modo);
    // The plane form always reads the case values along CompCortanteY in the table.
    d.Direccion = CompCortanteY;
    return d;
}

void CDialogDeformacionesCombinadas::BuscaPesima()
{
    ::Elemento* barra = BarraElegida();
    if (!barra)
        return;
    // A negative result changes nothing, so the previous combination and values stay on screen.
    CombinacionPesima = Calcula(barra, nullptr).Combinacion;
    if (CombinacionPesima >= 0) {
        ComboCombinacion.SetCurSel(CombinacionPesima);
        MuestraCombinacion();
    }
}

void CDialogDeformacionesCombinadas::OnChangeBarra()
{
    BuscaPesima();
}

void CDialogDeformacionesCombinadas::OnBuscarPesima()
{
    BuscaPesima();
}

void CDialogDeformacionesCombinadas::OnChangeCombinacion()
{
    MuestraCombinacion();
}

double CDialogDeformacionesCombinadas::Abscisa(const ::Elemento& barra, int punto)
{
    const int n = barra.GetNumPuntosDefor();
    // The points are evenly spaced. For example, L 6 and n 4 give a step of 2, so point 3 sits at
    // 6.00. With one point or none, the position is 0.
    return n > 1 ? barra.GetLongitud() / (n - 1) * punto : 0.0;
}

bool CDialogDeformacionesCombinadas::PonValores(::Elemento* barra, const Deformacion& d)
{
    // Local to global: the bar's direction cosines in the plane.
    const double L = barra->GetLongitud();
    // A zero-length bar takes c 1 and s 0, so its global values equal its local ones.
    const double c = L > 0.0 ? (barra->N2->X - barra->N1->X) / L : 1.0;
    const double s = L > 0.0 ? (barra->N2->Y - barra->N1->Y) / L : 0.0;
    const double u = d.Local[0], v = d.Local[1];
    // For example, a bar from (0,0) to (0,L) has c 0 and s 1. Then u 0.01 and v 0.002 give
    // horizontal -0.002 and vertical 0.01.
    const double horizontal = u * c - v * s, vertical = u * s + v * c;
    if (!Combinacion::Finitos({u, v, horizontal, vertical})) {
        // The fields are blanked so that no non-finite number reaches the form.
        Lateral = Axial = Horizontal = Vertical = Posicion = " ";
        return false;
    }
    Lateral = Formatea("%.4f", v);
    Axial = Formatea("%.4f", u);
    Horizontal = Formatea("%.4f", horizontal);
    Vertical = Formatea("%.4f", vertical);
    Posicion = Formatea("%.2f", Abscisa(*barra, d.Punto));
    return true;
}

void CDialogDeformacionesCombinadas::MuestraCombinacion()
{
    ::Elemento* barra = BarraElegida();
    const int elegida = ComboCombinacion.GetCurSel();
    // There must be a bar and a valid combination index before the model is asked.
    if (!barra || elegida < 0 || elegida >= static_cast<int>(Estructura->ListaCombinaciones.size()))
        return;
    const CombinacionHipotesis* comb = Estructura->ListaCombinaciones[static_cast<std::size_t>(elegida)].get();
    // The model is asked again for this one combination. Its point, direction and mode then drive
    // the table below.
    const Deformacion d = Calcula(barra, comb);
    const bool finita = PonValores(barra, d);
    // The note compares against the last search result, not against this combination's own values.
    TextoPesima = elegida == CombinacionPesima ? "Esta combinación de hipótesis es la pésima para esta barra" : " ";
    Lista.DeleteAllItems();
    if (!finita) {
        // No table: its total would be the value that is not finite.
        UpdateData(false);
        Combinacion::DeformacionNoFinita(barra->ID, d.Combinacion, d.Modo).Avisa();
        return;
    }

    // Each case's deflection at that point with the factor its sign takes in
    // the combination's mode; a case without the bar's deflections counts 0.
    double total = 0.0;
    for (int k = 0; k < comb->NumHipotesis; ++k) {
        const Hipotesis* h = comb->ListaHipotesis[static_cast<std::size_t>(k)];
        const ::Deformada* def = h->BuscaDeformada(barra);
        // Each case is read at the same point and direction as the combined result.
        const double dk = def ? def->GetValor(d.Direccion, d.Punto) : 0.0;
        double desf, favo;
        Combinacion::Factores(*Estructura, comb->ListaGrupos[static_cast<std::size_t>(k)], true, desf, favo);
        // A case is unfavourable when its sign matches the mode. In mode 1, 0.003 takes desf and
        // -0.001 takes favo; in any other mode it is the reverse. A zero takes favo in mode 1 and
        // desf otherwise.
        const bool desfavorable = (dk > 0.0) == (d.Modo == 1);
        const double factor = desfavorable ? desf : favo;
        Lista.InsertItem(k, h->Nombre);
        Lista.SetItemText(k, 1, Formatea("%.4f", dk));
        // Only one of the two factor columns is filled per row, which shows which factor was
        // applied.
        Lista.SetItemText(k, desfavorable ? 2 : 3, Formatea("%.2f", factor));
        Lista.SetItemText(k, 4, Formatea("%.4f", dk * factor));
        total += dk * factor;
    }
    // The total row goes after the cases, and its value is the sum of column 4.
    const int fila = Lista.InsertItem(comb->NumHipotesis, "   Total combinada");
    Lista.SetItemText(fila, 4, Formatea("%.4f", total));
    UpdateData(false);
}

// ---------------------------------------------------------------------------
// Extreme combined displacements of the nodes

CDialogDeformacionesMinMax::CDialogDeformacionesMinMax() : CDialog(IDD_DEFORMACIONES_MIN_MAX)
{
    Conecta(CBN_SELCHANGE, IDC_MM_NUDO, [this] { OnChangeNudo(); });
    // Changing the direction refreshes the view just as changing the node does.
    Conecta(CBN_SELCHANGE, IDC_MM_DIRECCION, [this] { OnChangeNudo(); });
    Conecta(BN_CLICKED, IDC_MM_BUSCAR, [this] { OnBuscarMaximo(); });
}

void CDialogDeformacionesMinMax::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MM_NUDO, ComboNudo);
    DDX_Control(pDX, IDC_MM_DIRECCION, ComboDireccion);
    DDX_Text(pDX, IDC_MM_VALOR_MAX, ValorMaximo);
    DDX_Text(pDX, IDC_MM_VALOR_MIN, ValorMinimo);
    DDX_Text(pDX, IDC_MM_COMB_MAX, CombinacionMaximo);
    DDX_Text(pDX, IDC_MM_COMB_MIN, CombinacionMinimo);
    DDX_Text(pDX, IDC_MM_MODO_MAX, ModoMaximo);
    DDX_Text(pDX, IDC_MM_MODO_MIN, ModoMinimo);
}

std::string CDialogDeformacionesMinMax::TextoNudo(const Nudo& nudo) const
{
    return nudo.GetTexto();
}

std::vector<std::string> CDialogDeformacionesMinMax::Direcciones() const
{
    // The plane form offers two directions. The index of each becomes its combo item data.
    return {"Desplazamiento X", "Desplazamiento Y"};
}

bool CDialogDeformacionesMinMax::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const auto& n : Estructura->ListaNudos) {
        const int i = ComboNudo.AddString(TextoNudo(*n));
        ComboNudo.SetItemDataPtr(i, n.get());
    }
    ComboNudo.SetCurSel(0);
    const std::vector<std::string> direcciones = Direcciones();
    for (std::size_t d = 0; d < direcciones.size(); ++d)
        ComboDireccion.SetItemData(ComboDireccion.AddString(direcciones[d]), d);
    ComboDireccion.SetCurSel(0);
    MuestraMaxMin();
    return true;
}

void CDialogDeformacionesMinMax::OnChangeNudo()
{
    MuestraMaxMin();
}

CDialogDeformacionesMinMax::Extremos CDialogDeformacionesMinMax::Calcula(const Nudo& nudo, int direccion) const
{
    Extremos e;
    // What combining zeros gives: 0 in combination 0, mode 1.
    if (nudo.GetNumGDL(direccion) < 1 || nudo.GetIndice(direccion, 0) < 0)
        return e;
    Estructura->CalculaDesplazamientoPesimo(&nudo, direccion, e.Maximo, e.CombMax, e.ModoMax, e.Minimo, e.CombMin,
                                            e.ModoMin);
    return e;
}

void CDialogDeformacionesMinMax::MuestraMaxMin()
{
    const int in = ComboNudo.GetCurSel(), id = ComboDireccion.GetCurSel();
    if (in < 0 || id < 0)
        return;
    const Nudo* nudo = static_cast<const Nudo*>(ComboNudo.GetItemDataPtr(in));
    const int direccion = static_cast<int>(ComboDireccion.GetItemData(id));
    const Extremos e = Calcula(*nudo, direccion);
    if (!Combinacion::Finitos({e.Maximo, e.Minimo})) {
        // Both extremes carry the first combination that is not finite: it
        // is named, its value is not shown.
        ValorMaximo = ValorMinimo = " ";
        // In the non-finite case, both groups show the combination and mode held in the maximum.
        CombinacionMaximo = CombinacionMinimo = e.CombMax;
        ModoMaximo = ModoMinimo = TextoModoCombinacion(e.ModoMax);
        UpdateData(false);
        Combinacion::DesplazamientoNoFinito(nudo->ID, direccion, e.CombMax, e.ModoMax).Avisa();
        return;
    }
    // The first group holds the extreme of larger magnitude; a tie goes to
    // the maximum.
    const bool minimoMayor = std::fabs(e.Minimo) > std::fabs(e.Maximo);
    const double primero = minimoMayor ? e.Minimo : e.Maximo, segundo = minimoMayor ? e.Maximo : e.Minimo;
    ValorMaximo = Formatea("%.3f", primero);
    CombinacionMaximo = minimoMayor ? e.CombMin : e.CombMax;
    ModoMaximo = TextoModoCombinacion(minimoMayor ? e.ModoMin : e.ModoMax);
    ValorMinimo = Formatea("%.3f", segundo);
    CombinacionMinimo = minimoMayor ? e.CombMax : e.CombMin;
    ModoMinimo = TextoModoCombinacion(minimoMayor ? e.ModoMax : e.ModoMin);
    UpdateData(false);
}

void CDialogDeformacionesMinMax::OnBuscarMaximo()
{
    const int id = ComboDireccion.GetCurSel();
    if (id < 0)
        return;
    const int direccion = static_cast<int>(ComboDireccion.GetItemData(id));
    // The search starts at 0 and uses a strict comparison, so a node with all-zero extremes is
    // never chosen, and on a tie the first node in model order wins.
    double mayor = 0.0;
    const Nudo* elegido = nullptr;
    for (const auto& n : Estructura->ListaNudos) {
        const Extremos e = Calcula(*n, direccion);
        // A node whose displacement is not finite is shown, and reported.
        if (!Combinacion::Finitos({e.Maximo, e.Minimo})) {
            // A non-finite node stops the search at once, and MuestraMaxMin then reports it.
            elegido = n.get();
            break;
        }
        const double magnitud = std::max(std::fabs(e.Maximo), std::fabs(e.Minimo));
        if (magnitud > mayor) {
            mayor = magnitud;
            elegido = n.get();
        }
    }
    // Every node at rest in that direction is an answer, not a fault.
    if (!elegido) {
        AfxMessageBox("Ningún nudo se desplaza en esa dirección en las combinaciones de hipótesis",
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The row selected is the one whose item data points at the chosen node.
    for (int i = 0; i < ComboNudo.GetCount(); ++i)
        if (ComboNudo.GetItemDataPtr(i) == elegido)
            ComboNudo.SetCurSel(i);
    MuestraMaxMin();
}

// ---------------------------------------------------------------------------
// The space forms

void CDialogDeformacionesCombinadasEspacio::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DC_BARRA, ComboBarra);
    DDX_Control(pDX, IDC_DC_COMBINACION, ComboCombinacion);
    DDX_Control(pDX, IDC_DC_LISTA, Lista);
    DDX_Text(pDX, IDC_DC_AXIAL, Axial);
    DDX_Text(pDX, IDC_DC_LATERAL, Lateral);
    DDX_Text(pDX, IDC_DC_LOCAL_Z, LocalZ);
    DDX_Text(pDX, IDC_DC_HORIZONTAL, Horizontal);
    DDX_Text(pDX, IDC_DC_VERTICAL, Vertical);
    DDX_Text(pDX, IDC_DC_GENERAL_Z, GeneralZ);
    DDX_Text(pDX, IDC_DC_POSICION_ESPACIO, Posicion);
    DDX_Text(pDX, IDC_DC_DIRECCION, TextoDireccion);
    DDX_Text(pDX, IDC_DC_PESIMA, TextoPesima);
}

bool CDialogDeformacionesCombinadasEspacio::Listada(const ::Elemento& elemento) const
{
    const std::string tipo = elemento.GetTipo();
    // Only these two element types are listed in space.
    return tipo == TipoVI3EE || tipo == TipoBA3;
}

CDialogDeformacionesCombinadas::Deformacion CDialogDeformacionesCombinadasEspacio::Calcula(
    ::Elemento* barra, const CombinacionHipotesis* comb)
{
    Deformacion d;
    std::ofstream sinListado;
    // The model fills all three local components and chooses the lateral direction itself. That
    // direction later sets the TextoDireccion label.
    Estructura->CalculaDeformacionPesimaLateralMax(barra, comb, sinListado, d.Local, d.Direccion, d.Punto,
                                                   d.Combinacion, d.Modo);
    return d;
}

bool CDialogDeformacionesCombinadasEspacio::PonValores(::Elemento* barra, const Deformacion& d)
{
    // Local to global: the transpose of the bar's rotation, whose first three
    // rows and columns turn the displacements (a beam's block also carries
    // the rotations, a pinned bar's only the displacements).
    const Mat<double> giro = barra->CalculaGiroNudo(0, nullptr);
    double global[3] = {0.0, 0.0, 0.0};
    // Each global component is the sum of one row of giro multiplied by the three local values.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            global[i] += giro[i][j] * d.Local[j];
    if (!Combinacion::Finitos({d.Local[0], d.Local[1], d.Local[2], global[0], global[1], global[2]})) {
        Axial = Lateral = LocalZ = Horizontal = Vertical = GeneralZ = Posicion = TextoDireccion = " ";
        return false;
    }
    Axial = Formatea("%.4f", d.Local[0]);
    Lateral = Formatea("%.4f", d.Local[1]);
    LocalZ = Formatea("%.4f", d.Local[2]);
    Horizontal = Formatea("%.4f", global[0]);
    Vertical = Formatea("%.4f", global[1]);
    GeneralZ = Formatea("%.4f", global[2]);
    Posicion = Formatea("%.2f", Abscisa(*barra, d.Punto));
    // Only CompCortanteZ is labelled Z; any other direction reads Y local.
    TextoDireccion = d.Direccion == CompCortanteZ ? "Z local" : "Y local";
    return true;
}

std::string CDialogDeformacionesMinMaxEspacio::TextoNudo(const Nudo& nudo) const
{
    return nudo.GetTexto();
}

std::vector<std::string> CDialogDeformacionesMinMaxEspacio::Direcciones() const
{
    // The third direction has index 2.
    return {"Desplazamiento X", "Desplazamiento Y", "Desplazamiento Z"};
}
