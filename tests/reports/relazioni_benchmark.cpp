// Every report of the generated modal project of 10 storeys and 200 panels a storey (half of
// them with an opening, all loaded), calculated once: time of writing all of them, the dialog's
// Ok with every box ticked. Pauses are the scripted platform's, which does not sleep.
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "platform/scriptedplatform.h"
#include "projectfiles/csalva.h"
#include "reports/stampe.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void TutteLeRelazioni(benchmark::State& state)
{
    platform::ScriptedPlatform piattaforma;
    piattaforma.folders.programFolder = LAPIDARA_SOURCE_DIR;
    const fs::path cartella = fs::temp_directory_path() / ("lapidara-stampe-bench-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const Griglia griglia{10, 20, 5};
    CostruisciEdificio(griglia, 2, 1);
    globals::FileAperto = (cartella / "generato.mur").string();
    if (!projectfiles::Csalva().Nome(globals::FileAperto) ||
        !Analisi::FinestraCalcolo().Esegui(Analisi::Esecuzione::Sequenza))
        state.SkipWithError("calcolo non riuscito");
    for (auto _ : state) {
        reports::Stampe stampe;
        if (!stampe.Ok({.apri = false}) || !stampe.NomeVerSismicaSLD)
            state.SkipWithError("relazioni non scritte");
    }
    std::uintmax_t byte = 0;
    for (const auto& voce : fs::directory_iterator(cartella))
        if (voce.path().extension() == ".rtf")
            byte += fs::file_size(voce.path());
    state.counters["pannelli_per_piano"] = PannelliPerPiano(griglia);
    state.counters["rtf_MB"] = static_cast<double>(byte) / 1e6;
    state.counters["messaggi"] = static_cast<double>(piattaforma.messageBoxes.Shown().size());
    globals::FileAperto.clear();
    globals::InizializzaModello();
    fs::remove_all(cartella);
}

BENCHMARK(TutteLeRelazioni)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
