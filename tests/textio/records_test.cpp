// Records written by RecordWriter read back whole by RecordReader, in memory and on disk.
#include "tempfolder.h"
#include "textio/files.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Sends awkward values through the writer and the reader and compares the results exactly, floats
// included. WriteSample and ExpectSamplesBack must handle the fields in the same order, since each
// read names the kind it expects next. Stored models the change the writer makes to text, so texts
// are compared with what is kept and not with what was given. Other tests pin the written bytes or
// feed the reader literal data, so an error made alike on both sides still shows.
struct Sample {
    std::string text;
    float single;
    double dbl;
    int16_t int16;
    int32_t int32;
    bool flag;
};

// Comparison is exact, so a value that needs more digits than its text keeps would not come back
// equal: the singles here have at most seven significant digits, the doubles fifteen. The lowest
// int32 is reached by subtraction because 2147483648 does not fit an int.
const Sample kSamples[] = {
    {"Muro portante", 30.f, 1234.5678901234, 3, 70000, true},
    {"Qualità, è \"buona\"", -0.1f, -1e-7, -32768, -2147483647 - 1, false},
    {"", 3.4e38f, 1.5e300, 32767, 2147483647, true},
    {"  blanks kept  ", 1.234568e-20f, 0.1, 0, 0, false},
    {"a\r\nb\rc\nd", 12.5f, 3.14159265358979, 1, -1, true},
};

void WriteSample(textio::RecordWriter& w, const Sample& s)
{
    w.Text(s.text).Single(s.single).Double(s.dbl).Integer(s.int16).Integer(s.int32).Boolean(s.flag);
    w.EndRecord();
}

// The text as the writer stores it: quotes become apostrophes, line breaks one blank.
std::string Stored(std::string text)
{
    std::string out;
    // A \r directly before \n adds nothing and leaves the blank to the \n, so "a\r\nb\rc\nd"
    // becomes "a b c d". A \r that ends the text still gives its own blank.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            out += '\'';
        else if (text[i] == '\r' || text[i] == '\n')
            out += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? "" : " ";
        else
            out += text[i];
    }
    return out;
}

void ExpectSamplesBack(textio::RecordReader& r)
{
    for (const Sample& s : kSamples) {
        // Stops before reading past the data, but returns from this helper only: the calling test
        // goes on.
        ASSERT_FALSE(r.AtEnd());
        EXPECT_EQ(r.ReadText(), Stored(s.text));
        EXPECT_EQ(r.ReadSingle(), s.single);
        EXPECT_EQ(r.ReadDouble(), s.dbl);
        EXPECT_EQ(r.ReadInt16(), s.int16);
        EXPECT_EQ(r.ReadInt32(), s.int32);
        EXPECT_EQ(r.ReadBoolean(), s.flag);
    }
    EXPECT_TRUE(r.AtEnd());
}

TEST(Records, EveryFieldKindRoundTripsThroughAFile)
{
    TempFolder folder;
    textio::RecordWriter w;
    for (const Sample& s : kSamples)
        WriteSample(w, s);
    w.SaveAs(folder / "p.cdc");
    auto r = textio::RecordReader::FromFile(folder / "p.cdc");
    ExpectSamplesBack(r);
}

TEST(Records, TheFileHoldsTheProgramsLayoutInWindows1252)
{
    TempFolder folder;
    textio::RecordWriter w;
    w.Text("Qualità").Single(0.5f).Integer(-3).Boolean(true).EndRecord();
    w.Text("è").Double(1e-5).Boolean(false).EndRecord();
    w.SaveAs(folder / "q.txt");
    // In the file à and è take one byte each, E0 and E8, while Utf8() gives two for each. 1e-5 is
    // written with a capital E and a two-digit exponent.
    EXPECT_EQ(textio::ReadFileBytes(folder / "q.txt"),
              "\"Qualit\xE0\",0.5,-3,#TRUE#\r\n\"\xE8\",1E-05,#FALSE#\r\n");
    EXPECT_EQ(w.Utf8(), "\"Qualità\",0.5,-3,#TRUE#\r\n\"è\",1E-05,#FALSE#\r\n");
}

TEST(Records, UserTextCannotBreakTheRecord)
{
    textio::RecordWriter w;
    w.Text("say \"hi\", then\r\nleave\n").Integer(7).EndRecord();
    // The \r\n gives one blank and the final \n another, which stays before the closing quote. The
    // comma is data because it lies inside the quotes.
    EXPECT_EQ(w.Utf8(), "\"say 'hi', then leave \",7\r\n");
    textio::RecordReader r(w.Bytes());
    EXPECT_EQ(r.ReadText(), "say 'hi', then leave ");
    EXPECT_EQ(r.ReadInt16(), 7);
    EXPECT_TRUE(r.AtEnd());
}

TEST(Records, ARecordMayRunOverSeveralLines)
{
    // The first read takes four fields over two lines; the next starts mid-line.
    textio::RecordReader r("\"Piano 1\",300\r\n#TRUE#,2.5,\"x\"\n  \"y\" , -4\r\n");
    EXPECT_EQ(r.ReadText(), "Piano 1");
    EXPECT_EQ(r.ReadSingle(), 300.f);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadDouble(), 2.5);
    EXPECT_EQ(r.ReadText(), "x");
    // The line end after "x" separates as a comma would, and the blanks around "y" are skipped.
    EXPECT_EQ(r.ReadText(), "y");
    EXPECT_EQ(r.ReadInt32(), -4);
    EXPECT_TRUE(r.AtEnd());
}

TEST(Records, LineEndsOfEveryKindSeparateFields)
{
    // The third text has no final line end. The fourth has empty lines, a line of one blank and
    // blanks after the 3, none of which may count as a field.
    for (const char* text : {"1,2\r\n3\r\n", "1,2\n3\n", "1,2\r3", "1\r\n\r\n2\n\n3  \r\n \r\n"}) {
        textio::RecordReader r(text);
        EXPECT_EQ(r.ReadInt16(), 1) << text;
        EXPECT_EQ(r.ReadInt16(), 2) << text;
        EXPECT_EQ(r.ReadInt16(), 3) << text;
        EXPECT_TRUE(r.AtEnd()) << text;
    }
}

TEST(Records, ReadsTheSameUnderAnItalianLocale)
{
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr)
        GTEST_SKIP() << "it_IT.UTF-8 locale not installed";
    textio::RecordWriter w;
    for (const Sample& s : kSamples)
        WriteSample(w, s);
    // Checks the written form by itself: a decimal point and no thousands separator, whatever the
    // locale says.
    EXPECT_NE(w.Utf8().find("1234.5678901234"), std::string::npos);
    textio::RecordReader r(w.Bytes());
    ExpectSamplesBack(r);
    textio::RecordReader comma("1,5\r\n");
    EXPECT_EQ(comma.ReadSingle(), 1.f);  // a comma always separates fields
    EXPECT_EQ(comma.ReadSingle(), 5.f);
    // The locale belongs to the whole process, so it would carry over into later tests. A failed
    // check above does not return from this test, so this line is still reached.
    std::setlocale(LC_ALL, "C");
}

TEST(Records, UnquotedFieldsReadAsText)
{
    // Keys are written as bare integers and read back as text.
    textio::RecordReader r("12,  #TRUE# ,\"\" ,  spaced out  \r\n");
    EXPECT_EQ(r.ReadText(), "12");
    EXPECT_EQ(r.ReadText(), "#TRUE#");
    EXPECT_EQ(r.ReadText(), "");
    // Blanks around an unquoted field are dropped and those inside it kept; in a quoted field the
    // outer ones stay too, as the sample "  blanks kept  " shows.
    EXPECT_EQ(r.ReadText(), "spaced out");
    EXPECT_TRUE(r.AtEnd());
}

TEST(Records, AQuotedFieldIsToldBeforeItIsRead)
{
    textio::RecordReader r("12,  \"a, b\" ,#TRUE#\r\n\r\n \"\"");
    EXPECT_FALSE(r.AtQuotedField());
    // The result is dropped: the read only moves on to the next field, which asking about quotes
    // does not do.
    r.ReadText();
    EXPECT_TRUE(r.AtQuotedField());
    r.ReadText();
    EXPECT_FALSE(r.AtQuotedField());
    r.ReadText();
    EXPECT_TRUE(r.AtQuotedField());  // past blanks and line ends
    r.ReadText();
    // With the data used up the answer is false, not an error.
    EXPECT_FALSE(r.AtQuotedField());
}

TEST(Records, NumbersReadIntoAnotherNumericKind)
{
    textio::RecordReader r("12.5,13.5,-2.5,1.5E+07,40000\r\n");
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
    EXPECT_EQ(r.ReadInt16(), 12);
    EXPECT_EQ(r.ReadInt16(), 14);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadInt32(), 15000000);
    EXPECT_EQ(r.ReadSingle(), 40000.f);
}

TEST(Records, ReadLineTakesTheRestOfTheLine)
{
    textio::RecordReader r("1,\"a, b\",2\r\nwhole line, as is \r\n\nlast");
    EXPECT_EQ(r.ReadInt16(), 1);
    // Reading the 1 also took its comma, so the rest starts at the quote. It comes back raw, with
    // quotes and commas untouched.
    EXPECT_EQ(r.ReadLine(), "\"a, b\",2");
    EXPECT_EQ(r.ReadLine(), "whole line, as is ");
    // An empty line counts here, whereas field reads pass over it.
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.ReadLine(), "last");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadLine(), textio::RecordError);
}

// A writer that hands its records on every 64 kB writes the bytes one that keeps them does,
// a text longer than its room and texts that need converting included.
TEST(Records, AWriterHandingOnItsRecordsWritesTheSameBytes)
{
    // Longer than two 64 kB blocks, with the two characters the writer must change at the very
    // end.
    const std::string longText = std::string(150000, 'x') + "è\"";
    textio::RecordWriter kept;
    std::string handedOn;
    int32_t handOvers = 0;
    textio::RecordWriter handing([&](std::string_view bytes) {
        handedOn += bytes;
        ++handOvers;
    });
    for (textio::RecordWriter* w : {&kept, &handing}) {
        for (int32_t i = 0; i < 4000; ++i)
            WriteSample(*w, kSamples[i % std::size(kSamples)]);
        w->Text(longText).Text("più").EndRecord();
    }
    // Hands on what is still held, so that handedOn is complete before it is compared.
    handing.Deliver();
    // Several calls show that the bytes went out in pieces and were not all kept for Deliver.
    EXPECT_GE(handOvers, 4);
    EXPECT_EQ(handedOn, kept.Bytes());
    EXPECT_TRUE(kept.Bytes().ends_with("\"" + std::string(150000, 'x') + "\xE8'\",\"pi\xF9\"\r\n"));
    textio::RecordReader r(kept.Bytes());
    // The number of samples must divide 4000: five give 800 full rounds. With six, 666 rounds
    // would leave four records unread, and the long text check would meet a sample.
    for (int32_t i = 0; i < 4000 / static_cast<int32_t>(std::size(kSamples)); ++i)
        for (const Sample& s : kSamples) {
            EXPECT_EQ(r.ReadText(), Stored(s.text));
            // Skips the other five fields. One line is one whole record even for samples with line
            // breaks, since the writer turned those into blanks.
            r.ReadLine();
        }
    EXPECT_EQ(r.ReadText(), std::string(150000, 'x') + "è'");
    EXPECT_EQ(r.ReadText(), "più");
    EXPECT_TRUE(r.AtEnd());
}

TEST(Records, TakenBytesLeaveTheWriterEmpty)
{
    textio::RecordWriter w;
    w.Text("a").Integer(1).EndRecord().Text("b").Integer(2);
    // The unfinished second record is taken as well, without a line end.
    EXPECT_EQ(w.TakeBytes(), "\"a\",1\r\n\"b\",2");
    EXPECT_TRUE(w.Bytes().empty());
    w.Integer(3).Boolean(false).EndRecord();  // a new line: no separator first
    EXPECT_EQ(w.Bytes(), "3,#FALSE#\r\n");
}

TEST(Records, EmptyRecordsAndEmptyData)
{
    textio::RecordWriter w;
    EXPECT_EQ(w.EndRecord().Utf8(), "\r\n");
    EXPECT_TRUE(textio::RecordReader("").AtEnd());
    // Blanks, tabs and line ends alone are no data, so the empty record written above would not be
    // seen by a field read.
    EXPECT_TRUE(textio::RecordReader(" \r\n\t\n").AtEnd());
}

}  // namespace
