// The general project data: texts stored as typed, the code edition chosen by its entry, a
// typed text that names none keeping the edition, and the invalidation of a change.
#include "ambienteprogetto.h"
#include "mainwindow/datigenerali.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/sisma.h"


namespace {

// Every test starts from a project with valid results under the 2008 edition, then calls the
// datigenerali functions and reads the globals, the status bar and the boxes shown. Conferma takes
// the texts and the edition's entry together: the texts are just stored, while a real change of
// edition also invalidates the results and derives the materials again.
class DatiGenerali : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        // Valid results have to exist first, or the tests that expect an invalidation would have
        // nothing to lose.
        ConRisultati();
        Sisma().Decreto = Normativa::NTC2008;
    }
    static Csisma& Sisma() { return globals::Required(globals::ParametriSismici); }
};

TEST_F(DatiGenerali, TextsAreStoredAsTypedWithoutInvalidation)
{
    // The entry names the edition already in force, so only the texts change and the results must
    // stay valid.
    datigenerali::Conferma({"Pisa", "PI", "Mario Rossi\nvia Roma 1", "", "Casa\r\nin muratura"},
                           "NTC 14 Gennaio 2008");
    EXPECT_EQ(globals::ComuneOpera, "Pisa");
    EXPECT_EQ(globals::Committente, "Mario Rossi\nvia Roma 1");
    EXPECT_EQ(globals::Progettista, "");
    EXPECT_EQ(globals::TitoloOpera, "Casa\r\nin muratura");
    EXPECT_EQ(datigenerali::Correnti().provincia, "PI");
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(DatiGenerali, ChangeOfEditionInvalidatesAndStores)
{
    datigenerali::Conferma({}, "NTC 14 Settembre 2005");
    EXPECT_EQ(Sisma().Decreto, Normativa::NTC2005);
    // The edition is held twice, as the enum in Sisma().Decreto and as its position in
    // DecretoRiferimento (0 for 2005, 1 for 2008); both must move together.
    EXPECT_EQ(globals::DecretoRiferimento, 0);
    EXPECT_FALSE(CalcoloValido());
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo Non Eseguito");
}

TEST_F(DatiGenerali, TypedTextNamingNoEntryKeepsTheEdition)
{
    // A shortened name, an empty text and a different case: the entry has to match exactly.
    for (const char* testo : {"NTC 2005", "", "ntc 14 settembre 2005"}) {
        datigenerali::Conferma({}, testo);
        EXPECT_EQ(Sisma().Decreto, Normativa::NTC2008) << testo;
        EXPECT_EQ(globals::DecretoRiferimento, 1);
    }
    // Checked once after the loop, since an invalidation by any of the three texts would still
    // show here.
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(DatiGenerali, EditingTheEditionWarnsAndInvalidatesAtOnce)
{
    // No Conferma follows: the results are lost as soon as the edition is edited, before it is
    // confirmed.
    datigenerali::AvvisaCambioNormativa();
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const auto& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.text, "Il cambio della normativa di riferimento, obbliga a verificare le combinazioni di carico.");
    EXPECT_EQ(box.title, "Avvertenza");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_FALSE(CalcoloValido());
}

// A material of the 2008 code (fk 8, category I: γM 2, no γR,d) and an existing masonry.
TEST_F(DatiGenerali, ChangeOfEditionDerivesTheMaterialsAgainAndNamesThem)
{
    auto& materiali = *globals::MaterialiEdificio;
    materiali.Add("Mattoni", "Laterizio", "Pieno", "Verticale", 0, 300, 0, 20, 5, "M10", 1, 1.35f, 1, 8, 0.3f, 18, 8000,
                  3200, 2, 0, 0, 1.9f, 4, 1, "Categoria I", "A prestazione garantita", "1 - Personale qualificato");
    materiali.Add("Pietrame", "Pietrame disordinato (ciottoli, pietre)", "", "Verticale", 0, 0, 0, 0, 0, "", 1, 1.35f, 1,
                  1, 0.02f, 19, 870, 290, 1, 0, 0, 0, 0.74f, 2, "", "", "");
    datigenerali::Conferma({}, "NTC 14 Settembre 2005");
    // This reference is read again after later confirmations, so the materials must be updated in
    // place and not replaced.
    const Cmateriale& mattoni = *materiali.Item(1);
    EXPECT_FLOAT_EQ(mattoni.GammaRdTensioni, 2);
    EXPECT_FLOAT_EQ(mattoni.GammaRdSlu, 1.2f);
    EXPECT_FLOAT_EQ(mattoni.fdTensioni, 2);     // 8 / 2 / 2
    // 4 / 1.2 is 3.333, and the expected 3.33 shows that strengths are rounded to two decimals.
    EXPECT_FLOAT_EQ(mattoni.fdSlu, 3.33f);      // 8 / 2 / 1.2
    // The existing masonry keeps its 0.74 and is therefore missing from the names in the box.
    EXPECT_FLOAT_EQ(materiali.Item(2)->fdSlu, 0.74f);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const auto& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.text, "Con la nuova normativa di riferimento sono stati ricalcolati i coefficienti di sicurezza e le "
                        "resistenze di progetto dei materiali:\r\nMattoni");
    EXPECT_EQ(box.title, "Avvertenza");

    datigenerali::Conferma({}, "NTC 14 Settembre 2005");  // no change of edition: no box
    datigenerali::Conferma({}, "NTC 14 Gennaio 2008");
    EXPECT_FLOAT_EQ(mattoni.fdTensioni, 1.9f);  // 8 / 4.2
    EXPECT_FLOAT_EQ(mattoni.fdSlu, 4);          // 8 / 2
    EXPECT_FLOAT_EQ(mattoni.GammaRdSlu, 0);
    // One box for each real change, to 2005 and back to 2008; the repeated confirmation between
    // them adds none.
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
}

TEST_F(DatiGenerali, PositionOfAnEdition)
{
    EXPECT_EQ(datigenerali::PosizioneDecreto(Normativa::NTC2005), 0);
    EXPECT_EQ(datigenerali::PosizioneDecreto(Normativa::NTC2008), 1);
    // Values just below and just above the two editions both give -1, no position.
    EXPECT_EQ(datigenerali::PosizioneDecreto(Normativa{-1}), -1);
    EXPECT_EQ(datigenerali::PosizioneDecreto(Normativa{2}), -1);
}

}  // namespace
