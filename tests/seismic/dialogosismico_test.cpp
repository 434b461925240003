// The seismic-parameters dialog without its window: opening values, reference period,
// nominal-life refusals, the confirmation with its validation, change detection and warnings,
// the spectral table and the suggested mass coefficients.
#include "seismic/coefficientimasse.h"
#include "seismic/dialogosismico.h"
#include "seismic/tabellaspettro.h"

#include "model/sisma.h"
#include "platform/scriptedplatform.h"
#include "textio/formatmask.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Analisi::ValoriDialogoSismico;

// A 2008 linear static project with admissible site values.
Csisma SismaValido()
{
    // Every value here sits where the confirmation neither refuses nor warns: VN 50 is the least
    // its type admits, Fo 2.2 is the last value without a warning, and agSLD, SldA and SluA are
    // not zero. A test then changes only what it is about.
    Csisma s;
    s.Decreto = Normativa::NTC2008;
    s.SetVitaNominale(1);
    s.VN = 50;
    s.SetClasseUso(1);
    s.Verifica = AnalisiSismica::StaticaLineare;
    s.Suolo = 1;
    s.ag = 2.5f, s.Fo = 2.2f, s.TcAsterisco = 0.3f;
    s.agSLD = 1, s.FoSLD = 2.5f, s.TcAsteriscoSLD = 0.25f;
    s.SldA = s.SluA = 1;
    s.Comune = "Roma";
    return s;
}

TEST(DialogoSismico, NewProjectShowsTheFirstItemsAndZeros)
{
    const auto v = Analisi::ValoriDaRecord(Csisma{}, "Pisa");
    EXPECT_EQ(v.vitaNominale, 0);
    // The reference period has a floor: 10 x 0.7 gives 7, and the 35 expected below is that floor.
    EXPECT_EQ(v.VN, "10");
    EXPECT_EQ(Analisi::TestoCoefficienteUso(v.classeUso), "0.7");
    EXPECT_EQ(Analisi::PeriodoRiferimentoMostrato(v.VN, "0.7"), 35.0f);
    EXPECT_EQ(v.ag, "0");
    EXPECT_EQ(v.slu[7], "0");
    EXPECT_EQ(v.comune, "Pisa");
}

TEST(DialogoSismico, StoredMinusOneShowsTheFirstItem)
{
    Csisma s;
    s.Suolo = -1;
    // An index of 7 falls back to item 0 as well, just as the stored -1 does.
    s.Zona = 7;
    const auto v = Analisi::ValoriDaRecord(s, "");
    EXPECT_EQ(v.suolo, 0);
    EXPECT_EQ(v.zona, 0);
}

// A 2005 project whose derived values are stale: its choices give q = 2.1 (new, one storey, not
// regular in height), its site a spectrum other than the one stored. The opening shows the record
// and writes the factor alone.
TEST(DialogoSismico, OpeningDerivesTheBehaviourFactorAndNothingElse)
{
    Csisma s;
    s.RegolareAltezza = 1;
    s.FattStruttura = 1.5f;
    s.Suolo = 2;
    s.ag = 2, s.Fo = 2.5f, s.TcAsterisco = 0.3f;
    s.TC = 0.1f, s.ss = 1.1f;
    // Copied before the opening, so that comparing the whole record catches a write to any other
    // compared field, the stale TC and ss included.
    Csisma atteso = s;
    atteso.FattStruttura = 2.1f;
    const auto v = Analisi::ApriDatiSismici(s, "Pisa");
    EXPECT_TRUE(s == atteso);
    EXPECT_EQ(v.regolareAltezza, 1);
    EXPECT_EQ(v.ag, "2");
    EXPECT_EQ(v.comune, "Pisa");
}

TEST(DialogoSismico, ReferencePeriodShown)
{
    // VN times the use coefficient: 50 x 1 = 50, 50 x 0.7 = 35, 100 x 2 = 200. The last product,
    // 10 x 2 = 20, is raised to 35.
    EXPECT_EQ(Analisi::PeriodoRiferimentoMostrato("50", Analisi::TestoCoefficienteUso(1)), 50.0f);
    EXPECT_EQ(Analisi::PeriodoRiferimentoMostrato("50", Analisi::TestoCoefficienteUso(0)), 35.0f);
    EXPECT_EQ(Analisi::PeriodoRiferimentoMostrato("100", Analisi::TestoCoefficienteUso(3)), 200.0f);
    EXPECT_EQ(Analisi::PeriodoRiferimentoMostrato("10", Analisi::TestoCoefficienteUso(3)), 35.0f);
    EXPECT_EQ(Analisi::TestoVitaNominale(2), "100");
}

TEST(DialogoSismico, NominalLifeBoundaries)
{
    struct Caso {
        int16_t tipo;
        const char* VN;
        bool rifiutata;
    };
    // Type 0 has an upper bound of 10, types 1 and 2 lower bounds of 50 and 100. Each bound is
    // itself admitted, so each pair holds the limit and a value just past it.
    const Caso casi[] = {{0, "10", false}, {0, "10.5", true}, {1, "50", false},
                         {1, "49.9", true}, {2, "100", false}, {2, "99", true}};
    for (const auto& c : casi)
        EXPECT_EQ(Analisi::ErroreVitaNominale(c.tipo, c.VN).has_value(), c.rifiutata) << c.VN;
    // Each type gets a value outside its own bound (11 over 10, 1 under 50 and under 100), since
    // dereferencing the result needs a refusal to be there. The index counts from 0 but the
    // message from 1, and its text is compared letter by letter.
    for (int16_t tipo = 0; tipo < 3; ++tipo)
        EXPECT_EQ(*Analisi::ErroreVitaNominale(tipo, tipo == 0 ? "11" : "1"),
                  "La finestra Vita Nominale è impostata su tipo di opera " + std::to_string(tipo + 1) +
                      ", incongrueza con il valore inserito");
}

TEST(ConfermaSismica, NothingChangedIsNoChange)
{
    // Created before the confirmation, so that the boxes it shows are recorded here.
    platform::ScriptedPlatform piattaforma;
    Csisma s = SismaValido();
    const auto esito = Analisi::ConfermaDatiSismici(s, Analisi::ValoriDaRecord(s, "Roma"));
    EXPECT_TRUE(esito.Accettata());
    EXPECT_FALSE(esito.modificato);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    // The return periods are derived even when no entered value differs, and they do not count as
    // a change: 50 / -ln 0.9 = 474.6, stored as 475.
    EXPECT_EQ(s.TR, 475);
    EXPECT_EQ(s.TRSLD, 50);
}

TEST(ConfermaSismica, AnyChangedValueIsAChange)
{
    platform::ScriptedPlatform piattaforma;
    const Csisma originale = SismaValido();
    const auto base = Analisi::ValoriDaRecord(originale, "Roma");
    // Four copies with one difference each (a mass box, the town, a list, a site box), so that no
    // change can hide behind another.
    std::vector<ValoriDialogoSismico> modifiche(4, base);
    modifiche[0].slu[2] = "0.3";
    modifiche[1].comune = "Pisa";
    modifiche[2].verifica = 2;
    modifiche[3].TcAsteriscoSLD = "0.26";
    for (const auto& v : modifiche) {
        Csisma s = originale;
        EXPECT_TRUE(Analisi::ConfermaDatiSismici(s, v).modificato);
    }
    Csisma s = originale;
    Analisi::ConfermaDatiSismici(s, modifiche[1]);
    EXPECT_EQ(s.Comune, "Pisa");
}

TEST(ConfermaSismica, BadMassBoxRefusesAndStoresNothing)
{
    platform::ScriptedPlatform piattaforma;
    const Csisma originale = SismaValido();
    Csisma s = originale;
    auto v = Analisi::ValoriDaRecord(s, "Milano");
    // A good value typed beside the bad box: ag must stay as it was too, since a refusal stores
    // all or nothing.
    v.ag = "3";
    v.slu[4] = "x";
    const auto esito = Analisi::ConfermaDatiSismici(s, v);
    EXPECT_FALSE(esito.Accettata());
    // The refused box is reported by its number: the first SLU box plus the position in the row,
    // here 4.
    EXPECT_EQ(esito.caselle.errata, Analisi::CasellaSlu + 4);
    EXPECT_EQ(s.ag, originale.ag);
    EXPECT_EQ(s.Comune, "Roma");
    // An empty mass box is refused like a wrong text, whereas an empty latitude reads as zero.
    v.slu[4] = "";
    EXPECT_FALSE(Analisi::ConfermaDatiSismici(s, v).Accettata());
}

// A box of the nominal life or of the site refused: red, and the record as it was.
TEST(ConfermaSismica, ABoxBeyondItsFieldOrNegativeRefusesAndStoresNothing)
{
    platform::ScriptedPlatform piattaforma;
    struct Caso {
        // A pointer to member lets each row name the text it replaces, so one loop serves boxes of
        // different kinds.
        std::string ValoriDialogoSismico::*casella;
        int16_t tipoOpera;
        const char* testo;
        int numero;
    };
    // 1e50 and 1e39 exceed a float. 1000000000 would fit in one and is still refused for VN, while
    // 1e8 is accepted in the next test. Type 2 only asks for at least 100, so the huge VN values
    // pass that check and it is the box that refuses them. The numbers follow the boxes: longitude
    // is VN + 2, ag is VN + 3, and T*c of the SLD comes just before the SLD masses.
    const Caso casi[] = {
        {&ValoriDialogoSismico::VN, 2, "1000000000", Analisi::CasellaVN},
        {&ValoriDialogoSismico::VN, 2, "1e50", Analisi::CasellaVN},
        {&ValoriDialogoSismico::ag, 1, "1e50", Analisi::CasellaVN + 3},
        {&ValoriDialogoSismico::ag, 1, "-2.5", Analisi::CasellaVN + 3},
        {&ValoriDialogoSismico::longitudine, 1, "-12", Analisi::CasellaVN + 2},
        {&ValoriDialogoSismico::TcAsteriscoSLD, 1, "1e39", Analisi::CasellaSld - 1},
    };
    for (const Caso& c : casi) {
        // A fresh record for each row, so that a value stored by one case cannot hide a failure in
        // the next.
        const Csisma originale = SismaValido();
        Csisma s = originale;
        auto v = Analisi::ValoriDaRecord(s, "Roma");
        v.vitaNominale = c.tipoOpera;
        v.*c.casella = c.testo;
        // Declared outside the macro because the checks after it read the result. The call must
        // report a text beyond the range as a refusal, not let a conversion exception out.
        Analisi::EsitoConfermaSismica esito;
        EXPECT_NO_THROW(esito = Analisi::ConfermaDatiSismici(s, v)) << c.testo;
        EXPECT_EQ(esito.caselle.errata, c.numero) << c.testo;
        EXPECT_FALSE(esito.modificato);
        EXPECT_EQ(s.VN, originale.VN) << c.testo;
        EXPECT_EQ(s.ag, originale.ag) << c.testo;
        EXPECT_EQ(s.TR, originale.TR) << c.testo;
    }
    // A refused box is only marked; a message box belongs to the nominal-life refusal.
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

TEST(ConfermaSismica, ALenientBoxStillReadsAnEmptyTextAsZero)
{
    platform::ScriptedPlatform piattaforma;
    Csisma s = SismaValido();
    auto v = Analisi::ValoriDaRecord(s, "Roma");
    v.latitudine = "";
    v.VN = "100000000";
    v.vitaNominale = 2;
    ASSERT_TRUE(Analisi::ConfermaDatiSismici(s, v).Accettata());
    EXPECT_EQ(s.Latitudine, 0);
    EXPECT_EQ(s.VN, 1e8f);
    // About 9.49e8: rounded to a whole number in double first and then narrowed to float. The
    // comparison is exact, so the expected value has to follow the same order.
    EXPECT_EQ(s.TR, static_cast<float>(std::nearbyint(1e8 / -std::log(0.9))));
}

TEST(ConfermaSismica, NominalLifeRefusalStoresNothing)
{
    platform::ScriptedPlatform piattaforma;
    Csisma s = SismaValido();
    auto v = Analisi::ValoriDaRecord(s, "Roma");
    // Type 2 needs at least 100, so 60 is refused. The use class changes as well, to show that an
    // admissible choice is not stored either.
    v.vitaNominale = 2;
    v.VN = "60";
    v.classeUso = 3;
    const auto esito = Analisi::ConfermaDatiSismici(s, v);
    EXPECT_TRUE(esito.vitaNominaleErrata);
    EXPECT_EQ(s.VitaNominale(), 1);
    EXPECT_EQ(s.ClasseUso(), 1);
    // An assertion that stops the test here, because the next line reads the first box.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_NE(piattaforma.messageBoxes.Shown()[0].text.find("tipo di opera 3"), std::string::npos);
}

TEST(ConfermaSismica, StoresAndDerives)
{
    platform::ScriptedPlatform piattaforma;
    Csisma s = SismaValido();
    auto v = Analisi::ValoriDaRecord(s, "Roma");
    // VR = 100 x 2 = 200, hence TR = 200 / -ln 0.9 = 1898.2, stored as 1898.
    v.vitaNominale = 2, v.VN = "100", v.classeUso = 3;
    v.suolo = 1, v.topografia = 1;
    v.ag = "2", v.Fo = "2.5", v.TcAsterisco = "0.3";
    v.tipologia = 0, v.alfa = 1, v.regolarePianta = 0, v.regolareAltezza = 1;
    ASSERT_TRUE(Analisi::ConfermaDatiSismici(s, v).Accettata());
    EXPECT_EQ(s.VR, 200);
    EXPECT_EQ(s.Cu, 2);
    EXPECT_EQ(s.TR, 1898);
    EXPECT_EQ(s.TRSLD, 201);
    // Soil item 1 gives 1.40 - 0.40 Fo ag / g = 1.196 with Fo 2.5 and ag 2. Topography item 1
    // multiplies it by 1.2, so S is about 1.435.
    const float Ss = static_cast<float>(1.40 - 0.40 * 2.5 * 2.0 / 9.81);
    EXPECT_FLOAT_EQ(s.ss, Ss);
    EXPECT_FLOAT_EQ(s.S, 1.2f * Ss);
    // 3.6 for the second alfa item, times 0.8 for a building not regular in height.
    EXPECT_FLOAT_EQ(s.FattStruttura, 2.88f);
}

TEST(ConfermaSismica, Warnings)
{
    struct Caso {
        float decreto;
        int16_t verifica;
        const char* masseA;
        const char* agSLD;
        const char* Fo;
        std::vector<std::string> inizi;  // of the boxes shown, in order
    };
    const std::string coeffA = "Il coefficiente A", ag = "Il valore della accelerazione";
    const std::string fo22 = "Il fatore che quantifica l'amplificazione spettrale massima Fo\r\ndeve essere maggiore di 2.2";
    // Without a seismic check (verifica 0) nothing is warned of, even with all zeros. Fo warns
    // only below 2.2. The missing A coefficient comes before the acceleration, and with decreto 0
    // the zero acceleration gives no warning.
    const Caso casi[] = {
        {1, 0, "0", "0", "0", {}},
        {1, 1, "1", "1", "2.2", {}},
        {1, 1, "1", "1", "2.19", {fo22}},
        {1, 1, "1", "0", "2.2", {ag}},
        {1, 1, "0", "0", "2.2", {coeffA, ag}},
        {0, 1, "0", "0", "2.2", {coeffA}},
    };
    for (const auto& c : casi) {
        // One platform for each row, so that the boxes are counted from none.
        platform::ScriptedPlatform piattaforma;
        Csisma s = SismaValido();
        s.Decreto = static_cast<Normativa>(c.decreto);
        auto v = Analisi::ValoriDaRecord(s, "Roma");
        v.verifica = c.verifica, v.slu[0] = c.masseA, v.agSLD = c.agSLD, v.Fo = c.Fo;
        // A warning informs and does not refuse: the confirmation is accepted in every row.
        EXPECT_TRUE(Analisi::ConfermaDatiSismici(s, v).Accettata());
        const auto& boxes = piattaforma.messageBoxes.Shown();
        ASSERT_EQ(boxes.size(), c.inizi.size()) << c.Fo << " " << c.agSLD;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A search limited to position 0 returns 0 only when the text starts with the expected
            // words.
            EXPECT_EQ(boxes[i].text.rfind(c.inizi[i], 0), 0u) << boxes[i].text;
            EXPECT_EQ(boxes[i].title, "Avvertenza");
            EXPECT_EQ(boxes[i].icon, platform::Icon::Information);
        }
    }
}

TEST(TabellaSpettro, SoilBRowsWithTheirMasks)
{
    ValoriDialogoSismico v;
    v.suolo = 1, v.topografia = 0;
    v.ag = "2", v.Fo = "2.5", v.TcAsterisco = "0.3";
    v.agSLD = "1", v.FoSLD = "", v.TcAsteriscoSLD = "0";
    const auto righe = Analisi::TabellaParametriSpettro(v, "50");
    // Worked out in double and narrowed to float just before the mask, so the digits match the
    // table: Ss 1.196, Cc 1.399, TC = Cc x 0.3 = 0.420, TB a third of TC, TD = 4 ag / g + 1.6 =
    // 2.415.
    const double Ss = 1.40 - 0.40 * 2.5 * 2.0 / 9.81;
    const double Cc = 1.10 * std::pow(0.3, -0.20);
    const Analisi::RigaSpettro slv = {"SLV", "2.000", "2.500", "0.300", "10", "475",
                                      textio::FormatMask(static_cast<float>(Cc * 0.3 / 3), "0.000"),
                                      textio::FormatMask(static_cast<float>(Cc * 0.3), "0.000"),
                                      textio::FormatMask(static_cast<float>(4 * 2.0 / 9.81 + 1.6), "0.000"),
                                      textio::FormatMask(static_cast<float>(Ss), "0.000"), "1.000",
                                      textio::FormatMask(static_cast<float>(Cc), "0.000"),
                                      textio::FormatMask(static_cast<float>(Ss), "0.000")};
    EXPECT_EQ(righe[0], slv);
    // SLD: empty Fo box reads 0 with the mask, T*c 0 gives Cc, TC and TB of 0.
    EXPECT_EQ(righe[1][2], "0.000");
    EXPECT_EQ(righe[1][5], "50");
    EXPECT_EQ(righe[1][11], "0.000");
    EXPECT_EQ(righe[1][7], "0.000");
    // The two rows treat an empty Fo box differently: the SLV row leaves its cell empty, the SLD
    // row shows 0.000.
    v.Fo = "";
    EXPECT_EQ(Analisi::TabellaParametriSpettro(v, "50")[0][2], "");
}

TEST(TabellaSpettro, SoilAAndT4)
{
    // The site boxes are left as constructed: on soil item 0 both Ss and Cc are 1 whatever they
    // hold, so S is the topographic 1.4 alone.
    ValoriDialogoSismico v;
    v.suolo = 0, v.topografia = 3;
    const auto righe = Analisi::TabellaParametriSpettro(v, "35");
    for (const auto& r : righe) {
        EXPECT_EQ(r[9], "1.000");   // Ss
        EXPECT_EQ(r[10], "1.400");  // St
        EXPECT_EQ(r[11], "1.000");  // Cc
        EXPECT_EQ(r[12], "1.400");  // S
    }
}

TEST(CoefficientiMasse, RowsOfEachUse)
{
    // In the order of UsiMasse, whose size bounds the loop: a use added there needs its value
    // here.
    const char* attesi[] = {"0.3", "0.6", "0.2", "0.8"};
    for (std::size_t i = 0; i < Analisi::UsiMasse.size(); ++i) {
        // The coefficient of the use fills the second and third places; the first is 1 and the
        // rest 0.
        const std::array<std::string, 8> riga = {"1", attesi[i], attesi[i], "0", "0", "0", "0", "0"};
        EXPECT_EQ(Analisi::CoefficientiConsigliati(Analisi::UsiMasse[i].psi2), riga);
    }
    EXPECT_EQ(Analisi::UsiMasse[2].etichetta, "= 0.20");
}

}  // namespace
