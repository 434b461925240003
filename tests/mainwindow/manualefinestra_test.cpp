// The manual's section on the main window (1.2) against the program. Its table of the status bar:
// the texts it gives for the start are the panels' own, and those it gives after New or Open are,
// panel by panel, all the texts the program writes there from a new project on, while the sample house is opened,
// calculated, edited, given an active storey and material in their windows, and replaced by a
// new project. Its typed examples: each pair goes into every box that takes decimals as the
// second of the pair, a number.
#include "ambiente.h"
#include "manualehtml.h"

#include "calculation/invalidacalcolo.h"
#include "dialogs/filtritasti.h"
#include "dialogs/letturacaselle.h"
#include "editing/gestionequote.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/comandifile.h"
#include "materials/listamateriali.h"

#include <array>
#include <set>

namespace {

using Testi = std::set<std::string>;

struct RigaBarra {
    std::string avvio;  // the text the panel shows at the start
    Testi dopo;         // the texts it shows after New or Open, with their variants
};

// The rows of the status-bar table, by panel from 1; none without the table.
std::vector<RigaBarra> TabellaDelManuale()
{
    std::vector<RigaBarra> righe;
    for (const auto& celle : RigheTabelle(SezioneManuale("1.2"))) {
        if (celle.size() != 4 || celle[0] != std::to_string(righe.size() + 1))
            continue;
        const auto avvio = Virgolettati(celle[1]);
        EXPECT_EQ(avvio.size(), 1u) << celle[1];
        const auto dopo = Virgolettati(celle[2]);
        righe.push_back({avvio.empty() ? "" : avvio.front(), Testi(dopo.begin(), dopo.end())});
    }
    return righe;
}

class BarraNelManuale : public Ambiente {
protected:
    // Each panel's text now added to what it has shown; a panel never written shows its first.
    void Leggi()
    {
        for (int pannello = 1; pannello <= 6; ++pannello)
            mostrati[pannello - 1].insert(piattaforma.statusBar.Text(pannello).value_or(
                steelgenerale::TestiIniziali[static_cast<std::size_t>(pannello - 1)]));
    }

    std::array<Testi, 6> mostrati;
};

}  // namespace

TEST_F(BarraNelManuale, TheTableGivesEachPanelsTextsAsTheProgramWritesThem)
{
    comandifile::Nuovo(finestra);
    Leggi();
    const std::string progetto = Esempio();
    comandifile::ApriFile(finestra, progetto);
    Leggi();
    Tocca(progetto.substr(0, progetto.size() - 4) + ".cal");
    steelgenerale::AggiornaBarraStato();
    Leggi();
    cad::InvalidaCalcolo();
    Leggi();
    editing::GestioneQuote().Attiva(1);
    Leggi();
    materials::ListaMateriali materiali;
    materiali.Carica();
    materiali.Seleziona(0);
    materiali.Attiva();
    Leggi();
    piattaforma.messageBoxes.Answer(platform::Button::No);  // "Registrare il disegno ?"
    comandifile::Nuovo(finestra);
    Leggi();

    const std::vector<RigaBarra> tabella = TabellaDelManuale();
    ASSERT_EQ(tabella.size(), 6u) << "la tabella della barra di stato nella sezione 1.2";
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        EXPECT_EQ(tabella[i].avvio, steelgenerale::TestiIniziali[i]) << "casella " << i + 1;
        EXPECT_EQ(tabella[i].dopo, mostrati[i]) << "casella " << i + 1;
    }
}

// The typed examples of the section (<kbd>) in pairs: what is typed, then what the box then holds.
TEST(VirgolaNelManuale, EachTypedExampleGoesIntoADecimalBoxAsTheManualShowsIt)
{
    const std::vector<std::string> digitati = Elementi(SezioneManuale("1.2"), "kbd");
    ASSERT_FALSE(digitati.empty()) << "nessun esempio digitato nella sezione 1.2";
    ASSERT_EQ(digitati.size() % 2, 0u);
    bool virgola = false;
    for (std::size_t i = 0; i < digitati.size(); i += 2) {
        const std::string &scritto = digitati[i], &mostrato = digitati[i + 1];
        virgola = virgola || scritto.find(',') != std::string::npos;
        EXPECT_TRUE(dialogs::LeggiNumero(mostrato)) << mostrato;
        // One rule for every box, decimal boxes among them.
        std::string nellaCasella;
        for (const char c : scritto)
            nellaCasella += static_cast<char>(dialogs::CarattereInCasella(static_cast<char32_t>(c)));
        EXPECT_EQ(nellaCasella, mostrato) << scritto;
    }
    EXPECT_TRUE(virgola) << "nessun esempio con la virgola";
}
