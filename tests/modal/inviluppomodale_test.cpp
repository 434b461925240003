// Envelope of the modal wall checks of X and Y.
#include "edificiomodale.h"

#include "modal/azionimodali.h"
#include "modal/inviluppomodale.h"
#include "modal/spostamentimodali.h"
#include "textio/files.h"

#include <gtest/gtest.h>

namespace {

using Campi = std::vector<std::string>;

// Writes the X and Y checks by hand, so that the envelope can be tested on chosen numbers without
// running the modal chain.
class InviluppoModale : public EdificioModale {
protected:
    // Writing the same suffix again replaces the file, which the tests with several cases rely on.
    // The text must carry its own CRLF line ends.
    void Scrivi(std::string_view suffisso, const std::string& testo)
    {
        textio::WriteFileAtomic(File(suffisso), testo);
    }
};

// Counting fields from 0, the inputs hold two actions at 4 and 5. The envelope keeps the governing
// value of the first at 6 if it comes from X or at 7 if from Y, and that of the second at 8 or 9
// in the same way; the place not used is 0.
TEST_F(InviluppoModale, LargerActionsByMagnitudeSmallerResistanceAndBothVerdicts)
{
    Scrivi(".RisulModx", "1,300,2,1,-150,40,5000,520,\"VERIFICA\",6000,0.1\r\n"
                         "1,300,3,2,800,0,5000,480,\"VERIFICA\",6000,0.1\r\n"
                         "2,600,1,1,0,10,4000,300,\"VERIFICA\",3000,0.2\r\n");
    Scrivi(".RisulMody", "1,300,2,1,120,-60,5100,480,\"NON VERIFICA\",6100,0.2\r\n"
                         "1,300,3,2,-800,0,5100,480,\"VERIFICA\",6100,0.2\r\n"
                         "2,600,1,1,0,-10,4100,300,\"verifica\",3100,0.3\r\n");
    ASSERT_TRUE(Analisi::InviluppoRisultatiModali());
    const auto r = Record(".RisulMod");
    ASSERT_EQ(r.size(), 3u);
    // First action: |-150| > |120|, so X's -150 goes to field 6. Second: |-60| > |40|, so Y's -60
    // goes to field 9. The sign is kept. Of 520 and 480 the smaller stays, and one failed
    // direction fails the wall.
    EXPECT_EQ(r[0], (Campi{"1", "300", "2", "1", "0", "0", "-150", "0", "0", "-60", "5100", "480",
                           "\"NON VERIFICA\"", "6100"}));
    // Equal magnitudes and equal resistances go to X.
    EXPECT_EQ(r[1], (Campi{"1", "300", "3", "2", "0", "0", "800", "0", "0", "0", "5100", "480",
                           "\"VERIFICA\"", "6100"}));
    // Only the exact "VERIFICA" of both directions passes.
    EXPECT_EQ(r[2][8], "10");
    // The second actions are 10 and -10: the tie goes to X, so 10 stands at field 8 and Y's place
    // stays 0.
    EXPECT_EQ(r[2][9], "0");
    EXPECT_EQ(r[2][12], "\"NON VERIFICA\"");
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

// Magnitudes are compared but the signed value is written: -500 against 300 gives 300, while -300
// against 300 is a tie and gives X's -300.
TEST_F(InviluppoModale, ShearResistanceIsTheSmallerInMagnitudeATieGoingToX)
{
    const struct {
        const char *x, *y, *vrd;
    } casi[] = {
        {"520", "480", "480"},
        {"-500", "300", "300"},
        {"300", "-500", "300"},
        {"300", "-300", "300"},
        {"-300", "300", "-300"},
    };
    for (const auto& caso : casi) {
        // The two records differ in field 7 alone, so nothing else can decide the result.
        const auto riga = [](const char* vu) {
            return std::string("1,300,2,1,10,10,50,") + vu + ",\"NON VERIFICA\",60,0.1\r\n";
        };
        Scrivi(".RisulModx", riga(caso.x));
        Scrivi(".RisulMody", riga(caso.y));
        ASSERT_TRUE(Analisi::InviluppoRisultatiModali());
        EXPECT_EQ(Record(".RisulMod")[0][11], caso.vrd) << caso.x << " " << caso.y;
    }
}

// An empty file is valid input, unlike a missing one: the step succeeds and writes an envelope
// without records.
TEST_F(InviluppoModale, EmptyChecksGiveAnEmptyEnvelope)
{
    Scrivi(".RisulModx", "");
    Scrivi(".RisulMody", "");
    ASSERT_TRUE(Analisi::InviluppoRisultatiModali());
    EXPECT_TRUE(Record(".RisulMod").empty());
}

// Storey, panel and wall number must agree record by record, and the two files must be equally
// long. The elevation stays 300 in every case that has a Y record, so it is not what causes these
// refusals.
TEST_F(InviluppoModale, RecordsThatDoNotPairAreRefusedAndNoEnvelopeIsWritten)
{
    const std::string x = "1,300,2,1,10,10,50,50,\"VERIFICA\",60,0.1\r\n";
    const struct {
        std::string y;
    } casi[] = {
        {""},                                                           // fewer Y records
        {x + x},                                                        // more Y records
        {"1,300,2,2,10,10,50,50,\"VERIFICA\",60,0.1\r\n"},             // another wall
        {"2,300,2,1,10,10,50,50,\"VERIFICA\",60,0.1\r\n"},             // another storey
        {"1,300,3,1,10,10,50,50,\"VERIFICA\",60,0.1\r\n"},             // another panel
    };
    for (const auto& caso : casi) {
        Scrivi(".RisulModx", x);
        Scrivi(".RisulMody", caso.y);
        EXPECT_FALSE(Analisi::InviluppoRisultatiModali());
        EXPECT_FALSE(std::filesystem::exists(File(".RisulMod")));
    }
    // Messages pile up over the cases, so the text is checked on the last one.
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text,
              "Impossibile eseguire l'inviluppo delle verifiche modali dei setti: le verifiche in "
              "direzione X e in direzione Y non riguardano gli stessi setti.");
}

TEST_F(InviluppoModale, MissingOrUnreadableInputIsReported)
{
    Scrivi(".RisulModx", "1,300,2,1,10,10,50,50,\"VERIFICA\",60,0.1\r\n");
    EXPECT_FALSE(Analisi::InviluppoRisultatiModali());
    EXPECT_EQ(UnicoMessaggio(), "Impossibile leggere il File " + File(".RisulMody").string());
    // "dieci" stands where a number is expected. A field that cannot be read gives the same
    // message as a missing file.
    Scrivi(".RisulMody", "1,300,2,1,10,dieci,50,50,\"VERIFICA\",60,0.1\r\n");
    EXPECT_FALSE(Analisi::InviluppoRisultatiModali());
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text,
              "Impossibile leggere il File " + File(".RisulMody").string());
    EXPECT_FALSE(std::filesystem::exists(File(".RisulMod")));
}

// Three storeys of four walls give 12 envelope records, and .DefModSLU has one record per storey.
// The wall and displacement steps take the modes from `dati`, so CatenaModale must come first.
TEST_F(InviluppoModale, WholeModalChainOnABox)
{
    Scatola(3, 6000, 4000, 7);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(Analisi::AzioniModaliSettiX(dati));
    ASSERT_TRUE(Analisi::AzioniModaliSettiY(dati));
    ASSERT_TRUE(Analisi::InviluppoRisultatiModali());
    ASSERT_TRUE(Analisi::SpostamentiModaliPiano(dati));
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    const auto x = Record(".RisulModx"), inviluppo = Record(".RisulMod");
    ASSERT_EQ(inviluppo.size(), 12u);
    for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_EQ(inviluppo[i].size(), 14u);
        EXPECT_EQ(Campi(inviluppo[i].begin(), inviluppo[i].begin() + 4),
                  Campi(x[i].begin(), x[i].begin() + 4));
        // The walls keep the default Mu and Vu of 1e9, far above the actions, so they pass.
        EXPECT_EQ(inviluppo[i][12], "\"VERIFICA\"");
    }
    // A wall along X is moved by X only, so its envelope takes the X actions.
    EXPECT_EQ(inviluppo[0][6], x[0][4]);
    EXPECT_EQ(inviluppo[0][7], "0");
    EXPECT_EQ(Record(".DefModSLU").size(), 3u);
}

}  // namespace
