#include "comun/ui/PropertyPageColores.h"

#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"

namespace {

// The space form's buttons in page order; the last four are not numbered in it.
const int BotonesEspacio[CPropertyPageColores::NumColoresEspacio] = {
    IDC_COLOR_ESTRUCTURA, IDC_COLOR_APOYOS,     IDC_COLOR_TEXTO,      IDC_COLOR_FUERZAS,
    IDC_COLOR_DEFORMADA,  IDC_COLOR_AXIAL,      IDC_COLOR_CORTANTE_Y, IDC_COLOR_CORTANTE_Z,
    IDC_COLOR_TORSOR,     IDC_COLOR_FLECTOR_Y,  IDC_COLOR_FLECTOR_Z,
};

// The palette's automatic entry is named after its colour.
const char* const AutomaticosPlano[CPropertyPageColores::NumColores] = {
    "Estructura", "Apoyos", "Texto", "Fuerzas", "Deformada", "Esfuerzo axial", "Esfuerzo cortante",
    "Momento flector"};
const char* const AutomaticosEspacio[CPropertyPageColores::NumColoresEspacio] = {
    "Estructura", "Apoyos", "Texto", "Fuerzas", "Deformada", "Esfuerzo axial", "Esfuerzo cortante Y",
    "Esfuerzo cortante Z", "Momento torsor", "Momento flector Y", "Momento flector Z"};

}  // namespace

CPropertyPageColores::CPropertyPageColores(bool espacial) : CPropertyPage(IDD_COLORES), Espacial(espacial)
{
    for (int i = 0; i < Cuantos(); ++i)
        Conecta(BN_CLICKED, IdBoton(i), [this, i] { OnColor(i); });
}

int CPropertyPageColores::IdBoton(int indice) const
{
    return Espacial ? BotonesEspacio[indice] : IDC_COLOR_ESTRUCTURA + indice;
}

void CPropertyPageColores::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < Cuantos(); ++i)
        DDX_Control(pDX, IdBoton(i), Boton[i]);
}

bool CPropertyPageColores::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The palette's automatic entry gives back the colour the page started with.
    const char* const* automaticos = Espacial ? AutomaticosEspacio : AutomaticosPlano;
    for (int i = 0; i < Cuantos(); ++i) {
        Boton[i].EnableAutomaticButton(automaticos[i], Color[i]);
        Boton[i].EnableOtherButton("Otros colores");
        Boton[i].SetColor(Color[i]);
        Boton[i].SetColumnsNumber(10);
        Cambiado[i] = 0;
    }
    return true;
}

// The user picked a colour (the same one again counts as a change).
void CPropertyPageColores::OnColor(int indice)
{
    Color[indice] = Boton[indice].GetColor();
    Cambiado[indice] = 1;
}
