// The spectral set-up of a run and the design spectra of both code editions, at the corner
// periods and between them.
#include "seismic/spettri.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "platform/scriptedplatform.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>

namespace {

// Each test starts from a new model, fills the seismic parameters through one of the two project
// helpers, runs CreaSpettroRisposta and then reads ordinates. The parameters live in a global, so
// the helpers, the tests and the code under test all work on the same object.
class Spettri : public ::testing::Test {
protected:
    void SetUp() override { globals::InizializzaModello(); }
    Csisma& sisma() { return *globals::ParametriSismici; }

    // A project under the 2005 code: zone 2, soil D, q = 2.
    void Progetto2005()
    {
        // Zone and soil are indices from 0, so 1 is zone 2 and 3 is soil D. ag, S and the corner
        // periods are not set here: CreaSpettroRisposta has to fill them before an ordinate is
        // read.
        sisma().Decreto = Normativa::NTC2005;
        sisma().Zona = 1;
        sisma().Suolo = 3;
        sisma().Importanza = 2;
        sisma().FattStruttura = 2;
    }
    // A project under the 2008 code with the values the dialog would derive.
    void Progetto2008()
    {
        // Here ag and the corner periods are inputs, with a second set for the damage limit state.
        // Only S is left out, and CreaSpettroRisposta derives it from ss and st.
        Csisma& s = sisma();
        s.Decreto = Normativa::NTC2008;
        s.Importanza = 2;
        s.FattStruttura = 2.88f;
        s.ag = 2.0f, s.Fo = 2.5f, s.TcAsterisco = 0.3f, s.ss = 1.18f, s.st = 1.2f;
        s.TB = 0.14f, s.TC = 0.42f, s.TD = 2.4f;
        s.agSLD = 0.8f, s.FoSLD = 2.4f, s.TcAsteriscoSLD = 0.25f, s.SSLD = 1.5f;
        s.TBSLD = 0.12f, s.TCSLD = 0.36f, s.TDSLD = 1.9f;
    }
    // Dereferences the result without a check, so it fits only inputs that have an ordinate. Tests
    // of refused inputs call Analisi::SpettroSLU and SpettroSLD directly.
    double SLU(float T) { return *Analisi::SpettroSLU(sisma().ag, sisma().S, T, sisma().FattStruttura); }
    double SLD(float T) { return *Analisi::SpettroSLD(sisma().ag, sisma().S, T, sisma().FattStruttura); }

    platform::ScriptedPlatform piattaforma;
};

TEST_F(Spettri, Code2005SetsZoneAndSoilValues)
{
    Progetto2005();
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    EXPECT_FLOAT_EQ(sisma().ag, 2.4525f);
    EXPECT_FLOAT_EQ(sisma().S, 1.35f);
    EXPECT_FLOAT_EQ(sisma().TB, 0.20f);
    EXPECT_FLOAT_EQ(sisma().TC, 0.80f);
    EXPECT_FLOAT_EQ(sisma().TD, 2.0f);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());

    // The zone's share of g times 9.81: 0.35, 0.25, 0.15 and 0.05.
    const float zone[] = {3.4335f, 2.4525f, 1.4715f, 0.4905f};
    for (int16_t z = 0; z < 4; ++z) {
        sisma().Zona = z;
        ASSERT_TRUE(Analisi::CreaSpettroRisposta());
        EXPECT_FLOAT_EQ(sisma().ag, zone[z]);
    }
    // Soils B, C and E share one row of values; D, checked above, and A, checked below, have their
    // own.
    for (int16_t suolo : {1, 2, 4}) {
        sisma().Suolo = suolo;
        ASSERT_TRUE(Analisi::CreaSpettroRisposta());
        EXPECT_FLOAT_EQ(sisma().S, 1.25f);
        EXPECT_FLOAT_EQ(sisma().TB, 0.15f);
        EXPECT_FLOAT_EQ(sisma().TC, 0.50f);
        EXPECT_FLOAT_EQ(sisma().TD, 2.0f);
    }
    sisma().Suolo = 0;
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    EXPECT_FLOAT_EQ(sisma().S, 1.0f);
    EXPECT_FLOAT_EQ(sisma().TC, 0.40f);
}

TEST_F(Spettri, Code2005OrdinatesOnEveryBranch)
{
    Progetto2005();
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    // The floats are widened before multiplying, because EXPECT_DOUBLE_EQ allows only a few units
    // in the last place and a product taken in float would miss it. A = 3.310875.
    const double A = static_cast<double>(2.4525f) * 1.35f;
    const double F = 2.5 / 2;
    EXPECT_DOUBLE_EQ(SLU(0), A);
    // Halfway up the rising branch: 0.5 + 1.25 · 0.5 = 1.125, so the ordinate is 1.125 A, about
    // 3.7247.
    EXPECT_DOUBLE_EQ(SLU(0.1f), A * ((1 - 0.1f / 0.2f) + F * 0.1f / 0.2f));
    EXPECT_DOUBLE_EQ(SLU(0.2f), A * F);
    EXPECT_DOUBLE_EQ(SLU(0.5f), A * 1.25);
    EXPECT_DOUBLE_EQ(SLU(0.8f), A * F);
    EXPECT_NEAR(SLU(1.0f), A * 1.25 * 0.8, 1e-6);
    EXPECT_NEAR(SLU(2.0f), A * F * 0.8 / 2.0, 1e-6);
    // Beyond TD the ordinate falls with T²: 0.8 · 2 / 16 = 0.1, which leaves 0.125 A.
    EXPECT_NEAR(SLU(4.0f), A * F * 0.8 * 2.0 / 16.0, 1e-6);
    // The damage spectrum of 2005 is flat at ag · S up to TC.
    EXPECT_DOUBLE_EQ(SLD(0.05f), SLD(0.2f));
    EXPECT_DOUBLE_EQ(SLD(0.05f), A);
    EXPECT_NEAR(SLD(1.6f), A * 0.8 / 1.6, 1e-6);
    // A negative period lies on no branch, so both spectra return no value.
    EXPECT_FALSE(Analisi::SpettroSLU(sisma().ag, sisma().S, -0.1f, 2));
    EXPECT_FALSE(Analisi::SpettroSLD(sisma().ag, sisma().S, -0.1f, 2));
}

// Under the 2005 code both spectra start from γI · ag · S, γI of the importance category;
// the stored ag stays the zone's. Zone 2, soil D, q = 2, on the plateau at T = 0.5 s:
// ag · S = 2.4525 · 1.35 = 3.310875, SLU = that · 2.5 / 2 = 4.1385938 times γI. Under the
// 2008 code the category changes nothing: at T = 1 s SLU = 2 · 1.416 · (2.5 / 2.88) · 0.42
// = 1.0325, SLD = 0.8 · 1.5 · 2.4 · 0.36 = 1.0368.
struct Importanza {
    // Serves both as the suffix of the test's name and as the text printed for the parameter.
    const char* caso;
    Normativa decreto;
    int16_t importanza;
    float T;
    double SLU, SLD;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const Importanza& c, std::ostream* os) { *os << c.caso; }

class SpettriImportanza : public Spettri, public ::testing::WithParamInterface<Importanza> {};

TEST_P(SpettriImportanza, Code2005ActionTakesTheImportanceFactor)
{
    const Importanza& r = GetParam();
    r.decreto == Normativa::NTC2005 ? Progetto2005() : Progetto2008();
    // Has to follow the project helper, since both helpers set the category to 2.
    sisma().Importanza = r.importanza;
    // Read before the run, so that a change made to ag by CreaSpettroRisposta would show. Under
    // the 2005 code the run itself writes ag, hence the zone's literal.
    const float ag = r.decreto == Normativa::NTC2005 ? 2.4525f : sisma().ag;
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    EXPECT_FLOAT_EQ(sisma().ag, ag);
    // Against the 4.1385938 of category III, the 2005 rows are 1.4 times for category I
    // (5.7940313) and 1.2 times for category II (4.9663125).
    EXPECT_NEAR(SLU(r.T), r.SLU, 1e-5);
    EXPECT_NEAR(SLD(r.T), r.SLD, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SpettriImportanza,
    ::testing::Values(Importanza{"CategoriaI2005", Normativa::NTC2005, 0, 0.5f, 5.7940313, 4.635225},
                      Importanza{"CategoriaII2005", Normativa::NTC2005, 1, 0.5f, 4.9663125, 3.97305},
                      Importanza{"CategoriaIII2005", Normativa::NTC2005, 2, 0.5f, 4.1385938, 3.310875},
                      Importanza{"CategoriaI2008", Normativa::NTC2008, 0, 1.0f, 1.0325, 1.0368},
                      Importanza{"CategoriaIII2008", Normativa::NTC2008, 2, 1.0f, 1.0325, 1.0368}),
    NomeDa([](const Importanza& c) { return c.caso; }));

TEST_F(Spettri, CornerPeriodsTakeTheLaterRowAndMeetTheEarlier)
{
    Progetto2008();
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    for (float corner : {sisma().TB, sisma().TC, sisma().TD}) {
        // The largest float below the corner still falls on the earlier branch, while the corner
        // itself takes the later one. A jump between two branch formulas would exceed the relative
        // 1e-5; one float step of T does not.
        const float prima = std::nextafter(corner, 0.0f);
        EXPECT_NEAR(SLU(corner), SLU(prima), 1e-5 * SLU(corner)) << corner;
        EXPECT_NEAR(SLD(corner), SLD(prima), 1e-5 * SLD(corner)) << corner;
    }
}

TEST_F(Spettri, Code2008ChangesOnlyTheSoilFactor)
{
    Progetto2008();
    // A copy by value, since sisma() returns a reference to the object the run is about to change.
    const Csisma prima = sisma();
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    EXPECT_FLOAT_EQ(sisma().S, 1.2f * 1.18f);
    EXPECT_EQ(sisma().ag, prima.ag);
    EXPECT_EQ(sisma().TB, prima.TB);
    EXPECT_EQ(sisma().TC, prima.TC);
    EXPECT_EQ(sisma().TD, prima.TD);
    EXPECT_EQ(sisma().SSLD, prima.SSLD);
}

TEST_F(Spettri, Code2008OrdinatesOnEveryBranch)
{
    Progetto2008();
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    const double A = static_cast<double>(2.0f) * sisma().S;
    // With q = 2.88 this is 0.868, below 1, so the first branch falls from A to the plateau
    // instead of rising: at T = 0.07 the ordinate is 0.934 A.
    const double F = static_cast<double>(2.5f) / 2.88f;
    EXPECT_DOUBLE_EQ(SLU(0), A);
    EXPECT_DOUBLE_EQ(SLU(0.07f), A * ((1 - 0.07f / 0.14f) + F * 0.07f / 0.14f));
    EXPECT_DOUBLE_EQ(SLU(0.3f), A * F);
    EXPECT_DOUBLE_EQ(SLU(1.0f), A * F * 0.42f / 1.0f);
    EXPECT_DOUBLE_EQ(SLU(3.0f), A * F * 0.42f * 2.4f / (3.0f * 3.0f));

    // The damage spectrum takes its whole set from the damage limit state.
    const double Ad = static_cast<double>(0.8f) * 1.5f;
    EXPECT_DOUBLE_EQ(SLD(0), Ad);
    EXPECT_DOUBLE_EQ(SLD(0.06f), Ad * ((1 - 0.06f / 0.12f) + 2.4f * 0.06f / 0.12f));
    EXPECT_DOUBLE_EQ(SLD(0.2f), Ad * 2.4f);
    EXPECT_DOUBLE_EQ(SLD(1.0f), Ad * 2.4f * 0.36f / 1.0f);
    EXPECT_DOUBLE_EQ(SLD(2.0f), Ad * 2.4f * 0.36f * 1.9f / 4.0f);
    // ag, S and q passed as 9 change nothing, because under the 2008 code the damage spectrum
    // reads its own stored values; only the period counts.
    EXPECT_EQ(*Analisi::SpettroSLD(9, 9, 1.0f, 9), SLD(1.0f));
}

TEST_F(Spettri, UnknownEditionGivesNoOrdinate)
{
    Progetto2008();
    // Neither of the two editions, so no formula applies.
    sisma().Decreto = Normativa{2};
    EXPECT_FALSE(Analisi::SpettroSLU(2, 1, 0.5f, 2));
    EXPECT_FALSE(Analisi::SpettroSLD(2, 1, 0.5f, 2));
}

TEST_F(Spettri, ZeroBehaviourFactorGivesNoOrdinate)
{
    Progetto2005();
    // The set-up runs with a valid q and only the ordinate call gets 0, which would otherwise
    // divide the amplification 2.5 / q.
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    EXPECT_FALSE(Analisi::SpettroSLU(sisma().ag, sisma().S, 0.5f, 0));
}

TEST_F(Spettri, SeismicInputWithoutActionIsRefused)
{
    struct Caso {
        const char* nome;
        void (*guasta)(Csisma&);
    };
    const Caso casi2005[] = {
        {"zona", [](Csisma& s) { s.Zona = 4; }},
        {"suolo", [](Csisma& s) { s.Suolo = -1; }},
        {"importanza", [](Csisma& s) { s.Importanza = 3; }},
        {"q", [](Csisma& s) { s.FattStruttura = 0; }},
        {"decreto", [](Csisma& s) { s.Decreto = Normativa{3}; }},
    };
    for (const auto& c : casi2005) {
        // Restores every input the cases can spoil, so each run is refused for one defect only.
        Progetto2005();
        c.guasta(sisma());
        // Taken after the defect is put in: a refused run must leave ag and S exactly as it found
        // them.
        const Csisma prima = sisma();
        EXPECT_FALSE(Analisi::CreaSpettroRisposta()) << c.nome;
        EXPECT_EQ(sisma().ag, prima.ag) << c.nome;
        EXPECT_EQ(sisma().S, prima.S) << c.nome;
    }
    const Caso casi2008[] = {
        {"ag", [](Csisma& s) { s.ag = 0; }},
        {"Fo", [](Csisma& s) { s.Fo = 0; }},
        {"T*c", [](Csisma& s) { s.TcAsterisco = 0; }},
        {"agSLD", [](Csisma& s) { s.agSLD = 0; }},
        {"FoSLD", [](Csisma& s) { s.FoSLD = 0; }},
        {"TcSLD", [](Csisma& s) { s.TcAsteriscoSLD = 0; }},
        {"ss", [](Csisma& s) { s.ss = 0; }},
        {"TC", [](Csisma& s) { s.TC = 0; }},
        {"TCSLD", [](Csisma& s) { s.TCSLD = 0; }},
    };
    for (const auto& c : casi2008) {
        Progetto2008();
        c.guasta(sisma());
        // Only S is compared, being the one value a 2008 run writes.
        const float S = sisma().S;
        EXPECT_FALSE(Analisi::CreaSpettroRisposta()) << c.nome;
        EXPECT_EQ(sisma().S, S) << c.nome;
    }
    const auto& boxes = piattaforma.messageBoxes.Shown();
    // One box for each refused run, 5 + 9 = 14, in the order of the runs; this is what lets
    // boxes[0] stand for the zone case.
    ASSERT_EQ(boxes.size(), std::size(casi2005) + std::size(casi2008));
    for (const auto& box : boxes) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(box.text.rfind("Impossibile eseguire l'analisi sismica: ", 0), 0u) << box.text;
        EXPECT_EQ(box.icon, platform::Icon::Exclamation);
        EXPECT_EQ(box.title, "Verifica input");
    }
    EXPECT_EQ(boxes[0].text, "Impossibile eseguire l'analisi sismica: la zona sismica non è valida.");
    // A refusal must also leave the mouse pointer at its default.
    EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);
}

}  // namespace
