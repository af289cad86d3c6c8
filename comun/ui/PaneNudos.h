// The dockable pane that lists the nodes as a tree: one item per node with its
// coordinates, and a picture by the node's degrees of freedom.
#pragma once

#include "comun/ui/PaneArbol.h"

#include <string>
#include <vector>

class Estructura;
class Nudo;

class CPaneNudos : public CPaneArbol {
public:
    CPaneNudos();

    // Adds the four node pictures: free node, no rotation, one rotation,
    // several rotations.
    int OnCreate() override;
    // Rebuilds the tree from the model's nodes; null leaves it as it was.
    void UpdateListaNudos(Estructura* modelo);
    void Rellena(Estructura* modelo) override { UpdateListaNudos(modelo); }

    // "%d - X=%*.*f Y=%*.*f" with the width and decimals of the length unit.
    static std::string TextoNudo(const Nudo* nudo, int unidadesL);
    // Picture by NumGDL: 0 no displacement X, 1 no rotation Z, 2 one, 3 more.
    static int ImagenNudo(const Nudo* nudo);

protected:
    // The pictures of the tree's images in their order, a node's text and
    // its image (the space pane shows the third coordinate).
    virtual std::vector<std::string> Dibujos() const;
    virtual std::string Texto(const Nudo* nudo, int unidadesL) const { return TextoNudo(nudo, unidadesL); }
    virtual int Imagen(const Nudo* nudo) const { return ImagenNudo(nudo); }
    // Selects the node in the document and opens menu 193 titled with its number.
    void OnContextMenuItem(HTREEITEM item, QPoint pantalla) override;
};
