// The worked example of the manual: every figure it quotes, marked
// <span class="cifra" data-nome="…" data-tabella="…" data-riga="…" data-colonna="…">, is the text
// the program prints in that cell of that result table (by its caption; data-griglia names the
// grid of a table with several, data-analisi "modale" a figure of the modal run) for the sample
// house calculated now. data-riga names the row by its cells: "Intestazione=valore" pairs
// separated by ";", a value alone being the first column's.
#include "cartellaprogramma.h"
#include "cartellarisultati.h"

#include "model/tipisisma.h"
#include "results/tabelle.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace risultati;

struct Cifra {
    std::map<std::string, std::string> dati;  // the data-… attributes, by name without "data-"
    std::string testo;
};

// Entities and typographic minus read, blanks collapsed.
std::string Entita(std::string testo)
{
    const std::pair<const char*, const char*> entita[] = {
        {"&minus;", "-"}, {"\u2212", "-"}, {"&nbsp;", " "}, {"&quot;", "\""},
        {"&lt;", "<"},    {"&gt;", ">"},    {"&amp;", "&"}};
    for (const auto& [da, a] : entita)
        for (std::size_t i; (i = testo.find(da)) != std::string::npos;)
            testo.replace(i, std::string(da).size(), a);
    // Blanks collapsed, as a header or a caption reads.
    std::string letto;
    for (const char c : testo)
        if (!std::isspace(static_cast<unsigned char>(c)))
            letto += c;
        else if (!letto.empty() && letto.back() != ' ')
            letto += ' ';
    if (!letto.empty() && letto.back() == ' ')
        letto.pop_back();
    return letto;
}

std::vector<Cifra> CifreDelManuale()
{
    std::ifstream file(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Manuale" / "Lapidara.html");
    std::stringstream html;
    html << file.rdbuf();
    const std::string testo = html.str();
    static const std::regex span(R"re(<span\b([^>]*\bclass="cifra"[^>]*)>([^<]*)</span>)re");
    static const std::regex attributo(R"re(data-([a-z]+)="([^"]*)")re");
    std::vector<Cifra> cifre;
    for (std::sregex_iterator s(testo.begin(), testo.end(), span), fine; s != fine; ++s) {
        Cifra cifra{{}, Entita((*s)[2].str())};
        const std::string attributi = (*s)[1].str();
        for (std::sregex_iterator a(attributi.begin(), attributi.end(), attributo); a != fine; ++a)
            cifra.dati[(*a)[1].str()] = Entita((*a)[2].str());
        cifre.push_back(std::move(cifra));
    }
    return cifre;
}

// Every result table of the sample house calculated now with the analysis `verifica`.
std::vector<Tabella> TabelleDellEsempio(AnalisiSismica verifica)
{
    platform::ScriptedPlatform piattaforma;
    const fs::path radice =
        fs::temp_directory_path() / ("lapidara-manuale-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(static_cast<int>(verifica)));
    fs::remove_all(radice);
    PreparaCartellaProgramma(piattaforma, radice);
    std::vector<Tabella> tabelle;
    if (CalcolaEsempio(radice / "esempio", static_cast<int16_t>(verifica)))
        for (int f = 0; f <= static_cast<int>(FinestraTabella::VerSismaModale); ++f)
            tabelle.push_back(CreaTabella(static_cast<FinestraTabella>(f)));
    fs::remove_all(radice);
    return tabelle;
}

std::string Dato(const Cifra& cifra, const char* nome)
{
    const auto i = cifra.dati.find(nome);
    return i == cifra.dati.end() ? std::string() : i->second;
}

// The column of `g` whose header reads `intestazione`.
std::optional<std::size_t> Colonna(const Griglia& g, const std::string& intestazione)
{
    for (std::size_t c = 0; c < g.Colonne(); ++c)
        if (Entita(g.intestazione[c].testo) == intestazione)
            return c;
    return std::nullopt;
}

// Whether the row whose cells read `celle` is the one `chiavi` names: "Intestazione=valore"
// pairs separated by ";" (a value alone is the first column's).
bool RigaCercata(const Griglia& g, const std::vector<std::string>& celle, const std::string& chiavi)
{
    std::stringstream elenco(chiavi);
    for (std::string chiave; std::getline(elenco, chiave, ';');) {
        const auto uguale = chiave.find('=');
        const auto c = uguale == std::string::npos ? std::optional<std::size_t>(0)
                                                   : Colonna(g, Entita(chiave.substr(0, uguale)));
        const std::string valore = Entita(uguale == std::string::npos ? chiave : chiave.substr(uguale + 1));
        if (!c || *c >= celle.size() || celle[*c] != valore)
            return false;
    }
    return true;
}

// The text of the cell in the first table of the caption that has it (two tables may share a
// caption), or why there is none.
std::string TestoCella(const std::vector<Tabella>& tabelle, const Cifra& cifra)
{
    std::string titoli;
    bool trovata = false;
    for (const Tabella& tabella : tabelle) {
        titoli += " \"" + tabella.titolo + "\"";
        if (Entita(tabella.titolo) != Dato(cifra, "tabella"))
            continue;
        trovata = true;
        for (const Riquadro& riquadro : tabella.griglie) {
            if (!Dato(cifra, "griglia").empty() && Entita(riquadro.titolo) != Dato(cifra, "griglia"))
                continue;
            const auto c = Colonna(riquadro.griglia, Dato(cifra, "colonna"));
            if (!c)
                continue;
            // A cell of the columns that name the storey, the panel and the pier or wall, left
            // blank under one that names them, reads as that one.
            constexpr std::size_t ColonneNome = 4;
            std::vector<std::string> celle(riquadro.griglia.Colonne());
            for (const Riga& riga : riquadro.griglia.righe) {
                for (std::size_t k = 0; k < riga.size() && k < celle.size(); ++k)
                    if (const std::string testo = Entita(riga[k].testo); !testo.empty() || k >= ColonneNome)
                        celle[k] = testo;
                if (RigaCercata(riquadro.griglia, celle, Dato(cifra, "riga")))
                    return celle[*c];
            }
        }
    }
    if (trovata)
        return "(nessuna cella alla riga \"" + Dato(cifra, "riga") + "\", colonna \"" + Dato(cifra, "colonna") + "\")";
    return "(nessuna tabella \"" + Dato(cifra, "tabella") + "\"; ci sono" + titoli + ")";
}

// The analysis the figure comes from: the sample's own, linear static, unless it names another.
AnalisiSismica AnalisiDi(const Cifra& cifra)
{
    const std::string analisi = Dato(cifra, "analisi");
    if (analisi.empty() || analisi == "lineare")
        return AnalisiSismica::StaticaLineare;
    return analisi == "modale" ? AnalisiSismica::Modale : AnalisiSismica::SoloStatica;
}

TEST(ManualeEsempio, EveryQuotedFigureIsWhatTheProgramPrintsForTheSampleHouse)
{
    const std::vector<Cifra> cifre = CifreDelManuale();
    // The pier's axial force, the wall's shear and its verdict at least.
    ASSERT_GE(cifre.size(), 3u) << "il capitolo \"Esempio guidato\" non cita cifre marcate";
    std::map<AnalisiSismica, std::vector<Tabella>> tabelle;
    for (const Cifra& cifra : cifre) {
        const AnalisiSismica verifica = AnalisiDi(cifra);
        if (!tabelle.count(verifica))
            tabelle[verifica] = TabelleDellEsempio(verifica);
        ASSERT_FALSE(tabelle[verifica].empty()) << "calcolo dell'esempio non riuscito";
        EXPECT_EQ(cifra.testo, TestoCella(tabelle[verifica], cifra))
            << "cifra \"" << Dato(cifra, "nome") << "\" del manuale (tabella \"" << Dato(cifra, "tabella")
            << "\", riga \"" << Dato(cifra, "riga") << "\", colonna \"" << Dato(cifra, "colonna")
            << "\"): il manuale scrive il primo valore, il programma stampa il secondo";
    }
}

}  // namespace
