/*
 * Fills the element tree with one item per element: its text comes from TextoElemento, its picture
 * from the virtual Imagen, and its item data is the element's address. OnCreate loads the pictures
 * named by Dibujos, whose order must match the indices ImagenElemento returns. The virtual hooks
 * Dibujos, Imagen, EsResorte and IdEditarResorte let a derived pane change the pictures and the
 * spring menu while reusing the fill and the right click.
 */
#include "comun/ui/PaneElementos.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Elemento.h"
#include "model/Estructura.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"
#include "platform/qt/FrameWndEx.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

CPaneElementos::CPaneElementos() : CPaneArbol(IDC_ARBOL_ELEMENTOS) {}

int CPaneElementos::OnCreate()
{
    // The base builds the tree and the empty image list first. Its -1 stops creation here.
    if (CPaneArbol::OnCreate() == -1)
        return -1;
    // The list index is the picture number: 0 pinned bar, 1 beam, 2 beam fixed and pinned, 3
    // spring, as ImagenElemento counts them.
    for (const std::string& imagen : Dibujos())
        Imagenes.Add(IconoRecurso(imagen));
    Arbol.SetImageList(&Imagenes);
    return 0;
}

std::vector<std::string> CPaneElementos::Dibujos() const
{
    std::vector<std::string> imagenes;
    for (int icono : {IDI_BARRA_ARTICULADA, IDI_VIGA_EMPOTRADA, IDI_VIGA_EMPOTRADA_ARTICULADA, IDI_RESORTE})
        imagenes.push_back(IconosFrazol().at(icono));
    return imagenes;
}

bool CPaneElementos::EsResorte(const Elemento* elemento) const
{
    return elemento->Tipo == TipoREGZ;
}

int CPaneElementos::IdEditarResorte() const
{
    return ID_EDITAR_RESORTE_SELECCIONADO;
}

std::string CPaneElementos::TextoElemento(const Elemento* elemento)
{
    std::string texto = elemento->GetDescripcion();
    if (elemento->Perfil) {
        // A profile without a material leaves the text ending in " - "; for example, description D
        // with profile P gives "D - P - ".
        texto += " - " + elemento->Perfil->Nombre + " - ";
        if (elemento->Material)
            texto += elemento->Material->Nombre;
    }
    return texto;
}

int CPaneElementos::ImagenElemento(const Elemento* elemento)
{
    if (elemento->Tipo == TipoBA2)
        return 0;
    if (elemento->Tipo == TipoVI2EA)
        return 2;
    if (elemento->Tipo == TipoREGZ)
        return 3;
    return 1;   // VI2EE, VI2ELAS and any other
}

void CPaneElementos::UpdateListaBarras(Estructura* modelo)
{
    if (!modelo)
        return;
    Arbol.DeleteAllItems();
    for (const auto& elemento : modelo->ListaElementos) {
        // Imagen is virtual, so a derived pane can pick its own picture without changing the fill.
        const int imagen = Imagen(elemento.get());
        // The same picture is used for the normal and the selected state.
        HTREEITEM item = Arbol.InsertItem(TextoElemento(elemento.get()), imagen, imagen);
        Arbol.SetItemData(item, reinterpret_cast<DWORD_PTR>(elemento.get()));
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
}

void CPaneElementos::OnContextMenuItem(HTREEITEM item, QPoint pantalla)
{
    // An item with null data selects nothing and opens no menu.
    auto* elemento = reinterpret_cast<Elemento*>(Arbol.GetItemData(item));
    if (!elemento)
        return;
    if (Doc)
        Doc->ElementoSeleccionado = elemento;
    // Springs get their own menu, whose edit item is the one IdEditarResorte names. Either edit
    // item is retitled with the number, so element 12 reads "Editar barra 12...".
    if (EsResorte(elemento))
        MuestraMenu(IDR_MENU_RESORTE, pantalla, IdEditarResorte(),
                    Formatea("Editar resorte %d...", elemento->ID));
    else
        MuestraMenu(IDR_MENU_BARRA, pantalla, ID_EDITAR_BARRA_SELECCIONADA,
                    Formatea("Editar barra %d...", elemento->ID));
}
