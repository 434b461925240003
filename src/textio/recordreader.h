// Reader of the program's text records, field by field over a whole file.
#pragma once

#include "textio/scan.h"
#include "textio/wholenumber.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace textio {

// A field that cannot be read: the data end in the middle of a record, a quote is not
// closed on its line, a number or Boolean is due and the field is none, a number is out
// of the range of the type asked for.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fields are taken one after the other: a comma or a line end (CRLF, LF or CR) ends a
// field, so one record may run over several lines and a line may hold several records.
// Blanks and line ends before a field are skipped. A field in double quotes runs to the
// next quote on the same line and may hold commas; any other field is trimmed of blanks.
// A read that fails throws RecordError and still moves past the field (or to the end of
// its line), so a loop "until AtEnd()" always ends.
class RecordReader {
public:
    // Over the bytes of a whole file in Windows-1252.
    explicit RecordReader(std::string_view cp1252Bytes);
    // Over the file at `path`; throws FileError (from files.h) when it cannot be read.
    static RecordReader FromFile(const std::filesystem::path& path);
    // Over text already in UTF-8, not copied: it must outlive the reader (a line of a file
    // decoded whole).
    static RecordReader OverUtf8(std::string_view utf8)
    {
        return RecordReader(utf8.data(), utf8.data() + utf8.size());
    }

    // The text between the quotes, or the trimmed text of an unquoted field.
    std::string ReadText();
    // The same, without a copy: it lives as long as the text read (the reader's own, shared
    // by its copies, or the text it reads over).
    std::string_view ReadTextView()
    {
        std::string_view text;
        return QuotedAtCursor(text) ? text : AnyFieldText();
    }
    // Numbers must be unquoted; integers take the nearest whole number, halves to even
    // (a Single field read into an Integer).
    float ReadSingle();
    double ReadDouble();
    int16_t ReadInt16()
    {
        int16_t value = 0;
        return PlainIntegerAtCursor(value) ? value : AnyInt16();
    }
    int32_t ReadInt32()
    {
        int32_t value = 0;
        return PlainIntegerAtCursor(value) ? value : AnyInt32();
    }
    // #TRUE# or #FALSE#.
    bool ReadBoolean();
    // The rest of the current line as it stands, without its line end.
    std::string ReadLine();

    // True when nothing but blanks and line ends is left.
    bool AtEnd() const;
    // True when the next field opens with a double quote, as a text is written.
    bool AtQuotedField() const;

private:
    struct Field {
        std::string_view text;
        bool quoted = false;
    };
    // The most common fields are read here in line: those that start at the cursor and that a
    // comma or the end of the text ends at once. Any other field is left to the full reading
    // below (false, the cursor where it was), which reads these the same way.
    bool QuotedAtCursor(std::string_view& text);
    template <class Int>
    bool PlainIntegerAtCursor(Int& value);

    Field NextField();
    Field QuotedField(const char* open);
    std::string_view AnyFieldText();
    std::string_view NumberField();
    int16_t AnyInt16();
    int32_t AnyInt32();

    RecordReader(const char* begin, const char* end) : pos_(begin), end_(end) {}

    std::shared_ptr<const std::string> owned_;  // the decoded text, when the reader holds its own
    const char* pos_ = nullptr;                 // the UTF-8 text left, in owned_ or outside
    const char* end_ = nullptr;
};

inline bool RecordReader::QuotedAtCursor(std::string_view& text)
{
    if (pos_ == end_ || *pos_ != '"')
        return false;
    const char* const close = FindClass<Quote | LineEnd>(pos_ + 1, end_);
    if (close == end_ || *close != '"' || (close + 1 != end_ && close[1] != ','))
        return false;
    text = std::string_view(pos_ + 1, static_cast<std::size_t>(close - pos_ - 1));
    pos_ = close + 1 == end_ ? end_ : close + 2;
    return true;
}

template <class Int>
inline bool RecordReader::PlainIntegerAtCursor(Int& value)
{
    int64_t whole = 0;
    const char* const stop = ReadWholeNumber(pos_, end_, whole);
    if (stop == pos_ || (stop != end_ && *stop != ',') || whole < std::numeric_limits<Int>::min()
        || whole > std::numeric_limits<Int>::max())
        return false;
    pos_ = stop == end_ ? end_ : stop + 1;
    value = static_cast<Int>(whole);
    return true;
}

}  // namespace textio
