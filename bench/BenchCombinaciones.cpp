// Combined stresses and profile design on a continuous beam: the pessimal
// stress of every span over all combinations, and the design of every span
// against a family of eighteen I profiles, as the design dialog does on each
// refresh.
#include "elements/Carga.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "model/NuevoPerfilBarra.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace {

// A beam of numVanos spans of 500 cm on simple supports, in S275 and the
// family's middle profile; three groups (permanent: one case; two variable
// groups of three cases with a load on every third span), 9 combinations.
std::unique_ptr<Estructura> Continua(int numVanos)
{
    auto E = std::make_unique<Estructura>();
    auto acero = std::make_unique<Material>();
    acero->Nombre = acero->Codigo = "S275";
    acero->E = 2.1e6;
    acero->LimiteElastico = 2750.0;
    acero->GammaM0 = 1.05;
    acero->TipoMaterialCT = 275;
    Material* m = acero.get();
    E->ListaMateriales.push_back(std::move(acero));
    for (int k = 0; k < 18; ++k) {   // I sections of depth 8 to 60 cm
        const double h = 8.0 + 3.0 * k, b = 0.4 * h, tw = 0.05 * h, tf = 0.07 * h;
        const double iz = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12.0;
        std::string nombre = "I";
        nombre += std::to_string(k);
        auto p = std::make_unique<PerfilEstruc>(nombre, 2 * b * tf + (h - 2 * tf) * tw, 1.0,
                                                iz / 10.0, iz, h * tw, 2 * b * tf);
        p->TipoSeccion = PerfilEstruc::SeccionDobleT;
        p->TipoSeccionPandeoCT = 0;
        p->h = h;
        p->b = b;
        p->tw = tw;
        p->tf = tf;
        E->FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
    }
    PerfilEstruc* perfil = E->FamiliaEspecial->ListaPerfiles[9].get();

    for (int i = 0; i <= numVanos; ++i) {
        E->ListaNudos.push_back(std::make_unique<Nudo>(i + 1, 500.0 * i, 0.0));
        auto l = std::make_unique<Ligadura>();
        l->Nudo = E->ListaNudos.back().get();
        l->Tipo[DX] = i == 0 ? Fijo : Libre;
        l->Tipo[DY] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    for (int i = 0; i < numVanos; ++i)
        E->ListaElementos.push_back(std::make_unique<Viga2>(i + 1, E->ListaNudos[static_cast<std::size_t>(i)].get(),
                                                            E->ListaNudos[static_cast<std::size_t>(i) + 1].get(),
                                                            perfil, m));

    auto grupo = [&](double d, double f) {
        E->ListaGrupos.push_back(std::make_unique<GrupoHipotesis>());
        E->ListaGrupos.back()->GamaDesfResist = d;
        E->ListaGrupos.back()->GamaFavoResist = f;
        return E->ListaGrupos.back().get();
    };
    GrupoHipotesis* grupos[3] = {grupo(1.35, 1.0), grupo(1.5, 0.0), grupo(1.5, 0.0)};
    int id = 0;
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < (g == 0 ? 1 : 3); ++c) {
            E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(++id, "Caso"));
            Hipotesis* h = E->ListaHipotesis.back().get();
            grupos[g]->ListaHipotesis.push_back(h);
            for (int i = 0; i < numVanos; ++i) {
                if (g > 0 && i % 3 != c)
                    continue;
                auto carga = std::make_unique<Carga>();
                carga->Elemento = E->ListaElementos[static_cast<std::size_t>(i)].get();
                carga->Tipo = UNI;
                carga->Dir = YG;
                carga->Param[0] = g == 0 ? -10.0 : (g == 1 ? -15.0 : 5.0);
                h->ListaCargas.push_back(std::move(carga));
            }
        }
    MessageRecorder mensajes;
    E->CalculaEstatico();
    E->GeneraCombinaciones();
    return E;
}

void TensionesCombinadas(benchmark::State& estado)
{
    MessageRecorder mensajes;
    auto E = Continua(static_cast<int>(estado.range(0)));
    std::ofstream sinListado;
    for (auto _ : estado)
        for (const auto& e : E->ListaElementos) {
            double sigma, tau;
            int i, k, c, modo;
            E->CalculaTensionPesima(e.get(), nullptr, sinListado, sigma, tau, i, k, c, modo);
            benchmark::DoNotOptimize(sigma);
        }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(TensionesCombinadas)->Arg(10)->Arg(40);

void DisenoDePerfiles(benchmark::State& estado)
{
    MessageRecorder mensajes;
    auto E = Continua(static_cast<int>(estado.range(0)));
    for (auto _ : estado)
        for (const auto& e : E->ListaElementos) {
            NuevoPerfilBarra r;
            r.ElementoBarra = e.get();
            r.NuevoPerfil = e->Perfil;
            E->DimensionaPerfil(&r, true, true, true, 250.0, 10.0);
            benchmark::DoNotOptimize(r.NuevoPerfil);
        }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(DisenoDePerfiles)->Arg(10)->Arg(40);

}   // namespace
