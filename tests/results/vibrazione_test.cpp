// The mode-shape viewer's work and the list of walls: the nodes moved from the mode's file three
// to a record, a missing or short file reported with the nodes left as they were, the scale.
#include "cartellarisultati.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setti.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "results/vibrazione.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

class Vibrazione : public CartellaRisultati {
protected:
    void SetUp() override
    {
        CartellaRisultati::SetUp();
        Apri("lineare");
        globals::NodiEdificio->Clear();
        for (int i = 0; i < 7; ++i)
            globals::NodiEdificio->Add(100.0f * i, 0, 0, true, false, "", 0);
    }
    // Three records of 18 numbers: node n of record r gets Ux = 10r + n, Uy = -Ux, Uz = 0.5.
    void ScriviModo(int righe)
    {
        std::ofstream file(FileDeformataModo(1));
        for (int r = 1; r <= righe; ++r) {
            for (int n = 0; n < 3; ++n) {
                const int u = 10 * r + n;
                file << (n ? "," : "") << u << "," << -u << ",0.5,9,9,9";
            }
            file << "\n";
        }
    }
};

TEST_F(Vibrazione, NodiDaTreRecordPerSetteNodi)
{
    EXPECT_EQ(FileDeformataModo(1).filename().string(), "casaSLD.nod01");
    EXPECT_EQ(FileDeformataModo(12).filename().string(), "casaSLD.nod12");
    ScriviModo(3);
    ASSERT_TRUE(MostraModo(1, 20));
    EXPECT_EQ(globals::NodiEdificio->Item(1)->Ux, 10);
    EXPECT_EQ(globals::NodiEdificio->Item(2)->Uy, -11);
    EXPECT_EQ(globals::NodiEdificio->Item(4)->Ux, 20);
    EXPECT_EQ(globals::NodiEdificio->Item(7)->Ux, 30);
    EXPECT_EQ(globals::NodiEdificio->Item(7)->Uz, 0.5f);
    EXPECT_TRUE(globals::OpzioniVista->deformata);
    EXPECT_EQ(globals::OpzioniVista->ScDiagrammi, 20);
    ChiudiDeformata();
    EXPECT_FALSE(globals::OpzioniVista->deformata);
    EXPECT_EQ(globals::NodiEdificio->Item(7)->Ux, 30);
}

TEST_F(Vibrazione, FileCortoOMancanteNonCambiaNulla)
{
    ScriviModo(2);
    EXPECT_FALSE(MostraModo(1, 20));
    EXPECT_FALSE(MostraModo(2, 20));
    EXPECT_EQ(globals::NodiEdificio->Item(1)->Ux, 0);
    EXPECT_FALSE(globals::OpzioniVista->deformata);
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + FileDeformataModo(1).string(),
                                             "Impossibile leggere il File " + FileDeformataModo(2).string()));
}

TEST_F(Vibrazione, ScalaEModi)
{
    EXPECT_EQ(ScalaIngrandita("20"), "25");
    EXPECT_EQ(ScalaRidotta("20"), "15");
    EXPECT_EQ(Scala(""), 0);
    EXPECT_EQ(Scala("-2.5"), -2.5f);
    // Refused: a text that is not one whole number, what a Single cannot hold, a comma, and a
    // product beyond a Single.
    EXPECT_EQ(Scala("abc"), std::nullopt);
    EXPECT_EQ(Scala("2.5.3"), std::nullopt);
    EXPECT_EQ(Scala("1e50"), std::nullopt);
    EXPECT_EQ(Scala("2,5"), std::nullopt);
    EXPECT_EQ(ScalaIngrandita("3e38"), std::nullopt);
    EXPECT_EQ(ScalaRidotta("1e50"), std::nullopt);
    EXPECT_EQ(ScalaRidotta("3e38"), "2.25E+38");
    EXPECT_TRUE(ModiVibrazione().empty());
    globals::ParametriSismici->FreqSLD = 2;
    EXPECT_THAT(ModiVibrazione(), ElementsAre("Modo di vibrare n° 1", "Modo di vibrare n° 2"));
}

TEST_F(Vibrazione, ElencoSettiDopoLAnalisi)
{
    EXPECT_TRUE(ElencoSetti().empty());  // walls exist only after a seismic step
    const auto& quota = globals::QuoteEdificio->Item(2);
    quota->Setto->Add("1", "31", 1, 30, 400, 12000, 300, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, true);
    EXPECT_THAT(ElencoSetti(), ElementsAre(ElementsAre("2", "600", quota->Setto->Item(1)->IDCHIAVE, "1", "31", "30", "400",
                                                       "12000")));
}

}  // namespace
