/*
 * Fills two pages that show, for one element, its stiffness terms and the load vectors of its
 * loads, laid out in the six slots that RanurasElemento computes. The combos list the model's
 * elements; the forces page also lists the load cases and the element's loads in the chosen case.
 * Each change recomputes the strings that DoDataExchange pushes into the grid. Choosing an element
 * on one page writes it into OtraPagina, and OnSetActive selects it again when a page is shown.
 * Values come from CalculaRigidez and CalculaVectorCarga, with 1 for global axes and 0 for local.
 */
#include "comun/ui/PropertyPageRigidezFuerzas.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <cmath>

namespace {

bool EsBarraPlana(const std::string& tipo)
{
    // The four element types whose slots RanurasElemento fills from both nodes.
    return tipo == TipoVI2EE || tipo == TipoVI2ELAS || tipo == TipoVI2EA || tipo == TipoBA2;
}

// A term a bar without stiffness cannot give (a beam on an elastic foundation
// with no EI) is left blank, never shown as "inf" or "nan".
std::string Valor(double v)
{
    // %.7g keeps seven significant digits, so 1234567.8 shows as "1234568".
    return std::isfinite(v) ? Formatea("%.7g", v) : std::string();
}

// Fills the element list and chooses the element (the first when it is not there).
void RellenaBarras(CComboBox& combo, const Estructura* estructura, const Elemento* elemento)
{
    combo.ResetContent();
    if (estructura)
        for (const auto& e : estructura->ListaElementos)
            AnadeObjeto(combo, e->GetDescripcion(), e.get());
    EligeObjeto(combo, elemento);
}

}  // namespace

void RanurasElemento(const Elemento& elemento, RanuraGDL ranuras[6])
{
    // Every slot starts empty (Indice -1), so a type not handled below shows an empty table.
    for (int s = 0; s < 6; ++s)
        ranuras[s] = RanuraGDL{};
    const std::string tipo = elemento.GetTipo();
    if (EsBarraPlana(tipo)) {
        // Example: 3 entries at N1 and 2 at N2 give slots 0, 1, 2 with indices 0, 1, 2, and slots
        // 3, 4 with indices 3, 4 (entries 0 and 1 of N2); slot 5 stays empty. N2's indices start
        // after all of N1's entries, and at most 3 per node are shown.
        const int a = elemento.GetGDLNudo(elemento.N1).Terminos;
        const int b = elemento.GetGDLNudo(elemento.N2).Terminos;
        for (int i = 0; i < a && i < 3; ++i)
            ranuras[i] = {i, elemento.N1, i};
        for (int k = 0; k < b && k < 3; ++k)
            ranuras[3 + k] = {a + k, elemento.N2, k};
    } else if (tipo == TipoREGZ) {
        ranuras[2] = {0, elemento.N1, 0};
        ranuras[5] = {1, elemento.N1, 1};
    }
}

std::string TextoRanura(const Elemento& elemento, const RanuraGDL& ranura, int s, int forma, int ejes)
{
    const Vec<int> gdl = elemento.GetGDLNudo(ranura.Nudo);
    // An entry past the node's degrees of freedom gives an empty header.
    if (ranura.Entrada >= gdl.Terminos)
        return {};
    std::string texto = TextoGDL(gdl[ranura.Entrada], forma);
    if (ejes == 0 && s != 2 && s != 5)
        texto += "loc";
    // A slot without a node is labelled with 0.
    texto += Formatea(" %d", ranura.Nudo ? ranura.Nudo->ID : 0);
    const int orden = elemento.GetOrdenGDL(ranura.Nudo, ranura.Entrada);
    if (orden > 0)
        texto += Formatea(" - %d", orden);
    return texto;
}

// --- CPropertyPageRigidezElementos ---

CPropertyPageRigidezElementos::CPropertyPageRigidezElementos() : CPropertyPage(IDD_RIGIDEZ_ELEMENTOS)
{
    // The axis radios recompute the matrix through the same handler.
    Conecta(CBN_SELCHANGE, IDC_RF_BARRA, [this] { OnChangeBarra(); });
    Conecta(BN_CLICKED, IDC_RF_EJES_LOCALES, [this] { OnChangeBarra(); });
    Conecta(BN_CLICKED, IDC_RF_EJES_GENERALES, [this] { OnChangeBarra(); });
}

void CPropertyPageRigidezElementos::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RF_BARRA, ComboBarra);
    DDX_Radio(pDX, IDC_RF_EJES_LOCALES, Ejes);
    for (int j = 0; j < 6; ++j)
        DDX_Text(pDX, IDC_RF_CABECERA0 + j, Cabeceras[j]);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            DDX_Text(pDX, IDC_RF_CELDA0 + 6 * i + j, Celdas[i][j]);
}

bool CPropertyPageRigidezElementos::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    RellenaBarras(ComboBarra, Estructura, Elemento);
    if (Fijo)
        ComboBarra.EnableWindow(false);
    // Global axes are set and pushed to the radios before OnChangeBarra runs; otherwise its
    // UpdateData(true) would read the radios back over Ejes.
    Ejes = 1;
    UpdateData(false);
    OnChangeBarra();
    return true;
}

bool CPropertyPageRigidezElementos::OnSetActive()
{
    // Reselects the element the other page may have changed while this one was hidden.
    EligeObjeto(ComboBarra, Elemento);
    OnChangeBarra();
    return CPropertyPage::OnSetActive();
}

void CPropertyPageRigidezElementos::OnChangeBarra()
{
    // Reads the axis radios into Ejes. All cells are cleared before recomputing, so a previous
    // element's values never remain.
    UpdateData(true);
    Elemento = ObjetoElegido<::Elemento>(ComboBarra);
    // Keeps the forces page on the same element.
    if (OtraPagina)
        OtraPagina->Elemento = Elemento;
    for (int i = 0; i < 6; ++i) {
        Cabeceras[i].clear();
        for (int j = 0; j < 6; ++j)
            Celdas[i][j].clear();
    }
    if (Elemento) {
        const Mat<double> K = Elemento->CalculaRigidez(Ejes != 0 ? 1 : 0);
        RanuraGDL r[6];
        RanurasElemento(*Elemento, r);
        for (int i = 0; i < 6; ++i) {
            // A slot whose index lies outside the matrix gives a blank row; columns are checked
            // the same way.
            if (r[i].Indice < 0 || r[i].Indice >= K.Filas)
                continue;
            Cabeceras[i] = TextoRanura(*Elemento, r[i], i, 0, Ejes);
            for (int j = 0; j < 6; ++j)
                if (r[j].Indice >= 0 && r[j].Indice < K.Columnas)
                    Celdas[i][j] = Valor(K(r[i].Indice, r[j].Indice));
        }
    }
    UpdateData(false);
}

// --- CPropertyPageFuerzasElementos ---

CPropertyPageFuerzasElementos::CPropertyPageFuerzasElementos() : CPropertyPage(IDD_FUERZAS_ELEMENTOS)
{
    // Axis changes go through OnChangeHipotesis, which ends in OnChangeCarga and a recomputation.
    Conecta(CBN_SELCHANGE, IDC_RF_BARRA, [this] { OnChangeBarra(); });
    Conecta(CBN_SELCHANGE, IDC_RF_HIPOTESIS, [this] { OnChangeHipotesis(); });
    Conecta(BN_CLICKED, IDC_RF_EJES_LOCALES, [this] { OnChangeHipotesis(); });
    Conecta(BN_CLICKED, IDC_RF_EJES_GENERALES, [this] { OnChangeHipotesis(); });
    Conecta(CBN_SELCHANGE, IDC_RF_CARGA, [this] { OnChangeCarga(); });
}

void CPropertyPageFuerzasElementos::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RF_CARGA, ComboCarga);
    DDX_Control(pDX, IDC_RF_HIPOTESIS, ComboHipotesis);
    DDX_Control(pDX, IDC_RF_BARRA, ComboBarra);
    DDX_Radio(pDX, IDC_RF_EJES_LOCALES, Ejes);
    for (int i = 0; i < 6; ++i) {
        DDX_Text(pDX, IDC_RF_CABECERA0 + i, Etiquetas[i]);
        DDX_Text(pDX, IDC_RF_VALOR0 + i, Valores[i]);
        DDX_Text(pDX, IDC_RF_TOTAL0 + i, Totales[i]);
    }
}

bool CPropertyPageFuerzasElementos::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    RellenaBarras(ComboBarra, Estructura, Elemento);
    if (Fijo)
        ComboBarra.EnableWindow(false);
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, Hipotesis);
    Ejes = 1;
    UpdateData(false);
    // Hipotesis is replaced only when the combo holds a case. OnSetActive runs OnChangeBarra when
    // the page is shown either way.
    if (::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis)) {
        Hipotesis = h;
        OnChangeBarra();
    }
    return true;
}

bool CPropertyPageFuerzasElementos::OnSetActive()
{
    EligeObjeto(ComboBarra, Elemento);
    OnChangeBarra();
    return CPropertyPage::OnSetActive();
}

void CPropertyPageFuerzasElementos::OnChangeHipotesis()
{
    // With no case selected, the previous Hipotesis is kept.
    if (::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis))
        Hipotesis = h;
    OnChangeBarra();
}

void CPropertyPageFuerzasElementos::OnChangeBarra()
{
    Elemento = ObjetoElegido<::Elemento>(ComboBarra);
    if (OtraPagina)
        OtraPagina->Elemento = Elemento;
    ComboCarga.ResetContent();
    // Lists only the loads of the chosen case that act on this element.
    if (Hipotesis && Elemento)
        for (const auto& c : Hipotesis->ListaCargas)
            if (c->Elemento == Elemento)
                AnadeObjeto(ComboCarga, c->GetDescripcion(), c.get());
    // A placeholder with null data keeps the combo non-empty; choosing it makes Carga null and
    // leaves the table blank.
    if (ComboCarga.GetCount() == 0)
        AnadeObjeto(ComboCarga, "No hay cargas en esta hipótesis", nullptr);
    ComboCarga.SetCurSel(0);
    OnChangeCarga();
}

void CPropertyPageFuerzasElementos::OnChangeCarga()
{
    // Reads Ejes from the radios before computing.
    UpdateData(true);
    Carga = ObjetoElegido<::Carga>(ComboCarga);
    for (int i = 0; i < 6; ++i) {
        Etiquetas[i].clear();
        Valores[i].clear();
        Totales[i].clear();
    }
    if (Carga && Elemento && Hipotesis) {
        const int g = Ejes != 0 ? 1 : 0;
        const Vec<double> v = Elemento->CalculaVectorCarga(Carga, g);
        // The totals vector is sized to the element's degrees of freedom at both nodes. It adds
        // the vector of every load of the case on this element, the chosen one included, all in
        // the same axes.
        Vec<double> t(Elemento->GetGDLNudo(Elemento->N1).Terminos + Elemento->GetGDLNudo(Elemento->N2).Terminos,
                      0.0);
        for (const auto& c : Hipotesis->ListaCargas)
            if (c->Elemento == Elemento)
                t += Elemento->CalculaVectorCarga(c.get(), g);
        RanuraGDL r[6];
        RanurasElemento(*Elemento, r);
        for (int i = 0; i < 6; ++i) {
            // A slot beyond the length of either vector is left blank.
            if (r[i].Indice < 0 || r[i].Indice >= v.Terminos || r[i].Indice >= t.Terminos)
                continue;
            Etiquetas[i] = TextoRanura(*Elemento, r[i], i, 1, Ejes);
            Valores[i] = Valor(v[r[i].Indice]);
            Totales[i] = Valor(t[r[i].Indice]);
        }
    }
    UpdateData(false);
}
