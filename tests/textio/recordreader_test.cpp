// Damaged and hostile input: every failure is a RecordError, and reading always moves on.
#include "tempfolder.h"
#include "textio/files.h"
#include "textio/recordreader.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using Read = std::function<void(textio::RecordReader&)>;

// Tests pick entries by position: 1 Single, 2 Double, 3 Int16, 4 Int32, 5 Boolean, 6 Line. A
// change of order would silently change what they check. The values read are dropped, as only the
// exceptions matter.
const Read kReads[] = {
    [](textio::RecordReader& r) { r.ReadText(); },    [](textio::RecordReader& r) { r.ReadSingle(); },
    [](textio::RecordReader& r) { r.ReadDouble(); },  [](textio::RecordReader& r) { r.ReadInt16(); },
    [](textio::RecordReader& r) { r.ReadInt32(); },   [](textio::RecordReader& r) { r.ReadBoolean(); },
    [](textio::RecordReader& r) { r.ReadLine(); },
};

TEST(RecordReaderErrors, TruncatedRecordThrowsAtTheEnd)
{
    // The last comma belongs to the field 300, so nothing is left after it and the next read is at
    // the end instead of finding an empty field.
    textio::RecordReader r("\"Piano\",300,");
    EXPECT_EQ(r.ReadText(), "Piano");
    EXPECT_EQ(r.ReadSingle(), 300.f);
    EXPECT_TRUE(r.AtEnd());
    for (const Read& read : kReads)
        EXPECT_THROW(read(r), textio::RecordError);
}

TEST(RecordReaderErrors, MissingClosingQuoteSpoilsOnlyItsLine)
{
    // The first text runs to its line end and is dropped with it, so "next" is read whole. The
    // last one has no line end and takes the reader to the end.
    textio::RecordReader r("\"open, never closed\r\n\"next\",5\r\n\"tail");
    EXPECT_THROW(r.ReadText(), textio::RecordError);
    EXPECT_EQ(r.ReadText(), "next");
    EXPECT_EQ(r.ReadInt16(), 5);
    EXPECT_THROW(r.ReadText(), textio::RecordError);
    EXPECT_TRUE(r.AtEnd());
}

TEST(RecordReaderErrors, JunkAfterAClosingQuoteIsRejected)
{
    // The junk is passed over up to the comma, which goes with it, so the next read gives 7.
    textio::RecordReader r("\"ab\"cd,7\r\n");
    EXPECT_THROW(r.ReadText(), textio::RecordError);
    EXPECT_EQ(r.ReadInt16(), 7);
}

TEST(RecordReaderErrors, FieldsOfTheWrongKind)
{
    struct Case {
        const char* data;
        Read read;
    };
    // Some rows fail only for the kind they are paired with: 40000 is too large for Int16 but not
    // for Int32, and 1E+39 for Single but not for Double. Booleans are matched by exact case and
    // without quotes.
    const Case cases[] = {
        {"abc", kReads[1]},        {"12abc", kReads[2]},     {"\"12\"", kReads[3]},  // quoted number
        {"1;5", kReads[3]},        {",", kReads[4]},         {"#TRUE#", kReads[2]},  // empty field
        {"40000", kReads[3]},      {"3E+09", kReads[4]},     {"1E+39", kReads[1]},   // out of range
        {"1E+400", kReads[2]},     {"nan", kReads[2]},       {"inf", kReads[1]},
        {"-1", kReads[5]},         {"0", kReads[5]},         {"True", kReads[5]},    // Booleans
        {"\"#TRUE#\"", kReads[5]}, {"#true#", kReads[5]},
    };
    for (const auto& c : cases) {
        textio::RecordReader r(c.data);
        EXPECT_THROW(c.read(r), textio::RecordError) << c.data;
    }
}

TEST(RecordReaderErrors, AFailedFieldIsPassedOver)
{
    // As a reader going on after an error: the next read takes the next field.
    textio::RecordReader r("x,2\r\n\"t\",#TRUE#,4\r\n");
    // The failed read has already used up "x" and its comma. In the same way the two failing
    // ReadSingle calls below take "t" and #TRUE#, one each, which leaves 4.
    EXPECT_THROW(r.ReadInt16(), textio::RecordError);
    EXPECT_EQ(r.ReadInt16(), 2);
    EXPECT_THROW(r.ReadSingle(), textio::RecordError);
    EXPECT_THROW(r.ReadSingle(), textio::RecordError);
    EXPECT_EQ(r.ReadInt32(), 4);
    EXPECT_TRUE(r.AtEnd());
}

TEST(RecordReaderErrors, RandomJunkOnlyEverThrowsRecordError)
{
    std::mt19937 random(20081401);
    // The literal is split after \xFF because a hex escape takes in all hex digits that follow,
    // and "abc" would become part of it. The NUL is added as a char, since one inside the literal
    // would end the string there.
    const std::string alphabet = std::string("\",\r\n #TRUEFALS0123456789.-+Ee\t\x80\xE0\xFF" "abc") + '\0';
    for (int round = 0; round < 3000; ++round) {
        std::string junk(random() % 64, '\0');
        // Odd rounds draw from all byte values. Even rounds use the alphabet of quotes, commas,
        // line ends and number characters, which comes close to valid records far more often.
        for (char& c : junk)
            c = (round % 2) ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        textio::RecordReader r(junk);
        // Each read consumes something or throws at the end, so this loop is bounded.
        for (int step = 0; !r.AtEnd(); ++step) {
            // The junk has at most 63 bytes and each read takes at least one character, so 200
            // steps are reached only by a reader that stands still.
            ASSERT_LT(step, 200) << "reader made no progress";
            try {
                kReads[random() % std::size(kReads)](r);
            } catch (const textio::RecordError&) {
            }
        }
        for (const Read& read : kReads) {
            // AtEnd may leave blanks and line ends behind, which the field reads skip before they
            // throw. ReadLine could return one of those lines, so its entry is left out by
            // address.
            if (&read != &kReads[6]) {  // a blank line is still a line
                EXPECT_THROW(read(r), textio::RecordError);
            }
        }
    }
}

// What an integer field gives: its value, or the message of the error.
template <class Read>
std::string Outcome(Read read)
{
    // Value and message share one string type, so a table column can hold either. Only RecordError
    // is turned into text.
    try {
        return std::to_string(read());
    } catch (const textio::RecordError& e) {
        return e.what();
    }
}

TEST(RecordReaderErrors, IntegerFieldsInEveryForm)
{
    struct Case {
        std::string field;
        const char* int16;
        const char* int32;
    };
    // Plain digits of any length count as a number out of range, but 1E+400, beyond a double, is
    // reported as no number at all. The long row of zeros before a 1 shows that the count of
    // digits alone does not decide overflow. Halves go to the even neighbour, so 1.5 and 2.5 both
    // give 2.
    const Case cases[] = {
        {"0", "0", "0"},
        {"-0", "0", "0"},
        {"7", "7", "7"},
        {"-7", "-7", "-7"},
        {"007", "7", "7"},
        {"-007", "-7", "-7"},
        {"32767", "32767", "32767"},
        {"32768", "Numero fuori dai limiti: 32768", "32768"},
        {"-32768", "-32768", "-32768"},
        {"-32769", "Numero fuori dai limiti: -32769", "-32769"},
        {"65535", "Numero fuori dai limiti: 65535", "65535"},
        {"2147483647", "Numero fuori dai limiti: 2147483647", "2147483647"},
        {"2147483648", "Numero fuori dai limiti: 2147483648", "Numero fuori dai limiti: 2147483648"},
        {"-2147483648", "Numero fuori dai limiti: -2147483648", "-2147483648"},
        {"-2147483649", "Numero fuori dai limiti: -2147483649", "Numero fuori dai limiti: -2147483649"},
        {"123456789012345678", "Numero fuori dai limiti: 123456789012345678",
         "Numero fuori dai limiti: 123456789012345678"},
        {"-12345678901234567", "Numero fuori dai limiti: -12345678901234567",
         "Numero fuori dai limiti: -12345678901234567"},
        {"1234567890123456789", "Numero fuori dai limiti: 1234567890123456789",
         "Numero fuori dai limiti: 1234567890123456789"},
        {"-1234567890123456789", "Numero fuori dai limiti: -1234567890123456789",
         "Numero fuori dai limiti: -1234567890123456789"},
        {"99999999999999999999", "Numero fuori dai limiti: 99999999999999999999",
         "Numero fuori dai limiti: 99999999999999999999"},
        {"00000000000000000000001", "1", "1"},
        {"-", "Numero atteso, trovato \"-\"", "Numero atteso, trovato \"-\""},
        {"--1", "Numero atteso, trovato \"--1\"", "Numero atteso, trovato \"--1\""},
        {"1-", "Numero atteso, trovato \"1-\"", "Numero atteso, trovato \"1-\""},
        {"+1", "1", "1"},
        {"1.5", "2", "2"},
        {"2.5", "2", "2"},
        {"-2.5", "-2", "-2"},
        {"1E+03", "1000", "1000"},
        {"1e3", "1000", "1000"},
        {"0x10", "Numero atteso, trovato \"0x10\"", "Numero atteso, trovato \"0x10\""},
        {"1 2", "Numero atteso, trovato \"1 2\"", "Numero atteso, trovato \"1 2\""},
        {"12a", "Numero atteso, trovato \"12a\"", "Numero atteso, trovato \"12a\""},
        {"a12", "Numero atteso, trovato \"a12\"", "Numero atteso, trovato \"a12\""},
        {"3E+09", "Numero fuori dai limiti: 3E+09", "Numero fuori dai limiti: 3E+09"},
        {"1E+400", "Numero atteso, trovato \"1E+400\"", "Numero atteso, trovato \"1E+400\""},
        {"nan", "Numero atteso, trovato \"nan\"", "Numero atteso, trovato \"nan\""},
        {"#TRUE#", "Numero atteso, trovato \"#TRUE#\"", "Numero atteso, trovato \"#TRUE#\""},
        {"\"5\"", "Numero atteso, trovato un testo", "Numero atteso, trovato un testo"},
    };
    for (const Case& c : cases) {
        // Alone, before a comma, and among blanks and a line end.
        for (const std::string& line : {c.field, c.field + ",", "  " + c.field + "  \r\n"}) {
            // Each width gets a reader of its own because a read uses up the field. The expected
            // messages are the same for all three lines, so blanks and delimiters must not show up
            // in them.
            textio::RecordReader small(line);
            EXPECT_EQ(Outcome([&] { return small.ReadInt16(); }), c.int16) << line;
            textio::RecordReader large(line);
            EXPECT_EQ(Outcome([&] { return large.ReadInt32(); }), c.int32) << line;
        }
    }
}

TEST(RecordReaderErrors, AFileThatCannotBeReadIsAFileError)
{
    TempFolder folder;
    const auto missing = folder / "missing.cdc";
    try {
        textio::RecordReader::FromFile(missing);
        // This is reached only when FromFile returns without throwing.
        FAIL() << "no error for a missing file";
    } catch (const textio::FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile leggere il File " + missing.string());
        EXPECT_EQ(e.Path(), missing);
    }
    // A folder exists but cannot be read as a file, and must give the same kind of error as a
    // missing path.
    EXPECT_THROW(textio::RecordReader::FromFile(folder.Path()), textio::FileError);
}

}  // namespace
