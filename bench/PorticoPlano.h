// A regular plane frame for the benchmarks: bays of 500 cm and storeys of
// 350 cm of beams (one tube profile, steel), fixed at the base, nodes listed
// storey by storey; three load cases: 20 kg/cm down on every beam, 300 kg of
// wind at every node of the windward column, and self weight.
#pragma once

#include "elements/Carga.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"

#include <memory>
#include <vector>

// columnas x niveles nodes (niveles - 1 storeys above the base).
inline std::unique_ptr<Estructura> PorticoPlano(int columnas, int niveles)
{
    auto E = std::make_unique<Estructura>();
    auto acero = std::make_unique<Material>();
    acero->Nombre = acero->Codigo = "S275";
    acero->E = 2.1e6;
    acero->G = 8.1e5;
    acero->PesoEspecifico = 0.00785;
    acero->LimiteElastico = 2750.0;
    Material* m = acero.get();
    E->ListaMateriales.push_back(std::move(acero));
    auto tubo = std::make_unique<PerfilEstruc>("Tubo", 60.0, 9000.0, 6000.0, 6000.0, 30.0, 30.0);
    PerfilEstruc* p = tubo.get();
    E->FamiliaEspecial->ListaPerfiles.push_back(std::move(tubo));
    E->MaterialDefecto = m;
    E->PerfilDefecto = p;
    E->FamiliaPerfilDefecto = E->FamiliaEspecial.get();

    std::vector<std::vector<Nudo*>> nudo(niveles, std::vector<Nudo*>(columnas));
    int id = 0;
    for (int k = 0; k < niveles; ++k)
        for (int c = 0; c < columnas; ++c) {
            E->ListaNudos.push_back(std::make_unique<Nudo>(++id, 500.0 * c, 350.0 * k));
            nudo[k][c] = E->ListaNudos.back().get();
        }
    int eid = 0;
    std::vector<Elemento*> vigas;
    for (int k = 1; k < niveles; ++k) {
        for (int c = 0; c < columnas; ++c)
            E->ListaElementos.push_back(std::make_unique<Viga2>(++eid, nudo[k - 1][c], nudo[k][c], p, m));
        for (int c = 0; c + 1 < columnas; ++c) {
            E->ListaElementos.push_back(std::make_unique<Viga2>(++eid, nudo[k][c], nudo[k][c + 1], p, m));
            vigas.push_back(E->ListaElementos.back().get());
        }
    }
    for (int c = 0; c < columnas; ++c) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = nudo[0][c];
        l->Tipo[DX] = l->Tipo[DY] = l->Tipo[GZ] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    for (int h = 1; h <= 3; ++h)
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(h, "Caso"));
    for (Elemento* v : vigas) {
        auto carga = std::make_unique<Carga>();
        carga->Elemento = v;
        carga->Tipo = UNI;
        carga->Dir = YG;
        carga->Param[0] = -20.0;
        E->ListaHipotesis[0]->ListaCargas.push_back(std::move(carga));
    }
    for (int k = 1; k < niveles; ++k) {
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = nudo[k][0];
        f->Valor[DX] = 300.0;
        E->ListaHipotesis[1]->ListaFuerzasNodales.push_back(std::move(f));
    }
    E->ListaHipotesis[2]->AnadirPesoPropio = -2;
    return E;
}

// The frame of about numNudos nodes the benchmarks use: 500 (20 x 25),
// 2,000 (40 x 50), 5,000 (50 x 100), 20,000 (100 x 200).
inline std::unique_ptr<Estructura> PorticoDeNudos(int numNudos)
{
    switch (numNudos) {
    case 500: return PorticoPlano(20, 25);
    case 2000: return PorticoPlano(40, 50);
    case 5000: return PorticoPlano(50, 100);
    default: return PorticoPlano(100, numNudos / 100);   // 10,000 and 20,000: 100 per storey
    }
}
