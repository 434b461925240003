// The regularity table: the true extent of the nodes, the verdict from the ratio of the extents.
#include "tabelleprova.h"

#include "model/nodi.h"
#include "model/sisma.h"
#include "results/regolarita.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

// Fills the global model with two storeys and a case's nodes, builds the regularity table and
// compares its title, headings and first row. The table takes its input from the globals and not
// from arguments, so the model must be complete before TabellaRegolarita is called.
struct CasoRegolarita {
    std::vector<std::pair<float, float>> nodi;
    int16_t regolare;
    std::vector<std::string> atteso;
    const char* nome = "";
};

class Regolarita : public ::testing::TestWithParam<CasoRegolarita> {};

TEST_P(Regolarita, RigaDeiParametri)
{
    // Comes first: the storeys, nodes and seismic parameters set below belong to the model it
    // initialises.
    globals::InizializzaModello();
    globals::QuoteEdificio->Add(300, "Si", true, 0, "", 20, 0);
    globals::QuoteEdificio->Add(600, "No", true, 0, "", 20, 0);
    for (const auto& [x, y] : GetParam().nodi)
        globals::NodiEdificio->Add(x, y, 0, true, false, "", 0);
    // 0 reads "Si", 1 reads "No" and 2 leaves the cell empty.
    globals::ParametriSismici->RegolareAltezza = GetParam().regolare;
    const Tabella t = TabellaRegolarita();
    EXPECT_EQ(t.titolo, "Parametri di regolarità");
    EXPECT_THAT(Testi(Prima(t).intestazione), ElementsAre("Numero di Piani ", "Regolarità in Altezza ",
                                                          "Dim. max Dir X (cm)", "Dim. max Dir Y (cm) ",
                                                          "Regolarità in Pianta"));
    EXPECT_EQ(Testi(Prima(t).righe.at(0)), GetParam().atteso);
}

// An extent is the largest coordinate less the smallest, so x from -300 to 700 gives 1000. The
// plan is regular while the longer side is under four times the shorter: 3990 by 1000 is "Si",
// 4000 by 1000 is "No", whichever axis is longer. With no nodes both extents are 0 and the verdict
// stays empty.
INSTANTIATE_TEST_SUITE_P(
    Casi, Regolarita,
    ::testing::Values(CasoRegolarita{{}, 0, {"2", "Si", "0", "0", ""}, "NessunNodo"},
                      CasoRegolarita{{{200, 100}, {700, 300}}, 1, {"2", "No", "500", "200", "Si"}, "IrregolareInAltezza"},
                      CasoRegolarita{{{-300, 0}, {700, 62.5}}, 0, {"2", "Si", "1000", "62.5", "No"}, "EstensioneDaNodiNegativi"},
                      CasoRegolarita{{{0, 0}, {4000, 1000}}, 0, {"2", "Si", "4000", "1000", "No"}, "RapportoQuattroInX"},
                      CasoRegolarita{{{0, 0}, {1000, 4000}}, 0, {"2", "Si", "1000", "4000", "No"}, "RapportoQuattroInY"},
                      CasoRegolarita{{{0, 0}, {3990, 1000}}, 2, {"2", "", "3990", "1000", "Si"}, "RapportoSottoQuattro"}),
    PerNome());

}  // namespace
