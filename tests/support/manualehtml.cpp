/*
 * Extracts sections, table rows, quoted phrases and plain text from the manual's HTML with regular
 * expressions. ManualeHtml reads the file anew at each call and SezioneManuale cuts one section
 * out of it; Elementi and RigheTabelle pass what they capture through TestoManuale.
 */
#include "manualehtml.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

std::string ManualeHtml()
{
    std::ifstream file(std::filesystem::path(LAPIDARA_SOURCE_DIR) / "Files" / "Manuale" / "Lapidara.html");
    std::stringstream html;
    html << file.rdbuf();
    return html.str();
}

std::string SezioneManuale(const std::string& numero)
{
    const std::string html = ManualeHtml();
    // The space or point required after the number keeps "3.1" from matching "3.12"; the number's
    // own points are escaped to match literally.
    const std::regex titolo("<h[12][^>]*>\\s*" + std::regex_replace(numero, std::regex("\\."), "\\.") + "[ .]");
    std::smatch inizio;
    if (!std::regex_search(html, inizio, titolo))
        return {};
    const auto da = static_cast<std::size_t>(inizio.position(0));
    static const std::regex prossimo("<h[12][\\s>]");
    std::smatch dopo;
    // Starting one character on skips the section's own heading, and the 1 added below makes up
    // for it: with `da` 200 and the next heading at 500, position 299 gives length 300.
    const std::string resto = html.substr(da + 1);
    if (!std::regex_search(resto, dopo, prossimo))
        return html.substr(da);
    return html.substr(da, static_cast<std::size_t>(dopo.position(0)) + 1);
}

std::string TestoManuale(const std::string& html)
{
    std::string testo = std::regex_replace(html, std::regex("<[^>]*>"), "");
    // Entities are decoded after the tags are removed, so an escaped "<" is not taken for a tag.
    // "&amp;" comes last, so "&amp;lt;" gives "&lt;" and not "<".
    const std::pair<const char*, const char*> entita[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [da, a] : entita)
        testo = std::regex_replace(testo, std::regex(da), a);
    testo = std::regex_replace(testo, std::regex(R"(\s+)"), " ");
    return std::regex_replace(testo, std::regex(R"(^ | $)"), "");
}

std::vector<std::string> Virgolettati(const std::string& testo)
{
    static const std::regex virgolette("\"([^\"]*)\"");
    std::vector<std::string> citati;
    for (std::sregex_iterator i(testo.begin(), testo.end(), virgolette), fine; i != fine; ++i)
        citati.push_back((*i)[1].str());
    return citati;
}

std::vector<std::string> Elementi(const std::string& html, const std::string& tag)
{
    // The \b keeps the tag "p" from matching "pre"; [\s\S] lets the content span lines, which a
    // point would not.
    const std::regex elemento("<" + tag + "\\b[^>]*>([\\s\\S]*?)</" + tag + ">");
    std::vector<std::string> testi;
    for (std::sregex_iterator i(html.begin(), html.end(), elemento), fine; i != fine; ++i)
        testi.push_back(TestoManuale((*i)[1].str()));
    return testi;
}

std::vector<std::vector<std::string>> RigheTabelle(const std::string& html)
{
    static const std::regex cella(R"(<t[hd]\b[^>]*>([\s\S]*?)</t[hd]>)");
    std::vector<std::vector<std::string>> righe;
    static const std::regex tr(R"(<tr\b[^>]*>([\s\S]*?)</tr>)");
    for (std::sregex_iterator r(html.begin(), html.end(), tr), fine; r != fine; ++r) {
        const std::string celle = (*r)[1].str();
        std::vector<std::string> testi;
        for (std::sregex_iterator c(celle.begin(), celle.end(), cella); c != fine; ++c)
            testi.push_back(TestoManuale((*c)[1].str()));
        righe.push_back(std::move(testi));
    }
    return righe;
}
