// Writer of the program's text records: fields separated by commas, texts in double quotes,
// Booleans #TRUE#/#FALSE#, numbers in the program's own form, one record per CRLF line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace textio {

class SingleText;

// Collects records in memory, in Windows-1252 as they go to disk.
//   RecordWriter w;
//   w.Text("Muro").Single(30.f).Boolean(true).EndRecord();
//   w.SaveAs(path);
class RecordWriter {
public:
    RecordWriter() = default;
    // Records handed on to `deliver` whenever some 64 kB have gathered, and the rest by
    // Deliver(), so that a long file is never held whole and one small buffer serves it.
    explicit RecordWriter(std::function<void(std::string_view)> deliver);

    // A double quote becomes ' and a line break (CRLF, CR or LF) one blank, so that the
    // field always reads back whole.
    RecordWriter& Text(std::string_view utf8);
    // A number kept as its text, written as that text in quotes.
    RecordWriter& Text(const SingleText& number);
    RecordWriter& Single(float value);   // at most 7 significant digits
    RecordWriter& Double(double value);  // at most 15 significant digits
    RecordWriter& Integer(int32_t value);  // Integer and Long fields
    RecordWriter& Boolean(bool value);
    // Ends the line; a record without fields is an empty line.
    RecordWriter& EndRecord();

    // What has been written so far, as Windows-1252 bytes and decoded to UTF-8.
    std::string_view Bytes() const { return {bytes_.data(), used_}; }
    std::string Utf8() const;
    // Hands the bytes over and starts anew.
    std::string TakeBytes();
    // Hands what has gathered to the writer's `deliver` and starts anew in the same room.
    void Deliver();

    // Writes Bytes() to the file through WriteFileAtomic; throws FileError.
    void SaveAs(const std::filesystem::path& path) const;

private:
    // Where `bytes` more can be written; the caller then moves the end with Written.
    char* Room(std::size_t bytes)
    {
        if (bytes_.size() - used_ < bytes)
            Grow(bytes);
        return bytes_.data() + used_;
    }
    void Grow(std::size_t bytes);
    // The same after the field separator the line needs.
    char* FieldRoom(std::size_t bytes)
    {
        char* out = Room(bytes + 1);
        if (lineHasField_)
            *out++ = ',';
        lineHasField_ = true;
        return out;
    }
    // The text in quotes at `out`, made safe for a quoted field and converted; the end. Out of
    // Text, so that a plain text takes a short path.
    static char* WriteQuoted(char* out, std::string_view utf8);
    void Written(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }
    RecordWriter& Field(std::string_view text);
    // A number's text written by `write`, with room for NumberTextMax characters.
    template <class Write, class T>
    RecordWriter& Number(Write write, T value);

    std::string bytes_;  // the records in its first used_ bytes; the rest is room
    std::size_t used_ = 0;
    bool lineHasField_ = false;
    std::function<void(std::string_view)> deliver_;
};

}  // namespace textio
