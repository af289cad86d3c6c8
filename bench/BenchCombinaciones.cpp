// Combined stresses and profile design: the pessimal stress of every bar
// over all combinations, and the design of every bar against a family of
// eighteen I profiles, as the design dialog does on each refresh; on a
// continuous beam with 9 combinations and on a 14-bar frame with ten groups
// of three cases (59,049 combinations).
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
#include <string>
#include <vector>

namespace {

// Eighteen I sections of depth 8 to 60 cm in the model's own family.
void FamiliaI(Estructura& E)
{
    for (int k = 0; k < 18; ++k) {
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
        E.FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
    }
}

Material* Acero(Estructura& E)
{
    auto acero = std::make_unique<Material>();
    acero->Nombre = acero->Codigo = "S275";
    acero->E = 2.1e6;
    acero->LimiteElastico = 2750.0;
    acero->GammaM0 = 1.05;
    acero->TipoMaterialCT = 275;
    E.ListaMateriales.push_back(std::move(acero));
    return E.ListaMateriales.back().get();
}

// A beam of numVanos spans of 500 cm on simple supports, in S275 and the
// family's middle profile; three groups (permanent: one case; two variable
// groups of three cases with a load on every third span), 9 combinations.
std::unique_ptr<Estructura> Continua(int numVanos)
{
    auto E = std::make_unique<Estructura>();
    Material* m = Acero(*E);
    FamiliaI(*E);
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

// A frame of two storeys of 350 cm and three bays of 500 cm: four columns
// fixed at the base and three beams per level (14 bars), in the family's
// middle profile. Ten groups of three
// cases: the first permanent (1.35, 1.0), the rest variable (1.5, 0); case c
// of group g puts a uniform load on one beam and a horizontal force at one
// node, both chosen by g and c, so that every case gives every bar forces.
std::unique_ptr<Estructura> Portico14()
{
    auto E = std::make_unique<Estructura>();
    Material* m = Acero(*E);
    FamiliaI(*E);
    PerfilEstruc* perfil = E->FamiliaEspecial->ListaPerfiles[9].get();
    const int columnas = 4, niveles = 3;
    std::vector<std::vector<Nudo*>> nudo(niveles, std::vector<Nudo*>(columnas));
    int id = 0;
    for (int k = 0; k < niveles; ++k)
        for (int c = 0; c < columnas; ++c) {
            E->ListaNudos.push_back(std::make_unique<Nudo>(++id, 500.0 * c, 350.0 * k));
            nudo[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = E->ListaNudos.back().get();
        }
    int eid = 0;
    std::vector<Elemento*> vigas;
    auto barra = [&](Nudo* a, Nudo* b) {
        E->ListaElementos.push_back(std::make_unique<Viga2>(++eid, a, b, perfil, m));
        return E->ListaElementos.back().get();
    };
    for (std::size_t k = 1; k < niveles; ++k) {
        for (std::size_t c = 0; c < columnas; ++c)
            barra(nudo[k - 1][c], nudo[k][c]);
        for (std::size_t c = 0; c + 1 < columnas; ++c)
            vigas.push_back(barra(nudo[k][c], nudo[k][c + 1]));
    }
    for (std::size_t c = 0; c < columnas; ++c) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = nudo[0][c];
        l->Tipo[DX] = l->Tipo[DY] = l->Tipo[GZ] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    int h = 0;
    for (int g = 0; g < 10; ++g) {
        E->ListaGrupos.push_back(std::make_unique<GrupoHipotesis>());
        GrupoHipotesis* grupo = E->ListaGrupos.back().get();
        grupo->GamaDesfResist = g == 0 ? 1.35 : 1.5;
        grupo->GamaFavoResist = g == 0 ? 1.0 : 0.0;
        for (int c = 0; c < 3; ++c, ++h) {
            E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(h + 1, "Caso"));
            Hipotesis* caso = E->ListaHipotesis.back().get();
            grupo->ListaHipotesis.push_back(caso);
            auto carga = std::make_unique<Carga>();
            carga->Elemento = vigas[static_cast<std::size_t>(h) % vigas.size()];
            carga->Tipo = UNI;
            carga->Dir = YG;
            carga->Param[0] = g == 0 ? -20.0 : -2.0 - (h % 5);
            caso->ListaCargas.push_back(std::move(carga));
            auto f = std::make_unique<FuerzaNodal>();
            f->Nudo = nudo[1 + static_cast<std::size_t>(h % 2)][static_cast<std::size_t>(h % columnas)];
            f->Valor[DX] = (h % 3 == 1 ? -1.0 : 1.0) * (200.0 + 50.0 * (h % 4));
            caso->ListaFuerzasNodales.push_back(std::move(f));
        }
    }
    MessageRecorder mensajes;
    E->CalculaEstatico();
    E->GeneraCombinaciones();
    return E;
}

void TensionesPortico14(benchmark::State& estado)
{
    MessageRecorder mensajes;
    auto E = Portico14();
    std::ofstream sinListado;
    for (auto _ : estado)
        for (const auto& e : E->ListaElementos) {
            double sigma, tau;
            int i, k, c, modo;
            E->CalculaTensionPesima(e.get(), nullptr, sinListado, sigma, tau, i, k, c, modo);
            benchmark::DoNotOptimize(sigma);
        }
    estado.SetItemsProcessed(estado.iterations() * static_cast<long long>(E->ListaElementos.size()));
}
BENCHMARK(TensionesPortico14)->Unit(benchmark::kMillisecond);

void DisenoPortico14(benchmark::State& estado)
{
    MessageRecorder mensajes;
    auto E = Portico14();
    for (auto _ : estado)
        for (const auto& e : E->ListaElementos) {
            NuevoPerfilBarra r;
            r.ElementoBarra = e.get();
            r.NuevoPerfil = e->Perfil;
            E->DimensionaPerfil(&r, true, true, true, 250.0, 10.0);
            benchmark::DoNotOptimize(r.NuevoPerfil);
        }
    estado.SetItemsProcessed(estado.iterations() * static_cast<long long>(E->ListaElementos.size()));
}
BENCHMARK(DisenoPortico14)->Unit(benchmark::kMillisecond);

}   // namespace
