/*
 * Picks marked spans and tables out of the manual's HTML with regular expressions and plain
 * searches, and finds in the result tables the cell a marked figure names. The HTML is loaded once
 * and shared by the readers. Marche turns spans into marks, from which Dato takes a value by name.
 * TestoCella narrows from caption to grid to column to row, and both sides of its comparisons pass
 * through Leggibile first, so entities and minus signs can't cause a mismatch.
 */
#include "manualemarcato.h"

#include "manualehtml.h"

#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace manuale {

namespace {

using namespace risultati;

// Loaded at the first call and kept until the program ends, so regex iterators over it stay valid;
// a later change to the file goes unseen.
const std::string& Html()
{
    static const std::string html = ManualeHtml();
    return html;
}

// A name must be lowercase letters up to the equals sign, so an attribute such as data-a-b is
// skipped; of two with one name the last wins.
std::map<std::string, std::string> Attributi(const std::string& attributi)
{
    static const std::regex attributo(R"re(data-([a-z]+)="([^"]*)")re");
    std::map<std::string, std::string> dati;
    for (std::sregex_iterator a(attributi.begin(), attributi.end(), attributo), fine; a != fine; ++a)
        dati[(*a)[1].str()] = Leggibile((*a)[2].str());
    return dati;
}

// Whether the row whose cells read `celle` is the one `chiavi` names.
bool RigaCercata(const Griglia& g, const std::vector<std::string>& celle, const std::string& chiavi)
{
    // "A=1;B=2" asks for 1 under header A and 2 under B; "1" alone asks for 1 in column 0. All
    // pairs must hold, and an unknown header fails the row. An empty `chiavi` yields no pair, so
    // the first row tried matches.
    std::stringstream elenco(chiavi);
    for (std::string chiave; std::getline(elenco, chiave, ';');) {
        const auto uguale = chiave.find('=');
        const auto c = uguale == std::string::npos ? std::optional<std::size_t>(0)
                                                   : Colonna(g, Leggibile(chiave.substr(0, uguale)));
        const std::string valore = Leggibile(uguale == std::string::npos ? chiave : chiave.substr(uguale + 1));
        if (!c || *c >= celle.size() || celle[*c] != valore)
            return false;
    }
    return true;
}

}  // namespace

// Only the header goes through Leggibile, so `intestazione` must already be in that form. The
// first of equal headers wins.
std::optional<std::size_t> Colonna(const Griglia& griglia, const std::string& intestazione)
{
    for (std::size_t c = 0; c < griglia.Colonne(); ++c)
        if (Leggibile(griglia.intestazione[c].testo) == intestazione)
            return c;
    return std::nullopt;
}

std::vector<std::vector<std::string>> RigheLette(const Griglia& griglia)
{
    constexpr std::size_t ColonneNome = 4;
    std::vector<std::vector<std::string>> righe;
    // Carried from row to row: a blank in columns 0 to 3 leaves the earlier text standing, while
    // from column 4 on a blank is stored as blank. Rows "1, A" and ", B" read as "1, A" and "1,
    // B".
    std::vector<std::string> celle(griglia.Colonne());
    for (const Riga& riga : griglia.righe) {
        for (std::size_t k = 0; k < riga.size() && k < celle.size(); ++k)
            if (const std::string testo = Leggibile(riga[k].testo); !testo.empty() || k >= ColonneNome)
                celle[k] = testo;
        righe.push_back(celle);
    }
    return righe;
}

std::string Marca::Dato(const std::string& nome) const
{
    const auto i = dati.find(nome);
    return i == dati.end() ? std::string() : i->second;
}

std::string Leggibile(const std::string& testo)
{
    static const std::regex meno("&minus;|\u2212");
    return TestoManuale(std::regex_replace(testo, meno, "-"));
}

std::vector<Marca> Marche(const std::string& classe)
{
    // The class attribute must be exactly `classe`, which enters the pattern unescaped. The first
    // group spans all the attributes, so data-… may stand on either side of class; a span with a
    // tag inside it doesn't match.
    const std::regex span(R"re(<span\b([^>]*\bclass=")re" + classe + R"re("[^>]*)>([^<]*)</span>)re");
    const std::string& testo = Html();
    std::vector<Marca> marche;
    for (std::sregex_iterator s(testo.begin(), testo.end(), span), fine; s != fine; ++s)
        marche.push_back({Attributi((*s)[1].str()), Leggibile((*s)[2].str())});
    return marche;
}

std::string Dato(const std::string& nome)
{
    std::vector<std::string> trovati;
    for (const Marca& marca : Marche("dato"))
        if (marca.Dato("nome") == nome)
            trovati.push_back(marca.testo);
    if (trovati.size() != 1)
        throw std::runtime_error("il manuale dà " + std::to_string(trovati.size()) + " volte il dato \"" + nome +
                                 "\"");
    return trovati.front();
}

std::vector<std::vector<std::string>> TabellaDati(const std::string& nome)
{
    const std::string& html = Html();
    // A literal match: class and data-nome must stand in this order, one blank apart.
    const std::size_t inizio = html.find("class=\"dati\" data-nome=\"" + nome + "\"");
    if (inizio == std::string::npos)
        throw std::runtime_error("il manuale non ha la tabella \"" + nome + "\"");
    auto righe = RigheTabelle(html.substr(inizio, html.find("</table>", inizio) - inizio));
    if (!righe.empty())
        righe.erase(righe.begin());  // the header
    return righe;
}

std::string TestoCella(const std::vector<Tabella>& tabelle, const Marca& cifra)
{
    std::string titoli;
    bool trovata = false;
    for (const Tabella& tabella : tabelle) {
        titoli += " \"" + tabella.titolo + "\"";
        if (Leggibile(tabella.titolo) != cifra.Dato("tabella"))
            continue;
        trovata = true;
        // A grid lacking the column or the row doesn't end the search: the next grid is tried,
        // then later tables with the same caption.
        for (const Riquadro& riquadro : tabella.griglie) {
            if (!cifra.Dato("griglia").empty() && Leggibile(riquadro.titolo) != cifra.Dato("griglia"))
                continue;
            const auto c = Colonna(riquadro.griglia, cifra.Dato("colonna"));
            if (!c)
                continue;
            for (const std::vector<std::string>& celle : RigheLette(riquadro.griglia))
                if (RigaCercata(riquadro.griglia, celle, cifra.Dato("riga")))
                    return celle[*c];
        }
    }
    // Failures come back as text, so a comparison with the figure shows the reason; `trovata`
    // tells a missing cell from a missing caption.
    if (trovata)
        return "(nessuna cella alla riga \"" + cifra.Dato("riga") + "\", colonna \"" + cifra.Dato("colonna") + "\")";
    return "(nessuna tabella \"" + cifra.Dato("tabella") + "\"; ci sono" + titoli + ")";
}

}  // namespace manuale
