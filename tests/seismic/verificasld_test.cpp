// The damage-limit-state drift check of the linear static analysis.
#include "seismic/verificasld.h"

#include "edificioprova.h"
#include "modal/datimodali.h"
#include "modal/spostamentimodali.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "textio/numbers.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

// Tests lay out storeys with Piano, then fill either the static record of each storey or the
// tables in modale, run Esegui and read the result file back. The value of Verifica decides which
// of the two inputs counts and which of the two files appears.
class VerificaSLD : public EdificioProva {
protected:
    // Adds one static record to storey `piano`, counted from 1. Only the two drifts matter here,
    // the fourth and third arguments from the end; moving them by one place would put them in
    // other fields, since the rest are plain zeros.
    void Spostamenti(int32_t piano, float UxRSLD, float UyRSLD)
    {
        globals::QuoteEdificio->Item(piano)->SismaStatico->Add(
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, UxRSLD, UyRSLD, 0, 0);
    }

    // The check, with the modal drifts of `modale`.
    bool Esegui()
    {
        // The modal drifts go in as a callable that reads modale when it is invoked, so a test
        // must fill modale before Esegui. The static tests leave it empty and still succeed,
        // whereas the modal branch refuses an empty one.
        return Analisi::VerificaSLD(
            [this] { return Analisi::SpostamentiInterpianoModaliSLD(modale); });
    }

    Analisi::DatiModali modale;
};

// Piano takes heights from the base, so the limit of 0.003 applies to differences: 300, 650 - 300
// = 350 and 900 - 650 = 250 cm give 0.9, 1.05 and 0.75.
TEST_F(VerificaSLD, EachStoreyAgainstItsOwnHeight)
{
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    Piano(300);
    Piano(650);
    Piano(900);
    // Multiplied in double and rounded to float once, because the limits are compared as text and
    // storey 1 must sit exactly on its limit.
    const float lim1 = static_cast<float>(300 * 0.003), lim2 = static_cast<float>(350 * 0.003),
                lim3 = static_cast<float>(250 * 0.003);
    Spostamenti(1, lim1, 0);                       // equal to the limit: not verified
    Spostamenti(2, -0.5f * lim2, 0.99f * lim2);    // within, with its sign
    // About -0.7575 against 0.75: fails only if the check compares the magnitude, and only through
    // the Y direction.
    Spostamenti(3, 0, -lim3 * 1.01f);
    ASSERT_TRUE(Esegui());
    const auto f = [](float v) { return textio::SingleToText(v); };
    EXPECT_EQ(Righe(Analisi::SuffissoVerificaSLD),
              (std::vector<std::string>{
                  "1,300," + f(lim1) + ",0," + f(lim1) + ",\"NON VERIFICA\"",
                  "2,650," + f(-0.5f * lim2) + "," + f(0.99f * lim2) + "," + f(lim2) + ",\"VERIFICA\"",
                  "3,900,0," + f(-lim3 * 1.01f) + "," + f(lim3) + ",\"NON VERIFICA\""}));
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaModaleSLD)));
}

// The storey has its displacements, so the absent file is due to the kind of analysis and not to
// missing data; having nothing to check still counts as success.
TEST_F(VerificaSLD, StaticProjectWritesNothing)
{
    Piano(300);
    Spostamenti(1, 0, 0);
    ASSERT_TRUE(Esegui());
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaSLD)));
}

// Storey 1 has a record and storey 2 has none: one gap refuses the whole check, and no file is
// left with storey 1 alone. The modal run then fails because modale is empty.
TEST_F(VerificaSLD, NoStoreyPassesWithoutItsDisplacements)
{
    Piano(300);
    Piano(600);
    Spostamenti(1, 0, 0);
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    EXPECT_FALSE(Esegui());
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    EXPECT_FALSE(Esegui());
    const auto& boxes = piattaforma.messageBoxes.Shown();
    // One box per refused run, in the order of the runs.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Impossibile eseguire la verifica agli SLD: mancano gli spostamenti "
                             "dell'analisi statica equivalente alla quota n. 2 (600 cm).");
    EXPECT_EQ(boxes[1].text, "Impossibile calcolare gli spostamenti modali di piano: manca "
                             "l'analisi modale dell'edificio.");
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaSLD)));
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaModaleSLD)));
}

// Modes combine as the root of the sum of squares, storey by storey, and the drift is the
// difference of the combined values. In X, storey 1 gives sqrt(0.36 + 0.64) = 1.0, storey 2
// sqrt(0.81 + 1.44) = 1.5, drift 0.5. Combining the drifts of each mode instead would also give
// 0.5 in X, but +0.3 rather than -0.3 in Y.
TEST_F(VerificaSLD, ModalDriftsCombineTheModesOfEachDirection)
{
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    Piano(300);
    Piano(600);
    // Two modes per direction; rows 1..2 storeys, rows 3..4 their rotations.
    modale.SpostModPianSLDX = Analisi::TabellaS::Matrice(4, 2);
    modale.SpostModPianSLDY = Analisi::TabellaS::Matrice(4, 2);
    modale.SpostModPianSLDX(1, 1) = 0.6f, modale.SpostModPianSLDX(1, 2) = 0.8f;  // 1.0
    modale.SpostModPianSLDX(2, 1) = 0.9f, modale.SpostModPianSLDX(2, 2) = 1.2f;  // 1.5
    modale.SpostModPianSLDY(1, 1) = 0.5f;                                        // 0.5
    modale.SpostModPianSLDY(2, 1) = 0.2f;                                        // 0.2
    for (int16_t k = 1; k <= 4; ++k)
        modale.Modi->Add(k, 1, 0.2, 1, 1, 1, 25, 25);
    ASSERT_TRUE(Esegui());
    // Both storeys are 300 cm high and share the limit 0.9, so 1.0 fails on storey 1 while 0.5 and
    // -0.3 pass on storey 2.
    const float lim = static_cast<float>(300 * 0.003);
    // Storey 2 moves less in Y than storey 1: a negative drift, kept with its sign.
    EXPECT_EQ(Righe(Analisi::SuffissoVerificaModaleSLD),
              (std::vector<std::string>{
                  "1,300,1,0.5," + textio::SingleToText(lim) + ",\"NON VERIFICA\"",
                  "2,600,0.5," + textio::SingleToText(static_cast<float>(0.2 - 0.5)) + "," +
                      textio::SingleToText(lim) + ",\"VERIFICA\""}));
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaSLD)));

    // Tables and modes are the same as in the run that succeeded, so the refusal comes from this
    // field alone.
    globals::ParametriSismici->Modale = 1;
    EXPECT_FALSE(Esegui());
}

// A modal displacement of storey 2 beyond the single-precision range: its drift is not finite.
TEST_F(VerificaSLD, ADriftNotFiniteStopsTheStepAtItsStorey)
{
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    Piano(300);
    Piano(600);
    modale.SpostModPianSLDX = Analisi::TabellaS::Matrice(4, 1);
    modale.SpostModPianSLDY = Analisi::TabellaS::Matrice(4, 1);
    modale.SpostModPianSLDX(1, 1) = 0.6f;
    // Storey 1 stays finite, so the message has to name storey 2: its Y drift is infinity minus 0.
    modale.SpostModPianSLDY(2, 1) = std::numeric_limits<float>::infinity();
    for (int16_t k = 1; k <= 2; ++k)
        modale.Modi->Add(k, 1, 0.2, 1, 1, 1, 25, 25);
    EXPECT_THAT([this] { Esegui(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(::testing::EndsWith("(inf): un dato del progetto è "
                                                                                       "troppo grande per il calcolo. "
                                                                                       "Controllare i pesi specifici, "
                                                                                       "le incidenze dei solai e i "
                                                                                       "carichi.\r\nQuota 2")));
    // Storey 1 had a valid drift, yet no partial file may remain.
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaModaleSLD)));
}

}  // namespace
