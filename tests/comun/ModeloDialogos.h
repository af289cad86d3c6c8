// What the tests of the model dialogs share: the program's templates
// registered, messages recorded, dialogs scripted, and a small plane model in
// cm whose nodes carry known degrees of freedom:
//
//   1 (0,0) -beam 1- 2 (300,0) -pinned bar 2- 3 (300,200)
//   4 (600,0) -beam 3- 6 (900,0) -beam 4, pinned at 7, on rotation 1 of 6- 7 (1200,0)
//   spring 5 at 7 joining rotations 0 and 1; beam on elastic foundation 6 from 7 to 10 (1500,0)
//   5 (450,-12.5) joined to nothing
//
// Rotations Z: nodes 1, 2, 4 and 10 one each, 6 and 7 two, 3 none (only a
// pinned bar reaches it); node 5 has no degree of freedom at all.
#pragma once

#include "elements/Barra2.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

class ModeloDialogos : public testing::Test {
protected:
    void SetUp() override
    {
        Anteriores = SetRecursos(&RecursosFrazol());
        Modelo.UnidadesL = 1;
        for (auto [id, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 300.0, 0.0}, {3, 300.0, 200.0}, {4, 600.0, 0.0},
                                {5, 450.0, -12.5}, {6, 900.0, 0.0}, {7, 1200.0, 0.0}, {10, 1500.0, 0.0}})
            Modelo.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y));
        Perfil = std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 0.0, 0.0);
        Acero.Nombre = "S275";
        Modelo.ListaElementos.push_back(std::make_unique<Viga2>(1, N(1), N(2), Perfil.get(), &Acero));
        Modelo.ListaElementos.push_back(std::make_unique<Barra2>(2, N(2), N(3), Perfil.get(), &Acero));
        Modelo.ListaElementos.push_back(std::make_unique<Viga2>(3, N(4), N(6), Perfil.get(), &Acero));
        auto articulada = std::make_unique<Viga2EA>(4, N(6), N(7), Perfil.get(), &Acero);
        const int segundoGiro[3] = {0, 0, 1};
        articulada->SetOrdenGDL(N(6), segundoGiro);
        Modelo.ListaElementos.push_back(std::move(articulada));
        auto resorte = std::make_unique<ResorteGZ>();
        resorte->ID = 5;
        resorte->N1 = N(7);
        resorte->OrdenGDL1[1] = 1;
        resorte->Rigidez = 1000.0;
        Modelo.ListaElementos.push_back(std::move(resorte));
        Modelo.ListaElementos.push_back(std::make_unique<Viga2Elas>(6, N(7), N(10), Perfil.get(), &Acero));
        Modelo.DefineGDL();

        Modelo.ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Viento"));
        Modelo.ListaHipotesis.push_back(std::make_unique<Hipotesis>(2, "Nieve"));
        Modelo.ListaHipotesis[1]->AnadirPesoPropio = -2;
    }

    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        SetRecursos(Anteriores);
    }

    Nudo* N(int id) const
    {
        for (const auto& n : Modelo.ListaNudos)
            if (n->ID == id)
                return n.get();
        return nullptr;
    }
    Elemento* E(int id) const { return Modelo.BuscaElemento(id); }
    Hipotesis* H(int i) const { return Modelo.ListaHipotesis[i].get(); }

    // The texts of a combo or list box's items, in the order shown.
    static std::vector<std::string> Items(const CListaTextos& lista)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.GetCount(); ++i)
            textos.push_back(lista.GetTextoItem(i));
        return textos;
    }

    const Recursos* Anteriores = nullptr;
    ::Estructura Modelo;
    std::unique_ptr<PerfilEstruc> Perfil;
    ::Material Acero;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
};
