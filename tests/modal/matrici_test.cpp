// Storey stiffness and mass matrices of the modal model, with their files and refusals.
#include "edificiomodale.h"

#include "modal/datimodali.h"
#include "modal/matricemassa.h"
#include "modal/matricerigidezza.h"
#include "model/globals.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/valorenonfinito.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Analisi;

// Adds nothing to the fixture, but gives these tests a suite name of their own, which also enters
// the folder name.
class Matrici : public EdificioModale {};

// Each diagonal term is the storey's own stiffness plus that of the storey above: 3000 + 2000,
// 2000 + 1000, then 1000 alone at the top. Neighbouring storeys are tied by minus the stiffness
// between them. The Y input is half the X input, so the Y matrix is half as well.
TEST_F(Matrici, StoreyStiffnessesMakeATridiagonalShearMatrix)
{
    const float k[] = {3000, 2000, 1000};
    for (int16_t s = 1; s <= 3; ++s) {
        Piano(300 * s);
        Statico(s, k[s - 1], k[s - 1] / 2);
    }
    ASSERT_TRUE(MatriceRigidezza(dati));
    const float atteso[3][3] = {{5000, -2000, 0}, {-2000, 3000, -1000}, {0, -1000, 1000}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(dati.KTraslX(i, j), atteso[i - 1][j - 1]) << i << "," << j;
            EXPECT_EQ(dati.KTraslY(i, j), atteso[i - 1][j - 1] / 2) << i << "," << j;
            EXPECT_EQ(dati.KPianaX(i, j), dati.KTraslX(i, j));
            EXPECT_EQ(dati.KPianaY(i, j), dati.KTraslY(i, j));
        }
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

// Row 1 is the translation and row 2 the rotation. The static moments cross over: X takes
// MStaticoY = -3.25 and Y takes MStaticoX = 12.5, while both share the polar term. Different
// values make a swap show up.
TEST_F(Matrici, OneStoreyCoupledMatrixAndItsFile)
{
    Piano(300);
    Statico(1, 4000, 2500, 0, 0, 7.5e6f, 12.5f, -3.25f);
    ASSERT_TRUE(MatriceRigidezza(dati));
    ASSERT_EQ(dati.KAccoppiataX.Righe(), 2);
    EXPECT_EQ(dati.KAccoppiataX(1, 1), 4000);
    EXPECT_EQ(dati.KAccoppiataX(1, 2), -3.25);  // MStaticoY couples X translation and rotation
    EXPECT_EQ(dati.KAccoppiataX(2, 1), -3.25);
    EXPECT_EQ(dati.KAccoppiataX(2, 2), 7.5e6);
    EXPECT_EQ(dati.KAccoppiataY(1, 1), 2500);
    EXPECT_EQ(dati.KAccoppiataY(1, 2), 12.5);
    EXPECT_EQ(dati.KAccoppiataY(2, 2), 7.5e6);
    const auto x = Record(SuffissoMatriceKx);
    ASSERT_EQ(x.size(), 2u);
    // Every value is followed by a comma, the last one too.
    EXPECT_EQ(x[0], (std::vector<std::string>{"4000", "-3.25", ""}));
    EXPECT_EQ(x[1], (std::vector<std::string>{"-3.25", "7500000", ""}));
    EXPECT_EQ(Record(SuffissoMatriceKy)[0], (std::vector<std::string>{"2500", "12.5", ""}));
}

TEST_F(Matrici, MatrixFilesHaveTwoNLinesOfTwoNValues)
{
    for (int16_t s = 1; s <= 4; ++s) {
        Piano(300 * s);
        Statico(s, 1000, 1000, 0, 0, 5e5f);
    }
    ASSERT_TRUE(MatriceRigidezza(dati));
    for (auto suffisso : {SuffissoMatriceKx, SuffissoMatriceKy}) {
        const auto righe = Record(suffisso);
        ASSERT_EQ(righe.size(), 8u);
        for (const auto& r : righe)
            EXPECT_EQ(r.size(), 9u);  // eight values and the empty field after the last comma
    }
    // With four storeys, indices 0 to 3 are translations and 4 to 7 rotations, so [5][5] is the
    // rotation of storey 2. It adds the polar stiffness of storeys 2 and 3: 5e5 + 5e5.
    EXPECT_EQ(Record(SuffissoMatriceKx)[5][5], "1000000");  // rotation block: 2 x MPolare
}

// Storey 1 is valid, so the message must name the storey at fault and not just the first one. The
// check comes before any writing, hence no file is left behind.
TEST_F(Matrici, RefusesAStoreyWithoutStiffnessOrStaticResult)
{
    Piano(300);
    Piano(600);
    Statico(1, 1000, 1000);
    Statico(2, 1000, 0);
    EXPECT_FALSE(MatriceRigidezza(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile eseguire l'analisi modale: la rigidezza in Y della "
                                "quota n. 2 (600 cm) non è positiva.");
    EXPECT_EQ(piattaforma.messageBoxes.Shown().front().icon, platform::Icon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(File(SuffissoMatriceKx)));

    // Without its static result the storey gives a different message from the one for zero
    // stiffness. Two messages have been shown by now, so the last one is read.
    globals::QuoteEdificio->Item(2)->SismaStatico->Clear();
    EXPECT_FALSE(MatriceRigidezza(dati));
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text,
              "Impossibile eseguire l'analisi modale: manca l'analisi statica equivalente della "
              "quota n. 2 (600 cm).");
}

TEST_F(Matrici, UnwritableFileIsReported)
{
    Piano(300);
    Statico(1, 1000, 1000);
    std::filesystem::create_directory(File(SuffissoMatriceKx));  // a folder where the file goes
    EXPECT_FALSE(MatriceRigidezza(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile scrivere il File " + File(SuffissoMatriceKx).string());
}

// In storey 1 each pier of mass 10 lies 200 cm from the centre, so the polar moment is 2 · 10 ·
// 200² = 800000. In storey 2 the pier's mid-point (400, 200) is the centre itself, which gives 0.
TEST_F(Matrici, StoreyMassesAndPolarMomentsFromThePiers)
{
    Piano(300);
    Piano(600);
    const std::string a = Nodo(100, 200), b = Nodo(300, 200);
    const std::string c = Nodo(500, 200), d = Nodo(700, 200);
    // Storey 1: piers with mid-points (200, 200) and (600, 200) about the centre (400, 200).
    Maschio(1, Pannello(1, a, b), a, b, 10);
    Maschio(1, Pannello(1, c, d), c, d, 10);
    Statico(1, 1000, 1000, 400, 200);
    // Storey 2: one pier on the centre of mass.
    Maschio(2, Pannello(2, b, c), b, c, 25);
    Statico(2, 1000, 1000, 400, 200);
    ASSERT_TRUE(MassePiano(dati));
    EXPECT_FLOAT_EQ(dati.MassaPiano(1), 20);
    EXPECT_FLOAT_EQ(dati.MassaPiano(2), 25);
    EXPECT_NEAR(dati.MassaPolarePiano(1), 2 * 10 * 200 * 200, 1);  // 2 m a²
    EXPECT_NEAR(dati.MassaPolarePiano(2), 0, 1);
    ASSERT_TRUE(MatriceMassa(dati));
    EXPECT_EQ(dati.MPiana(1, 1), 20);
    EXPECT_EQ(dati.MPiana(2, 2), 25);
    EXPECT_EQ(dati.MPiana(1, 2), 0);
    // The coupled matrix lists the translations of both storeys first, so index 3 is the rotation
    // of storey 1.
    EXPECT_EQ(dati.MAccoppiata(3, 3), 800000);
    const auto righe = Record(SuffissoMassa);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"20", "0", "0", "0"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"0", "0", "800000", "0"}));
}

// Ties go to the even neighbour: 80.5 becomes 80 and 81.5 becomes 82. Rounding halves up would
// give 81 for the first, and cutting off the decimals 81 for the second. Both values are exact in
// binary, so they are true ties.
TEST_F(Matrici, MassesAreRoundedHalfToEven)
{
    for (int16_t s = 1; s <= 2; ++s) {
        Piano(300 * s);
        Statico(s, 1000, 1000);
    }
    const std::string a = Nodo(0, 0), b = Nodo(100, 0);
    Maschio(1, Pannello(1, a, b), a, b, 80.5f);
    Maschio(2, Pannello(2, a, b), a, b, 81.5f);
    ASSERT_TRUE(MassePiano(dati));
    ASSERT_TRUE(MatriceMassa(dati));
    EXPECT_EQ(dati.MPiana(1, 1), 80);
    EXPECT_EQ(dati.MPiana(2, 2), 82);
    EXPECT_EQ(dati.MAccoppiata(2, 2), 82);
}

// MassePiano accepts a storey whose mass is 0; the refusal comes from MatriceMassa, before the
// modal analysis would use it.
TEST_F(Matrici, RefusesAStoreyWithoutMass)
{
    Piano(300);
    Piano(600);
    const std::string a = Nodo(0, 0), b = Nodo(100, 0);
    Maschio(1, Pannello(1, a, b), a, b, 50);
    Pannello(2, a, b);  // a panel without piers
    Statico(1, 1000, 1000);
    Statico(2, 1000, 1000);
    ASSERT_TRUE(MassePiano(dati));
    EXPECT_FALSE(MatriceMassa(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile eseguire l'analisi modale: la massa della quota n. 2 "
                                "(600 cm) non è positiva.");
}

// Storey 1's term adds the stiffness of storey 2: two values a Single holds give one it does not.
TEST_F(Matrici, AStiffnessNotFiniteStopsTheStepAtItsStorey)
{
    for (int16_t s = 1; s <= 2; ++s) {
        Piano(300 * s);
        Statico(s, std::numeric_limits<float>::max(), 1000);
    }
    // A value that is not finite raises an exception, unlike the refusals that return false. The
    // text ends with the storey whose term overflowed, here storey 1, although each storey's own
    // stiffness is finite.
    EXPECT_THAT([this] { MatriceRigidezza(dati); },
                ::testing::ThrowsMessage<ValoreNonFinito>(::testing::EndsWith("(inf): un dato del progetto è troppo "
                                                                              "grande per il calcolo. Controllare i "
                                                                              "pesi specifici, le incidenze dei solai "
                                                                              "e i carichi.\r\nQuota 1")));
    // The exception leaves the step before the matrix file is created.
    EXPECT_FALSE(std::filesystem::exists(File(SuffissoMatriceKx)));
}

// A pier far from the plan's origin: its mass times the square of its distance leaves the single
// range, and the masses stay as they were.
TEST_F(Matrici, AMassNotFiniteStopsTheStepAtItsStorey)
{
    Piano(300);
    Piano(600);
    const std::string a = Nodo(0, 0), b = Nodo(200, 0);
    Maschio(1, Pannello(1, a, b), a, b, 10);
    // The mid-point is (100, 0), and 1e36 · 100² = 1e40 exceeds the single-precision limit of
    // about 3.4e38, while the mass itself still fits. The pier stands on the storey's centre, so
    // it is the distance from the origin that counts.
    Maschio(2, Pannello(2, a, b), a, b, 1e36f);
    Statico(1, 1000, 1000, 100);
    Statico(2, 1000, 1000, 100);
    EXPECT_THAT([this] { MassePiano(dati); },
                ::testing::ThrowsMessage<ValoreNonFinito>(::testing::EndsWith("\r\nQuota 2")));
    // Storey 1 was valid, yet its mass is not stored either: a step that stops leaves no partial
    // table for the next one.
    EXPECT_EQ(dati.MassaPiano.Righe(), 0);
}

// The pier's mass comes from its CdcMaschio record. When that is missing the step refuses, rather
// than counting the pier as massless, and the message gives the panel and storey to look at.
TEST_F(Matrici, RefusesAPierWithoutItsVerticalLoadCheck)
{
    Piano(300);
    const std::string a = Nodo(0, 0), b = Nodo(100, 0);
    const int16_t p = Pannello(1, a, b);
    Maschio(1, p, a, b, 50);
    globals::QuoteEdificio->Item(1)->Muro->Item(p)->MaschioPannello->Item(1)->CdcMaschio->Clear();
    Statico(1, 1000, 1000);
    EXPECT_FALSE(MassePiano(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile eseguire l'analisi modale: manca la verifica ai "
                                "carichi verticali di un maschio del pannello 1 alla quota n. 1 "
                                "(300 cm).");
}

}  // namespace
