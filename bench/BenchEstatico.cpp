// Static analysis of generated plane trusses: assembly (numbering, stiffness,
// load vectors, supports), factorisation, solution of the cases, and the whole
// run with the per-element results and the reactions; the whole run on
// regular plane frames of 500 to 20,000 nodes, with the peak memory.
#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "numerics/Cholesky.h"
#include "platform/core/Mensajes.h"
#include "PorticoPlano.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

namespace {

// A Pratt truss of numNudos nodes (two chords of numNudos/2 nodes, panels of
// 200 cm, depth 300 cm), pinned at the first bottom node and on a roller at
// the last, with four load cases: top-chord loads down, wind on the top
// chord, a point load at midspan, and self weight.
std::unique_ptr<Estructura> Celosia(int numNudos)
{
    auto E = std::make_unique<Estructura>();
    auto acero = std::make_unique<Material>();
    acero->Nombre = acero->Codigo = "S275";
    acero->E = 2.1e6;
    acero->PesoEspecifico = 0.00785;
    Material* m = acero.get();
    E->ListaMateriales.push_back(std::move(acero));
    auto tubo = std::make_unique<PerfilEstruc>("Tubo", 20.0, 100.0, 80.0, 80.0, 10.0, 10.0);
    PerfilEstruc* p = tubo.get();
    E->FamiliaEspecial->ListaPerfiles.push_back(std::move(tubo));

    const int paneles = numNudos / 2;
    std::vector<Nudo*> abajo, arriba;
    for (int i = 0; i < paneles; ++i) {
        E->ListaNudos.push_back(std::make_unique<Nudo>(2 * i + 1, 200.0 * i, 0.0));
        abajo.push_back(E->ListaNudos.back().get());
        E->ListaNudos.push_back(std::make_unique<Nudo>(2 * i + 2, 200.0 * i, 300.0));
        arriba.push_back(E->ListaNudos.back().get());
    }
    int id = 0;
    auto barra = [&](Nudo* a, Nudo* b) {
        E->ListaElementos.push_back(std::make_unique<Barra2>(++id, a, b, p, m));
    };
    for (int i = 0; i < paneles; ++i) {
        barra(abajo[i], arriba[i]);
        if (i + 1 < paneles) {
            barra(abajo[i], abajo[i + 1]);
            barra(arriba[i], arriba[i + 1]);
            barra(i < paneles / 2 ? arriba[i] : abajo[i], i < paneles / 2 ? abajo[i + 1] : arriba[i + 1]);
        }
    }
    auto apoyo = [&](Nudo* n, int tx) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = tx;
        l->Tipo[DY] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    };
    apoyo(abajo.front(), Fijo);
    apoyo(abajo.back(), Libre);

    auto caso = [&](int hid) {
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(hid, "Caso"));
        return E->ListaHipotesis.back().get();
    };
    auto fuerza = [](Hipotesis* h, Nudo* n, double fx, double fy) {
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = n;
        f->Valor[DX] = fx;
        f->Valor[DY] = fy;
        h->ListaFuerzasNodales.push_back(std::move(f));
    };
    Hipotesis* gravitatoria = caso(1);
    Hipotesis* viento = caso(2);
    for (Nudo* n : arriba) {
        fuerza(gravitatoria, n, 0.0, -1000.0);
        fuerza(viento, n, 200.0, 0.0);
    }
    fuerza(caso(3), abajo[paneles / 2], 0.0, -5000.0);
    caso(4)->AnadirPesoPropio = -2;
    return E;
}

// Everything before the factorisation.
void Ensambla(Estructura& E)
{
    E.BorraResultados();
    E.DefineGDL();
    E.NumeraGDL();
    E.EnsamblaRigidez();
    for (const auto& h : E.ListaHipotesis)
        h->EnsamblaCargas(E.NumEcuaciones, &E);
    E.AplicaLigaduras();
}

void BM_Ensamblaje(benchmark::State& estado)
{
    auto E = Celosia(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Ensambla(*E);
        benchmark::ClobberMemory();
    }
    estado.counters["ecuaciones"] = E->NumEcuaciones;
}

void BM_Factorizacion(benchmark::State& estado)
{
    auto E = Celosia(static_cast<int>(estado.range(0)));
    Ensambla(*E);
    for (auto _ : estado) {
        if (!E->FactorizaRigidez())
            estado.SkipWithError("factorizacion fallida");
        benchmark::ClobberMemory();
    }
    estado.counters["ecuaciones"] = E->NumEcuaciones;
}

// Forward and back substitution of the four cases.
void BM_Solucion(benchmark::State& estado)
{
    auto E = Celosia(static_cast<int>(estado.range(0)));
    Ensambla(*E);
    E->FactorizaRigidez();
    for (auto _ : estado) {
        for (const auto& h : E->ListaHipotesis) {
            h->Desp = h->VectorCargas;
            ResuelveCholesky(E->FactorRigidez, h->Desp);
        }
        benchmark::ClobberMemory();
    }
    estado.counters["ecuaciones"] = E->NumEcuaciones;
}

void BM_CalculaEstatico(benchmark::State& estado)
{
    auto E = Celosia(static_cast<int>(estado.range(0)));
    MessageRecorder mensajes;   // a failure shows nothing on the terminal
    for (auto _ : estado) {
        if (!E->CalculaEstatico())
            estado.SkipWithError("calculo fallido");
        benchmark::ClobberMemory();
    }
    estado.counters["ecuaciones"] = E->NumEcuaciones;
}

// Whole static analysis of a frame of range(0) nodes; the process's peak
// resident memory so far in MB.
void BM_PorticoEstatico(benchmark::State& estado)
{
    auto E = PorticoDeNudos(static_cast<int>(estado.range(0)));
    MessageRecorder mensajes;
    for (auto _ : estado) {
        if (!E->CalculaEstatico())
            estado.SkipWithError("calculo fallido");
        benchmark::ClobberMemory();
    }
    estado.counters["ecuaciones"] = E->NumEcuaciones;
    estado.counters["entradas_matriz"] = static_cast<double>(E->Rigidez.Entradas());
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

}   // namespace

BENCHMARK(BM_PorticoEstatico)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ensamblaje)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Factorizacion)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solucion)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculaEstatico)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
