// The records of a project or archive file, one a line: a damaged line spoils only its own
// record, and the reading goes on at the next line.
#pragma once

#include "textio/recordreader.h"
#include "textio/scan.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace projectfiles {

class Righe {
public:
    // Over the Windows-1252 bytes of a whole file; `file` names it in the reading report.
    explicit Righe(std::string bytes, std::filesystem::path file = {});
    // Throws textio::FileError when the file cannot be read.
    static Righe DaFile(const std::filesystem::path& path);

    // True when only blank lines are left.
    bool Finite()
    {
        SaltaRigheVuote();
        return pos_ >= testo_.size();
    }
    // A reader over the next line that is not blank; at the end, over an empty line. A last
    // line without line end has been cut short: its last field is left out, and the file is
    // reported cut. The reader reads the text of this object, which must outlive it.
    textio::RecordReader Prossima();
    // True when the line Prossima gave last was a last line without line end, cut short.
    bool Troncata() const { return troncata_; }

    const std::filesystem::path& File() const { return file_; }

private:
    // Past the blank lines; a line that starts with a field, the most common, is seen in line.
    void SaltaRigheVuote()
    {
        if (pos_ >= testo_.size() || textio::IsOf(testo_[pos_], textio::Blank | textio::LineEnd))
            SaltaSpaziEFiniRiga();
    }
    void SaltaSpaziEFiniRiga();

    std::string testo_;  // the whole file, decoded once
    std::filesystem::path file_;
    std::size_t pos_ = 0;
    bool troncata_ = false;
};

// Past the next field of a record reader, a damaged one included.
void SaltaCampo(textio::RecordReader& reader);

// The number of fields of a record reader's line, damaged ones included.
int ContaCampi(textio::RecordReader reader);

}  // namespace projectfiles
