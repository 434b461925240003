// Open and save of a generated project of 10 storeys x 200 panels with 8 applied loads per
// panel, one core.
#include "finestradoppia.h"
#include "platform/scriptedplatform.h"
#include "progettogenerato.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// A temporary project folder and a program folder with empty archives.
class Cartelle {
public:
    explicit Cartelle(platform::ScriptedPlatform& piattaforma)
        : radice_(fs::temp_directory_path() / ("lapidara-bench-" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(radice_ / "programma" / "Files" / "Materiale");
        piattaforma.folders.programFolder = radice_ / "programma";
        piattaforma.folders.userDataFolder = radice_ / "utente";
    }
    ~Cartelle() { fs::remove_all(radice_); }
    std::string Progetto() const { return (radice_ / "edificio.mur").string(); }

private:
    fs::path radice_;
};

bool Salva(const std::string& percorso)
{
    projectfiles::Csalva salvataggio;
    return salvataggio.Nome(percorso);
}

void BM_Salva(benchmark::State& state)
{
    platform::ScriptedPlatform piattaforma;
    Cartelle cartelle(piattaforma);
    CostruisciProgettoGenerato(10, 200, 8);
    for (auto _ : state)
        if (!Salva(cartelle.Progetto()))
            state.SkipWithError("salvataggio non riuscito");
}

void BM_Apri(benchmark::State& state)
{
    platform::ScriptedPlatform piattaforma;
    Cartelle cartelle(piattaforma);
    CostruisciProgettoGenerato(10, 200, 8);
    if (!Salva(cartelle.Progetto()))
        state.SkipWithError("salvataggio non riuscito");
    FinestraDoppia finestra;
    for (auto _ : state) {
        projectfiles::Capri apertura(finestra);
        if (!apertura.Nome(cartelle.Progetto()))
            state.SkipWithError("apertura non riuscita");
    }
}

}  // namespace

BENCHMARK(BM_Salva)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apri)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
