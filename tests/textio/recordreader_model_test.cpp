// The reader against a plain model of its rules that looks at one byte at a time: every read of
// random records gives the same value or the same message, and leaves the same rest.
#include "textio/numbers.h"
#include "textio/recordreader.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace {

bool ModelBlank(char c) { return c == ' ' || c == '\t'; }
bool ModelLineEnd(char c) { return c == '\r' || c == '\n'; }

// A number field converted, failures told as the reader tells them.
template <class Convert>
auto ModelConverted(std::string_view field, Convert convert)
{
    // The messages are compared word for word with those of the reader, so the two failures stay
    // apart and quote the field as it was trimmed.
    try {
        return convert(field);
    } catch (const textio::ConversionError&) {
        throw textio::RecordError("Numero atteso, trovato \"" + std::string(field) + "\"");
    } catch (const textio::OverflowError&) {
        throw textio::RecordError("Numero fuori dai limiti: " + std::string(field));
    }
}

// The rules of the record reader, one byte at a time.
class ModelReader {
public:
    explicit ModelReader(std::string_view text) : text_(text) {}

    // Quoted and unquoted fields are both texts, and the quotes are not part of the value.
    std::string Text() { return std::string(Next().text); }

    std::string Single() { return std::to_string(ModelConverted(Number(), textio::TextToSingle)); }
    std::string Double() { return std::to_string(ModelConverted(Number(), textio::TextToDouble)); }
    std::string Int16() { return std::to_string(ModelConverted(Number(), textio::TextToInt16)); }
    std::string Int32() { return std::to_string(ModelConverted(Number(), textio::TextToInt32)); }

    std::string Boolean()
    {
        const Field field = Next();
        // A quoted "#TRUE#" is a text and not a Boolean. Next has already moved past the field, so
        // the read after the error starts on the following one.
        if (!field.quoted && (field.text == "#TRUE#" || field.text == "#FALSE#"))
            return std::to_string(field.text == "#TRUE#");
        throw textio::RecordError("Valore logico atteso, trovato \"" + std::string(field.text) + "\"");
    }

    std::string Line()
    {
        // Unlike a field read, this skips nothing first: at a line end it returns an empty line,
        // and commas and quotes stay in the result. Only the very end of the text is an error.
        if (pos_ >= text_.size())
            throw textio::RecordError("Fine dei dati: nessuna riga da leggere");
        std::string line;
        while (pos_ < text_.size() && !ModelLineEnd(text_[pos_]))
            line += text_[pos_++];
        SkipLineEnd();
        return line;
    }

    bool AtEnd() const
    {
        // Blanks and line ends that are left over count as the end, so Line can still succeed when
        // this is true. A lone comma does not, because it ends an empty field.
        for (std::size_t i = pos_; i < text_.size(); ++i)
            if (!ModelBlank(text_[i]) && !ModelLineEnd(text_[i]))
                return false;
        return true;
    }

private:
    struct Field {
        std::string_view text;
        bool quoted = false;
    };

    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void SkipLineEnd()
    {
        // Taking an optional CR and then an optional LF makes "\r\n", "\r" and "\n" one line end
        // each, while "\n\r" counts as two.
        pos_ += At('\r') ? 1 : 0;
        pos_ += At('\n') ? 1 : 0;
    }

    void SkipDelimiter()
    {
        // Exactly one delimiter goes with each field. In "1,,2" the second comma therefore stays
        // and gives an empty field.
        if (At(','))
            ++pos_;
        else
            SkipLineEnd();
    }

    std::size_t FieldEnd(std::size_t from) const
    {
        while (from < text_.size() && text_[from] != ',' && !ModelLineEnd(text_[from]))
            ++from;
        return from;
    }

    Field Next()
    {
        // The skip crosses line ends, so a record may go on over blank lines, but it stops at a
        // comma.
        while (pos_ < text_.size() && (ModelBlank(text_[pos_]) || ModelLineEnd(text_[pos_])))
            ++pos_;
        if (pos_ == text_.size())
            throw textio::RecordError("Fine dei dati prima della fine del record");
        if (At('"'))
            return Quoted();
        const std::size_t start = pos_;
        pos_ = FieldEnd(pos_);
        std::size_t last = pos_;
        while (last > start && ModelBlank(text_[last - 1]))
            --last;
        SkipDelimiter();
        return {text_.substr(start, last - start), false};
    }

    Field Quoted()
    {
        // The text starts after the opening quote and may contain commas, but no line end.
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !ModelLineEnd(text_[pos_]))
            ++pos_;
        if (!At('"')) {
            // The broken line is used up before the throw, so the next read starts on the line
            // below.
            SkipLineEnd();
            throw textio::RecordError("Virgolette non chiuse");
        }
        const std::size_t close = pos_++;
        while (pos_ < text_.size() && ModelBlank(text_[pos_]))
            ++pos_;
        // Only blanks may stand between the closing quote and the delimiter. A doubled quote is no
        // escape: in "a""b" the second quote closes the text and the third is junk. The rest of
        // the field is passed over before the throw.
        if (pos_ < text_.size() && !At(',') && !ModelLineEnd(text_[pos_])) {
            pos_ = FieldEnd(pos_);
            SkipDelimiter();
            throw textio::RecordError("Caratteri dopo le virgolette di chiusura");
        }
        SkipDelimiter();
        return {text_.substr(start, close - start), true};
    }

    std::string_view Number()
    {
        const Field field = Next();
        if (field.quoted)
            throw textio::RecordError("Numero atteso, trovato un testo");
        return field.text;
    }

    // This is a view, so the text has to outlive the model. pos_ only grows and never passes the
    // size.
    std::string_view text_;
    std::size_t pos_ = 0;
};

// What a read gives: its value as text, or the message of its error.
template <class Reader, class Read>
std::string ModelOutcome(Reader& reader, const Read& read)
{
    try {
        return read(reader);
    } catch (const textio::RecordError& e) {
        // The prefix keeps a message apart from a text of the same words. Exceptions of other
        // types are not caught and fail the test.
        return std::string("! ") + e.what();
    }
}

// One kind of read, on the reader and on the model.
struct ModelRead {
    std::function<std::string(textio::RecordReader&)> reader;
    // A pointer to a member function fits here too: std::function calls it on the ModelReader it
    // is given.
    std::function<std::string(ModelReader&)> model;
};

const ModelRead kModelReads[] = {
    {[](textio::RecordReader& r) { return r.ReadText(); }, &ModelReader::Text},
    {[](textio::RecordReader& r) { return std::string(r.ReadTextView()); }, &ModelReader::Text},
    {[](textio::RecordReader& r) { return std::to_string(r.ReadSingle()); }, &ModelReader::Single},
    {[](textio::RecordReader& r) { return std::to_string(r.ReadDouble()); }, &ModelReader::Double},
    {[](textio::RecordReader& r) { return std::to_string(r.ReadInt16()); }, &ModelReader::Int16},
    {[](textio::RecordReader& r) { return std::to_string(r.ReadInt32()); }, &ModelReader::Int32},
    {[](textio::RecordReader& r) { return std::to_string(r.ReadBoolean()); }, &ModelReader::Boolean},
    {[](textio::RecordReader& r) { return r.ReadLine(); }, &ModelReader::Line},
};

// Pieces of records: numbers of every kind, texts, Booleans, and the bytes that end or break fields.
const std::string kPieces[] = {"0",      "7",        "-12",    "32767",  "32768",       "-32769",
                               "007",    "2147483648", "123456789012345678901", "1.5", "-0.25", "1E+03",
                               "+4",     "-",        "12a",    "#TRUE#", "#FALSE#",     "\"",
                               "\"t\"",  "\"a,b\"",  "\"\"",   ",",      " ",           "\t",
                               "\r",     "\n",       "\r\n",   "x",      "\xE0",        "."};

std::string RandomRecords(std::mt19937& random)
{
    std::string text;
    // Up to 23 pieces are joined without separators, so neighbours fuse into new fields: "7" and
    // "-12" make "7-12". No pieces at all gives an empty text.
    for (int i = static_cast<int>(random() % 24); i > 0; --i)
        text += kPieces[random() % std::size(kPieces)];
    return text;
}

void ExpectSameReads(std::string_view text, std::mt19937& random, bool overUtf8)
{
    textio::RecordReader reader = overUtf8 ? textio::RecordReader::OverUtf8(text) : textio::RecordReader(text);
    ModelReader model(text);
    // Forty reads usually go on past the end of the text, so the errors there are compared as
    // well.
    for (int step = 0; step < 40; ++step) {
        // The kind is drawn once per step and used on both sides, which keeps the two positions
        // comparable.
        const ModelRead& read = kModelReads[random() % std::size(kModelReads)];
        const std::string got = ModelOutcome(reader, read.reader);
        const std::string expected = ModelOutcome(model, read.model);
        // A fatal failure only leaves this helper, which must return void for that, and the caller
        // goes on with its next round.
        ASSERT_EQ(got, expected) << "text \"" << text << "\" step " << step;
        ASSERT_EQ(reader.AtEnd(), model.AtEnd()) << "text \"" << text << "\" step " << step;
    }
}

TEST(RecordReaderModel, RandomRecordsReadAsTheModelReadsThem)
{
    std::mt19937 random(1252);
    for (int round = 0; round < 6000; ++round) {
        std::string text = RandomRecords(random);
        // ASCII only: the reader over bytes decodes them from Windows-1252 first.
        const bool ascii = text.find('\xE0') == std::string::npos;
        // The model hands bytes on undecoded, so texts with \xE0 go only through OverUtf8. ASCII
        // texts take turns between the two ways of building a reader.
        ExpectSameReads(text, random, !ascii || round % 2 == 0);
    }
}

TEST(RecordReaderModel, ACopyReadsOnFromWhereTheOriginalWas)
{
    textio::RecordReader original("1,\"a\",2\r\n3");
    EXPECT_EQ(original.ReadInt16(), 1);
    // The copy has its own position, so both readers go on to read the same "a".
    textio::RecordReader copy = original;
    EXPECT_EQ(original.ReadText(), "a");
    EXPECT_EQ(copy.ReadText(), "a");
    textio::RecordReader assigned = textio::RecordReader::OverUtf8("9");
    assigned = copy;
    EXPECT_EQ(copy.ReadInt16(), 2);
    EXPECT_EQ(assigned.ReadInt16(), 2);
    {
        // Moving from the copy and destroying the result must leave assigned able to read, so it
        // cannot depend on anything the copy owned.
        const textio::RecordReader gone = std::move(copy);
    }
    EXPECT_EQ(assigned.ReadLine(), "3");
    EXPECT_EQ(original.ReadInt32(), 2);
}

}  // namespace
