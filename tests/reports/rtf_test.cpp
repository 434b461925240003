// The shared mark-up: header and colour table, cover block, banner, closing block, escaping of
// user text, units with their exponents, and the code page on disk.
#include "model/globals.h"
#include "model/versione.h"
#include "reports/rtf.h"
#include "textio/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

using reports::Rtf;

// The lines of a document, without their line ends.
std::vector<std::string> Righe(const Rtf& rtf)
{
    // Counts on the text ending in CR LF, which Rtf puts after each line: the 2 added to the find
    // result steps over that pair. An empty text gives no lines.
    std::vector<std::string> righe;
    const std::string& testo = rtf.Testo();
    for (std::size_t inizio = 0; inizio < testo.size();) {
        const std::size_t fine = testo.find("\r\n", inizio);
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    return righe;
}

class MarcaturaRtf : public ::testing::Test {
protected:
    void SetUp() override { globals::InizializzaModello(); }
    void TearDown() override
    {
        // These strings are process-wide, so the cover test's values would otherwise reach the
        // tests that run after it. The list holds pointers so that the loop clears the globals
        // themselves and not copies.
        for (std::string* dato : {&globals::ComuneOpera, &globals::ProvinciaOpera, &globals::TitoloOpera,
                                  &globals::Progettista, &globals::Committente})
            dato->clear();
    }
};

TEST_F(MarcaturaRtf, IntestazioneEColoriConOgniIndiceUsato)
{
    Rtf rtf;
    rtf.Intestazione();
    const auto righe = Righe(rtf);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f2\\fswiss Arial;}}");
    const std::string& colori = righe[1];
    // rfind with start position 0 can match only at the beginning, so this checks a prefix.
    EXPECT_EQ(colori.rfind("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green120\\blue0;\\red255\\green0\\blue0;", 0), 0u);
    // Entries after the leading empty one are the indices 1, 2, ...: 47 must be there.
    std::size_t voci = 0;
    for (char c : colori)
        voci += c == ';';
    // One semicolon closes the empty default entry and one closes each colour: 1 + 47 = 48. Banner
    // paints its cell with index 47, so a shorter table would leave it without its colour.
    EXPECT_EQ(voci, 48u);
    // The 26 characters are the last colour entry, index 47, with the brace that closes the table.
    EXPECT_EQ(colori.substr(colori.size() - 26), "\\red230\\green230\\blue230;}");
}

TEST_F(MarcaturaRtf, CopertinaRigaPerRiga)
{
    // The values are picked for their edge cases: an empty province must still produce its line,
    // with nothing after the bold mark, and the braces and the backslash must come out escaped.
    globals::ComuneOpera = "Lucca";
    globals::ProvinciaOpera = "";
    globals::TitoloOpera = "Casa {A}";
    globals::Progettista = "Ing. C:\\Rossi";
    globals::Committente = "Bianchi";
    Rtf rtf;
    // The title line is passed as finished mark-up, so its braces and control words must come
    // through unescaped, unlike the project's own strings.
    rtf.Copertina("\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b VERIFICA STATICA DELLA STRUTTURA}");
    const std::vector<std::string> attese = {
        "\\deflang1040\\pard\\plain\\f2\\fs20 \\qc {\\b Orvanti } ", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\fs20 \\qc {\\b Lapidara Ver.} ",
        "\\ \\b " + std::to_string(versione::Maggiore) + "." + std::to_string(versione::Minore),
        "{\\b - Verifica agli SL}", "\\par ", "\\par ", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b VERIFICA STATICA DELLA STRUTTURA}", "\\par ", "\\par ", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\fs28 \\qc {\\b Comune di} ", "\\ \\b Lucca", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\i\\fs24 \\qc {\\b Provincia di} ", "\\ \\b ", "\\par ", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc {\\b} ", "\\ \\b Casa \\{A\\}", "\\par ", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\i\\fs20 \\qc {\\b Progettista: } ", "\\ \\b Ing. C:\\\\Rossi", "\\par ",
        "\\deflang1040\\pard\\plain\\f2\\i\\fs20 \\qc {\\b Ditta: } ", "\\ \\b Bianchi", "\\par ", "\\par ", "\\par "};
    EXPECT_EQ(Righe(rtf), attese);
}

TEST_F(MarcaturaRtf, BannerEChiusura)
{
    Rtf rtf;
    rtf.Banner("QUOTE");
    rtf.Chiusura();
    // The row definition is written twice, before the cell's text and again before \row. The two
    // copies are not identical, so they cannot be merged into one constant. The closing brace on
    // the last line matches the one Intestazione opens, which is why Chiusura has to come last in
    // a whole document.
    const std::vector<std::string> attese = {
        "\\par \\trowd \\irow0\\irowband0\\lastrow \\ts11\\trrh174\\trleft3119\\trftsWidth1\\trftsWidthB3\\trftsWidthA3"
        "\\tblrsid15666555 ",
        "\\clvertalt\\clbrdrt\\brdremboss\\brdrw30 \\clbrdrl\\brdrtbl \\clbrdrb\\brdremboss\\brdrw30 \\clbrdrr\\brdrtbl"
        "\\clcbpat17\\cltxlrtb\\clftsWidth3\\clwWidth3827\\clcbpatraw47\\clshdngraw1500 \\cellx6946\\pard \\qc",
        "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc {\\b\\f2\\fs24 QUOTE}", "{\\b\\f2\\fs24\\cell }", "\\pard\\plain \\ql",
        "\\pard \\ql \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0",
        "\\trowd \\irow0\\irowband0\\lastrow \\ts11\\trrh174\\trleft3119\\trftsWidth1\\trftsWidthB3\\trftsWidthA3"
        "\\tblrsid15666555 ",
        "\\clvertalt\\clbrdrt\\brdremboss\\brdrw30 \\clbrdrl\\brdrtbl \\clbrdrb\\brdremboss\\brdrw30 \\clbrdrr\\brdrtbl"
        "\\clcbpat17\\cltxlrtb\\clftsWidth3\\clwWidth3827\\clcfpatraw47\\clshdngraw1500 \\cellx6946\\row \\pard \\qc",
        "\\par ", "\\par .\\plain\\f2\\fs20", "\\par }"};
    EXPECT_EQ(Righe(rtf), attese);
}

TEST(TestoRtf, NessunTestoUtenteRompeLaMarcatura)
{
    EXPECT_EQ(reports::TestoRtf("a\\b{c}d"), "a\\\\b\\{c\\}d");
    EXPECT_EQ(reports::TestoRtf("Città €"), "Città €");  // in the code page: written as bytes
    // Ł is U+0141, decimal 321, and ź is U+017A, decimal 378. The ó between them is in the code
    // page and stays as it is. The question mark is what a reader without Unicode support shows.
    EXPECT_EQ(reports::TestoRtf("Łódź"), "\\u321?ód\\u378?");
    EXPECT_EQ(reports::TestoRtf("\xE2\x84\xA6"), "\\u8486?");                  // Ohm sign
    // RTF takes a signed 16-bit number, so U+1F3E0 is split into the surrogates D83C and DFE0:
    // 55356 - 65536 = -10180 and 57312 - 65536 = -8224.
    EXPECT_EQ(reports::TestoRtf("\xF0\x9F\x8F\xA0"), "\\u-10180?\\u-8224?");  // a house, two halves
    // CR and LF become one space each, so a line break typed by the user cannot split a line of
    // the document.
    EXPECT_EQ(reports::TestoRtf("riga\r\nnuova"), "riga  nuova");
}

TEST(UnitaRtf, EsponentiCheSopravvivono)
{
    EXPECT_EQ(reports::Unita("daN/cm", 2), "(daN/cm²)");
    EXPECT_EQ(reports::Unita("kN/m", 3), "(kN/m³)");
    // The code page has characters for the exponents 2 and 3 but none for 6, which therefore
    // becomes a superscript group.
    EXPECT_EQ(reports::Unita("rad/10", 6), "(rad/10{\\super 6})");
}

TEST(RigaTabellaRtf, CelleSeparate)
{
    EXPECT_EQ(reports::RigaTabella({"1", "2", "x"}), "\\par 1\\tab 2\\tab x");
    // The separator replaces the default one whole and goes only between cells, so no tab trails
    // the last one.
    EXPECT_EQ(reports::RigaTabella({"1", "2"}, " \\tab "), "\\par 1 \\tab 2");
}

TEST(SalvaRtf, LettereGrecheComeUnicodeNelCarattereDelTesto)
{
    const std::vector<std::pair<std::string, std::string>> lettere = {
        {"α", "\\u945?"}, {"γ", "\\u947?"}, {"θ", "\\u952?"}, {"λ", "\\u955?"},
        {"σ", "\\u963?"}, {"Φ", "\\u934?"}, {"ϕ", "\\u981?"}, {"ω", "\\u969?"}};
    for (const auto& [lettera, escape] : lettere) {
        Rtf rtf;
        // Riga leaves control words alone and turns only characters outside the code page into
        // escapes, so mark-up and Greek letters can share one string. User text needs TestoRtf
        // first.
        rtf.Riga("\\b\\tab " + lettera + " t");
        EXPECT_EQ(rtf.Testo(), "\\b\\tab " + escape + " t\r\n") << lettera;
    }
}

TEST(SalvaRtf, SulDiscoNelCodiceOccidentale)
{
    // The expected strings hold single code page bytes. A hex escape runs on through any hex
    // digits that follow, so a new case with a letter from a to f right after one needs the
    // literal split in two.
    const std::vector<std::pair<std::string, std::string>> righe = {
        {"n° è ²", "n\xB0 \xE8 \xB2\r\n"},
        {"(daN·s²/cm) \\f2 ϕ", "(daN\xB7s\xB2/cm) \\f2 \\u981?\r\n"},
    };
    // The process id keeps test processes running at the same time from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("lapidara-rtf-codice-" + std::to_string(::getpid()) + ".rtf");
    for (const auto& [riga, byte] : righe) {
        Rtf rtf;
        rtf.Riga(riga);
        rtf.Salva(file);
        // Both rounds save to the same path, so the second comparison also shows that Salva
        // replaces the old content instead of appending to it.
        EXPECT_EQ(textio::ReadFileBytes(file), byte) << riga;
    }
    std::filesystem::remove(file);
}

}  // namespace
