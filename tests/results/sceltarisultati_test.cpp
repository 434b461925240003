// The results chooser without its window: its tabs and options, which tabs each analysis kind
// and marker state offers, what "OK" opens; the mode number file and the mode picker's choice.
#include "cartellarisultati.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "results/numeromodo.h"
#include "results/sceltarisultati.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

// Exercises the chooser's logic on a project folder, with no window. The tests set the analysis
// kind in the globals and the marker file on disk, then ask which tabs are offered; or they run an
// option with callbacks that record what would open. The mode number passes between the option,
// the picker and the tables through a small file, so several tests look at that file before and
// after a call.
class SceltaRisultati : public CartellaRisultati {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it.
    void Tipocal(const std::string& testo) { std::ofstream(File(Analisi::SuffissoTipoCalcolo), std::ios::trunc) << testo; }
    std::string Contenuto(std::string_view suffisso)
    {
        std::ifstream in(File(suffisso));
        std::stringstream s;
        // An empty or absent file gives an empty string here, not an error.
        s << in.rdbuf();
        return s.str();
    }
    // The result refers into the container that SchedeRisultati() returns, so it is valid only as
    // long as that container lives.
    const Opzione& Voce(const char* controllo)
    {
        for (const auto& scheda : SchedeRisultati())
            for (const auto& gruppo : scheda.gruppi)
                for (const auto& opzione : gruppo.opzioni)
                    if (std::string(opzione.controllo) == controllo)
                        return opzione;
        // An unknown control name ends the test with that name as the message.
        throw std::runtime_error(controllo);
    }
};

TEST(SchedeRisultati, QuattroSchedeConLeLoroOpzioni)
{
    std::vector<std::string> titoli;
    std::vector<std::size_t> opzioni;
    for (const auto& scheda : SchedeRisultati()) {
        titoli.push_back(scheda.titolo);
        std::size_t n = 0;
        for (const auto& gruppo : scheda.gruppi)
            n += gruppo.opzioni.size();
        opzioni.push_back(n);
    }
    EXPECT_THAT(titoli, ElementsAre("Parametri Muratura", "Analisi Statica", "Analisi Statica Lineare", "Analisi Modale"));
    // Option counts are summed over the groups of a tab, in the same order as the titles above.
    EXPECT_THAT(opzioni, ElementsAre(2, 6, 9, 11));
    EXPECT_STREQ(SchedeRisultati()[3].gruppi[0].opzioni[0].testo, "Frequenze");
    EXPECT_STREQ(SchedeRisultati()[3].gruppi[1].titolo, "Spostamenti dinamici");
}

struct CasoScelta {
    const char* tipo;  // fixture folder
    int16_t verifica;
    const char* tipocal;  // nullptr: no file
    // One flag per tab, in tab order; the two tabs that need no seismic run come first and are
    // true in each case.
    std::vector<bool> schede;
    bool avviso;
    const char* nome = "";
};

// SceltaRisultati already brings the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class Disponibili : public SceltaRisultati, public ::testing::WithParamInterface<CasoScelta> {};

TEST_P(Disponibili, SchedePerTipoEMarcatori)
{
    const CasoScelta& c = GetParam();
    Apri(c.tipo);
    globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(c.verifica);
    // The opened folder may hold a marker file of its own, so a case without one has to delete it;
    // remove does not fail if there is none.
    if (c.tipocal)
        Tipocal(c.tipocal);
    else
        std::filesystem::remove(File(Analisi::SuffissoTipoCalcolo));
    EXPECT_EQ(SchedeDisponibili(), c.schede);
    if (c.avviso) {
        EXPECT_THAT(NuoviMessaggi(), ElementsAre("Analisi Sismica non effettuata."));
        // Stops here on an empty list, because back() below needs an element.
        ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
        EXPECT_EQ(piattaforma.messageBoxes.Shown().back().icon, platform::Icon::Exclamation);
    } else {
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    }
}

// Kinds 1 and 2 need three markers of 1: "1,1,1" opens the third or the fourth tab, while "1,1,0",
// the short "1,1" and a missing file keep it shut and raise the warning. Kind 0 wants no seismic
// results, so it gives no warning, and kind 3 opens all four tabs even without the file.
INSTANTIATE_TEST_SUITE_P(
    Casi, Disponibili,
    ::testing::Values(CasoScelta{"lineare", 0, nullptr, {true, true, false, false}, false, "LineareSenzaSisma"},
                      CasoScelta{"lineare", 1, "1,1,1\r\n", {true, true, true, false}, false, "LineareSismaCompleto"},
                      CasoScelta{"lineare", 1, "1,1,0\r\n", {true, true, false, false}, true, "LineareSismaIncompleto"},
                      CasoScelta{"lineare", 1, nullptr, {true, true, false, false}, true, "LineareSenzaFileTipo"},
                      CasoScelta{"modale", 2, "1,0,0\r\n", {true, true, false, false}, true, "ModaleSismaIncompleto"},
                      CasoScelta{"modale", 2, "1,1,1\r\n", {true, true, false, true}, false, "ModaleCompleto"},
                      CasoScelta{"modale", 2, "1,1\r\n", {true, true, false, false}, true, "ModaleMarcatoriCorti"},
                      CasoScelta{"modale", 3, nullptr, {true, true, true, true}, false, "ModaleTipo3SenzaFile"}),
    PerNome());

TEST_F(SceltaRisultati, CombinatiScrivonoZeroPrimaDiAprire)
{
    Apri("modale");
    // Starts from 2 so that a 0 found later can only come from running the option.
    ASSERT_TRUE(ScriviNumModo(2));
    std::vector<std::string> aperte;
    // The callback reads the file at the moment the table would open. Were the 0 written after
    // opening, the record would be "2" with its line end, then "setti".
    const Aperture aperture{[&](FinestraTabella f) {
                                aperte.push_back(Contenuto(Analisi::SuffissoNumeroModo) +
                                                 (f == FinestraTabella::SpostSettiSLU ? "setti" : "altro"));
                            },
                            [&](MarcaModo) { aperte.push_back("modo"); }};
    EseguiOpzione(Voce("xpOpt49"), aperture);
    EXPECT_THAT(aperte, ElementsAre("0\r\nsetti"));
}

TEST_F(SceltaRisultati, OpzioniAprono)
{
    Apri("modale");
    std::vector<std::string> aperte;
    const Aperture aperture{[&](FinestraTabella f) { aperte.push_back(std::to_string(static_cast<int>(f))); },
                            [&](MarcaModo m) { aperte.push_back("marca" + std::to_string(static_cast<int>(m))); }};
    // One option opens a table directly; the other two ask for a mode first and pass the kind of
    // file to look for.
    EseguiOpzione(Voce("xpOpt410"), aperture);
    EseguiOpzione(Voce("xpOpt46"), aperture);
    EseguiOpzione(Voce("xpOpt48"), aperture);
    EXPECT_THAT(aperte, ElementsAre(std::to_string(static_cast<int>(FinestraTabella::DeformataSLU)), "marca1", "marca2"));
}

TEST_F(SceltaRisultati, NumModoNonScrivibileNienteAperto)
{
    Apri("modale");
    std::filesystem::remove(File(Analisi::SuffissoNumeroModo));
    // A directory under the file's name makes opening it for writing fail whatever the user's
    // permissions. The file must go first, since the name cannot be both.
    std::filesystem::create_directory(File(Analisi::SuffissoNumeroModo));
    int aperte = 0;
    // Both callbacks raise the same counter, so a table or a mode picker opened after the failed
    // write would show.
    EseguiOpzione(Voce("xpOpt47"), Aperture{[&](FinestraTabella) { ++aperte; }, [&](MarcaModo) { ++aperte; }});
    EXPECT_EQ(aperte, 0);
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile scrivere il File " + File(Analisi::SuffissoNumeroModo).string()));
    EXPECT_TRUE(std::filesystem::is_directory(File(Analisi::SuffissoNumeroModo)));
}

TEST_F(SceltaRisultati, NumModoScrittoELetto)
{
    Apri("modale");
    ASSERT_TRUE(ScriviNumModo(3));
    EXPECT_EQ(Contenuto(Analisi::SuffissoNumeroModo), "3\r\n");
    EXPECT_EQ(LeggiNumModo(), 3);
}

TEST_F(SceltaRisultati, ModiConIFile)
{
    Apri("modale");
    EXPECT_EQ(ModiConFile(MarcaModo::Piani), 2);
    EXPECT_EQ(ModiConFile(MarcaModo::Setti), 2);
    // Removing one wall file lowers the wall count from 2 to 1 and leaves the storey count at 2:
    // the two kinds are counted apart.
    std::filesystem::remove(File(".ForzSetMody2"));
    EXPECT_EQ(ModiConFile(MarcaModo::Setti), 1);
    EXPECT_EQ(ModiConFile(MarcaModo::Piani), 2);
}

TEST(ModoAccettato, InteriDaUnoAlNumeroDeiModi)
{
    // With two modes 3 is out of range. 1e400 overflows a double, and 1e50 fits a double but no
    // int, so the range has to be checked before converting. Text left over after the number, as
    // in "2x" or "1-2", also rejects it.
    for (const char* rifiutato : {"0", "-1", "3", "abc", "", "1.5", "1e400", "1,5", "1e50", "2x", "2.0.0", "1-2"})
        EXPECT_EQ(ModoAccettato(rifiutato, 2), std::nullopt) << rifiutato;
    EXPECT_EQ(ModoAccettato("2", 2), 2);
    // Blanks on either side are accepted, and so is a decimal form with a whole value.
    EXPECT_EQ(ModoAccettato(" 2", 2), 2);
    EXPECT_EQ(ModoAccettato("1 ", 2), 1);
    EXPECT_EQ(ModoAccettato("2.0", 2), 2);
}

}  // namespace

namespace {

class SceltaModoTest : public CartellaRisultati {};

TEST_F(SceltaModoTest, RifiutaOScrive)
{
    Apri("modale");
    // A known 1 in the file lets the read after the loop show that refused entries wrote nothing.
    ASSERT_TRUE(risultati::ScriviNumModo(1));
    for (const char* testo : {"0", "-1", "3", "abc"})
        EXPECT_EQ(risultati::ScegliModo(testo, 2), risultati::EsitoModo::Rifiutato) << testo;
    EXPECT_THAT(NuoviMessaggi(), ::testing::Each(std::string("Modo di pulsazione inesistente.")));
    EXPECT_EQ(risultati::LeggiNumModo(), 1);
    EXPECT_EQ(risultati::ScegliModo("2", 2), risultati::EsitoModo::Scritto);
    EXPECT_EQ(risultati::LeggiNumModo(), 2);
}

}  // namespace
