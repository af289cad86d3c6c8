// Global stability analysis of a pinned column meshed in m plane beams
// (3 (m + 1) equations), and of regular plane frames of 500 to 20,000 nodes
// after their static analysis: the geometric matrix of every case, then per
// pass one substitution and one product by it.
#include "elements/Carga.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "PorticoPlano.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Column of 400 cm along Y, pinned at the base, on a roller at the top, 1000 down there.
std::unique_ptr<Estructura> Columna(int m)
{
    auto E = std::make_unique<Estructura>();
    auto acero = std::make_unique<Material>();
    acero->Nombre = acero->Codigo = "S275";
    acero->E = 2.1e6;
    Material* mat = acero.get();
    E->ListaMateriales.push_back(std::move(acero));
    auto tubo = std::make_unique<PerfilEstruc>("Tubo", 20.0, 100.0, 80.0, 80.0, 10.0, 10.0);
    PerfilEstruc* p = tubo.get();
    E->FamiliaEspecial->ListaPerfiles.push_back(std::move(tubo));
    for (int i = 0; i <= m; ++i)
        E->ListaNudos.push_back(std::make_unique<Nudo>(i + 1, 0.0, 400.0 * i / m));
    for (int i = 0; i < m; ++i)
        E->ListaElementos.push_back(
            std::make_unique<Viga2>(i + 1, E->ListaNudos[i].get(), E->ListaNudos[i + 1].get(), p, mat));
    auto apoyo = [&](Nudo* n, int ty) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = Fijo;
        l->Tipo[DY] = ty;
        E->ListaLigaduras.push_back(std::move(l));
    };
    apoyo(E->ListaNudos.front().get(), Fijo);
    apoyo(E->ListaNudos.back().get(), Libre);
    E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Axil"));
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = E->ListaNudos.back().get();
    f->Valor[DY] = -1000.0;
    E->ListaHipotesis.back()->ListaFuerzasNodales.push_back(std::move(f));
    return E;
}

void BM_CalculaEstabilidad(benchmark::State& state)
{
    MessageRecorder mensajes;
    auto E = Columna(static_cast<int>(state.range(0)));
    if (!E->CalculaEstatico()) {
        state.SkipWithError("static analysis failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(E->CalculaEstabilidad());
    state.counters["ecuaciones"] = E->NumEcuaciones;
}
BENCHMARK(BM_CalculaEstabilidad)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PorticoEstabilidad(benchmark::State& state)
{
    MessageRecorder mensajes;
    auto E = PorticoDeNudos(static_cast<int>(state.range(0)));
    if (!E->CalculaEstatico()) {
        state.SkipWithError("static analysis failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(E->CalculaEstabilidad());
    state.counters["ecuaciones"] = E->NumEcuaciones;
}
BENCHMARK(BM_PorticoEstabilidad)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}   // namespace
