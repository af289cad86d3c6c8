/*
 * Shared helpers for the bar pages. They fill node combos with each node's address as item data
 * and read the choice back, run the buckling dialog, check a bar before it is built, enable the
 * orientation edits, and map rotation numbers onto a space element's entries. The derived pages
 * call RellenaNudos in OnInitDialog, NudoElegido when leaving the page or on OK, and
 * CompruebaNudos in OnApply.
 */
#include "comun/ui/PropertyPageBarra.h"

#include "elements/Elemento.h"
#include "elements/Viga2Elas.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogBetaPandeo.h"


CPropertyPageBarra::CPropertyPageBarra(int idPlantilla) : CPropertyPage(idPlantilla)
{
    // Clearing PSP_HASHELP leaves the page without a Help button.
    m_psp.dwFlags &= ~PSP_HASHELP;
}

std::string CPropertyPageBarra::TextoNudo(const Nudo& nudo)
{
    // The width and decimals are fixed whatever the unit, so node 3 at X=1.5, Y=12 reads "3 - X=
    // 1.50 Y=12.00".
    return Formatea("%d - X=%*.*f Y=%*.*f", nudo.ID, 5, 2, nudo.X, 5, 2, nudo.Y);
}

void CPropertyPageBarra::RellenaNudos(CComboBox& combo, bool espacial) const
{
    combo.ResetContent();
    // With no model the combo is left empty.
    if (!Estructura)
        return;
    for (const auto& n : Estructura->ListaNudos)
        combo.SetItemDataPtr(combo.AddString(espacial ? n->GetTexto() : TextoNudo(*n)), n.get());
}

Nudo* CPropertyPageBarra::NudoElegido(const CComboBox& combo)
{
    const int i = combo.GetCurSel();
    // No selection gives -1 and so a null node, which CompruebaNudos refuses.
    return i >= 0 ? static_cast<Nudo*>(combo.GetItemDataPtr(i)) : nullptr;
}

void CPropertyPageBarra::OnPandeo()
{
    CDialogBetaPandeo d;
    d.BetaXY = BetaXY;
    d.BetaXZ = BetaXZ;
    d.UsarBetaPropios = UsarBetaPropios;
    // Cancelling keeps the factors the page had.
    if (d.DoModal() != IDOK)
        return;
    BetaXY = d.BetaXY;
    BetaXZ = d.BetaXZ;
    UsarBetaPropios = d.UsarBetaPropios;
}

bool CPropertyPageBarra::CompruebaNudos(int idCombo)
{
    // The stiffness of a bar divides by its length.
    std::string error;
    // The checks run in order: a missing node, the same node twice, then exactly equal X, Y and Z.
    // For example, nodes 4 and 9 both at the origin give the zero-length message.
    if (!Nudo1 || !Nudo2)
        error = "Defina los dos nudos de la barra";
    else if (Nudo1 == Nudo2)
        error = "Los dos nudos deben ser diferentes";
    else if (Nudo1->X == Nudo2->X && Nudo1->Y == Nudo2->Y && Nudo1->Z == Nudo2->Z)
        error = Formatea("Los nudos %d y %d están en el mismo punto\nLa barra tendría longitud nula", Nudo1->ID,
                         Nudo2->ID);
    if (error.empty())
        return true;
    AfxMessageBox(error);
    // The focus goes to the control the caller names; the creation pages pass the second node's
    // combo.
    GetDlgItem(idCombo)->SetFocus();
    return false;
}

bool CPropertyPageBarra::CompruebaBalasto(float coeficiente, int idEdit)
{
    // Viga2Elas::BalastoValido decides; the message covers the case of a negative modulus.
    if (Viga2Elas::BalastoValido(coeficiente))
        return true;
    AfxMessageBox("El coeficiente de balasto no puede ser negativo");
    GetDlgItem(idEdit)->SetFocus();
    return false;
}

void CPropertyPageBarra::HabilitaOrientacion(bool porPunto)
{
    GetDlgItem(IDC_B3_ANGULO)->EnableWindow(!porPunto);
    for (int id : {IDC_B3_PUNTO_X, IDC_B3_PUNTO_Y, IDC_B3_PUNTO_Z})
        GetDlgItem(id)->EnableWindow(porPunto);
}

void CPropertyPageBarra::PonOrdenesGiro(::Elemento& e, const Nudo* nudo, const int giros[3])
{
    // gdl lists the kind codes of the element's entries at this node, and at most 6 are used.
    // Entries [DX, DY, DZ, GX, GY, GZ] with giros {5,6,7} give orders {0,0,0,5,6,7}; an entry
    // outside GX to GZ gets 0.
    const Vec<int> gdl = e.GetGDLNudo(nudo);
    int ordenes[6] = {};
    for (int i = 0; i < gdl.Terminos && i < 6; ++i)
        ordenes[i] = gdl[i] >= GX && gdl[i] <= GZ ? giros[gdl[i] - GX] : 0;
    e.SetOrdenGDL(nudo, ordenes);
}
