// The stops of the verification at the limits of the masonry rules: their messages, what
// stays in the model, and a static run that writes no result file after them.
#include "verticalloads/assegnacarichi.h"
#include "model/globals.h"
#include "modelloprova.h"
#include "verticalloads/creamaschi.h"
#include "verticalloads/filestatici.h"
#include "verticalloads/pressionifondazione.h"
#include "verticalloads/risultatistatici.h"
#include "verticalloads/sezionimaschio.h"
#include "verticalloads/verificacarico.h"
#include "nomicasi.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

class Fermate : public ModelloProva {
protected:
    // The static run as the calculation window makes it, ended by the first step that fails.
    bool CalcoloStatico()
    {
        return Analisi::CreaMaschi() && Analisi::AssegnaCarichiMaschi()
               && Analisi::VerificaCaricoVerticale() && Analisi::ScriviRisultatiStatici()
               && Analisi::PressioniFondazioneStatica();
    }

    // One storey, two panels 400 cm long and 30 cm thick; the second is the one under test.
    Cpannello& DuePannelli(int16_t livello)
    {
        Quota(livello);
        Materiale("Muratura", 18, 2);
        Pannello(1, Nodo(0, 0), Nodo(400, 0)).SetMagrone(60);
        Cpannello& prova = Pannello(1, Nodo(0, 400), Nodo(400, 400));
        prova.SetMagrone(60);
        Condizione({1, 0, 0, 0, 0, 0, 0, 0});
        return prova;
    }

    void NessunFileRisultati()
    {
        for (auto suffisso : {Analisi::SuffissoFTest, Analisi::SuffissoFMez, Analisi::SuffissoFPie,
                              Analisi::SuffissoVerFlex, Analisi::SuffissoVerPFlex,
                              Analisi::SuffissoFonSta})
            EXPECT_FALSE(std::filesystem::exists(FileRisultato(suffisso))) << suffisso;
    }

    void UnaFermata(const std::string& titolo)
    {
        ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
        const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
        EXPECT_EQ(box.title, titolo);
        EXPECT_EQ(box.text, "Quota 1  IDPannello 2  Maschio 1");
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(box.buttons, platform::ButtonSet::Ok);
    }

    static const CdcMaschi& Verifiche(int16_t pannello)
    {
        return *globals::QuoteEdificio->Item(1)
                    ->Muro->Item(pannello)
                    ->MaschioPannello->Item(1)
                    ->CdcMaschio;
    }
};

TEST_F(Fermate, RiferimentoSenzaFermateScriveIFile)
{
    DuePannelli(300);
    ASSERT_TRUE(CalcoloStatico());
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_TRUE(std::filesystem::exists(FileRisultato(Analisi::SuffissoFTest)));
    EXPECT_TRUE(std::filesystem::exists(FileRisultato(Analisi::SuffissoFonSta)));
}

// h0 = 700 - 20 = 680, lambda = 680 / 30 = 22.7.
TEST_F(Fermate, SnellezzaOltre20)
{
    DuePannelli(700).spessore = 30;
    globals::QuoteEdificio->Item(1)->Muro->Item(1)->spessore = 40;  // lambda 17: passes

    EXPECT_FALSE(CalcoloStatico());

    UnaFermata("Snellezza maggiore di 20");
    EXPECT_EQ(Verifiche(1).Count(), 3);
    EXPECT_EQ(Verifiche(2).Count(), 0);
    NessunFileRisultati();
}

// -10 daN/cm with 20 cm of eccentricity: es2 = 20 x -4000 / (-4000 - 600) = 17.4 > 9.9 at
// the top.
TEST_F(Fermate, EccentricitaE1OltreIlLimite)
{
    Applica(DuePannelli(300), 1, CaricoBase(0, -10, 0, -10, 1, 20));

    EXPECT_FALSE(CalcoloStatico());

    UnaFermata("Attenzione eccentricità e1 > 0.33t");
    EXPECT_EQ(Verifiche(2).Count(), 0);
    NessunFileRisultati();
}

// An out-of-plane load of 0.01 daN/cm²: MO = 280² x 0.01 x 400 / 8 = 39200 daN cm over
// N = -600 - 3024 at mid-height gives ev = 10.8, e2 > 9.9, while e1 = 1.4 at the top.
TEST_F(Fermate, EccentricitaE2OltreIlLimiteColTitoloDiE1)
{
    Applica(DuePannelli(300), 1, CaricoBase(2, 0.01f, 0, 0, 0, 0));

    EXPECT_FALSE(CalcoloStatico());

    UnaFermata("Eccentricità e1>0.33t");
    ASSERT_EQ(Verifiche(2).Count(), 1);  // the top passed and stays
    EXPECT_EQ(Verifiche(2).Item(1)->Sezione(), "Testa");
    NessunFileRisultati();
}

struct CasoLimite {
    float e1;
    float e2;
    float lambda;
    const char* titolo;  // nullptr: passes
    const char* nome = "";
};

class Limiti : public ::testing::TestWithParam<CasoLimite> {};

// t = 30: the limit is 0.33 x 30 = 9.9 as a single-precision number; equal values pass.
TEST_P(Limiti, NellOrdineE1E2Snellezza)
{
    Analisi::ValoriSezione sezione;
    sezione.e1 = GetParam().e1;
    sezione.e2 = GetParam().e2;
    const char* titolo = Analisi::LimiteSuperato(sezione, 30, GetParam().lambda);
    EXPECT_EQ(std::string(titolo ? titolo : "(passa)"),
              std::string(GetParam().titolo ? GetParam().titolo : "(passa)"));
}

const float elim = static_cast<float>(30 * 0.33);
const float oltre = std::nextafter(elim, 100.f);

INSTANTIATE_TEST_SUITE_P(
    Casi, Limiti,
    ::testing::Values(CasoLimite{elim, elim, 20, nullptr, "TuttoAlLimite"},
                      CasoLimite{oltre, 0, 10, "Attenzione eccentricità e1 > 0.33t", "E1Oltre"},
                      CasoLimite{1, oltre, 10, "Eccentricità e1>0.33t", "E2Oltre"},
                      CasoLimite{1, 1, std::nextafter(20.f, 21.f), "Snellezza maggiore di 20", "SnellezzaOltre"},
                      CasoLimite{oltre, oltre, 25, "Attenzione eccentricità e1 > 0.33t", "E1PrimaDiTutto"},
                      CasoLimite{1, oltre, 25, "Eccentricità e1>0.33t", "E2PrimaDellaSnellezza"}),
    PerNome());

}  // namespace
