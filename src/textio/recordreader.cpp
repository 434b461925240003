// The record reader: a cursor over the decoded text of a whole file.
#include "textio/recordreader.h"

#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/trim.h"

namespace textio {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool EndsField(char c) { return c == ',' || IsLineEnd(c); }

// The position of the first character at or after `pos` that `stop` accepts; the size when none.
template <class Stop>
std::size_t FindFrom(std::string_view text, std::size_t pos, Stop stop)
{
    while (pos < text.size() && !stop(text[pos]))
        ++pos;
    return pos;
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

RecordReader::Field RecordReader::NextField()
{
    SkipBlanks(true);
    if (pos_ >= text_.size())
        throw RecordError("Fine dei dati prima della fine del record");
    if (text_[pos_] == '"')
        return QuotedField();
    const std::size_t end = FindFrom(text_, pos_, EndsField);
    const std::string_view field = TrimBlanks(text_.substr(pos_, end - pos_));
    pos_ = end;
    SkipDelimiter();
    return {field, false};
}

RecordReader::Field RecordReader::QuotedField()
{
    const std::size_t start = pos_ + 1;
    const std::size_t close = FindFrom(text_, start, [](char c) { return c == '"' || IsLineEnd(c); });
    pos_ = close;
    if (close == text_.size() || text_[close] != '"') {
        SkipLineEnd();
        throw RecordError("Virgolette non chiuse");
    }
    ++pos_;
    SkipBlanks(false);
    if (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
        pos_ = FindFrom(text_, pos_, EndsField);
        SkipDelimiter();
        throw RecordError("Caratteri dopo le virgolette di chiusura");
    }
    SkipDelimiter();
    return {text_.substr(start, close - start), true};
}

std::string_view RecordReader::NumberField()
{
    const Field field = NextField();
    if (field.quoted)
        throw RecordError("Numero atteso, trovato un testo");
    return field.text;
}

std::string RecordReader::ReadText() { return std::string(NextField().text); }
float RecordReader::ReadSingle() { return Converted(NumberField(), TextToSingle); }
double RecordReader::ReadDouble() { return Converted(NumberField(), TextToDouble); }
int16_t RecordReader::ReadInt16() { return Converted(NumberField(), TextToInt16); }
int32_t RecordReader::ReadInt32() { return Converted(NumberField(), TextToInt32); }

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
    const std::size_t end = FindFrom(text_, pos_, IsLineEnd);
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
