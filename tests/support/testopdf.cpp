/*
 * Gets text, positions and pixels out of a PDF by running command-line tools and parsing what they
 * print, so that tests can check its pages. UscitaDi runs the tool; LeggiTesto turns the boxes of
 * pdftotext into pages, lines and words, and PaginaDisegnata keeps the gray picture pdftoppm
 * draws. Both measure in points from the top left corner, so positions from one can be passed to
 * Scuri of the other. PdfDiProva makes a PDF from a test's HTML and deletes its folder when
 * destroyed.
 */
#include "testopdf.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace testopdf {

namespace fs = std::filesystem;

namespace {

// Ligatures written out as their letters.
std::string SenzaLegature(std::string testo)
{
    const std::pair<const char*, const char*> legature[] = {
        {"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"},
        {"\xEF\xAC\x83", "ffi"}, {"\xEF\xAC\x84", "ffl"}};
    // Each replacement leaves plain letters that contain no ligature, so searching again from the
    // start comes to an end.
    for (const auto& [legatura, lettere] : legature)
        for (std::size_t i; (i = testo.find(legatura)) != std::string::npos;)
            testo.replace(i, std::strlen(legatura), lettere);
    return testo;
}

}  // namespace

std::string UscitaDi(const std::string& comando)
{
    // If popen fails the pointer is null: the loop does not start, pclose is not called and the
    // result is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> uscita(popen(comando.c_str(), "r"), pclose);
    std::string testo;
    char blocco[4096];
    // Appends by count, not up to a null byte, because the pictures read through here are binary.
    for (std::size_t n; uscita && (n = std::fread(blocco, 1, sizeof blocco, uscita.get())) > 0;)
        testo.append(blocco, n);
    return testo;
}

std::string TestoDiHtml(std::string html)
{
    // Tags go before the entities are decoded; otherwise a "&lt;" in the text would turn into the
    // start of a tag.
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entita[] = {
        {"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"}, {"&quot;", "\""},
        {"&#39;", "'"},   {"&apos;", "'"}, {"&nbsp;", " "}};
    for (const auto& [da, a] : entita)
        html = std::regex_replace(html, std::regex(da), a);
    // Numeric entities of ASCII characters, as pdftohtml writes quotes.
    static const std::regex numerica("&#(\\d+);");
    // Each match shrinks to one character, and the search starts over on the changed string:
    // "&#34;" becomes a double quote.
    for (std::smatch m; std::regex_search(html, m, numerica);)
        html.replace(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)), 1,
                     static_cast<char>(std::stoi(m[1].str()) & 0x7F));
    // Once runs of blanks are single spaces, taking one space off each end is enough to trim.
    html = std::regex_replace(html, std::regex(R"(\s+)"), " ");
    return std::regex_replace(html, std::regex(R"(^ | $)"), "");
}

TestoDelPdf LeggiTesto(const fs::path& pdf)
{
    const std::string xml = UscitaDi("pdftotext -bbox-layout '" + pdf.string() + "' -");
    static const std::regex segno(
        R"re(<page width="([\d.]+)" height="([\d.]+)"|<line [^>]*yMin="([\d.]+)"[^>]*yMax="([\d.]+)"|<word xMin="([\d.]+)"[^>]*xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
    TestoDelPdf testo;
    // Matches come in document order: a page, its lines, the words of each line. Groups 1 and 2
    // belong to a page, 3 and 4 to a line, 5 to 7 to a word, so the group that matched tells which
    // it is.
    for (std::sregex_iterator i(xml.begin(), xml.end(), segno), fine; i != fine; ++i) {
        if ((*i)[1].matched) {
            testo.larghezzePagine.push_back(std::stod((*i)[1].str()));
            testo.altezzePagine.push_back(std::stod((*i)[2].str()));
        } else if ((*i)[3].matched) {
            // The page index is 0-based: after the second page tag there are 2 heights, so the
            // line gets 1.
            testo.righe.push_back({static_cast<int>(testo.altezzePagine.size()) - 1, std::stod((*i)[3].str()),
                                   std::stod((*i)[4].str()), ""});
        } else if (!testo.righe.empty()) {
            RigaDelPdf& riga = testo.righe.back();
            const std::string parola = SenzaLegature(TestoDiHtml((*i)[7].str()));
            riga.testo += (riga.testo.empty() ? "" : " ") + parola;
            riga.parole.push_back({std::stod((*i)[5].str()), std::stod((*i)[6].str()), parola});
        }
    }
    return testo;
}

double CimaDellaPagina(const TestoDelPdf& testo, int pagina)
{
    // Starts from the page height, which is the result for a page without lines. Line tops of 70
    // and 56 on a page 842 high give 56. A page that does not exist throws from at().
    double alto = testo.altezzePagine.at(static_cast<std::size_t>(pagina));
    for (const RigaDelPdf& riga : testo.righe)
        if (riga.pagina == pagina)
            alto = std::min(alto, riga.alto);
    return alto;
}

PaginaDisegnata::PaginaDisegnata(const fs::path& pdf, int pagina)
{
    // Pages count from 0 here and from 1 for pdftoppm. At 72 dots an inch one pixel is one point.
    const std::string numero = std::to_string(pagina + 1);
    const std::string pgm =
        UscitaDi("pdftoppm -r 72 -gray -f " + numero + " -l " + numero + " '" + pdf.string() + "'");
    // P5, width, height, maximum, one blank, then a byte a pixel.
    std::istringstream testa(pgm);
    std::string magico;
    int massimo = 0;
    testa >> magico >> larghezza_ >> altezza_ >> massimo;
    // Reading stops right after the maximum, and one more byte skips the blank: in "P5\n595
    // 842\n255\n" tellg gives 14 and the pixels start at 15.
    const auto inizio = static_cast<std::size_t>(testa.tellg()) + 1;
    const auto pixel = static_cast<std::size_t>(larghezza_) * static_cast<std::size_t>(altezza_);
    // A missing or short picture leaves both sizes at 0, so Scuri finds no pixels and returns 0.
    if (magico == "P5" && pgm.size() >= inizio + pixel)
        pixel_ = pgm.substr(inizio, pixel);
    else
        larghezza_ = altezza_ = 0;
}

int PaginaDisegnata::Scuri(double sinistra, double alto, double destra, double basso) const
{
    int scuri = 0;
    // Edges are cut to whole pixels and kept inside the page, with the right and bottom ones left
    // out: from 10.9 to 12.2 it looks at columns 10 and 11.
    for (int y = std::max(0, static_cast<int>(alto)); y < std::min(altezza_, static_cast<int>(basso)); ++y)
        for (int x = std::max(0, static_cast<int>(sinistra)); x < std::min(larghezza_, static_cast<int>(destra)); ++x)
            scuri += static_cast<unsigned char>(pixel_[static_cast<std::size_t>(y * larghezza_ + x)]) < 128;
    return scuri;
}

fs::path PdfDelManuale() { return fs::path(LAPIDARA_BINARY_DIR) / "src" / "app" / "Lapidara.pdf"; }

// The process number in the folder's name keeps tests running at once apart, as long as each
// `nome` is used once within a process.
PdfDiProva::PdfDiProva(const std::string& nome, const std::string& html, const std::string& localita)
    : cartella_(fs::temp_directory_path() / ("lapidara-" + nome + "-" + std::to_string(::getpid()))),
      pdf_(cartella_ / "prova.pdf")
{
    fs::create_directories(cartella_);
    std::ofstream(cartella_ / "prova.html") << html;
    std::ostringstream comando;
    if (!localita.empty())
        comando << "LC_ALL=" << localita << ' ';
    const fs::path programma = fs::path(LAPIDARA_BINARY_DIR) / "src" / "app";
    // Streaming a path puts it in double quotes, so one with blanks stays a single argument for
    // the shell.
    comando << programma / "manualepdf" << ' ' << cartella_ / "prova.html" << ' ' << pdf_ << ' '
            << fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Manuale" << ' ' << programma / "Files" / "Manuale";
    scritto_ = std::system(comando.str().c_str()) == 0;
}

PdfDiProva::~PdfDiProva()
{
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code errore;
    fs::remove_all(cartella_, errore);
}

}  // namespace testopdf
