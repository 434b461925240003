// Governing conditions of a pier, the five static result files and the static soil
// pressures, field by field.
#include "verticalloads/creamaschi.h"
#include "model/globals.h"
#include "modelloprova.h"
#include "textio/files.h"
#include "verticalloads/filestatici.h"
#include "verticalloads/pressionifondazione.h"
#include "verticalloads/risultatistatici.h"
#include "verticalloads/sollecitazionimaschio.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Analisi::SollecitazioniMaschio;

// The lines of a result file, without their CRLF.
std::vector<std::string> Righe(const fs::path& percorso)
{
    // Raw bytes keep the line ends as written, so a line closed by a bare LF is not split off and
    // shows up in the comparison.
    const std::string testo = textio::ReadFileBytes(percorso);
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    // Each pass moves inizio past one CRLF: for "a\r\nb\r\n" it goes 0, 3, 6 and ends at the size.
    // Text after the last CRLF leaves it short of the size, which the check below reports; an
    // empty file gives no lines and passes.
    for (std::size_t fine; (fine = testo.find("\r\n", inizio)) != std::string::npos;
         inizio = fine + 2)
        righe.push_back(testo.substr(inizio, fine - inizio));
    EXPECT_EQ(inizio, testo.size()) << "last line without CRLF";
    return righe;
}

// Fixture that plants check records on derived piers by hand, so the choice of the governing
// condition and the file formats are tested without running the verification itself.
class Risultati : public ModelloProva {
protected:
    // The positions count from 1. The piers exist only after CreaMaschi, so this is called after
    // it.
    static CMaschio& Maschio(int16_t quota, int16_t pannello, int16_t maschio)
    {
        return *globals::QuoteEdificio->Item(quota)->Muro->Item(pannello)->MaschioPannello->Item(
            maschio);
    }

    // A check record whose eccentricities tell their section and field apart: section
    // base 10 (top), 20 (mid-height), 30 (foot), plus ea .1, es .2, ev .3, e1 .4, e2 .5,
    // Mfi .6, CoeffFi .7.
    static void Verifica(CMaschio& maschio, int16_t c, const std::string& sezione, float Nd,
                         float Nrd, const std::string& spettro = "STU")
    {
        // A section name other than the first two takes the foot's base 30, the made-up
        // "Sconosciuta" included.
        const float b = sezione == "Testa" ? 10.f : sezione == "Mezzeria" ? 20.f : 30.f;
        // The arguments are positional: es comes before ea, and Nd and Nrd follow CoeffFi. The
        // zeros are fields these tests do not look at.
        maschio.CdcMaschio->Add(c, sezione, 0, 0, 0, 0, 0, 0, b + 0.2f, b + 0.1f, 0, 0, b + 0.3f,
                                b + 0.4f, b + 0.5f, 0, b + 0.6f, b + 0.7f, Nd, Nrd, spettro, 0, 0,
                                0);
    }

    // Storey 1 at 300 cm: a panel between (0, 0) and (400, 0), 30 cm thick, with an opening
    // 100 cm wide at 100 cm (piers of 100 and 200 cm, helper nodes 3 and 4). Storey 2 at
    // 600 cm: the same panel without opening.
    void DueQuote()
    {
        Quota(300);
        Quota(600);
        const std::string I = Nodo(0, 0);
        const std::string J = Nodo(400, 0);
        Cpannello& sotto = Pannello(1, I, J);
        // The opening must be set before CreaMaschi, which derives the two piers from it.
        sotto.BucoL = 100;
        sotto.BucoB = 100;
        Pannello(2, I, J);
        ASSERT_TRUE(Analisi::CreaMaschi());
    }
};

TEST_F(Risultati, CondizioneGovernantePerSezione)
{
    DueQuote();
    CMaschio& m = Maschio(1, 1, 1);  // area 3000
    Verifica(m, 1, "Testa", -500, 1);
    Verifica(m, 1, "Mezzeria", -800, 1);
    Verifica(m, 1, "Piede", -1000, 1);
    Verifica(m, 2, "Testa", -800, 1);
    Verifica(m, 2, "Mezzeria", -600, 1);
    Verifica(m, 2, "Piede", 1000, 1);  // same magnitude: the lower condition stays
    // Weaker than condition 2 at the top, so the largest force must win, not the last record.
    Verifica(m, 3, "Testa", -650, 1);
    // The largest force at the top, but not an "STU" record, so it must not govern.
    Verifica(m, 4, "Testa", -5000, 1, "SLU");
    // "STU" and larger still, but its section name matches none of the three, so it must not be
    // counted anywhere.
    Verifica(m, 4, "Sconosciuta", -9000, 1);

    const auto s = SollecitazioniMaschio(1, 1, 1);

    EXPECT_EQ(s.Testa.Cdc, 2);
    EXPECT_EQ(s.Testa.Nd, -800);
    EXPECT_FLOAT_EQ(s.Testa.Sigma, 800.f / 3000);
    EXPECT_FLOAT_EQ(s.Testa.e1, 10.4f);
    EXPECT_EQ(s.Mezzeria.Cdc, 1);
    EXPECT_FLOAT_EQ(s.Mezzeria.ev, 20.3f);
    EXPECT_EQ(s.Piede.Cdc, 1);
    EXPECT_EQ(s.Piede.Nd, -1000);
    // Storey height 300 less the default slab of 20, over the thickness of 30.
    EXPECT_FLOAT_EQ(s.Snellezza, 280.f / 30);
}

TEST_F(Risultati, SenzaVerificheStaticheTuttoZero)
{
    DueQuote();
    CMaschio& m = Maschio(1, 1, 1);
    Verifica(m, 1, "Testa", -500, 1, "SLU");
    Verifica(m, 1, "Piede", -700, 1, "SLD");
    Verifica(m, 2, "Mezzeria", 0, 1);  // Nd = 0 never governs

    const auto s = SollecitazioniMaschio(1, 1, 1);

    for (const auto* sezione : {&s.Testa, &s.Mezzeria, &s.Piede}) {
        EXPECT_EQ(sezione->Cdc, 0);
        EXPECT_EQ(sezione->Nd, 0);
        EXPECT_EQ(sezione->Sigma, 0);
        EXPECT_EQ(sezione->CoeffFi, 0);
    }
    // The geometry would give 280 / 30, but without a governing record the slenderness stays 0
    // too.
    EXPECT_EQ(s.Snellezza, 0);
}

TEST_F(Risultati, CinqueFileCampoPerCampo)
{
    DueQuote();
    CMaschio& m = Maschio(1, 1, 1);
    Verifica(m, 1, "Testa", -500, 900);
    Verifica(m, 1, "Mezzeria", -800, 700);  // mid-height fails
    Verifica(m, 1, "Piede", -1000, 1200);
    Verifica(m, 2, "Testa", -800, 800);     // equality passes
    Verifica(m, 2, "Mezzeria", -600, 700);
    // Taken alone this record fails, 800 against 900, but condition 1 governs the foot with 1000.
    // The foot file therefore shows condition 1, whose 1200 passes.
    Verifica(m, 2, "Piede", -900, 800);
    // A large force that is not "STU": pier 2 must still get a line in every file, filled with
    // zeros.
    Verifica(Maschio(1, 1, 2), 1, "Testa", -9000, 1, "SLD");
    // Only the foot has a record here, so the top and mid-height fields of this pier stay 0. Its
    // sigma is 300 / (400 x 30) = 0.025.
    Verifica(Maschio(2, 1, 1), 1, "Piede", -300, 1000);

    ASSERT_TRUE(Analisi::ScriviRisultatiStatici());

    // Storey, level, panel, pier and the pier's two nodes. The panel runs from node 1 to 2, so
    // pier 1 ends at helper node 3 and pier 2 starts at helper node 4.
    const std::string id1 = R"(1,300,1,1,"1","3",)";
    const std::string id2 = R"(1,300,1,2,"4","2",)";
    const std::string id3 = R"(2,600,1,1,"1","2",)";
    // Condition, Nd and sigma: the force keeps its sign while sigma is a magnitude, 800 / 3000
    // with seven significant digits.
    EXPECT_EQ(Righe(FileRisultato(".FTest")),
              (std::vector<std::string>{id1 + "2,-800,0.2666667", id2 + "0,0,0", id3 + "0,0,0"}));
    EXPECT_EQ(Righe(FileRisultato(".FMez")),
              (std::vector<std::string>{id1 + "1,-800,0.2666667", id2 + "0,0,0", id3 + "0,0,0"}));
    EXPECT_EQ(
        Righe(FileRisultato(".FPie")),
        (std::vector<std::string>{id1 + "1,-1000,0.3333333", id2 + "0,0,0", id3 + "1,-300,0.025"}));
    // Top and mid-height share one line although different conditions govern them, 2 and 1. The
    // decimals tell the fields: 10.1 is ea of the top, 20.3 ev of mid-height. The top passes with
    // 800 against 800, mid-height fails with 700 against 800, and one failure decides the outcome.
    // A pier without records reads "VERIFICA", since 0 against 0 passes.
    EXPECT_EQ(
        Righe(FileRisultato(".VerFlex")),
        (std::vector<std::string>{
            id1
                + "2,1,10.1,20.3,10.2,10.4,20.5,10.6,20.6,9.333333,10.7,20.7,-800,-800,800,700,"
                  "\"NON VERIFICA\"",
            id2 + "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"VERIFICA\"",
            id3 + "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"VERIFICA\""}));
    // The foot alone: condition, e1, Mfi, CoeffFi, Nd, Nrd and its own outcome, independent of the
    // failure at mid-height.
    EXPECT_EQ(Righe(FileRisultato(".VerPFlex")),
              (std::vector<std::string>{id1 + "1,30.4,30.6,30.7,-1000,1200,\"VERIFICA\"",
                                        id2 + "0,0,0,0,0,0,\"VERIFICA\"",
                                        id3 + "1,30.4,30.6,30.7,-300,1000,\"VERIFICA\""}));
}

TEST_F(Risultati, FileNonScrivibileFermaIlPasso)
{
    DueQuote();
    fs::create_directory(FileRisultato(".FMez"));  // a folder where the file should go

    EXPECT_FALSE(Analisi::ScriviRisultatiStatici());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.text, "Impossibile scrivere il File " + FileRisultato(".FMez").string());
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_EQ(box.title, platform::ApplicationTitle);
    EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);
    // A history that is not empty shows the pointer did change during the step, so the default
    // above is a restored one, even after a failure.
    EXPECT_FALSE(piattaforma.mousePointer.History().empty());
    // All five or none: the one before is not written either.
    EXPECT_FALSE(fs::exists(FileRisultato(".FTest")));
    EXPECT_FALSE(fs::exists(FileRisultato(".FPie")));
}

// Every file of the step keeps what the previous run wrote.
TEST_F(Risultati, FileNonScrivibileLasciaIFileDelPassoComeErano)
{
    DueQuote();
    textio::WriteFileAtomic(FileRisultato(".FTest"), "vecchio\r\n");
    // This file and .FTest exist beforehand while .FMez and .VerPFlex do not, so the test covers
    // both old content that must survive and new files that must not appear.
    textio::WriteFileAtomic(FileRisultato(".VerFlex"), "vecchio\r\n");
    fs::create_directory(FileRisultato(".FPie"));

    EXPECT_FALSE(Analisi::ScriviRisultatiStatici());

    EXPECT_EQ(textio::ReadFileBytes(FileRisultato(".FTest")), "vecchio\r\n");
    EXPECT_FALSE(fs::exists(FileRisultato(".FMez")));
    EXPECT_EQ(textio::ReadFileBytes(FileRisultato(".VerFlex")), "vecchio\r\n");
    EXPECT_FALSE(fs::exists(FileRisultato(".VerPFlex")));
}

TEST_F(Risultati, SenzaPercorsoDelProgettoNessunFile)
{
    DueQuote();
    // Without a strip width the pressure step would stop at its own message about the width and
    // never reach the file.
    globals::QuoteEdificio->Item(1)->Muro->Item(1)->SetMagrone(60);
    // With an empty path the file name shrinks to the bare suffix, as the messages show; the last
    // check makes sure no such file lands in the working directory.
    globals::FileAperto.clear();

    EXPECT_FALSE(Analisi::ScriviRisultatiStatici());
    EXPECT_FALSE(Analisi::PressioniFondazioneStatica());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Impossibile scrivere il File .FTest");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[1].text, "Impossibile scrivere il File .FonSta");
    EXPECT_FALSE(fs::exists(".FTest"));
}

// Pier 300 cm long on a strip 60 cm wide, governing foot force -9000 daN:
// Wf = 0.6 x 1.4 x 0.3 x 25 x 300 = 1890 daN, A = 300 x 60 = 18000 cm²,
// sigma = (1890 + 9000) / 18000 = 0.605 daN/cm². A pier without a governing foot record
// has only the strip: 1.4 x 0.30 x 25 / 100 = 0.105 daN/cm².
TEST_F(Risultati, PressioniSulTerreno)
{
    Quota(300);
    Quota(600);
    const std::string a = Nodo(0, 0);
    const std::string b = Nodo(300, 0);
    const std::string c = Nodo(300, 400);
    Pannello(1, a, b).SetMagrone(60);
    Cpannello& aperto = Pannello(1, b, c);
    aperto.SetMagrone(60);
    aperto.BucoL = 100;
    aperto.BucoB = 100;  // piers of 100 and 200 cm, helper nodes 4 and 5
    Pannello(2, a, b);
    ASSERT_TRUE(Analisi::CreaMaschi());
    Verifica(Maschio(1, 1, 1), 1, "Piede", -4000, 1);
    // The larger of the two foot forces governs, so the line below carries condition 2.
    Verifica(Maschio(1, 1, 1), 2, "Piede", -9000, 1);
    Verifica(Maschio(1, 2, 1), 1, "Piede", -100, 1, "SLU");
    // Only the lowest storey rests on the ground: this force must neither add a line nor change
    // the pressures below.
    Verifica(Maschio(2, 1, 1), 1, "Piede", -50000, 1);

    ASSERT_TRUE(Analisi::PressioniFondazioneStatica());

    // The last three fields are strip width, governing condition and pressure. The piers of 100
    // and 200 cm give the same 0.105 because the length cancels out between the strip's weight and
    // its area.
    EXPECT_EQ(Righe(FileRisultato(".FonSta")),
              (std::vector<std::string>{R"(1,300,1,1,"1","2",60,2,0.605)",
                                        R"(1,300,2,1,"2","4",60,0,0.105)",
                                        R"(1,300,2,2,"5","3",60,0,0.105)"}));
}

// The strip's weight alone, as the static and the seismic pressures add it (daN).
TEST(PesoStriscia, TrentaCentimetriDiCalcestruzzoPerUnoVirgolaQuattro)
{
    // 1.4 x 0.3 x 25 = 10.5 per metre of width, so 0.6 x 10.5 = 6.3 daN/cm, times 300 cm. The
    // second case is 0.5 x 10.5 x 100 = 525.
    EXPECT_NEAR(Analisi::PesoStriscia(60, 300), 1890, 1e-9);
    EXPECT_NEAR(Analisi::PesoStriscia(50, 100), 525, 1e-9);
    EXPECT_EQ(Analisi::PesoStriscia(0, 300), 0);
}

TEST_F(Risultati, PrimaQuotaSenzaPannelliFileVuoto)
{
    Quota(300);
    // No panels is not a failure: the step succeeds and still writes its file, with 0 bytes.
    ASSERT_TRUE(Analisi::PressioniFondazioneStatica());
    EXPECT_TRUE(Righe(FileRisultato(".FonSta")).empty());
    EXPECT_EQ(fs::file_size(FileRisultato(".FonSta")), 0u);
}

TEST_F(Risultati, MagroneNulloFermaLePressioni)
{
    Quota(300);
    // The strip width is left unset. It is a factor of the area the force is divided by, so the
    // step must stop, name the pier and leave no file.
    Pannello(1, Nodo(0, 0), Nodo(300, 0));
    ASSERT_TRUE(Analisi::CreaMaschi());

    EXPECT_FALSE(Analisi::PressioniFondazioneStatica());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.text,
              "Larghezza del magrone nulla: impossibile calcolare la pressione sul terreno.\r\n"
              "Quota 1  IDPannello 1  Maschio 1");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_FALSE(fs::exists(FileRisultato(".FonSta")));
}

}  // namespace
