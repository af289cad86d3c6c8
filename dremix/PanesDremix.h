// The space-frame program's four tree panes: the plane panes with the third
// coordinate, the space element kinds, the spring menu for springs about any
// axis and the space form of the nodal forces.
#pragma once

#include "comun/ui/PaneCargas.h"
#include "comun/ui/PaneElementos.h"
#include "comun/ui/PaneLigaduras.h"
#include "comun/ui/PaneNudos.h"

class CPaneNudos3D : public CPaneNudos {
public:
    // "%d - X=%*.*f Y=%*.*f Z=%*.*f" with the width and decimals of the length unit.
    static std::string TextoNudo(const Nudo* nudo, int unidadesL);
    // 0 no displacement X; 1 no rotation at all; 2 one rotation about each
    // axis; 3 any other set of rotations.
    static int ImagenNudo(const Nudo* nudo);

protected:
    std::vector<std::string> Dibujos() const override;
    std::string Texto(const Nudo* nudo, int unidadesL) const override { return TextoNudo(nudo, unidadesL); }
    int Imagen(const Nudo* nudo) const override { return ImagenNudo(nudo); }
};

class CPaneElementos3D : public CPaneElementos {
public:
    // BA3 0, springs about X, Y or Z 2, any other 1.
    static int ImagenElemento(const Elemento* elemento);

protected:
    std::vector<std::string> Dibujos() const override;
    int Imagen(const Elemento* elemento) const override { return ImagenElemento(elemento); }
    bool EsResorte(const Elemento* elemento) const override;
    int IdEditarResorte() const override;
};

class CPaneLigaduras3D : public CPaneLigaduras {};

class CPaneCargas3D : public CPaneCargas {
public:
    CPaneCargas3D() { FormaFuerzas = 1; }
};
