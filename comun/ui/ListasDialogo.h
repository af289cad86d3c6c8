// What the model dialogs share when they list model objects in combo and list
// boxes: the node text, the choice of an item by its object (the preselected
// one), the object of the current item, and the checks of typed values that
// several dialogs make (a node onto another, an empty name).
#pragma once

#include "platform/qt/ComboBox.h"

#include <string>

class Estructura;
class Nudo;

// A node as the dialog lists show it: "%d - X=%*.*f Y=%*.*f", width 5 and two
// decimals whatever the length unit.
std::string TextoNudoDialogo(const Nudo& nudo);

// Adds an item with the object as its data; returns its index.
int AnadeObjeto(CListaTextos& lista, const std::string& texto, const void* objeto);

// Chooses item 0 (none when the list is empty), then the last item whose data
// is the object, when one has it; true when one had it.
bool EligeObjeto(CListaTextos& lista, const void* objeto);

// The object of the chosen item; null when none is chosen.
template <class T>
T* ObjetoElegido(const CListaTextos& lista)
{
    const int i = lista.GetCurSel();
    return i < 0 ? nullptr : static_cast<T*>(lista.GetItemDataPtr(i));
}

// Lists every node of the model with the dialog node text.
void AnadeNudos(CListaTextos& lista, const Estructura* estructura);

