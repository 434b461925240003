#include "projectfiles/righe.h"

#include "textio/files.h"

#include <string_view>

namespace projectfiles {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Righe::Righe(std::string bytes) : bytes_(std::move(bytes)) {}

Righe Righe::DaFile(const std::filesystem::path& path) { return Righe(textio::ReadFileBytes(path)); }

void Righe::SaltaRigheVuote()
{
    std::size_t scan = pos_;
    while (scan < bytes_.size() && (IsBlank(bytes_[scan]) || IsLineEnd(bytes_[scan]))) {
        if (IsLineEnd(bytes_[scan]))
            pos_ = scan + 1;
        ++scan;
    }
    if (scan == bytes_.size())
        pos_ = scan;
}

bool Righe::Finite()
{
    SaltaRigheVuote();
    return pos_ >= bytes_.size();
}

textio::RecordReader Righe::Prossima()
{
    SaltaRigheVuote();
    const std::size_t end = std::min(bytes_.find_first_of("\r\n", pos_), bytes_.size());
    const std::string_view line = std::string_view(bytes_).substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
    return textio::RecordReader(line);
}

int ContaCampi(textio::RecordReader reader)
{
    int count = 0;
    while (!reader.AtEnd()) {
        try {
            reader.ReadText();
        } catch (const textio::RecordError&) {
            // A damaged field is still a field; the reader has moved past it.
        }
        ++count;
    }
    return count;
}

}  // namespace projectfiles
