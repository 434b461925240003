// Reader of the program's text records, field by field over a whole file.
#pragma once

#include <cstdint>
#include <filesystem>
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
    std::string_view ReadTextView();
    // Numbers must be unquoted; integers take the nearest whole number, halves to even
    // (a Single field read into an Integer).
    float ReadSingle();
    double ReadDouble();
    int16_t ReadInt16();
    int32_t ReadInt32();
    // #TRUE# or #FALSE#.
    bool ReadBoolean();
    // The rest of the current line as it stands, without its line end.
    std::string ReadLine();

    // True when nothing but blanks and line ends is left.
    bool AtEnd() const;

private:
    struct Field {
        std::string_view text;
        bool quoted = false;
    };
    Field NextField();
    Field QuotedField(const char* open);
    std::string_view NumberField();
    template <class Int>
    bool PlainInteger(Int& value);
    template <class Int, class Convert>
    Int ReadInteger(Convert convert);

    RecordReader(const char* begin, const char* end) : pos_(begin), end_(end) {}

    std::shared_ptr<const std::string> owned_;  // the decoded text, when the reader holds its own
    const char* pos_ = nullptr;                 // the UTF-8 text left, in owned_ or outside
    const char* end_ = nullptr;
};

}  // namespace textio
