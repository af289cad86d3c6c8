// Writing and opening model files of regular plane frames of 10,000 and
// 20,000 nodes: the model's tree written as the document saves it, and the
// file parsed and read into an empty model as the document opens it.
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "xml/XmlUtil.h"
#include "PorticoPlano.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Builds the tree under a FRAZOL root from the model's own EscribeXML; both benchmarks use it, so
// the file that is read back matches a save.
XMLUTIL::NodeRef Arbol(const Estructura& E)
{
    XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
    E.EscribeXML(raiz);
    return raiz;
}

void BM_EscribeArchivo(benchmark::State& estado)
{
    auto E = PorticoDeNudos(static_cast<int>(estado.range(0)));
    std::size_t bytes = 0;
    // Each iteration writes to a fresh in-memory stream, so no disk time is measured.
    for (auto _ : estado) {
        std::ostringstream texto;
        XMLUTIL::WriteDocument(texto, Arbol(*E));
        bytes = texto.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    // The size of the last write in megabytes; for example, 25,000,000 bytes reports 25.
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_AbreArchivo(benchmark::State& estado)
{
    const int nudos = static_cast<int>(estado.range(0));
    // One file per size in the system temp folder, named by its node count.
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / ("bench_archivo_" + std::to_string(nudos) + ".xml");
    if (!XMLUTIL::WriteFile(ruta.string(), Arbol(*PorticoDeNudos(nudos)))) {
        estado.SkipWithError("no se pudo escribir el archivo");
        return;
    }
    // Collects the messages raised while reading, so the first one can become the benchmark's
    // error below.
    MessageRecorder mensajes;
    std::size_t leidos = 0;
    for (auto _ : estado) {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta.string());
        // A fresh model each iteration, so every read starts empty.
        Estructura E;
        E.LeeXML(parser.GetRoot(), ruta.string());
        leidos = E.ListaNudos.size();
        benchmark::DoNotOptimize(leidos);
    }
    // The file is removed before the checks, so a failed run leaves nothing behind.
    std::filesystem::remove(ruta);
    // Checked once, on the last read: the node count must equal the size requested.
    if (leidos != static_cast<std::size_t>(nudos))
        estado.SkipWithError("el archivo no se leyo entero");
    else if (!mensajes.Mensajes.empty())
        estado.SkipWithError(mensajes.Mensajes.front().Texto.c_str());
}

}   // namespace

BENCHMARK(BM_EscribeArchivo)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreArchivo)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
