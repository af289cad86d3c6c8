/*
 * Fills the case and element combos from the model and preselects the caller's choices. On each
 * change it shows the stored energies: the element's from Hipotesis::BuscaEnergia and the
 * structure's from the case's EnergiaTotal. Each takes the axial, Y shear and Z bending entries
 * and sums them. The case last shown is written back to Hipotesis for the caller.
 */
#include "comun/ui/DialogEnergia.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

CDialogEnergia::CDialogEnergia() : CDialog(IDD_ENERGIA)
{
    // Both combos share one handler, because either change needs the whole readout again.
    Conecta(CBN_SELCHANGE, IDC_RES_HIPOTESIS, [this] { OnChangeElemento(); });
    Conecta(CBN_SELCHANGE, IDC_RES_ELEMENTO, [this] { OnChangeElemento(); });
}

void CDialogEnergia::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RES_HIPOTESIS, ComboHipotesis);
    DDX_Control(pDX, IDC_RES_ELEMENTO, ComboElemento);
    DDX_Text(pDX, IDC_ENERGIA_ELEM_AXIL, ElementoAxil);
    DDX_Text(pDX, IDC_ENERGIA_ELEM_CORTANTE, ElementoCortante);
    DDX_Text(pDX, IDC_ENERGIA_ELEM_FLECTOR, ElementoFlector);
    DDX_Text(pDX, IDC_ENERGIA_ELEM_TOTAL, ElementoTotal);
    DDX_Text(pDX, IDC_ENERGIA_ESTR_AXIL, EstructuraAxil);
    DDX_Text(pDX, IDC_ENERGIA_ESTR_CORTANTE, EstructuraCortante);
    DDX_Text(pDX, IDC_ENERGIA_ESTR_FLECTOR, EstructuraFlector);
    DDX_Text(pDX, IDC_ENERGIA_ESTR_TOTAL, EstructuraTotal);
    DDX_Text(pDX, IDC_ENERGIA_UNIDADES, TextoUnidades);
}

bool CDialogEnergia::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const auto& h : Estructura->ListaHipotesis)
        AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, Hipotesis);
    for (const auto& e : Estructura->ListaElementos)
        AnadeObjeto(ComboElemento, e->GetDescripcion(), e.get());
    // The element combo is locked only when the preselected element is found in it and Modo is
    // nonzero.
    if (EligeObjeto(ComboElemento, Elemento) && Modo != 0)
        ComboElemento.EnableWindow(false);
    Actualiza();
    return true;
}

void CDialogEnergia::OnChangeElemento()
{
    Actualiza();
}

void CDialogEnergia::Actualiza()
{
    // All eight values are zeroed first, so with no case or element selected the boxes show zeros,
    // not the previous values.
    ElementoAxil = ElementoCortante = ElementoFlector = ElementoTotal = 0.0f;
    EstructuraAxil = EstructuraCortante = EstructuraFlector = EstructuraTotal = 0.0f;
    ::Hipotesis* hipotesis = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    if (hipotesis) {
        // The case shown is kept in Hipotesis as an output.
        Hipotesis = hipotesis;
        // Components 1, 2 and 6 are entries 0, 1 and 5 of the arrays. An
        // element without its stored energy shows zeros.
        const ::Elemento* elemento = ObjetoElegido<::Elemento>(ComboElemento);
        if (const EnergiaElem* energia = elemento ? hipotesis->BuscaEnergia(elemento) : nullptr) {
            ElementoAxil = static_cast<float>(energia->Valor[CompAxil - 1]);
            ElementoCortante = static_cast<float>(energia->Valor[CompCortanteY - 1]);
            ElementoFlector = static_cast<float>(energia->Valor[CompFlectorZ - 1]);
            // The total is only the three parts shown: for example, 1.5 axial, 0.2 shear and 8.3
            // bending give 10.0.
            ElementoTotal = ElementoFlector + ElementoAxil + ElementoCortante;
        }
        // The structure totals come from the case whether or not an element is selected.
        EstructuraAxil = static_cast<float>(hipotesis->EnergiaTotal[CompAxil - 1]);
        EstructuraCortante = static_cast<float>(hipotesis->EnergiaTotal[CompCortanteY - 1]);
        EstructuraFlector = static_cast<float>(hipotesis->EnergiaTotal[CompFlectorZ - 1]);
        EstructuraTotal = EstructuraFlector + EstructuraAxil + EstructuraCortante;
    }
    UpdateData(false);
}
