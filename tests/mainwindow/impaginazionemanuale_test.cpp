// The manual laid out in the pages of its PDF. Its words break only where a word may break (a
// hyphen, a dash, a slash), never inside one, and every line stands within the text's width,
// in the manual's PDF and in a made-up one with a table too wide for the text.
#include "applicazione.h"
#include "manualehtml.h"
#include "testopdf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTextDocument>

#include <filesystem>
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

}  // namespace
