// Soil pressures under the walls of the first storey: the three cases of the strip, the
// limit of 15 daN/cm², uplift, and both sources of forces with their file.
#include "seismic/pressionifondazionesismica.h"

#include "edificioprova.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"

namespace {

// L = 400, B = 80: the strip weighs 0.8 · 1.4 · 0.3 · 25 · 400 daN.
constexpr double Wf = 0.8 * 1.4 * 0.3 * 25 * 400;

// The strip's own weight of 3360 daN is added to the wall's force before the eccentricity e = M /
// N is taken, so here N is 23360 daN.
TEST(PressioneTerreno, TheThreeCasesOfTheStrip)
{
    const double N = 20000 + Wf;
    // e1 is about 42.8 cm, below 400 / 6 = 66.7, so the whole strip is in contact and the edge
    // pressure is N / (L · B) · (1 + 6e / L), about 1.20 daN/cm².
    const double e1 = 1e6 / N;  // within L/6
    EXPECT_FLOAT_EQ(Analisi::PressioneTerreno(20000, 1e6f, 400, 80, false),
                    static_cast<float>(N / (400 * 80) * (1 + 6 * e1 / 400)));
    // e2 is about 85.6 cm, so only a length of 3 · (L/2 - e) stays in contact and the triangular
    // pressure peaks at about 1.70. A moment of 5e6 gives e = 214 cm, outside the strip, and the
    // result is 0.
    const double e2 = 2e6 / N;  // between L/6 and L/2
    EXPECT_FLOAT_EQ(Analisi::PressioneTerreno(20000, 2e6f, 400, 80, false),
                    static_cast<float>(2 * N / (80 * 3 * (200 - e2))));
    EXPECT_EQ(Analisi::PressioneTerreno(20000, 5e6f, 400, 80, false), 0);
    // The sign of the moment does not matter in a linear static run.
    EXPECT_EQ(Analisi::PressioneTerreno(20000, -2e6f, 400, 80, false),
              Analisi::PressioneTerreno(20000, 2e6f, 400, 80, false));
    // At the edge of the strip (e = L/2) the foundation fails.
    EXPECT_EQ(Analisi::PressioneTerreno(20000, static_cast<float>(200 * N), 400, 80, false), 0);
}

// Zero is the failure value for every cause, so a caller cannot tell excess pressure from uplift
// or a missing strip by the number alone.
TEST(PressioneTerreno, FailedFoundationsWriteZero)
{
    // 15 daN/cm² or more.
    EXPECT_EQ(Analisi::PressioneTerreno(static_cast<float>(15 * 32000 - Wf), 0, 400, 80, false), 0);
    // With no moment the pressure is uniform, N / 32000. Taking the strip's weight off the input
    // makes the total land on 14.9, just inside the limit, while exactly 15 already fails.
    EXPECT_GT(Analisi::PressioneTerreno(static_cast<float>(14.9 * 32000 - Wf), 0, 400, 80, false), 14);
    // Net uplift: the strip's weight does not hold the wall down.
    EXPECT_EQ(Analisi::PressioneTerreno(static_cast<float>(-Wf), 0, 400, 80, false), 0);
    // The strip's 3360 daN against 20000 daN of uplift leaves N negative, and the modal flag does
    // not change the outcome.
    EXPECT_EQ(Analisi::PressioneTerreno(-20000, 1e5f, 400, 80, true), 0);
    // No strip under the wall.
    EXPECT_EQ(Analisi::PressioneTerreno(20000, 0, 400, 0, false), 0);
}

// Builds the smallest model that both sources of forces can use; the moments are parameters so
// that the modal tests can pass zeros and take theirs from the envelope.
class PressioniSismiche : public EdificioProva {
protected:
    // Storey 1 with one panel 400 cm long on a strip 80 cm wide and its wall, N = 20000 daN.
    void Parete(float Mxi, float Myi)
    {
        Materiale();
        Piano(300);
        Piano(600);
        const std::string a = Nodo(0, 0), b = Nodo(400, 0);
        Pannello(1, a, b);
        Cquota& quota = *globals::QuoteEdificio->Item(1);
        // The wall stores a stress, not a force: 20000 / 12000 daN/cm² on an area of 12000 cm²,
        // from which the calculation recovers N.
        quota.Setto->Add(a, b, 1, 30, 400, 12000, 300, "Muratura", 1500, 500, 0, 1, 1, 0, 0,
                         20000.0f / 12000, 0, 0, 0, false, false);
        // The wall checks are matched with the walls of the storey, so the one wall gets one
        // entry.
        quota.VerSetto->Add(0, 0, 0, 0, 0, 0, Mxi, Myi, 0, 0);
    }
};

TEST_F(PressioniSismiche, LinearStaticRunReadsTheWallChecks)
{
    Parete(1e6f, -1e6f);  // equal magnitudes: Mx governs
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    ASSERT_TRUE(Analisi::PressioniFondazioneSismica());
    // Repeats the float division and the double product, since N recovered from the stored stress
    // may differ from 20000 in the last digits and the file is compared as text.
    const float N = static_cast<float>(static_cast<double>(20000.0f / 12000) * 12000);
    EXPECT_EQ(Righe(Analisi::SuffissoFondazioneSismica),
              std::vector<std::string>{"1,300,1,1,0,0,80," +
                                       textio::SingleToText(Analisi::PressioneTerreno(N, 1e6f, 400, 80, false))});

    // The wall stays but its check is gone, which must be refused with the storey and its height
    // named. The count of one message also shows that the successful run before it was silent.
    globals::QuoteEdificio->Item(1)->VerSetto->Clear();
    EXPECT_FALSE(Analisi::PressioniFondazioneSismica());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile calcolare le pressioni sul terreno: mancano le verifiche dei setti "
              "allo SLU alla quota n. 1 (300 cm).");
}

// No walls means nothing to check, so the run succeeds; only walls that lack their checks are an
// error.
TEST_F(PressioniSismiche, FirstStoreyWithoutWallsGivesAnEmptyFile)
{
    Materiale();
    Piano(300);
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    ASSERT_TRUE(Analisi::PressioniFondazioneSismica());
    EXPECT_TRUE(Righe(Analisi::SuffissoFondazioneSismica).empty());
}

TEST_F(PressioniSismiche, ModalRunReadsTheFirstStoreyOfTheEnvelope)
{
    // The envelope records carry no strip width or panel length, so the model is still needed for
    // the 80 and 400 cm.
    Parete(0, 0);
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    textio::RecordWriter inviluppo;
    // Appends one record to the shared writer. The height of 300.5 differs from the model's 300 on
    // purpose: the expected rows show that it is taken from the record, as are the integers 7 and
    // 9.
    const auto record = [&](int piano, float Mx, float My, float N) {
        inviluppo.Integer(piano).Single(300.5f).Integer(1).Integer(1).Integer(7).Integer(9)
            .Single(Mx).Single(My).Single(1).Single(2).Single(3).Single(4).Text("VERIFICA")
            .Single(N).EndRecord();
    };
    // A storey 2 record placed first must be skipped without ending the reading. In the next one
    // My is larger than Mx, so 2e6 governs; the last has no moment, only its own N.
    record(2, 1e6f, 0, 10000);
    record(1, 1e6f, 2e6f, 20000);
    record(1, 0, 0, 30000);
    // The envelope has to be on disk before the calculation runs, because the modal branch reads
    // its forces from there.
    inviluppo.SaveAs(File(Analisi::SuffissoRisultatiModali));
    ASSERT_TRUE(Analisi::PressioniFondazioneSismica());
    const auto p = [](float N, float M) {
        return textio::SingleToText(Analisi::PressioneTerreno(N, M, 400, 80, true));
    };
    EXPECT_EQ(Righe(Analisi::SuffissoFondazioneSismica),
              (std::vector<std::string>{"1,300.5,1,1,7,9,80," + p(20000, 2e6f),
                                        "1,300.5,1,1,7,9,80," + p(30000, 0)}));
}

TEST_F(PressioniSismiche, ModalRunWithoutEnvelopeIsRefused)
{
    // The model is complete, so the absent envelope is the only possible reason for the refusal.
    Parete(0, 0);
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    EXPECT_FALSE(Analisi::PressioniFondazioneSismica());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile leggere il File " + File(Analisi::SuffissoRisultatiModali).string());
}

TEST_F(PressioniSismiche, ModalRunWithAnUnreadableEnvelopeNamesTheFileOnce)
{
    Parete(0, 0);
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    textio::RecordWriter inviluppo;
    // Text stands where the first moment should be and the record stops there, so the file opens
    // but cannot be read as numbers.
    inviluppo.Integer(1).Single(300).Integer(1).Integer(1).Text("Mx?").EndRecord();
    inviluppo.SaveAs(File(Analisi::SuffissoRisultatiModali));
    EXPECT_FALSE(Analisi::PressioniFondazioneSismica());
    // The size is asserted before the first message is indexed; exactly one is allowed, so a
    // failed read must not be reported again further up.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile leggere il File " + File(Analisi::SuffissoRisultatiModali).string());
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].icon, platform::Icon::Exclamation);
    // A failed read must leave no result file behind that could pass for a finished calculation.
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoFondazioneSismica)));
}

}  // namespace
