// The worked example of the manual: every figure it quotes, marked
// <span class="cifra" data-nome="…" data-tabella="…" data-riga="…" data-colonna="…">, is the text
// the program prints in that cell of that result table (by its caption; data-griglia names the
// grid of a table with several, data-analisi "modale" a figure of the modal run) for the sample
// house calculated now. data-riga names the row by its cells: "Intestazione=valore" pairs
// separated by ";", a value alone being the first column's. Each table the chapter quotes is
// named with the option of the chooser "Risultati" that opens it, and what the chapter says of
// the columns of the walls' check holds for the sample house.
#include "cartellaprogramma.h"
#include "cartellarisultati.h"
#include "manualehtml.h"
#include "manualemarcato.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/tipisisma.h"
#include "results/sceltarisultati.h"
#include "results/tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace risultati;
using manuale::Marca;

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

// The analysis the figure comes from: the sample's own, linear static, unless it names another.
AnalisiSismica AnalisiDi(const Marca& cifra)
{
    const std::string analisi = cifra.Dato("analisi");
    if (analisi.empty() || analisi == "lineare")
        return AnalisiSismica::StaticaLineare;
    return analisi == "modale" ? AnalisiSismica::Modale : AnalisiSismica::SoloStatica;
}

TEST(ManualeEsempio, EveryQuotedFigureIsWhatTheProgramPrintsForTheSampleHouse)
{
    const std::vector<Marca> cifre = manuale::Marche("cifra");
    // The pier's axial force, the wall's shear and its verdict at least.
    ASSERT_GE(cifre.size(), 3u) << "il capitolo \"Esempio guidato\" non cita cifre marcate";
    std::map<AnalisiSismica, std::vector<Tabella>> tabelle;
    for (const Marca& cifra : cifre) {
        const AnalisiSismica verifica = AnalisiDi(cifra);
        if (!tabelle.count(verifica))
            tabelle[verifica] = TabelleDellEsempio(verifica);
        ASSERT_FALSE(tabelle[verifica].empty()) << "calcolo dell'esempio non riuscito";
        EXPECT_EQ(cifra.testo, manuale::TestoCella(tabelle[verifica], cifra))
            << "cifra \"" << cifra.Dato("nome") << "\" del manuale (tabella \"" << cifra.Dato("tabella")
            << "\", riga \"" << cifra.Dato("riga") << "\", colonna \"" << cifra.Dato("colonna")
            << "\"): il manuale scrive il primo valore, il programma stampa il secondo";
    }
}

// The titles of the tables whose figures the section quotes.
std::set<std::string> TabelleCitate(const std::string& sezione)
{
    std::set<std::string> titoli;
    for (const Marca& cifra : manuale::Marche("cifra"))
        if (sezione.find("data-nome=\"" + cifra.Dato("nome") + "\"") != std::string::npos)
            titoli.insert(cifra.Dato("tabella"));
    return titoli;
}

// An option's label as the chooser shows it, without the blanks at its end.
std::string Etichetta(const Opzione& opzione)
{
    std::string testo = opzione.testo;
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo;
}

// A figure of a cell; a blank one is 0, which the table's "#######" writes as nothing.
double Cifra(const std::string& testo) { return testo.empty() ? 0 : std::stod(testo); }

// The sample's analysis is the linear static one: the chooser's modal tab stays closed.
constexpr std::size_t SchedaModale = 3;

// The chooser lists the tables under labels of its own: each section that quotes a table by its
// window title also quotes the label of an option that opens it and names that option's tab.
TEST(ManualeEsempio, EachQuotedTableIsNamedWithTheChoosersOptionThatOpensIt)
{
    const std::vector<Tabella> tabelle = TabelleDellEsempio(AnalisiSismica::StaticaLineare);
    ASSERT_FALSE(tabelle.empty()) << "calcolo dell'esempio non riuscito";
    int citate = 0;
    for (const char* numero : {"11.5", "11.9"}) {
        const std::string html = SezioneManuale(numero);
        const std::string testo = TestoManuale(html);
        const std::vector<std::string> virgolettati = Virgolettati(testo);
        const auto citato = [&](const std::string& t) {
            return std::find(virgolettati.begin(), virgolettati.end(), t) != virgolettati.end();
        };
        for (const std::string& titolo : TabelleCitate(html)) {
            ++citate;
            bool nominata = false;
            for (std::size_t s = 0; s < SchedeRisultati().size(); ++s)
                for (const GruppoOpzioni& gruppo : SchedeRisultati()[s].gruppi)
                    for (const Opzione& opzione : gruppo.opzioni)
                        nominata = nominata ||
                                   (s != SchedaModale && opzione.apertura == Apertura::Tabella &&
                                    tabelle.at(static_cast<std::size_t>(opzione.tabella)).titolo == titolo &&
                                    citato(Etichetta(opzione)) &&
                                    testo.find(SchedeRisultati()[s].titolo) != std::string::npos);
            EXPECT_TRUE(citato(titolo)) << numero << ": \"" << titolo << "\" non è citata per titolo";
            EXPECT_TRUE(nominata) << numero << ": la tabella \"" << titolo << "\" senza la voce che la apre";
        }
    }
    EXPECT_GE(citate, 8);
}

// "Verifica Sisma Statico Lineare" gives each wall's moments and shears for the seismic action in
// X and in Y, whichever way the wall runs: a wall takes its larger shear from the action along
// its own line, in the column of that action.
TEST(ManualeEsempio, TheWallChecksShearColumnsFollowTheSeismicAction)
{
    const std::vector<Tabella> tabelle = TabelleDellEsempio(AnalisiSismica::StaticaLineare);
    ASSERT_FALSE(tabelle.empty()) << "calcolo dell'esempio non riuscito";
    const Griglia& griglia =
        tabelle.at(static_cast<std::size_t>(FinestraTabella::VerSismaStatico)).griglie.at(0).griglia;
    const auto quota = manuale::Colonna(griglia, "Quota");
    const auto pannello = manuale::Colonna(griglia, "ID Pannello");
    const auto vx = manuale::Colonna(griglia, "Vx (daN)");
    const auto vy = manuale::Colonna(griglia, "Vy (daN)");
    ASSERT_TRUE(quota && pannello && vx && vy);
    std::map<bool, int> setti;  // by whether the wall runs along x
    for (const std::vector<std::string>& riga : manuale::RigheLette(griglia)) {
        const Cpannello& muro = *globals::QuoteEdificio->Item(std::stoi(riga[*quota]))->Muro->Item(riga[*pannello]);
        const Cnodo& i = *globals::NodiEdificio->Item(muro.ini);
        const Cnodo& j = *globals::NodiEdificio->Item(muro.fin);
        const bool lungoX = std::fabs(j.X - i.X) > std::fabs(j.Y - i.Y);
        ++setti[lungoX];
        const double tagliX = std::fabs(Cifra(riga[*vx])), tagliY = std::fabs(Cifra(riga[*vy]));
        EXPECT_GT(lungoX ? tagliX : tagliY, lungoX ? tagliY : tagliX)
            << "pannello " << riga[*pannello] << " della quota " << riga[*quota]
            << (lungoX ? ", lungo x" : ", lungo y");
    }
    EXPECT_GT(setti[true], 0);
    EXPECT_GT(setti[false], 0);
}

}  // namespace
