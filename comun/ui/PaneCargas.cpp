/*
 * Fills the load-case tree with one root item per load case, whose item data is the case's
 * address. Its children are the self-weight line, the loads, the nodal forces and the imposed
 * displacements, each holding its object's address. A right click reads these back: the parent
 * item gives the case, and the child's data is matched against the case's three lists to learn
 * which kind of object it is. That result is then written into the document's selection.
 */
#include "comun/ui/PaneCargas.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Carga.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "resources/frazol/Ids.h"

CPaneCargas::CPaneCargas() : CPaneArbol(IDC_ARBOL_CARGAS) {}

std::string CPaneCargas::TextoPesoPropio(int codigo)
{
    static const char* const direcciones[] = {"-Z", "-Y", "-X", "", "+X", "+Y", "+Z"};
    // Codes -3 to 3 index the table through codigo + 3, so 2 gives index 5, "+Y", and the text
    // "Peso propio +Y". A code of 0 or one outside the range gives "Peso propio " with a trailing
    // space.
    const char* direccion = codigo >= -3 && codigo <= 3 ? direcciones[codigo + 3] : "";
    return std::string("Peso propio ") + direccion;
}

void CPaneCargas::UpdateListaCargas(Estructura* modelo)
{
    // A null model keeps the tree as it was.
    if (!modelo)
        return;
    Arbol.DeleteAllItems();
    for (const auto& hipotesis : modelo->ListaHipotesis) {
        HTREEITEM caso = Arbol.InsertItem(hipotesis->Nombre);
        // The raw address is cast back on a right click, so the tree must be rebuilt whenever the
        // model's lists change.
        Arbol.SetItemData(caso, reinterpret_cast<DWORD_PTR>(hipotesis.get()));
        if (hipotesis->AnadirPesoPropio != 0)
            Arbol.SetItemData(Arbol.InsertItem(TextoPesoPropio(hipotesis->AnadirPesoPropio), caso), 0);
        for (const auto& carga : hipotesis->ListaCargas)
            Arbol.SetItemData(Arbol.InsertItem(carga->GetDescripcion(), caso), reinterpret_cast<DWORD_PTR>(carga.get()));
        for (const auto& fuerza : hipotesis->ListaFuerzasNodales)
            Arbol.SetItemData(Arbol.InsertItem(fuerza->GetDescripcion(FormaFuerzas), caso),
                              reinterpret_cast<DWORD_PTR>(fuerza.get()));
        for (const auto& deformacion : hipotesis->ListaDeforImp)
            Arbol.SetItemData(Arbol.InsertItem(deformacion->GetTexto(), caso),
                              reinterpret_cast<DWORD_PTR>(deformacion.get()));
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
}

namespace {

// The object of the list whose address the item data holds; null when none.
template <class T>
T* Busca(const std::vector<std::unique_ptr<T>>& lista, DWORD_PTR dato)
{
    // This is a linear search by address. Comparing addresses, instead of casting the data, tells
    // which of the three lists holds the object, since all three store untyped addresses.
    for (const auto& objeto : lista)
        if (reinterpret_cast<DWORD_PTR>(objeto.get()) == dato)
            return objeto.get();
    return nullptr;
}

}

void CPaneCargas::OnContextMenuItem(HTREEITEM item, QPoint pantalla)
{
    // Only children have a parent item, so a null parent means the click hit a load case.
    HTREEITEM caso = Arbol.GetParentItem(item);
    if (!caso)
        return;   // a load case: no selection, no menu
    // UpdateListaCargas always stores a Hipotesis address in a root item.
    auto* hipotesis = reinterpret_cast<Hipotesis*>(Arbol.GetItemData(caso));
    const DWORD_PTR dato = Arbol.GetItemData(item);
    Carga* carga = Busca(hipotesis->ListaCargas, dato);
    // Each search runs only if the earlier ones failed. At most one pointer ends up non-null,
    // because the objects owned by the lists have distinct addresses.
    FuerzaNodal* fuerza = carga ? nullptr : Busca(hipotesis->ListaFuerzasNodales, dato);
    DeforImp* deformacion = carga || fuerza ? nullptr : Busca(hipotesis->ListaDeforImp, dato);
    // Each right click on a child rewrites all four fields, so a load selected earlier is cleared.
    // On the self-weight line all three load pointers become null.
    if (Doc) {
        Doc->HipotesisCargaSeleccionada = hipotesis;
        Doc->CargaSeleccionada = carga;
        Doc->FuerzaNodalSeleccionada = fuerza;
        Doc->DeforImpSeleccionada = deformacion;
    }
    // Only an actual load gets the menu.
    if (carga || fuerza || deformacion)
        MuestraMenu(IDR_MENU_CARGA, pantalla);
}
