/*
 * Shows the load combinations already stored in the model. OnInitDialog lists each combination in
 * the combo box, with the combination object as item data, and selects combination 0. It then
 * builds four columns and fills them through OnChangeCombinacion, which also runs on every new
 * selection. The two factor column titles come from the virtual TitulosCoeficientes, so the space
 * form changes only those labels.
 */
#include "comun/ui/DialogVerCombinaciones.h"

#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>

CDialogVerCombinaciones::CDialogVerCombinaciones() : CDialogVerCombinaciones(IDD_VER_COMBINACIONES) {}

CDialogVerCombinaciones::CDialogVerCombinaciones(int idPlantilla) : CDialog(idPlantilla)
{
    Conecta(CBN_SELCHANGE, IDC_VERCOMB_COMBINACION, [this] { OnChangeCombinacion(); });
}

void CDialogVerCombinaciones::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VERCOMB_COMBINACION, ComboCombinacion);
    DDX_Control(pDX, IDC_VERCOMB_LISTA, Lista);
    DDX_Text(pDX, IDC_VERCOMB_NUMERO, NumeroCombinaciones);
}

std::vector<std::string> CDialogVerCombinaciones::TitulosCoeficientes() const
{
    return {"CS Desf", "CS Favo"};
}

bool CDialogVerCombinaciones::OnInitDialog()
{
    CDialog::OnInitDialog();
    NumeroCombinaciones = static_cast<int>(Estructura->ListaCombinaciones.size());
    int indice = 0;
    for (const auto& c : Estructura->ListaCombinaciones)
        AnadeObjeto(ComboCombinacion, Formatea("Combinación de hipótesis %d", indice++), c.get());
    // The list is sorted by text: the item of combination 0 is looked up.
    EligeObjeto(ComboCombinacion, Estructura->ListaCombinaciones.empty()
                                      ? nullptr
                                      : Estructura->ListaCombinaciones.front().get());
    const std::vector<std::string> coeficientes = TitulosCoeficientes();
    Lista.InsertColumn(0, "Hipótesis", LVCFMT_LEFT, 140);
    // Entries 0 and 1 of the titles are read, so every override must return at least two.
    Lista.InsertColumn(1, coeficientes[0], LVCFMT_CENTER, 70);
    Lista.InsertColumn(2, coeficientes[1], LVCFMT_CENTER, 70);
    Lista.InsertColumn(3, "Grupo", LVCFMT_LEFT, 100);
    OnChangeCombinacion();
    return true;
}

void CDialogVerCombinaciones::OnChangeCombinacion()
{
    const auto* combinacion = ObjetoElegido<CombinacionHipotesis>(ComboCombinacion);
    // With nothing chosen, as in a model with no combinations, the list is left as it is.
    if (!combinacion)
        return;
    Lista.DeleteAllItems();
    // Load cases and groups are paired by position, and the extra entries of the longer list are
    // not shown: with 3 cases and 2 groups, two rows appear.
    const std::size_t n = std::min(combinacion->ListaHipotesis.size(), combinacion->ListaGrupos.size());
    for (std::size_t k = 0; k < n; ++k) {
        const Hipotesis* h = combinacion->ListaHipotesis[k];
        const GrupoHipotesis* g = combinacion->ListaGrupos[k];
        const int fila = Lista.InsertItem(static_cast<int>(k), h->Nombre);
        Lista.SetItemText(fila, 1, Formatea("%.2f", g->GamaDesfResist));
        Lista.SetItemText(fila, 2, Formatea("%.2f", g->GamaFavoResist));
        Lista.SetItemText(fila, 3, g->Nombre);
    }
    // Also sends NumeroCombinaciones to its text field, together with the other exchanged values.
    UpdateData(false);
}

std::vector<std::string> CDialogVerCombinacionesEspacio::TitulosCoeficientes() const
{
    return {"Coef Desf", "Coef Favo"};
}
