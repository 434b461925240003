// The record writer: one comma-separated line per record, each text encoded to Windows-1252
// as it is written.
#include "textio/recordwriter.h"

#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/singletext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace textio {
namespace {

constexpr bool BreaksField(char c) { return c == '"' || c == '\r' || c == '\n'; }

// The bytes written as they are: plain ASCII, the same in both encodings, and no quote or
// line break.
constexpr std::array<bool, 256> Plain = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0; c < 0x80; ++c)
        plain[c] = !BreaksField(static_cast<char>(c));
    return plain;
}();

// The user's text made safe for a quoted field, appended to `out` in Windows-1252.
void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && !BreaksField(text[run]))
            ++run;
        AppendUtf8AsCp1252(out, text.substr(i, run - i));
        if (run == text.size())
            break;
        const char c = text[run];
        const bool crlf = c == '\r' && run + 1 < text.size() && text[run + 1] == '\n';
        if (!crlf)  // the LF that follows gives the blank
            out += c == '"' ? '\'' : ' ';
        i = run + 1;
    }
    out += '"';
}

// What a delivering writer gathers before it hands its records on: small enough for the
// buffer to stay in the cache and be reused by the allocator, large enough for few writes.
constexpr std::size_t DeliveryBytes = 64 * 1024;

}  // namespace

RecordWriter::RecordWriter(std::function<void(std::string_view)> deliver) : deliver_(std::move(deliver))
{
    bytes_.resize(DeliveryBytes + 1024);
}

char* RecordWriter::WriteQuoted(char* out, std::string_view utf8)
{
    std::string quoted;
    AppendQuoted(quoted, utf8);
    return std::copy(quoted.begin(), quoted.end(), out);
}

void RecordWriter::Grow(std::size_t bytes) { bytes_.resize(std::max(2 * bytes_.size(), used_ + bytes)); }

RecordWriter& RecordWriter::Field(std::string_view text)
{
    Written(std::copy(text.begin(), text.end(), FieldRoom(text.size())));
    return *this;
}

RecordWriter& RecordWriter::Text(std::string_view utf8)
{
    // Windows-1252 takes one byte for a character, which takes one or more in UTF-8.
    char* const out = FieldRoom(utf8.size() + 2);
    // Copied as it is and checked on the way: nearly always every byte is plain.
    *out = '"';
    char* end = out + 1;
    bool plain = true;
    for (char c : utf8) {
        *end++ = c;
        plain &= Plain[static_cast<unsigned char>(c)];
    }
    *end = '"';
    Written(plain ? end + 1 : WriteQuoted(out, utf8));
    return *this;
}

template <class Write, class T>
RecordWriter& RecordWriter::Number(Write write, T value)
{
    Written(write(FieldRoom(NumberTextMax + 2), value));  // room for quotes too
    return *this;
}

RecordWriter& RecordWriter::Text(const SingleText& number)
{
    const auto quoted = [](char* out, const SingleText& n) {
        *out = '"';
        char* const end = n.Write(out + 1);
        *end = '"';
        return end + 1;
    };
    return Number(quoted, number);
}

RecordWriter& RecordWriter::Single(float value) { return Number(WriteSingleText, value); }
RecordWriter& RecordWriter::Double(double value) { return Number(WriteDoubleText, value); }
RecordWriter& RecordWriter::Integer(int32_t value) { return Number(WriteIntegerText, value); }
RecordWriter& RecordWriter::Boolean(bool value) { return Field(value ? "#TRUE#" : "#FALSE#"); }

RecordWriter& RecordWriter::EndRecord()
{
    char* out = Room(2);
    out[0] = '\r';
    out[1] = '\n';
    Written(out + 2);
    lineHasField_ = false;
    if (deliver_ && used_ >= DeliveryBytes)
        Deliver();
    return *this;
}

std::string RecordWriter::Utf8() const { return Cp1252ToUtf8(Bytes()); }

std::string RecordWriter::TakeBytes()
{
    bytes_.resize(used_);
    used_ = 0;
    lineHasField_ = false;
    return std::exchange(bytes_, {});
}

void RecordWriter::Deliver()
{
    deliver_(Bytes());
    used_ = 0;
}

void RecordWriter::SaveAs(const std::filesystem::path& path) const { WriteFileAtomic(path, Bytes()); }

}  // namespace textio
