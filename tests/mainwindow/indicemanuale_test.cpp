// The outline of the manual's PDF beside the built program, as a PDF reader (poppler) reads it:
// one entry per chapter of the HTML, in order, each with its sections, at pages that follow.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct VoceIndice {
    std::string titolo;
    int pagina = 0;
    std::vector<VoceIndice> sezioni{};
};

// Tags dropped, entities the manual uses read, blanks collapsed.
std::string TestoDiHtml(std::string html)
{
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entita[] = {
        {"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"}, {"&quot;", "\""},
        {"&#39;", "'"},   {"&apos;", "'"}, {"&nbsp;", " "}};
    for (const auto& [da, a] : entita)
        html = std::regex_replace(html, std::regex(da), a);
    // Numeric entities of ASCII characters, as pdftohtml writes quotes.
    static const std::regex numerica("&#(\\d+);");
    for (std::smatch m; std::regex_search(html, m, numerica);)
        html.replace(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)),
                     std::string(1, static_cast<char>(std::stoi(m[1].str()) & 0x7F)));
    html = std::regex_replace(html, std::regex(R"(\s+)"), " ");
    return std::regex_replace(html, std::regex(R"(^ | $)"), "");
}

// The chapters (h1) of the HTML with their sections (h2).
std::vector<VoceIndice> CapitoliDelManuale(const std::string& html)
{
    static const std::regex titolo(R"(<h([12])[^>]*>([\s\S]*?)</h\1>)");
    std::vector<VoceIndice> capitoli;
    for (std::sregex_iterator i(html.begin(), html.end(), titolo), fine; i != fine; ++i) {
        VoceIndice voce{TestoDiHtml((*i)[2].str())};
        if ((*i)[1].str() == "1" || capitoli.empty())
            capitoli.push_back(voce);
        else
            capitoli.back().sezioni.push_back(voce);
    }
    return capitoli;
}

// The outline as pdftohtml -xml writes it: <outline>, its <item page="N">, a nested <outline>
// after an item for its children.
std::vector<VoceIndice> IndiceDelPdf(const std::string& xml)
{
    static const std::regex segno(R"re(<outline>|</outline>|<item page="(\d+)">([^<]*)</item>)re");
    std::vector<VoceIndice> indice;
    int livello = 0;
    for (std::sregex_iterator i(xml.begin(), xml.end(), segno), fine; i != fine; ++i) {
        const std::string s = i->str();
        if (s == "<outline>")
            ++livello;
        else if (s == "</outline>")
            --livello;
        else if (livello == 1)
            indice.push_back({TestoDiHtml((*i)[2].str()), std::stoi((*i)[1].str())});
        else if (livello == 2 && !indice.empty())
            indice.back().sezioni.push_back({TestoDiHtml((*i)[2].str()), std::stoi((*i)[1].str())});
    }
    return indice;
}

std::string UscitaDi(const std::string& comando)
{
    std::unique_ptr<FILE, int (*)(FILE*)> uscita(popen(comando.c_str(), "r"), pclose);
    std::string testo;
    char blocco[4096];
    for (std::size_t n; uscita && (n = std::fread(blocco, 1, sizeof blocco, uscita.get())) > 0;)
        testo.append(blocco, n);
    return testo;
}

TEST(IndiceManuale, ThePdfHasAnEntryPerChapterWithItsSectionsAtPagesInOrder)
{
    std::ifstream file(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Manuale" / "Lapidara.html");
    std::stringstream html;
    html << file.rdbuf();
    const std::vector<VoceIndice> capitoli = CapitoliDelManuale(html.str());
    ASSERT_FALSE(capitoli.empty());
    const fs::path pdf = fs::path(LAPIDARA_BINARY_DIR) / "src" / "app" / "Lapidara.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const std::vector<VoceIndice> indice =
        IndiceDelPdf(UscitaDi("pdftohtml -xml -stdout -i -q '" + pdf.string() + "'"));
    ASSERT_EQ(indice.size(), capitoli.size());
    int pagina = 1;
    for (std::size_t c = 0; c < capitoli.size(); ++c) {
        EXPECT_EQ(indice[c].titolo, capitoli[c].titolo);
        EXPECT_GE(indice[c].pagina, pagina) << indice[c].titolo;
        pagina = indice[c].pagina;
        ASSERT_EQ(indice[c].sezioni.size(), capitoli[c].sezioni.size()) << capitoli[c].titolo;
        for (std::size_t s = 0; s < capitoli[c].sezioni.size(); ++s) {
            EXPECT_EQ(indice[c].sezioni[s].titolo, capitoli[c].sezioni[s].titolo);
            EXPECT_GE(indice[c].sezioni[s].pagina, pagina) << indice[c].sezioni[s].titolo;
            pagina = indice[c].sezioni[s].pagina;
        }
    }
}

}  // namespace
