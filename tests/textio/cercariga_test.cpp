// The line search of the strength tables: where it stops, what it copies, what it leaves.
#include "textio/cercariga.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

const char* const Tabella = "MATTONI\r\n  fk\r\nLATERIZIO\r\n 1  2\r\n";

TEST(CercaRiga, StopsAtTheFirstLineHoldingTheTextWithItsPosition)
{
    struct Caso {
        const char* testo;
        int32_t posizione;
        const char* riga;     // the line left in the argument
        const char* seguito;  // the next line read after the search, "" at the end
    };
    const Caso casi[] = {
        {"LATERIZIO", 1, "LATERIZIO", " 1  2"},
        {"fk", 3, "  fk", "LATERIZIO"},
        {"laterizio", 0, " 1  2", ""},  // exact case: read to the end
        {"", 1, "MATTONI", "  fk"},
    };
    for (const Caso& c : casi) {
        std::istringstream ingresso(Tabella);
        std::string riga = "prima";
        EXPECT_EQ(textio::CercaRiga(ingresso, c.testo, riga), c.posizione) << c.testo;
        EXPECT_EQ(riga, c.riga) << c.testo;
        std::string seguito;
        textio::LeggiRiga(ingresso, seguito);
        EXPECT_EQ(seguito, c.seguito) << c.testo;
    }
}

TEST(CercaRiga, CopiesEveryLineReadTheFoundOneIncluded)
{
    std::istringstream ingresso(Tabella);
    std::ostringstream copia;
    std::string riga;
    ASSERT_EQ(textio::CercaRiga(ingresso, "LATERIZIO", riga, &copia), 1);
    EXPECT_EQ(copia.str(), "MATTONI\r\n  fk\r\nLATERIZIO\r\n");
}

TEST(CercaRiga, AnInputAlreadyAtItsEndKeepsTheOldLine)
{
    std::istringstream ingresso("");
    std::string riga = "vecchia";
    std::ostringstream copia;
    EXPECT_EQ(textio::CercaRiga(ingresso, "X", riga, &copia), 0);
    EXPECT_EQ(riga, "vecchia");
    EXPECT_EQ(copia.str(), "");
}

TEST(CercaRiga, LinesEndWithLfOrCrLf)
{
    std::istringstream ingresso("a\nb\r\n\nc");
    std::vector<std::string> righe;
    for (std::string riga; textio::LeggiRiga(ingresso, riga);)
        righe.push_back(riga);
    EXPECT_EQ(righe, (std::vector<std::string>{"a", "b", "", "c"}));
}

}  // namespace
