// The out-of-plane check of the piers: the strip's inertia, the vertical load of the column
// above, the resistance of the strip and the file.
#include "seismic/verificasismaortogonale.h"

#include "edificioprova.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "textio/numbers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

class SismaOrtogonale : public EdificioProva {
protected:
    void SetUp() override
    {
        EdificioProva::SetUp();
        Materiale("Muratura", 1500, 500, 2.0f, 0.1f, 2.0f, 1.0f, 18);
        Csisma& s = *globals::ParametriSismici;
        s.Decreto = Normativa::NTC2008, s.ag = 2, s.S = 1.2f, s.Importanza = 2;
    }
    // The eleven items of a line, the verdict without its quotes.
    std::vector<std::string> Campi(std::size_t riga)
    {
        std::vector<std::string> campi;
        std::string r = Righe(Analisi::SuffissoSismaOrtogonale).at(riga);
        for (std::size_t fine; (fine = r.find(',')) != std::string::npos; r.erase(0, fine + 1))
            campi.push_back(r.substr(0, fine));
        campi.push_back(r.substr(1, r.size() - 2));
        return campi;
    }
    double Numero(std::size_t riga, std::size_t campo) { return textio::TextToDouble(Campi(riga).at(campo)); }
};

// What the check gives for a pier of thickness 30 carrying Nd daN per metre at level Za of a
// building H high, storey height h, with e = e1 / 2.
struct Attesi {
    float Pa, Mv, Mecc, Md, Mrd;
    bool verifica;
};

Attesi Calcola(double ag, double S, double gammaI, double qa, double Za, double H, double h,
               float Nd, double e1, double fd = 2, double t = 30, double peso = 18)
{
    Attesi a;
    const float Sa = static_cast<float>(ag * S / g * ((Za / H + 1) * 3 / 2 - 0.5));
    a.Pa = static_cast<float>(static_cast<float>(peso * t) * Sa * gammaI / qa);
    a.Mv = static_cast<float>((h / 100) * (h / 100) * a.Pa / 8);
    a.Mecc = static_cast<float>(Nd * static_cast<float>(e1 / 2) / 100);
    a.Md = static_cast<float>(std::fabs(a.Mv) + std::fabs(a.Mecc));
    const double nu = std::fabs(static_cast<float>(Nd / (fd * 0.85 * 10 * t * 100)));
    a.Mrd = static_cast<float>(t * t * (3 * nu * (1 - nu) * 0.85 * fd * 10 * 100) / 6 / 100);
    a.verifica = nu < 1 && a.Md <= a.Mrd;
    return a;
}

TEST_F(SismaOrtogonale, OneStoreyPierCarriesItsOwnWeight)
{
    Piano(300);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    ASSERT_TRUE(Analisi::VerificaSismaOrtogonale());
    // Nd = own weight per metre: 10 daN/cm · 100.
    const Attesi a = Calcola(2, 1.2f, 1.0, 3.0, 150, 300, 300, 1000, 1.5);
    EXPECT_EQ(Campi(0), (std::vector<std::string>{
                            "1", "300", "1", "1", textio::SingleToText(a.Pa),
                            textio::SingleToText(a.Mv), textio::SingleToText(a.Mecc), "1000",
                            textio::SingleToText(a.Md), textio::SingleToText(a.Mrd),
                            a.verifica ? "VERIFICA" : "NON VERIFICA"}));
    EXPECT_TRUE(a.verifica);
}

TEST_F(SismaOrtogonale, LowerPierCarriesTheColumnAboveByItsShare)
{
    Piano(300);
    Piano(600);
    Piano(900);
    const std::string a = Nodo(0, 0), b = Nodo(400, 0);
    Pannello(1, a, b, 100, 100);  // piers of 100 and 200 cm around a 100 cm opening
    Pannello(2, a, b);
    Pannello(3, a, b);
    Pannello(3, b, a);  // the other way round: in the column as well
    ASSERT_TRUE(Analisi::VerificaSismaOrtogonale());
    ASSERT_EQ(Righe(Analisi::SuffissoSismaOrtogonale).size(), 5u);
    // Column above storey 1: 10 daN/cm over 400 cm on storey 2 and on both panels of storey 3.
    const double W = 12000;
    for (const auto& [riga, L] : {std::pair{0u, 100.0}, std::pair{1u, 200.0}}) {
        const double Nd = W / 400 * (100 / 2.0 + L) / (L / 100) + 10 * L / (L / 100);
        EXPECT_FLOAT_EQ(static_cast<float>(Numero(riga, 7)), static_cast<float>(Nd)) << L;
    }
    // Storey 2 carries both panels of storey 3 through its single pier; the top storey only itself.
    EXPECT_FLOAT_EQ(static_cast<float>(Numero(2, 7)), static_cast<float>(8000.0 / 400 * 400 / 4 + 1000));
    EXPECT_FLOAT_EQ(static_cast<float>(Numero(3, 7)), 1000);
    EXPECT_EQ(Campi(4).at(2), "2");  // the reversed panel is panel 2 of storey 3
    // Mid-height of storey 2 at 450 cm of a building 900 cm high.
    const Attesi atteso = Calcola(2, 1.2f, 1, 3, 450, 900, 300, static_cast<float>(Numero(2, 7)), 1.5);
    EXPECT_EQ(Campi(2).at(4), textio::SingleToText(atteso.Pa));
}

TEST_F(SismaOrtogonale, VerticalForceBeyondCrushingFails)
{
    pesoProprio = 600;  // 60000 daN per metre against 0.85 fd · 30 · 100 = 51000
    Piano(300);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    ASSERT_TRUE(Analisi::VerificaSismaOrtogonale());
    EXPECT_LT(Numero(0, 9), 0);
    EXPECT_EQ(Campi(0).at(10), "NON VERIFICA");
}

// A vertical force far beyond crushing: ν² and with it the resistance leave the single range.
TEST_F(SismaOrtogonale, AValueNotFiniteStopsTheStepAtItsPier)
{
    pesoProprio = 1e30f;
    Piano(300);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    EXPECT_THAT([] { Analisi::VerificaSismaOrtogonale(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(
                    ::testing::EndsWith("(-inf): un dato del progetto è troppo grande per il calcolo. Controllare i "
                                        "pesi specifici, le incidenze dei solai e i carichi.\r\nQuota 1  IDPannello 1  "
                                        "Maschio 1")));
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoSismaOrtogonale)));
}

TEST_F(SismaOrtogonale, EditionImportanceAndTheLastMaterialOfAName)
{
    struct Caso {
        float decreto;
        int16_t importanza;
        double ag, S, gammaI, qa;
    };
    const Caso casi[] = {
        {0, 0, 0.25 * 9.81, 1.35, 1.4, 2.0},  // zone 2, soil D of the 2005 code
        {1, 1, 2, 1.2, 1.2, 3.0},
        {1, 3, 2, 1.2, 0, 3.0},  // no importance category: no inertia
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Materiale("Muratura", 1500, 500, 2.0f, 0.1f, 2.0f, 1.0f, 18);
        Materiale("Muratura", 1500, 500, 3.0f, 0.1f, 2.0f, 1.0f, 20);
        Csisma& s = *globals::ParametriSismici;
        s.Decreto = static_cast<Normativa>(c.decreto), s.ag = 2, s.S = 1.2f, s.Zona = 1, s.Suolo = 3;
        s.Importanza = c.importanza;
        Piano(300);
        Pannello(1, Nodo(0, 0), Nodo(400, 0));
        ASSERT_TRUE(Analisi::VerificaSismaOrtogonale());
        const Attesi a = Calcola(c.ag, static_cast<float>(c.S), c.gammaI, c.qa, 150, 300, 300,
                                 1000, 1.5, 3, 30, 20);
        const auto campi = Campi(0);
        EXPECT_EQ(campi.at(4), textio::SingleToText(a.Pa)) << c.decreto << c.importanza;
        EXPECT_EQ(campi.at(8), textio::SingleToText(a.Md)) << c.decreto << c.importanza;
        EXPECT_EQ(campi.at(9), textio::SingleToText(a.Mrd)) << c.decreto << c.importanza;
    }
}

TEST_F(SismaOrtogonale, PierWithoutMaterialIsRefused)
{
    Piano(300);
    const Cpannello& p = Pannello(1, Nodo(0, 0), Nodo(400, 0), 0, 0, 30, "Pietra");
    EXPECT_FALSE(Analisi::VerificaSismaOrtogonale());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile eseguire la verifica per sisma ortogonale: il materiale \"Pietra\" non "
              "è nell'elenco dei materiali nel pannello " + p.IDCHIAVE + " alla quota n. 1 (300 cm).");
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoSismaOrtogonale)));
}

}  // namespace
