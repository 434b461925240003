// The record writer: one comma-separated line per record, encoded to Windows-1252 at the end.
#include "textio/recordwriter.h"

#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"

namespace textio {
namespace {

// The user's text made safe for a quoted field.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            out += '\'';
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // the LF that follows gives the blank
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    out += '"';
    return out;
}

}  // namespace

RecordWriter& RecordWriter::Field(std::string_view text)
{
    if (lineHasField_)
        text_ += ',';
    text_ += text;
    lineHasField_ = true;
    return *this;
}

RecordWriter& RecordWriter::Text(std::string_view utf8) { return Field(Quoted(utf8)); }
RecordWriter& RecordWriter::Single(float value) { return Field(SingleToText(value)); }
RecordWriter& RecordWriter::Double(double value) { return Field(DoubleToText(value)); }
RecordWriter& RecordWriter::Integer(int32_t value) { return Field(IntegerToText(value)); }
RecordWriter& RecordWriter::Boolean(bool value) { return Field(value ? "#TRUE#" : "#FALSE#"); }

RecordWriter& RecordWriter::EndRecord()
{
    text_ += "\r\n";
    lineHasField_ = false;
    return *this;
}

std::string RecordWriter::Bytes() const { return Utf8ToCp1252(text_); }

void RecordWriter::SaveAs(const std::filesystem::path& path) const { WriteFileAtomic(path, Bytes()); }

}  // namespace textio
