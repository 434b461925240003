// Open and save of a generated project of 10 storeys x 200 panels with 8 applied loads per
// panel, one core, beside a plain pass over the same bytes (read the files, split the
// fields, convert the numbers), a plain write of the same bytes, the same files each written
// new and renamed over the old one (what any save that never leaves a file half written
// does, unflushed), and the same bytes written into one file flushed once to the disk, which
// a save, flushes and journal included, is measured against, in the same run.
#include "finestradoppia.h"
#include "passaggiosemplice.h"
#include "platform/scriptedplatform.h"
#include "progettogenerato.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "textio/files.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A temporary project folder and a program folder with empty archives.
class Cartelle {
public:
    explicit Cartelle(platform::ScriptedPlatform& piattaforma)
        : radice_(fs::temp_directory_path() / ("lapidara-bench-" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(radice_ / "programma" / "Files" / "Materiale");
        fs::create_directories(radice_ / "copia");
        piattaforma.folders.programFolder = radice_ / "programma";
        piattaforma.folders.userDataFolder = radice_ / "utente";
    }
    ~Cartelle() { fs::remove_all(radice_); }
    std::string Progetto() const { return (radice_ / "edificio.mur").string(); }
    fs::path Copia(const fs::path& file) const { return radice_ / "copia" / file.filename(); }

    // The files of the saved project.
    std::vector<fs::path> FileDelProgetto() const
    {
        std::vector<fs::path> file;
        for (const auto& voce : fs::directory_iterator(radice_))
            if (voce.is_regular_file() && voce.path().stem() == "edificio")
                file.push_back(voce.path());
        return file;
    }

private:
    fs::path radice_;
};

bool Salva(const std::string& percorso)
{
    projectfiles::Csalva salvataggio;
    return salvataggio.Nome(percorso);
}

// The generated project, saved once.
struct ProgettoSalvato {
    platform::ScriptedPlatform piattaforma;
    Cartelle cartelle{piattaforma};
    bool salvato = false;

    ProgettoSalvato()
    {
        CostruisciProgettoGenerato(10, 200, 8);
        salvato = Salva(cartelle.Progetto());
    }

    // The bytes of the set, per iteration, in the benchmark's figures.
    void ContaByte(benchmark::State& state) const
    {
        std::size_t byte = 0;
        for (const fs::path& file : cartelle.FileDelProgetto())
            byte += fs::file_size(file);
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * byte));
    }
};

std::string LeggiTutto(const fs::path& percorso)
{
    std::string byte(fs::file_size(percorso), '\0');
    std::FILE* file = std::fopen(percorso.c_str(), "rb");
    if (file == nullptr)
        return {};
    byte.resize(std::fread(byte.data(), 1, byte.size(), file));
    std::fclose(file);
    return byte;
}

void BM_PassaggioSemplice(benchmark::State& state)
{
    ProgettoSalvato progetto;
    if (!progetto.salvato)
        state.SkipWithError("salvataggio non riuscito");
    const std::vector<fs::path> file = progetto.cartelle.FileDelProgetto();
    for (auto _ : state)
        for (const fs::path& percorso : file)
            benchmark::DoNotOptimize(Scomponi(LeggiTutto(percorso)));
    progetto.ContaByte(state);
}

void BM_Apri(benchmark::State& state)
{
    ProgettoSalvato progetto;
    if (!progetto.salvato)
        state.SkipWithError("salvataggio non riuscito");
    FinestraDoppia finestra;
    for (auto _ : state) {
        projectfiles::Capri apertura(finestra);
        if (!apertura.Nome(progetto.cartelle.Progetto()))
            state.SkipWithError("apertura non riuscita");
    }
    progetto.ContaByte(state);
}

// Each file of the saved project written by `scrivi` to its copy, every iteration.
template <class Scrivi>
void ScriviCopie(benchmark::State& state, Scrivi scrivi)
{
    ProgettoSalvato progetto;
    if (!progetto.salvato)
        state.SkipWithError("salvataggio non riuscito");
    std::vector<std::pair<fs::path, std::string>> file;
    for (const fs::path& percorso : progetto.cartelle.FileDelProgetto())
        file.emplace_back(progetto.cartelle.Copia(percorso), LeggiTutto(percorso));
    for (auto _ : state)
        for (const auto& [percorso, byte] : file)
            if (!scrivi(percorso, byte))
                state.SkipWithError("scrittura non riuscita");
    progetto.ContaByte(state);
}

void BM_ScritturaSemplice(benchmark::State& state)
{
    ScriviCopie(state, [](const fs::path& percorso, const std::string& byte) {
        std::FILE* f = std::fopen(percorso.c_str(), "wb");
        return f != nullptr && std::fwrite(byte.data(), 1, byte.size(), f) == byte.size() && std::fclose(f) == 0;
    });
}

void BM_SostituzioneSemplice(benchmark::State& state)
{
    ScriviCopie(state, [](const fs::path& percorso, const std::string& byte) {
        const std::string nuovo = percorso.string() + ".nuovo";
        const int f = open(nuovo.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        return f >= 0 && write(f, byte.data(), byte.size()) == static_cast<ssize_t>(byte.size()) && close(f) == 0
               && std::rename(nuovo.c_str(), percorso.c_str()) == 0;
    });
}

void BM_ScritturaUnicaSulDisco(benchmark::State& state)
{
    ProgettoSalvato progetto;
    if (!progetto.salvato)
        state.SkipWithError("salvataggio non riuscito");
    std::string byte;
    for (const fs::path& percorso : progetto.cartelle.FileDelProgetto())
        byte += LeggiTutto(percorso);
    const std::string unico = progetto.cartelle.Copia("edificio.tutto").string();
    for (auto _ : state) {
        const int f = open(unico.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (f < 0 || write(f, byte.data(), byte.size()) != static_cast<ssize_t>(byte.size()) || fsync(f) != 0)
            state.SkipWithError("scrittura non riuscita");
        close(f);
    }
    progetto.ContaByte(state);
}

void BM_Salva(benchmark::State& state)
{
    ProgettoSalvato progetto;
    for (auto _ : state)
        if (!Salva(progetto.cartelle.Progetto()))
            state.SkipWithError("salvataggio non riuscito");
    progetto.ContaByte(state);
}

}  // namespace

BENCHMARK(BM_PassaggioSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apri)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScritturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SostituzioneSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScritturaUnicaSulDisco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salva)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
