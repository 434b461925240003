// A whole project set from one input: the input is split at each byte 0x1E into the main
// file and its companions (in the order of Separati). The set is opened as the main window
// opens it; a project the reader accepts is saved, opened and saved again, and both saves
// must be byte-equal; then the whole calculation runs on it.
#include "ambientefuzz.h"
#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "projectfiles/interfacciafinestra.h"
#include "textio/files.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr char Separatore = '\x1e';
constexpr std::array<std::string_view, 14> Separati = {
    ".mur", ".sis", ".quo", ".ma1", ".att", ".nod", ".muq", ".cc2008", ".SetCarico", ".muc2008",
    ".cdc", ".cc1", ".muc", ".sez"};
// Every file a save writes, to compare two saves.
constexpr std::array<std::string_view, 16> Salvati = {
    ".mur", ".sis", ".quo", ".ma1", ".att", ".nod", ".muq", ".cc2008", ".SetCarico", ".muc2008",
    ".cdc", ".cc1", ".sez", ".trv", ".ParMasc", ".CdcMasc"};

class FinestraMuta : public projectfiles::InterfacciaFinestra {
public:
    void AggiornaComboQuoteMateriali() override {}
    void VerificaSeparatoreDecimale() override {}
};

AmbienteFuzz& Ambiente()
{
    static AmbienteFuzz ambiente;
    return ambiente;
}

void ScriviInsieme(const fs::path& cartella, std::string_view input)
{
    std::size_t inizio = 0;
    for (std::string_view suffisso : Separati) {
        if (inizio > input.size())
            return;
        std::size_t fine = input.find(Separatore, inizio);
        if (fine == std::string_view::npos)
            fine = input.size();
        textio::WriteFileAtomic(cartella / ("p" + std::string(suffisso)), input.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
}

bool Apri(const fs::path& cartella)
{
    FinestraMuta finestra;
    globals::InizializzaModello();
    globals::FileAperto = (cartella / "p.mur").string();
    return projectfiles::Capri(finestra).Nome(globals::FileAperto);
}

bool Salva(const fs::path& cartella)
{
    globals::FileAperto = (cartella / "p.mur").string();
    return projectfiles::Csalva().Nome(globals::FileAperto);
}

std::string Leggi(const fs::path& file)
{
    return fs::exists(file) ? textio::ReadFileBytes(file) : std::string("<assente>");
}

// What is read is what is saved: a save of the reopened save gives the same bytes.
void Confronta(const fs::path& prima, const fs::path& seconda)
{
    for (std::string_view suffisso : Salvati) {
        const std::string nome = "p" + std::string(suffisso);
        if (Leggi(prima / nome) != Leggi(seconda / nome)) {
            std::fprintf(stderr, "save/open/save differs in %s\n", nome.c_str());
            std::abort();
        }
    }
}

void Calcola()
{
    Analisi::FinestraCalcolo finestra;
    finestra.Apertura();
    finestra.Esegui(Analisi::Esecuzione::Sequenza);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    AmbienteFuzz& ambiente = Ambiente();
    ambiente.DimenticaMessaggi();
    const fs::path ingresso = ambiente.Cartella("ingresso");
    const fs::path prima = ambiente.Cartella("prima");
    const fs::path seconda = ambiente.Cartella("seconda");
    ScriviInsieme(ingresso, Testo(data, size));
    // The main window catches what a command throws and shows it: not a crash.
    try {
        if (!Apri(ingresso) || !Salva(prima) || !Apri(prima) || !Salva(seconda))
            return 0;
        Confronta(prima, seconda);
        Calcola();
    } catch (const std::exception&) {
    }
    return 0;
}
