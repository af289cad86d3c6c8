// A small plane model with a library built in code, for the tests that drive
// the bar, profile and material dialogs through their real classes. Units
// cm and kg.
//
//   nodes 1 (0,0), 2 (300,0), 3 (300,200), 4 (0,0) on top of node 1, 5 (600,0)
//   1 beam 1-2 (VI2EE)        2 pinned bar 2-3 (BA2)
//   3 beam 3-5 hinged at 5 (VI2EA)   4 beam on elastic foundation 2-5, k 2.5
//   5 spring at 2 joining rotations 0 and 1
// Rotations about Z the elements give: node 1 one, node 2 two, node 3 one,
// node 4 none, node 5 one.
#pragma once

#include "elements/Barra2.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/RecursosFrazol.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ModeloPaginas : public testing::Test {
protected:
    void SetUp() override
    {
        Anteriores = SetRecursos(&RecursosFrazol());
        Bib.ListaMateriales.push_back(NuevoMaterial("S275", 2.1e6, 8.1e5, 2750.0, 275));
        Bib.ListaMateriales.push_back(NuevoMaterial("S355", 2.1e6, 8.1e5, 3550.0, 355));
        auto ipe = std::make_unique<FamiliaPerfilEstruc>("IPE");
        ipe->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 5.1, 6.7));
        ipe->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("IPE 200", 28.5, 7.0, 142.0, 1940.0, 14.0, 18.0));
        auto cables = std::make_unique<FamiliaPerfilEstruc>("Cable");
        cables->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("Cable 10", 0.785, 0.0, 0.0, 0.0, 0.0, 0.0));
        Bib.ListaFamilias.push_back(std::move(ipe));
        Bib.ListaFamilias.push_back(std::move(cables));
        Modelo.Biblioteca = &Bib;
        Modelo.BetaXY = 0.7;
        Modelo.BetaXZ = 2.0;
        Modelo.ListaMateriales.push_back(NuevoMaterial("Propio", 1.0e5, 4.0e4, 100.0, 16));

        for (auto [id, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 300.0, 0.0}, {3, 300.0, 200.0}, {4, 0.0, 0.0},
                                {5, 600.0, 0.0}})
            Modelo.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y));
        PerfilEstruc* ipe100 = Perfil("IPE 100");
        ::Material* acero = Bib.ListaMateriales[0].get();
        Modelo.ListaElementos.push_back(std::make_unique<Viga2>(1, N(1), N(2), ipe100, acero));
        Modelo.ListaElementos.push_back(std::make_unique<Barra2>(2, N(2), N(3), ipe100, acero));
        Modelo.ListaElementos.push_back(std::make_unique<Viga2EA>(3, N(3), N(5), ipe100, acero));
        auto elastica = std::make_unique<Viga2Elas>(4, N(2), N(5), ipe100, Modelo.ListaMateriales[0].get());
        elastica->Rigidez = 2.5;
        Modelo.ListaElementos.push_back(std::move(elastica));
        auto resorte = std::make_unique<ResorteGZ>();
        resorte->ID = 5;
        resorte->N1 = N(2);
        resorte->OrdenGDL1[1] = 1;
        Modelo.ListaElementos.push_back(std::move(resorte));
    }

    void TearDown() override
    {
        SetRecursos(Anteriores);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
    }

    static std::unique_ptr<::Material> NuevoMaterial(const std::string& nombre, double e, double g, double limite,
                                                     int tipo)
    {
        auto m = std::make_unique<::Material>();
        m->Nombre = m->Codigo = nombre;
        m->E = e;
        m->G = g;
        m->LimiteElastico = limite;
        m->TipoMaterialCT = tipo;
        m->GammaM0 = 1.05;
        return m;
    }

    Nudo* N(int id) { return Modelo.BuscaNudo(id); }
    Elemento* E(int id) { return Modelo.BuscaElemento(id); }
    PerfilEstruc* Perfil(const std::string& nombre) { return Modelo.BuscaPerfilNombre(nombre); }

    // The texts of the messages shown since the last call, and forgets them.
    std::vector<std::string> Vistos()
    {
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }

    const Recursos* Anteriores = nullptr;
    Biblioteca Bib;
    Estructura Modelo;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
};
