// The worked example of the manual: every figure it quotes, marked
// <span class="cifra" data-nome="…" data-tabella="…" data-riga="…" data-colonna="…">, is the text
// the program prints in that cell of that result table (by its caption; data-griglia names the
// grid of a table with several, data-analisi "modale" a figure of the modal run) for the sample
// house calculated now. data-riga names the row by its cells: "Intestazione=valore" pairs
// separated by ";", a value alone being the first column's.
#include "cartellaprogramma.h"
#include "cartellarisultati.h"
#include "manualemarcato.h"

#include "model/tipisisma.h"
#include "results/tabelle.h"

#include <gtest/gtest.h>

#include <map>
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

}  // namespace
