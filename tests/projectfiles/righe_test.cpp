// The lines of a file as Righe gives them: the same as splitting the text byte by byte, wherever
// the line ends fall, whatever bytes the lines hold.
#include "projectfiles/righe.h"
#include "textio/cp1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The lines that are not blank, split at CR, LF or CRLF one byte at a time.
std::vector<std::string> LineeNonVuote(const std::string& testo)
{
    std::vector<std::string> linee;
    std::string linea;
    // Lines of spaces and tabs alone are dropped, while blanks around other text stay. The text is
    // converted to UTF-8 because that is how ReadLine gives it.
    const auto chiudi = [&] {
        if (linea.find_first_not_of(" \t") != std::string::npos)
            linee.push_back(textio::Cp1252ToUtf8(linea));
        linea.clear();
    };
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\r' || testo[i] == '\n') {
            chiudi();
            // Takes CR and LF as one line end. Counted apart, the LF would close an empty line,
            // which chiudi drops anyway.
            if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
                ++i;
        } else {
            linea += testo[i];
        }
    }
    // Text after the last line end counts here as a whole line, whereas Righe may cut its last
    // field. The two agree on texts that finish with a line end, so the tests add one.
    chiudi();
    return linee;
}

std::vector<std::string> LineeDiRighe(const std::string& testo)
{
    projectfiles::Righe righe(testo);
    std::vector<std::string> linee;
    while (!righe.Finite())
        linee.push_back(righe.Prossima().ReadLine());
    // Asking for a line past the end gives an empty record, not an error.
    EXPECT_TRUE(righe.Prossima().AtEnd());
    return linee;
}

TEST(Righe, LeLineeSonoQuelleDellaDivisioneByteAByte)
{
    const std::string pezzi[] = {"1", "-12.5", ",", "\"testo, con virgola\"", " ", "\t", "#TRUE#",
                                 "\xE0\xE8\x80", "\x8D\x8A", "\r", "\n", "\r\n", "\r\n\r\n", "  \r\n"};
    // The fixed seed repeats the same texts at each run, so the round printed by a failure can be
    // found again.
    std::mt19937 caso(2008);
    for (int giro = 0; giro < 500; ++giro) {
        std::string testo;
        const int quanti = static_cast<int>(caso() % 60);
        for (int i = 0; i < quanti; ++i)
            testo += pezzi[caso() % std::size(pezzi)];
        testo += "\r\n";  // every line whole: no last line cut short
        EXPECT_EQ(LineeDiRighe(testo), LineeNonVuote(testo)) << giro;
    }
}

TEST(Righe, ProssimaSenzaFiniteEFiniteRipetutaDannoLeStesseLinee)
{
    const std::string pezzi[] = {"1", ",", "\"a\"", " ", "\t", "\r", "\n", "\r\n", "  \r\n"};
    std::mt19937 caso(1252);
    for (int giro = 0; giro < 300; ++giro) {
        std::string testo;
        for (int i = static_cast<int>(caso() % 30); i > 0; --i)
            testo += pezzi[caso() % std::size(pezzi)];
        testo += "\n";
        const std::vector<std::string> attese = LineeNonVuote(testo);
        // One reader asks for lines without calling Finite first, so Prossima must skip blank
        // lines by itself. The other calls Finite twice before each line, so Finite must not
        // consume anything.
        projectfiles::Righe soloProssima(testo);
        projectfiles::Righe finiteDueVolte(testo);
        for (const std::string& attesa : attese) {
            EXPECT_EQ(soloProssima.Prossima().ReadLine(), attesa) << giro;
            ASSERT_FALSE(finiteDueVolte.Finite());
            ASSERT_FALSE(finiteDueVolte.Finite());
            EXPECT_EQ(finiteDueVolte.Prossima().ReadLine(), attesa) << giro;
        }
        // Blank lines may still follow the last line with text; Finite must not count them as
        // something left to read.
        EXPECT_TRUE(soloProssima.Finite()) << giro;
        EXPECT_TRUE(finiteDueVolte.Finite()) << giro;
        EXPECT_TRUE(soloProssima.Prossima().AtEnd()) << giro;
    }
}

TEST(Righe, UnaLineaLungaEUnaCortaInOgniPosizione)
{
    // The line end at every place of the blocks a long line is searched in.
    for (std::size_t lunga = 0; lunga < 40; ++lunga) {
        // The first line grows from 0 to 39 characters and the second goes round from 1 to 7. At
        // length 0 the first line is blank, and both sides must leave it out.
        const std::string testo = std::string(lunga, 'a') + "\r\n" + std::string(lunga % 7 + 1, 'b') + "\n";
        EXPECT_EQ(LineeDiRighe(testo), LineeNonVuote(testo)) << lunga;
    }
}

TEST(Righe, LUltimaLineaSenzaFineRigaPerdeIlCampoTroncatoOvunqueCada)
{
    // Without a line end, an unquoted last field may be half of a longer one, so 1,22,333 keeps
    // 1,22. A closed quote or a closing # shows the field is whole. An open quote loses everything
    // from the quote on, including the comma inside it.
    const std::pair<const char*, const char*> casi[] = {
        {"1,22,333", "1,22"},     {"\"a\",\"b\"", "\"a\",\"b\""}, {"5,#FALSE#", "5,#FALSE#"},
        {"\"a,b\",12", "\"a,b\""}, {"7", ""},                     {"\"aperta,1", ""},
    };
    // From 1 to 19 characters come before the last line, so that its start and its cut fall at
    // different offsets in the text.
    for (std::size_t prima = 1; prima < 20; ++prima) {
        for (auto [ultima, resta] : casi) {
            const std::string testo = std::string(prima, 'x') + "\r\n" + ultima;
            projectfiles::Righe righe(testo);
            ASSERT_FALSE(righe.Finite());
            EXPECT_EQ(righe.Prossima().ReadLine(), std::string(prima, 'x'));
            // Even when the cut leaves nothing, as with 7 alone, the line still counts: Finite is
            // false, and Prossima gives one empty record before the end.
            ASSERT_FALSE(righe.Finite()) << ultima;
            textio::RecordReader lettore = righe.Prossima();
            // An empty record is compared as an empty string without calling ReadLine on it.
            EXPECT_EQ(lettore.AtEnd() ? std::string() : lettore.ReadLine(), resta) << prima << " " << ultima;
            EXPECT_TRUE(righe.Finite());
        }
    }
}

}  // namespace
