// The RTF mark-up every hand-written report shares: header and colour table, cover block,
// section banner, the style lines of tab-stop tables, number texts and the closing block. The
// document is built line by line in memory (UTF-8) and saved in Windows-1252.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// Style lines of the tables (8-point Arial unless named otherwise).
inline const std::string Corpo8 = "\\deflang1040\\pard\\plain\\f2\\fs16 \\ql";
inline const std::string Righe8 = "\\deflang1040\\pard\\plain\\f2\\fs16";
inline const std::string Ombra8 = "\\deflang1040\\pard\\plain\\f2\\fs16\\chshdng2000\\chcfpat0\\chcbpat16";
inline const std::string Corpo10 = "\\deflang1040\\pard\\plain\\f2\\fs20 \\ql";
inline const std::string Par = "\\par ";

// Every character outside Windows-1252 (the Greek letters of the heads among them) as the
// mark-up's Unicode escape "\uN?", which any reader shows in the running font; the rest as it is.
std::string CaratteriRtf(std::string_view utf8);
// User text (project data, names, paths) made safe for the mark-up: "\", "{" and "}" escaped,
// a character outside Windows-1252 as "\uN?"; line ends become blanks.
std::string TestoRtf(std::string_view utf8);

// Numbers in the mark-up: a point as decimal separator whatever the locale.
std::string Numero(float value);        // shortest text, at most 7 significant digits
std::string Intero(int32_t value);
std::string Maschera(float value, std::string_view mask);
std::string Maschera(double value, std::string_view mask);

// A unit in brackets with its exponent written so that any reader keeps it: the code page's own
// "²" and "³" for 2 and 3 ("(daN/cm²)"), a raised digit in a group of its own otherwise
// ("(rad/10" and a raised 6). The style of the head goes on unchanged after it.
std::string Unita(std::string_view base, int esponente);

// A table row: "\par ", then the cells joined by `separatore`.
std::string RigaTabella(const std::vector<std::string>& celle, std::string_view separatore = "\\tab ");

class Rtf {
public:
    // One line of mark-up, written as it stands but for CaratteriRtf (fixed texts only: see TestoRtf).
    void Riga(std::string_view testo);
    // Several "\par " lines.
    void Paragrafi(int quanti);

    // The header line (opening the outer group) and the colour table.
    void Intestazione();
    // The cover block with the report's title line.
    void Copertina(std::string_view rigaTitolo);
    // A one-row, one-cell table holding the section name, in capitals.
    void Banner(std::string_view nome);
    // A table's sub-heading (italic, underlined, bold, 10 point), then "\par ".
    void Sottotitolo(std::string_view testo);
    // The closing block; the outer group is closed.
    void Chiusura();

    const std::string& Testo() const { return testo_; }
    // Writes the document in Windows-1252, replacing the file. Throws textio::FileError.
    void Salva(const std::filesystem::path& file) const;

private:
    std::string testo_;
};

}  // namespace reports
