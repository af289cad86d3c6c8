/*
 * Fills the node tree with one item per node: its text comes from the virtual Texto using the
 * model's length unit, its picture from Imagen, and its item data is the node's address. OnCreate
 * loads the four pictures of Dibujos in the order that ImagenNudo numbers them. A right click
 * makes the node the document's selection and opens the node menu with its edit item titled by the
 * node's number.
 */
#include "comun/ui/PaneNudos.h"

#include "comun/app/DocumentoEstructura.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"
#include "platform/qt/FrameWndEx.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

CPaneNudos::CPaneNudos() : CPaneArbol(IDC_ARBOL_NUDOS) {}

int CPaneNudos::OnCreate()
{
    // The base builds the tree and the empty image list first. Its -1 stops creation here.
    if (CPaneArbol::OnCreate() == -1)
        return -1;
    for (const std::string& imagen : Dibujos())
        Imagenes.Add(IconoRecurso(imagen));
    Arbol.SetImageList(&Imagenes);
    return 0;
}

std::string CPaneNudos::TextoNudo(const Nudo* nudo, int unidadesL)
{
    // Coordinates to a tenth of a millimetre, whatever the unit.
    int ancho = 8, decimales = 2;
    // For example, node 7 at X=2.5, Y=10 with unit 0 gives "%4.1f", so "7 - X= 2.5 Y=10.0". Unit 2
    // gives width 7 with 4 decimals, and any unit not listed keeps width 8 with 2 decimals.
    switch (unidadesL) {
    case 0: ancho = 4; decimales = 1; break;
    case 1: ancho = 5; decimales = 2; break;
    case 2: ancho = 7; decimales = 4; break;
    }
    return Formatea("%d - X=%*.*f Y=%*.*f", nudo->ID, ancho, decimales, nudo->X, ancho, decimales, nudo->Y);
}

std::vector<std::string> CPaneNudos::Dibujos() const
{
    std::vector<std::string> imagenes;
    for (int icono : {IDI_NUDO_LIBRE, IDI_NUDO_SIN_GIRO, IDI_NUDO_UN_GIRO, IDI_NUDO_VARIOS_GIROS})
        imagenes.push_back(IconosFrazol().at(icono));
    return imagenes;
}

int CPaneNudos::ImagenNudo(const Nudo* nudo)
{
    // The tests run in order. A zero NumGDL[DX] gives 0 whatever the rotations; then a zero
    // NumGDL[GZ] gives 1; a NumGDL[GZ] of 1 gives 2, and any other value gives 3.
    if (nudo->NumGDL[DX] == 0)
        return 0;
    if (nudo->NumGDL[GZ] == 0)
        return 1;
    return nudo->NumGDL[GZ] == 1 ? 2 : 3;
}

void CPaneNudos::UpdateListaNudos(Estructura* modelo)
{
    if (!modelo)
        return;
    Arbol.DeleteAllItems();
    for (const auto& nudo : modelo->ListaNudos) {
        const int imagen = Imagen(nudo.get());
        // Texto and Imagen are virtual, so a derived pane changes the text and picture but not the
        // fill.
        HTREEITEM item = Arbol.InsertItem(Texto(nudo.get(), modelo->UnidadesL), imagen, imagen);
        Arbol.SetItemData(item, reinterpret_cast<DWORD_PTR>(nudo.get()));
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
}

void CPaneNudos::OnContextMenuItem(HTREEITEM item, QPoint pantalla)
{
    auto* nudo = reinterpret_cast<Nudo*>(Arbol.GetItemData(item));
    if (!nudo)
        return;
    if (Doc)
        Doc->NudoSeleccionado = nudo;
    // Node 7 titles the edit item "Editar nudo 7...".
    MuestraMenu(IDR_MENU_NUDO, pantalla, ID_EDITAR_NUDO_SELECCIONADO, Formatea("Editar nudo %d...", nudo->ID));
}
