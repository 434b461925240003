// The manual's PDF beside the built program. The outline as a PDF reader (poppler) reads it: one
// entry per chapter of the HTML, in order, each with its sections, at pages that follow. As a
// strict reader reads it: every cross-reference section whole, every outline entry opening at
// its heading's page and height, each chapter's closed on its sections, its links to its own
// sections jumps to headings, its destinations the same written under an Italian locale, and no
// heading left at a page's foot apart from its text nor below the top margin of a page it begins,
// in the manual and in made-up ones that put headings there, moved or by the flow itself.
#include "letturapdf.h"
#include "manualehtml.h"
#include "testopdf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testopdf::LeggiTesto;
using testopdf::RigaDelPdf;
using testopdf::TestoDelPdf;
using testopdf::TestoDiHtml;
using testopdf::UscitaDi;

struct VoceIndice {
    std::string titolo;
    int pagina = 0;
    std::vector<VoceIndice> sezioni{};
};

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

const fs::path PdfDelManuale = testopdf::PdfDelManuale();

std::string ContenutoDi(const fs::path& percorso)
{
    std::ifstream file(percorso, std::ios::binary);
    std::stringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

TEST(IndiceManuale, ThePdfHasAnEntryPerChapterWithItsSectionsAtPagesInOrder)
{
    const std::vector<VoceIndice> capitoli = CapitoliDelManuale(ManualeHtml());
    ASSERT_FALSE(capitoli.empty());
    const fs::path pdf = PdfDelManuale;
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

TEST(PdfDelManuale, EveryCrossReferenceSectionReadsBackWhole)
{
    ASSERT_TRUE(fs::exists(PdfDelManuale)) << PdfDelManuale;
    const std::string pdf = ContenutoDi(PdfDelManuale);
    const letturapdf::Xref xref = letturapdf::LeggiXref(pdf);
    EXPECT_THAT(xref.errori, ::testing::IsEmpty());
    EXPECT_FALSE(letturapdf::Pagine(pdf, xref).empty());
    EXPECT_FALSE(letturapdf::Indice(pdf, xref).empty());
}

// The manual's links to its own sections (the load windows' list) jump to their headings.
TEST(PdfDelManuale, EachLinkWithinTheManualOpensAtAHeading)
{
    const std::string pdf = ContenutoDi(PdfDelManuale);
    const letturapdf::Xref xref = letturapdf::LeggiXref(pdf);
    const std::vector<letturapdf::VoceIndice> indice = letturapdf::Indice(pdf, xref);
    int salti = 0;
    for (const letturapdf::Collegamento& collegamento : letturapdf::Collegamenti(pdf, xref)) {
        EXPECT_NE(collegamento.indirizzo.rfind('#', 0), 0U) << collegamento.indirizzo << " come indirizzo web";
        if (!collegamento.indirizzo.empty())
            continue;
        ++salti;
        EXPECT_TRUE(std::any_of(indice.begin(), indice.end(), [&](const letturapdf::VoceIndice& voce) {
            return voce.pagina == collegamento.pagina && std::abs(voce.alto - collegamento.alto) < 0.5;
        })) << "pagina " << collegamento.pagina + 1 << ", " << collegamento.alto;
    }
    EXPECT_GT(salti, 0);
}

// Each chapter's entry opens closed on its sections: a negative /Count, as many as they are; a
// chapter without sections has none.
TEST(PdfDelManuale, EachChapterWithSectionsOpensClosedOnThem)
{
    const std::string pdf = ContenutoDi(PdfDelManuale);
    const std::vector<letturapdf::VoceIndice> indice = letturapdf::Indice(pdf, letturapdf::LeggiXref(pdf));
    int chiusi = 0;
    for (std::size_t i = 0; i < indice.size(); ++i) {
        if (indice[i].livello != 1)
            continue;
        long sezioni = 0;
        for (std::size_t k = i + 1; k < indice.size() && indice[k].livello > 1; ++k)
            ++sezioni;
        EXPECT_EQ(indice[i].conteggio, -sezioni) << indice[i].titolo;
        chiusi += sezioni > 0;
    }
    EXPECT_GT(chiusi, 0);
}

// Where each outline entry and then each jump within the document opens: its page and its top.
std::vector<std::pair<int, double>> Destinazioni(const std::string& pdf)
{
    const letturapdf::Xref xref = letturapdf::LeggiXref(pdf);
    std::vector<std::pair<int, double>> destinazioni;
    for (const letturapdf::VoceIndice& voce : letturapdf::Indice(pdf, xref))
        destinazioni.emplace_back(voce.pagina, voce.alto);
    for (const letturapdf::Collegamento& collegamento : letturapdf::Collegamenti(pdf, xref))
        if (collegamento.indirizzo.empty())
            destinazioni.emplace_back(collegamento.pagina, collegamento.alto);
    return destinazioni;
}

// The build's tool writes the manual under an Italian locale, whose decimal separator is a comma,
// as under "C": each destination of the PDF, outline entry or link, reads as PDF numbers at the
// same page and height.
TEST(PdfDelManuale, WrittenUnderAnItalianLocaleEachDestinationIsTheOneWrittenUnderC)
{
    const locale_t italiano = newlocale(LC_NUMERIC_MASK, "it_IT.UTF-8", locale_t{});
    ASSERT_NE(italiano, locale_t{}) << "it_IT.UTF-8 non installato";
    freelocale(italiano);
    const std::string html = ManualeHtml();
    const testopdf::PdfDiProva sottoC("manuale-c", html, "C");
    const testopdf::PdfDiProva sottoItaliano("manuale-it", html, "it_IT.UTF-8");
    ASSERT_TRUE(sottoC.Scritto());
    ASSERT_TRUE(sottoItaliano.Scritto());
    const std::string pdf = ContenutoDi(sottoItaliano.Percorso());
    const std::vector<std::pair<int, double>> destinazioni = Destinazioni(pdf);
    EXPECT_GT(destinazioni.size(), 0U);
    EXPECT_EQ(destinazioni, Destinazioni(ContenutoDi(sottoC.Percorso())));
    // Every destination of the PDF read, as PDF numbers, at one of its pages.
    EXPECT_EQ(std::count_if(destinazioni.begin(), destinazioni.end(), [](const auto& d) { return d.first < 0; }), 0);
    static const std::regex xyz("/XYZ");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), xyz), std::sregex_iterator()),
              static_cast<long>(destinazioni.size()));
}

// A heading of the manual where the PDF shows it: its first and last line.
struct TitoloNelPdf {
    std::string testo;
    std::size_t prima = 0, ultima = 0;  // in the lines of the PDF
};

// The texts of the chapters' and sections' headings of an HTML, in order.
std::vector<std::string> TestiDeiTitoli(const std::string& html)
{
    std::vector<std::string> testi;
    for (const VoceIndice& capitolo : CapitoliDelManuale(html)) {
        testi.push_back(capitolo.titolo);
        for (const VoceIndice& sezione : capitolo.sezioni)
            testi.push_back(sezione.titolo);
    }
    return testi;
}

// The headings `testi` in order, each found in the lines after the one before it: a line that
// holds the heading, or its first words and the next lines the rest.
std::vector<TitoloNelPdf> TitoliNelPdf(const std::vector<RigaDelPdf>& righe, const std::vector<std::string>& testi)
{
    std::vector<TitoloNelPdf> titoli;
    std::size_t da = 0;
    for (const std::string& testo : testi) {
        for (std::size_t r = da; r < righe.size(); ++r) {
            if (righe[r].testo != testo && testo.rfind(righe[r].testo + " ", 0) != 0)
                continue;
            std::string letto = righe[r].testo;
            std::size_t ultima = r;
            while (letto != testo && ultima + 1 < righe.size() &&
                   testo.rfind(letto + " " + righe[ultima + 1].testo, 0) == 0)
                letto += " " + righe[++ultima].testo;
            if (letto != testo)
                continue;
            titoli.push_back({testo, r, ultima});
            da = ultima + 1;
            break;
        }
    }
    return titoli;
}

// Each outline entry of `pdf` opens at the page and the height of its heading's first line.
void IndiceAiTitoli(const std::string& pdf, const TestoDelPdf& testo, const std::vector<TitoloNelPdf>& titoli)
{
    const std::vector<letturapdf::VoceIndice> indice = letturapdf::Indice(pdf, letturapdf::LeggiXref(pdf));
    ASSERT_EQ(indice.size(), titoli.size());
    for (std::size_t i = 0; i < titoli.size(); ++i) {
        const RigaDelPdf& riga = testo.righe[titoli[i].prima];
        EXPECT_EQ(indice[i].titolo, titoli[i].testo);
        EXPECT_EQ(indice[i].pagina, riga.pagina) << titoli[i].testo;
        if (indice[i].pagina != riga.pagina)
            continue;
        // The destination's top, from the page's top, at the heading's first line.
        EXPECT_NEAR(testo.altezzePagine[static_cast<std::size_t>(riga.pagina)] - indice[i].alto, riga.alto, 1)
            << titoli[i].testo;
    }
}

// Each heading has its lines on one page and, below them on that page, a line of text other
// than a heading or the page's number.
void TitoliColTesto(const TestoDelPdf& testo, const std::vector<TitoloNelPdf>& titoli)
{
    std::vector<bool> diTitolo(testo.righe.size(), false);
    for (const TitoloNelPdf& titolo : titoli)
        for (std::size_t r = titolo.prima; r <= titolo.ultima; ++r)
            diTitolo[r] = true;
    for (const TitoloNelPdf& titolo : titoli) {
        const RigaDelPdf& ultima = testo.righe[titolo.ultima];
        EXPECT_EQ(testo.righe[titolo.prima].pagina, ultima.pagina) << titolo.testo << ": su due pagine";
        bool seguito = false;
        for (std::size_t r = 0; r < testo.righe.size(); ++r) {
            const RigaDelPdf& riga = testo.righe[r];
            seguito = seguito || (riga.pagina == ultima.pagina && riga.alto > ultima.basso && !diTitolo[r] &&
                                  riga.testo != std::to_string(riga.pagina + 1));
        }
        EXPECT_TRUE(seguito) << titolo.testo << ": ultima riga di pagina " << ultima.pagina + 1;
    }
}

// Each heading that begins a page stands at the page's top margin, where the first page's first
// line stands.
void TitoliInCima(const TestoDelPdf& testo, const std::vector<TitoloNelPdf>& titoli)
{
    const double margine = testopdf::CimaDellaPagina(testo, 0);
    int inCima = 0;
    for (const TitoloNelPdf& titolo : titoli) {
        const RigaDelPdf& riga = testo.righe[titolo.prima];
        if (riga.pagina == 0 || riga.alto > testopdf::CimaDellaPagina(testo, riga.pagina))
            continue;
        ++inCima;
        EXPECT_NEAR(riga.alto, margine, 1) << titolo.testo << ", pagina " << riga.pagina + 1;
    }
    EXPECT_GT(inCima, 0);
}

// The text of a page of the manual, points from the page's top: below its 20 mm margin, above
// the bottom one and the 8 mm strip of its number.
constexpr double CimaDelTesto = 20 / 25.4 * 72;
constexpr double PiedeDelTesto = 28 / 25.4 * 72;

// Each line of text stands once, on the page where it begins: none above a page's text, as the
// last line of the page before would be if it were drawn again there, cut by the margin, and
// none below it but the page's number.
void OgniRigaUnaVolta(const TestoDelPdf& testo)
{
    for (const RigaDelPdf& riga : testo.righe) {
        const double altezza = testo.altezzePagine[static_cast<std::size_t>(riga.pagina)];
        EXPECT_GE(riga.alto, CimaDelTesto - 3) << "pagina " << riga.pagina + 1 << ": \"" << riga.testo << '"';
        if (riga.testo != std::to_string(riga.pagina + 1)) {
            EXPECT_LE(riga.basso, altezza - PiedeDelTesto + 3)
                << "pagina " << riga.pagina + 1 << ": \"" << riga.testo << '"';
        }
    }
}

// The PDF's text and its headings, read once for the suite.
class TitoliDelPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testiDeiTitoli = TestiDeiTitoli(ManualeHtml());
        if (fs::exists(PdfDelManuale)) {
            testo = LeggiTesto(PdfDelManuale);
            titoli = TitoliNelPdf(testo.righe, testiDeiTitoli);
        }
    }
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(PdfDelManuale)) << PdfDelManuale;
        ASSERT_EQ(titoli.size(), testiDeiTitoli.size()) << "titoli non trovati nel testo del PDF";
    }

    static inline std::vector<std::string> testiDeiTitoli;
    static inline TestoDelPdf testo;
    static inline std::vector<TitoloNelPdf> titoli;
};

TEST_F(TitoliDelPdf, EachOutlineEntryOpensAtItsHeadingsPageAndHeight)
{
    IndiceAiTitoli(ContenutoDi(PdfDelManuale), testo, titoli);
}

TEST_F(TitoliDelPdf, NoHeadingIsTheLastLineOfItsPage) { TitoliColTesto(testo, titoli); }

TEST_F(TitoliDelPdf, AHeadingThatBeginsAPageStandsAtItsTopMargin) { TitoliInCima(testo, titoli); }
TEST_F(TitoliDelPdf, EachLineStandsOnceOnThePageWhereItBegins) { OgniRigaUnaVolta(testo); }

// A manual of its own whose chapters, a chapter's heading and a section's right after it, follow
// texts of one line more each time, so that some headings fall at a page's foot and begin the next.
TEST(TitoliDiProva, EachHeadingBeginsThePageOfItsTextAndItsEntryOpensThere)
{
    std::string html = "<html><body>";
    for (int capitolo = 1; capitolo <= 30; ++capitolo) {
        html += "<h1>" + std::to_string(capitolo) + ". Capitolo</h1><h2>" + std::to_string(capitolo) +
                ".1 Sezione</h2><p>";
        for (int riga = 0; riga < capitolo + 3; ++riga)
            html += "Riga " + std::to_string(riga + 1) + " del capitolo<br>";
        html += "</p>";
    }
    html += "</body></html>";
    const testopdf::PdfDiProva pdf("titoli", html);
    ASSERT_TRUE(pdf.Scritto());
    const TestoDelPdf testo = LeggiTesto(pdf.Percorso());
    const std::vector<TitoloNelPdf> titoli = TitoliNelPdf(testo.righe, TestiDeiTitoli(html));
    ASSERT_EQ(titoli.size(), 60U);
    IndiceAiTitoli(ContenutoDi(pdf.Percorso()), testo, titoli);
    TitoliColTesto(testo, titoli);
    TitoliInCima(testo, titoli);
    OgniRigaUnaVolta(testo);
}

// A made-up manual of `sezioni` sections, each beginning a page with a text of one line more than
// the one before (from `righe` + 1 lines), its heading followed by `seguito` and then a line of
// its text: each heading stays with its text and one that begins a page stands at its top margin.
void SezioniDiUnaRigaInPiu(const std::string& nome, int sezioni, int righe, const std::string& seguito)
{
    std::string html = "<html><body>";
    for (int sezione = 1; sezione <= sezioni; ++sezione) {
        const std::string n = std::to_string(sezione);
        html += sezione > 1 ? R"(<p style="page-break-before: always">)" : "<p>";
        for (int riga = 0; riga < righe + sezione; ++riga)
            html += (riga > 0 ? "<br>" : "") + std::string("Testo prima della sezione ") + n;
        html += "</p><h2>" + n + ". Sezione</h2>" + seguito + "<p>Testo della sezione " + n + "</p>";
    }
    html += "</body></html>";
    const testopdf::PdfDiProva pdf(nome, html);
    ASSERT_TRUE(pdf.Scritto());
    const TestoDelPdf testo = LeggiTesto(pdf.Percorso());
    const std::vector<TitoloNelPdf> titoli = TitoliNelPdf(testo.righe, TestiDeiTitoli(html));
    ASSERT_EQ(titoli.size(), static_cast<std::size_t>(sezioni));
    TitoliColTesto(testo, titoli);
    TitoliInCima(testo, titoli);
}

// The text before some section's heading ends at the page's foot and the flow itself begins the
// next page with the heading, its text right after it.
TEST(TitoliDiProva, AHeadingTheFlowBeginsAPageWithStandsAtItsTopMargin)
{
    SezioniDiUnaRigaInPiu("titoli-in-cima", 16, 41, "");
}

// Each heading followed by a figure: at some page's foot the heading and its figure fit and the
// text after them does not.
TEST(TitoliDiProva, AHeadingFollowedByAFigureStaysWithTheTextAfterIt)
{
    SezioniDiUnaRigaInPiu("titoli-e-figure", 20, 30, R"(<p><img src="figure/legenda.png"></p>)");
}

}  // namespace
