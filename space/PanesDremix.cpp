/*
 * Fills the node and element tree panes of the space program. Each pane loads its pictures in
 * OnCreate, in an order that the image index functions rely on. The Update functions rebuild a
 * tree from the model and store each entity's pointer as the item's data. The element pane's
 * context menu reads that pointer back to choose and caption its menu.
 */
#include "space/PanesDremix.h"

#include "app/DocumentoEstructura.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/FrameWndEx.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"

int CPaneNudos3D::OnCreate()
{
    if (CPaneArbol::OnCreate() == -1)
        return -1;
    // The order of these four icons is the index order that ImagenNudo returns.
    for (int icono : {IDI_NUDO_LIBRE, IDI_NUDO_SIN_GIRO, IDI_NUDO_UN_GIRO, IDI_NUDO_VARIOS_GIROS})
        Imagenes.Add(IconoRecurso(IconosDremix().at(icono)));
    Arbol.SetImageList(&Imagenes);
    return 0;
}

std::string CPaneNudos3D::TextoNudo(const Nudo* nudo, int unidadesL)
{
    // Width and decimals follow the length units: 0 gives 4.1, 1 gives 5.2, 2 gives 7.4, and any
    // other value 8.2. With units 1, X=0 prints as " 0.00", while X=300 needs six characters, so
    // "300.00" is not padded.
    int ancho = 8, decimales = 2;
    switch (unidadesL) {
    case 0: ancho = 4; decimales = 1; break;
    case 1: ancho = 5; decimales = 2; break;
    case 2: ancho = 7; decimales = 4; break;
    }
    return Formatea("%d - X=%*.*f Y=%*.*f Z=%*.*f", nudo->ID, ancho, decimales, nudo->X, ancho, decimales, nudo->Y,
                    ancho, decimales, nudo->Z);
}

int CPaneNudos3D::ImagenNudo(const Nudo* nudo)
{
    // A node whose DX entry is 0 gets picture 0. Otherwise, all three rotation entries 0 give
    // picture 1, all three equal to 1 give picture 2, and any other mix gives picture 3.
    if (nudo->NumGDL[DX] == 0)
        return 0;
    const int gx = nudo->NumGDL[GX], gy = nudo->NumGDL[GY], gz = nudo->NumGDL[GZ];
    if (gx == 0 && gy == 0 && gz == 0)
        return 1;
    return gx == 1 && gy == 1 && gz == 1 ? 2 : 3;
}

void CPaneNudos3D::UpdateListaNudos(Estructura* modelo)
{
    // A null model leaves the tree as it was.
    if (!modelo)
        return;
    Arbol.DeleteAllItems();
    for (const auto& nudo : modelo->ListaNudos) {
        const int imagen = ImagenNudo(nudo.get());
        HTREEITEM item = Arbol.InsertItem(TextoNudo(nudo.get(), modelo->UnidadesL), imagen, imagen);
        // The item holds the raw node pointer owned by the model's list, so it stays valid only
        // while that list keeps the node.
        Arbol.SetItemData(item, reinterpret_cast<DWORD_PTR>(nudo.get()));
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
}

int CPaneElementos3D::OnCreate()
{
    if (CPaneArbol::OnCreate() == -1)
        return -1;
    for (int icono : {IDI_BARRA_ARTICULADA, IDI_VIGA_EMPOTRADA, IDI_RESORTE})
        Imagenes.Add(IconoRecurso(IconosDremix().at(icono)));
    Arbol.SetImageList(&Imagenes);
    return 0;
}

bool CPaneElementos3D::EsResorte(const Elemento* elemento)
{
    return elemento->Tipo == TipoREGX || elemento->Tipo == TipoREGY || elemento->Tipo == TipoREGZ;
}

int CPaneElementos3D::ImagenElemento(const Elemento* elemento)
{
    // The BA3 type gets picture 0, the three spring types picture 2, and every other type picture
    // 1, matching the icon order in OnCreate.
    if (elemento->Tipo == TipoBA3)
        return 0;
    return EsResorte(elemento) ? 2 : 1;
}

void CPaneElementos3D::UpdateListaBarras(Estructura* modelo)
{
    if (!modelo)
        return;
    Arbol.DeleteAllItems();
    for (const auto& elemento : modelo->ListaElementos) {
        const int imagen = ImagenElemento(elemento.get());
        HTREEITEM item = Arbol.InsertItem(TextoElemento(elemento.get()), imagen, imagen);
        Arbol.SetItemData(item, reinterpret_cast<DWORD_PTR>(elemento.get()));
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
}

void CPaneElementos3D::OnContextMenuItem(HTREEITEM item, QPoint pantalla)
{
    auto* elemento = reinterpret_cast<Elemento*>(Arbol.GetItemData(item));
    if (!elemento)
        return;
    // The element is recorded as selected before the menu is shown, so the menu's edit command
    // acts on it.
    if (Doc)
        Doc->ElementoSeleccionado = elemento;
    // Springs get the spring menu and every other element the bar menu, each with an edit entry
    // captioned with the element's ID.
    if (EsResorte(elemento))
        MuestraMenu(IDR_MENU_RESORTE, pantalla, ID_EDITAR_RESORTE_SELECCIONADO,
                    Formatea("Editar resorte %d...", elemento->ID));
    else
        MuestraMenu(IDR_MENU_BARRA, pantalla, ID_EDITAR_BARRA_SELECCIONADA,
                    Formatea("Editar barra %d...", elemento->ID));
}
