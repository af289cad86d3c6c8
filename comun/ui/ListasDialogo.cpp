/*
 * Helpers that list model objects in combo and list boxes. Each item keeps a pointer to its object
 * as item data, so a choice can be mapped back to its object.
 */
#include "comun/ui/ListasDialogo.h"

#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>

std::string TextoNudoDialogo(const Nudo& nudo)
{
    // The 5 and 2 fill the * width and precision: node 3 at (1.5, 12) reads "3 - X= 1.50 Y=12.00".
    return Formatea("%d - X=%*.*f Y=%*.*f", nudo.ID, 5, 2, nudo.X, 5, 2, nudo.Y);
}

int AnadeObjeto(CListaTextos& lista, const std::string& texto, const void* objeto)
{
    const int i = lista.AddString(texto);
    lista.SetItemDataPtr(i, const_cast<void*>(objeto));
    return i;
}

bool EligeObjeto(CListaTextos& lista, const void* objeto)
{
    int elegido = -1;
    if (objeto)
        for (int i = 0; i < lista.GetCount(); ++i)
            if (lista.GetItemDataPtr(i) == objeto)
                elegido = i;
    lista.SetCurSel(elegido >= 0 ? elegido : (lista.GetCount() > 0 ? 0 : -1));
    return elegido >= 0;
}

void AnadeNudos(CListaTextos& lista, const Estructura* estructura)
{
    if (estructura)
        for (const auto& n : estructura->ListaNudos)
            AnadeObjeto(lista, TextoNudoDialogo(*n), n.get());
}
