// A model whose load-case results are set by hand, for the tests of the
// combinations and of the profile design.
#pragma once

#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "model/GrupoHipotesis.h"

#include <algorithm>
#include <array>
#include <vector>

// A plane bar with a chosen number of force and deflection points.
class BarraPuntos : public Barra2 {
public:
    int PuntosEsfu = 1, PuntosDefor = 1;
    using Barra2::Barra2;
    int GetNumPuntosEsfu() const override { return PuntosEsfu; }
    int GetNumPuntosDefor() const override { return PuntosDefor; }
};

// A model whose results are set by hand: one bar 1-2 (length 4) with a solid
// rectangle 2 x 6 (A 12, Iz 36: sigma = N/12 -+ M/12 at the fibres, tau =
// 1.5 V/12 at the centroid), no buckling reduction (both codes 0), and load
// cases of two groups: "Permanente" (1.35, 0.8) and "Variable" (1.5, 0).
struct Combinado {
    Estructura E;
    Constructor K{E};
    BarraPuntos* Barra;
    GrupoHipotesis* Permanente;
    GrupoHipotesis* Variable;

    Combinado()
    {
        Nudo* a = K.N(1, 0, 0);
        Nudo* b = K.N(2, 4, 0);
        K.Perfil->TipoSeccion = PerfilEstruc::SeccionRectangular;
        K.Perfil->h = 6.0;
        K.Perfil->b = 2.0;
        K.Perfil->Area = 12.0;
        K.Perfil->Iz = 36.0;
        E.ListaElementos.push_back(std::make_unique<BarraPuntos>(1, a, b, K.Perfil, K.Acero));
        Barra = static_cast<BarraPuntos*>(E.ListaElementos.back().get());
        E.CodPandeoXY = E.CodPandeoXZ = 0;
        Permanente = Grupo("Permanente", 1.35, 0.8);
        Variable = Grupo("Variable", 1.5, 0.0);
    }
    GrupoHipotesis* Grupo(const char* nombre, double d, double f)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = d;
        g->GamaFavoResist = f;
        E.ListaGrupos.push_back(std::move(g));
        return E.ListaGrupos.back().get();
    }
    // A case in a group with the bar's diagrams at their points: forces
    // (N, V, M) and deflections (Dx, Dy) per point.
    Hipotesis* Caso(const char* nombre, GrupoHipotesis* grupo, std::vector<std::array<double, 3>> fuerzas,
                    std::vector<std::array<double, 2>> flechas = {})
    {
        Hipotesis* h = K.H(static_cast<int>(E.ListaHipotesis.size()) + 1);
        h->Nombre = nombre;
        grupo->ListaHipotesis.push_back(h);
        Barra->PuntosEsfu = static_cast<int>(fuerzas.size());
        auto esf = std::make_unique<Esfuerzo>(Barra, 0.0);
        for (int i = 0; i < esf->NumPuntos; ++i) {
            esf->Valor[CompAxil - 1][i] = fuerzas[static_cast<std::size_t>(i)][0];
            esf->Valor[CompCortanteY - 1][i] = fuerzas[static_cast<std::size_t>(i)][1];
            esf->Valor[CompFlectorZ - 1][i] = fuerzas[static_cast<std::size_t>(i)][2];
        }
        h->ListaEsfuerzos.push_back(std::move(esf));
        Barra->PuntosDefor = static_cast<int>(std::max<std::size_t>(flechas.size(), 1));
        auto def = std::make_unique<Deformada>(Barra, 0.0);
        for (std::size_t i = 0; i < flechas.size(); ++i) {
            def->Valor[CompAxil - 1][static_cast<int>(i)] = flechas[i][0];
            def->Valor[CompCortanteY - 1][static_cast<int>(i)] = flechas[i][1];
        }
        h->ListaDeformadas.push_back(std::move(def));
        return h;
    }
};
