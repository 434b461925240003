// The record reader: a cursor over the decoded text of a whole file.
#include "textio/recordreader.h"

#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"

namespace textio {
namespace {

// Past the line end at `p` (CRLF, LF or CR), if there is one.
const char* PastLineEnd(const char* p, const char* end)
{
    // CR is tested before LF, so a CRLF goes as one line end, while a lone CR or LF also counts as
    // one.
    p += p != end && *p == '\r' ? 1 : 0;
    return p + (p != end && *p == '\n' ? 1 : 0);
}

// Past the comma or line end at `p` that ends a field, if there is one.
const char* PastDelimiter(const char* p, const char* end)
{
    // Takes one delimiter only: in "a,,b" the second comma is left to end an empty field.
    return p != end && *p == ',' ? p + 1 : PastLineEnd(p, end);
}

// The start of the next field: past blanks and line ends.
const char* FieldStart(const char* p, const char* end) { return SkipClass<Blank | LineEnd>(p, end); }

// A number field converted by `convert`; conversion and range failures become RecordError.
template <class Convert>
auto Converted(std::string_view field, Convert convert)
{
    try {
        return convert(field);
    } catch (const ConversionError&) {
        throw RecordError("Numero atteso, trovato \"" + std::string(field) + "\"");
    } catch (const OverflowError&) {
        throw RecordError("Numero fuori dai limiti: " + std::string(field));
    }
}

}  // namespace

// owned_ is declared before pos_ and end_, so it is set when they are taken from it. Copies of the
// reader share the one string, which keeps their pointers valid.
RecordReader::RecordReader(std::string_view cp1252Bytes)
    : owned_(std::make_shared<const std::string>(Cp1252ToUtf8(cp1252Bytes))),
      pos_(owned_->data()),
      end_(owned_->data() + owned_->size())
{
}

RecordReader RecordReader::FromFile(const std::filesystem::path& path)
{
    return RecordReader(ReadFileBytes(path));
}

inline RecordReader::Field RecordReader::NextField()
{
    const char* const start = FieldStart(pos_, end_);
    // Moved before the end is tested, so that trailing blanks are used up even when the read
    // throws.
    pos_ = start;
    if (start == end_)
        throw RecordError("Fine dei dati prima della fine del record");
    if (*start == '"')
        return QuotedField(start);
    const char* const stop = FindClass<Comma | LineEnd>(start, end_);
    const char* last = stop;
    // Leading blanks are already gone; the test against start stops an empty field from running
    // backwards. From "12 ,5" the field is "12" and the cursor lands on the 5.
    while (last != start && IsOf(last[-1], Blank))
        --last;
    pos_ = PastDelimiter(stop, end_);
    return {std::string_view(start, static_cast<std::size_t>(last - start)), false};
}

inline RecordReader::Field RecordReader::QuotedField(const char* open)
{
    const char* const start = open + 1;
    // Stopping at a line end too confines an unclosed quote to its own line.
    const char* const close = FindClass<Quote | LineEnd>(start, end_);
    if (close == end_ || *close != '"') {
        pos_ = PastLineEnd(close, end_);
        throw RecordError("Virgolette non chiuse");
    }
    const char* const after = SkipClass<Blank>(close + 1, end_);
    if (after != end_ && !IsOf(*after, Comma | LineEnd)) {
        // The cursor moves before the throw: after "a"b,5 fails, the next read gives 5.
        pos_ = PastDelimiter(FindClass<Comma | LineEnd>(after, end_), end_);
        throw RecordError("Caratteri dopo le virgolette di chiusura");
    }
    pos_ = PastDelimiter(after, end_);
    return {std::string_view(start, static_cast<std::size_t>(close - start)), true};
}

std::string_view RecordReader::NumberField()
{
    const Field field = NextField();
    // NextField has already passed the field, so a caller that catches this goes on with the next
    // one.
    if (field.quoted)
        throw RecordError("Numero atteso, trovato un testo");
    return field.text;
}

std::string_view RecordReader::AnyFieldText() { return NextField().text; }

// Takes what PlainIntegerAtCursor declines, such as leading blanks, decimals ("12.5" gives 12) or
// a value outside the type, 40000 for instance, which ends as RecordError.
int16_t RecordReader::AnyInt16() { return Converted(NumberField(), TextToInt16); }
int32_t RecordReader::AnyInt32() { return Converted(NumberField(), TextToInt32); }
std::string RecordReader::ReadText() { return std::string(ReadTextView()); }
float RecordReader::ReadSingle() { return Converted(NumberField(), TextToSingle); }
double RecordReader::ReadDouble() { return Converted(NumberField(), TextToDouble); }

bool RecordReader::ReadBoolean()
{
    const Field field = NextField();
    // The match is exact, case included, and the same word in quotes is refused as a text.
    if (!field.quoted && field.text == "#TRUE#")
        return true;
    if (!field.quoted && field.text == "#FALSE#")
        return false;
    throw RecordError("Valore logico atteso, trovato \"" + std::string(field.text) + "\"");
}

std::string RecordReader::ReadLine()
{
    // Blanks and line ends are not skipped here, unlike in NextField: an empty line comes back as
    // an empty string. After a field that ended its line, this gives the following line.
    if (pos_ == end_)
        throw RecordError("Fine dei dati: nessuna riga da leggere");
    const char* const stop = pos_ + FindLineEnd(std::string_view(pos_, static_cast<std::size_t>(end_ - pos_)), 0);
    std::string line(pos_, stop);
    pos_ = PastLineEnd(stop, end_);
    return line;
}

bool RecordReader::AtEnd() const { return FieldStart(pos_, end_) == end_; }

bool RecordReader::AtQuotedField() const
{
    // Starts where NextField would but leaves pos_ alone, so asking changes no later read.
    const char* const start = FieldStart(pos_, end_);
    return start != end_ && *start == '"';
}

}  // namespace textio
