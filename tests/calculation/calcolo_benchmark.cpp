// The whole calculation sequence of a generated modal project (half of its panels with an
// opening, all loaded): 200 panels a storey on 2, 10 and 20 storeys, and 785 a storey on 20.
// Time of one run, time per panel of the building (to compare sizes within one run), and the
// peak resident memory of the process while the project is built and run.
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "platform/scriptedplatform.h"
#include "projectfiles/csalva.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// VmHWM of /proc/self/status, kB; 0 when it cannot be read.
long PiccoMemoriaKB()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmHWM:", 0) == 0)
            return std::stol(riga.substr(6));
    return 0;
}

// Writing 5 to clear_refs starts the peak again from the present resident size.
void AzzeraPiccoMemoria() { std::ofstream("/proc/self/clear_refs") << "5"; }

void SequenzaModale(benchmark::State& state)
{
    platform::ScriptedPlatform piattaforma;
    piattaforma.folders.programFolder = LAPIDARA_SOURCE_DIR;
    const fs::path cartella = fs::temp_directory_path() / ("lapidara-calcolo-bench-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    AzzeraPiccoMemoria();

    const Griglia griglia{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 5};
    CostruisciEdificio(griglia, 2, 1);
    globals::FileAperto = (cartella / "generato.mur").string();
    {
        projectfiles::Csalva salvataggio;
        if (!salvataggio.Nome(globals::FileAperto))
            state.SkipWithError("salvataggio non riuscito");
    }
    for (auto _ : state) {
        Analisi::FinestraCalcolo finestra;
        if (!finestra.Esegui(Analisi::Esecuzione::Sequenza))
            state.SkipWithError("calcolo interrotto");
    }
    const int pannelli = PannelliPerPiano(griglia) * griglia.piani;
    state.counters["pannelli_per_piano"] = PannelliPerPiano(griglia);
    // Seconds per panel of one run.
    state.counters["s_per_pannello"] =
        benchmark::Counter(pannelli, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["messaggi"] = static_cast<double>(piattaforma.messageBoxes.Shown().size());
    state.counters["picco_MB"] = static_cast<double>(PiccoMemoriaKB()) / 1024.0;
    globals::FileAperto.clear();
    globals::InizializzaModello();
    fs::remove_all(cartella);
}

// Storeys and rooms along X (5 rooms along Y): 200 panels a storey for 20 rooms, 785 for 80.
BENCHMARK(SequenzaModale)
    ->ArgNames({"piani", "campateX"})
    ->Args({2, 20})
    ->Args({10, 20})
    ->Args({20, 20})
    ->Args({20, 80})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
