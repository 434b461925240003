// The manual laid out in the pages of its PDF. Its words break only where a word may break (a
// hyphen, a dash, a slash), never inside one, and every line stands within the text's width,
// in the manual's PDF and in a made-up one with a table too wide for the text. Each table row
// stands on one page under the table's header rows, on every page the table runs onto, and no
// header stands alone at a page's foot, nor a heading before a table: in the manual laid out as
// the build's tool lays it out, and in the PDF of a made-up manual whose tables, with cells over
// two rows and headings before some, fall at page breaks; no page's foot falls between two rows
// a cell joins. A paragraph or a list item that runs onto the next page goes on at the page's top
// margin, without a bullet of its own.
#include "app/manualeinpagine.h"
#include "applicazione.h"
#include "manualehtml.h"
#include "testopdf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testopdf::LeggiTesto;
using testopdf::RigaDelPdf;
using testopdf::TestoDelPdf;

constexpr double MargineDiLato = 20 / 25.4 * 72;  // points

// A subscript's or superscript's edges, marked in the HTML: a word of the PDF ends there.
const QChar Bordo(0xE000);

// Every word of the text of `html` as Qt reads it and each part of one that a line may end or
// begin with: after a hyphen, a dash or a slash, and at the edges of a subscript or a superscript.
std::set<std::string> ParoleAmmesse(const std::string& html)
{
    QTextDocument documento;
    documento.setHtml(QString::fromStdString(std::regex_replace(html, std::regex("</?su[bp]>"), "\xEE\x80\x80")));
    std::set<std::string> parole;
    QString parola;
    std::vector<qsizetype> tagli{0};
    const auto chiudi = [&] {
        tagli.push_back(parola.size());
        for (std::size_t da = 0; da < tagli.size(); ++da)
            for (std::size_t a = da + 1; a < tagli.size(); ++a)
                if (tagli[a] > tagli[da])
                    parole.insert(parola.mid(tagli[da], tagli[a] - tagli[da]).toStdString());
        parola.clear();
        tagli = {0};
    };
    for (const QChar c : documento.toPlainText() + QLatin1Char(' ')) {
        if (c.isSpace()) {
            chiudi();
        } else if (c == Bordo) {
            tagli.push_back(parola.size());
        } else {
            parola += c;
            if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QChar(0x2013))
                tagli.push_back(parola.size());
        }
    }
    return parole;
}

// Each word of the PDF's text but the pages' numbers is a word of `html`, or a part of one where
// a line may break, and stands within the text's width.
void ParoleIntereNelTesto(const fs::path& pdf, const std::string& html)
{
    const std::set<std::string> ammesse = ParoleAmmesse(html);
    const TestoDelPdf testo = LeggiTesto(pdf);
    std::vector<std::string> spezzate, fuori;
    int parole = 0;
    for (const RigaDelPdf& riga : testo.righe) {
        if (riga.testo == std::to_string(riga.pagina + 1))
            continue;
        const std::string dove = "pagina " + std::to_string(riga.pagina + 1) + ": ";
        const double destra = testo.larghezzePagine[static_cast<std::size_t>(riga.pagina)] - MargineDiLato;
        for (const testopdf::ParolaDelPdf& parola : riga.parole) {
            ++parole;
            if (!ammesse.count(parola.testo))
                spezzate.push_back(dove + parola.testo);
            if (parola.sinistra < MargineDiLato - 1 || parola.destra > destra + 1)
                fuori.push_back(dove + parola.testo);
        }
    }
    EXPECT_GT(parole, 0);
    EXPECT_THAT(spezzate, ::testing::IsEmpty());
    EXPECT_THAT(fuori, ::testing::IsEmpty());
}

TEST(ParoleDelManuale, EachWordOfThePdfIsWholeOrBrokenWhereItMayBreakAndStandsWithinTheText)
{
    ApplicazioneDiProva();
    ASSERT_TRUE(fs::exists(testopdf::PdfDelManuale()));
    ParoleIntereNelTesto(testopdf::PdfDelManuale(), ManualeHtml());
}

// Ten columns whose longest words do not fit the text's width at the text's size.
TEST(TabelleDiProva, ATableTooWideForTheTextKeepsItsWordsWholeWithinIt)
{
    const std::vector<std::string> testate{"Spessore",    "Materiale",   "Magrone",    "Larghezza",   "Lunghezza",
                                           "Profondità", "Eccentricità", "Incidenza", "Descrizione", "Categoria"};
    std::string html = "<html><body><p>Una tabella larga.</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<thead><tr>";
    for (const std::string& testata : testate)
        html += "<th>" + testata + " (cm)</th>";
    html += "</tr></thead>";
    for (int riga = 0; riga < 4; ++riga) {
        html += "<tr>";
        for (std::size_t colonna = 0; colonna < testate.size(); ++colonna)
            html += colonna % 2 ? "<td>Blocchi semipieni fbk 10 - M5</td>" : "<td>porta d'ingresso</td>";
        html += "</tr>";
    }
    html += "</table></body></html>";
    ApplicazioneDiProva();
    const testopdf::PdfDiProva pdf("tabella-larga", html);
    ASSERT_TRUE(pdf.Scritto());
    ParoleIntereNelTesto(pdf.Percorso(), html);
}

// The page of the height `alto`, the layout's units from the document's top.
int PaginaDi(const QTextDocument& documento, double alto)
{
    return static_cast<int>(alto / documento.pageSize().height());
}

// The height of the block's first line's top, or of its last line's bottom, from the document's top.
double AltezzaDi(const QTextDocument& documento, const QTextBlock& blocco, bool fondo)
{
    const double alto = documento.documentLayout()->blockBoundingRect(blocco).top();
    const QTextLayout* disposizione = blocco.layout();
    if (disposizione->lineCount() == 0)
        return alto;
    const QTextLine linea = disposizione->lineAt(fondo ? disposizione->lineCount() - 1 : 0);
    return alto + linea.y() + (fondo ? linea.height() : 0);
}

// The texts of the table's header rows.
std::vector<QString> Intestazione(const QTextTable& tabella)
{
    std::vector<QString> testi;
    for (int riga = 0; riga < tabella.format().headerRowCount(); ++riga)
        for (int colonna = 0; colonna < tabella.columns(); ++colonna)
            testi.push_back(tabella.cellAt(riga, colonna).firstCursorPosition().block().text());
    return testi;
}

// The left and the right of the text of each cell of the table's first row, the layout's units.
std::vector<std::pair<double, double>> Colonne(const QTextDocument& documento, const QTextTable& tabella)
{
    std::vector<std::pair<double, double>> colonne;
    for (int colonna = 0; colonna < tabella.columns(); ++colonna) {
        const QRectF cella =
            documento.documentLayout()->blockBoundingRect(tabella.cellAt(0, colonna).firstCursorPosition().block());
        colonne.emplace_back(cella.left(), cella.right());
    }
    return colonne;
}

// `dopo` stands right after `prima`, with only an empty block between them: it goes on with it.
bool Attigue(const QTextDocument& documento, const QTextTable& prima, const QTextTable& dopo)
{
    const QTextBlock tra = documento.findBlock(prima.lastPosition() + 1);
    return tra.length() == 1 && tra.next() == dopo.firstCursorPosition().block();
}

TEST(TabelleDelManuale, EachTableLiesOnOnePageUnderItsHeaderWithItsRowsGoingOnUnderACopyOfIt)
{
    ApplicazioneDiProva();
    const std::string html = ManualeHtml();
    const std::unique_ptr<QTextDocument> letto = manuale::LeggiManuale(
        {LAPIDARA_SOURCE_DIR "/Files/Manuale", LAPIDARA_BINARY_DIR "/src/app/Files/Manuale"}, html);
    QTextDocument& documento = *letto;
    manuale::Impagina(documento, manuale::FoglioA4());
    long righe = 0;
    const QTextTable* precedente = nullptr;
    for (QTextFrame* cornice : documento.rootFrame()->childFrames()) {
        const auto* tabella = qobject_cast<const QTextTable*>(cornice);
        if (!tabella)
            continue;
        const QTextBlock primo = tabella->firstCursorPosition().block();
        const QString nome = primo.text();
        const int intestazione = tabella->format().headerRowCount();
        EXPECT_GE(intestazione, 1) << nome.toStdString();
        EXPECT_GT(tabella->rows(), intestazione) << nome.toStdString();
        EXPECT_EQ(PaginaDi(documento, AltezzaDi(documento, primo, false)),
                  PaginaDi(documento, AltezzaDi(documento, tabella->lastCursorPosition().block(), true)))
            << nome.toStdString();
        if (precedente && Attigue(documento, *precedente, *tabella)) {
            EXPECT_EQ(Intestazione(*precedente), Intestazione(*tabella)) << nome.toStdString();
            EXPECT_EQ(Colonne(documento, *precedente), Colonne(documento, *tabella)) << nome.toStdString();
        }
        righe += tabella->rows() - intestazione;
        precedente = tabella;
    }
    static const std::regex testata("<thead>");
    const long intestazioni = std::distance(std::sregex_iterator(html.begin(), html.end(), testata), std::sregex_iterator());
    EXPECT_EQ(righe, static_cast<long>(RigheTabelle(html).size()) - intestazioni);
}

// `segno` on `quante` lines.
std::string Ripetuto(const std::string& segno, int quante)
{
    std::string righe = segno;
    for (int i = 1; i < quante; ++i)
        righe += "<br>" + segno;
    return righe;
}

// Where each word of the PDF stands: its page, its top and its bottom, its left.
struct Posto {
    int pagina = 0;
    double alto = 0, basso = 0, sinistra = 0;
};

std::map<std::string, std::vector<Posto>> PostiDelleParole(const TestoDelPdf& testo)
{
    std::map<std::string, std::vector<Posto>> posti;
    for (const RigaDelPdf& riga : testo.righe)
        for (const testopdf::ParolaDelPdf& parola : riga.parole)
            posti[parola.testo].push_back({riga.pagina, riga.alto, riga.basso, parola.sinistra});
    return posti;
}

constexpr int QuanteTabelle = 16;

// Tables of two columns, each on a page of its own after a paragraph one line longer each time
// (a page holds 54 lines), so that each stands a little lower at the page's foot than the one
// before, one in two after a heading: a header row "hN" and rows "tNrM" of two to four lines,
// the second with a cell over two rows, the last with a line wider than the others. Some tables
// begin the next page whole, some go on there from one of their rows, some after a last row at
// the very foot of a page.
std::string ManualeDiTabelle()
{
    std::string html = "<html><body>";
    for (int t = 1; t <= QuanteTabelle; ++t) {
        const std::string n = std::to_string(t);
        html += std::string(t > 1 ? R"(<p style="page-break-before: always">)" : "<p>") +
                Ripetuto("Testo prima della tabella " + n, 37 + t) + "</p>";
        if (t % 2 == 0)
            html += "<h2>" + n + ". Tabella</h2>";
        html += R"(<table border="1" cellspacing="0" cellpadding="3"><thead><tr><th>h)" + n + "</th><th>h" + n +
                "</th></tr></thead>";
        for (int r = 1; r <= 4; ++r) {
            const std::string segno = "t" + n + "r" + std::to_string(r);
            if (r == 2)
                html += R"(<tr><td rowspan="2">)" + Ripetuto(segno, 4) + "</td><td>" + Ripetuto(segno, 2) +
                        "</td></tr><tr><td>" + Ripetuto(segno, 2) + "</td></tr>";
            else
                html += "<tr><td>" + Ripetuto(segno, r % 3 + 2) + "</td><td>" + Ripetuto(segno, 2) +
                        (r == 4 ? " con una riga larga" : "") + "</td></tr>";
        }
        html += "</table>";
    }
    return html + "</body></html>";
}

// The top of the highest row of table `n` on each page it stands on, each of its rows found
// and on one page.
std::map<int, double> RigheDellaTabella(const std::map<std::string, std::vector<Posto>>& posti, const std::string& n)
{
    std::map<int, double> righe;
    for (int r = 1; r <= 4; ++r) {
        const auto segno = posti.find("t" + n + "r" + std::to_string(r));
        EXPECT_NE(segno, posti.end()) << "t" << n << "r" << r;
        if (segno == posti.end())
            continue;
        for (const Posto& posto : segno->second) {
            EXPECT_EQ(posto.pagina, segno->second.front().pagina) << segno->first << " su due pagine";
            const auto riga = righe.try_emplace(posto.pagina, posto.alto).first;
            riga->second = std::min(riga->second, posto.alto);
        }
    }
    return righe;
}

// The header of table `n` above its rows on each page they stand on, its cells where they are on
// the first, and never without a row below it.
void TestataSopraLeRighe(const std::vector<Posto>& testate, const std::map<int, double>& righe, const std::string& n)
{
    std::map<int, std::vector<double>> celle;  // the header's cells from the left, by page
    for (const Posto& testata : testate) {
        celle[testata.pagina].push_back(testata.sinistra);
        const auto riga = righe.find(testata.pagina);
        EXPECT_TRUE(riga != righe.end() && riga->second >= testata.basso)
            << "h" << n << " senza righe sotto a pagina " << testata.pagina + 1;
    }
    for (const auto& [pagina, alto] : righe)
        EXPECT_TRUE(celle.count(pagina)) << "tabella " << n << " senza intestazione a pagina " << pagina + 1;
    for (const auto& [pagina, sinistre] : celle)
        EXPECT_THAT(sinistre, ::testing::Pointwise(::testing::DoubleNear(0.5), celle.begin()->second))
            << "tabella " << n << ", colonne a pagina " << pagina + 1;
}

// No page holds only its number, and a table that begins a page stands at the same height on
// each, however it came there.
void NessunaPaginaVuotaETabelleInCima(const TestoDelPdf& testo)
{
    std::optional<double> cima;
    for (int pagina = 0; pagina < static_cast<int>(testo.altezzePagine.size()); ++pagina) {
        const auto prima = std::find_if(testo.righe.begin(), testo.righe.end(), [&](const RigaDelPdf& riga) {
            return riga.pagina == pagina && riga.alto <= testopdf::CimaDellaPagina(testo, pagina);
        });
        ASSERT_NE(prima, testo.righe.end());
        EXPECT_NE(prima->testo, std::to_string(pagina + 1)) << "pagina " << pagina + 1 << " vuota";
        if (prima->testo.front() != 'h')
            continue;
        cima = cima.value_or(prima->alto);
        EXPECT_NEAR(prima->alto, *cima, 1) << prima->testo << ", pagina " << pagina + 1;
    }
    EXPECT_TRUE(cima.has_value());
}

TEST(TabelleDiProva, EachRowStandsOnOnePageUnderItsHeaderAndNoHeaderOrHeadingStandsAloneAtAPagesFoot)
{
    const testopdf::PdfDiProva pdf("tabelle", ManualeDiTabelle());
    ASSERT_TRUE(pdf.Scritto());
    const TestoDelPdf testo = LeggiTesto(pdf.Percorso());
    const std::map<std::string, std::vector<Posto>> posti = PostiDelleParole(testo);
    int divise = 0;
    for (int t = 1; t <= QuanteTabelle; ++t) {
        const std::string n = std::to_string(t);
        const std::map<int, double> righe = RigheDellaTabella(posti, n);
        divise += righe.size() > 1;
        const auto testate = posti.find("h" + n);
        ASSERT_NE(testate, posti.end()) << "h" << n;
        TestataSopraLeRighe(testate->second, righe, n);
        if (t % 2 == 0) {
            const auto titolo = std::find_if(testo.righe.begin(), testo.righe.end(),
                                             [&](const RigaDelPdf& riga) { return riga.testo == n + ". Tabella"; });
            ASSERT_NE(titolo, testo.righe.end()) << n << ". Tabella";
            EXPECT_EQ(titolo->pagina, testate->second.front().pagina) << n << ". Tabella";
        }
    }
    EXPECT_GT(divise, 0);
    NessunaPaginaVuotaETabelleInCima(testo);
}

// Tables of two columns, each beginning a page after a paragraph one line longer each time, so
// that the page's foot falls at each of their rows in turn: a header row "hN", a row "tNr1", two
// rows "tNr2" joined by a cell over both, the second of three lines, and rows "tNr3" and "tNr4".
std::string ManualeDiCelleUnite()
{
    std::string html = "<html><body>";
    for (int t = 1; t <= QuanteTabelle; ++t) {
        const std::string n = std::to_string(t);
        const auto riga = [&](int r) { return "t" + n + "r" + std::to_string(r); };
        const auto semplice = [&](int r) { return "<tr><td>" + riga(r) + "</td><td>" + riga(r) + "</td></tr>"; };
        html += std::string(t > 1 ? R"(<p style="page-break-before: always">)" : "<p>") +
                Ripetuto("Testo prima della tabella " + n, 40 + t) + "</p>";
        html += R"(<table border="1" cellspacing="0" cellpadding="3"><thead><tr><th>h)" + n + "</th><th>h" + n +
                "</th></tr></thead>" + semplice(1) + R"(<tr><td rowspan="2">)" + riga(2) + "</td><td>" + riga(2) +
                "</td></tr><tr><td>" + Ripetuto(riga(2), 3) + "</td></tr>" + semplice(3) + semplice(4) + "</table>";
    }
    return html + "</body></html>";
}

TEST(TabelleDiProva, APagesFootNeverFallsBetweenTwoRowsJoinedByACellOverBoth)
{
    const testopdf::PdfDiProva pdf("celle-unite", ManualeDiCelleUnite());
    ASSERT_TRUE(pdf.Scritto());
    const std::map<std::string, std::vector<Posto>> posti = PostiDelleParole(LeggiTesto(pdf.Percorso()));
    int divisePrimaDelleUnite = 0;
    for (int t = 1; t <= QuanteTabelle; ++t) {
        const std::string n = std::to_string(t);
        const std::map<int, double> righe = RigheDellaTabella(posti, n);
        const auto testate = posti.find("h" + n);
        ASSERT_NE(testate, posti.end()) << "h" << n;
        TestataSopraLeRighe(testate->second, righe, n);
        const auto prima = posti.find("t" + n + "r1"), unite = posti.find("t" + n + "r2");
        ASSERT_TRUE(prima != posti.end() && unite != posti.end()) << "tabella " << n;
        divisePrimaDelleUnite += prima->second.front().pagina != unite->second.front().pagina;
    }
    EXPECT_GT(divisePrimaDelleUnite, 0);
}

// 30 paragraphs of five to thirteen lines "pNrM", each followed by a list of two items of four to
// ten lines "vNiKrM", so that page breaks fall within paragraphs and within list items.
std::string ManualeDiParagrafi()
{
    const auto righe = [](const std::string& prefisso, int quante) {
        std::string testo = prefisso + "r1";
        for (int i = 2; i <= quante; ++i)
            testo += "<br>" + prefisso + "r" + std::to_string(i);
        return testo;
    };
    std::string html = "<html><body>";
    for (int k = 1; k <= 30; ++k) {
        const std::string n = std::to_string(k);
        html += "<p>" + righe("p" + n, k % 9 + 5) + "</p><ul>";
        for (int voce = 1; voce <= 2; ++voce)
            html += "<li>" + righe("v" + n + "i" + std::to_string(voce), (k + voce) % 7 + 4) + "</li>";
        html += "</ul>";
    }
    return html + "</body></html>";
}

TEST(ParagrafiDiProva, AParagraphOrAListItemGoesOnAtTheNextPagesTopMarginWithoutABulletOfItsOwn)
{
    const testopdf::PdfDiProva pdf("paragrafi", ManualeDiParagrafi());
    ASSERT_TRUE(pdf.Scritto());
    const TestoDelPdf testo = LeggiTesto(pdf.Percorso());
    const double margine = testopdf::CimaDellaPagina(testo, 0);
    static const std::regex segno(R"(([pv])\d+(?:i\d+)?r(\d+))");
    std::map<std::string, int> seguiti;
    std::map<int, testopdf::PaginaDisegnata> pagine;
    for (const RigaDelPdf& riga : testo.righe) {
        std::smatch parti;
        if (riga.parole.empty() || !std::regex_match(riga.parole.front().testo, parti, segno))
            continue;
        const bool prima = parti[2].str() == "1";
        if (!prima && riga.pagina > 0 && riga.alto <= testopdf::CimaDellaPagina(testo, riga.pagina)) {
            ++seguiti[parti[1].str()];
            EXPECT_NEAR(riga.alto, margine, 1) << riga.testo << ", pagina " << riga.pagina + 1;
        }
        if (parti[1].str() != "v")
            continue;
        // A bullet stands left of an item's first line, in the room between the margin and the text.
        const auto pagina = pagine.try_emplace(riga.pagina, pdf.Percorso(), riga.pagina).first;
        const int punti =
            pagina->second.Scuri(MargineDiLato, riga.alto, riga.parole.front().sinistra - 1, riga.basso);
        if (prima)
            EXPECT_GT(punti, 0) << riga.testo << ", pagina " << riga.pagina + 1;
        else
            EXPECT_EQ(punti, 0) << riga.testo << ", pagina " << riga.pagina + 1;
    }
    EXPECT_GT(seguiti["p"], 0);
    EXPECT_GT(seguiti["v"], 0);
}

}  // namespace
