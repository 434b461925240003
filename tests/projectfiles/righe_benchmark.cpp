// Reading the fields of the generated project's two largest files (applied loads and panels)
// from memory, one core, beside a plain pass over the same bytes (split the fields, convert the
// numbers) in the same run: the cost of the reader alone, without the disk and the model.
#include "passaggiosemplice.h"
#include "platform/scriptedplatform.h"
#include "progettogenerato.h"
#include "projectfiles/csalva.h"
#include "projectfiles/righe.h"
#include "textio/files.h"
#include "textio/numbers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The bytes of the generated project's applied loads and panels, saved once.
struct FileGenerati {
    std::string carichi;
    std::string pannelli;

    FileGenerati()
    {
        platform::ScriptedPlatform piattaforma;
        const fs::path radice = fs::temp_directory_path() / ("lapidara-righe-" + std::to_string(std::random_device{}()));
        fs::create_directories(radice / "programma" / "Files" / "Materiale");
        piattaforma.folders.programFolder = radice / "programma";
        piattaforma.folders.userDataFolder = radice / "utente";
        CostruisciProgettoGenerato(10, 200, 8);
        projectfiles::Csalva salvataggio;
        if (salvataggio.Nome((radice / "edificio.mur").string())) {
            carichi = textio::ReadFileBytes(radice / "edificio.muc2008");
            pannelli = textio::ReadFileBytes(radice / "edificio.muq");
        }
        fs::remove_all(radice);
    }
};

const FileGenerati& Generati()
{
    static const FileGenerati file;
    return file;
}

void Conta(benchmark::State& state, const std::string& byte)
{
    if (byte.empty())
        state.SkipWithError("salvataggio non riuscito");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * byte.size()));
}

void BM_ScomponiCarichi(benchmark::State& state)
{
    const std::string& byte = Generati().carichi;
    for (auto _ : state)
        benchmark::DoNotOptimize(Scomponi(byte));
    Conta(state, byte);
}

// Group headers ("Carico1",1) and their applications (i,j,"key","ecc","inc"), read as opening reads them.
void BM_LeggiCarichi(benchmark::State& state)
{
    const std::string& byte = Generati().carichi;
    for (auto _ : state) {
        projectfiles::Righe righe{std::string(byte)};
        std::size_t letti = 0;
        while (!righe.Finite()) {
            textio::RecordReader intestazione = righe.Prossima();
            benchmark::DoNotOptimize(intestazione.ReadText());
            const int16_t numero = intestazione.ReadInt16();
            for (int16_t i = 0; i < numero && !righe.Finite(); ++i) {
                textio::RecordReader r = righe.Prossima();
                letti += static_cast<std::size_t>(r.ReadInt16() + r.ReadInt16());
                benchmark::DoNotOptimize(r.ReadText());
                benchmark::DoNotOptimize(textio::LeadingSingleText(r.ReadText()));
                benchmark::DoNotOptimize(textio::LeadingSingleText(r.ReadText()));
            }
        }
        benchmark::DoNotOptimize(letti);
    }
    Conta(state, byte);
}

void BM_ScomponiPannelli(benchmark::State& state)
{
    const std::string& byte = Generati().pannelli;
    for (auto _ : state)
        benchmark::DoNotOptimize(Scomponi(byte));
    Conta(state, byte);
}

// Storey groups (a count) of panel lines, each field read as its kind.
void BM_LeggiPannelli(benchmark::State& state)
{
    const std::string& byte = Generati().pannelli;
    for (auto _ : state) {
        projectfiles::Righe righe{std::string(byte)};
        int64_t letti = 0;
        while (!righe.Finite()) {
            const int16_t numero = righe.Prossima().ReadInt16();
            for (int16_t i = 0; i < numero && !righe.Finite(); ++i) {
                textio::RecordReader r = righe.Prossima();
                letti += r.ReadBoolean();
                for (int campo = 0; campo < 4; ++campo)
                    letti += r.ReadInt16();
                letti += r.ReadInt32();
                for (int campo = 0; campo < 4; ++campo)
                    benchmark::DoNotOptimize(r.ReadText());
                for (int campo = 0; campo < 6; ++campo)
                    letti += r.ReadInt16();
                benchmark::DoNotOptimize(r.ReadText());
                letti += static_cast<int64_t>(r.ReadSingle());
            }
        }
        benchmark::DoNotOptimize(letti);
    }
    Conta(state, byte);
}

}  // namespace

BENCHMARK(BM_ScomponiCarichi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeggiCarichi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScomponiPannelli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeggiPannelli)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
