// The dockable pane that lists the elements (bars, beams and springs) as a
// tree: one item per element with its description, profile and material, and
// a picture by its type.
#pragma once

#include "comun/ui/PaneArbol.h"

#include <string>
#include <vector>

class Estructura;
class Elemento;

class CPaneElementos : public CPaneArbol {
public:
    CPaneElementos();

    // Adds the four element pictures: pinned bar, beam, beam fixed and
    // pinned, spring.
    int OnCreate() override;
    // Rebuilds the tree from the model's elements; null leaves it as it was.
    void UpdateListaBarras(Estructura* modelo);
    void Rellena(Estructura* modelo) override { UpdateListaBarras(modelo); }

    // The description, then " - profile - material" when it has a profile.
    static std::string TextoElemento(const Elemento* elemento);
    // Picture by type code: BA2 0, VI2EA 2, REGZ 3, any other 1.
    static int ImagenElemento(const Elemento* elemento);

protected:
    // The pictures of the tree's images in their order, an element's image,
    // whether it is a spring (its own menu) and that menu's edit command.
    virtual std::vector<std::string> Dibujos() const;
    virtual int Imagen(const Elemento* elemento) const { return ImagenElemento(elemento); }
    virtual bool EsResorte(const Elemento* elemento) const;
    virtual int IdEditarResorte() const;
    // Selects the element in the document and opens the spring menu 191 or
    // the bar menu 192, titled with its number.
    void OnContextMenuItem(HTREEITEM item, QPoint pantalla) override;
};
