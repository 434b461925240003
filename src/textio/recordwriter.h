// Writer of the program's text records: fields separated by commas, texts in double quotes,
// Booleans #TRUE#/#FALSE#, numbers in the program's own form, one record per CRLF line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace textio {

// Collects records in memory; Bytes() or SaveAs() turn them into Windows-1252.
//   RecordWriter w;
//   w.Text("Muro").Single(30.f).Boolean(true).EndRecord();
//   w.SaveAs(path);
class RecordWriter {
public:
    // A double quote becomes ' and a line break (CRLF, CR or LF) one blank, so that the
    // field always reads back whole.
    RecordWriter& Text(std::string_view utf8);
    RecordWriter& Single(float value);   // at most 7 significant digits
    RecordWriter& Double(double value);  // at most 15 significant digits
    RecordWriter& Integer(int32_t value);  // Integer and Long fields
    RecordWriter& Boolean(bool value);
    // Ends the line; a record without fields is an empty line.
    RecordWriter& EndRecord();

    // What has been written so far, in UTF-8 and as Windows-1252 bytes.
    const std::string& Utf8() const { return text_; }
    std::string Bytes() const;

    // Writes Bytes() to the file through WriteFileAtomic; throws FileError.
    void SaveAs(const std::filesystem::path& path) const;

private:
    RecordWriter& Field(std::string_view text);

    std::string text_;
    bool lineHasField_ = false;
};

}  // namespace textio
