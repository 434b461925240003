// The shared RTF mark-up of the reports.
#include "reports/rtf.h"

#include "model/globals.h"
#include "model/versione.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/formatmask.h"
#include "textio/numbers.h"

namespace reports {
namespace {

// Opens the outer group that Chiusura closes. The style lines select \\f2, so that font number has
// to stay in the table.
constexpr std::string_view RigaIntestazione =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f2\\fswiss Arial;}}";

// Black, green and red, then a light grey up to index 47: the shading and banner switches name
// the indices 16, 17, 20 and 47, which must exist or a reader paints them solid black.
constexpr int UltimoColore = 47;

std::string TabellaColori()
{
    // The empty entry before the first colour is index 0, the reader's automatic colour, so black,
    // green and red take indices 1, 2 and 3 and the loop goes on from 4.
    std::string riga = "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green120\\blue0;\\red255\\green0\\blue0;";
    for (int indice = 4; indice <= UltimoColore; ++indice)
        riga += "\\red230\\green230\\blue230;";
    return riga + "}";
}

// Length of the UTF-8 sequence a lead byte opens; 1 for a byte that opens none.
std::size_t LunghezzaSequenza(unsigned char c)
{
    // The bounds reject bytes that cannot lead: continuation bytes 0x80 to 0xBF and 0xF8 upwards
    // both end at 1, so the scan moves on by one byte. 0xC3 gives 2 and 0xE2 gives 3.
    if (c >= 0xF0 && c < 0xF8)
        return 4;
    if (c >= 0xE0)
        return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

// Joins the payload bits of the lead byte with six bits from each following byte. For λ, bytes CE
// BB, that is (0x0E << 6) | 0x3B = 0x3BB. A single byte has no such form and becomes a question
// mark.
char32_t CodiceCarattere(std::string_view sequenza)
{
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(sequenza[i])); };
    switch (sequenza.size()) {
    case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    default: return U'?';
    }
}

// "\uN?" takes a signed 16-bit N; characters beyond the first plane go as a surrogate pair.
std::string Unicode(char32_t codice)
{
    const auto unita = [](char32_t u) {
        return "\\u" + std::to_string(u > 0x7FFF ? static_cast<int32_t>(u) - 0x10000 : static_cast<int32_t>(u)) + "?";
    };
    if (codice <= 0xFFFF)
        return unita(codice);
    // Ten bits go to each half. For 0x1F600 the rest is 0xF600, giving 0xD83D and 0xDE00, written
    // as -10179 and -8704.
    const char32_t resto = codice - 0x10000;
    return unita(0xD800 + (resto >> 10)) + unita(0xDC00 + (resto & 0x3FF));
}

}  // namespace

// ASCII passes unchanged, backslashes and braces included, so finished mark-up can go through it.
// Its escapes are plain ASCII too, so a second pass, as when Riga receives text from TestoRtf,
// alters nothing.
std::string CaratteriRtf(std::string_view utf8)
{
    std::string testo;
    testo.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            testo += static_cast<char>(c);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text is shortened to the bytes that are left, which
        // keeps substr and the index in range.
        const std::size_t n = std::min(LunghezzaSequenza(c), utf8.size() - i);
        const std::string_view sequenza = utf8.substr(i, n);
        // The conversion answers "?" for what the code page lacks. Characters it has stay in UTF-8
        // here, since Salva converts the whole document at the end.
        const bool nelCodice = n > 1 && textio::Utf8ToCp1252(sequenza) != "?";
        testo += nelCodice ? std::string(sequenza) : Unicode(CodiceCarattere(sequenza));
        i += n;
    }
    return testo;
}

std::string TestoRtf(std::string_view utf8)
{
    std::string testo;
    testo.reserve(utf8.size());
    for (const char c : utf8) {
        if (c == '\\' || c == '{' || c == '}')
            testo += '\\';
        testo += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    return CaratteriRtf(testo);
}

std::string Numero(float value) { return textio::SingleToText(value); }
std::string Intero(int32_t value) { return textio::IntegerToText(value); }
std::string Maschera(float value, std::string_view mask) { return textio::FormatMask(value, mask); }
std::string Maschera(double value, std::string_view mask) { return textio::FormatMask(value, mask); }

std::string Unita(std::string_view base, int esponente)
{
    std::string testo(1, '(');
    testo += base;
    if (esponente == 2)
        testo += "²";
    else if (esponente == 3)
        testo += "³";
    else
        testo += "{\\super " + std::to_string(esponente) + "}";
    // The raised digit sits in a group, so \\super ends with it and the bracket returns to normal
    // height.
    return testo + ")";
}

std::string RigaTabella(const std::vector<std::string>& celle, std::string_view separatore)
{
    std::string riga(Par);
    for (std::size_t i = 0; i < celle.size(); ++i) {
        if (i > 0)
            riga += separatore;
        riga += celle[i];
    }
    return riga;
}

// The one place where text enters the document, so each line gets the Unicode escapes and a CRLF
// end.
void Rtf::Riga(std::string_view testo)
{
    testo_ += CaratteriRtf(testo);
    testo_ += "\r\n";
}

void Rtf::Paragrafi(int quanti)
{
    for (int i = 0; i < quanti; ++i)
        Riga(Par);
}

void Rtf::Intestazione()
{
    Riga(RigaIntestazione);
    Riga(TabellaColori());
}

void Rtf::Copertina(std::string_view rigaTitolo)
{
    // The opening is fixed mark-up and goes in as it is; the value is project data and is escaped
    // first, so a brace in a title cannot unbalance the groups.
    const auto voce = [this](std::string_view apertura, const std::string& valore, int paragrafi) {
        Riga(apertura);
        Riga("\\ \\b " + TestoRtf(valore));
        Paragrafi(paragrafi);
    };
    Riga("\\deflang1040\\pard\\plain\\f2\\fs20 \\qc {\\b Orvanti } ");
    Riga(Par);
    Riga("\\deflang1040\\pard\\plain\\f2\\fs20 \\qc {\\b Lapidara Ver.} ");
    Riga("\\ \\b " + std::to_string(versione::Maggiore) + "." + std::to_string(versione::Minore));
    Riga("{\\b - Verifica agli SL}");
    Paragrafi(3);
    Riga(rigaTitolo);
    Paragrafi(3);
    voce("\\deflang1040\\pard\\plain\\f2\\fs28 \\qc {\\b Comune di} ", globals::ComuneOpera, 1);
    voce("\\deflang1040\\pard\\plain\\f2\\i\\fs24 \\qc {\\b Provincia di} ", globals::ProvinciaOpera, 2);
    voce("\\deflang1040\\pard\\plain\\f2\\fs24 \\qc {\\b} ", globals::TitoloOpera, 2);
    voce("\\deflang1040\\pard\\plain\\f2\\i\\fs20 \\qc {\\b Progettista: } ", globals::Progettista, 1);
    voce("\\deflang1040\\pard\\plain\\f2\\i\\fs20 \\qc {\\b Ditta: } ", globals::Committente, 3);
}

// The row definition is written twice, before the cell's text and again before \\row; the two must
// agree in borders, width and \\cellx. The name goes in unescaped, so it must be fixed text.
void Rtf::Banner(std::string_view nome)
{
    constexpr std::string_view Riga1 =
        "\\trowd \\irow0\\irowband0\\lastrow \\ts11\\trrh174\\trleft3119\\trftsWidth1\\trftsWidthB3\\trftsWidthA3"
        "\\tblrsid15666555 ";
    constexpr std::string_view Cella =
        "\\clvertalt\\clbrdrt\\brdremboss\\brdrw30 \\clbrdrl\\brdrtbl \\clbrdrb\\brdremboss\\brdrw30 "
        "\\clbrdrr\\brdrtbl\\clcbpat17\\cltxlrtb\\clftsWidth3\\clwWidth3827";
    Riga("\\par " + std::string(Riga1));
    Riga(std::string(Cella) + "\\clcbpatraw47\\clshdngraw1500 \\cellx6946\\pard \\qc");
    Riga("\\deflang1040\\pard\\plain\\f2\\fs24 \\qc {\\b\\f2\\fs24 " + std::string(nome) + "}");
    Riga("{\\b\\f2\\fs24\\cell }");
    Riga("\\pard\\plain \\ql");
    Riga("\\pard \\ql \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0");
    Riga(Riga1);
    Riga(std::string(Cella) + "\\clcfpatraw47\\clshdngraw1500 \\cellx6946\\row \\pard \\qc");
    Riga(Par);
}

void Rtf::Sottotitolo(std::string_view testo)
{
    Riga("\\deflang1040\\pard\\plain\\i\\f2\\fs20 \\ul {\\b " + std::string(testo) + "} ");
    Riga(Par);
}

// The last brace matches the one opened by Intestazione, so nothing may be added to the document
// after this call.
void Rtf::Chiusura()
{
    Riga("\\par .\\plain\\f2\\fs20");
    Riga("\\par }");
}

// Conversion happens once, here; Riga has already turned characters outside the code page into
// escapes, so they are not lost to "?".
void Rtf::Salva(const std::filesystem::path& file) const
{
    textio::WriteFileAtomic(file, textio::Utf8ToCp1252(testo_));
}

}  // namespace reports
