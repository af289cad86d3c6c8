// A cantilever analysed by the real static analysis, for the result dialogs:
//
//   1 (0,0) fixed ====== beam 1, L 200 ====== 2 (200,0) free
//
// E 2.1e6, fy 2600, GammaM0 1.3 (fd 2000); a solid rectangle h 10, b 5:
// A 50, Iz 5000/12, so 5 M/Iz = 0.012 M. A tip force P across gives
// M(x) = -P (L - x), V = -P: at the root M = -200 P and the fibres carry
// sigma = -+ 0.012 M (point 1 the top, point 2 the bottom); a tip force F
// along the bar gives N = F and sigma = F/A at every point. Only the plane XY
// buckles: Lk = beta L, lambda = (Lk/i) / (pi sqrt(E/fy)), chi 1 (material
// class -1).
#pragma once

#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/RecursosFrazol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

class MensulaResultados : public testing::Test {
protected:
    static constexpr double L = 200.0;
    static constexpr double A = 50.0;
    static constexpr double Iz = 5000.0 / 12.0;
    static constexpr double Ea = 2.1e6;
    static constexpr double fy = 2600.0;

    void SetUp() override
    {
        Anteriores = SetRecursos(&RecursosFrazol());
        Acero = std::make_unique<Material>();
        Acero->Nombre = "S275";
        Acero->E = Ea;
        Acero->G = 8.1e5;
        Acero->LimiteElastico = fy;
        Acero->GammaM0 = 1.3;
        Acero->TipoMaterialCT = -1;
        Rect = std::make_unique<PerfilEstruc>();
        Rect->Nombre = "R 10x5";
        Rect->TipoSeccion = PerfilEstruc::SeccionRectangular;
        Rect->h = 10;
        Rect->b = 5;
        Rect->Area = A;
        Rect->Iz = Iz;
        Rect->Iy = 10.0 * 125.0 / 12.0;
        Modelo.CodPandeoXY = 1;
        Modelo.CodPandeoXZ = 0;
        Modelo.ListaNudos.push_back(std::make_unique<Nudo>(1, 0.0, 0.0));
        Modelo.ListaNudos.push_back(std::make_unique<Nudo>(2, L, 0.0));
        Modelo.ListaElementos.push_back(
            std::make_unique<Viga2>(1, Modelo.ListaNudos[0].get(), Modelo.ListaNudos[1].get(), Rect.get(), Acero.get()));
        auto apoyo = std::make_unique<Ligadura>();
        apoyo->Nudo = Modelo.ListaNudos[0].get();
        apoyo->Tipo[DX] = apoyo->Tipo[DY] = apoyo->Tipo[GZ] = Fijo;
        Modelo.ListaLigaduras.push_back(std::move(apoyo));
    }

    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        SetRecursos(Anteriores);
    }

    Elemento* Viga() const { return Modelo.ListaElementos[0].get(); }

    // A case with a force (fx, fy) at the free end.
    Hipotesis* Caso(const std::string& nombre, double fx, double fy)
    {
        auto h = std::make_unique<Hipotesis>(static_cast<int>(Modelo.ListaHipotesis.size()) + 1, nombre);
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = Modelo.ListaNudos[1].get();
        f->Valor[DX] = fx;
        f->Valor[DY] = fy;
        h->ListaFuerzasNodales.push_back(std::move(f));
        Modelo.ListaHipotesis.push_back(std::move(h));
        return Modelo.ListaHipotesis.back().get();
    }

    GrupoHipotesis* Grupo(const std::string& nombre, double desf, double favo, std::vector<Hipotesis*> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = favo;
        g->ListaHipotesis = std::move(casos);
        Modelo.ListaGrupos.push_back(std::move(g));
        return Modelo.ListaGrupos.back().get();
    }

    void Calcula()
    {
        Modelo.DefineGDL();
        ASSERT_TRUE(Modelo.CalculaEstatico());
    }

    // The relative slenderness for a buckling length factor beta.
    static double Lambda(double beta)
    {
        return beta * L / std::sqrt(Iz / A) / (std::numbers::pi * std::sqrt(Ea / fy));
    }

    static std::vector<std::string> Fila(const CListCtrl& lista, int fila)
    {
        std::vector<std::string> textos;
        for (int c = 0; c < lista.GetColumnCount(); ++c)
            textos.push_back(lista.GetItemText(fila, c));
        return textos;
    }

    const Recursos* Anteriores = nullptr;
    ::Estructura Modelo;
    std::unique_ptr<Material> Acero;
    std::unique_ptr<PerfilEstruc> Rect;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
};
