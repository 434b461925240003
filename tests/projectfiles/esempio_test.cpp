// The shipped examples: written by the program's writer, and stable through open and save.
#include "ambienteprogetto.h"
#include "casaduepiani.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

const fs::path CartellaEsempi = fs::path(LAPIDARA_SOURCE_DIR) / "examples";

std::vector<fs::path> TuttiGliEsempi()
{
    std::vector<fs::path> esempi;
    for (const auto& voce : fs::directory_iterator(CartellaEsempi))
        if (voce.path().extension() == ".mur")
            esempi.push_back(voce.path());
    return esempi;
}

class Esempi : public AmbienteProgetto {};

TEST_F(Esempi, LaCasaDuePianiEQuellaCheScriveIlProgramma)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso("casa-due-piani.mur")));
    const auto scritti = FileDelSet(Percorso("casa-due-piani.mur"));
    const auto spediti = FileDelSet(CartellaEsempi / "casa-due-piani.mur");
    // Not the older .cc1 and .muc, removed once the current files hold loads, nor the pier
    // files, left alone without piers.
    ASSERT_EQ(scritti.size(), 13u);
    EXPECT_EQ(spediti, scritti);
}

TEST_F(Esempi, AperturaESalvataggioRipetutiDannoGliStessiByte)
{
    const auto esempi = TuttiGliEsempi();
    ASSERT_FALSE(esempi.empty());
    for (const fs::path& esempio : esempi) {
        SCOPED_TRACE(esempio.string());
        ASSERT_TRUE(Apri(esempio.string()));
        fs::create_directories(cartella / "primo");
        fs::create_directories(cartella / "secondo");
        const fs::path primo = cartella / "primo" / esempio.filename();
        const fs::path secondo = cartella / "secondo" / esempio.filename();
        ASSERT_TRUE(Salva(primo.string()));
        ASSERT_TRUE(Apri(primo.string()));
        ASSERT_TRUE(Salva(secondo.string()));
        EXPECT_EQ(FileDelSet(primo), FileDelSet(secondo));
        EXPECT_EQ(FileDelSet(primo), FileDelSet(esempio));
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        fs::remove_all(cartella / "primo");
        fs::remove_all(cartella / "secondo");
    }
}

}  // namespace
