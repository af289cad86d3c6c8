// The dockable pane that lists the load cases as a tree: one root item per
// case, with its self-weight line, element loads, nodal forces and imposed
// displacements as children.
#pragma once

#include "comun/ui/PaneArbol.h"

class Estructura;

class CPaneCargas : public CPaneArbol {
public:
    CPaneCargas();

    // Rebuilds the tree from the model's load cases; null leaves it as it was.
    void UpdateListaCargas(Estructura* modelo);
    void Rellena(Estructura* modelo) override { UpdateListaCargas(modelo); }

    // "Peso propio " and the direction of a self-weight code (1 +X, -1 -X,
    // 2 +Y, -2 -Y, 3 +Z, -3 -Z).
    static std::string TextoPesoPropio(int codigo);

    // The form of the nodal-force lines: 0 plane (FX, FY, MZ), 1 all six.
    int FormaFuerzas = 0;

protected:
    // On a load: selects its case and the load in the document and opens menu
    // 195. The self-weight line selects only its case; a case does nothing.
    void OnContextMenuItem(HTREEITEM item, QPoint pantalla) override;
};
