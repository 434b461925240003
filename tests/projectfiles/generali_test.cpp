// The main file, the base name of the set and what an open or a save does as a whole.
#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "projectfiles/fileprogetto.h"
#include "projectfiles/filegenerali.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Covers how a main file's path gives the base name its companion files share, which fields the
// main file holds, and what an unreadable main file does to the open project. The tests fill the
// globals, save through the fixture, often replace the main file with hand-written text, and open
// it again. The globals outlive a save, so several tests set them to another value before opening,
// to prove that the expected one came from the file.
TEST(NomeBase, IlPercorsoMenoGliUltimiQuattroCaratteri)
{
    const struct {
        std::string percorso;
        std::string base;
    } casi[] = {
        {"/p/casa.mur", "/p/casa"},
        {"/p/casa.txt", "/p/casa"},
        {"/p/casa.abcd", "/p/casa."},
        {"/p/caseùùùù", "/p/case"},  // four characters of two bytes each
        {"/p/città.mur", "/p/città"},
    };
    for (const auto& c : casi) {
        const auto file = projectfiles::FileProgetto::Da(c.percorso);
        ASSERT_TRUE(file) << c.percorso;
        EXPECT_EQ(file->base, c.base);
        // The main file keeps the path it was given, whatever its ending; only the companions are
        // built from the base.
        EXPECT_EQ(file->principale, c.percorso);
        EXPECT_EQ(file->Compagno(".sis"), c.base + ".sis");
    }
}

TEST(NomeBase, NessunaBaseConQuattroCaratteriOMeno)
{
    // Characters are counted, not bytes: "èèèè" is eight bytes long but only four characters,
    // which leaves nothing for a base.
    for (const char* percorso : {"", "a", ".mu", ".mur", "èèèè"})
        EXPECT_FALSE(projectfiles::FileProgetto::Da(percorso)) << percorso;
}

class FileGenerali : public AmbienteProgetto {};

TEST_F(FileGenerali, ScriveDatiGeneraliVersioneDelProgrammaEDecreto)
{
    globals::ComuneOpera = "Foligno, frazione Sant'Eraclio";
    globals::ProvinciaOpera = "PG";
    globals::TitoloOpera = "Casa";
    globals::Committente = "Rossi";
    globals::Progettista = "Bianchi";
    globals::DecretoRiferimento = 1;
    // A save ignores this 10: it writes the program's own version, 112, and leaves that in the
    // global as well.
    globals::VersioneFile = 10;
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_EQ(Leggi(".mur"), "\"Foligno, frazione Sant'Eraclio\",\"PG\",\"Casa\",\"Rossi\",\"Bianchi\",112,1\r\n");
    EXPECT_EQ(projectfiles::VersioneProgramma(), 112);
    EXPECT_EQ(globals::VersioneFile, 112);
}

TEST_F(FileGenerali, VirgoletteEACapoNeiTestiNonSpezzanoIlRecord)
{
    globals::TitoloOpera = "Casa \"Il Poggio\"\r\nsecondo rigo\nterzo";
    globals::Committente = "Rossi\rMario";
    ASSERT_TRUE(Salva(Percorso()));
    globals::TitoloOpera.clear();
    ASSERT_TRUE(Apri(Percorso()));
    // Double quotes come back as apostrophes, and a CR LF pair, a lone LF or a lone CR each become
    // one space, so the record stays on one line with its quotes balanced.
    EXPECT_EQ(globals::TitoloOpera, "Casa 'Il Poggio' secondo rigo terzo");
    EXPECT_EQ(globals::Committente, "Rossi Mario");
    EXPECT_EQ(globals::VersioneFile, 112);
}

TEST_F(FileGenerali, IlDecretoLettoPassaAiParametriSismici)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".mur", "\"C\",\"P\",\"T\",\"K\",\"D\",112,1\r\n");
    // Both values are set against the decree 1 in the file, so NTC2008 can only come from the
    // opening.
    globals::ParametriSismici->Decreto = Normativa::NTC2005;
    globals::DecretoRiferimento = 0;
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::DecretoRiferimento, 1);
    EXPECT_EQ(globals::ParametriSismici->Decreto, Normativa::NTC2008);
    EXPECT_EQ(globals::ComuneOpera, "C");
    EXPECT_EQ(globals::Progettista, "D");
}

TEST_F(FileGenerali, UnFilePrincipaleDiCinqueCampiHaLaVersione10)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso()));
    Scrivi(".mur", "\"C\",\"P\",\"T\",\"K\",\"D\"\r\n");
    // Preset to 1 so that the 0 expected below shows a missing decree field being reset, not left
    // alone.
    globals::DecretoRiferimento = 1;
    ASSERT_TRUE(Apri(Percorso()));
    EXPECT_EQ(globals::VersioneFile, 10);
    EXPECT_EQ(globals::DecretoRiferimento, 0);
    EXPECT_EQ(globals::ParametriSismici->Decreto, Normativa::NTC2005);
}

TEST_F(FileGenerali, UnAltroSuffissoDelPrincipaleDaLaBaseAiCompagni)
{
    CostruisciCasaDuePiani();
    ASSERT_TRUE(Salva(Percorso("casa.txt")));
    EXPECT_TRUE(std::filesystem::exists(Compagno(".txt")));
    EXPECT_TRUE(std::filesystem::exists(Compagno(".sis")));
    EXPECT_FALSE(std::filesystem::exists(Compagno(".mur")));
    globals::InizializzaModello();
    ASSERT_TRUE(Apri(Percorso("casa.txt")));
    EXPECT_EQ(globals::QuoteEdificio->Count(), 2);
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
}

// Whatever the main file lacks, the open project stays as it was.
class PrincipaleIlleggibile : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        CostruisciCasaDuePiani();
        ASSERT_TRUE(Salva(Percorso()));
        NuoviMessaggi();
        // Differs from the 112 a save leaves, so an opening that fails but still touches the
        // version is caught.
        globals::VersioneFile = 77;
    }

    void VerificaProgettoIntatto()
    {
        EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + Percorso()));
        EXPECT_EQ(globals::TitoloOpera, "Casa unifamiliare a due piani, via dei Mille 12");
        EXPECT_EQ(globals::VersioneFile, 77);
        EXPECT_EQ(globals::NodiEdificio->Count(), 6);
        EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), 7);
        EXPECT_EQ(finestra.aggiornamenti, 0);
    }
};

TEST_F(PrincipaleIlleggibile, FileMancante)
{
    std::filesystem::remove(Compagno(".mur"));
    EXPECT_FALSE(Apri(Percorso()));
    VerificaProgettoIntatto();
}

TEST_F(PrincipaleIlleggibile, FileVuoto)
{
    Scrivi(".mur", "");
    EXPECT_FALSE(Apri(Percorso()));
    VerificaProgettoIntatto();
}

TEST_F(PrincipaleIlleggibile, ByteSenzaSenso)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole literal, which holds a zero byte; as a plain C string it would
    // end there.
    Scrivi(".mur", "\x8f\xff\x01\"abc,\x90\x9d,,\x00zz,#TRUE#,1.5.5,x"s);
    EXPECT_FALSE(Apri(Percorso()));
    VerificaProgettoIntatto();
}

TEST_F(PrincipaleIlleggibile, TroncatoDentroUnTesto)
{
    // The first two fields are complete, yet none of the record may be taken over once its third
    // text has no closing quote.
    Scrivi(".mur", "\"Foligno\",\"PG\",\"Casa uni");
    EXPECT_FALSE(Apri(Percorso()));
    VerificaProgettoIntatto();
}

TEST_F(FileGenerali, UnPercorsoSenzaNomeBaseNonLeggeENonScriveNulla)
{
    // Three characters leave no base name, so both calls fail, each with its own message.
    EXPECT_FALSE(Apri("abc"));
    EXPECT_FALSE(Salva("abc"));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File abc", "Impossibile scrivere il File abc"));
    EXPECT_FALSE(std::filesystem::exists("abc"));
}

}  // namespace
