// The record writer: one comma-separated line per record, each text encoded to Windows-1252
// as it is written.
#include "textio/recordwriter.h"

#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "textio/singletext.h"

#include <algorithm>
#include <utility>

namespace textio {
namespace {

bool BreaksField(char c) { return c == '"' || c == '\r' || c == '\n'; }

// The user's text made safe for a quoted field, appended to `out` in Windows-1252.
void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80 && !BreaksField(c); })) {
        out.append(text);  // plain ASCII, the same in both encodings
        out += '"';
        return;
    }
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
    bytes_.reserve(DeliveryBytes + 1024);
}

void RecordWriter::Separate()
{
    if (lineHasField_)
        bytes_ += ',';
    lineHasField_ = true;
}

RecordWriter& RecordWriter::Field(std::string_view text)
{
    Separate();
    bytes_ += text;
    return *this;
}

RecordWriter& RecordWriter::Text(std::string_view utf8)
{
    Separate();
    AppendQuoted(bytes_, utf8);
    return *this;
}
template <class Write, class T>
RecordWriter& RecordWriter::Number(Write write, T value)
{
    char text[1 + NumberTextMax + 2] = {','};  // a separator, the number, and room for quotes
    char* const start = lineHasField_ ? text : text + 1;
    bytes_.append(start, write(text + 1, value));
    lineHasField_ = true;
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

void RecordWriter::Reserve(std::size_t bytes) { bytes_.reserve(bytes_.size() + bytes); }

RecordWriter& RecordWriter::EndRecord()
{
    bytes_ += "\r\n";
    lineHasField_ = false;
    if (deliver_ && bytes_.size() >= DeliveryBytes)
        Deliver();
    return *this;
}

std::string RecordWriter::Utf8() const { return Cp1252ToUtf8(bytes_); }

std::string RecordWriter::TakeBytes()
{
    lineHasField_ = false;
    return std::exchange(bytes_, {});
}

void RecordWriter::Deliver()
{
    deliver_(bytes_);
    bytes_.clear();
}

void RecordWriter::SaveAs(const std::filesystem::path& path) const { WriteFileAtomic(path, Bytes()); }

}  // namespace textio
