// The dockable pane that lists the supports as a tree, one item per support
// with its short text and no picture.
#pragma once

#include "comun/ui/PaneArbol.h"

class Estructura;

class CPaneLigaduras : public CPaneArbol {
public:
    CPaneLigaduras();

    // Rebuilds the tree from the model's supports; null leaves it as it was.
    void UpdateListaLigaduras(Estructura* modelo);
    void Rellena(Estructura* modelo) override { UpdateListaLigaduras(modelo); }

protected:
    // Selects the support in the document and opens menu 194.
    void OnContextMenuItem(HTREEITEM item, QPoint pantalla) override;
};
