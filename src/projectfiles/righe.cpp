#include "projectfiles/righe.h"

#include "projectfiles/rapportolettura.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/scan.h"

#include <string_view>

namespace projectfiles {
namespace {

// The last line of a file cut short ends without a line end, and its last field may have
// lost characters ("1250" read as "12"): that field is left out, unless it shows itself
// whole, a text with its closing quote or a Boolean.
std::string_view SenzaCampoTroncato(std::string_view line)
{
    bool inQuote = false;
    std::size_t lastComma = std::string_view::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            inQuote = !inQuote;
        else if (line[i] == ',' && !inQuote)
            lastComma = i;
    }
    const std::size_t lastField = lastComma == std::string_view::npos ? 0 : lastComma + 1;
    std::string_view field = line.substr(lastField);
    while (!field.empty() && textio::IsOf(field.back(), textio::Blank))
        field.remove_suffix(1);
    while (!field.empty() && textio::IsOf(field.front(), textio::Blank))
        field.remove_prefix(1);
    const bool whole = (!inQuote && field.size() >= 2 && field.front() == '"' && field.back() == '"')
                       || field == "#TRUE#" || field == "#FALSE#";
    return whole ? line : line.substr(0, lastComma == std::string_view::npos ? 0 : lastComma);
}

}  // namespace

Righe::Righe(std::string bytes, std::filesystem::path file)
    : testo_(textio::Cp1252ToUtf8(std::move(bytes))), file_(std::move(file))
{
}

Righe Righe::DaFile(const std::filesystem::path& path) { return Righe(textio::ReadFileBytes(path), path); }

void Righe::SaltaSpaziEFiniRiga()
{
    std::size_t scan = pos_;
    while (scan < testo_.size() && textio::IsOf(testo_[scan], textio::Blank | textio::LineEnd)) {
        if (textio::IsOf(testo_[scan], textio::LineEnd))
            pos_ = scan + 1;
        ++scan;
    }
    if (scan == testo_.size())
        pos_ = scan;
}

textio::RecordReader Righe::Prossima()
{
    SaltaRigheVuote();
    const std::size_t end = textio::FindLineEnd(testo_, pos_);
    std::string_view line = std::string_view(testo_).substr(pos_, end - pos_);
    troncata_ = end == testo_.size() && !line.empty();
    if (troncata_) {
        line = SenzaCampoTroncato(line);
        if (!file_.empty())
            FileTroncato(file_);
    }
    pos_ = end;
    if (pos_ < testo_.size() && testo_[pos_] == '\r')
        ++pos_;
    if (pos_ < testo_.size() && testo_[pos_] == '\n')
        ++pos_;
    return textio::RecordReader::OverUtf8(line);
}

void SaltaCampo(textio::RecordReader& reader)
{
    try {
        reader.ReadTextView();
    } catch (const textio::RecordError&) {
        // A damaged field is still a field; the reader has moved past it.
    }
}

int ContaCampi(textio::RecordReader reader)
{
    int count = 0;
    for (; !reader.AtEnd(); ++count)
        SaltaCampo(reader);
    return count;
}

}  // namespace projectfiles
