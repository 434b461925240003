// The record reader: a cursor over the decoded text of a whole file.
#include "textio/recordreader.h"

#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/scan.h"
#include "textio/wholenumber.h"

#include <limits>

namespace textio {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The end of the unquoted field at `p`: the next comma or line end, or `end`.
const char* FieldEnd(const char* p, const char* end)
{
    while (p != end && *p != ',' && !IsLineEnd(*p))
        ++p;
    return p;
}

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

RecordReader::RecordReader(std::string_view cp1252Bytes) : owned_(Cp1252ToUtf8(cp1252Bytes)), text_(owned_) {}

RecordReader RecordReader::OverUtf8(std::string_view utf8)
{
    RecordReader reader;
    reader.text_ = utf8;
    return reader;
}

bool RecordReader::Owns(const RecordReader& other) const
{
    return other.text_.data() == other.owned_.data() && other.text_.size() == other.owned_.size();
}

RecordReader::RecordReader(const RecordReader& other)
    : owned_(other.owned_), text_(Owns(other) ? std::string_view(owned_) : other.text_), pos_(other.pos_)
{
}

RecordReader& RecordReader::operator=(const RecordReader& other)
{
    if (this != &other) {
        owned_ = other.owned_;
        text_ = Owns(other) ? std::string_view(owned_) : other.text_;
        pos_ = other.pos_;
    }
    return *this;
}

RecordReader RecordReader::FromFile(const std::filesystem::path& path)
{
    return RecordReader(ReadFileBytes(path));
}

void RecordReader::SkipBlanks(bool lineEndsToo)
{
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || (lineEndsToo && IsLineEnd(text_[pos_]))))
        ++pos_;
}

void RecordReader::SkipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
}

void RecordReader::SkipDelimiter()
{
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    else
        SkipLineEnd();
}

inline RecordReader::Field RecordReader::NextField()
{
    SkipBlanks(true);
    if (pos_ >= text_.size())
        throw RecordError("Fine dei dati prima della fine del record");
    if (text_[pos_] == '"')
        return QuotedField();
    // The field starts after the blanks; only those at its end are left to trim.
    const char* const start = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    const char* const stop = FieldEnd(start, end);
    const char* last = stop;
    while (last != start && IsBlank(last[-1]))
        --last;
    pos_ = static_cast<std::size_t>(stop - text_.data());
    SkipDelimiter();
    return {std::string_view(start, static_cast<std::size_t>(last - start)), false};
}

RecordReader::Field RecordReader::QuotedField()
{
    const char* const start = text_.data() + pos_ + 1;
    const char* const end = text_.data() + text_.size();
    const char* close = start;
    while (close != end && *close != '"' && !IsLineEnd(*close))
        ++close;
    pos_ = static_cast<std::size_t>(close - text_.data());
    if (close == end || *close != '"') {
        SkipLineEnd();
        throw RecordError("Virgolette non chiuse");
    }
    ++pos_;
    SkipBlanks(false);
    if (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
        pos_ = static_cast<std::size_t>(FieldEnd(text_.data() + pos_, end) - text_.data());
        SkipDelimiter();
        throw RecordError("Caratteri dopo le virgolette di chiusura");
    }
    SkipDelimiter();
    return {std::string_view(start, static_cast<std::size_t>(close - start)), true};
}

std::string_view RecordReader::NumberField()
{
    const Field field = NextField();
    if (field.quoted)
        throw RecordError("Numero atteso, trovato un testo");
    return field.text;
}

// Plain digits in range are read here; every other field as `convert` reads it.
template <class Int, class Convert>
Int RecordReader::ReadInteger(Convert convert)
{
    const std::string_view field = NumberField();
    if (int64_t value = 0; ShortWholeNumber(field, value) && value >= std::numeric_limits<Int>::min()
                           && value <= std::numeric_limits<Int>::max())
        return static_cast<Int>(value);
    return Converted(field, convert);
}

std::string RecordReader::ReadText() { return std::string(NextField().text); }
std::string_view RecordReader::ReadTextView() { return NextField().text; }
float RecordReader::ReadSingle() { return Converted(NumberField(), TextToSingle); }
double RecordReader::ReadDouble() { return Converted(NumberField(), TextToDouble); }
int16_t RecordReader::ReadInt16() { return ReadInteger<int16_t>(TextToInt16); }
int32_t RecordReader::ReadInt32() { return ReadInteger<int32_t>(TextToInt32); }

bool RecordReader::ReadBoolean()
{
    const Field field = NextField();
    if (!field.quoted && field.text == "#TRUE#")
        return true;
    if (!field.quoted && field.text == "#FALSE#")
        return false;
    throw RecordError("Valore logico atteso, trovato \"" + std::string(field.text) + "\"");
}

std::string RecordReader::ReadLine()
{
    if (pos_ >= text_.size())
        throw RecordError("Fine dei dati: nessuna riga da leggere");
    const std::size_t end = FindLineEnd(text_, pos_);
    std::string line(text_.substr(pos_, end - pos_));
    pos_ = end;
    SkipLineEnd();
    return line;
}

bool RecordReader::AtEnd() const
{
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!IsBlank(text_[i]) && !IsLineEnd(text_[i]))
            return false;
    return true;
}

}  // namespace textio
