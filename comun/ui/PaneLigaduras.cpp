/*
 * Lists the model's supports, one item per support with the text GetTexto(true) and the support's
 * address as item data. A right click on one makes it the document's LigaduraSeleccionada and
 * opens the support menu.
 */
#include "comun/ui/PaneLigaduras.h"

#include "comun/app/DocumentoEstructura.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "resources/frazol/Ids.h"

CPaneLigaduras::CPaneLigaduras() : CPaneArbol(IDC_ARBOL_LIGADURAS) {}

void CPaneLigaduras::UpdateListaLigaduras(Estructura* modelo)
{
    // A null model keeps the tree as it was.
    if (!modelo)
        return;
    Arbol.DeleteAllItems();
    for (const auto& ligadura : modelo->ListaLigaduras) {
        HTREEITEM item = Arbol.InsertItem(ligadura->GetTexto(true));
        Arbol.SetItemData(item, reinterpret_cast<DWORD_PTR>(ligadura.get()));
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
}

void CPaneLigaduras::OnContextMenuItem(HTREEITEM item, QPoint pantalla)
{
    auto* ligadura = reinterpret_cast<Ligadura*>(Arbol.GetItemData(item));
    if (!ligadura)
        return;
    if (Doc)
        Doc->LigaduraSeleccionada = ligadura;
    MuestraMenu(IDR_MENU_LIGADURA, pantalla);
}
