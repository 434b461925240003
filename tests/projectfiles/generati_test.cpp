// Generated projects save the bytes kept from an earlier save, and read back to the same bytes:
// the stored form of every number stays what it was.
#include "ambienteprogetto.h"
#include "edificiogenerato.h"
#include "model/globals.h"
#include "progettogenerato.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

const fs::path CartellaDati = fs::path(LAPIDARA_SOURCE_DIR) / "tests" / "projectfiles" / "dati";

// The values a save writes that a new model leaves as the last project had them.
void DatiDiUnProgrammaAppenaAvviato()
{
    globals::ComuneOpera.clear();
    globals::ProvinciaOpera.clear();
    globals::Committente.clear();
    globals::Progettista.clear();
    globals::MaterialeAttivo.clear();
    globals::SpessoreAttivo = 0;
    globals::WinklerAttivo = 0;
    globals::QuotaAttiva = 0;
    globals::DecretoRiferimento = 0;
}

struct Generato {
    const char* nome;
    std::function<void()> costruisci;
};

const Generato Generati[] = {
    {"progetto-generato", [] { CostruisciProgettoGenerato(2, 12, 8); }},
    {"edificio-generato", [] { CostruisciEdificio(Griglia{2, 2, 1}, 2, 1); }},
};

class ProgettiGenerati : public AmbienteProgetto {
protected:
    fs::path Conservato(const std::string& nome) const { return CartellaDati / nome / (nome + ".mur"); }
};

TEST_F(ProgettiGenerati, SiSalvanoConIByteConservati)
{
    for (const Generato& generato : Generati) {
        SCOPED_TRACE(generato.nome);
        DatiDiUnProgrammaAppenaAvviato();
        generato.costruisci();
        const std::string nome = std::string(generato.nome) + ".mur";
        ASSERT_TRUE(Salva(Percorso(nome)));
        const auto conservati = FileDelSet(Conservato(generato.nome));
        ASSERT_FALSE(conservati.empty());
        EXPECT_EQ(FileDelSet(Percorso(nome)), conservati);
    }
}

TEST_F(ProgettiGenerati, LettiERisalvatiDannoGliStessiByte)
{
    for (const Generato& generato : Generati) {
        SCOPED_TRACE(generato.nome);
        ASSERT_TRUE(Apri(Conservato(generato.nome).string()));
        const std::string nome = std::string(generato.nome) + ".mur";
        ASSERT_TRUE(Salva(Percorso(nome)));
        EXPECT_EQ(FileDelSet(Percorso(nome)), FileDelSet(Conservato(generato.nome)));
        EXPECT_TRUE(NuoviMessaggi().empty());
    }
}

}  // namespace
