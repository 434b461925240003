// The DXF writer's bytes: the fixed beginning, the four entity records, CR LF lines, the
// degree sign in Windows-1252, and the failures it reports.
#include "plans/clsfiledxf.h"

#include "ambienteprogetto.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using plans::clsfiledxf;

class ScritturaDxf : public AmbienteProgetto {
protected:
    std::string File() const { return Percorso("pianta.dxf"); }

    // The file's lines, each checked to end in CR LF.
    std::vector<std::string> Righe() const
    {
        const std::string byte = LeggiByte(File());
        std::vector<std::string> righe;
        std::size_t inizio = 0;
        while (inizio < byte.size()) {
            const std::size_t fine = byte.find("\r\n", inizio);
            EXPECT_NE(fine, std::string::npos) << "last line without CR LF";
            // Going on would make npos + 2 wrap to 1, and the loop would scan the text again from
            // its second byte without end.
            if (fine == std::string::npos)
                break;
            EXPECT_EQ(byte.substr(inizio, fine - inizio).find('\n'), std::string::npos);
            righe.push_back(byte.substr(inizio, fine - inizio));
            inizio = fine + 2;
        }
        return righe;
    }

    // The lines of what was written after the fixed beginning, less ENDSEC and EOF.
    std::vector<std::string> Corpo() const
    {
        const auto righe = Righe();
        // A drawing without entities has 180 lines: 176 before the first entity and 4 for ENDSEC
        // and EOF with their codes. A circle of 10 lines and an arc of 14 make 204, of which 24
        // come back. With fewer than 180 lines the range would start past its end.
        return {righe.begin() + 176, righe.end() - 4};
    }

    // gtest builds a new fixture for each test, so Nome starts empty and no file is open; the test
    // of the empty name relies on it.
    clsfiledxf dxf;
};

TEST_F(ScritturaDxf, OpenAndCloseWriteTheFixedBeginningAndTheEnd)
{
    dxf.Nome = File();
    ASSERT_TRUE(dxf.Apri());
    dxf.Chiudi();
    const auto righe = Righe();
    ASSERT_EQ(righe.size(), 180u);
    const std::vector<std::string> testa = {"  0", "SECTION", " 2", "HEADER", " 9", "$EXTMIN", " 10", "-50000",
                                            " 20", "-50000", "9", "$EXTMAX", " 10", " 10000", " 20", " 15000"};
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 16), testa);
    // The 4 under code 40 is the pattern's length, the dash of 1.6 plus the gap of 2.4, which is
    // written negative; code 73 declares these 2 elements.
    const std::vector<std::string> tratteggio = {" 0", "LTYPE", " 2", "HIDDEN", " 70", " 64", " 3", "TRATTEGG",
                                                 " 72", " 65", " 73", " 2", " 40", " 4", " 49", " 1.6", " 49", "-2.4"};
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 56, righe.begin() + 74), tratteggio);
    // The LAYER table's head, "MURI" and the entry line of "05" without blanks, the rest with one.
    const std::vector<std::string> strati = {" 0", "TABLE", "2", "LAYER", "70", "8", "0", "LAYER", "2", "MURI",
                                             "70", "0", "62", "2", "6", "CONTINUOUS", "0", "LAYER", " 2", "05"};
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 76, righe.begin() + 96), strati);
    const std::vector<std::string> coda = {" 0", "SECTION", " 2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"};
    EXPECT_EQ(std::vector<std::string>(righe.end() - 8, righe.end()), coda);
}

TEST_F(ScritturaDxf, TheLayerTableHoldsAsManyLayersAsItDeclares)
{
    dxf.Nome = File();
    ASSERT_TRUE(dxf.Apri());
    dxf.Chiudi();
    const auto righe = Righe();
    std::vector<std::string> nomi;
    std::string dichiarati;
    // Codes and values alternate, so steps of two keep i on a code, and i + 3 is the value of the
    // next pair. At i = 78 the pair 2, LAYER names the table and righe[81] is its count, 8; at i =
    // 82 the pair 0, LAYER opens an entry and righe[85] is MURI.
    for (std::size_t i = 0; i + 3 < righe.size(); i += 2) {
        const std::string codice = righe[i].substr(righe[i].find_first_not_of(' '));
        if (codice == "0" && righe[i + 1] == "LAYER")
            nomi.push_back(righe[i + 3]);
        if (codice == "2" && righe[i + 1] == "LAYER")
            dichiarati = righe[i + 3];
    }
    EXPECT_EQ(dichiarati, std::to_string(nomi.size()));
    const std::vector<std::string> attesi = {"MURI", "05", "ASSI", "NODI", "NASCOSTO", "BUCO", "QUOTE", "TESTO"};
    EXPECT_EQ(nomi, attesi);
}

TEST_F(ScritturaDxf, LineAndTextRecordsWithThreeDecimalsAndTheDegreeSign)
{
    dxf.Nome = File();
    ASSERT_TRUE(dxf.Apri());
    dxf.Linea(0, 0, 0, 250, -45, 0, "ASSI");
    // The height is the second argument but follows the coordinates in the record: 60 goes under
    // code 40, 100 and -150 under 10 and 20.
    dxf.Testo("Quota n°1", 60, 100, -150, 0, 0, "TESTO");
    // Both coordinates round to zero at three decimals, and the negative one must come out as
    // 0.000, not as -0.000.
    dxf.Testo("P2 s= 25", 10, 0.0004, -3e-9, 0, 90, "TESTO");
    dxf.Chiudi();
    // The text with the degree sign is split into two literals because a hex escape takes every
    // hex digit after it, so the 1 would become part of the number.
    const std::vector<std::string> attese = {
        "  0", "LINE", "  8", "ASSI", " 10", "0.000", " 20", "0.000", " 30", "0.000", " 11", "250.000", " 21",
        "-45.000", " 31", "0.000",
        "  0", "TEXT", "  8", "TESTO", " 10", "100.000", " 20", "-150.000", " 30", "0.000", " 40", "60.000", "  1",
        "Quota n\xB0" "1", " 50", "0.000",
        "  0", "TEXT", "  8", "TESTO", " 10", "0.000", " 20", "0.000", " 30", "0.000", " 40", "10.000", "  1",
        "P2 s= 25", " 50", "90.000"};
    EXPECT_EQ(Corpo(), attese);
}

TEST_F(ScritturaDxf, CircleAndArcRecords)
{
    dxf.Nome = File();
    ASSERT_TRUE(dxf.Apri());
    dxf.Cerchio(10, -20.5, 7.25, "BUCO");
    dxf.Arco(1, 2, 3, 45, 270, "QUOTE");
    dxf.Chiudi();
    const std::vector<std::string> attese = {
        "  0", "CIRCLE", "  8", "BUCO", " 10", "10.000", " 20", "-20.500", " 40", "7.250",
        "  0", "ARC", "  8", "QUOTE", " 10", "1.000", " 20", "2.000", " 40", "3.000", " 50", "45.000", " 51", "270.000"};
    EXPECT_EQ(Corpo(), attese);
}

TEST_F(ScritturaDxf, AppendStartsAFurtherEntitiesSection)
{
    ScriviByte(File(), "prima\r\n");
    dxf.Nome = File();
    ASSERT_TRUE(dxf.Appendi());
    dxf.Chiudi();
    // The whole file is compared, since an appended section has no fixed beginning and Corpo would
    // cut at the wrong lines.
    EXPECT_EQ(LeggiByte(File()), "prima\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST_F(ScritturaDxf, AnEmptyNameIsRefusedAndNothingIsWritten)
{
    EXPECT_FALSE(dxf.Apri());
    EXPECT_FALSE(dxf.Appendi());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0],
              (platform::MessageBox{"Nome del file DXF non specificato!", platform::ButtonSet::Ok,
                                    platform::Icon::Critical, "Lapidara"}));
    // After a refused opening a record must throw, so that a drawing cannot get lost silently.
    EXPECT_THROW(dxf.Linea(0, 0, 0, 1, 1, 0, "MURI"), textio::FileError);
}

TEST_F(ScritturaDxf, AFileThatCannotBeCreatedOrACallAfterCloseIsAnError)
{
    dxf.Nome = (cartella / "manca" / "pianta.dxf").string();
    // Apri succeeds although the folder does not exist; the failure comes out only in Chiudi, so
    // callers must handle errors there.
    ASSERT_TRUE(dxf.Apri());
    try {
        dxf.Chiudi();
        FAIL() << "no error";
    } catch (const textio::FileError& errore) {
        EXPECT_EQ(std::string(errore.what()), "Impossibile scrivere il File " + dxf.Nome);
    }
    dxf.Nome = File();
    ASSERT_TRUE(dxf.Apri());
    dxf.Chiudi();
    EXPECT_THROW(dxf.Testo("x", 1, 0, 0, 0, 0, "TESTO"), textio::FileError);
    EXPECT_EQ(Righe().size(), 180u);
}

TEST_F(ScritturaDxf, AFailedWriteOrRenameLeavesTheOldDrawingByteForByte)
{
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        ScriviByte(File(), "vecchia pianta\r\n");
        // The whole folder is compared, not just the drawing, so a file left behind by the failed
        // save would show too.
        const auto prima = FileDellaCartella(std::filesystem::path(File()).parent_path());
        textio::FailFileOperation(operazione, 1);
        dxf.Nome = File();
        ASSERT_TRUE(dxf.Apri());
        dxf.Linea(0, 0, 0, 1, 1, 0, "MURI");
        EXPECT_THROW(dxf.Chiudi(), textio::FileError);
        // The fault is cleared before the next round, which has to write its own old drawing
        // first.
        textio::ResetFileFaults();
        EXPECT_EQ(FileDellaCartella(std::filesystem::path(File()).parent_path()), prima);
    }
}

}  // namespace
