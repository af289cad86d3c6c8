/*
 * Three load-case dialogs live here. CDialogCrearHipo takes a new case's number, title and
 * self-weight direction. CDialogEditarHipotesis picks a model case and shows its name and
 * self-weight for editing. CDialogCrearSumaHipotesis builds a combination as parallel lists of
 * cases and factors. The self-weight combos are filled by RellenaLista from a table of texts and
 * codes, where 0 means not included, the sign gives the direction and 1, 2, 3 go with X, Y, Z as
 * the texts read; CodigoElegido reads the code back on each change.
 */
#include "comun/ui/DialogHipotesis.h"

#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <cstdint>

namespace {

// Fills a self-weight list (codes as item data) and chooses the item of the
// code; none when no item has it.
void RellenaLista(CComboBox& combo, const std::vector<OpcionPesoPropio>& opciones, int codigo)
{
    combo.ResetContent();
    int elegido = -1;
    for (const OpcionPesoPropio& o : opciones) {
        const int i = combo.AddString(o.Texto);
        // The code passes through intptr_t so that negative codes survive the round trip through
        // the unsigned item data; -2 is read back as -2 in CodigoElegido.
        combo.SetItemData(i, static_cast<DWORD_PTR>(static_cast<std::intptr_t>(o.Codigo)));
        if (o.Codigo == codigo)
            elegido = i;
    }
    // When the code is not offered, for example 3 (+Z) in the plane form, elegido stays -1 and the
    // combo shows no choice.
    combo.SetCurSel(elegido);
}

// The code of the chosen item; the current one when none is chosen.
int CodigoElegido(const CComboBox& combo, int actual)
{
    const int i = combo.GetCurSel();
    // With nothing chosen the passed-in code is kept, so a code the list lacks survives until the
    // user picks an item.
    return i < 0 ? actual : static_cast<int>(static_cast<std::intptr_t>(combo.GetItemData(i)));
}

// Both space-frame forms offer the three axes, negative directions first.
std::vector<OpcionPesoPropio> OpcionesEspacio()
{
    return {{"No incluir", 0}, {"  - X", -1}, {"  - Y", -2}, {"  - Z", -3},
            {"  + X", 1},      {"  + Y", 2},  {"  + Z", 3}};
}

}  // namespace

// --- CDialogCrearHipo ---

CDialogCrearHipo::CDialogCrearHipo(bool espacial) : CDialog(IDD_CREAR_HIPO), Espacial(espacial)
{
    Conecta(CBN_SELCHANGE, IDC_HIPOTESIS_PESO_PROPIO, [this] { OnChangePesoPropio(); });
}

std::vector<OpcionPesoPropio> CDialogCrearHipo::OpcionesPesoPropio() const
{
    if (Espacial)
        return OpcionesEspacio();
    // The plane form offers only X and Y.
    return {{"No incluir", 0}, {"  - Y", -2}, {"  - X", -1}, {"  + X", 1}, {"  + Y", 2}};
}

void CDialogCrearHipo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HIPOTESIS_PESO_PROPIO, ComboPesoPropio);
    DDX_Text(pDX, IDC_HIPOTESIS_TITULO, Titulo);
    DDX_Text(pDX, IDC_HIPOTESIS_NUMERO, Numero);
}

bool CDialogCrearHipo::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The caller sets PesoPropio before DoModal to preselect its item.
    RellenaLista(ComboPesoPropio, OpcionesPesoPropio(), PesoPropio);
    return true;
}

void CDialogCrearHipo::OnChangePesoPropio()
{
    PesoPropio = CodigoElegido(ComboPesoPropio, PesoPropio);
}

// --- CDialogEditarHipotesis ---

CDialogEditarHipotesis::CDialogEditarHipotesis(bool espacial)
    : CDialog(IDD_EDITAR_HIPOTESIS), Espacial(espacial)
{
    Conecta(CBN_SELCHANGE, IDC_LISTA_HIPOTESIS, [this] { OnChangeHipotesis(); });
    Conecta(CBN_SELCHANGE, IDC_HIPOTESIS_PESO_PROPIO, [this] { OnChangePesoPropio(); });
}

std::vector<OpcionPesoPropio> CDialogEditarHipotesis::OpcionesPesoPropio() const
{
    if (Espacial)
        return OpcionesEspacio();
    return {{"No incluir", 0}, {"-Y", -2}, {"-X", -1}, {"+X", 1}, {"+Y", 2}};
}

void CDialogEditarHipotesis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTA_HIPOTESIS, ComboHipotesis);
    DDX_Control(pDX, IDC_HIPOTESIS_PESO_PROPIO, ComboPesoPropio);
    DDX_Text(pDX, IDC_HIPOTESIS_NUEVO_NOMBRE, NuevoNombre);
}

bool CDialogEditarHipotesis::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    // The case given in Hipotesis is preselected, and its data is then loaded as if the user had
    // picked it.
    EligeObjeto(ComboHipotesis, Hipotesis);
    OnChangeHipotesis();
    return true;
}

void CDialogEditarHipotesis::OnChangeHipotesis()
{
    ::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    // With no case chosen, the fields keep their values.
    if (!h)
        return;
    Hipotesis = h;
    NuevoNombre = h->Nombre;
    PesoPropio = h->AnadirPesoPropio;
    // The combo is refilled to select the case's code before UpdateData(false) writes the new name
    // to the edit box.
    RellenaPesoPropio();
    UpdateData(false);
}

void CDialogEditarHipotesis::RellenaPesoPropio()
{
    RellenaLista(ComboPesoPropio, OpcionesPesoPropio(), PesoPropio);
}

void CDialogEditarHipotesis::OnChangePesoPropio()
{
    PesoPropio = CodigoElegido(ComboPesoPropio, PesoPropio);
}

void CDialogEditarHipotesis::OnOK()
{
    if (!UpdateData(true))
        return;
    // Hipotesis is read again from the combo, so the result is the case shown at OK.
    Hipotesis = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    EndDialog(IDOK);
}

// --- CDialogCrearSumaHipotesis ---

CDialogCrearSumaHipotesis::CDialogCrearSumaHipotesis() : CDialog(IDD_CREAR_SUMA_HIPOTESIS)
{
    Conecta(BN_CLICKED, IDC_SUMA_ANADIR, [this] { OnAnadir(); });
}

void CDialogCrearSumaHipotesis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SUMA_COMPOSICION, ListaComposicion);
    DDX_Control(pDX, IDC_SUMA_COMPONENTE, ComboComponente);
    DDX_Text(pDX, IDC_SUMA_FACTOR, Factor);
    DDX_Text(pDX, IDC_SUMA_NOMBRE, Nombre);
}

bool CDialogCrearSumaHipotesis::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboComponente.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboComponente, h->Nombre, h.get());
    EligeObjeto(ComboComponente, nullptr);
    // The factor starts at 1 and is pushed to its edit box.
    Factor = 1.0;
    UpdateData(false);
    return true;
}

void CDialogCrearSumaHipotesis::OnAnadir()
{
    // A factor that is not a number adds nothing.
    if (!UpdateData(true))
        return;
    ::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboComponente);
    if (!h) {
        AfxMessageBox("Defina una hipótesis de carga", MB_OK | MB_ICONWARNING);
        return;
    }
    // Terminos and Factores grow together, so entry i of one belongs with entry i of the other.
    // For example, factor 1.5 on case "G" is listed as "1.500 x G".
    Terminos.push_back(h);
    Factores.push_back(Factor);
    AnadeObjeto(ListaComposicion, Formatea("%.3lf x ", Factor) + h->Nombre, h);
}
